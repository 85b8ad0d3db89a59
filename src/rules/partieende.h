#pragma once
// Draw offers on a board, closing a match (team points, dark boards revealed,
// ratings), and the counting routines the rules, the game window and the
// computer player share.

#include <array>
#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Draw actions: 0 withdraw, 1 offer, 2 decline, 3 accept; none on a board that has ended.
void RemisAktion(TTandemBrett& spiel, int32_t spieler, int32_t aktion);
void RemisStatusSetzen(TTandemBrett& spiel, uint8_t wert, int32_t brett);
// First player in seat order who has offered a draw, else -1.
int32_t RemisAnbieter(const TTandemBrett& spiel, int32_t brett);
// Players with the computer flag on the board (all boards for a negative board).
int32_t ComputerSpielerAnzahl(const TTandemBrett& spiel, int32_t brett);

// Team points, dark boards revealed, ratings. Runs once per match: the rules
// call it only when the match has just ended.
void PartieAbschliessen(TTandemBrett& spiel);
void TeamPunkteSummieren(TTandemBrett& spiel);
double TeamPunkte(const TTandemBrett& spiel, int32_t team);
void DunkelAufdecken(TTandemBrett& spiel, int32_t brett);
void WertungBerechnen(TTandemBrett& spiel);

int32_t FigurenZaehlen(const TBrett& brett, const TFigurFilter& filter);
// Counts for kinds -1..5 (index kind + 1), each with the filter's kind set; their sum.
int32_t FigurenNachArt(const TBrett& brett, TFigurFilter filter, std::array<int16_t, 7>& anzahl);
// Pieces on other boards the player may take for a promotion, and the most valuable.
void BesteFigurAndererBretter(const TTandemBrett& spiel, int32_t spieler,
                              TFigurEinsetzInformation& info);

}  // namespace zorvan
