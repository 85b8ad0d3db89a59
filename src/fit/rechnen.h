#pragma once
// Rounding helpers of the fitting code that report what does not fit; the
// plain numeric routines come from util/numerik.h.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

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

}  // namespace zorvan::fitrechnung
