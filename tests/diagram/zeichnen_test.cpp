// Pixel tests of the drawing on the real canvas: margins, axes, ticks,
// marker lines, point squares, joining lines, error bars and the
// cross-hair. Coordinates are worked out by hand from the margins.

#include "diagram/zeichnen.h"

#include <gtest/gtest.h>

#include "zeichnen_hilfe.h"

namespace zorvan {
namespace {

using namespace test;

TEST(DiagrammZeichnen, MarginsAndPlotSize) {
    struct Fall {
        int32_t w, h;
        bool beschriftung;
        uint16_t randLinks;
        int32_t feldBreite, feldHoehe;
    };
    const Fall faelle[] = {
        {300, 200, true, 90, 190, 90},   {300, 200, false, 40, 240, 140},
        {400, 300, true, 120, 260, 160}, {60, 50, true, 15, 25, 15},
        {30, 25, true, 2, 8, 3},         {25, 30, true, 2, 3, 8},
        {20, 100, true, 0, 0, 80},       {10, 10, true, 0, -10, -10},
        {50, 50, false, 40, -10, -10},
    };
    const V x{0, 1}, y{0, 1};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h << " " << f.beschriftung);
        TBitmap bild(f.w, f.h);
        TDiagramm d = Testdiagramm(f.beschriftung);
        d.Hintergrundfarbe = gruen;
        const TZeichenbereich b = Zeichnen(bild, x, y, d);
        EXPECT_EQ(b.Breite, f.w);
        EXPECT_EQ(b.Hoehe, f.h);
        EXPECT_EQ(b.Rand, 20);
        EXPECT_EQ(b.RandLinks, f.randLinks);
        EXPECT_EQ(b.FeldBreite, f.feldBreite);
        EXPECT_EQ(b.FeldHoehe, f.feldHoehe);
        if (f.feldBreite <= 0 || f.feldHoehe <= 0) {
            // Nothing but the background.
            EXPECT_EQ(AnzahlFarbe(bild, gruen), f.w * f.h);
        }
    }
}

TEST(DiagrammZeichnen, EmptyXDrawsNothingAtAll) {
    TBitmap bild(300, 200);
    TDiagramm d = Testdiagramm(true);
    d.Hintergrundfarbe = gruen;
    TZeichenbereich b;
    b.FeldBreite = 77;
    DiagrammZeichnen(bild, V{}, V{1, 2}, d, b);
    EXPECT_EQ(AnzahlFarbe(bild, weiss), 300 * 200);
    EXPECT_EQ(b.FeldBreite, 77);
}

// 300 x 200 with labels: plot x 90..280, y 20..110; x 0..10, y 0..9.
TDiagramm MitSkala() {
    TDiagramm d = Testdiagramm(true);
    d.XMinFest = d.XMaxFest = d.YMinFest = d.YMaxFest = true;
    d.XMin = 0;
    d.XMax = 10;
    d.YMin = 0;
    d.YMax = 9;
    return d;
}

TEST(DiagrammZeichnen, AxesAndTicks) {
    TBitmap bild(300, 200);
    Zeichnen(bild, V{0, 10}, V{0, 9}, MitSkala());
    // Axes: x = 70 from y 20 down to 151, then right to 279.
    for (const TPunkt p :
         {Punkt(70, 20), Punkt(70, 100), Punkt(70, 151), Punkt(200, 151), Punkt(279, 151)}) {
        EXPECT_EQ(bild.Canvas().Pixel(p.x, p.y), blau) << p.x << "," << p.y;
    }
    // x ticks at 90 + Round(190 i / 7) run from row 159 up to 148.
    for (const int32_t px : {90, 117, 144, 171, 199, 226, 253, 280}) {
        EXPECT_EQ(bild.Canvas().Pixel(px, 148), blau) << px;
        EXPECT_EQ(bild.Canvas().Pixel(px, 147), weiss) << px;
    }
    // y ticks at 110 - Round(90 i / 7) from x 71 to 79.
    for (const int32_t py : {110, 97, 84, 71, 59, 46, 33, 20}) {
        EXPECT_EQ(bild.Canvas().Pixel(71, py), blau) << py;
        EXPECT_EQ(bild.Canvas().Pixel(79, py), blau) << py;
        EXPECT_EQ(bild.Canvas().Pixel(80, py), weiss) << py;
    }
    // The tick numbers are written in the text colour.
    EXPECT_GT(AnzahlIn(bild, schwarz, 0, 0, 70, 120), 20);
    EXPECT_GT(AnzahlIn(bild, schwarz, 80, 155, 300, 175), 20);
}

