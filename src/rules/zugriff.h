#pragma once
// Checked access to the parts of a match for the rules routines: a pointer or
// nothing, so every index that comes from a move, a piece or a player is tested
// once where it is used.

#include <cstdint>

#include "rules/gueltigkeit.h"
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
// The slot on the square, -1 when it is empty or off the board.
inline int16_t SlotAuf(const TBrett& brett, TPunkt feld) {
    return FeldAufBrett(brett, feld) ? brett.feldAn(feld.x, feld.y) : int16_t{-1};
}
// The existing piece on the square, or nothing.
inline const TFigur* FigurAuf(const TBrett& brett, TPunkt feld) {
    const TFigur* f = Figur(brett, SlotAuf(brett, feld));
    return f != nullptr && f->existiert ? f : nullptr;
}
// On the board: exists, not lifted, not in a hand.
inline bool AufDemBrett(const TFigur& f) {
    return f.existiert && !f.geschlagen && !f.inHand;
}

}  // namespace zorvan::zugriff
