#pragma once
// Index and square checks and the search patterns' match routines. Everything
// that looks something up by an index from a move, a message or a file asks
// these first.

#include <cstddef>
#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// These run at every step of the legality test and the move counters, so they
// are inline.
inline bool SpielerIndexGueltig(const TTandemBrett& spiel, int32_t spieler) {
    return spieler >= 0 && spieler < spiel.spielerAnzahl &&
           static_cast<size_t>(spieler) < spiel.spieler.size();
}
// Below the board count and the length of the board array.
inline bool BrettIndexGueltig(const TTandemBrett& spiel, int32_t brett) {
    return brett >= 0 && brett < spiel.brettAnzahl &&
           static_cast<size_t>(brett) < spiel.bretter.size();
}
// Below the board's used figure slots (and the length of its figure array when
// a whole board is given).
inline bool FigurIndexGueltig(const TBrettKopf& kopf, int32_t slot) {
    return slot >= 0 && slot < kopf.figurAnzahl;
}
inline bool FigurIndexGueltig(const TBrett& brett, int32_t slot) {
    return FigurIndexGueltig(static_cast<const TBrettKopf&>(brett), slot) &&
           static_cast<size_t>(slot) < brett.figuren.size();
}
// 0 <= x < width, 0 <= y < height; coordinates above 255 are outside.
inline bool PunktImBereich(const TBrettKopf& kopf, TPunkt feld) {
    return feld.x >= 0 && feld.y >= 0 && feld.x < kopf.breite && feld.y < kopf.hoehe &&
           feld.x <= 255 && feld.y <= 255;
}
// The grid is checked too, so a board whose size and grid disagree never
// reads outside it.
inline bool FeldAufBrett(const TBrett& brett, TPunkt feld) {
    return PunktImBereich(brett, feld) &&
           static_cast<size_t>(feld.x * brett.hoehe + feld.y) < brett.feld.size();
}
// On the board and its grid entry is at least 0.
inline bool FeldBesetzt(const TBrett& brett, TPunkt feld) {
    return FeldAufBrett(brett, feld) && brett.feldAn(feld.x, feld.y) >= 0;
}
bool FelderBesetzt(const TBrett& brett, const TFlaeche& felder);

// Equal team numbers, the first not 0 (team 0 is no team).
constexpr bool GleichesTeam(int32_t a, int32_t b) {
    return a == b && a != 0;
}
// Invalid player indices are in no team.
inline bool GleichesTeamSpieler(const TTandemBrett& spiel, int32_t a, int32_t b) {
    if (!SpielerIndexGueltig(spiel, a) || !SpielerIndexGueltig(spiel, b)) return false;
    return GleichesTeam(spiel.spieler[static_cast<size_t>(a)].team,
                        spiel.spieler[static_cast<size_t>(b)].team);
}
inline bool FigurImTeam(const TTandemBrett& spiel, const TFigur& figur, int32_t spieler) {
    return GleichesTeamSpieler(spiel, figur.besitzer, spieler);
}
inline bool FigurenGleichesTeam(const TTandemBrett& spiel, const TFigur& a, const TFigur& b) {
    return GleichesTeamSpieler(spiel, a.besitzer, b.besitzer);
}
// The player is his board's player to move.
inline bool SpielerAmZug(const TTandemBrett& spiel, int32_t spieler) {
    if (!SpielerIndexGueltig(spiel, spieler)) return false;
    const int32_t brett = spiel.spieler[static_cast<size_t>(spieler)].brett;
    return BrettIndexGueltig(spiel, brett) &&
           spiel.bretter[static_cast<size_t>(brett)].amZug == spieler;
}

bool FigurPasstZuFilter(const TFigur& figur, const TFigurFilter& filter);
bool SpielerPasstZuFilter(const TSpieler& spieler, const TSpielerFilter& filter);

}  // namespace zorvan
