#include "util/ziffern.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(StellenIndex, Table) {
    struct Fall {
        int32_t basis;
        int64_t wert;
        uint8_t index;
    };
    // clang-format off
    const Fall faelle[] = {
        {10, 0, 0}, {10, -5, 0}, {10, 1, 0}, {10, 9, 0}, {10, 10, 1}, {10, 999, 2},
        {10, 1000, 3}, {16, 255, 1}, {16, 256, 2}, {2, 1, 0}, {5, 124, 2},
        {2, INT64_MAX, 62}, {36, 36 * 36 - 1, 1},
        {5, 125, 3},  // the logarithm quotient gave 2
        {6, 216, 3},  // the logarithm quotient gave 2
    };
    // clang-format on
    for (const auto& f : faelle) {
        EXPECT_EQ(StellenIndex(f.basis, f.wert), f.index) << f.basis << " " << f.wert;
    }
}

TEST(ZahlZuZiffern, ConvertsBetweenBases) {
    TZiffernfolge dezimal;
    TextZuZiffern("255", 10, dezimal);
    TZiffernfolge hex;
    ZahlZuZiffern(dezimal, 16, hex);
    EXPECT_EQ(hex.basis, 16);
    EXPECT_EQ(hex.ziffern[0], 15);
    EXPECT_EQ(hex.ziffern[1], 15);
    EXPECT_EQ(hex.ziffern[2], 0);
    // An exact power keeps its top digit.
    TextZuZiffern("125", 10, dezimal);
    TZiffernfolge fuenf;
    ZahlZuZiffern(dezimal, 5, fuenf);
    EXPECT_EQ(fuenf.ziffern[3], 1);
    EXPECT_EQ(ZiffernZuZahl(fuenf), 125);
}

TEST(ZahlAlsZiffern, ReadsDecimalDigitsInTheBase) {
    TZiffernfolge f;
    ZahlAlsZiffern(16, f, 255);
    EXPECT_EQ(f.basis, 16);
    EXPECT_EQ(f.ziffern[0], 5);
    EXPECT_EQ(f.ziffern[1], 5);
    EXPECT_EQ(f.ziffern[2], 2);
    EXPECT_EQ(ZiffernZuZahl(f), 597);
}

TEST(TextZuZiffern, CapitalDigitsOnly) {
    TZiffernfolge f;
    TextZuZiffern("Zz0", 36, f);
    EXPECT_EQ(f.ziffern[0], 0);
    EXPECT_EQ(f.ziffern[1], 255);  // lower case is no digit
    EXPECT_EQ(f.ziffern[2], 35);
    // Longer than the record: the digits beyond 256 are dropped.
    TextZuZiffern(std::string(300, '1'), 2, f);
    EXPECT_EQ(f.ziffern[255], 1);
}

}  // namespace
}  // namespace zorvan
