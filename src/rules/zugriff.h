#pragma once
// Checked access to the parts of a match for the rules routines: a pointer or
// nothing, so every index that comes from a move, a piece or a player is tested
// once where it is used.

#include <cstdint>

#include "rules/gueltigkeit.h"
#include "rules/koordinaten.h"
#include "rules/spiel.h"

namespace zorvan::zugriff {

inline TBrett* Brett(TTandemBrett& spiel, int32_t brett) {
    return BrettIndexGueltig(spiel, brett) ? &spiel.bretter[static_cast<size_t>(brett)] : nullptr;
}
inline const TBrett* Brett(const TTandemBrett& spiel, int32_t brett) {
    return BrettIndexGueltig(spiel, brett) ? &spiel.bretter[static_cast<size_t>(brett)] : nullptr;
}
inline TSpieler* Spieler(TTandemBrett& spiel, int32_t spieler) {
    return SpielerIndexGueltig(spiel, spieler) ? &spiel.spieler[static_cast<size_t>(spieler)]
                                               : nullptr;
}
inline const TSpieler* Spieler(const TTandemBrett& spiel, int32_t spieler) {
    return SpielerIndexGueltig(spiel, spieler) ? &spiel.spieler[static_cast<size_t>(spieler)]
                                               : nullptr;
}
inline TFigur* Figur(TBrett& brett, int32_t slot) {
    return FigurIndexGueltig(brett, slot) ? &brett.figuren[static_cast<size_t>(slot)] : nullptr;
}
inline const TFigur* Figur(const TBrett& brett, int32_t slot) {
    return FigurIndexGueltig(brett, slot) ? &brett.figuren[static_cast<size_t>(slot)] : nullptr;
}
inline TPunkt Groesse(const TBrett& brett) {
    return {brett.breite, brett.hoehe};
}
// The slot on the square, -1 when it is empty or off the board.
inline int16_t SlotAuf(const TBrett& brett, TPunkt feld) {
    return FeldAufBrett(brett, feld) ? brett.feldAn(feld.x, feld.y) : int16_t{-1};
}
// The existing piece on the square, or nothing.
inline const TFigur* FigurAuf(const TBrett& brett, TPunkt feld) {
    const TFigur* f = Figur(brett, SlotAuf(brett, feld));
    return f != nullptr && f->existiert ? f : nullptr;
}
// The square with its column wrapped round a cylinder board. A column further
// off than 2^30 names no square: it stays off the board, so the step to it and
// the wrap never overflow.
inline TPunkt UmZylinder(const TBrett& brett, TPunkt feld) {
    constexpr int32_t weiteste = int32_t{1} << 30;
    if (feld.x > -weiteste && feld.x < weiteste) PunktUmwickeln({brett.breite, brett.hoehe}, feld);
    return feld;
}
// The piece named by the move is the one in its slot, on the move's source:
// on its square for a board move or magic action, at its tray place for a drop.
inline bool FigurPasstZumZug(const TBrett& brett, int32_t b, const TFigur& figur, const TZug& zug) {
    if (!figur.existiert || figur.geschlagen || figur.brett != b || zug.nach.brett != b) {
        return false;
    }
    const TFigur* imSlot = Figur(brett, figur.slot);
    if (imSlot == nullptr || !imSlot->existiert) return false;
    switch (zug.typ) {
        case ZugArtBrett:
        case ZugArtZauber:
            return !figur.inHand && !zug.von.inHand && zug.von.x == figur.x &&
                   zug.von.y == figur.y && SlotAuf(brett, {figur.x, figur.y}) == figur.slot;
        case ZugArtEinsetzen:
            return figur.inHand && zug.von.inHand && zug.von.x == figur.x && zug.von.y == figur.y;
        default:
            return false;  // an unset type is no move
    }
}

// On the board: exists, not lifted, not in a hand.
inline bool AufDemBrett(const TFigur& f) {
    return f.existiert && !f.geschlagen && !f.inHand;
}

}  // namespace zorvan::zugriff
