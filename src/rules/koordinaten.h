#pragma once
// Mapping squares between a board view's orientation and the board, the cylinder
// wrap-around and the tray places of pieces in hand.

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Orientation: rotation `drehung` (-1, 0, 1) and `spiegel` (1 = turned half way).
// With `zurueck` the square goes from the view (or an army's local frame) to the
// board, without it the other way; `groesse` is the board's (width, height).
void KoordinatenUmrechnen(int32_t& x, int32_t& y, TPunkt groesse, bool zurueck, int32_t drehung,
                          int32_t spiegel);

// Wraps the column onto a board `groesse.x` wide; the row stays.
void PunktUmwickeln(TPunkt groesse, TPunkt& punkt);
// Wraps every point that does not lie on the board.
void FlaecheUmwickeln(TPunkt groesse, TFlaeche& flaeche);

// The place of a piece in the hand: (colour, kind).
constexpr TPunkt HandPosition(int32_t farbe, int32_t art) {
    return {farbe, art};
}

}  // namespace zorvan
