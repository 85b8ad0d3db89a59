/*
 * Builds move records from pieces and records an executed move in the match's list, its board's
 * list and the piece's own list, all through one append helper that numbers each stored copy by
 * its position in that list.
 */
#include "rules/mitschrift.h"

#include "rules/gueltigkeit.h"

namespace zorvan {

namespace {

// The list is cut back to its count before the new move goes in, so any entries beyond the count
// are dropped; e.g. count 3 with 5 stored entries leaves 4 entries, the new one at index 3.
int32_t Anhaengen(TMitschrift& liste, const TZug& zug) {
    // Count and array agree in every list the rules build; a count that does
    // not is taken from the array rather than trusted.
    if (liste.anzahl < 0 || static_cast<size_t>(liste.anzahl) > liste.zuege.size()) {
        liste.anzahl = static_cast<int32_t>(liste.zuege.size());
    }
    const int32_t index = liste.anzahl;
    liste.zuege.resize(static_cast<size_t>(index));
    liste.zuege.push_back(zug);
    liste.zuege.back().index = index;
    liste.anzahl = index + 1;
    return index;
}

}  // namespace

void ZugAusFigur(TZug& zug, const TFigur& figur) {
    ZugInit(zug);
    zug.art = static_cast<int8_t>(figur.art);
    zug.farbe = static_cast<int8_t>(figur.farbe);
    zug.spieler = figur.besitzer;
    zug.typ = figur.inHand ? ZugArtEinsetzen : ZugArtBrett;
    zug.von = TZugFeld{static_cast<int8_t>(figur.brett), figur.x, figur.y, figur.inHand};
    zug.nach.brett = static_cast<int8_t>(figur.brett);
    zug.flags = 0;
}

int32_t ZugAnhaengen(TTandemBrett& spiel, const TFigur& figur, const TZug& zug) {
    const int32_t index = Anhaengen(spiel.mitschrift, zug);
    // The match's list is written first, so the move is recorded there even when the piece names
    // no existing board.
    if (!BrettIndexGueltig(spiel, figur.brett)) return index;
    TBrett& brett = spiel.bretter[figur.brett];
    Anhaengen(brett.mitschrift, zug);
    if (FigurIndexGueltig(brett, figur.slot)) {
        Anhaengen(brett.figuren[static_cast<size_t>(figur.slot)].mitschrift, zug);
    }
    return index;
}

}  // namespace zorvan
