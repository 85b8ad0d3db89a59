#pragma once
// The lobby of a local game ("Einzelspiel"): one entry per board the user wants
// to play and the configured computer players.

#include <cstdint>

#include "lobby/kontext.h"

namespace zorvan {

// Draws a new match seed: a freshly seeded generator and its start value.
void NeueSpielSaat(TSpielOptionen& optionen);

// Replaces the lobby with `bretter` entries of the current profile (its name,
// then the name followed by 1, 2, ...; the own code and rating) and
// `computerAnzahl` computer players. Human entries share team 1 when the
// options hold computer players, else they are spread over all teams. The
// match holds at most 127 players: human entries come first, computers fill
// what is left. Sets `SpielOptionen.BrettAnzahl` and returns the number of
// entries that will be seated.
int32_t EinzelspielEintraege(TAnwendungsKontext& kontext, int32_t bretter, int32_t computerAnzahl);

// The first version of starting the local match: options into the match, the
// player list from the lobby, the new game, the own seat.
void LokalesSpielStarten(TAnwendungsKontext& kontext);

// Fills `EigeneIdentitaet` from the live match: the first player with the own
// code whose name equals the profile's name exactly (in a local game) or
// contains it. Without a match the index becomes 255 and the rest stays.
void lEseaktivitaet(TAnwendungsKontext& kontext);

}  // namespace zorvan
