/*
 * Tests the canvas drawn on a TBitmap: how program colours map to image pixels, clipping and
 * resizing, and the rules of the filled, framed, line and ellipse shapes. Each test draws on a new
 * bitmap and checks the result by pixel counts, by sets of coordinates, or against a text picture
 * from Bildtext. In those pictures '.' is white, '#' black, 'r' red and 'b' blue. Right and bottom
 * edges of boxes are exclusive, and lines leave out their last point.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "pixel.h"

namespace zorvan {
namespace {

using namespace test;

using Pixelmenge = std::set<std::pair<int32_t, int32_t>>;

// Collects every pixel whose colour equals `farbe` exactly. The set is ordered, so a comparison
// with the expected pixels does not depend on the order they were drawn in.
Pixelmenge PixelDerFarbe(const TBitmap& bild, int32_t farbe) {
    Pixelmenge m;
    for (int32_t y = 0; y < bild.Height(); ++y) {
        for (int32_t x = 0; x < bild.Width(); ++x) {
            if (bild.Canvas().Pixel(x, y) == farbe) m.insert({x, y});
        }
    }
    return m;
}

// Program colours are 0x00BBGGRR. For example, 0x123456 gives red 0x56, green 0x34 and blue 0x12
// in the image, and it reads back unchanged.
TEST(Farben, ProgramColourIsRedInLowestByte) {
    TBitmap bild(3, 1);
    bild.Canvas().SetPixel(0, 0, 0x0000FF);
    bild.Canvas().SetPixel(1, 0, 0x123456);
    bild.Canvas().SetPixel(2, 0, 0x7F00FF00);  // the top byte is ignored
    EXPECT_EQ(bild.Image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(bild.Image().pixel(1, 0), qRgb(0x56, 0x34, 0x12));
    EXPECT_EQ(bild.Canvas().Pixel(1, 0), 0x123456);
    EXPECT_EQ(bild.Canvas().Pixel(2, 0), 0x00FF00);
}

// Each point lies one step past one edge of the 4x3 bitmap. The writes must leave all 4*3 = 12
// pixels white.
TEST(Pixel, OutsideReadsMinusOneAndWritesNothing) {
    TBitmap bild(4, 3);
    for (auto [x, y] : std::vector<std::pair<int32_t, int32_t>>{{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) {
        EXPECT_EQ(bild.Canvas().Pixel(x, y), -1) << x << "," << y;
        bild.Canvas().SetPixel(x, y, rot);
    }
    EXPECT_EQ(AnzahlFarbe(bild, weiss), 12);
}

// The new 3x4 size has 12 pixels: the red one at (1,1) is kept and the other 11 are white. A
// negative width becomes 0, so every read falls outside and gives -1.
TEST(Bitmap, ResizeKeepsOverlapAndWhitensNewPixels) {
    TBitmap bild(2, 2);
    bild.Canvas().SetPixel(1, 1, rot);
    bild.SetSize(3, 4);
    EXPECT_EQ(bild.Width(), 3);
    EXPECT_EQ(bild.Height(), 4);
    EXPECT_EQ(bild.Canvas().Pixel(1, 1), rot);
    EXPECT_EQ(AnzahlFarbe(bild, weiss), 11);
    bild.SetSize(-5, 2);
    EXPECT_EQ(bild.Width(), 0);
    EXPECT_EQ(bild.Canvas().Pixel(0, 0), -1);
    bild.Canvas().FillRect(Rect(0, 0, 5, 5));  // drawing on an empty bitmap does nothing
}

// Rect(2,3,5,7) must cover x 2..4 and y 3..6, which is 12 pixels. The lambda counts every pixel
// whose redness disagrees with that box, so the expected count is 0.
TEST(FillRect, LeavesOutRightColumnAndBottomRow) {
    TBitmap bild(8, 8);
    bild.Canvas().Brush.Color = rot;
    bild.Canvas().FillRect(Rect(2, 3, 5, 7));
    EXPECT_EQ(Anzahl(bild,
                     [](int32_t x, int32_t y, int32_t f) {
                         const bool innen = x >= 2 && x < 5 && y >= 3 && y < 7;
                         return (f == rot) != innen;
                     }),
              0)
        << Bildtext(bild);
}

// The first rectangle has left greater than right and the second has zero width. A clear brush
// draws nothing, so all 64 pixels stay white.
TEST(FillRect, EmptyInvertedOrClearDrawNothing) {
    TBitmap bild(8, 8);
    TCanvas& c = bild.Canvas();
    c.Brush.Color = rot;
    c.FillRect(Rect(5, 2, 2, 6));
    c.FillRect(Rect(2, 2, 2, 6));
    c.Brush.Style = TBrushStyle::Clear;
    c.FillRect(Rect(0, 0, 8, 8));
    EXPECT_EQ(AnzahlFarbe(bild, weiss), 64);
    // Far-away coordinates are clipped, not overflowed.
    c.Brush.Style = TBrushStyle::Solid;
    // Right minus left here exceeds the int32 range, yet the whole 8x8 bitmap must turn red.
    c.FillRect(Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX));
    EXPECT_EQ(AnzahlFarbe(bild, rot), 64);
}

// The frame covers x 1..5 and y 1..4, the same half-open box that FillRect fills.
TEST(FrameRect, OnePixelFrameInBrushColour) {
    TBitmap bild(7, 6);
    bild.Canvas().Brush.Color = blau;
    bild.Canvas().FrameRect(Rect(1, 1, 6, 5));
    EXPECT_EQ(Bildtext(bild),
              ".......\n"
              ".bbbbb.\n"
              ".b...b.\n"
              ".b...b.\n"
              ".bbbbb.\n"
              ".......\n");
}

// Rectangle(5,4,0,0) is put into order as the box (0,0)-(5,4). The pen outlines x 0..4 and y 0..3,
// and the brush fills what lies inside the outline.
TEST(Rectangle, PenOutlineInsideBoxBrushWithin) {
    struct Fall {
        TPenStyle stift;
        int32_t breite;
        TBrushStyle pinsel;
        const char* bild;
    };
    const Fall faelle[] = {
        {TPenStyle::Solid, 1, TBrushStyle::Solid, "#####.\n#rrr#.\n#rrr#.\n#####.\n......\n"},
        {TPenStyle::Solid, 1, TBrushStyle::Clear, "#####.\n#...#.\n#...#.\n#####.\n......\n"},
        // Without a pen the fill is one pixel smaller to the right and bottom.
        {TPenStyle::Clear, 1, TBrushStyle::Solid, "rrrr..\nrrrr..\nrrrr..\n......\n......\n"},
        // A wider pen grows inwards.
        {TPenStyle::Solid, 2, TBrushStyle::Solid, "#####.\n#####.\n#####.\n#####.\n......\n"},
    };
    for (const Fall& f : faelle) {
        TBitmap bild(6, 5);
        TCanvas& c = bild.Canvas();
        c.Pen.Style = f.stift;
        c.Pen.Width = f.breite;
        c.Brush.Style = f.pinsel;
        c.Brush.Color = rot;
        c.Rectangle(5, 4, 0, 0);  // corners in any order
        EXPECT_EQ(Bildtext(bild), f.bild) << static_cast<int>(f.stift) << " " << f.breite;
    }
}

// Each line runs from `von` up to but not including `bis`, and the pen always ends at `bis`, even
// when the line was clipped. A line of zero length draws nothing.
TEST(LineTo, LeavesOutLastPixelAndMovesPen) {
    struct Fall {
        TPunkt von, bis;
        Pixelmenge pixel;
    };
    const Fall faelle[] = {
        {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {{2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        // Shallow slopes step in the middle; the reverse line covers the same
        // pixels but its own last one.
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {{3, 3}, {3, 3}, {}},
        // Clipped at the edges; far ends do not overflow.
        {{-3, 2}, {2, 2}, {{0, 2}, {1, 2}}},
        {{0, 4}, {INT32_MAX, 4}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}},
    };
    for (const Fall& f : faelle) {
        TBitmap bild(6, 6);
        bild.Canvas().MoveTo(f.von.x, f.von.y);
        bild.Canvas().LineTo(f.bis.x, f.bis.y);
        EXPECT_EQ(PixelDerFarbe(bild, schwarz), f.pixel) << Bildtext(bild);
        EXPECT_EQ(bild.Canvas().PenPos(), f.bis);
    }
}

// Dash repeats 18 pixels on and 6 off, so row 0 shows 18 '#', 6 'r' and 6 '#'. A solid brush fills
// the gaps with its colour. Dot repeats 3 on and 3 off, and with a clear brush its gaps stay
// white.
TEST(LineTo, DashPatternGapsTakeBrushUnlessClear) {
    TBitmap bild(30, 2);
    TCanvas& c = bild.Canvas();
    c.Pen.Style = TPenStyle::Dash;
    c.Brush.Color = rot;
    c.MoveTo(0, 0);
    c.LineTo(30, 0);
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen.Style = TPenStyle::Dot;
    c.MoveTo(0, 1);
    c.LineTo(30, 1);
    const std::string zeile0 = std::string(18, '#') + std::string(6, 'r') + std::string(6, '#');
    const std::string zeile1 = "###...###...###...###...###...";
    EXPECT_EQ(Bildtext(bild), zeile0 + "\n" + zeile1 + "\n");
}

// Polyline starts at the first point rather than at the pen position, so nothing is drawn from
// (4,4). The dot counter carries across the corner: positions 0..2 are on, 3..5 off and 6..7 on.
// That gives (0,0)..(2,0) and then (4,2),(4,3), while the last point (4,4) is left out.
TEST(Polyline, PatternRunsOnAcrossCornersAndLastPointIsLeftOut) {
    TBitmap bild(5, 5);
    TCanvas& c = bild.Canvas();
    c.Pen.Style = TPenStyle::Dot;
    c.Brush.Style = TBrushStyle::Clear;
    c.MoveTo(4, 4);
    const TPunkt punkte[] = {{0, 0}, {4, 0}, {4, 4}};
    c.Polyline(punkte);
    EXPECT_EQ(Bildtext(bild),
              "###..\n"
              ".....\n"
              "....#\n"
              "....#\n"
              ".....\n");
    EXPECT_EQ(c.PenPos(), (TPunkt{4, 4}));
}

// With width 5 the line is drawn with radius 2 and round caps at both ends. It therefore spans x
// 2..11 and y 2..6, going past its end at x 9.
TEST(LineTo, WidePenIsSolidWithRoundEndsOverItsEnd) {
    TBitmap bild(14, 9);
    TCanvas& c = bild.Canvas();
    c.Pen.Width = 5;
    c.Pen.Style = TPenStyle::Dash;  // wide pens draw solid
    c.MoveTo(4, 4);
    c.LineTo(9, 4);
    EXPECT_EQ(Bildtext(bild),
              "..............\n"
              "..............\n"
              "...########...\n"
              "..##########..\n"
              "..##########..\n"
              "..##########..\n"
              "...########...\n"
              "..............\n"
              "..............\n");
}

// For every box four checks hold: no pixel outside the box is drawn; each pixel equals its mirror
// across both middles, where x mirrors to Left+Right-1-x; the outline reaches the middle of each
// edge; and boxes of at least 5x5 leave their corners white.
TEST(Ellipse, TouchesEveryEdgeOfItsBoxFromInsideAndIsSymmetric) {
    const TRect boxen[] = {Rect(0, 0, 11, 7), Rect(2, 1, 14, 13), Rect(1, 1, 2, 6),
                           Rect(0, 0, 41, 41), Rect(3, 2, 9, 4)};
    for (const TRect& box : boxen) {
        TBitmap bild(box.Right + 2, box.Bottom + 2);
        TCanvas& c = bild.Canvas();
        c.Brush.Color = rot;
        c.Ellipse(box);
        const std::string text = Bildtext(bild);
        EXPECT_EQ(Anzahl(bild,
                         [&](int32_t x, int32_t y, int32_t f) {
                             const bool drin =
                                 x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
                             return f != weiss && !drin;
                         }),
                  0)
            << text;
        EXPECT_EQ(Anzahl(bild,
                         [&](int32_t x, int32_t y, int32_t f) {
                             const int32_t sx = box.Left + box.Right - 1 - x;
                             const int32_t sy = box.Top + box.Bottom - 1 - y;
                             const bool drin =
                                 x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
                             return drin && (f != c.Pixel(sx, y) || f != c.Pixel(x, sy));
                         }),
                  0)
            << text;
        const int32_t mx = (box.Left + box.Right - 1) / 2;
        const int32_t my = (box.Top + box.Bottom - 1) / 2;
        EXPECT_EQ(c.Pixel(box.Left, my), schwarz) << text;
        EXPECT_EQ(c.Pixel(box.Right - 1, my), schwarz) << text;
        EXPECT_EQ(c.Pixel(mx, box.Top), schwarz) << text;
        EXPECT_EQ(c.Pixel(mx, box.Bottom - 1), schwarz) << text;
        if (box.Width() >= 5 && box.Height() >= 5) {
            EXPECT_EQ(c.Pixel(box.Left, box.Top), weiss) << text;
        }
    }
}

// The exact picture of an 11x9 ellipse: a black ring enclosing the red brush.
TEST(Ellipse, OutlineIsClosedRingAroundBrush) {
    TBitmap bild(11, 9);
    TCanvas& c = bild.Canvas();
    c.Brush.Color = rot;
    c.Ellipse(0, 0, 11, 9);
    EXPECT_EQ(Bildtext(bild),
              "...#####...\n"
              ".##rrrrr##.\n"
              ".#rrrrrrr#.\n"
              "#rrrrrrrrr#\n"
              "#rrrrrrrrr#\n"
              "#rrrrrrrrr#\n"
              ".#rrrrrrr#.\n"
              ".##rrrrr##.\n"
              "...#####...\n");
    // With a clear brush the inside keeps its pixels.
    TBitmap leer(11, 9);
    leer.Canvas().Brush.Style = TBrushStyle::Clear;
    leer.Canvas().Ellipse(0, 0, 11, 9);
    // The clear-brush drawing must equal the filled one with every 'r' turned back to white.
    EXPECT_EQ(Bildtext(leer), [&] {
        std::string s = Bildtext(bild);
        for (char& ch : s) ch = ch == 'r' ? '.' : ch;
        return s;
    }());
}

}  // namespace
}  // namespace zorvan
