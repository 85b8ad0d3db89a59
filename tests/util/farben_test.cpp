/*
 * Checks colour helpers on 32-bit colour values with red in the lowest byte, then green, then
 * blue. Hex text is read in RRGGBB order and its red and blue pairs swapped. Further helpers split
 * colours into channels and join them, measure channel distance, choose a contrasting colour,
 * lighten or darken, and invert.
 */
#include "util/farben.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// Repeats one channel value in all three bytes to make a grey: 204 gives 0xCCCCCC.
int32_t Grau(int32_t kanal) {
    return kanal * 0x010101;
}

TEST(HexZuFarbe, Table) {
    struct Fall {
        // clang-format off
    const char* text;
        int32_t farbe;
    };
    // clang-format on
    const Fall faelle[] = {
        {"FF0000", 0x0000FF},  // pure red: red is the lowest byte
        {"00FF00", 0x00FF00},  {"0000FF", 0xFF0000},
        {"CCCCCC", Grau(204)}, {"AB", 0xFFFFAB},         // completed to ABFFFF
        {"", FarbeWeiss},      {"123456789", 0x563412},  // cut to six characters
    };
    // Short text is filled with F on the right and long text is cut to six characters before the
    // swap: AB becomes ABFFFF and is read as 0xFFFFAB, and empty text becomes white.
    for (const auto& f : faelle) EXPECT_EQ(HexZuFarbe(f.text), f.farbe) << f.text;
}

TEST(HexUmordnen, SwapsRedAndBlue) {
    EXPECT_EQ(HexUmordnen("112233"), "332211");
    EXPECT_EQ(HexUmordnen("AB"), "FFFFAB");
}

TEST(FarbeZuRGB, SplitsAndJoinsIgnoringTheTopByte) {
    EXPECT_EQ(FarbeZuRGB(0x00332211), (TRGB{0x11, 0x22, 0x33}));
    // A set top byte is ignored, so the channels come out the same.
    EXPECT_EQ(FarbeZuRGB(static_cast<int32_t>(0x80332211u)), (TRGB{0x11, 0x22, 0x33}));
    EXPECT_EQ(RGBZuFarbe({0x11, 0x22, 0x33}), 0x332211);
}

TEST(FarbAbstand, TruncatesTowardZero) {
    struct Fall {
        int32_t c1, c2, abstand;
    };
    // The cases fit the sum of channel differences divided by 3 and truncated toward zero: white
    // minus black is 765 / 3 = 255, and -4 / 3 gives -1.
    const Fall faelle[] = {
        {FarbeWeiss, FarbeSchwarz, 255}, {FarbeSchwarz, FarbeWeiss, -255},
        {0x000002, 0x000000, 0},  // 2 / 3
        {0x000000, 0x000002, 0},  // -2 / 3 is 0, not -1
        {0x000000, 0x000004, -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FarbAbstand(f.c1, f.c2), f.abstand) << f.c1 << " " << f.c2;
    EXPECT_EQ(FarbDifferenz({0, 0, 0}, {3, 3, 3}), 3);
}

TEST(KontrastFarbe, Table) {
    struct Fall {
        int32_t hintergrund, farbe, ergebnis;
    };
    // A distance below 25 replaces the colour, black by white and Grau(20) by its inverse
    // Grau(235); a distance of exactly 25 keeps it.
    const Fall faelle[] = {
        {FarbeWeiss, FarbeSchwarz, FarbeSchwarz}, {Grau(16), FarbeSchwarz, FarbeWeiss},
        {Grau(25), FarbeSchwarz, FarbeSchwarz},  // distance exactly 25 keeps the colour
        {Grau(24), FarbeSchwarz, FarbeWeiss},     {FarbeSchwarz, Grau(20), Grau(235)},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(KontrastFarbe(f.hintergrund, f.farbe), f.ergebnis) << f.hintergrund;
    }
}

TEST(FarbeAufhellen, Table) {
    struct Fall {
        int32_t farbe, promille, ergebnis;
    };
    // promille moves the colour that far toward white, or toward black when negative: 255 * 500 /
    // 1000 truncates to 127.
    const Fall faelle[] = {
        {FarbeSchwarz, 500, Grau(127)},
        {FarbeWeiss, -500, Grau(127)},
        {FarbeSchwarz, 1000, FarbeWeiss},
        {FarbeWeiss, -1000, FarbeSchwarz},
        {0x102030, 0, 0x102030},
        // Beyond +-1000 is taken as +-1000 instead of spilling into the next channel.
        {FarbeSchwarz, 2000, FarbeWeiss},
        {FarbeWeiss, -2000, FarbeSchwarz},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(FarbeAufhellen(f.farbe, f.promille), f.ergebnis) << f.farbe << " " << f.promille;
    }
}

TEST(FarbeInvertieren, ComplementsEachChannel) {
    // Each byte is subtracted from 0xFF: 0x10 becomes 0xEF, 0x20 becomes 0xDF, 0x30 becomes 0xCF.
    EXPECT_EQ(FarbeInvertieren(0x102030), 0xEFDFCF);
    EXPECT_EQ(FarbeInvertieren(FarbeSchwarz), FarbeWeiss);
}

}  // namespace
}  // namespace zorvan
