#pragma once
// What a viewer of the game window may see: dark-chess squares and, with
// "only allied material visible", the trays of pieces in hand.

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Whether the square is shown to the viewer `eigener` (player index, 255 for
// nobody). Without dark chess every square is. In editor mode, and for a
// viewer without a seat, the board's player to move decides; a viewer sees
// what he or any team-mate seated on the board sees (his own grid only on
// his own board). Nobody to ask, or no grid yet, shows the square.
bool FeldSichtbar(const TTandemBrett& spiel, int32_t brett, TPunkt feld, int32_t eigener,
                  bool editor);

// Whether the tray of `farbe` on the board is shown: always, unless only
// allied material is visible; then only when that colour's player is the
// viewer or his team-mate. Spectators and editor mode see every tray.
bool AblageSichtbar(const TTandemBrett& spiel, int32_t brett, int32_t farbe, int32_t eigener,
                    bool editor);

}  // namespace zorvan
