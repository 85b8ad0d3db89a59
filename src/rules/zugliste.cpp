/*
 * Turns a piece into a move template and records a played move in three lists, those of the match,
 * the board and the piece, each numbering its own copy.
 */
#include "rules/zugliste.h"

#include "rules/zugriff.h"

namespace zorvan {

namespace {

// The index is the count before appending: an empty list gives index 0 and anzahl 1.
void Anhaengen(TMitschrift& liste, const TZug& zug) {
    liste.zuege.push_back(zug);
    liste.zuege.back().index = liste.anzahl;
    liste.anzahl = static_cast<int32_t>(liste.zuege.size());
}

}  // namespace

void ZugAusFigur(TZug& zug, const TFigur& figur) {
    ZugInit(zug);
    zug.art = static_cast<int8_t>(figur.art);
    zug.farbe = static_cast<int8_t>(figur.farbe);
    zug.spieler = figur.besitzer;
    zug.typ = figur.inHand ? ZugArtEinsetzen : ZugArtBrett;
    zug.von = {static_cast<int8_t>(figur.brett), figur.x, figur.y, figur.inHand};
    zug.nach.brett = static_cast<int8_t>(figur.brett);
    zug.flags = 0;
}

// Returns the match-list index; board and piece copies carry their own. With an invalid board only
// the match list grows.
int32_t ZugAnhaengen(TTandemBrett& spiel, const TFigur& figur, const TZug& zug) {
    const int32_t index = spiel.mitschrift.anzahl;
    Anhaengen(spiel.mitschrift, zug);
    if (TBrett* brett = zugriff::Brett(spiel, figur.brett)) {
        Anhaengen(brett->mitschrift, zug);
        if (TFigur* f = zugriff::Figur(*brett, figur.slot)) Anhaengen(f->mitschrift, zug);
    }
    return index;
}

}  // namespace zorvan
