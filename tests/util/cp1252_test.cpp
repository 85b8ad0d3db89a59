/*
 * Checks the conversions between Windows-1252 bytes and UTF-8. Every byte maps to one UTF-8
 * character and back. Characters without a Windows-1252 code, and malformed UTF-8, become '?'.
 * ZeichenOhneCp1252 lists exactly the characters that would turn into '?'. Further cases cover
 * cutting UTF-8 to a byte limit at character boundaries and reading the first character of a text.
 */
#include "util/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

TEST(Cp1252, EveryByteRoundTrips) {
    std::string alle;
    // All 256 byte values, the zero byte included; std::string carries its length, so the zero
    // survives both directions.
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    const std::string utf8 = Cp1252ZuUtf8(alle);
    EXPECT_EQ(Utf8ZuCp1252(utf8), alle);
}

TEST(Cp1252, Table) {
    struct Fall {
        const char* cp1252;
        const char* utf8;
    };
    // Each case is checked in both directions, so the table must map one to one.
    const Fall faelle[] = {
        {"Zorvan", "Zorvan"},
        {"\x80", "\xE2\x82\xAC"},  // euro sign
        {"\xE4\xF6\xFC\xDF", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
        {"\xB1\xB2", "\xC2\xB1\xC2\xB2"},  // the chart signs
        {"\x9F", "\xC5\xB8"},
        {"\x81", "\xC2\x81"},
        {"\x8D", "\xC2\x8D"},
        {"\x8F", "\xC2\x8F"},
        {"\x90", "\xC2\x90"},
        {"\x9D", "\xC2\x9D"},
    };
    // The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252; they map to the
    // code points of the same value, U+0081 and so on, which keeps the round trip of all 256 bytes
    // whole.
    for (const auto& f : faelle) {
        EXPECT_EQ(Cp1252ZuUtf8(f.cp1252), f.utf8) << f.cp1252;
        EXPECT_EQ(Utf8ZuCp1252(f.utf8), f.cp1252) << f.utf8;
    }
}

TEST(Utf8ZuCp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    struct Fall {
        std::string utf8;
        std::string cp1252;
    };
    // Each bad unit gives its own '?': the overlong pair gives two, the encoded surrogate three,
    // while a cut lead byte followed by '(' keeps the '('.
    const Fall faelle[] = {
        {"\xE4\xB8\xAD", "?"},  // a CJK character
        {"a\xF0\x9F\x98\x80"
         "b",
         "a?b"},            // emoji
        {"\xC2\x80", "?"},  // U+0080: 0x80 is the euro sign
        {"\xC3", "?"},      // cut sequence
        {"\xC3(", "?("},
        {"\xC0\xAF", "??"},       // overlong
        {"\xED\xA0\x80", "???"},  // surrogate
        {"\xBF", "?"},            // stray continuation byte
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& f : faelle) EXPECT_EQ(Utf8ZuCp1252(f.utf8), f.cp1252) << f.utf8;
}

TEST(Utf8ZuCp1252, StopsAfterMaxCharacters) {
    // The limit counts characters, not bytes: 2 keeps the first two two-byte characters out of
    // three.
    EXPECT_EQ(Utf8ZuCp1252("\xC3\xA4\xC3\xB6\xC3\xBC", 2), "\xE4\xF6");
    EXPECT_EQ(Utf8ZuCp1252("abc", 0), "");
}

TEST(ZeichenOhneCp1252, EachDistinctCharacterOnceInTheOrderTyped) {
    struct Fall {
        std::string utf8;
        std::vector<std::string> zeichen;
    };
    // Characters are listed in order of first appearance, each once; text that converts fully
    // gives an empty list.
    const Fall faelle[] = {
        {"", {}},
        {"Anna", {}},
        {"Zo\xC3\xAB \xE2\x82\xAC", {}},                   // "Zoë €"
        {"\xC5\x92\xE2\x80\x9E\xE2\x84\xA2\xC5\xB8", {}},  // "Œ„™Ÿ" from 0x80..0x9F
        {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", {}},  // the undefined bytes' characters
        {std::string("\0\x01\t\n\x7F", 5), {}},            // control characters
        // "Жора"
        {"\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0", {"\xD0\x96", "\xD0\xBE", "\xD1\x80", "\xD0\xB0"}},
        // "Жаба": the repeated "а" once
        {"\xD0\x96\xD0\xB0\xD0\xB1\xD0\xB0", {"\xD0\x96", "\xD0\xB0", "\xD0\xB1"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC", {"\xE6\x97\xA5", "\xE6\x9C\xAC"}},  // "日本"
        {"Anna \xF0\x9F\x98\x80", {"\xF0\x9F\x98\x80"}},                 // one emoji
        {"\xF0\x9F\x98\x80x\xC3\xA9\xF0\x9F\x98\x80", {"\xF0\x9F\x98\x80"}},
        {"\xC2\x80", {"\xC2\x80"}},        // U+0080: 0x80 is the euro sign
        {"e\xCC\x81", {"\xCC\x81"}},       // a combining accent
        {"a\xC3(\xBF", {"\xEF\xBF\xBD"}},  // malformed bytes stand as U+FFFD, once
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZeichenOhneCp1252(f.utf8), f.zeichen) << f.utf8;
        // Exactly these characters become "?" on the way into a record.
        const bool fragezeichen = Utf8ZuCp1252(f.utf8).find('?') != std::string::npos;
        // None of the cases holds a literal '?', so a '?' in the output can only come from a
        // character that is in the list.
        EXPECT_EQ(fragezeichen, !f.zeichen.empty()) << f.utf8;
    }
}

TEST(ZeichenOhneCp1252, EveryWindows1252CharacterHasItsCode) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    // Converting all 256 bytes to UTF-8 yields only characters that have a code, so nothing is
    // listed.
    EXPECT_TRUE(ZeichenOhneCp1252(Cp1252ZuUtf8(alle)).empty());
}

TEST(Utf8Kuerzen, CutsAtCharacterBoundaries) {
    struct Fall {
        const char* utf8;
        size_t max;
        const char* ergebnis;
    };
    // max is in bytes, and a character that would cross it is dropped whole: a limit of 5 keeps
    // one three-byte character, not one and two thirds.
    const Fall faelle[] = {
        {"abc", 5, "abc"},
        {"abc", 2, "ab"},
        {"a\xC3\xA4", 2, "a"},  // would split the umlaut
        {"a\xC3\xA4", 3, "a\xC3\xA4"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},
        {"\xE2\x82\xAC", 0, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(Utf8Kuerzen(f.utf8, f.max), f.ergebnis) << f.utf8;
}

TEST(Cp1252, FirstCharacterOfAUtf8Text) {
    struct Fall {
        std::string utf8;
        char32_t zeichen;
    };
    // An empty text, a byte that cannot start a character and a cut sequence all give U+FFFD; a
    // combining mark on its own is returned as it is.
    const Fall faelle[] = {
        {"\xCC\x81", U'\u0301'}, {"\xCC\x81x", U'\u0301'},
        {"Anna", U'A'},          {"\xF0\x9F\x98\x80", U'\U0001F600'},
        {"", U'\uFFFD'},         {"\xFF", U'\uFFFD'},
        {"\xCC", U'\uFFFD'},  // cut short
    };
    for (const Fall& f : faelle) EXPECT_EQ(ErstesZeichen(f.utf8), f.zeichen) << f.utf8;
}

}  // namespace
}  // namespace zorvan
