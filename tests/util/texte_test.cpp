/*
 * Checks text formatting helpers: a time as colon-separated fields, byte sizes in Byte, KByte and
 * MByte, removal of forbidden characters from file names, and word lists indexed by language.
 */
#include "util/texte.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(ZeitText, Table) {
    struct Fall {
        uint32_t sekunden;
        uint8_t felder;
        const char* text;
    };
    const Fall faelle[] = {
        {3725, 3, "01:02:05"},
        {65, 0, "01:05"},
        {60, 0, "01:"},
        {0, 1, "00"},
        {0, 0, ""},
        {0, 3, "00:00:00"},
        {5, 2, "00:05"},
        {3600, 0, "01:"},
        {3601, 0, "01:01"},        // a zero minutes field is left out
        {360000, 3, "100:00:00"},  // hours may have more digits
        {4294967295u, 1, "1193046:28:15"},
    };
    // With felder 0, zero fields are dropped, so 60 and 3600 print alike and 3601 skips its
    // minutes; 4294967295 seconds are 1193046 hours, 28 minutes and 15 seconds.
    for (const auto& f : faelle) EXPECT_EQ(ZeitText(f.sekunden, f.felder), f.text) << f.sekunden;
}

TEST(ByteGroesseText, Table) {
    struct Fall {
        uint32_t bytes;
        const char* text;
    };
    const Fall faelle[] = {
        {0, "0 Byte"},       {999, "999 Byte"},        {9999, "9999 Byte"},
        {12345, "12 KByte"}, {123456789, "123 MByte"}, {4294967295u, "4294 MByte"}};
    // Sizes up to 9999 stay in bytes; larger ones are divided by 1000 and truncated: 12345 gives
    // 12 KByte and 123456789 gives 123 MByte.
    for (const auto& f : faelle) EXPECT_EQ(ByteGroesseText(f.bytes), f.text) << f.bytes;
}

TEST(DateinameBereinigen, RemovesOnlyTheForbiddenSigns) {
    // Colon, slash, backslash, asterisk, question mark and double quote are removed, while angle
    // brackets, the bar, spaces and UTF-8 text are kept.
    EXPECT_EQ(DateinameBereinigen("a:b/c*d?e"), "abcde");
    EXPECT_EQ(DateinameBereinigen("x\\y\"z"), "xyz");
    EXPECT_EQ(DateinameBereinigen("<a>|b c"), "<a>|b c");
    EXPECT_EQ(DateinameBereinigen("Spieler \xC3\xA4"), "Spieler \xC3\xA4");
}

TEST(Wortlisten, IndexedByLanguage) {
    // The first index is the language; in the second, 0 is the word for no and 1 the word for yes.
    EXPECT_EQ(JaNeinWorte[0][1], "Ja");
    EXPECT_EQ(JaNeinWorte[1][0], "No");
    EXPECT_EQ(Sprachnamen[1], "English");
    EXPECT_TRUE(IstNichtEins(2));
    EXPECT_FALSE(IstNichtEins(1));
}

}  // namespace
}  // namespace zorvan
