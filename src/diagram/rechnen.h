#pragma once
// Rounding helpers of the fitting code that report what does not fit; the
// plain numeric routines come from util/numerik.h.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

namespace zorvan::fitrechnung {

// Nearest integer, halves to even; nothing when it does not fit 64 bits.
inline std::optional<int64_t> RundeGanz(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return std::nullopt;
    return static_cast<int64_t>(r);
}

// Rounded to a whole number and held in [lo, hi]; NaN gives lo.
inline int64_t RundeBegrenzt(double v, int64_t lo, int64_t hi) {
    const double r = std::nearbyint(v);
    if (std::isnan(r) || r <= static_cast<double>(lo)) return lo;
    if (r >= static_cast<double>(hi)) return hi;
    return static_cast<int64_t>(r);
}

// x rounded to d decimal places (halves to even); nothing when the scaled
// value does not fit 64 bits. d >= 10 leaves x as it is.
inline std::optional<double> RundeAufStellenGeprueft(uint8_t d, double x) {
    if (d >= 10) return x;
    int64_t p = 1;
    for (uint8_t i = 0; i < d; ++i) p *= 10;
    const auto r = RundeGanz(static_cast<double>(p) * x);
    if (!r) return std::nullopt;
    return static_cast<double>(*r) / static_cast<double>(p);
}

}  // namespace zorvan::fitrechnung
