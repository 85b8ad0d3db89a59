// Titles, axes, tick marks with their numbers, and the dashed marker lines.

#include <algorithm>
#include <array>
#include <cmath>

#include "diagram/zeichnen.h"
#include "diagram/zeichnen_intern.h"
#include "fit/zahltext.h"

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

// Which of the 8 tick numbers are written, densest first: all, then 0, 2, 5
// and 7, then 0, 3 and 7, then both ends, then the last or the first alone.
constexpr std::array<uint8_t, 6> ZahlenMuster{0b11111111, 0b10100101, 0b10001001,
                                              0b10000001, 0b10000000, 0b00000001};
constexpr int32_t ZahlenLuecke = 2;  // pixels at least between two numbers

bool Getrennt(const TRect& a, const TRect& b) {
    return a.Right + ZahlenLuecke <= b.Left || b.Right + ZahlenLuecke <= a.Left ||
           a.Bottom + ZahlenLuecke <= b.Top || b.Bottom + ZahlenLuecke <= a.Top;
}

// Whether the number can be read in the image. The x numbers hang below the
// plot and may reach past the bottom edge by the lowest quarter of their
// cell, which holds only the descent that digits do not use.
bool ImBildGenug(const TSkalenZahl& zahl, int32_t w, int32_t h) {
    const TRect& r = zahl.ort;
    const int32_t unten = zahl.xAchse ? h + r.Height() / 4 : h;
    return r.Left >= 0 && r.Right <= w && r.Top >= 0 && r.Bottom <= unten;
}

// The numbers of one axis to write: those that can be read in the image and
// keep clear of the numbers already chosen, thinned by the densest pattern
// whose numbers keep clear of each other.
void ZahlenAuswaehlen(const std::array<TSkalenZahl, TickAnzahl>& zahlen, int32_t w, int32_t h,
                      std::vector<TSkalenZahl>& gewaehlt) {
    std::array<bool, TickAnzahl> moeglich{};
    for (size_t i = 0; i < zahlen.size(); ++i) {
        moeglich[i] = ImBildGenug(zahlen[i], w, h);
        for (const TSkalenZahl& g : gewaehlt)
            moeglich[i] = moeglich[i] && Getrennt(zahlen[i].ort, g.ort);
    }
    for (const uint8_t muster : ZahlenMuster) {
        std::vector<size_t> auswahl;
        for (size_t i = 0; i < zahlen.size(); ++i) {
            if (moeglich[i] && (muster >> i & 1) != 0) auswahl.push_back(i);
        }
        bool frei = true;
        for (size_t a = 0; a < auswahl.size() && frei; ++a) {
            for (size_t b = a + 1; b < auswahl.size() && frei; ++b) {
                frei = Getrennt(zahlen[auswahl[a]].ort, zahlen[auswahl[b]].ort);
            }
        }
        if (!frei || auswahl.empty()) continue;
        for (const size_t i : auswahl) gewaehlt.push_back(zahlen[i]);
        return;
    }
}

// Ticks with their numbers. Every tick keeps its mark and its number's place;
// numbers that would crowd each other are left out.
void SkalaZeichnen(TZeichnung& z) {
    TCanvas& c = z.c;
    const TZeichenbereich& b = z.b;
    const int32_t randLinks = b.RandLinks;
    TZahlenformat xFormat = z.d.Zahlenformat;
    TZahlenformat yFormat = z.d.Zahlenformat;
    xFormat.Nachkommastellen = static_cast<uint8_t>(z.d.Stellen.x);
    yFormat.Nachkommastellen = static_cast<uint8_t>(z.d.Stellen.y);
    const int32_t pyX = z.H - randLinks / 2;
    const int32_t lx = randLinks / 3;
    std::array<int32_t, TickAnzahl> px{};
    std::array<int32_t, TickAnzahl> pyY{};
    std::array<TSkalenZahl, TickAnzahl> xZahlen;
    std::array<TSkalenZahl, TickAnzahl> yZahlen;
    for (int32_t i = 0; i < TickAnzahl; ++i) {
        const size_t k = static_cast<size_t>(i);
        px[k] = RundeBegrenzt(b.FeldBreite * static_cast<double>(i) / (TickAnzahl - 1)) + randLinks;
        const double xWert = (b.XMax - b.XMin) * (px[k] - randLinks) / b.FeldBreite + b.XMin;
        const std::string xText = ZahlTextFormat(xWert, xFormat);
        const TSize xGroesse = c.TextExtent(xText);
        xZahlen[k] = {true, i, xText,
                      Bounds(px[k] - xGroesse.cx / 2, pyX, xGroesse.cx, xGroesse.cy)};

        pyY[k] = z.H - randLinks -
                 RundeBegrenzt(b.FeldHoehe * static_cast<double>(i) / (TickAnzahl - 1));
        const double yWert = b.YMax - (b.YMax - b.YMin) * (pyY[k] - Rand) / b.FeldHoehe;
        const std::string yText = ZahlTextFormat(yWert, yFormat);
        const TSize yGroesse = c.TextExtent(yText);
        yZahlen[k] = {false, i, yText,
                      Bounds(lx, pyY[k] - yGroesse.cy / 2, yGroesse.cx, yGroesse.cy)};
    }
    std::vector<TSkalenZahl>& gewaehlt = z.zahlen;
    gewaehlt.clear();
    ZahlenAuswaehlen(xZahlen, z.W, z.H, gewaehlt);
    ZahlenAuswaehlen(yZahlen, z.W, z.H, gewaehlt);
    const auto schreiben = [&](const TSkalenZahl& zahl) {
        for (const TSkalenZahl& g : gewaehlt) {
            if (g.xAchse == zahl.xAchse && g.tick == zahl.tick) {
                c.TextOut(zahl.ort.Left, zahl.ort.Top, zahl.text);
            }
        }
    };
    for (size_t k = 0; k < TickAnzahl; ++k) {
        c.MoveTo(px[k], pyX + TickLaenge);
        c.LineTo(px[k], pyX - 2 * TickLaenge);
        schreiben(xZahlen[k]);
        c.MoveTo(randLinks / 2 + lx - TickLaenge, pyY[k]);
        c.LineTo(randLinks / 2 + lx + TickLaenge + 1, pyY[k]);
        schreiben(yZahlen[k]);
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
