/*
 * Tests the mapping between world values and pixels. Skalieren rounds a value's share of a range
 * onto n pixels and clamps far values to ±PixelGrenze. WeltZuPixel uses it to place a point in the
 * plot with y growing upwards, returning the corner (0, 0) on failure, while WeltZuPixelGeprueft
 * returns an empty optional instead. PixelZuWelt maps back. ImZeichenfeld and ImBild test a pixel
 * against the plot and the whole image. Every case uses the area built by Bereich.
 */
#include "diagram/zeichenbereich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorvan {
namespace {

// NaN and infinity serve both as values to map and as range ends.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A 300 x 200 image with labels: margins 90 and 20, plot 190 x 90.
TZeichenbereich Bereich(double xmin, double xmax, double ymin, double ymax) {
    // Left edge 90 and top edge 20 put the plot at columns 90..280 and rows 20..110, the bounds
    // the pixel cases below are worked from.
    return {200, 300, xmin, xmax, ymin, ymax, 190, 90, 20, 90};
}

// Halves go to even: 3.5 of 7 pixels gives 4, and 2.5 of 5 gives 2.
TEST(Skalieren, RoundsHalvesToEvenAndNeverWraps) {
    struct Fall {
        int32_t n;
        double lo, hi, v;
        int32_t erwartet;
    };
    // A reversed range maps from the other end: (2.5 - 10) / (0 - 10) = 0.75 of 100 gives 75.
    const Fall faelle[] = {
        {190, 0, 10, 5, 95},
        {7, 0, 1, 0.5, 4},  // 3.5
        {5, 0, 1, 0.5, 2},  // 2.5
        {5, 0, 1, 0.3, 1},  // 1.4999... in extended precision, below the half
        {100, 10, 0, 2.5, 75},
        {100, 3, 3, 7, 0},  // empty range
        {100, 0, 1, nan, 0},
        {100, nan, 1, 0.5, 0},
        {190, -1e308, 1e308, 0.0, 95},  // the range itself overflows a double
        // Far outside: held at 2^30, where a 32-bit integer would wrap.
        {190, 0, 10, 1e300, PixelGrenze},
        {190, 0, 10, -inf, -PixelGrenze},
        {190, 0, 10, 1.2e8, PixelGrenze},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.n << " " << f.lo << " " << f.hi << " " << f.v);
        EXPECT_EQ(Skalieren(f.n, f.lo, f.hi, f.v), f.erwartet);
    }
}

// (5, 3) gives column 90 + 190 * 5 / 10 = 185 and row 110 - 90 * 3 / 9 = 80; (20, -9) continues
// the same line to 90 + 380 = 470 and 110 + 90 = 200.
TEST(WeltZuPixel, MapsIntoThePlotWithYUpwards) {
    const TZeichenbereich b = Bereich(0, 10, 0, 9);
    EXPECT_EQ(WeltZuPixel(b, {0, 0}), Punkt(90, 110));
    EXPECT_EQ(WeltZuPixel(b, {10, 9}), Punkt(280, 20));
    EXPECT_EQ(WeltZuPixel(b, {5, 3}), Punkt(185, 80));
    // Outside the range the point maps on outside the plot.
    EXPECT_EQ(WeltZuPixel(b, {20, -9}), Punkt(470, 200));
}

// A NaN or infinite coordinate, or a NaN range end, makes the plain form return the corner (0, 0),
// which would be painted, while the checked form returns nothing. A huge finite value is clamped
// instead: -1e300 on y lands at +PixelGrenze because rows grow downwards.
TEST(WeltZuPixel, FailureGivesTheCornerButTheCheckedFormNothing) {
    const TZeichenbereich b = Bereich(0, 10, 0, 9);
    for (const TWertepaar w :
         {TWertepaar{nan, 1}, TWertepaar{1, nan}, TWertepaar{inf, 1}, TWertepaar{1, -inf}}) {
        EXPECT_FALSE(WeltZuPixelGeprueft(b, w).has_value());
    }
    EXPECT_EQ(WeltZuPixel(b, {nan, 1}), Punkt(0, 0));
    EXPECT_EQ(WeltZuPixel(b, {1, -inf}), Punkt(0, 0));
    EXPECT_EQ(WeltZuPixel(Bereich(nan, 1, 0, 1), {0.5, 0.5}), Punkt(0, 0));
    // A huge value stays far outside on its own side.
    const auto p = WeltZuPixelGeprueft(b, {1e300, -1e300});
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, Punkt(PixelGrenze, PixelGrenze));
    EXPECT_FALSE(ImBild(b, *p));
}

// The span of 190 pixels covers 2..12, so pixel 95, half way along, gives 7.
TEST(PixelZuWelt, InvertsTheMapping) {
    EXPECT_DOUBLE_EQ(PixelZuWelt(0, 2, 12, 190), 2.0);
    EXPECT_DOUBLE_EQ(PixelZuWelt(95, 2, 12, 190), 7.0);
    EXPECT_DOUBLE_EQ(PixelZuWelt(190, 2, 12, 190), 12.0);
    EXPECT_DOUBLE_EQ(PixelZuWelt(5, 2, 12, 0), 2.0);  // no span: the lower end, no division
}

// The plot includes both of its edges, 90..280 and 20..110, while the image ends at 299 and 199.
TEST(ImZeichenfeld, EdgesIncludedImageExcludesRightAndBottom) {
    const TZeichenbereich b = Bereich(0, 1, 0, 1);
    struct Fall {
        TPunkt p;
        bool feld, bild;
    };
    const Fall faelle[] = {
        {{90, 20}, true, true},     {{280, 110}, true, true},  {{89, 50}, false, true},
        {{281, 50}, false, true},   {{100, 19}, false, true},  {{100, 111}, false, true},
        {{0, 0}, false, true},      {{299, 199}, false, true}, {{300, 100}, false, false},
        {{100, 200}, false, false}, {{-1, 5}, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x << "," << f.p.y);
        EXPECT_EQ(ImZeichenfeld(b, f.p), f.feld);
        EXPECT_EQ(ImBild(b, f.p), f.bild);
    }
}

}  // namespace
}  // namespace zorvan
