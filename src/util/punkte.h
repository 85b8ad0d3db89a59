#pragma once
// Integer points for squares, steps and sizes, and the eight directions.

#include <array>
#include <cstdint>

namespace zorvan {

struct TPunkt {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

// Index 0 is "no direction"; 1..8 run once round the eight neighbours.
inline constexpr std::array<TPunkt, 9> Richtungen{{
    {0, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

constexpr TPunkt Punkt(int32_t x, int32_t y) { return {x, y}; }

// a + b with each component wrapping round in 32 bits (operation 2 below),
// inline for the move generators' hot loops.
constexpr TPunkt PunkteSumme(TPunkt a, TPunkt b) {
    return {static_cast<int32_t>(static_cast<uint32_t>(a.x) + static_cast<uint32_t>(b.x)),
            static_cast<int32_t>(static_cast<uint32_t>(a.y) + static_cast<uint32_t>(b.y))};
}

// Operation 0: maximum, 2: sum, 6: (A.x, B.y), 8: midpoint (truncating); else A.
TPunkt PunkteVerknuepfen(TPunkt a, TPunkt b, uint8_t operation);

// Operation 2: add k to both, 9: multiply both by k; else the result stays.
void PunktMitZahl(TPunkt a, uint8_t operation, int32_t k, TPunkt& ergebnis);

constexpr bool PunkteGleich(TPunkt a, TPunkt b) { return a == b; }

// The direction table index of the step from a to b; 0 when it is no single step.
uint8_t RichtungsIndex(TPunkt a, TPunkt b);

// The step p->q mirrored at the direction p->r, applied to p.
void RichtungDrehen(TPunkt p, TPunkt q, TPunkt r, TPunkt& ergebnis);

}  // namespace zorvan
