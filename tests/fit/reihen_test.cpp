/*
 * Table tests for the series operations: ReiheBearbeiten on one array, XYReiheBearbeiten on an x/y
 * pair, then Integrieren, Differenzieren and the small helpers Flaeche, Steigung, PunktSuchen and
 * Fourier. Each case works on a copy of its input. It checks the returned count and the whole
 * array afterwards. Operations are chosen by numeric kind, with a parameter p and a switch,
 * through Op. The count can be smaller than the array: operations that shrink the data write to
 * the front and leave the old tail in place.
 */
#include "fit/reihen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zorvan {
namespace {

using V = std::vector<double>;

// Puts p before the switch, unlike ReihenOperationErzeugen, so most table rows need only the kind
// and p.
TReihenOperation Op(uint8_t art, double p = 0.0, bool schalter = false) {
    return ReihenOperationErzeugen(art, schalter, p);
}

// anzahl is the expected return value. For "every 2nd", {1,2,3,4,5} becomes {1,3,5,4,5} with count
// 3, because the last two slots are left over.
struct TEinFall {
    const char* name;
    V vorher;
    TReihenOperation op;
    V nachher;
    int32_t anzahl;
};

TEST(ReiheBearbeiten, Table) {
    // Worked rows: a log of 0 gives log(0.0001); step width (10-1)/2 = 4.5 is written to the front
    // with count 1; digit sum gives 1+2+3+4 = 10, 9+9 = 18 for -99.4, and 0 for 1e300.
    const TEinFall faelle[] = {
        {"sort", {3, 1, 2}, Op(0), {1, 2, 3}, 3},
        {"add", {1, 2}, Op(1, 0.5), {1.5, 2.5}, 2},
        {"multiply", {1, 2}, Op(2, 3), {3, 6}, 2},
        {"reciprocal, 0 stays", {2, 0, -4}, Op(3), {0.5, 0, -0.25}, 3},
        {"reverse", {1, 2, 3}, Op(4), {3, 2, 1}, 3},
        {"sum", {1, 2, 3}, Op(7), {6, 2, 3}, 3},
        {"every 2nd", {1, 2, 3, 4, 5}, Op(8, 2), {1, 3, 5, 4, 5}, 3},
        {"every 0th is every value", {1, 2, 3}, Op(8, 0), {1, 2, 3}, 3},
        {"every 1e300th", {1, 2, 3}, Op(8, 1e300), {1, 2, 3}, 1},
        {"log, base 0 is natural", {std::exp(2.0), 0}, Op(9, 0), {2, std::log(0.0001)}, 2},
        {"log, base 1 is natural", {std::exp(2.0)}, Op(9, 1), {2}, 1},
        {"log base 10", {1000, 0.01}, Op(9, 10), {3, -2}, 2},
        {"exp", {0, 1}, Op(11), {1, std::exp(1.0)}, 2},
        {"exp overflow gives 0", {1000}, Op(11), {0}, 1},  // no overflow exception
        {"round to 1 place", {1.25, 1.35, -2.06}, Op(12, 1), {1.2, 1.4, -2.1}, 3},
        {"maximum", {1, 5, 3}, Op(13), {5, 5, 3}, 3},
        {"integrate over the indices", {1, 1, 1, 1}, Op(15, 1), {0, 1, 2, 3}, 4},
        {"differentiate over the indices", {0, 1, 4, 9}, Op(16, 1), {1, 1, 3, 5}, 4},
        // An order that is no number changes nothing; cast to a byte it would
        // be -128: 128 slopes in a row, or 128 integrations.
        {"integrate, order NaN", {0, 1, 4, 9}, Op(15, std::nan("")), {0, 1, 4, 9}, 4},
        {"differentiate, order NaN", {0, 1, 4, 9}, Op(16, std::nan("")), {0, 1, 4, 9}, 4},
        {"transform leaves the indices", {5, 6, 7}, Op(17), {0, 1, 2}, 3},
        {"decibel", {10, 100}, Op(18), {20, 40}, 2},
        {"delta", {1, 4, 9}, Op(20), {3, 5, 9}, 2},
        {"step width", {1, 4, 10}, Op(22), {4.5, 4, 10}, 1},
        {"power |w|", {2, 3}, Op(23, -2), {4, 9}, 2},
        {"power of a negative base gives 0", {-8}, Op(23, 1.0 / 3.0), {0}, 1},  // no exception
        {"gamma", {5, 0.5}, Op(24), {24, 0}, 2},
        {"factorial", {4, 13}, Op(26), {24, 6227020800.0}, 2},  // 13! beyond 32 bits
        {"divide", {3, 6}, Op(27, 3), {1, 2}, 2},
        {"divide by 0", {3, 6}, Op(27, 0), {0, 0}, 2},
        {"back part", {1, 2, 3, 4, 5}, Op(28, 2), {3, 4, 5, 4, 5}, 3},
        {"front part", {1, 2, 3, 4, 5}, Op(28, 2, true), {1, 2, 3, 4, 5}, 2},
        // Rounding 1.5 and 3.5 apart (2 and 4 values) would read C[5] past the end.
        {"back part, half", {1, 2, 3, 4, 5}, Op(28, 1.5), {3, 4, 5, 4, 5}, 3},
        {"back part, negative", {1, 2, 3}, Op(28, -1), {1, 2, 3}, 3},  // never reads C[-1]
        {"back part, too long", {1, 2, 3}, Op(28, 9), {1, 2, 3}, 0},   // not a count of -6
        {"digit sum", {1234, -99.4, 1e300}, Op(29), {10, 18, 0}, 3},
    };
    // The size is asserted before the element loop so a length mismatch ends the case instead of
    // indexing past nachher; the tolerance is relative, 1e-12·(1+|expected|).
    for (const auto& f : faelle) {
        V a = f.vorher;
        EXPECT_EQ(ReiheBearbeiten(a, f.op), f.anzahl) << f.name;
        ASSERT_EQ(a.size(), f.nachher.size()) << f.name;
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], f.nachher[i], 1e-12 * (1 + std::fabs(f.nachher[i])))
                << f.name << " [" << i << "]";
    }
}

