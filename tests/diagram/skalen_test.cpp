// Tick numbers keep clear of each other and stay readable in the image at
// every size and range; where there is room, every tick is numbered.

#include <gtest/gtest.h>

#include <set>

#include "skalen_faelle.h"
#include "zeichnen_hilfe.h"

namespace zorvan::test {
namespace {

std::vector<TSkalenZahl> Zahlen(int32_t breite, int32_t hoehe, const TSkalenReihe& r) {
    TBitmap bild(breite, hoehe);
    TZeichenbereich bereich;
    std::vector<TSkalenZahl> zahlen;
    DiagrammZeichnen(bild, r.x, r.y, SkalenDiagramm(r), bereich, zahlen);
    return zahlen;
}

std::set<int32_t> Ticks(const std::vector<TSkalenZahl>& zahlen, bool xAchse) {
    std::set<int32_t> t;
    for (const TSkalenZahl& z : zahlen) {
        if (z.xAchse == xAchse) t.insert(z.tick);
    }
    return t;
}

bool Ueberlappen(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Two pixels of gap on one side at least.
bool MitLuecke(const TRect& a, const TRect& b) {
    return a.Right + 2 <= b.Left || b.Right + 2 <= a.Left || a.Bottom + 2 <= b.Top ||
           b.Bottom + 2 <= a.Top;
}

TEST(SkalenZahlen, KeepClearOfEachOtherAndStayInTheImage) {
    std::vector<TGroesse> groessen = SkalenGroessen();
    for (const TGroesse g : {TGroesse{60, 40}, TGroesse{100, 30}, TGroesse{1000, 50},
                             TGroesse{70, 500}, TGroesse{41, 41}}) {
        groessen.push_back(g);
    }
    int32_t geschrieben = 0;
    for (const TGroesse& g : groessen) {
        for (const TSkalenReihe& r : SkalenReihen()) {
            SCOPED_TRACE(std::to_string(g.breite) + "x" + std::to_string(g.hoehe) + " " + r.name);
            const std::vector<TSkalenZahl> zahlen = Zahlen(g.breite, g.hoehe, r);
            geschrieben += static_cast<int32_t>(zahlen.size());
            for (size_t a = 0; a < zahlen.size(); ++a) {
                const TRect& o = zahlen[a].ort;
                EXPECT_GE(o.Left, 0) << zahlen[a].text;
                EXPECT_GE(o.Top, 0) << zahlen[a].text;
                EXPECT_LE(o.Right, g.breite) << zahlen[a].text;
                // Numbers under the x axis may lose the descent part of their
                // cell, which digits leave empty.
                const int32_t unten = zahlen[a].xAchse ? g.hoehe + o.Height() / 4 : g.hoehe;
                EXPECT_LE(o.Bottom, unten) << zahlen[a].text;
                for (size_t b = a + 1; b < zahlen.size(); ++b) {
                    EXPECT_FALSE(Ueberlappen(o, zahlen[b].ort))
                        << zahlen[a].text << " / " << zahlen[b].text;
                    EXPECT_TRUE(MitLuecke(o, zahlen[b].ort))
                        << zahlen[a].text << " / " << zahlen[b].text;
                }
            }
        }
    }
    EXPECT_GT(geschrieben, 200) << "the table's charts are numbered, not left bare";
}

// Which ticks get their number: every one with room, else 0 2 5 7, else
// 0 3 7, else both ends, else the top or right end alone.
TEST(SkalenZahlen, TheDensestEvenPatternThatFits) {
    const std::vector<TSkalenReihe> reihen = SkalenReihen();
    const TSkalenReihe& flach = reihen[0];  // y numbers "0.5"
    const TSkalenReihe& breit = reihen[5];  // x numbers like "1.003e5"
    struct TFall {
        int32_t breite, hoehe;
        const TSkalenReihe* reihe;
        std::set<int32_t> x, y;
    };
    const std::set<int32_t> alle{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<TFall> faelle{
        // Plot 35 rows high: ticks 5 rows apart, numbers 13 high need three steps.
        {250, 90, &flach, alle, {0, 3, 7}},
        // Plot 90 rows high: ticks about 13 apart, every other one.
        {300, 200, &flach, alle, {0, 2, 5, 7}},
        // Plot 210 rows high: ticks 30 apart, every one.
        {350, 350, &flach, alle, alle},
        // The game's chart size: 21 rows hold the two ends only; x numbers
        // like "1.72" on ticks 21 pixels apart take every other one.
        {190, 61, &flach, {0, 2, 5, 7}, {0, 7}},
        // 13 rows: one number, the top one; the x numbers would be cut in half.
        {120, 45, &flach, {}, {7}},
        // Wide x numbers 27 pixels apart.
        {250, 90, &breit, {0, 2, 5, 7}, {0, 3, 7}},
        // Plot 105 wide: ticks 15 apart, so wide numbers take three steps.
        {190, 150, &breit, {0, 3, 7}, {0, 2, 5, 7}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe) + " " +
                     f.reihe->name);
        const std::vector<TSkalenZahl> zahlen = Zahlen(f.breite, f.hoehe, *f.reihe);
        EXPECT_EQ(Ticks(zahlen, true), f.x);
        EXPECT_EQ(Ticks(zahlen, false), f.y);
    }
}

// Leaving a number out leaves its tick mark: all 8 marks of each axis are
// drawn in the small chart, and the skipped numbers leave no ink.
TEST(SkalenZahlen, SkippedNumbersKeepTheirTickMarks) {
    const TSkalenReihe flach = SkalenReihen()[0];
    TBitmap bild(250, 90);
    TZeichenbereich b;
    std::vector<TSkalenZahl> zahlen;
    TDiagramm d = SkalenDiagramm(flach);
    d.Linienfarbe = blau;
    d.Verbinden = false;
    d.OhnePunkte = true;
    d.TrennungAnzahl = 0;
    d.Trennungen.clear();
    DiagrammZeichnen(bild, flach.x, flach.y, d, b, zahlen);
    ASSERT_EQ(Ticks(zahlen, false), (std::set<int32_t>{0, 3, 7}));
    // RandLinks 35, plot rows 20..55; marks from x = 35/2 + 11 - 4 = 24 to 33.
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t py = 90 - 35 - static_cast<int32_t>(std::nearbyint(35.0 * i / 7));
        EXPECT_EQ(bild.Canvas().Pixel(32, py), blau) << i;
    }
    // The y numbers stand at x = 11; left of the plot there is no ink but
    // theirs.
    int32_t schrift = 0;
    for (const TSkalenZahl& z : zahlen) {
        if (!z.xAchse)
            schrift += AnzahlIn(bild, schwarz, z.ort.Left, z.ort.Top, z.ort.Right, z.ort.Bottom);
    }
    EXPECT_EQ(AnzahlIn(bild, schwarz, 0, 0, 35, 60), schrift);
    EXPECT_GT(schrift, 10);
}

}  // namespace
}  // namespace zorvan::test
