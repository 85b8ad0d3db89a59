#pragma once
// Allocation-free walks over the squares that the geometry routines return as
// lists; the legality test and the move counters run them in their hot loops.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "util/punkte.h"

namespace zorvan::felder {

constexpr int32_t Vorzeichen(int32_t v) {
    return v == 0 ? 0 : (v >= 1 ? 1 : -1);
}

// Calls f(square) for the squares strictly between a and b, from a towards b;
// stops early when f returns false. Returns false when it was stopped.
template <class F>
bool Zwischen(TPunkt a, TPunkt b, F&& f) {
    const int32_t n = std::max({std::abs(b.x - a.x) - 1, std::abs(b.y - a.y) - 1, 0});
    const TPunkt s{Vorzeichen(b.x - a.x), Vorzeichen(b.y - a.y)};
    for (int32_t i = 1; i <= n; ++i) {
        if (!f(TPunkt{a.x + i * s.x, a.y + i * s.y})) return false;
    }
    return true;
}

inline constexpr TPunkt SpringerSchritte[8] = {{-2, -1}, {-2, 1}, {2, 1},   {2, -1},
                                               {1, 2},   {-1, 2}, {-1, -2}, {1, -2}};
inline constexpr TPunkt LaeuferRichtungen[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
inline constexpr TPunkt TurmRichtungen[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

}  // namespace zorvan::felder
