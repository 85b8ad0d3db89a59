#include "platform/uhr.h"

#include <gtest/gtest.h>

#include "pixel.h"

namespace zorvan {
namespace {

using namespace test;

constexpr int32_t hellgelb = 0xDEFFFF;  // player colour "FFFFDE"

TBitmap Uhr(int32_t wert, int32_t gesamt, int32_t pinsel, bool ohneFuellung = false) {
    TBitmap bild;
    bild.Canvas().Brush.Color = pinsel;
    UhrMalen(bild, {wert, gesamt, 41, ohneFuellung});
    return bild;
}

TEST(UhrMalen, QuarterHandOverRowTwentyInsideTheOutline) {
    const TBitmap bild = Uhr(30, 120, hellgelb);
    const TCanvas& c = bild.Canvas();
    ASSERT_EQ(bild.Width(), 41);
    ASSERT_EQ(bild.Height(), 41);
    EXPECT_EQ(c.Pen.Color, schwarz);
    for (int32_t x = 21; x <= 39; ++x) EXPECT_EQ(c.Pixel(x, 20), schwarz) << x;
    // The hand ends where the outline begins: (40, 20) belongs to the face.
    for (auto [x, y] : {std::pair{40, 20}, {0, 20}, {20, 0}, {20, 40}}) {
        EXPECT_EQ(c.Pixel(x, y), schwarz) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{20, 19}, {30, 21}, {10, 20}, {20, 39}, {20, 1}}) {
        EXPECT_EQ(c.Pixel(x, y), hellgelb) << x << "," << y;
    }
    // Nothing of the pen's colour off the hand and off the ring near the edge.
    EXPECT_EQ(Anzahl(bild,
                     [](int32_t x, int32_t y, int32_t f) {
                         const int32_t dx = x - 20;
                         const int32_t dy = y - 20;
                         const bool hand = y == 20 && x >= 20 && x < 40;
                         return f == schwarz && !hand && dx * dx + dy * dy < 17 * 17;
                     }),
              0);
}

TEST(UhrMalen, HandDirections) {
    // The hand runs from the centre (20, 20) in steps of schritt and has laenge pixels.
    struct Fall {
        int32_t wert, gesamt;
        TPunkt schritt;
        int32_t laenge;
    };
    const Fall faelle[] = {
        {0, 60, {0, -1}, 20},                             // 12 o'clock
        {60, 120, {0, 1}, 20},                            // 6 o'clock
        {-30, 120, {-1, 0}, 20},                          // 9 o'clock, counted backwards
        {90, 120, {-1, 0}, 20},  {150, 120, {1, 0}, 20},  // past a full turn
        {15, 120, {1, -1}, 14},                           // to (Round(14.14) + 20, 20 - 14)
    };
    for (const Fall& f : faelle) {
        const TBitmap bild = Uhr(f.wert, f.gesamt, hellgelb);
        for (int32_t i = 0; i < f.laenge; ++i) {
            const int32_t x = 20 + f.schritt.x * i;
            const int32_t y = 20 + f.schritt.y * i;
            EXPECT_EQ(bild.Canvas().Pixel(x, y), schwarz) << f.wert << ": " << x << "," << y;
        }
        // Beside the hand, halfway, lies the face.
        const int32_t x = 20 + f.schritt.x * 8 + (f.schritt.y != 0 ? 1 : 0);
        const int32_t y = 20 + f.schritt.y * 8 + (f.schritt.y == 0 ? 1 : 0);
        EXPECT_EQ(bild.Canvas().Pixel(x, y), hellgelb) << f.wert << ": " << x << "," << y;
    }
}

TEST(UhrMalen, PenStandsOutFromDarkBrush) {
    const TBitmap bild = Uhr(30, 120, 0x101010);
    EXPECT_EQ(bild.Canvas().Pen.Color, weiss);
    EXPECT_EQ(bild.Canvas().Pixel(30, 20), weiss);
    EXPECT_EQ(bild.Canvas().Pixel(30, 21), 0x101010);
}

TEST(UhrMalen, TotalZeroDrawsNoHand) {
    // The face alone; the quotient would be undefined.
    const TBitmap bild = Uhr(30, 0, hellgelb);
    for (int32_t x = 1; x <= 39; ++x) EXPECT_EQ(bild.Canvas().Pixel(x, 20), hellgelb) << x;
    EXPECT_EQ(AnzahlFarbe(bild, schwarz), AnzahlFarbe(Uhr(0, 0, hellgelb), schwarz));
}

TEST(UhrMalen, FillFlagDecidesTheCorners) {
    // The fill runs over the white of a new bitmap up to the edges; without it the
    // corners outside the face stay as they were.
    EXPECT_EQ(Uhr(30, 120, hellgelb).Canvas().Pixel(0, 0), hellgelb);
    EXPECT_EQ(Uhr(30, 120, hellgelb, true).Canvas().Pixel(0, 0), weiss);
    EXPECT_EQ(Uhr(30, 120, hellgelb, true).Canvas().Pixel(30, 20), schwarz);
}

TEST(UhrMalen, RedrawLeavesNoOldHand) {
    TBitmap bild;
    bild.Canvas().Brush.Color = hellgelb;
    UhrMalen(bild, {30, 120, 41, false});
    UhrMalen(bild, {0, 120, 41, false});
    EXPECT_EQ(bild.Canvas().Pixel(30, 20), hellgelb);
    EXPECT_EQ(bild.Canvas().Pixel(20, 10), schwarz);
}

}  // namespace
}  // namespace zorvan
