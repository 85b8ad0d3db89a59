// The fit of the working data, the fitted curve with its tangent, and the
// formula line or the result box.

#include "diagram/kurve.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "diagram/zeichnen_intern.h"
#include "fit/anpassung.h"
#include "fit/formel.h"

namespace zorvan {

namespace {

// The straight-line model y = b + a x, with a = Werte[0] and b = Werte[1]. It takes the
// clipped-segment path only when Ordnung is 0.
constexpr uint8_t ModellGerade = 1;
// Pixels of padding between the text and the box frame on every side.
constexpr int32_t KastenRand = 4;
const std::string PlusMinus = "\u00B1 ";

// The part of y = b + a x over [x0, x1] that lies within [y0, y1], as its two
// world end points; nothing when no part does.
std::optional<std::pair<TWertepaar, TWertepaar>> GeradeImFeld(double a, double b, double x0,
                                                              double x1, double y0, double y1) {
    const double yAnfang = b + a * x0;
    const double yEnde = b + a * x1;
    if (!std::isfinite(yAnfang) || !std::isfinite(yEnde)) return std::nullopt;
    // The segment is parametrised by t in [0, 1] from x0 to x1, and [tVon, tBis] is narrowed to
    // where y lies within [y0, y1].
    const double dy = yEnde - yAnfang;
    double tVon = 0.0;
    double tBis = 1.0;
    if (dy == 0.0) {
        if (yAnfang < y0 || yAnfang > y1) return std::nullopt;
    } else {
        // Worked example: with a = 1, b = 0, x in [0, 10] and y in [2, 5], dy = 10, ta = 0.2 and
        // tb = 0.5. That keeps t from 0.2 to 0.5, which gives the points (2, 2) and (5, 5).
        const double ta = (y0 - yAnfang) / dy;
        const double tb = (y1 - yAnfang) / dy;
        tVon = std::max(tVon, std::min(ta, tb));
        tBis = std::min(tBis, std::max(ta, tb));
        // Written as a negation so that a NaN bound also counts as no overlap.
        if (!(tVon <= tBis)) return std::nullopt;
    }
    const auto punkt = [&](double t) {
        // The clamp absorbs rounding that would put an end a hair beyond y0 or y1.
        const double y = std::clamp(yAnfang + t * dy, y0, y1);
        return WertepaarErzeugen(x0 + t * (x1 - x0), y);
    };
    return std::pair{punkt(tVon), punkt(tBis)};
}

void GeradeZeichnen(TCanvas& c, const TZeichenbereich& b, const TKoeffizienten& k) {
    // Sorting the bounds lets a range with XMin > XMax still clip correctly. The pixel mapping
    // itself keeps the range's own order.
    const auto [x0, x1] = std::minmax(b.XMin, b.XMax);
    const auto [y0, y1] = std::minmax(b.YMin, b.YMax);
    const auto strecke = GeradeImFeld(k.Werte[0], k.Werte[1], x0, x1, y0, y1);
    if (!strecke) return;
    const auto von = WeltZuPixelGeprueft(b, strecke->first);
    const auto bis = WeltZuPixelGeprueft(b, strecke->second);
    if (!von || !bis) return;
    c.MoveTo(von->x, von->y);
    c.LineTo(bis->x, bis->y);
}

void KurveAbtasten(TCanvas& c, const TZeichenbereich& b, const TAnpassungsErgebnis& anpassung) {
    bool drinnen = false;
    // Runs to FeldBreite inclusive, giving FeldBreite + 1 samples from the left edge to the right
    // edge.
    for (int32_t i = 0; i <= b.FeldBreite; ++i) {
        const double x = PixelZuWelt(i, b.XMin, b.XMax, b.FeldBreite);
        const auto p = WeltZuPixelGeprueft(b, WertepaarErzeugen(x, ModellWert(anpassung, x)));
        // A sample outside the plot ends the current run. The next sample inside starts a new run
        // with MoveTo, so no line crosses the gap.
        if (!p || !ImZeichenfeld(b, *p)) {
            drinnen = false;
            continue;
        }
        if (drinnen) {
            c.LineTo(p->x, p->y);
        } else {
            c.MoveTo(p->x, p->y);
        }
        drinnen = true;
    }
}

std::string Buchstabe(int i) {
    // 0 gives "a", 1 gives "b", and so on.
    return std::string(1, static_cast<char>('a' + i));
}

}  // namespace

void KurveZeichnen(TBitmap& bild, const TZeichenbereich& bereich,
                   const TAnpassungsErgebnis& anpassung) {
    // An empty plot area draws nothing, which also avoids PixelZuWelt with a zero span.
    if (bereich.FeldBreite <= 0 || bereich.FeldHoehe <= 0) return;
    // A straight line is clipped in world coordinates, so a line above or
    // below the plot draws nothing at all.
    if (anpassung.Modell == ModellGerade && anpassung.Ordnung == 0) {
        GeradeZeichnen(bild.Canvas(), bereich, anpassung.Koeffizienten);
    } else {
        KurveAbtasten(bild.Canvas(), bereich, anpassung);
    }
}

void ErgebnisKasten(TBitmap& bild, const TKoeffizienten& k, uint8_t modell,
                    const TKoeffizientenNamen& namen, TZahlenformat format, TPunkt pos, bool zeigeQ,
                    double q) {
    TCanvas& c = bild.Canvas();
    const int32_t alteFarbe = c.Brush.Color;
    c.Brush.Color = 0xFFFFFF;
    const std::string formel = ModellFormel(modell, namen);
    // Digits and capitals are added so that every line gets the same height, whatever the formula
    // contains.
    const int32_t h = c.TextHeight(formel + "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    int32_t w = c.TextWidth(formel);
    int32_t w2 = 0;
    const int32_t p = c.TextWidth(PlusMinus);
    const int n = KoeffizientenZahl(modell);
    bool mitFehlern = false;
    for (int i = 0; i < n; ++i) {
        const std::string wert = Buchstabe(i) + " = " + ZahlTextFormat(k.Werte[i], format);
        const std::string fehler = ZahlTextFormat(k.Fehler[i], format);
        // w becomes the widest of the formula and each full "value ± error" line. w2 is the widest
        // value part, so the ± column starts at one x on every line.
        w = std::max(w, c.TextWidth(wert + " " + PlusMinus + fehler));
        w2 = std::max(w2, c.TextWidth(wert + " "));
        mitFehlern = mitFehlern || k.Fehler[i] != 0.0;
    }
    const int32_t alteBreite = c.Pen.Width;
    c.Pen.Width = 1;
    // One line for the formula, one per coefficient, and one more for q. For example, 2
    // coefficients with q gives 4 lines of height h.
    const int32_t zeilen = n + 1 + (zeigeQ ? 1 : 0);
    c.Rectangle(pos.x - KastenRand, pos.y - KastenRand, pos.x + w + KastenRand,
                pos.y + zeilen * h + KastenRand);
    // The pen width is restored before the text is written; the brush is restored at the end.
    c.Pen.Width = alteBreite;
    c.TextOut(pos.x, pos.y, formel);
    for (int i = 0; i < n; ++i) {
        const int32_t y = pos.y + (i + 1) * h;
        c.TextOut(pos.x, y, Buchstabe(i) + " = " + ZahlTextFormat(k.Werte[i], format) + " ");
        if (!mitFehlern) continue;
        c.TextOut(pos.x + w2, y, PlusMinus);
        c.TextOut(pos.x + w2 + p, y, ZahlTextFormat(k.Fehler[i], format));
    }
    if (zeigeQ) c.TextOut(pos.x, pos.y + (n + 1) * h, "q\u00B2 = " + ZahlTextFormat(q, format));
    c.Brush.Color = alteFarbe;
}

namespace zeichnung {

namespace {

void FormelZeile(TZeichnung& z, const std::string& formel, int32_t tiefer) {
    const TZeichenbereich& b = z.b;
    // Centres the text under the plot area.
    const int32_t x = b.RandLinks + b.FeldBreite / 2 - z.c.TextWidth(formel) / 2;
    // Places the line below the plot. The tangent's line passes tiefer, one text height plus 4, so
    // it sits under the main formula line.
    z.c.TextOut(x, b.RandLinks / 7 + Rand + b.FeldHoehe + tiefer, formel);
}

void TangenteZeichnen(TZeichnung& z) {
    TAnpassungsErgebnis t;
    // Tangente fills t from the fit at TangentenX. KurveZeichnen then draws t with the pen set by
    // the caller.
    Tangente(*z.anpassung, t, z.d.TangentenX);
    KurveZeichnen(z.bild, z.b, t);
    if (!z.d.FormelZeigen) return;
    // The tangent formula always uses "x" and "y", not the diagram's names.
    const TKoeffizientenNamen namen{"x", "y", "", ""};
    const std::string formel =
        ModellFormelMitWerten(t.Koeffizienten, t.Modell, namen, z.d.Zahlenformat);
    FormelZeile(z, formel, z.c.TextHeight(formel) + 4);
}

}  // namespace

void AnpassungRechnen(TZeichnung& z) {
    const TDiagramm& d = z.d;
    TAnpassungsEinstellungen einstellungen = d.Anpassung;
    // Each fit itself runs unfiltered. Filtering happens below: a first fit, then
    // AusreisserEntfernen, then a second fit on the points kept.
    einstellungen.AusreisserFiltern = false;
    const auto anpassen = [&] {
        TAnpassungsErgebnis e;
        Anpassen(z.XPaare(), z.YPaare(), e, d.Optionen, einstellungen);
        // Ordnung 0 together with the diagram's model routes a straight-line fit to the
        // clipped-segment drawing in KurveZeichnen.
        e.Ordnung = 0;
        e.Modell = d.Anpassung.Modell;
        return e;
    };
    z.anpassung = anpassen();
    if (!d.Anpassung.AusreisserFiltern) return;
    // The removal shifts the points it keeps to the front; on copies, so
    // that keeping none leaves every point where it was.
    std::vector<double> x(z.XPaare().begin(), z.XPaare().end());
    std::vector<double> y(z.YPaare().begin(), z.YPaare().end());
    const int32_t k = AusreisserEntfernen(d.Anpassung.AusreisserProzent, x, y, *z.anpassung);
    // Keeping no points leaves the first fit and the working data unchanged.
    if (k <= 0) return;
    // The working data shrink to the k kept pairs before the refit.
    z.x.assign(x.begin(), x.begin() + k);
    z.y.assign(y.begin(), y.begin() + k);
    z.anpassung = anpassen();
}

void KurveMitTextenZeichnen(TZeichnung& z) {
    TBitmap& bild = z.bild;
    const TDiagramm& d = z.d;
    TCanvas& c = z.c;
    c.Pen.Width = 2;
    // Without point squares, the curve takes the point colour.
    c.Pen.Color = d.OhnePunkte ? d.Punktfarbe : d.Linienfarbe;
    KurveZeichnen(bild, z.b, *z.anpassung);
    c.Font.Name = "Georgia";
    if (d.TangenteZeigen) TangenteZeichnen(z);
    if (!d.TangenteZeigen && !d.FormelZeigen) return;
    if (d.ErgebnisKastenZeigen) {
        // The box appears only when FormelZeigen is also set; the tangent alone draws no box.
        if (!d.FormelZeigen) return;
        // q is the sum of squared residuals over the working pairs, divided by z.anzahlGegeben.
        const double q = FehlerQuadratSumme(*z.anpassung, z.XPaare(), z.YPaare()) / z.anzahlGegeben;
        // A corner that is not a number leaves the box out.
        const auto ecke = WeltZuPixelGeprueft(z.b, d.Fadenkreuz);
        if (!ecke) return;
        ErgebnisKasten(bild, z.anpassung->Koeffizienten, d.Anpassung.Modell, d.Namen,
                       d.Zahlenformat, *ecke, d.QuadratZeigen, q);
    } else {
        const std::string formel = ModellFormelMitWerten(
            z.anpassung->Koeffizienten, d.Anpassung.Modell, d.Namen, d.Zahlenformat);
        FormelZeile(z, formel, 0);
    }
}

}  // namespace zeichnung
}  // namespace zorvan
