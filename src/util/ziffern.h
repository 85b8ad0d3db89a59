#pragma once
// Digit records in bases 2..36, used for hexadecimal colour texts.

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvan {

// Base and 256 digits, least significant first (ziffern[k] has weight basis^k).
struct TZiffernfolge {
    uint8_t basis = 10;
    std::array<uint8_t, 256> ziffern{};

    friend bool operator==(const TZiffernfolge&, const TZiffernfolge&) = default;
};

inline constexpr std::string_view Ziffernalphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Sum of digit(k) * basis^k; wraps modulo 2^64 instead of overflowing, since
// digit strings from records may be of any length.
int64_t ZiffernZuZahl(const TZiffernfolge& folge);

// Index of the highest digit of a value > 0 in the base; 0 otherwise.
uint8_t StellenIndex(int32_t basis, int64_t wert);

// The number held by `ein` written in `basis`.
void ZahlZuZiffern(const TZiffernfolge& ein, uint8_t basis, TZiffernfolge& aus);

// The text's characters as digits, the last character giving digit 0;
// a character outside the alphabet (lower case included) gives 255.
void TextZuZiffern(std::string_view text, uint8_t basis, TZiffernfolge& aus);

// The decimal digits of the value read as digits of `basis`.
void ZahlAlsZiffern(uint8_t basis, TZiffernfolge& aus, int64_t wert);

}  // namespace zorvan
