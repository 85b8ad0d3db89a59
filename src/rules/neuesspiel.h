#pragma once
// Building a running match from a player list and the options already in it.

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// A match holds at most this many players (its counts are one signed byte).
inline constexpr int32_t SpielerMaximum = 127;

// Makes the tandem options consistent with the board count.
void OptionenBereinigen(TTandemBrett& spiel);
// On every board the seated player with the lowest colour moves first.
void ErsterAmZug(TTandemBrett& spiel);
// With phase 0 every board starts running.
void PhaseSetzen(TTandemBrett& spiel, TSpielPhase phase);

// Seats the players of `liste` (the first `SpielerMaximum` of them), sets up
// every army and starts play. The options in the match are used and its
// generator advances with every draw.
void NeuesSpiel(TTandemBrett& spiel, TSpielerListe liste);

}  // namespace zorvan
