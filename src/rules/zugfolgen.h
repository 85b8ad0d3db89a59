#pragma once
// Counting move sequences through the rules alone: at the last ply the moves
// the user-mode legality test accepts, every earlier move executed as a user
// move. Checks the rules against known counts and measures their speed.

#include <cstdint>
#include <functional>

#include "rules/spiel.h"

namespace zorvan {

// Calls f(piece, move) for every move of the players to move on every board
// that the legality test accepts in user mode. A pawn reaching its last line
// with free promotion gives one move per promotion kind. Pieces in a hand are
// tried once per tray place. f must leave the match unchanged: the trials
// of the remaining moves run on a scratch copy taken of it.
void LegaleZuegeAufzaehlen(const TTandemBrett& spiel,
                           const std::function<void(const TFigur&, const TZug&)>& f);

// Move sequences of the given depth from the current position (1 for depth 0).
uint64_t ZugfolgenZaehlen(const TTandemBrett& spiel, int32_t tiefe);

}  // namespace zorvan