// 350 x 350 with labels: margins 120 and 20, plot 210 x 210, so the ticks
// lie 30 pixels apart: x at 120 + 30 i, y at 230 - 30 i.
TEST(DiagrammZeichnen, TickNumbersShowTheirValuesWithEachAxisDecimals) {
    TBitmap bild(350, 350);
    TDiagramm d = Testdiagramm(true);
    d.XMinFest = d.XMaxFest = d.YMinFest = d.YMaxFest = true;
    d.XMax = 3.5;                     // x ticks 0, 0.5 ... 3.5, no decimals: halves to even
    d.YMax = 0.7;                     // y ticks 0, 0.1 ... 0.7, one decimal
    d.Stellen = Punkt(0x100, 0x201);  // only the low byte counts
    Zeichnen(bild, V{0, 3.5}, V{0, 0.7}, d);
    const TFont arial = Schrift("Arial", 8);
    TBitmap mass(1, 1);
    mass.Canvas().Font = arial;
    const char* const xTexte[] = {"0", "0", "1", "2", "2", "2", "3", "4"};
    const char* const yTexte[] = {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"};
    for (int32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // x number centred under its tick at row 350 - 120 / 2, y number at
        // x = 120 / 3, centred on its tick's row.
        const int32_t px = 120 + 30 * i - mass.Canvas().TextWidth(xTexte[i]) / 2;
        EXPECT_EQ(TextAbweichung(bild, arial, px, 290, xTexte[i]), 0);
        const int32_t py = 230 - 30 * i - mass.Canvas().TextHeight(yTexte[i]) / 2;
        EXPECT_EQ(TextAbweichung(bild, arial, 40, py, yTexte[i]), 0);
    }
}

// A vertical marker's label under the axis; with a fit, its partner through
// the curve point, labelled with the y name and the value beside the y axis.
TEST(DiagrammZeichnen, MarkerLabelAndItsPartnersText) {
    TBitmap bild(350, 350);
    TDiagramm d = Testdiagramm(true);
    d.OhneSkala = true;
    d.XMinFest = d.XMaxFest = d.YMinFest = d.YMaxFest = true;
    d.XMax = 7;
    d.YMax = 14;
    d.Namen = {"t", "s", "", ""};
    d.Anpassung.Modell = 1;
    d.Trennungen = {{0, 3.0, "Marke", true}};
    d.TrennungAnzahl = 1;
    Zeichnen(bild, V{0, 1, 2, 3, 4, 5, 6, 7}, V{0, 2, 4, 6, 8, 10, 12, 14}, d);
    const TFont arial = Schrift("Arial", 8);
    TBitmap mass(1, 1);
    mass.Canvas().Font = arial;
    // x = 3: column 120 + 90 = 210, the line from row 290 - 4 up.
    const TSize marke = mass.Canvas().TextExtent("Marke");
    EXPECT_EQ(TextAbweichung(bild, arial, 210 - marke.cx / 2, 290 + marke.cy + 2, "Marke"), 0);
    EXPECT_EQ(bild.Canvas().Pixel(210, 286), blau);
    EXPECT_EQ(bild.Canvas().Pixel(210, 287), weiss);
    // The fit is s = 2 t, so the partner runs along s = 6: row 230 - 90 = 140,
    // from x = 60 + 40.
    const TSize partner = mass.Canvas().TextExtent("s = 6");
    EXPECT_EQ(TextAbweichung(bild, arial, 40, 140 - partner.cy / 2, "s = 6"), 0);
    EXPECT_EQ(bild.Canvas().Pixel(100, 140), blau);
    EXPECT_EQ(bild.Canvas().Pixel(99, 140), weiss);
}

// Bounding box of the pixels of a colour: left, top, right, bottom (inclusive).
TRect Umriss(const TBitmap& bild, int32_t farbe) {
    TRect r{bild.Width(), bild.Height(), -1, -1};
    Anzahl(bild, [&](int32_t x, int32_t y, int32_t f) {
        if (f != farbe) return false;
        r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x), std::max(r.Bottom, y)};
        return true;
    });
    return r;
}

