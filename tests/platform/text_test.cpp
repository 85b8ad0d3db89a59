/*
 * Tests font mapping and text drawing on the canvas. SchriftFamilie maps requested family names to
 * shipped families, ignoring case as the Georgia line shows. TextExtent, TextWidth and TextHeight
 * must grow with size and boldness. Schreiben draws "Hg" in blue over a red brush and counts each
 * colour inside and outside the cell the text should fill. The TextOut tests check transparency,
 * the opaque background and a 90 degree turn from those counts.
 */
#include <gtest/gtest.h>

#include "pixel.h"
#include "platform/canvas.h"
#include "platform/schriften.h"

namespace zorvan {
namespace {

using namespace test;

TEST(Schriften, WindowsNamesMapToShippedFonts) {
    EXPECT_EQ(SchriftFamilie("Arial"), "Liberation Sans");
    EXPECT_EQ(SchriftFamilie("georgia"), "DejaVu Serif");
    EXPECT_EQ(SchriftFamilie("Courier New"), "Liberation Mono");
    EXPECT_EQ(SchriftFamilie("DejaVu Serif"), "DejaVu Serif");
    EXPECT_EQ(SchriftFamilie("Tahoma"), "Liberation Sans");
    EXPECT_TRUE(SchriftenRegistrieren());
}

TEST(TextExtent, GrowsWithTextSizeAndWeight) {
    TBitmap bild(1, 1);
    TCanvas& c = bild.Canvas();
    c.Font.Name = "Arial";
    c.Font.Size = 8;  // 11 pixels at 96 dpi
    const TSize i = c.TextExtent("I");
    EXPECT_GE(i.cy, 11);
    EXPECT_LE(i.cy, 16);
    EXPECT_EQ(c.TextHeight(""), i.cy);
    EXPECT_EQ(c.TextWidth(""), 0);
    EXPECT_GT(c.TextWidth("W"), c.TextWidth("i"));
    // Requiring WW to measure exactly twice W means the measure adds no kerning or rounding
    // between these two glyphs.
    EXPECT_EQ(c.TextWidth("WW"), 2 * c.TextWidth("W"));
    const int32_t schmal = c.TextWidth("Schach");
    c.Font.Bold = true;
    EXPECT_GT(c.TextWidth("Schach"), schmal);
    c.Font.Bold = false;
    c.Font.Size = 16;
    EXPECT_GT(c.TextHeight("I"), i.cy + 5);
    EXPECT_GT(c.TextWidth("Schach"), schmal * 3 / 2);
    c.Font.Name = "Georgia";
    c.Font.Size = 8;
    // Georgia maps to a different family than Arial, so the same text at the same size must
    // measure differently.
    EXPECT_NE(c.TextWidth("Schach"), schmal);
}

// Pixels of the font colour and of the brush within and outside the text cell.
struct TTextBild {
    // 60 x 40 leaves room around the cell at (5, 5) and for the turned cell rising from (10, 35).
    TBitmap bild{60, 40};
    TSize groesse;
    int32_t schriftDrin = 0;
    int32_t schriftDraussen = 0;
    int32_t pinselDrin = 0;
    int32_t pinselDraussen = 0;
};

TTextBild Schreiben(TBrushStyle pinsel, int32_t winkel, int32_t x, int32_t y) {
    TTextBild t;
    TCanvas& c = t.bild.Canvas();
    c.Font.Color = blau;
    c.Font.Escapement = winkel;
    c.Brush.Color = rot;
    c.Brush.Style = pinsel;
    t.groesse = c.TextExtent("Hg");
    c.TextOut(x, y, "Hg");
    // The expected PenPos shows TextOut moves the pen along x by the text width, even when the
    // text is turned.
    EXPECT_EQ(c.PenPos(), (TPunkt{x + t.groesse.cx, y}));
    // The cell as it lies after turning 90 degrees counter-clockwise about (x, y).
    const bool gedreht = winkel == 900;
    // Turned, the text runs upward from (x, y): the cell spans cy columns to the right of x and cx
    // rows ending at row y. For example, a 20 x 15 extent at (10, 35) gives Left 10, Top 16, Right
    // 25, Bottom 36.
    const TRect zelle = gedreht ? Rect(x, y - t.groesse.cx + 1, x + t.groesse.cy, y + 1)
                                : Bounds(x, y, t.groesse.cx, t.groesse.cy);
    for (int32_t py = 0; py < t.bild.Height(); ++py) {
        for (int32_t px = 0; px < t.bild.Width(); ++px) {
            const bool drin =
                px >= zelle.Left && px < zelle.Right && py >= zelle.Top && py < zelle.Bottom;
            const int32_t f = c.Pixel(px, py);
            // Other colours, such as the white background, are not counted.
            if (f == blau) ++(drin ? t.schriftDrin : t.schriftDraussen);
            if (f == rot) ++(drin ? t.pinselDrin : t.pinselDraussen);
        }
    }
    return t;
}

TEST(TextOut, TransparentDrawsOnlyGlyphsInsideTheCell) {
    const TTextBild t = Schreiben(TBrushStyle::Clear, 0, 5, 5);
    EXPECT_GT(t.schriftDrin, 10) << Bildtext(t.bild);
    EXPECT_EQ(t.schriftDraussen, 0) << Bildtext(t.bild);
    EXPECT_EQ(t.pinselDrin + t.pinselDraussen, 0);
    // Without antialiasing there are only the two colours.
    EXPECT_EQ(AnzahlFarbe(t.bild, weiss) + t.schriftDrin, 60 * 40) << Bildtext(t.bild);
}

TEST(TextOut, OpaqueFillsTheCellWithTheBrush) {
    const TTextBild t = Schreiben(TBrushStyle::Solid, 0, 5, 5);
    EXPECT_GT(t.schriftDrin, 10);
    // With a solid brush every pixel in the cell is either glyph or brush, so the two counts must
    // add up to the cell's area.
    EXPECT_EQ(t.schriftDrin + t.pinselDrin, t.groesse.cx * t.groesse.cy) << Bildtext(t.bild);
    EXPECT_EQ(t.schriftDraussen + t.pinselDraussen, 0) << Bildtext(t.bild);
}

TEST(TextOut, EscapementTurnsCounterClockwise) {
    const TTextBild t = Schreiben(TBrushStyle::Clear, 900, 10, 35);
    EXPECT_GT(t.schriftDrin, 10) << Bildtext(t.bild);
    EXPECT_EQ(t.schriftDraussen, 0) << Bildtext(t.bild);
}

}  // namespace
}  // namespace zorvan
