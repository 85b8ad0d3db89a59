// The fitted curve clipped to the plot, the formula lines and the result box.

#include "diagram/kurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fit/anpassung.h"
#include "fit/formel.h"
#include "fit/zahltext.h"
#include "zeichnen_hilfe.h"

namespace zorvan {
namespace {

using namespace test;

// Without labels, 300 x 200: plot x 40..280, y 20..160.
TZeichenbereich Feld(double xmin, double xmax, double ymin, double ymax) {
    return {200, 300, xmin, xmax, ymin, ymax, 240, 140, 20, 40};
}

TAnpassungsErgebnis Modell(uint8_t art, std::array<double, 8> werte) {
    TAnpassungsErgebnis e;
    e.Modell = art;
    e.Koeffizienten.Werte = werte;
    return e;
}

int32_t AusserhalbDesFelds(const TBitmap& bild, int32_t farbe) {
    return Anzahl(bild, [farbe](int32_t x, int32_t y, int32_t f) {
        return f == farbe && (x < 40 || x > 280 || y < 20 || y > 160);
    });
}

TEST(KurveZeichnen, StraightLineClippedToThePlot) {
    struct Fall {
        const char* name;
        double a, b;
        bool sichtbar;
    };
    const Fall faelle[] = {
        // As written, both ends of a flat line above the plot move to
        // x = -(YMax - b) * 1e9, below it to x = (YMin - b) + 1e9: far off
        // and, in 32 bits, wrapped back into the image.
        {"flat above", 0, 5, false},
        {"flat below", 0, -1, false},
        {"flat inside", 0, 2, true},
        {"steep through the top", 1, 0, true},
        {"falling through both edges", -3, 10, true},
        {"rising, wholly below", 0.01, -50, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TBitmap bild(300, 200);
        bild.Canvas().Pen = TPen{rot, 2, TPenStyle::Solid};
        KurveZeichnen(bild, Feld(0, 10, 0, 4), Modell(1, {f.a, f.b}));
        EXPECT_EQ(AnzahlFarbe(bild, rot) > 0, f.sichtbar);
        // A two-pixel pen may reach one pixel beyond the clipped end.
        EXPECT_EQ(Anzahl(bild,
                         [](int32_t x, int32_t y, int32_t farbe) {
                             return farbe == rot && (x < 39 || x > 281 || y < 19 || y > 161);
                         }),
                  0);
    }
}

TEST(KurveZeichnen, FlatLineInsideRunsAlongItsRow) {
    TBitmap bild(300, 200);
    bild.Canvas().Pen = TPen{rot, 1, TPenStyle::Solid};
    KurveZeichnen(bild, Feld(0, 10, 0, 4), Modell(1, {0, 2}));
    // Row 160 - Round(2 * 140 / 4) = 90, x 40..279.
    EXPECT_EQ(AnzahlIn(bild, rot, 0, 90, 300, 91), 240);
    EXPECT_EQ(AnzahlFarbe(bild, rot), 240);
}

TEST(KurveZeichnen, SampledCurveBreaksOutsideThePlot) {
    TBitmap bild(300, 200);
    bild.Canvas().Pen = TPen{rot, 1, TPenStyle::Solid};
    // sin x over one period, shown for |y| <= 0.5 only.
    KurveZeichnen(bild, Feld(0, 2 * std::numbers::pi, -0.5, 0.5), Modell(6, {0, 1, 1, 0}));
    EXPECT_GT(AnzahlFarbe(bild, rot), 100);
    EXPECT_EQ(AusserhalbDesFelds(bild, rot), 0);
    // Around pi/2 and 3 pi/2 (columns 100 and 220) the curve is outside.
    EXPECT_EQ(AnzahlIn(bild, rot, 95, 0, 106, 200), 0);
    EXPECT_EQ(AnzahlIn(bild, rot, 215, 0, 226, 200), 0);
    EXPECT_GT(AnzahlIn(bild, rot, 40, 85, 45, 95), 0);  // starts at (40, 90)
}

TEST(KurveZeichnen, PolesAndUndefinedPartsLeaveGaps) {
    TBitmap bild(300, 200);
    bild.Canvas().Pen = TPen{rot, 1, TPenStyle::Solid};
    // ln(x) is -1e9 for x <= 0: only x > 0 is drawn.
    KurveZeichnen(bild, Feld(-5, 5, -3, 3), Modell(7, {0, 1, 1, 0}));
    EXPECT_EQ(AnzahlIn(bild, rot, 0, 0, 160, 200), 0);
    EXPECT_GT(AnzahlIn(bild, rot, 160, 0, 300, 200), 50);
    EXPECT_EQ(AusserhalbDesFelds(bild, rot), 0);
}

// y = 2x + 1 with a little noise, fitted as a straight line.
TDiagramm Geradenanpassung() {
    TDiagramm d = Testdiagramm(false);
    d.Anpassung.Modell = 1;
    d.Anpassung.YFehler = 0.5;
    d.Namen = {"x", "y", "", ""};
    return d;
}

const V geradeX{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const V geradeY{1.2, 2.9, 5.1, 7.0, 8.8, 11.1, 13.0, 15.2, 16.9, 19.0, 21.1};

TEST(DiagrammZeichnen, ResultBoxTextInsideItsWhiteBox) {
    for (const bool quadrat : {false, true}) {
        SCOPED_TRACE(quadrat);
        TBitmap bild(300, 200);
        TDiagramm d = Geradenanpassung();
        d.FormelZeigen = true;
        d.ErgebnisKastenZeigen = true;
        d.QuadratZeigen = quadrat;
        d.Fadenkreuz = WertepaarErzeugen(0.5, 20);
        const TZeichenbereich b = Zeichnen(bild, geradeX, geradeY, d);
        const TPunkt p = WeltZuPixel(b, d.Fadenkreuz);
        const TCanvas& c = bild.Canvas();

        TBitmap mass(1, 1);
        mass.Canvas().Font.Name = "Georgia";
        const int32_t h = mass.Canvas().TextHeight(ModellFormel(1, d.Namen) +
                                                   "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const int32_t zeilen = quadrat ? 4 : 3;
        const int32_t links = p.x - 4, oben = p.y - 4, unten = p.y + zeilen * h + 3;
        int32_t rechts = links;
        while (c.Pixel(rechts + 1, oben) == blau) ++rechts;
        ASSERT_GT(rechts, links + 60);
        // A closed frame in the pen colour.
        for (int32_t y = oben; y <= unten; ++y) {
            EXPECT_EQ(c.Pixel(links, y), blau) << y;
            EXPECT_EQ(c.Pixel(rechts, y), blau) << y;
        }
        for (int32_t x = links; x <= rechts; ++x) EXPECT_EQ(c.Pixel(x, unten), blau) << x;
        // Inside only white ground and black text, and text on every line.
        const int32_t innen = Anzahl(bild, [&](int32_t x, int32_t y, int32_t f) {
            return links < x && x < rechts && oben < y && y < unten && f != weiss && f != schwarz;
        });
        EXPECT_EQ(innen, 0);
        for (int32_t zeile = 0; zeile < zeilen; ++zeile) {
            EXPECT_GT(AnzahlIn(bild, schwarz, p.x, p.y + zeile * h, rechts, p.y + (zeile + 1) * h),
                      10)
                << zeile;
        }
        // All text is in the box: the cross-hair is not drawn.
        EXPECT_EQ(AnzahlFarbe(bild, schwarz), AnzahlIn(bild, schwarz, links, oben, rechts, unten));

        // Line by line: the formula, then each coefficient with its error in
        // a column at the widest "L = value " and the width of "± " further.
        TAnpassungsErgebnis e;
        Anpassen(geradeX, geradeY, e, d.Optionen, d.Anpassung);
        const TFont georgia = Schrift("Georgia", 8);
        TCanvas& m = mass.Canvas();
        EXPECT_EQ(TextAbweichung(bild, georgia, p.x, p.y, ModellFormel(1, d.Namen)), 0);
        const std::string werte[] = {
            "a = " + ZahlTextFormat(e.Koeffizienten.Werte[0], d.Zahlenformat) + " ",
            "b = " + ZahlTextFormat(e.Koeffizienten.Werte[1], d.Zahlenformat) + " "};
        const int32_t w2 = std::max(m.TextWidth(werte[0]), m.TextWidth(werte[1]));
        for (int32_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(e.Koeffizienten.Fehler[i], 0.0);
            const int32_t y = p.y + (i + 1) * h;
            EXPECT_EQ(TextAbweichung(bild, georgia, p.x, y, werte[i]), 0);
            EXPECT_EQ(TextAbweichung(bild, georgia, p.x + w2, y, "\u00B1 "), 0);
            EXPECT_EQ(TextAbweichung(bild, georgia, p.x + w2 + m.TextWidth("\u00B1 "), y,
                                     ZahlTextFormat(e.Koeffizienten.Fehler[i], d.Zahlenformat)),
                      0);
        }
        if (quadrat) {
            const double q = FehlerQuadratSumme(e, geradeX, geradeY) / 11;
            EXPECT_EQ(TextAbweichung(bild, georgia, p.x, p.y + 3 * h,
                                     "q\u00B2 = " + ZahlTextFormat(q, d.Zahlenformat)),
                      0);
        }
    }
}

TEST(ErgebnisKasten, WithoutErrorsNoPlusMinusColumnButTheFullWidth) {
    TBitmap bild(300, 200);
    TCanvas& c = bild.Canvas();
    c.Pen = TPen{blau, 3, TPenStyle::Solid};
    c.Brush.Color = gruen;
    c.Font = Schrift("Georgia", 8);
    TKoeffizienten k;
    k.Werte = {1.5, -2};
    const TKoeffizientenNamen namen{"x", "y", "", ""};
    ErgebnisKasten(bild, k, 1, namen, TZahlenformat{3, 2, false}, Punkt(50, 40), false, 0.0);
    EXPECT_EQ(c.Pen.Width, 3);
    EXPECT_EQ(c.Brush.Color, gruen);

    TBitmap mass(1, 1);
    TCanvas& m = mass.Canvas();
    m.Font = c.Font;
    const std::string formel = ModellFormel(1, namen);
    const int32_t h = m.TextHeight(formel + "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const int32_t w = std::max(
        {m.TextWidth(formel), m.TextWidth("a = 1.5 \u00B1 0"), m.TextWidth("b = -2 \u00B1 0")});
    // A one-pixel frame from (46, 36) to (50 + w + 4, 40 + 3 h + 4), white inside.
    const int32_t rechts = 50 + w + 3, unten = 40 + 3 * h + 3;
    for (const TPunkt p :
         {Punkt(46, 36), Punkt(rechts, 36), Punkt(46, unten), Punkt(rechts, unten)})
        EXPECT_EQ(c.Pixel(p.x, p.y), blau) << p.x << "," << p.y;
    EXPECT_EQ(c.Pixel(rechts + 1, 40), weiss);
    EXPECT_EQ(c.Pixel(47, 37), weiss);
    EXPECT_EQ(AnzahlFarbe(bild, gruen), 0);
    // Each line holds only "L = value ".
    EXPECT_EQ(TextAbweichung(bild, c.Font, 50, 40, formel), 0);
    EXPECT_EQ(TextAbweichung(bild, c.Font, 50, 40 + h, "a = 1.5 "), 0);
    EXPECT_EQ(TextAbweichung(bild, c.Font, 50, 40 + 2 * h, "b = -2 "), 0);
    const int32_t w2 = std::max(m.TextWidth("a = 1.5 "), m.TextWidth("b = -2 "));
    EXPECT_EQ(AnzahlIn(bild, schwarz, 50 + w2, 40 + h, rechts, unten), 0);
}

TEST(DiagrammZeichnen, FormulaLinesUnderThePlot) {
    // Fitted formula at row 40 / 7 + 20 + 140 = 165, the tangent's one text
    // height and 4 pixels lower.
    for (const bool tangente : {false, true}) {
        SCOPED_TRACE(tangente);
        TBitmap bild(300, 220);
        TDiagramm d = Geradenanpassung();
        d.FormelZeigen = true;
        d.TangenteZeigen = tangente;
        d.TangentenX = 5;
        Zeichnen(bild, geradeX, geradeY, d);
        TBitmap mass(1, 1);
        mass.Canvas().Font.Name = "Georgia";
        const int32_t h = mass.Canvas().TextHeight("y");
        const int32_t oben = 40 / 7 + 20 + 160;
        EXPECT_GT(AnzahlIn(bild, schwarz, 0, oben, 300, oben + h), 30);
        EXPECT_EQ(AnzahlIn(bild, schwarz, 0, oben + h + 4, 300, oben + 2 * h + 4) > 30, tangente);
        EXPECT_EQ(AnzahlIn(bild, schwarz, 0, 0, 300, oben), 0);
    }
}

TEST(DiagrammZeichnen, FittedCurveInLineOrPointColour) {
    for (const bool ohnePunkte : {false, true}) {
        SCOPED_TRACE(ohnePunkte);
        TBitmap bild(300, 200);
        TDiagramm d = Geradenanpassung();
        d.OhnePunkte = ohnePunkte;
        Zeichnen(bild, geradeX, geradeY, d);
        // Halfway along, the line passes (160, 90) and is two pixels wide.
        const int32_t farbe = ohnePunkte ? rot : blau;
        EXPECT_GE(AnzahlIn(bild, farbe, 130, 100, 131, 115), 2);
    }
}

TEST(DiagrammZeichnen, OutlierRemovalNarrowsTheRanges) {
    TBitmap bild(300, 200);
    TDiagramm d = Geradenanpassung();
    d.Anpassung.AusreisserFiltern = true;
    d.Anpassung.AusreisserProzent = 400;
    V y = geradeY;
    y[10] = 60;  // far off the line
    const TZeichenbereich b = Zeichnen(bild, geradeX, y, d);
    EXPECT_DOUBLE_EQ(b.XMax, 9);
    EXPECT_DOUBLE_EQ(b.YMax, 19.0);
}

TEST(DiagrammZeichnen, OutlierRemovalKeepingNoPointKeepsTheFirstFit) {
    // A threshold of 0 removes every point with a residual: k = 0. As
    // written, the removal has already shifted the last point over the
    // first one in the working data (y from 2.9); here all points stay.
    TBitmap bild(300, 200);
    TDiagramm d = Geradenanpassung();
    d.Anpassung.AusreisserFiltern = true;
    d.Anpassung.AusreisserProzent = 0;
    const TZeichenbereich b = Zeichnen(bild, geradeX, geradeY, d);
    EXPECT_DOUBLE_EQ(b.XMax, 10);
    EXPECT_DOUBLE_EQ(b.YMin, 1.2);
    EXPECT_DOUBLE_EQ(b.YMax, 21.1);
}

}  // namespace
}  // namespace zorvan