TEST(TextGedreht, WritesUpwardsAndRestoresTheFont) {
    TBitmap bild(60, 150);
    TCanvas& c = bild.Canvas();
    c.Font.Name = "Georgia";
    c.Font.Size = 10;
    const TSize groesse = c.TextExtent("Bewertung");
    TextGedreht(c, 10, 120, "Bewertung", 900);
    EXPECT_EQ(c.Font.Escapement, 0);
    EXPECT_EQ(c.Font.Size, 10);
    // The text runs up from (10, 120); its cell's top edge is on the left.
    const TRect r = Umriss(bild, schwarz);
    EXPECT_GE(r.Left, 10);
    EXPECT_LT(r.Right, 10 + groesse.cy);
    EXPECT_LE(r.Bottom, 120);
    EXPECT_GE(r.Top, 120 - groesse.cx);
    EXPECT_GT(r.Bottom - r.Top, 3 * (r.Right - r.Left));
}

TEST(DiagrammZeichnen, TitlesBottomLeftUnderTheAxisAndUpwardsBesideIt) {
    TBitmap bild(300, 200);
    TDiagramm d = MitSkala();
    d.OhneSkala = true;
    d.Titel = "Titel";
    d.XAchsenTitel = "Zug";
    d.YAchsenTitel = "Bewertung";
    Zeichnen(bild, V{0, 10}, V{0, 9}, d);
    TBitmap mass(1, 1);
    TCanvas& m = mass.Canvas();
    m.Font.Name = "Georgia";
    const int32_t hoeheI = m.TextHeight("I");
    const int32_t titelBreite = m.TextWidth("Titel");
    m.Font.Size = 10;
    const TSize zug = m.TextExtent("Zug");
    const TSize bewertung = m.TextExtent("Bewertung");
    // Title at (20, 200 - 20 - height of "I"), x title at (150 - width / 2, 200 - 90 / 4).
    const int32_t titelOben = 200 - 20 - hoeheI;
    EXPECT_GT(AnzahlIn(bild, schwarz, 20, titelOben, 20 + titelBreite, titelOben + hoeheI), 20);
    EXPECT_GT(AnzahlIn(bild, schwarz, 150 - zug.cx / 2, 178, 150 - zug.cx / 2 + zug.cx, 200), 20);
    // y title from (90 / 8, 100 + width / 2) upwards.
    const int32_t yUnten = 100 + bewertung.cx / 2;
    const int32_t yText =
        AnzahlIn(bild, schwarz, 11, yUnten - bewertung.cx, 11 + bewertung.cy, yUnten + 1);
    EXPECT_GT(yText, 40);
    // No other text: everything black lies in the y title's column or below the title's top.
    EXPECT_EQ(Anzahl(bild,
                     [&](int32_t x, int32_t y, int32_t f) {
                         return f == schwarz && x >= 11 + bewertung.cy && y < titelOben;
                     }),
              0);
}

TEST(DiagrammZeichnen, WithoutScaleNoTicksOrNumbers) {
    TBitmap bild(300, 200);
    TDiagramm d = MitSkala();
    d.OhneSkala = true;
    Zeichnen(bild, V{0, 10}, V{0, 9}, d);
    EXPECT_EQ(bild.Canvas().Pixel(70, 100), blau);  // the axes stay
    EXPECT_EQ(bild.Canvas().Pixel(117, 148), weiss);
    EXPECT_EQ(bild.Canvas().Pixel(75, 97), weiss);
    EXPECT_EQ(AnzahlFarbe(bild, schwarz), 0);
}

