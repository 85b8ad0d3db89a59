#pragma once
// Move lists: building a move from a piece and appending an executed move to
// the match's, the board's and the piece's own list.

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// A fresh move of the piece: its kind, colour and owner; a drop when the piece
// lies in hand, else a board move; from its own square, towards its own board.
void ZugAusFigur(TZug& zug, const TFigur& figur);

// Appends the move to the match's list, to the list of the piece's board and to
// the list of the piece itself (found through its board and slot); each stored
// copy gets its index in its own list. A board or slot that does not exist is
// skipped, so a stale piece never writes outside the match. Returns the index in
// the match's list.
int32_t ZugAnhaengen(TTandemBrett& spiel, const TFigur& figur, const TZug& zug);

}  // namespace zorvan
