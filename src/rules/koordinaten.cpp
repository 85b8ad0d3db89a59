/*
 * Square transforms between a view's or army's frame and the board (half turn, then quarter turn)
 * and the column wrap of a cylinder board.
 */
#include "rules/koordinaten.h"

namespace zorvan {

void KoordinatenUmrechnen(int32_t& x, int32_t& y, TPunkt groesse, bool zurueck, int32_t drehung,
                          int32_t spiegel) {
    const int32_t w = groesse.x;
    const int32_t h = groesse.y;
    // The half turn is applied before the rotation in both directions; on 8x8, (0,0) becomes
    // (7,7).
    if (spiegel == 1) {
        x = w - x - 1;
        y = h - y - 1;
    }
    const int32_t altX = x;
    const int32_t altY = y;
    // On a square board the two directions undo each other: 8x8, drehung 1, (2,5) goes forward to
    // (5,5) and back to (2,5).
    if (drehung == -1) {
        if (zurueck) {
            x = altY;
            y = h - altX - 1;
        } else {
            x = h - altY - 1;
            y = altX;
        }
    } else if (drehung == 1) {
        if (zurueck) {
            x = w - altY - 1;
            y = altX;
        } else {
            x = altY;
            y = w - altX - 1;
        }
    }
}

void PunktUmwickeln(TPunkt groesse, TPunkt& punkt) {
    if (groesse.x <= 0) return;  // no board to wrap onto
    // In 64 bits: a column from outside near the int32 limits must not overflow.
    punkt.x = static_cast<int32_t>((int64_t{punkt.x} + groesse.x) % groesse.x);
}

void FlaecheUmwickeln(TPunkt groesse, TFlaeche& flaeche) {
    for (TPunkt& punkt : flaeche) {
        const bool aufBrett =
            punkt.x >= 0 && punkt.y >= 0 && punkt.x < groesse.x && punkt.y < groesse.y;
        // Points already on the board stay; an off-board point whose column is in range passes
        // through unchanged in its column.
        if (!aufBrett) PunktUmwickeln(groesse, punkt);
    }
}

}  // namespace zorvan