TEST(DiagrammZeichnen, DashedMarkerLines) {
    TBitmap bild(300, 200);
    TDiagramm d = MitSkala();
    d.OhneSkala = true;
    d.Trennungen = {
        {1, 3.0, "", false}, {0, 5.0, "", false}, {1, -3.0, "", false}, {2, 4.0, "", false}};
    d.TrennungAnzahl = 4;
    Zeichnen(bild, V{0, 10}, V{0, 9}, d);
    const TCanvas& c = bild.Canvas();
    // y = 3: row 110 - Round(3 / 9 * 90) = 80, from x = 45 + 30 = 75 to 279,
    // dashes of 18 pixels and gaps of 6 in the background colour.
    EXPECT_EQ(c.Pixel(74, 80), weiss);
    EXPECT_EQ(c.Pixel(75, 80), blau);
    EXPECT_EQ(c.Pixel(92, 80), blau);
    EXPECT_EQ(c.Pixel(93, 80), weiss);
    EXPECT_EQ(c.Pixel(98, 80), weiss);
    EXPECT_EQ(c.Pixel(99, 80), blau);
    EXPECT_EQ(c.Pixel(279, 80), blau);
    EXPECT_EQ(c.Pixel(280, 80), weiss);
    // The vertical marker drawn later crosses at 185 with a gap.
    EXPECT_EQ(c.Pixel(185, 80), weiss);
    EXPECT_EQ(AnzahlIn(bild, blau, 75, 80, 280, 81), 8 * 18 + 13 - 1);
    EXPECT_EQ(AnzahlIn(bild, weiss, 75, 80, 280, 81), 8 * 6 + 1);
    // x = 5: column 90 + 95 = 185 from row 151 up to 21.
    EXPECT_EQ(c.Pixel(185, 140), blau);
    EXPECT_EQ(c.Pixel(185, 130), weiss);
    EXPECT_EQ(c.Pixel(185, 120), blau);
    EXPECT_EQ(c.Pixel(185, 21), blau);
    EXPECT_EQ(c.Pixel(185, 20), weiss);
    // y = -3 lies below the range: no line in row 140 but the vertical one.
    EXPECT_EQ(AnzahlIn(bild, blau, 75, 140, 280, 141), 1);
}

TEST(DiagrammZeichnen, MarkerThroughAPointMeetsItsCentre) {
    // 300 x 200 with labels, both ranges 0..8: these coordinates times 190 / 8
    // and 90 / 8 lie a hair beside a half, which double arithmetic rounds
    // onto the half and then to the other pixel (94 and 110).
    const double px = 0.18947368421052632, py = 0.044444444444444446;
    struct Fall {
        uint8_t art;
        double position;
        TPunkt an, aus;
    };
    const Fall faelle[] = {
        {0, px, Punkt(95, 21), Punkt(94, 21)},
        {1, py, Punkt(250, 109), Punkt(250, 110)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int{f.art});
        TBitmap bild(300, 200);
        TDiagramm d = MitSkala();
        d.OhneSkala = true;
        d.XMax = d.YMax = 8;
        d.Trennungen = {{f.art, f.position, "", false}};
        d.TrennungAnzahl = 1;
        const TZeichenbereich b = Zeichnen(bild, V{px}, V{py}, d);
        EXPECT_EQ(WeltZuPixel(b, {px, py}), Punkt(95, 109));
        EXPECT_EQ(bild.Canvas().Pixel(95, 109), rot);
        EXPECT_EQ(bild.Canvas().Pixel(f.an.x, f.an.y), blau);
        EXPECT_EQ(bild.Canvas().Pixel(f.aus.x, f.aus.y), weiss);
    }
}

TEST(DiagrammZeichnen, MarkerCountBeyondTheListDrawsTheListOnly) {
    TBitmap bild(300, 200);
    TDiagramm d = MitSkala();
    d.OhneSkala = true;
    d.Trennungen = {{1, 3.0, "", true}};
    d.TrennungAnzahl = 200;
    d.Anpassung.Modell = 1;
    Zeichnen(bild, V{0, 10}, V{0, 9}, d);
    EXPECT_EQ(bild.Canvas().Pixel(75, 80), blau);
}

