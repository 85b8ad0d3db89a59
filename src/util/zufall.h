#pragma once
// The match random generator: a small linear congruential generator whose whole
// state travels inside the game options, so that every instance of a network
// game draws the same values. Only seeding touches the run-time random source.

#include <array>
#include <cstdint>
#include <string>

namespace zorvan {

struct TZufallsGenerator {
    uint32_t x = 0;  // state
    uint32_t a = 0;  // multiplier
    uint32_t c = 0;  // increment
    uint32_t m = 0;  // modulus; 0 means "not seeded" and is never valid for drawing

    friend bool operator==(const TZufallsGenerator&, const TZufallsGenerator&) = default;
};

// Set of byte values 0..255: bit v of byte v / 8, least significant bit first.
using TByteMenge = std::array<uint8_t, 32>;

// Advances the generator one step and returns a value in 0..n-1 (0 for n < 2).
// A generator with m = 0 is invalid; it then keeps x unchanged after the
// multiply-add and draws as if m were 2^32, instead of dividing by zero.
int32_t ZufallsZahl(TZufallsGenerator& g, int32_t n);

// Seeds a generator from the run-time random source.
void ZufallsGeneratorStarten(TZufallsGenerator& g);

// The run-time random source: uniform in 0..k-1 (0 for k < 1).
// One generator per run, seeded once from the system's entropy source.
int32_t LaufzeitZufall(int32_t k);

bool MengeEnthaelt(const TByteMenge& menge, uint8_t wert);
void MengeHinzufuegen(TByteMenge& menge, uint8_t wert);

int32_t Mengenanzahl(const TByteMenge& menge);
uint8_t ZufallAusMenge(const TByteMenge& menge, TZufallsGenerator& g);

// A random text of digits and Latin letters, lo..hi-1 characters long.
std::string ZufallsText(int32_t lo, int32_t hi);

}  // namespace zorvan
