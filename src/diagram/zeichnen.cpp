/*
 * Draws one diagram into a bitmap. Zeichnen copies the caller's series into a TZeichnung and fills
 * the background. It then sets the plot geometry in the TZeichenbereich and transforms the working
 * copies by integration, logarithm and thousands scaling. After an optional model fit it fixes the
 * axis ranges and hands the shared TZeichnung to the step functions in a fixed order. The public
 * entry points differ only in which error lists and tick-number list they pass through.
 */
#include "diagram/zeichnen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "diagram/zeichnen_intern.h"
#include "fit/rechnen.h"
#include "fit/reihen.h"
#include "fit/statistik.h"

namespace zorvan {

namespace zeichnung {

// The cast happens only after the value is held within ±PixelGrenze.
int32_t RundeBegrenzt(double v) {
    return static_cast<int32_t>(fitrechnung::RundeBegrenzt(v, -PixelGrenze, PixelGrenze));
}

namespace {

constexpr uint8_t OpMultiplizieren = 2;
constexpr uint8_t OpLogarithmus = 9;

void Bearbeiten(std::vector<double>& reihe, uint8_t art, double parameter) {
    ReiheBearbeiten(reihe, ReihenOperationErzeugen(art, false, parameter));
}

// Without labels the left margin is a fixed 40 pixels. With labels it is half the smaller of width
// and height less Rand, held within 0..120. For example, 200×100 gives min(80, 180) / 2 = 40, and
// 400×300 gives 140, cut to 120.
int32_t RandLinks(const TDiagramm& d, int32_t w, int32_t h) {
    if (!d.Beschriftung) return 40;
    return std::max(0, std::min(120, std::min(h - Rand, w - Rand) / 2));
}

// Larger absolute values are divided by a thousand, the other series is
// multiplied by a thousand, each together with its error list.
void TausenderSkalieren(TZeichnung& z) {
    // Ties count as y being larger, so equal maxima divide y and multiply x.
    const bool yGroesser = MaxBetrag(z.y) >= MaxBetrag(z.x);
    const double fx = yGroesser ? 1000.0 : 0.001;
    const double fy = yGroesser ? 0.001 : 1000.0;
    Bearbeiten(z.y, OpMultiplizieren, fy);
    Bearbeiten(z.yFehler, OpMultiplizieren, fy);
    Bearbeiten(z.x, OpMultiplizieren, fx);
    Bearbeiten(z.xFehler, OpMultiplizieren, fx);
}

// Smallest and largest finite value; a value that is not a number or
// infinite would make every point unplaceable. (0, 0) when there is none.
std::pair<double, double> Spanne(std::span<const double> a) {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (double v : a) {
        if (!std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (lo > hi) return {0.0, 0.0};
    return {lo, hi};
}

// Each limit comes from the diagram only when its own Fest flag is set, so a fixed end can pair
// with a data-derived other end.
void BereicheSetzen(TZeichnung& z) {
    const auto [xlo, xhi] = Spanne(z.x);
    const auto [ylo, yhi] = Spanne(z.y);
    z.b.XMin = z.d.XMinFest ? z.d.XMin : xlo;
    z.b.XMax = z.d.XMaxFest ? z.d.XMax : xhi;
    z.b.YMin = z.d.YMinFest ? z.d.YMin : ylo;
    z.b.YMax = z.d.YMaxFest ? z.d.YMax : yhi;
}

// The whole drawing; `zahlen`, where given, receives the tick numbers written.
void Zeichnen(TBitmap& bild, std::span<const double> x, std::span<const double> y,
              std::span<const double> xFehlerListe, std::span<const double> yFehlerListe,
              const TDiagramm& diagramm, TZeichenbereich& bereich,
              std::vector<TSkalenZahl>* zahlen) {
    // The list is cleared before any early return, so a caller never reads numbers left from an
    // earlier drawing.
    if (zahlen != nullptr) zahlen->clear();
    // With no X values nothing is drawn, and neither the bitmap nor bereich is touched.
    if (x.empty()) return;
    TZeichnung z{bild, bild.Canvas(), diagramm, bereich};
    z.W = bild.Width();
    z.H = bild.Height();
    z.x.assign(x.begin(), x.end());
    z.y.assign(y.begin(), y.end());
    z.xFehler.assign(xFehlerListe.begin(), xFehlerListe.end());
    z.yFehler.assign(yFehlerListe.begin(), yFehlerListe.end());
    z.anzahlGegeben = x.size();

    // The geometry fields are 16-bit, so larger images are cut to 0xFFFF, and W and H are later
    // taken from these cut values.
    bereich.Hoehe = static_cast<uint16_t>(std::min(z.H, 0xFFFF));
    bereich.Breite = static_cast<uint16_t>(std::min(z.W, 0xFFFF));
    TCanvas& c = z.c;
    c.Brush = TBrush{diagramm.Hintergrundfarbe, TBrushStyle::Solid};
    c.FillRect(Rect(0, 0, z.W, z.H));
    c.Pen = TPen{diagramm.Linienfarbe, 1, TPenStyle::Solid};

    // Integration runs first on the working copies, so the logarithm, scaling, fit and ranges
    // below all see the integrated series.
    if (diagramm.DatenOrdnung != 0) Integrieren(z.x, z.y, diagramm.DatenOrdnung);

    const int32_t randLinks = RandLinks(diagramm, bereich.Breite, bereich.Hoehe);
    bereich.Rand = Rand;
    bereich.RandLinks = static_cast<uint16_t>(randLinks);
    // The left margin is also taken off the height, so it serves as the bottom margin too. When
    // either field size is not positive, only the background remains.
    bereich.FeldBreite = bereich.Breite - randLinks - Rand;
    bereich.FeldHoehe = bereich.Hoehe - randLinks - Rand;
    if (bereich.FeldBreite <= 0 || bereich.FeldHoehe <= 0) return;
    z.W = bereich.Breite;
    z.H = bereich.Hoehe;

    // A base at or below 1e-18 means the axis is not logarithmic.
    if (diagramm.LogBasis.X > 1e-18) Bearbeiten(z.x, OpLogarithmus, diagramm.LogBasis.X);
    if (diagramm.LogBasis.Y > 1e-18) Bearbeiten(z.y, OpLogarithmus, diagramm.LogBasis.Y);
    if (diagramm.Tausenderskalierung) TausenderSkalieren(z);

    // The fit runs before the ranges are set because it may shorten x and y.
    if (diagramm.Anpassung.Modell != 0) AnpassungRechnen(z);
    BereicheSetzen(z);
    if (diagramm.Beschriftung) BeschriftungZeichnen(z);
    PunkteZeichnen(z);
    if (z.anpassung) KurveMitTextenZeichnen(z);
    // The cross-hair is left out only when a fitted curve is shown with both the formula and the
    // result box.
    const bool mitKasten = z.anpassung && diagramm.FormelZeigen && diagramm.ErgebnisKastenZeigen;
    if (!mitKasten) FadenkreuzZeichnen(z);
    if (zahlen != nullptr) *zahlen = std::move(z.zahlen);
}

}  // namespace
}  // namespace zeichnung

void DiagrammZeichnen(TBitmap& bild, std::span<const double> x, std::span<const double> y,
                      const TDiagramm& diagramm, TZeichenbereich& bereich) {
    // A single zero as each error list gives every point a bar of 0, since points beyond a list's
    // end get 0.
    const double keinFehler[1]{0.0};
    zeichnung::Zeichnen(bild, x, y, keinFehler, keinFehler, diagramm, bereich, nullptr);
}

void DiagrammZeichnen(TBitmap& bild, std::span<const double> x, std::span<const double> y,
                      const TDiagramm& diagramm, TZeichenbereich& bereich,
                      std::vector<TSkalenZahl>& zahlen) {
    const double keinFehler[1]{0.0};
    zeichnung::Zeichnen(bild, x, y, keinFehler, keinFehler, diagramm, bereich, &zahlen);
}

void DiagrammZeichnenIntern(TBitmap& bild, std::span<const double> x, std::span<const double> y,
                            std::span<const double> xFehlerListe,
                            std::span<const double> yFehlerListe, const TDiagramm& diagramm,
                            TZeichenbereich& bereich) {
    zeichnung::Zeichnen(bild, x, y, xFehlerListe, yFehlerListe, diagramm, bereich, nullptr);
}

void TextGedreht(TCanvas& canvas, int32_t x, int32_t y, const std::string& text, int32_t winkel) {
    // The whole font is saved and restored, not only Escapement, so the caller's font is exactly
    // as before.
    const TFont alt = canvas.Font;
    canvas.Font.Escapement = winkel;
    canvas.TextOut(x, y, text);
    canvas.Font = alt;
}

}  // namespace zorvan
