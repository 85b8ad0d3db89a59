#pragma once
// Setting up the armies: the standard, widened and random lines on two-player
// boards, and armies built in a local frame and turned to their side on
// four-player boards. Every instance must create the same pieces in the same
// slots, so the creation order and the order of draws are fixed.

#include <array>
#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Back-rank kinds in order, and the extra kinds of widened lines (index j mod 3).
inline constexpr std::array<TFigurArt, 8> GrundreihenArten{Turm,   Springer, Laeufer,  Dame,
                                                           Koenig, Laeufer,  Springer, Turm};
inline constexpr std::array<TFigurArt, 3> ZusatzArten{Laeufer, Springer, Turm};

// Mode 1: length across the direction, 0: along it; any other mode 0.
int16_t ReihenLaenge(TPunkt groesse, TPunkt richtung, int32_t modus);
// The line across, capped at 8 unless widened and not side by side.
int16_t GrundreihenLaenge(TPunkt groesse, TPunkt richtung, bool verbreitert, uint8_t aufstellung);
// (offset, 0) of an eight-piece army along its starting row.
TPunkt ArmeeVersatz(uint8_t aufstellung, TPunkt groesse, TPunkt richtung);

// A four-player army of the player in army position `position` moving in `richtung`.
void GrundstellungAufbauen(TTandemBrett& spiel, int32_t brett, int32_t spieler, uint8_t position,
                           TPunkt richtung);
// The armies of every seat of the board.
void BrettAufbauen(TTandemBrett& spiel, int32_t brett);
// Every board in use, then each seated player's king square.
void AufstellungenAufbauen(TTandemBrett& spiel);

}  // namespace zorvan
