#pragma once
// The computer player's decisions around the search: answering a draw offer and
// picking one of the near-best moves, more freely the weaker the player.

#include <cstdint>

#include "engine/kibrett.h"
#include "rules/spiel.h"

namespace zorvan {

inline constexpr double KiRemisSchwelle = -5.0;  // also the move-choice floor

// A computer accepts a draw when his value lies below the threshold.
constexpr bool RemisAnnehmen(double wert) {
    return wert < KiRemisSchwelle;
}

// Accepts an open draw offer on the player's board when his searched value
// (depth 1) lies below -5.0; otherwise the offer stays open.
void RemisAngebotBeantworten(TTandemBrett& spiel, int32_t spieler);

// The most alternatives a player of this strength may choose from (A) and the
// largest drop allowed between neighbouring scores (T).
int32_t KiAlternativen(double staerke);
double KiToleranz(double staerke);

// How many of the best moves (sorted best first) may be chosen: B, never
// beyond the list.
int32_t KiWahlBreite(const TZugAuswahl& zuege, double staerke, double aktuell);

// The index of the move to play: drawn among the first B moves from a copy of
// the match's generator, so the live match's generator does not advance; 0 for
// an empty list or an invalid player.
int32_t ZugAuswaehlen(const TTandemBrett& spiel, int32_t spieler, const TZugAuswahl& zuege);

}  // namespace zorvan
