// The points as filled squares, the lines joining them, their error bars,
// and the cross-hair with its coordinates.

#include "diagram/zeichnen_intern.h"
#include "fit/fehlerbalken.h"
#include "fit/statistik.h"
#include "fit/zahltext.h"

namespace zorvan::zeichnung {

namespace {

constexpr uint8_t FehlerModusIndividuell = 3;
constexpr int32_t KappeVor = 3;  // caps run from 3 before to 4 after the bar's end
constexpr int32_t KappeNach = 4;

// The setting's value for point i: its entry of the individual list (0
// beyond the end) or the coordinate itself.
double BalkenWert(uint8_t modus, std::span<const double> liste, size_t i, double koordinate) {
    if (modus != FehlerModusIndividuell) return koordinate;
    return i < liste.size() ? liste[i] : 0.0;
}

void Strecke(TCanvas& c, TPunkt von, TPunkt bis) {
    c.MoveTo(von.x, von.y);
    c.LineTo(bis.x, bis.y);
}

// A bar between two world points with caps across it at both ends; an end
// that cannot be placed leaves the bar out.
void Balken(TZeichnung& z, TWertepaar von, TWertepaar bis, bool waagerecht) {
    const auto a = WeltZuPixelGeprueft(z.b, von);
    const auto b = WeltZuPixelGeprueft(z.b, bis);
    if (!a || !b) return;
    Strecke(z.c, *a, *b);
    for (const TPunkt p : {*a, *b}) {
        if (waagerecht) {
            Strecke(z.c, Punkt(p.x, p.y - KappeVor), Punkt(p.x, p.y + KappeNach));
        } else {
            Strecke(z.c, Punkt(p.x - KappeVor, p.y), Punkt(p.x + KappeNach, p.y));
        }
    }
}

void FehlerbalkenZeichnen(TZeichnung& z, size_t i) {
    const TAnpassungsEinstellungen& a = z.d.Anpassung;
    const double x = z.x[i];
    const double y = z.y[i];
    if (a.XFehler > 0.0) {
        const double e =
            FehlerBalken(a.FehlerModus, BalkenWert(a.FehlerModus, z.xFehler, i, x), a.XFehler);
        if (e > 0.0) Balken(z, WertepaarErzeugen(x - e, y), WertepaarErzeugen(x + e, y), true);
    }
    if (a.YFehler > 0.0) {
        const double e =
            FehlerBalken(a.FehlerModus, BalkenWert(a.FehlerModus, z.yFehler, i, y), a.YFehler);
        if (e > 0.0) Balken(z, WertepaarErzeugen(x, y - e), WertepaarErzeugen(x, y + e), false);
    }
}

}  // namespace

void PunkteZeichnen(TZeichnung& z) {
    TCanvas& c = z.c;
    c.Brush.Color = z.d.Punktfarbe;
    c.Pen.Style = TPenStyle::Solid;
    c.MoveTo(0, z.H);
    const size_t n = z.Paare();
    XYSortieren(1, static_cast<int32_t>(n), z.y, z.x);
    // Division truncating toward zero; a half-size of 0 or less has no square.
    const int32_t r = 5 - z.d.PunktStufe / 2;
    bool erster = true;
    for (size_t i = 0; i < n; ++i) {
        // A point that is not finite (or cannot be placed) is left out; the
        // joining line runs on from the last point drawn.
        const auto p = WeltZuPixelGeprueft(z.b, WertepaarErzeugen(z.x[i], z.y[i]));
        if (!p) continue;
        if (!z.d.OhnePunkte && r > 0) c.Rectangle(p->x - r + 1, p->y - r + 1, p->x + r, p->y + r);
        if (z.d.Verbinden) {
            if (erster) {
                c.MoveTo(p->x, p->y);
            } else {
                c.LineTo(p->x, p->y);
            }
        }
        erster = false;
        if (z.d.Fehlerbalken) FehlerbalkenZeichnen(z, i);
        c.MoveTo(p->x, p->y);
    }
}

void FadenkreuzZeichnen(TZeichnung& z) {
    const TDiagramm& d = z.d;
    const auto p = WeltZuPixelGeprueft(z.b, d.Fadenkreuz);
    if (!p || !ImBild(z.b, *p)) return;
    TCanvas& c = z.c;
    c.Font.Name = "Georgia";
    c.Font.Size = 8;
    c.Brush.Color = d.Hintergrundfarbe;
    c.Pen.Width = 1;
    Strecke(c, Punkt(p->x - TickLaenge, p->y), Punkt(p->x + TickLaenge + 1, p->y));
    Strecke(c, Punkt(p->x, p->y - TickLaenge), Punkt(p->x, p->y + TickLaenge + 1));
    const std::string xText = d.Namen[0] + " = " + ZahlTextFormat(d.Fadenkreuz.X, d.Zahlenformat);
    const std::string yText = d.Namen[1] + " = " + ZahlTextFormat(d.Fadenkreuz.Y, d.Zahlenformat);
    c.TextOut(p->x + 8, p->y + 8, xText);
    c.TextOut(p->x + 8, p->y + 8 + c.TextHeight(yText), yText);
}

}  // namespace zorvan::zeichnung
