/*
 * Tests how single wire lines are read and written. ZahlLesen accepts only a whole 32-bit decimal
 * line and otherwise gives the caller's default. SchalterLesen is true only for positive numbers.
 * WertungText and WertungLesen carry ratings as text. LeitungsText and ProgrammText convert
 * between program text and Windows-1252 wire text without line ends.
 */
#include "protocol/werte.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorvan {
namespace {

// A sign and leading zeros are accepted. Any space, trailing character, decimal point, hex prefix
// or value outside int32 falls back to the default 99. For example, 2147483648 is one past the
// maximum.
TEST(Werte, IntegersReadOnlyAsWholeDecimalLines) {
    struct Fall {
        const char* zeile;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"0", 0},
        {"-1", -1},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"007", 7},
        // Everything below is no 32-bit integer and gives the default.
        {"", 99},
        {"-", 99},
        {"+-5", 99},
        {"2147483648", 99},
        {"-2147483649", 99},
        {"99999999999999999999999", 99},
        {"12a", 99},
        {" 12", 99},
        {"12 ", 99},
        {"1.5", 99},
        {"0x10", 99},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ZahlLesen(f.zeile, 99), f.erwartet) << "\"" << f.zeile << "\"";
    }
}

// Zero, negatives and text that is no number all read false. Any positive value such as 17 reads
// true.
TEST(Werte, BooleansAreTrueAboveZero) {
    EXPECT_TRUE(SchalterLesen("1"));
    EXPECT_TRUE(SchalterLesen("17"));
    EXPECT_FALSE(SchalterLesen("0"));
    EXPECT_FALSE(SchalterLesen("-1"));
    EXPECT_FALSE(SchalterLesen("ja"));
    EXPECT_FALSE(SchalterLesen(""));
}

// A rating written by a German-locale instance ("1234,5") must read the same
// as one written with a point; non-finite text would poison every later sum.
TEST(Werte, RatingsWriteWithPointAndReadPointOrComma) {
    EXPECT_EQ(WertungText(1000.0), "1000");
    EXPECT_EQ(WertungText(1234.5), "1234.5");
    EXPECT_EQ(WertungText(-3.25), "-3.25");
    EXPECT_EQ(WertungText(0.1 + 0.2), "0.3");  // 15 significant digits, shortest form
    EXPECT_EQ(WertungText(1e20), "1e+20");

    struct Fall {
        const char* zeile;
        double erwartet;
    };
    // A comma is taken as the decimal point only when it is the sole separator, so "1,2,3" falls
    // back. Infinities, NaN, the overflowing "1e999" and trailing text all give the default 1000.
    const Fall faelle[] = {
        {"1234.5", 1234.5}, {"1234,5", 1234.5}, {"-7", -7.0},      {"1e3", 1000.0},
        {"", 1000.0},       {"abc", 1000.0},    {"inf", 1000.0},   {"nan", 1000.0},
        {"1e999", 1000.0},  {"12.5x", 1000.0},  {"1,2,3", 1000.0}, {"-infinity", 1000.0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(WertungLesen(f.zeile, 1000.0), f.erwartet) << "\"" << f.zeile << "\"";
    }
    // Every value written by WertungText reads back exactly. This includes 1234.5678901234, whose
    // 14 significant digits fit the 15-digit form.
    for (double w : {1000.0, 1234.5678901234, -0.001, 1987.25}) {
        EXPECT_EQ(WertungLesen(WertungText(w), 0.0), w) << w;
    }
}

TEST(Werte, TextsTravelAsWindows1252WithoutLineEnds) {
    // The ü becomes the single byte 0xFC, and every CR and LF is dropped wherever it stands.
    EXPECT_EQ(LeitungsText("Jürgen\r\nB\nC\r"), "J\xFCrgenBC");
    EXPECT_EQ(ProgrammText("J\xFCrgen"), "Jürgen");
    // Reading wire text back caps it at 255 characters.
    EXPECT_EQ(ProgrammText(std::string(300, 'a')).size(), 255u);
}

}  // namespace
}  // namespace zorvan
