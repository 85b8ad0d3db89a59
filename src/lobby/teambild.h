#pragma once
// The icon of a team in the main image list.

#include <cstdint>

namespace zorvan {

// Team 0 (none) -> 22, teams 1..4 -> 0, 21, 3, 6; -1 for any other number.
constexpr int32_t BildIndexZuTeam(int32_t team) {
    switch (team) {
        case 0: return 22;
        case 1: return 0;
        case 2: return 21;
        case 3: return 3;
        case 4: return 6;
        default: return -1;
    }
}

}  // namespace zorvan