TEST(ReiheBearbeiten, PairOperationsDoNothingOnOneArray) {
    // Kinds that the pair table needs (5, 6, 10, 14, 19, 25) and others, up to 255, leave a single
    // array untouched and return its length.
    for (uint8_t art : {5, 6, 10, 14, 19, 21, 25, 30, 31, 255}) {
        V a{3, 1, 2};
        EXPECT_EQ(ReiheBearbeiten(a, Op(art, 2, true)), 3);
        EXPECT_EQ(a, (V{3, 1, 2}));
    }
    V leer;
    // An empty array gives count 0 even for the sum, which would otherwise write to the first
    // element.
    EXPECT_EQ(ReiheBearbeiten(leer, Op(7)), 0);
    EXPECT_EQ(Reihenoperationen[19], "Extrema finden");
    EXPECT_EQ(Reihenoperationen[26], "Fakultät");
}

// Expected x and y after the operation and the returned count; the vectors may change length.
struct TXYFall {
    const char* name;
    V x, y;
    TReihenOperation op;
    V xDanach, yDanach;
    int32_t anzahl;
};

TEST(XYReiheBearbeiten, Table) {
    // Sorting with the switch on is ascending by y and carries x along, and Op(0) is descending.
    // Extrema write their positions to the front of x and their values to the front of y, e.g.
    // peaks at x=1 and x=3 plus the dip at x=2 give count 3. Binomial puts C(n,k) in x and its
    // reciprocal in y: C(5,2) = 10 and 0.1.
    const TXYFall faelle[] = {
        {"sort by y", {1, 2, 3}, {3, 1, 2}, Op(0, 0, true), {2, 3, 1}, {1, 2, 3}, 3},
        {"sort by y descending", {1, 2, 3}, {3, 1, 2}, Op(0), {1, 3, 2}, {3, 2, 1}, 3},
        {"sum and difference", {5, 7}, {1, 2}, Op(1, 0, true), {6, 9}, {4, 5}, 2},
        {"add p to both", {5, 7}, {1, 2}, Op(1, 1), {6, 8}, {2, 3}, 2},
        {"product", {2, 3}, {4, 5}, Op(2, 0.5, true), {8, 15}, {4, 7.5}, 2},
        // X grows to hold nX + nY values instead of being written past its end.
        {"interleave", {1, 2, 3}, {10, 20}, Op(5), {1, 10, 2, 20, 3}, {10, 20}, 5},
        // Y grows instead of Y[1] being written past a one-value Y.
        {"split", {1, 2, 3, 4, 5}, {0}, Op(6), {1, 3, 5, 4, 5}, {2, 4}, 3},
        {"gain", {2, 0}, {6, 5}, Op(10), {3, 0}, {6, 5}, 2},
        {"weight", {2, 3}, {6, 5}, Op(14), {12, 15}, {6, 5}, 2},
        {"extrema", {0, 1, 2, 3, 4}, {0, 1, 0, 1, 0}, Op(19), {1, 2, 3, 3, 4}, {1, 0, 1, 1, 0}, 3},
        {"maxima",
         {0, 1, 2, 3, 4},
         {0, 1, 0, 1, 0},
         Op(19, 1, true),
         {1, 3, 2, 3, 4},
         {1, 1, 0, 1, 0},
         2},
        {"minima",
         {0, 1, 2, 3, 4},
         {0, 1, 0, 1, 0},
         Op(19, -1, true),
         {2, 1, 2, 3, 4},
         {0, 1, 0, 1, 0},
         1},
        // Stops at the shorter X instead of reading X0[3] past its end.
        {"extrema, X shorter", {0, 1, 2}, {0, 1, 0, 1, 0}, Op(19), {1, 1, 2}, {1, 1, 0, 1, 0}, 1},
        {"binomial", {2, 3}, {5, 3}, Op(25), {10, 1}, {0.1, 1}, 2},
        {"binomial k > n", {5}, {3}, Op(25), {0}, {0}, 1},
        {"ratio", {6, 4}, {3, 0}, Op(27, 4, true), {2, 0}, {0.5, 0}, 2},
        {"ratio, p 0", {6}, {3}, Op(27, 0, true), {2}, {2}, 1},
        {"divide both", {6}, {3}, Op(27, 3), {2}, {1}, 1},
        {"integrate", {0, 1, 2, 3}, {1, 1, 1, 1}, Op(15, 1), {0, 1, 2, 3}, {0, 1, 2, 3}, 4},
        {"differentiate", {0, 1, 2, 3}, {0, 1, 4, 9}, Op(16, 1), {0, 1, 2, 3}, {1, 1, 3, 5}, 4},
        {"transform", {0, 1}, {5, 6}, Op(17), {0, 1}, {5, 6}, 2},
        {"add, lengths apart", {1, 2, 3}, {1}, Op(1, 1), {2, 3, 4}, {2}, 3},
    };
    // Whole vectors are compared exactly, so growth (interleave makes x five long) and untouched
    // tails are both checked.
    for (const auto& f : faelle) {
        V x = f.x, y = f.y;
        EXPECT_EQ(XYReiheBearbeiten(x, y, f.op), f.anzahl) << f.name;
        EXPECT_EQ(x, f.xDanach) << f.name;
        EXPECT_EQ(y, f.yDanach) << f.name;
    }
}

