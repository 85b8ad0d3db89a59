/*
 * Builds and draws the evaluation series shown beside the boards. ChartDiagramm gives the base
 * settings, and ChartZeichnen copies them on every draw, then sets the y range, whether x is
 * fixed, and the point colour for that series. ChartWert computes the value for one move, and
 * ChartAnhaengen appends it, keeping the x and y arrays in step with the count. ChartFarbe picks
 * the colour that the caller passes to ChartZeichnen. A player, board or seat index out of range
 * gives 0.0, team 0's colour, an empty text or a skipped seat rather than an access.
 */
#include "game/anzeigechart.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

#include "diagram/zeichnen.h"
#include "engine/suche.h"
#include "game/farbtabellen.h"
#include "rules/gueltigkeit.h"
#include "util/numerik.h"

namespace zorvan {

// The single separator at position 0 draws the zero line. The y limits are fixed here, so each
// draw must set YMin and YMax itself. XMax 20 equals ChartPunkte, so a short series is spread over
// 20 slots.
TDiagramm ChartDiagramm() {
    TDiagramm d = StandardDiagramm(true, true, false, "", "");
    TTrennung null;
    null.Art = 1;
    null.Position = 0.0;
    null.Gegenlinie = false;
    d.Trennungen = {null};
    d.TrennungAnzahl = 1;
    d.Tausenderskalierung = false;
    d.XMinFest = false;
    d.XMaxFest = false;
    d.YMinFest = true;
    d.YMaxFest = true;
    d.XMax = 20.0;
    d.Punktfarbe = 0x00CCFF;
    d.Stellen = {0, 2};
    d.Beschriftung = true;
    d.PunktStufe = 1;
    d.Fadenkreuz = {-20.0, 0.0};
    return d;
}

// Any index other than ChartSpieler is treated as the team chart. The team sum uses depth 0 and
// includes the player himself, since the filter matches on team alone.
double ChartWert(const TTandemBrett& spiel, int32_t index, int32_t spieler) {
    if (spieler < 0 || static_cast<size_t>(spieler) >= spiel.spieler.size()) return 0.0;
    if (index == ChartSpieler) return Bewertung(spiel, spieler, 0);
    TSpielerFilter filter;
    SpielerFilterInit(filter);
    filter.teamBenutzen = true;
    filter.team = spiel.spieler[static_cast<size_t>(spieler)].team;
    double summe = 0.0;
    for (size_t i = 0; i < spiel.spieler.size(); ++i) {
        if (SpielerPasstZuFilter(spiel.spieler[i], filter)) {
            summe += Bewertung(spiel, static_cast<int32_t>(i), 0);
        }
    }
    return summe;
}

// The count doubles as the x value: after three appends x is 1, 2, 3. The arrays match anzahl only
// if they already did before the call.
void ChartAnhaengen(TChart& reihe, double wert) {
    reihe.anzahl += 1;
    reihe.x.resize(static_cast<size_t>(reihe.anzahl));
    reihe.y.resize(static_cast<size_t>(reihe.anzahl));
    reihe.x.back() = reihe.anzahl;
    reihe.y.back() = wert;
}

void ChartZeichnen(TBitmap& bild, const TDiagramm& diagramm, const TChart& reihe, int32_t farbe,
                   std::vector<TSkalenZahl>* zahlen) {
    // The count is trusted only as far as both arrays reach.
    const int32_t anzahl = std::clamp<int32_t>(
        reihe.anzahl, 0, static_cast<int32_t>(std::min(reihe.x.size(), reihe.y.size())));
    // Worked example: with anzahl 25, m is 20 and erster is 5, so points 5..24 (x 6..25) are
    // drawn. With anzahl 7, all seven points are drawn starting at 0.
    const int32_t m = std::min(anzahl, ChartPunkte);
    const size_t erster = static_cast<size_t>(std::max(0, anzahl - ChartPunkte));
    std::vector<double> x(reihe.x.begin() + static_cast<std::ptrdiff_t>(erster),
                          reihe.x.begin() + static_cast<std::ptrdiff_t>(erster + m));
    std::vector<double> y(reihe.y.begin() + static_cast<std::ptrdiff_t>(erster),
                          reihe.y.begin() + static_cast<std::ptrdiff_t>(erster + m));
    // r is the largest magnitude among the drawn values. For values -3 and 2, the range is -3..3.
    // If every value lies within ±0.4, r is raised to 1, giving -1..1.
    double r = 0.0;
    if (m > 0) {
        const auto [klein, gross] = std::minmax_element(y.begin(), y.end());
        r = std::max(std::fabs(*gross), std::fabs(*klein));
    }
    r = std::max(r, 1.0);
    TDiagramm d = diagramm;
    // While fewer than 20 points exist, the base XMax of 20 is kept. Once the window is full, the
    // x range follows the data instead.
    d.XMaxFest = m < ChartPunkte;
    d.YMin = -r;
    d.YMax = r;
    d.Punktfarbe = farbe;
    bild.SetSize(ChartBreite, ChartHoehe);
    // The diagram paints nothing for no points: an empty series would leave
    // the last picture standing, so the chart starts from its bare background.
    bild.Canvas().Brush = TBrush{d.Hintergrundfarbe, TBrushStyle::Solid};
    bild.Canvas().FillRect(Rect(0, 0, ChartBreite, ChartHoehe));
    TZeichenbereich bereich;
    std::vector<TSkalenZahl> geschrieben;
    DiagrammZeichnen(bild, x, y, d, bereich, geschrieben);
    // The tick numbers are handed out only when the caller asked for them.
    if (zahlen != nullptr) *zahlen = std::move(geschrieben);
    // The frame is drawn last, over the diagram, with whatever brush the canvas holds at that
    // point.
    bild.Canvas().FrameRect(Rect(0, 0, ChartBreite, ChartHoehe));
}

int32_t ChartFarbe(const TTandemBrett& spiel, const TChart& reihe) {
    if (reihe.spieler < 0 || static_cast<size_t>(reihe.spieler) >= spiel.spieler.size()) {
        return TeamFarbe(0);
    }
    return TeamFarbe(spiel.spieler[static_cast<size_t>(reihe.spieler)].team);
}

// Seats that do not name a valid player are skipped. Each remaining seat's depth-1 value is
// rounded to two decimals and formatted in the default locale with up to 15 significant digits.
std::string ChartKlickText(const TTandemBrett& spiel, int32_t brett) {
    if (brett < 0 || static_cast<size_t>(brett) >= spiel.bretter.size()) return {};
    std::string text;
    for (int32_t sitz : spiel.bretter[static_cast<size_t>(brett)].sitze) {
        if (sitz < 0 || static_cast<size_t>(sitz) >= spiel.spieler.size()) continue;
        const double wert = RundeAufStellen(2, Bewertung(spiel, sitz, 1));
        text += spiel.spieler[static_cast<size_t>(sitz)].name + ": " +
                QLocale().toString(wert, 'g', 15).toStdString() + "\n";
    }
    return text;
}

}  // namespace zorvan
