#pragma once
// Move legality: whether a move record may be played by a piece, judged from
// the step vector, its length and its angle to the owner's pawn direction, so
// one rule set serves pawns moving in any of four directions.

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Legality modes.
inline constexpr uint8_t ModusSchlag = 0;   // capture test (check counting)
inline constexpr uint8_t ModusProbe = 1;    // the own king must not be left in check
inline constexpr uint8_t ModusSpieler = 2;  // user or network move: also his turn
inline constexpr uint8_t ModusAngriff = 3;  // does the piece attack the square

bool ZugPruefen(const TTandemBrett& spiel, const TFigur& figur, const TZug& zug, uint8_t modus);
bool ZugMoeglichMitFigur(const TTandemBrett& spiel, const TFigur& figur, const TZug& zug);
// Looks the piece up on the move's source square (tray place for a drop).
bool ZugMoeglichAmFeld(const TTandemBrett& spiel, const TZug& zug);
bool FigurKannZiehen(const TTandemBrett& spiel, int32_t brett, const TFigur& figur, uint8_t modus,
                     TZugArt typ, TPunkt ziel);
// The player may take the piece in slot `slot` of board `brett` for a promotion.
bool FigurVomAnderenBrett(const TTandemBrett& spiel, int32_t brett, int32_t slot, int32_t spieler);
// Piece value for the computer player, by the board's tandem and four-player bytes.
double FigurWert(const TBrettKopf& kopf, int32_t art);

// The promotion line of a pawn direction: a column for (dx, 0), else a row.
int32_t Umwandlungslinie(TPunkt groesse, TPunkt richtung);
bool AufUmwandlungslinie(TPunkt feld, TPunkt groesse, TPunkt richtung);

// The square of the pawn an en passant capture from `von` to `ziel` takes
// (`ziel` unwrapped; the result is wrapped on a cylinder board), and the piece
// there when it may be taken so: a pawn with exactly one board move, which was
// its owner's latest move, and which the capture rule lets the mover take.
TPunkt EnPassantFeld(const TTandemBrett& spiel, const TBrett& brett, TPunkt von, TPunkt ziel,
                     TPunkt richtung);
const TFigur* EnPassantOpfer(const TTandemBrett& spiel, const TBrett& brett, const TFigur& figur,
                             TPunkt von, TPunkt ziel, TPunkt richtung, uint8_t modus);

}  // namespace zorvan
