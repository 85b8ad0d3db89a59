/*
 * Checks how the canvas copies bitmaps: Draw, StretchDraw, CopyRect and TransparentCopy each paint
 * a small source into a target, and the result is compared with Bildtext's picture of one letter
 * per pixel. The table test copies each case onto a fresh 4 x 4 white bitmap, so no case can leak
 * into another. The other tests cover shrinking, a key colour and copying a bitmap onto itself.
 */
#include <gtest/gtest.h>

#include "pixel.h"
#include "platform/canvas.h"

namespace zorvan {
namespace {

using namespace test;

// 2 x 2: red, green / blue, black.
TBitmap Quelle() {
    // Each pixel gets its own pure colour, so Bildtext shows how any copy is oriented: r g on the
    // first row, b # on the second.
    TBitmap q(2, 2);
    q.Canvas().SetPixel(0, 0, rot);
    q.Canvas().SetPixel(1, 0, gruen);
    q.Canvas().SetPixel(0, 1, blau);
    q.Canvas().SetPixel(1, 1, schwarz);
    return q;
}

TEST(Kopieren, DrawStretchMirrorAndShrink) {
    struct Fall {
        const char* name;
        void (*kopie)(TCanvas&, const TBitmap&);
        const char* bild;
    };
    // A target rectangle with Left greater than Right, as in Rect(2, 0, 0, 2), expects a
    // left-right mirror. Draw at (-1, 3) expects only the source's top-right g to land, at (0, 3);
    // the rest falls off the target.
    const Fall faelle[] = {
        {"Draw", [](TCanvas& c, const TBitmap& q) { c.Draw(1, 2, q); }, "....\n....\n.rg.\n.b#.\n"},
        {"Draw at the edge", [](TCanvas& c, const TBitmap& q) { c.Draw(-1, 3, q); },
         "....\n....\n....\ng...\n"},
        {"StretchDraw doubles",
         [](TCanvas& c, const TBitmap& q) { c.StretchDraw(Rect(0, 0, 4, 4), q); },
         "rrgg\nrrgg\nbb##\nbb##\n"},
        {"StretchDraw to 3 x 1",
         [](TCanvas& c, const TBitmap& q) { c.StretchDraw(Rect(0, 1, 3, 2), q); },
         "....\nrrg.\n....\n....\n"},
        {"mirrored left to right",
         [](TCanvas& c, const TBitmap& q) { c.CopyRect(Rect(2, 0, 0, 2), q, Rect(0, 0, 2, 2)); },
         "gr..\n#b..\n....\n....\n"},
        {"part of the source",
         [](TCanvas& c, const TBitmap& q) { c.CopyRect(Rect(3, 3, 4, 4), q, Rect(1, 1, 2, 2)); },
         "....\n....\n....\n...#\n"},
        {"source beyond its bitmap",
         [](TCanvas& c, const TBitmap& q) { c.CopyRect(Rect(0, 0, 4, 1), q, Rect(0, 0, 4, 1)); },
         "rg..\n....\n....\n....\n"},
        {"empty target", [](TCanvas& c, const TBitmap& q) { c.StretchDraw(Rect(2, 2, 2, 4), q); },
         "....\n....\n....\n....\n"},
    };
    const TBitmap q = Quelle();
    for (const Fall& f : faelle) {
        // Each case gets a new white target, so each expected picture shows only that case's copy.
        TBitmap ziel(4, 4);
        f.kopie(ziel.Canvas(), q);
        EXPECT_EQ(Bildtext(ziel), f.bild) << f.name;
    }
}

TEST(Kopieren, ShrinkTakesEveryOtherPixel) {
    TBitmap q(4, 1);
    // The source row is r b r b. Shrinking 4 columns to 2 keeps columns 0 and 2, which are both
    // red, so the expected row is rr and not a blend.
    for (int32_t x = 0; x < 4; ++x) q.Canvas().SetPixel(x, 0, x % 2 == 0 ? rot : blau);
    TBitmap ziel(2, 1);
    ziel.Canvas().StretchDraw(Rect(0, 0, 2, 1), q);
    EXPECT_EQ(Bildtext(ziel), "rr\n");
}

TEST(Kopieren, TransparentCopySkipsKeyColour) {
    TBitmap ziel(4, 4);
    ziel.Canvas().Brush.Color = blau;
    ziel.Canvas().FillRect(Rect(0, 0, 4, 4));
    // The 2 x 2 source stretched to 4 x 4 becomes 2 x 2 blocks. The green block is the key colour
    // and is skipped, so the blue fill stays in the top right.
    ziel.Canvas().TransparentCopy(Rect(0, 0, 4, 4), Quelle(), Rect(0, 0, 2, 2), gruen);
    EXPECT_EQ(Bildtext(ziel), "rrbb\nrrbb\nbb##\nbb##\n");
}

TEST(Kopieren, OntoItselfReadsTheOldPixels) {
    TBitmap bild(4, 1);
    bild.Canvas().SetPixel(0, 0, rot);
    bild.Canvas().SetPixel(1, 0, gruen);
    // Source columns 0..1 are copied to columns 1..2 of the same bitmap. The expected rrg shows
    // that column 2 got the old green, not the red just written into column 1.
    bild.Canvas().CopyRect(Rect(1, 0, 3, 1), bild, Rect(0, 0, 2, 1));
    EXPECT_EQ(Bildtext(bild), "rrg.\n");
}

}  // namespace
}  // namespace zorvan
