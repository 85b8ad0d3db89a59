/*
 * Turns a move into one flat list of integers for the network. The order is kind, player and type,
 * then each square as board, x, y and in-hand 1 or 0, then the promotion kind and the other
 * board's square.
 */
#include "game/netzanbindung.h"

namespace zorvan {

std::array<int32_t, ZugFeldAnzahl> ZugFelder(const TZug& zug) {
    const auto feld = [](const TZugFeld& f) {
        return std::array<int32_t, 4>{f.brett, f.x, f.y, f.inHand ? 1 : 0};
    };
    const auto von = feld(zug.von);
    const auto nach = feld(zug.nach);
    return {zug.art,    zug.spieler,          zug.typ,          von[0],         von[1],
            von[2],     von[3],               nach[0],          nach[1],        nach[2],
            nach[3],    zug.umwandlungsArt,   zug.anderesBrett, zug.anderesX,   zug.anderesY};
}

}  // namespace zorvan
