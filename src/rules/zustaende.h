#pragma once
// Check, mate and player states: who is in check, whether the next player is
// mated, stalemated or drawn for lack of material, passing the turn, and every
// change of a player's state with its consequences (draws spreading over a
// board, team elimination, a beaten player's pieces, board and match end).

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Checks against the player: 1 when he has no king, 0 with two kings or
// without check (`OhneSchach`).
int16_t SchachAnzahl(const TTandemBrett& spiel, int32_t spieler);
// Checks against the piece's owner after the move, tried on a copy.
int16_t SchachNachZug(const TTandemBrett& spiel, const TFigur& figur, const TZug& zug);
// Checks against the piece's owner on a copy in which the piece is lifted off
// its square.
int16_t SchachOhneFigur(const TTandemBrett& spiel, const TFigur& figur);
// State of the board's player to move after the move is executed (user mode)
// on a copy.
TSpielerZustand EinsetzenMattPruefen(const TTandemBrett& spiel, const TZug& zug);
// The player's state after a move: unchanged, or 0, 2, 3 or 11.
TSpielerZustand SpielerZustandErmitteln(const TTandemBrett& spiel, int32_t spieler);
bool MattMaterial(const TTandemBrett& spiel, int32_t spieler);

// Moves the turn on to the next player who still plays; true when a new round
// begins.
bool NaechsterSpielerAmZug(TTandemBrett& spiel, int32_t brett);
// The playing player seated one colour before, going backwards round the
// colours; -1 when that colour is not seated or nobody on the board plays.
int32_t VorigerAktiverSpieler(const TTandemBrett& spiel, int32_t brett, int32_t spieler);

// Sets the state and applies its consequences.
void SpielerZustandSetzen(TTandemBrett& spiel, int32_t spieler, TSpielerZustand zustand);
void TeamZustandSetzen(TTandemBrett& spiel, int32_t brett, int32_t team, TSpielerZustand zustand);
void AusscheidenFolgen(TTandemBrett& spiel, int32_t spieler, int32_t brett);
void RemisAufBrettVerbreiten(TTandemBrett& spiel, int32_t brett, TSpielerZustand zustand);
// Ends the board when one team is left on it: states, seat and team points.
void BrettEndePruefen(TTandemBrett& spiel, int32_t brett);
// True (and phase 3) when a team has half the boards' worth of points.
bool PartieEndePruefen(TTandemBrett& spiel);
// A beaten player's pieces in four-player chess: 0 removed, 1 left, 2 converted.
void BesiegteFigurenBehandeln(TTandemBrett& spiel, int32_t spieler, uint8_t wert);
// A beaten player's hand pieces go to his partners (tandem).
void FigurenAnPartnerGeben(TTandemBrett& spiel, int32_t spieler);

// A player passes pieces of his hand to team-mates: the piece in `slot` of his
// own board, or his whole hand with `AlleHandfiguren`.
inline constexpr int32_t AlleHandfiguren = -1;
// A valid player, and `AlleHandfiguren` or the slot of a piece in his hand.
bool WeitergabeGueltig(const TTandemBrett& spiel, int32_t spieler, int32_t slot);
// The piece goes to the team-mate the rules choose (`GeschlageneFigurWeitergeben`),
// the whole hand through `FigurenAnPartnerGeben`; false, and nothing changes,
// when the pass is not valid.
bool HandfigurWeitergeben(TTandemBrett& spiel, int32_t spieler, int32_t slot);

}  // namespace zorvan