TEST(DiagrammZeichnen, PartnerMarkerOnlyWithAFit) {
    for (const uint8_t modell : {0, 1}) {
        SCOPED_TRACE(int{modell});
        TBitmap bild(300, 200);
        TDiagramm d = MitSkala();
        d.OhneSkala = true;
        d.YMax = 10;
        d.Trennungen = {{0, 5.0, "", true}};
        d.TrennungAnzahl = 1;
        d.Anpassung.Modell = modell;
        const V x{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        Zeichnen(bild, x, x, d);
        // The fit is y = x, so the partner runs along y = 5: row 110 - 45 = 65.
        EXPECT_EQ(AnzahlIn(bild, blau, 75, 65, 175, 66), modell == 0 ? 0 : 4 * 18 + 4);
    }
}

// Without labels, 300 x 200: plot x 40..280, y 20..160.
TEST(DiagrammZeichnen, PointSquaresWithOutline) {
    TBitmap bild(300, 200);
    Zeichnen(bild, V{0, 5, 10}, V{0, 3, 9}, Testdiagramm(false));
    // (5, 3) -> (40 + 120, 160 - Round(46.67)) = (160, 113); half-size 5.
    struct Fall {
        int32_t x, y, farbe;
    };
    const Fall faelle[] = {
        {160, 113, rot},   {157, 110, rot},   {163, 116, rot},   {156, 113, blau},
        {164, 113, blau},  {160, 109, blau},  {160, 117, blau},  {156, 109, blau},
        {164, 117, blau},  {155, 113, weiss}, {165, 113, weiss}, {160, 108, weiss},
        {160, 118, weiss},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(bild.Canvas().Pixel(f.x, f.y), f.farbe) << f.x << "," << f.y;
    EXPECT_EQ(AnzahlFarbe(bild, rot), 3 * 49);
}

TEST(DiagrammZeichnen, WithoutLabelsNoTextAxesOrMarkers) {
    TBitmap bild(300, 200);
    TDiagramm d = Testdiagramm(false);
    d.Titel = "Titel";
    d.XAchsenTitel = "x";
    d.YAchsenTitel = "y";
    d.Trennungen = {{1, 3.0, "drei", false}, {0, 5.0, "", false}};
    d.TrennungAnzahl = 2;
    d.OhnePunkte = true;
    d.Fehlerbalken = true;
    d.Anpassung.YFehler = 1;
    Zeichnen(bild, V{0, 5, 10}, V{0, 3, 9}, d);
    EXPECT_EQ(AnzahlFarbe(bild, schwarz), 0);
    // Only the three error bars: 32, 31 and 32 pixels long, each with two
    // 7-pixel caps, one of which covers the bar's first pixel.
    EXPECT_EQ(AnzahlFarbe(bild, blau), 32 + 31 + 32 + 3 * (7 + 6));
}

TEST(DiagrammZeichnen, PointsOutsideTheRangesAreNotClipped) {
    TBitmap bild(300, 200);
    TDiagramm d = Testdiagramm(false);
    d.XMinFest = d.XMaxFest = true;
    d.XMin = 0;
    d.XMax = 1;
    // x = 1.125 maps to 40 + 270 = 310, beyond the image; x = 1.05 to 292.
    Zeichnen(bild, V{0, 1.05, 1.125}, V{0, 1, 1}, d);
    EXPECT_EQ(bild.Canvas().Pixel(292, 20), rot);
    EXPECT_EQ(AnzahlFarbe(bild, rot), 2 * 49);
}

TEST(DiagrammZeichnen, PointHalfSizeFromTheStep) {
    struct Fall {
        int8_t stufe;
        int32_t rand, innen;  // outline and fill pixels of one square
    };
    const Fall faelle[] = {
        {0, 32, 49},
        {1, 32, 49},
        {-1, 32, 49},  // half-size 5: the division truncates toward zero
        {-3, 40, 81},
        {2, 24, 25},
        {6, 8, 1},
        {8, 0, 1},  // half-size 1: a one-pixel box, which the canvas fills
        {-20, 112, 729},
        {10, 0, 0},   // half-size 0: no square (GDI would turn the empty box round into one pixel)
        {127, 0, 0},  // half-size -58: no square, not a 117-pixel square drawn inside out
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int{f.stufe});
        TBitmap bild(300, 200);
        TDiagramm d = Testdiagramm(false);
        d.PunktStufe = f.stufe;
        Zeichnen(bild, V{0}, V{0}, d);
        EXPECT_EQ(AnzahlFarbe(bild, blau), f.rand);
        EXPECT_EQ(AnzahlFarbe(bild, rot), f.innen);
    }
}

TEST(DiagrammZeichnen, JoiningLinesInAscendingX) {
    TBitmap bild(300, 200);
    TDiagramm d = Testdiagramm(false);
    d.Verbinden = true;
    d.OhnePunkte = true;
    Zeichnen(bild, V{10, 0, 5}, V{9, 0, 3}, d);
    // (40, 160) -> (160, 113) -> (280, 20).
    EXPECT_EQ(AnzahlIn(bild, blau, 100, 136, 101, 138), 1);
    EXPECT_EQ(AnzahlIn(bild, blau, 100, 110, 101, 136), 0);
    EXPECT_EQ(bild.Canvas().Pixel(40, 160), blau);
    EXPECT_EQ(bild.Canvas().Pixel(160, 113), blau);
    EXPECT_EQ(bild.Canvas().Pixel(280, 20), weiss);  // the last pixel is left out
    EXPECT_EQ(AnzahlFarbe(bild, rot), 0);
}

TEST(DiagrammZeichnen, ErrorBars) {
    // Points (0, 0), (5, 5), (10, 10) at (40 + 24x, 160 - 14y).
    struct Fall {
        const char* name;
        uint8_t modus;
        double xFehler, yFehler;
        V xListe, yListe;
        std::vector<std::pair<TPunkt, int32_t>> pixel;
    };
    const Fall faelle[] = {
        {"absolute y bar 1: rows 104..77, caps x 157..163",
         0,
         0,
         1,
         {},
         {},
         {{{160, 90}, blau},
          {{157, 104}, blau},
          {{163, 104}, blau},
          {{164, 104}, weiss},
          {{156, 104}, weiss},
          {{157, 76}, blau},
          {{160, 75}, weiss},
          {{37, 174}, blau}}},
        {"x bar 20 percent: 1 at x = 5, none at x = 0",
         1,
         20,
         0,
         {},
         {},
         {{{150, 90}, blau},
          {{136, 87}, blau},
          {{136, 93}, blau},
          {{136, 94}, weiss},
          {{184, 87}, blau},
          {{185, 90}, weiss},
          {{41, 160}, weiss},
          {{160, 100}, weiss}}},
        {"square root: 0.5 sqrt 5 = 1.118",
         2,
         0,
         0.5,
         {},
         {},
         {{{157, 106}, blau}, {{157, 74}, blau}, {{157, 105}, weiss}, {{157, 75}, weiss}}},
        {"individual: the list's entry times the setting, 0 beyond the list",
         3,
         0,
         2,
         {},
         {0.5, 0},
         {{{37, 174}, blau},
          {{37, 146}, blau},
          {{160, 95}, weiss},
          {{157, 76}, weiss},
          {{280, 10}, weiss}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TBitmap bild(300, 200);
        TDiagramm d = Testdiagramm(false);
        d.OhnePunkte = true;
        d.Fehlerbalken = true;
        d.Anpassung.FehlerModus = f.modus;
        d.Anpassung.XFehler = f.xFehler;
        d.Anpassung.YFehler = f.yFehler;
        TZeichenbereich b;
        DiagrammZeichnenIntern(bild, V{0, 5, 10}, V{0, 5, 10}, f.xListe, f.yListe, d, b);
        for (const auto& [p, farbe] : f.pixel)
            EXPECT_EQ(bild.Canvas().Pixel(p.x, p.y), farbe) << p.x << "," << p.y;
    }
}

TEST(DiagrammZeichnen, CrossHairWithItsCoordinates) {
    TBitmap bild(300, 200);
    TDiagramm d = Testdiagramm(false);
    d.Fadenkreuz = WertepaarErzeugen(2.5, 6);
    d.Namen = {"x", "y", "", ""};
    Zeichnen(bild, V{0, 5, 10}, V{0, 3, 9}, d);
    // (40 + 60, 160 - Round(93.33)) = (100, 67).
    const TCanvas& c = bild.Canvas();
    EXPECT_EQ(c.Pixel(96, 67), blau);
    EXPECT_EQ(c.Pixel(104, 67), blau);
    EXPECT_EQ(c.Pixel(105, 67), weiss);
    EXPECT_EQ(c.Pixel(100, 63), blau);
    EXPECT_EQ(c.Pixel(100, 71), blau);
    EXPECT_EQ(c.Pixel(100, 72), weiss);
    EXPECT_GT(AnzahlIn(bild, schwarz, 108, 75, 200, 110), 20);
    EXPECT_EQ(AnzahlIn(bild, schwarz, 0, 0, 108, 200), 0);
    // The coordinates at (p.x + 8, p.y + 8), the second line one of its
    // heights lower.
    const TFont georgia = Schrift("Georgia", 8);
    TBitmap mass(1, 1);
    mass.Canvas().Font = georgia;
    EXPECT_EQ(TextAbweichung(bild, georgia, 108, 75, "x = 2.5"), 0);
    EXPECT_EQ(TextAbweichung(bild, georgia, 108, 75 + mass.Canvas().TextHeight("y = 6"), "y = 6"),
              0);
}

TEST(DiagrammZeichnen, RangesFromTheTransformedData) {
    struct Fall {
        const char* name;
        V x, y;
        TWertepaar logBasis;
        bool tausender;
        int8_t ordnung;
        double xMin, xMax, yMin, yMax;
    };
    const Fall faelle[] = {
        {"log axes", {1, 10, 100}, {1, 2, 4}, {10, 2}, false, 0, 0, 2, 0, 2},
        {"y larger: y / 1000, x * 1000", {0, 1, 2}, {0, 1000, 2000}, {}, true, 0, 0, 2000, 0, 2},
        {"x larger: x / 1000, y * 1000", {0, 3000}, {0, 2}, {}, true, 0, 0, 3, 0, 2000},
        {"derivative of x squared", {0, 1, 2, 3}, {0, 1, 4, 9}, {}, false, -1, 0, 3, 1, 5},
        {"y longer than x: the y range from all of y",
         {0, 1},
         {0, 1, 50},
         {},
         false,
         0,
         0,
         1,
         0,
         50},
        {"empty y", {0, 1}, {}, {}, false, 0, 0, 1, 0, 0},
        {"values that are not finite do not spoil the range",
         {0, NAN, 4},
         {1, 2, INFINITY},
         {},
         false,
         0,
         0,
         4,
         1,
         2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TBitmap bild(300, 200);
        TDiagramm d = Testdiagramm(false);
        d.LogBasis = f.logBasis;
        d.Tausenderskalierung = f.tausender;
        d.DatenOrdnung = f.ordnung;
        const TZeichenbereich b = Zeichnen(bild, f.x, f.y, d);
        EXPECT_DOUBLE_EQ(b.XMin, f.xMin);
        EXPECT_DOUBLE_EQ(b.XMax, f.xMax);
        EXPECT_DOUBLE_EQ(b.YMin, f.yMin);
        EXPECT_DOUBLE_EQ(b.YMax, f.yMax);
    }
}

TEST(DiagrammZeichnen, LogAxesPlaceThePointsEvenly) {
    TBitmap bild(300, 200);
    TDiagramm d = Testdiagramm(false);
    d.LogBasis = WertepaarErzeugen(10, 0);
    const V x{1, 10, 100}, y{0, 1, 2};
    Zeichnen(bild, x, y, d);
    for (const TPunkt p : {Punkt(40, 160), Punkt(160, 90), Punkt(280, 20)}) {
        EXPECT_EQ(bild.Canvas().Pixel(p.x, p.y), rot) << p.x;
    }
    EXPECT_EQ(x, (V{1, 10, 100}));
}

TEST(DiagrammZeichnen, PointsThatCannotBePlacedAreLeftOut) {
    // A point that is not finite is skipped, not painted at the corner; a
    // huge one lands far outside instead of wrapping into the plot.
    TBitmap bild(300, 200);
    TDiagramm d = Testdiagramm(false);
    d.YMinFest = d.YMaxFest = true;
    d.YMin = 0;
    d.YMax = 1;
    Zeichnen(bild, V{0, 1, 2, 3, 4}, V{0, NAN, 1, 1e300, -INFINITY}, d);
    EXPECT_EQ(AnzahlFarbe(bild, rot), 2 * 49);
    EXPECT_EQ(AnzahlIn(bild, blau, 0, 0, 20, 20), 0);
}

TEST(DiagrammZeichnen, LeavesTheCallersDataAndRecord) {
    const V x{3, 1, 2, 10}, y{9, 1, 4, 100};
    TDiagramm d = Testdiagramm(true);
    d.DatenOrdnung = 1;
    d.LogBasis = WertepaarErzeugen(10, 10);
    d.Tausenderskalierung = true;
    d.Anpassung.Modell = 1;
    d.Anpassung.AusreisserFiltern = true;
    d.Anpassung.AusreisserProzent = 50;
    d.Trennungen = {{0, 0.5, "a", true}};
    d.TrennungAnzahl = 1;
    d.Fadenkreuz = WertepaarErzeugen(1, 1);
    const TDiagramm vorher = d;
    TBitmap bild(300, 200);
    Zeichnen(bild, x, y, d);
    EXPECT_EQ(x, (V{3, 1, 2, 10}));
    EXPECT_EQ(y, (V{9, 1, 4, 100}));
    EXPECT_EQ(d, vorher);
}

}  // namespace
}  // namespace zorvan
