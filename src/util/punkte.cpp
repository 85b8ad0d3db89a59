#include "util/punkte.h"

#include <algorithm>

namespace zorvan {

namespace {

// 32-bit sums and products wrap round, as stored files expect, instead of
// overflowing; points from files may hold any value.
int32_t Plus(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t Mal(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace

TPunkt PunkteVerknuepfen(TPunkt a, TPunkt b, uint8_t operation) {
    switch (operation) {
        case 0: return {std::max(a.x, b.x), std::max(a.y, b.y)};
        case 2: return PunkteSumme(a, b);
        case 6: return {a.x, b.y};
        case 8: return {Plus(a.x, b.x) / 2, Plus(a.y, b.y) / 2};
        default: return a;
    }
}

void PunktMitZahl(TPunkt a, uint8_t operation, int32_t k, TPunkt& ergebnis) {
    if (operation == 2) {
        ergebnis = {Plus(a.x, k), Plus(a.y, k)};
    } else if (operation == 9) {
        ergebnis = {Mal(a.x, k), Mal(a.y, k)};
    }
}

uint8_t RichtungsIndex(TPunkt a, TPunkt b) {
    // Computed on the low 16 bits of the coordinates, as signed values.
    const auto dx = static_cast<int16_t>(static_cast<uint16_t>(b.x) - static_cast<uint16_t>(a.x));
    const auto dy = static_cast<int16_t>(static_cast<uint16_t>(b.y) - static_cast<uint16_t>(a.y));
    for (uint8_t i = 1; i < Richtungen.size(); ++i) {
        if (Richtungen[i].x == dx && Richtungen[i].y == dy) return i;
    }
    return 0;
}

void RichtungDrehen(TPunkt p, TPunkt q, TPunkt r, TPunkt& ergebnis) {
    const int d1 = RichtungsIndex(p, q);
    const int d2 = RichtungsIndex(p, r);
    const int k = ((2 * d2 - d1 + 7) % 8) + 1;  // C++ % keeps the dividend's sign, as needed
    const TPunkt schritt = Richtungen[static_cast<size_t>(k)];
    ergebnis = {Plus(p.x, schritt.x), Plus(p.y, schritt.y)};
}

}  // namespace zorvan