struct TIntegralFall {
    const char* name;
    V x, y;
    int8_t ordnung;
    V integral;
};

// Integration starts at 0 at the anchor, the last x <= 0, or the first point if every x is
// positive. For twice over y = 1: 0, 0.5, 0.5 + 1.5 = 2, 2 + 2.5 = 4.5.
TEST(Integrieren, TrapezoidFromTheAnchor) {
    const TIntegralFall faelle[] = {
        {"y = 1 on 0..3", {0, 1, 2, 3}, {1, 1, 1, 1}, 1, {0, 1, 2, 3}},
        {"twice", {0, 1, 2, 3}, {1, 1, 1, 1}, 2, {0, 0.5, 2, 4.5}},
        {"anchor at the last x <= 0", {-2, -1, 0, 1, 2}, {1, 1, 1, 1, 1}, 1, {-2, -1, 0, 1, 2}},
        {"all x positive: first point", {0.5, 1, 2}, {2, 2, 2}, 1, {0, 1, 3}},
        {"sign change inside", {0, 1, 2}, {1, -1, -3}, 1, {0, 0, -2}},
        {"negative order differentiates", {0, 1, 2, 3}, {0, 1, 4, 9}, -1, {1, 1, 3, 5}},
        {"order 0", {0, 1}, {5, 6}, 0, {5, 6}},
    };
    // Only y.size() entries are compared, so a case whose expected list is longer is never read
    // past y.
    for (const auto& f : faelle) {
        V y = f.y;
        Integrieren(f.x, y, f.ordnung);
        for (size_t i = 0; i < y.size(); ++i)
            EXPECT_DOUBLE_EQ(y[i], f.integral[i]) << f.name << " [" << i << "]";
    }
}

