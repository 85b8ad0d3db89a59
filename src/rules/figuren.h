#pragma once
// Creating pieces, putting them into a hand and taking them off a board. A piece
// is never placed by force: with the check on, a square off the board or taken
// creates nothing.

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// A new piece of the player (his colour and board's owner data) on the square;
// slot or -1. -1 too when the player or board index is not valid.
int16_t FigurErzeugen(TTandemBrett& spiel, TFigurArt art, int32_t brett, bool pruefen,
                      int32_t spieler, TPunkt feld);
int16_t FigurErzeugenAufFeld(TTandemBrett& spiel, TFigurArt art, int32_t brett, int32_t spieler,
                             TPunkt feld);
// Adds the piece to its board (`figur.brett`) in the lowest free slot; role-play
// values from its kind while `Rollenspiel` is on.
int16_t FigurHinzufuegen(TTandemBrett& spiel, const TFigur& figur, bool pruefen);
int16_t FigurInHandErzeugen(TTandemBrett& spiel, TFigurArt art, int32_t spieler);
int16_t FigurInHandLegen(TTandemBrett& spiel, TFigur figur, int32_t spieler);
// The same on a copy the caller lends (owner data and tray place are written
// into it), so that its move list is not copied once more.
int16_t FigurInHandLegenAufKopie(TTandemBrett& spiel, TFigur& figur, int32_t spieler);
// Owner, colour and board := the player's; nothing for an invalid player.
void FigurBesitzerDaten(const TTandemBrett& spiel, TFigur& figur, int32_t spieler);
// The slot's piece stops existing; its square is cleared when the grid there
// names this slot (a piece in hand has a tray place, not a square).
void FigurVomBrettNehmen(TTandemBrett& spiel, int32_t brett, int32_t slot);
// Every field of the piece but its move list, which stays as it was.
void FigurOhneMitschriftKopieren(TFigur& ziel, const TFigur& quelle);

}  // namespace zorvan
