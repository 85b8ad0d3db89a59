#include "fit/statistik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zorvan {
namespace {

using V = std::vector<double>;

TEST(Statistik, PositionScans) {
    EXPECT_EQ(IndexMaxWert(V{-3, -1, -2}), 0);  // nothing exceeds the start value 0
    EXPECT_EQ(IndexMaxWert(V{1, 5, 5}), 1);
    EXPECT_EQ(IndexMaxWert(V{}), -1);
    EXPECT_EQ(IndexMinWert(V{4, 2, 2}), 1);
    EXPECT_EQ(IndexMinWert(V{7, 7}), 0);
    EXPECT_EQ(IndexMinWert(V{}), -1);
    EXPECT_EQ(MaxBetrag(V{-7, 3}), 7.0);
    EXPECT_EQ(MaxBetrag(V{}), 0.0);
}

TEST(Statistik, MeanDeviationStep) {
    EXPECT_EQ(Mittelwert(V{}), 0.0);
    EXPECT_EQ(Mittelwert(V{1, 2, 6}), 3.0);
    EXPECT_DOUBLE_EQ(Standardabweichung(V{2, 4, 4, 4, 5, 5, 7, 9}), 2.0);  // population
    EXPECT_EQ(Standardabweichung(V{5}), 0.0);
    EXPECT_EQ(Standardabweichung(V{}), 0.0);
    // Large values with a small spread: the mean of squares minus the squared
    // mean would cancel to 0.
    EXPECT_NEAR(Standardabweichung(V{1e9 + 1, 1e9 + 2, 1e9 + 3}), std::sqrt(2.0 / 3.0), 1e-9);
    EXPECT_EQ(Schrittweite(V{1, 4, 10}), 4.5);
    EXPECT_EQ(Schrittweite(V{1}), 0.0);
}

TEST(Statistik, PowerSum) {
    EXPECT_EQ(PotenzSumme(V{-2, 3}, 2.0), 13.0);
    EXPECT_EQ(PotenzSumme(V{-2, 3}, -2.0), 13.0);  // |p|
    EXPECT_EQ(PotenzSumme(V{0, 5}, 0.0), 2.0);     // 0^0 = 1
    EXPECT_EQ(PotenzSumme(V{0, 4}, 0.5), 2.0);
    EXPECT_EQ(PotenzSumme(V{}, 2.0), 0.0);
}

TEST(Statistik, Factorials) {
    struct Fall {
        int64_t n;
        double wert;
    };
    const Fall faelle[] = {
        {0, 1},
        {1, 1},
        {12, 479001600.0},
        {13, 6227020800.0},  // beyond 32 bits: a 32-bit product would wrap to 1932053504
        {20, 2432902008176640000.0},
    };
    for (const auto& f : faelle) EXPECT_EQ(Fakultaet(f.n), f.wert) << f.n;
    EXPECT_EQ(Fakultaet(-3), 1.0);
    EXPECT_DOUBLE_EQ(Fakultaet(170), 7.257415615307994e306);
    EXPECT_TRUE(std::isinf(Fakultaet(171)));
}

TEST(Statistik, BinomialCoefficients) {
    struct Fall {
        double n, k;
        double wert;
    };
    const Fall faelle[] = {
        {5, 2, 10},
        {13, 6, 1716},                   // 32-bit factorials would give 532
        {3, 5, 0},                       // k > n
        {60, 30, 118264581564861424.0},  // 32-bit factorials would give 0
        {10, 0, 1},
        {10, 10, 1},
        {7, -1, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Binomialkoeffizient(f.n, f.k), f.wert) << f.n << " " << f.k;
    EXPECT_EQ(BinomialGanz(13, 6), 1716.0);
    EXPECT_EQ(BinomialGanz(3, 5), 0.0);
    EXPECT_TRUE(std::isinf(BinomialGanz(100000, 50000)));
    // Real arguments through Stirling's Gamma: 7.875 exactly, 7.87389 with it.
    EXPECT_NEAR(Binomialkoeffizient(4.5, 2), 7.875, 2e-3);
    EXPECT_NEAR(Binomialkoeffizient(4.5, 2), 7.8738944919619955, 1e-9);
    // Gammas beyond the range of a double (once NaN, inf / inf): the same
    // Stirling quotient through logarithms, near 200.5 * 199.5 / 2 = 19999.875.
    EXPECT_NEAR(Binomialkoeffizient(200.5, 2), 19999.875, 1.0);
    EXPECT_NEAR(Binomialkoeffizient(300.5, 2.5), 468079.0, 500.0);
    EXPECT_EQ(Binomialkoeffizient(2.5, 200.5), 0.0);  // Gamma(n - k + 1) = 0
    EXPECT_EQ(Binomialkoeffizient(2.5, 200), 0.0);    // once inf * 0 = NaN
}

TEST(Statistik, DigitSumAndSignChange) {
    EXPECT_EQ(Quersumme(-1234), 10);
    EXPECT_EQ(Quersumme(0), 0);
    EXPECT_EQ(Quersumme(std::numeric_limits<int32_t>::min()), 47);  // |v| does not fit 32 bits
    EXPECT_EQ(Quersumme(std::numeric_limits<int64_t>::min()), 89);
    EXPECT_TRUE(Vorzeichenwechsel(2, -1));
    EXPECT_TRUE(Vorzeichenwechsel(-2, 1));
    EXPECT_FALSE(Vorzeichenwechsel(0, -1));
    EXPECT_FALSE(Vorzeichenwechsel(2, 3));
}

TEST(Statistik, SortValues) {
    V a{5, 3, 9, 1, 0};
    WerteSortieren(1, 3, a);  // only the first three
    EXPECT_EQ(a, (V{3, 5, 9, 1, 0}));
    WerteSortieren(0, 5, a);
    EXPECT_EQ(a, (V{9, 5, 3, 1, 0}));
    V mitNaN{2, std::nan(""), 1};
    WerteSortieren(1, 3, mitNaN);
    EXPECT_EQ(mitNaN[0], 1.0);
    EXPECT_EQ(mitNaN[1], 2.0);
    EXPECT_TRUE(std::isnan(mitNaN[2]));
    V leer;
    WerteSortieren(1, 4, leer);
    V kurz{2, 1};
    WerteSortieren(1, 9, kurz);  // n beyond the array is cut
    EXPECT_EQ(kurz, (V{1, 2}));
}

TEST(Statistik, SortPairsStable) {
    // As the chart calls it: A = Y, B = X, ascending x; equal x keep order.
    V y{10, 20, 30, 40};
    V x{2, 1, 2, 0};
    XYSortieren(1, 4, y, x);
    EXPECT_EQ(x, (V{0, 1, 2, 2}));
    EXPECT_EQ(y, (V{40, 20, 10, 30}));
    V y2{1, 2, 3}, x2{3, 1};  // different lengths: the shorter counts
    XYSortieren(1, 3, y2, x2);
    EXPECT_EQ(x2, (V{1, 3}));
    EXPECT_EQ(y2, (V{2, 1, 3}));
}

}  // namespace
}  // namespace zorvan