TEST(Integrieren, LengthsApartAndEmpty) {
    // Only the shorter of x and y is processed: the two-value y is integrated over x = 0 and 1,
    // and in lang the trailing 7s stay.
    V y{1, 1};
    Integrieren(V{0, 1, 2, 3}, y, 1);
    EXPECT_EQ(y, (V{0, 1}));
    V lang{1, 1, 7, 7};
    Integrieren(V{0, 1}, lang, 1);
    EXPECT_EQ(lang, (V{0, 1, 7, 7}));
    V leer;
    // Empty inputs with order 3 must do nothing in either direction.
    Integrieren(V{}, leer, 3);
    Differenzieren(V{}, leer, 3);
    EXPECT_TRUE(leer.empty());
}

TEST(Differenzieren, SlopesFromThePreviousPoint) {
    // Each slope is taken to the previous point, and the first slot repeats the second: (1-0)/1 =
    // 1, then 3 and 5.
    V y{0, 1, 4, 9};
    Differenzieren(V{0, 1, 2, 3}, y, 1);
    EXPECT_EQ(y, (V{1, 1, 3, 5}));
    V zweimal{0, 1, 4, 9};
    Differenzieren(V{0, 1, 2, 3}, zweimal, 2);
    EXPECT_EQ(zweimal, (V{0, 0, 2, 2}));
    V zurueck{1, 1, 1};
    Differenzieren(V{0, 1, 2}, zurueck, -1);  // integrates
    EXPECT_EQ(zurueck, (V{0, 1, 2}));
    V gleichesX{1, 3};
    // Equal x values give slope 0 rather than a division by zero.
    Differenzieren(V{2, 2}, gleichesX, 1);
    EXPECT_EQ(gleichesX, (V{0, 0}));
    V einPunkt{5};  // one point has no slope: Y[1] is never read
    Differenzieren(V{1}, einPunkt, 1);
    EXPECT_EQ(einPunkt, (V{5}));
}

TEST(Reihen, SmallHelpers) {
    // The arguments are two points (x, y): from (0,1) to (2,3) the width is 2 and the mean height
    // 2, giving 4.
    EXPECT_EQ(Flaeche({0, 1}, {2, 3}), 4.0);
    EXPECT_EQ(Flaeche({2, 3}, {0, 1}), -4.0);  // signed width
    EXPECT_EQ(Flaeche({1, 1}, {1, 5}), 0.0);
    EXPECT_EQ(Flaeche({0, 1}, {1, -1}), 0.0);
    // Slope from (2,5) to (1,1) is (1-5)/(1-2) = 4; equal x gives 0.
    EXPECT_EQ(Steigung({2, 5}, {1, 1}), 4.0);
    EXPECT_EQ(Steigung({1, 5}, {1, 1}), 0.0);
    // With true, 5 at index 1 is the first value above 4; with false, 1 at index 1 is the first
    // below. {1,2} never reaches 4, so there is no index.
    EXPECT_EQ(PunktSuchen(V{1, 5, 7}, 4, true), 1);
    EXPECT_EQ(PunktSuchen(V{5, 1, 7}, 4, false), 1);
    EXPECT_FALSE(PunktSuchen(V{1, 2}, 4, true).has_value());
    V x{1}, y{2};
    // A single point comes back unchanged.
    Fourier(x, y, true, 1);
    EXPECT_EQ(y, (V{2}));
}

}  // namespace
}  // namespace zorvan
