#pragma once
// Building a move record from a piece and appending an executed move to the
// match's, the board's and the piece's move lists.

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Kind, colour and owner of the piece; a drop when it lies in hand, else a
// board move; from its square (or tray place) to its board.
void ZugAusFigur(TZug& zug, const TFigur& figur);

// Appends the move to the match's list, the list of the piece's board and the
// list of the piece in its slot (each copy numbered in its own list). Returns
// the match index. A board or slot that does not exist gets no copy.
int32_t ZugAnhaengen(TTandemBrett& spiel, const TFigur& figur, const TZug& zug);

}  // namespace zorvan
