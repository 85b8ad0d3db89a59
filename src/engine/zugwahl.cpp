/*
 * Answers a computer player's draw offers and picks which of his sorted moves he plays. His
 * strength bounds how many near-best moves he may choose from and how large a drop in score
 * between neighbours is tolerated. ZugAuswaehlen draws an index within the width that KiWahlBreite
 * derives from these and his current static value.
 */
#include "engine/zugwahl.h"

#include <algorithm>
#include <cmath>

#include "engine/suche.h"
#include "rules/partieende.h"
#include "rules/schach.h"
#include "util/zufall.h"

namespace zorvan {

namespace {

constexpr double StaerkeBasis = 1875.0;
constexpr int32_t StaerkeSchritt = 275;
constexpr double ToleranzBasis = 1400.0;
constexpr double ToleranzSchritt = 100.0;

}  // namespace

void RemisAngebotBeantworten(TTandemBrett& spiel, int32_t spieler) {
    if (!SpielerIndexGueltig(spiel, spieler)) return;
    const int32_t brett = spiel.spieler[static_cast<size_t>(spieler)].brett;
    if (!BrettIndexGueltig(spiel, brett) || RemisAnbieter(spiel, brett) < 0) return;
    if (RemisAnnehmen(Bewertung(spiel, spieler, 1))) RemisAktion(spiel, spieler, 3);
}

int32_t KiAlternativen(double staerke) {
    // Halves round to even. Strengths far outside 500..1200 only come from a
    // damaged record: held where the conversion stays defined, and one that is
    // no number at all plays the best move.
    if (!std::isfinite(staerke)) return 0;
    const double gerundet = std::nearbyint(StaerkeBasis - std::clamp(staerke, -1.0e6, 1.0e6));
    // Integer division truncates toward zero: strength 1000 gives 875 / 275 = 3, strength 500
    // gives 5, and any strength above 1875 gives zero or less.
    return static_cast<int32_t>(gerundet) / StaerkeSchritt;
}

double KiToleranz(double staerke) {
    return (ToleranzBasis - staerke) / ToleranzSchritt;
}

int32_t KiWahlBreite(const TZugAuswahl& zuege, double staerke, double aktuell) {
    const int32_t a = KiAlternativen(staerke);
    const double t = KiToleranz(staerke);
    const auto n = static_cast<int32_t>(zuege.size());
    if (n == 0) return 0;
    double vorher = zuege.front().bewertung;
    for (int32_t k = 0; k < n; ++k) {
        const double wert = zuege[static_cast<size_t>(k)].bewertung;
        if (k > a) return a;
        // Example with A 3, T 4 and a current value of 0: scores 10, 8, 3 stop at the drop of 5,
        // giving a width of 2.
        if (vorher - wert > t) return k;
        // A best move already worth less than the current value minus 5 leaves width 0, and move 0
        // is played.
        if (wert < aktuell + KiRemisSchwelle) return k;
        vorher = wert;
    }
    return std::min(n, a);
}

int32_t ZugAuswaehlen(const TTandemBrett& spiel, int32_t spieler, const TZugAuswahl& zuege) {
    if (!SpielerIndexGueltig(spiel, spieler) || zuege.empty()) return 0;
    const double aktuell = Bewertung(spiel, spieler, 0);
    const double staerke = spiel.spieler[static_cast<size_t>(spieler)].wertung;
    const int32_t b = KiWahlBreite(zuege, staerke, aktuell);
    if (b < 1) return 0;
    TZufallsGenerator zufall = spiel.optionen.Zufall;
    return ZufallsZahl(zufall, b);
}

}  // namespace zorvan
