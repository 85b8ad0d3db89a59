// Titles, axes, tick marks with their numbers, and the dashed marker lines.

#include <algorithm>
#include <array>
#include <cmath>

#include "diagram/zahltext.h"
#include "diagram/zeichnen.h"
#include "diagram/zeichnen_intern.h"

namespace zorvan::zeichnung {

namespace {

void TitelZeichnen(TZeichnung& z) {
    TCanvas& c = z.c;
    const int32_t randLinks = z.b.RandLinks;
    c.Font.Name = "Georgia";
    c.TextOut(Rand, z.H - Rand - c.TextHeight("I"), z.d.Titel);
    c.Font.Size = 10;
    c.TextOut(z.W / 2 - c.TextWidth(z.d.XAchsenTitel) / 2, z.H - randLinks / 4, z.d.XAchsenTitel);
    TextGedreht(c, randLinks / 8, z.H / 2 + c.TextWidth(z.d.YAchsenTitel) / 2, z.d.YAchsenTitel,
                900);
}

void AchsenZeichnen(TZeichnung& z) {
    const int32_t randLinks = z.b.RandLinks;
    const int32_t unten = z.H - randLinks / 2 - TickLaenge;
    const std::array<TPunkt, 3> achsen{Punkt(randLinks - Rand, Rand),
                                       Punkt(randLinks - Rand, unten), Punkt(z.W - Rand, unten)};
    z.c.Polyline(achsen);
}

void SkalaZeichnen(TZeichnung& z) {
    TCanvas& c = z.c;
    const TZeichenbereich& b = z.b;
    const int32_t randLinks = b.RandLinks;
    TZahlenformat xFormat = z.d.Zahlenformat;
    TZahlenformat yFormat = z.d.Zahlenformat;
    xFormat.Nachkommastellen = static_cast<uint8_t>(z.d.Stellen.x);
    yFormat.Nachkommastellen = static_cast<uint8_t>(z.d.Stellen.y);
    for (int32_t i = 0; i < TickAnzahl; ++i) {
        const int32_t px =
            RundeBegrenzt(b.FeldBreite * static_cast<double>(i) / (TickAnzahl - 1)) + randLinks;
        const int32_t pyX = z.H - randLinks / 2;
        const double xWert = (b.XMax - b.XMin) * (px - randLinks) / b.FeldBreite + b.XMin;
        c.MoveTo(px, pyX + TickLaenge);
        c.LineTo(px, pyX - 2 * TickLaenge);
        const std::string xText = ZahlTextFormat(xWert, xFormat);
        c.TextOut(px - c.TextWidth(xText) / 2, pyX, xText);

        const int32_t lx = randLinks / 3;
        const int32_t pyY = z.H - randLinks -
                            RundeBegrenzt(b.FeldHoehe * static_cast<double>(i) / (TickAnzahl - 1));
        const double yWert = b.YMax - (b.YMax - b.YMin) * (pyY - Rand) / b.FeldHoehe;
        c.MoveTo(randLinks / 2 + lx - TickLaenge, pyY);
        c.LineTo(randLinks / 2 + lx + TickLaenge + 1, pyY);
        const std::string yText = ZahlTextFormat(yWert, yFormat);
        c.TextOut(lx, pyY - c.TextHeight(yText) / 2, yText);
    }
}

std::string BeschriftungMitWert(const std::string& name, double wert, TZahlenformat format) {
    return name + " = " + ZahlTextFormat(wert, format);
}

// With a fit, every marker asking for it gets a partner of the other kind
// through the point where it meets the curve.
std::vector<TTrennung> TrennungenMitGegenlinien(const TZeichnung& z) {
    const TDiagramm& d = z.d;
    const size_t anzahl = std::min<size_t>(d.TrennungAnzahl, d.Trennungen.size());
    std::vector<TTrennung> liste(d.Trennungen.begin(),
                                 d.Trennungen.begin() + static_cast<std::ptrdiff_t>(anzahl));
    if (!z.anpassung) return liste;
    for (size_t i = 0; i < anzahl; ++i) {
        const TTrennung t = liste[i];
        if (!t.Gegenlinie) continue;
        TTrennung partner;
        if (t.Art == 1) {
            partner.Art = 0;
            partner.Position = ModellUmkehrung(*z.anpassung, true, t.Position);
            partner.Text = BeschriftungMitWert(d.Namen[0], partner.Position, d.Zahlenformat);
        } else {
            partner.Art = 1;
            partner.Position = ModellWert(*z.anpassung, t.Position);
            partner.Text = BeschriftungMitWert(d.Namen[1], partner.Position, d.Zahlenformat);
        }
        liste.push_back(partner);
    }
    return liste;
}

// Offset of a marker from the plot's left or lower edge; 0 for a range of no
// width. In extended precision like the points' mapping, so a marker through
// a point's coordinate meets the point's centre even where the product lies
// within rounding of a half.
int32_t MarkenVersatz(double p, double lo, double hi, int32_t n) {
    if (hi == lo) return 0;
    const long double t =
        (static_cast<long double>(p) - lo) / (static_cast<long double>(hi) - lo) * n;
    if (std::isnan(t)) return -PixelGrenze;
    return static_cast<int32_t>(
        std::nearbyint(std::clamp<long double>(t, -PixelGrenze, PixelGrenze)));
}

void TrennungZeichnen(TZeichnung& z, const TTrennung& t) {
    TCanvas& c = z.c;
    const TZeichenbereich& b = z.b;
    const int32_t randLinks = b.RandLinks;
    const double p = t.Position;
    if (t.Art == 0 && b.XMin <= p && p <= b.XMax) {
        const int32_t px = randLinks + MarkenVersatz(p, b.XMin, b.XMax, b.FeldBreite);
        const int32_t py = z.H - randLinks / 2;
        c.MoveTo(px, py - TickLaenge);
        c.LineTo(px, Rand);
        c.TextOut(px - c.TextWidth(t.Text) / 2, py + c.TextHeight(t.Text) + 2, t.Text);
    } else if (t.Art == 1 && b.YMin <= p && p <= b.YMax) {
        const int32_t lx = randLinks / 3;
        const int32_t py = z.H - randLinks - MarkenVersatz(p, b.YMin, b.YMax, b.FeldHoehe);
        c.MoveTo(randLinks / 2 + lx, py);
        c.LineTo(z.W - Rand, py);
        c.TextOut(lx, py - c.TextHeight(t.Text) / 2, t.Text);
    }
}

}  // namespace

void BeschriftungZeichnen(TZeichnung& z) {
    TitelZeichnen(z);
    z.c.Font.Name = "Arial";
    z.c.Font.Size = 8;
    AchsenZeichnen(z);
    if (!z.d.OhneSkala) SkalaZeichnen(z);
    if (z.d.TrennungAnzahl == 0) return;
    const std::vector<TTrennung> liste = TrennungenMitGegenlinien(z);
    z.c.Pen.Style = TPenStyle::Dash;
    for (const TTrennung& t : liste) TrennungZeichnen(z, t);
    z.c.Pen.Style = TPenStyle::Solid;
}

}  // namespace zorvan::zeichnung
