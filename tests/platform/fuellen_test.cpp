#include <gtest/gtest.h>

#include "pixel.h"
#include "platform/canvas.h"

namespace zorvan {
namespace {

using namespace test;

// A black frame (1,1)-(6,5) with a blue pixel and a red pixel inside and a green
// pixel outside it.
TBitmap Gerahmt() {
    TBitmap bild(8, 7);
    TCanvas& c = bild.Canvas();
    c.Brush.Style = TBrushStyle::Clear;
    c.Rectangle(1, 1, 7, 6);
    c.SetPixel(3, 3, blau);
    c.SetPixel(4, 2, rot);
    c.SetPixel(0, 6, gruen);
    c.Brush.Style = TBrushStyle::Solid;
    return bild;
}

TEST(FloodFill, BorderModeStopsAtBorderColourAndFillsNothingOutside) {
    struct Fall {
        int32_t x, y, pinsel;
        const char* bild;
    };
    const Fall faelle[] = {
        // Inside: other colours inside are taken, the pixel outside stays.
        {2, 2, rot, "........\n.######.\n.#rrrr#.\n.#rrrr#.\n.#rrrr#.\n.######.\ng.......\n"},
        // Outside: up to the bitmap's edges, the inside untouched.
        {7, 0, blau, "bbbbbbbb\nb######b\nb#..r.#b\nb#.b..#b\nb#....#b\nb######b\nbbbbbbbb\n"},
    };
    for (const Fall& f : faelle) {
        TBitmap bild = Gerahmt();
        bild.Canvas().Brush.Color = f.pinsel;
        EXPECT_TRUE(bild.Canvas().FloodFill(f.x, f.y, schwarz));
        EXPECT_EQ(Bildtext(bild), f.bild);
    }
}

TEST(FloodFill, NothingFromTheBorderOutsideOrWithClearBrush) {
    const std::string vorher = Bildtext(Gerahmt());
    struct Fall {
        int32_t x, y;
        TBrushStyle pinsel;
        bool ergebnis;
    };
    const Fall faelle[] = {
        {1, 1, TBrushStyle::Solid, false},   // on the border colour
        {-1, 3, TBrushStyle::Solid, false},  // outside the bitmap
        {3, 7, TBrushStyle::Solid, false},
        {3, 2, TBrushStyle::Clear, true},
    };
    for (const Fall& f : faelle) {
        TBitmap bild = Gerahmt();
        bild.Canvas().Brush.Color = rot;
        bild.Canvas().Brush.Style = f.pinsel;
        EXPECT_EQ(bild.Canvas().FloodFill(f.x, f.y, schwarz), f.ergebnis) << f.x << "," << f.y;
        EXPECT_EQ(Bildtext(bild), vorher);
    }
}

TEST(FloodFill, SurfaceModeFillsOnlyTheGivenColour) {
    TBitmap bild = Gerahmt();
    TCanvas& c = bild.Canvas();
    // The brush equal to the surface colour must still end.
    c.Brush.Color = weiss;
    EXPECT_TRUE(c.FloodFill(2, 2, weiss, TFillStyle::Surface));
    c.Brush.Color = gruen;
    EXPECT_TRUE(c.FloodFill(2, 2, weiss, TFillStyle::Surface));
    EXPECT_FALSE(c.FloodFill(3, 3, weiss, TFillStyle::Surface));
    EXPECT_EQ(Bildtext(bild),
              "........\n"
              ".######.\n"
              ".#ggrg#.\n"
              ".#gbgg#.\n"
              ".#gggg#.\n"
              ".######.\n"
              "g.......\n");
}

TEST(FloodFill, LongWindingAreaDoesNotExhaustTheStack) {
    // A serpentine corridor through a 1200 x 1200 bitmap: one region of about
    // 720000 pixels in 600 runs joined end to end.
    constexpr int32_t n = 1200;
    TBitmap bild(n, n);
    TCanvas& c = bild.Canvas();
    c.Brush.Color = schwarz;
    for (int32_t y = 1; y < n; y += 2) {
        const bool linksOffen = (y / 2) % 2 == 1;
        c.FillRect(Rect(linksOffen ? 1 : 0, y, linksOffen ? n : n - 1, y + 1));
    }
    c.Brush.Color = rot;
    EXPECT_TRUE(c.FloodFill(0, 0, schwarz));
    EXPECT_EQ(AnzahlFarbe(bild, weiss), 0);
    EXPECT_EQ(c.Pixel(n - 1, n - 2), rot);
}

}  // namespace
}  // namespace zorvan
