/*
 * Checks small numeric helpers: maxima, minima and their indexes in arrays, sums, filling, a range
 * check with one excluded index, conditional and sign helpers, integer and real powers, rounding
 * to decimal places, digit counts and zero-padded number text.
 */
#include "util/numerik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zorvan {
namespace {

struct ArrayFall {
    std::vector<int32_t> a;
    // The expected maximum, then the first index of the maximum and of the minimum.
    int32_t max, indexMax, indexMin;
};

TEST(IntArrays, MaximumAndExtremeIndexes) {
    // clang-format off
    const ArrayFall faelle[] = {
        {{}, 0, -1, -1},
        {{-3, -1}, 0, 0, 0},  // never below 0; nothing exceeds 0
        {{2, 5, 5}, 5, 1, 0},  // first index of the maximum
        {{4, 1, 1}, 4, 0, 1},  // first index of the minimum
        {{7, 7}, 7, 0, 0},  // all equal the maximum
        {{-2, -9, -9}, 0, 0, 1},
    };
    // clang-format on
    for (const auto& f : faelle) {
        // The maximum never falls below 0, so all-negative arrays give 0 and an index of 0 when
        // nothing exceeds 0; an empty array gives -1 for both indexes.
        EXPECT_EQ(MaxIntWert(f.a), f.max) << testing::PrintToString(f.a);
        EXPECT_EQ(IndexMaxIntWert(f.a), f.indexMax) << testing::PrintToString(f.a);
        EXPECT_EQ(IndexMinIntWert(f.a), f.indexMin) << testing::PrintToString(f.a);
    }
}

TEST(RealArrays, ExtremesAndSum) {
    const std::vector<double> a{-3.5, 2.0, -7.25, 1.0};
    EXPECT_EQ(MaxWert(a), 2.0);
    EXPECT_EQ(MinWert(a), -7.25);
    // -3.5 + 2.0 - 7.25 + 1.0 = -7.75, with every step exact in binary.
    EXPECT_EQ(Summe(a), -7.75);
    // Empty arrays give 0.0 instead of reading past the end.
    EXPECT_EQ(MaxWert({}), 0.0);
    EXPECT_EQ(MinWert({}), 0.0);
    EXPECT_EQ(Summe({}), 0.0);
}

TEST(Fuellen, SetsEveryElement) {
    std::vector<uint8_t> bytes(5, 1);
    // FuelleBytes returns a pointer one past the last byte filled.
    EXPECT_EQ(FuelleBytes(bytes, 9), bytes.data() + bytes.size());
    EXPECT_EQ(bytes, std::vector<uint8_t>(5, 9));
    std::vector<double> v(3, 1.0);
    FuelleVektor(v, -2.5);
    EXPECT_EQ(v, std::vector<double>(3, -2.5));
    std::vector<int32_t> leer;
    // Filling an empty list leaves it empty.
    FuelleIntListe(leer, 4);
    EXPECT_TRUE(leer.empty());
}

TEST(AlleGleichAusser, Table) {
    struct Fall {
        std::vector<int32_t> a;
        int32_t wert, ausser, bis, von;
        bool ergebnis;
    };
    // clang-format off
    const Fall faelle[] = {
        {{}, 0, -1, 10, 0, false},
        {{1, 0, 1}, 1, 1, 2, 0, true},
        {{1, 0, 1}, 1, -1, 2, 0, false},
        {{1, 0, 1}, 1, -1, 99, 2, true},  // range cut to the array
        {{1, 0, 1}, 1, -1, 0, -5, true},  // from below 0 starts at 0
        {{1, 0, 1}, 7, -1, 0, 2, true},  // empty range
    };
    // clang-format on
    for (const auto& f : faelle) {
        // The range runs from von to bis inclusive, cut to the array: with index 1 excluded,
        // indexes 0 and 2 both hold 1; an empty array gives false, although an empty range over a
        // filled array gives true.
        EXPECT_EQ(AlleGleichAusserInt(f.a, f.wert, f.ausser, f.bis, f.von), f.ergebnis)
            << testing::PrintToString(f.a) << " " << f.ausser << " " << f.von << ".." << f.bis;
    }
    const bool b[] = {true, false, true};
    // With index 1 excluded only true values remain; excluding index 0 leaves the false at index
    // 1.
    EXPECT_TRUE(AlleGleichAusser(b, true, 1, 2, 0));
    EXPECT_FALSE(AlleGleichAusser(b, true, 0, 2, 0));
}

TEST(Bedingungen, SignsAndConversions) {
    EXPECT_EQ(WennDann(3, 4, true), 3);
    EXPECT_EQ(WennDann(3, 4, false), 4);
    EXPECT_EQ(WennDannSonstNull(3, false), 0);
    EXPECT_EQ(BoolZuVorzeichen(false), -1);
    // IntZuBool is true only for values above 0.
    EXPECT_FALSE(IntZuBool(0));
    EXPECT_FALSE(IntZuBool(-1));
    EXPECT_TRUE(IntZuBool(2));
    // Both zeros count as positive; only values below zero give -1, however small they are.
    EXPECT_EQ(Vorzeichen(0.0), 1);
    EXPECT_EQ(Vorzeichen(-0.0), 1);
    EXPECT_EQ(Vorzeichen(-1e-300), -1);
}

TEST(Potenzen, IntegerAndReal) {
    EXPECT_EQ(GanzzahlPotenz(7, 0), 1);
    EXPECT_EQ(GanzzahlPotenz(-3, 3), -27);
    EXPECT_EQ(GanzzahlPotenz(10, 18), 1000000000000000000);
    // 10^18 still fits in 64 bits, while 2^64 wraps to 0.
    EXPECT_EQ(GanzzahlPotenz(2, 64), 0);  // wraps instead of overflowing
    EXPECT_EQ(RealPotenz(0, 5.0), 1.0);
    // The exponent comes first: 0.5 cubed is 0.125 and any base to the power 0 is 1.
    EXPECT_EQ(RealPotenz(3, 0.5), 0.125);
}

TEST(RundeAufStellen, HalvesToEven) {
    struct Fall {
        uint8_t d;
        double x, ergebnis;
    };
    // Halfway cases go to the even neighbour: 2.5 to 2 and 3.5 to 4; 0.125 and 0.375 are exact in
    // binary, so they are true halves and give 0.12 and 0.38.
    const Fall faelle[] = {
        {2, 0.125, 0.12},
        {2, 0.375, 0.38},
        {0, 2.5, 2.0},
        {0, 3.5, 4.0},
        {0, -2.5, -2.0},
        {1, 0.25, 0.2},
        {3, 1.23456, 1.235},
        {9, 1.0 / 3.0, 0.333333333},
        {12, 0.123456789012345, 0.123456789012345},  // d >= 10: unchanged
        {2, 1e300, 1e300},                           // scaled value beyond 64 bits: unchanged
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(RundeAufStellen(f.d, f.x), f.ergebnis) << int{f.d} << " " << f.x;
    }
}

TEST(RundeAufStellen, NeverGivesNegativeZero) {
    // The rounded value is a whole number before it is divided, and whole
    // numbers have no sign of their own at zero.
    struct Fall {
        uint8_t d;
        double x;
    };
    // Each of these rounds to zero from below and must come out as +0.0.
    const Fall faelle[] = {{2, -0.001}, {0, -0.4}, {0, -0.5}, {3, -0.0}, {9, -1e-12}};
    for (const auto& f : faelle) {
        const double r = RundeAufStellen(f.d, f.x);
        EXPECT_EQ(r, 0.0) << int{f.d} << " " << f.x;
        EXPECT_FALSE(std::signbit(r)) << int{f.d} << " " << f.x;
    }
}

TEST(ZiffernAnzahl, Table) {
    struct Fall {
        int32_t n;
        uint8_t anzahl;
    };
    // 0 counts as zero digits; negative numbers count as their unsigned 32-bit value, so -1
    // (4294967295) has 10 digits.
    const Fall faelle[] = {{0, 0},           {1, 1},     {9, 1},
                           {10, 2},          {99999, 5}, {100000, 6},
                           {2147483647, 10}, {-1, 10},   {-2147483647 - 1, 10}};
    for (const auto& f : faelle) EXPECT_EQ(ZiffernAnzahl(f.n), f.anzahl) << f.n;
}

TEST(ZahlTextMitNullen, Table) {
    struct Fall {
        int32_t n;
        uint8_t breite;
        const char* text;
    };
    // The width is a minimum: longer numbers are not cut, width 0 still prints 0, and -1 prints as
    // 4294967295 padded to 12.
    const Fall faelle[] = {{7, 3, "007"}, {1234, 3, "1234"}, {0, 2, "00"},
                           {0, 0, "0"},   {5, 1, "5"},       {-1, 12, "004294967295"}};
    for (const auto& f : faelle) EXPECT_EQ(ZahlTextMitNullen(f.n, f.breite), f.text) << f.n;
}

}  // namespace
}  // namespace zorvan
