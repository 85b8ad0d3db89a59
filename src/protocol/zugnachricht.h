#pragma once
// MOVE: one move, its 15 fields in wire order.

#include <string>

#include "protocol/befehle.h"
#include "rules/spiel.h"

namespace zorvan {

// `ZugCode`: "MOVE", then kind, player, type, source board, x, y, in hand,
// target board, x, y, in hand, promotion kind, other board, other x, other y.
std::string ZugCode(const TZug& zug);

// Fills a fresh move (`ZugInit`) from the lines; unreadable lines take their
// defaults. A number that does not fit its field refuses the whole MOVE:
// false, `zug` unchanged, `fehler` says why.
bool ZugLesen(const TNachricht& nachricht, TZug& zug, std::string& fehler);

}  // namespace zorvan
