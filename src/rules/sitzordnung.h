#pragma once
// Seating: shuffling, team balancing, interleaving by team, boards, seats,
// colours and pawn directions. Every instance of a network game runs these on
// the same list with the same generator, so every order and tie-break counts.
// A team number below 0 counts as 0 (no team) wherever teams are grouped.

#include <cstdint>

#include "rules/spiel.h"
#include "util/zufall.h"

namespace zorvan {

// Random order drawn from the generator; seat numbers := new positions.
void SpielerMischen(TZufallsGenerator& generator, TSpielerListe& liste);
// Entry t: the players of team t in list order; returns the highest team number.
int8_t TeamsBilden(TTeamListe& teams, const TSpielerListe& liste);
// One player per team and turn, teams 0, 1, 2, ... round and round.
void TeamsVerzahnen(TSpielerListe& liste);
// Moves players from the largest to the smallest team (teams 1 and above).
void TeamsAusgleichen(TSpielerListe& liste, bool nurComputer);

// Boards, seats, colours, army positions; then colour exchange and directions.
void SpielerVerteilen(TTandemBrett& spiel);
void FarbenTauschen(TTandemBrett& spiel, int32_t brett);
void RichtungenSetzen(TTandemBrett& spiel, int32_t brett);

}  // namespace zorvan
