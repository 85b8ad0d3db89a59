#pragma once
// Role play: the values a piece gets by its kind and the damage of a hit.

#include <array>
#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

struct TRollenspielWerte {
    uint8_t angriff;
    uint8_t verteidigung;
    uint8_t lebenspunkte;
    uint8_t fernkampf;  // ranged value
};

// Indexed by kind: pawn, knight, bishop, rook, queen, king.
inline constexpr std::array<TRollenspielWerte, 6> RollenspielTabelle{{
    {2, 0, 3, 3},
    {3, 0, 3, 2},
    {2, 0, 4, 1},
    {3, 1, 4, 0},
    {2, 0, 5, 1},
    {3, 1, 7, 0},
}};

// Mode 1: capture, 3: ranged; never below 1.
int8_t Schaden(const TFigur& angreifer, const TFigur& verteidiger, int32_t modus);

// After a change of kind: the values are raised to the new kind's.
void RollenspielAufwerten(TFigur& figur, TFigurArt art);

}  // namespace zorvan
