/*
 * Computes the damage one piece deals to another, and raises a piece's values to its new kind's
 * values; both read RollenspielTabelle, indexed by kind.
 */
#include "rules/rollenspiel.h"

#include <algorithm>

namespace zorvan {

int8_t Schaden(const TFigur& angreifer, const TFigur& verteidiger, int32_t modus) {
    int32_t schaden = 0;
    if (modus == 1) {
        schaden = angreifer.angriff - verteidiger.verteidigung;
    } else if (modus == 3 && angreifer.art < RollenspielTabelle.size()) {
        schaden = RollenspielTabelle[angreifer.art].fernkampf;
        if (angreifer.art != Dame) schaden -= verteidiger.verteidigung;
    }
    // Any other mode, or a kind outside the table, leaves 0. Attack 2 against defence 3 gives -1.
    // Both cases end as 1.
    return static_cast<int8_t>(std::clamp(schaden, 1, 127));
}

void RollenspielAufwerten(TFigur& figur, TFigurArt art) {
    if (art >= RollenspielTabelle.size()) return;
    const TRollenspielWerte& werte = RollenspielTabelle[art];
    figur.angriff = std::max(figur.angriff, werte.angriff);
    figur.verteidigung = std::max(figur.verteidigung, werte.verteidigung);
    figur.maxLebenspunkte = std::max(figur.maxLebenspunkte, werte.lebenspunkte);
    figur.lebenspunkte = std::min(figur.lebenspunkte, figur.maxLebenspunkte);
}

}  // namespace zorvan
