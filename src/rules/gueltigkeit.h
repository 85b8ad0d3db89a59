#pragma once
// Index and square checks and the search patterns' match routines. Everything
// that looks something up by an index from a move, a message or a file asks
// these first.

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

bool SpielerIndexGueltig(const TTandemBrett& spiel, int32_t spieler);
// Below the board count and the length of the board array.
bool BrettIndexGueltig(const TTandemBrett& spiel, int32_t brett);
// Below the board's used figure slots (and the length of its figure array when
// a whole board is given).
bool FigurIndexGueltig(const TBrettKopf& kopf, int32_t slot);
bool FigurIndexGueltig(const TBrett& brett, int32_t slot);
// 0 <= x < width, 0 <= y < height; coordinates above 255 are outside.
bool PunktImBereich(const TBrettKopf& kopf, TPunkt feld);
bool FeldAufBrett(const TBrett& brett, TPunkt feld);
// On the board and its grid entry is at least 0.
bool FeldBesetzt(const TBrett& brett, TPunkt feld);
bool FelderBesetzt(const TBrett& brett, const TFlaeche& felder);

// Equal team numbers, the first not 0 (team 0 is no team).
constexpr bool GleichesTeam(int32_t a, int32_t b) {
    return a == b && a != 0;
}
// Invalid player indices are in no team.
bool GleichesTeamSpieler(const TTandemBrett& spiel, int32_t a, int32_t b);
bool FigurImTeam(const TTandemBrett& spiel, const TFigur& figur, int32_t spieler);
bool FigurenGleichesTeam(const TTandemBrett& spiel, const TFigur& a, const TFigur& b);
// The player is his board's player to move.
bool SpielerAmZug(const TTandemBrett& spiel, int32_t spieler);

bool FigurPasstZuFilter(const TFigur& figur, const TFigurFilter& filter);
bool SpielerPasstZuFilter(const TSpieler& spieler, const TSpielerFilter& filter);

}  // namespace zorvan
