#pragma once
// Small numeric helpers of the fitting code. The foundation grows its own
// versions of some of these; fold them once both are in.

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

inline double RundeAufStellen(uint8_t d, double x) {
    return RundeAufStellenGeprueft(d, x).value_or(x);
}

// x^n by repeated multiplication.
inline double RealPotenz(int n, double x) {
    double p = 1.0;
    for (int i = 0; i < n; ++i) p *= x;
    return p;
}

// 1 for v >= 0 (zero included), else -1.
inline int Vorzeichen(double v) {
    return v < 0.0 ? -1 : 1;
}

// Callers make sure the array is not empty.
inline double MaxWert(std::span<const double> a) {
    double m = a[0];
    for (double v : a) m = std::max(m, v);
    return m;
}

inline double MinWert(std::span<const double> a) {
    double m = a[0];
    for (double v : a) m = std::min(m, v);
    return m;
}

inline double Summe(std::span<const double> a) {
    double s = 0.0;
    for (double v : a) s += v;
    return s;
}

}  // namespace zorvan::fitrechnung
