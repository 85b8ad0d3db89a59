#pragma once
// Queries over a match that the rules, the game window and the computer player
// share. They change nothing. Every index they are given is checked: a board,
// seat, slot or player outside the match gives "none" (-1, 255, an empty record
// or 0), never a read outside the records.

#include <array>
#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Boards needed for n players: four per board with `Viererschach`, else two.
int8_t BrettAnzahlBestimmen(int32_t n, const TSpielOptionen& optionen);
// One player would sit alone (n taken as a byte).
bool EinzelnerSpielerUebrig(int32_t n, const TSpielOptionen& optionen);
// The highest team number of the list, at least 0.
int8_t TeamAnzahlBestimmen(const TSpielerListe& liste);

// The pawn direction in which the board is shown to the player.
TPunkt Zugrichtung(const TTandemBrett& spiel, int32_t brett, int32_t spieler);

// Slot of the piece on the square (with `inHand`: in the tray place), -1 none.
int32_t FigurIndexAufFeld(const TTandemBrett& spiel, int32_t brett, TPunkt feld, bool inHand);
// A copy of that piece, or an empty one.
TFigur FigurAufFeld(const TTandemBrett& spiel, int32_t brett, TPunkt feld, bool inHand);
int16_t ErsteFigurNachFilter(const TBrett& brett, const TFigurFilter& filter);
// The lowest free slot, else the figure count (a new slot).
int16_t FreierFigurPlatz(const TBrett& brett);

// Player index of the first seat whose player has the colour, -1 none.
int32_t SpielerMitFarbe(const TTandemBrett& spiel, int32_t brett, int32_t farbe);
// The colour that moves after the player to move: the next seated colour in the
// order 0..3, cyclically (his own colour on a one-seat board); 255 when the
// board or its player to move is not valid.
uint8_t NaechsteFarbe(const TTandemBrett& spiel, int32_t brett);
// The board's round colour is one of von, von+1, ..., bis-1 (mod 4).
bool RundenfarbeDazwischen(const TTandemBrett& spiel, int32_t brett, uint8_t von, uint8_t bis);

double BrettWertungSumme(const TTandemBrett& spiel, bool einBrett, int32_t brett);
double TeamWertungSumme(const TTandemBrett& spiel, int32_t team);
int32_t TeamSpielerAnzahl(const TTandemBrett& spiel, int32_t team);

// No seats, or every playing player of the board has the same team number.
// False for a board index outside the match.
bool EinTeamUebrig(const TTandemBrett& spiel, int32_t brett);
int32_t SpielerZaehlenNachZustand(const TTandemBrett& spiel, bool einBrett, int32_t brett,
                                  TZustandsMenge zustaende);
// counts[0] lost, [1] won, [2] draw among the board's seated players.
void ZustandsklassenZaehlen(const TTandemBrett& spiel, int32_t brett,
                            std::array<int32_t, 3>& anzahl);
// 0 lost, 1 won, 2 draw; 0 for every other state too.
uint8_t Zustandsklasse(TSpielerZustand zustand);

// The (n+1)-th last move of the player on his board; `ZugInit` when the match
// has moves but not that many of his; unchanged when it has none.
void LetzterZugVonSpieler(const TTandemBrett& spiel, int32_t spieler, int32_t n, TZug& ergebnis);

// Smallest distance from the square to the king square of any other player
// seated on the board; 100.0 when there is none.
double KoenigsAbstand(const TTandemBrett& spiel, int32_t brett, TPunkt feld, int32_t ausgenommen);

}  // namespace zorvan
