/*
 * Implements the shared numeric helpers over spans: extremes and their indices, sums, fills, range
 * checks, integer and real powers, decimal rounding and zero-padded number text. The index
 * searches hand IndexBesterWert a start value that fixes the tie-break, and IndexMinIntWert takes
 * that start from MaxIntWert. Rounding scales with GanzzahlPotenz. ZahlTextMitNullen pads using
 * the count from ZiffernAnzahl, and one template serves both the bool and the int range check.
 */
#include "util/numerik.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace zorvan {

int32_t MaxIntWert(std::span<const int32_t> a) {
    // Folding from 0 keeps the result at 0 or above: {-4, -2} gives 0, {3, 9} gives 9.
    return std::accumulate(a.begin(), a.end(), 0,
                           [](int32_t m, int32_t v) { return std::max(m, v); });
}

// Empty arrays were not allowed here; 0.0 is returned instead of reading past the end.
double MaxWert(std::span<const double> a) {
    if (a.empty()) return 0.0;
    // Starting from a[0] rather than 0 lets an all-negative array return its real maximum, unlike
    // MaxIntWert.
    double m = a[0];
    for (double v : a) m = std::max(m, v);
    return m;
}

double MinWert(std::span<const double> a) {
    if (a.empty()) return 0.0;
    double m = a[0];
    for (double v : a) m = std::min(m, v);
    return m;
}

int32_t IndexMaxIntWert(std::span<const int32_t> a) {
    return IndexBesterWert(a, 0, std::greater<>{});
}

int32_t IndexMinIntWert(std::span<const int32_t> a) {
    // The start is at least every element, so strict less-than moves only to a smaller value: {3,
    // 1, 1} starts at 3 and ends on index 1.
    return IndexBesterWert(a, MaxIntWert(a), std::less<>{});
}

double Summe(std::span<const double> a) {
    return std::accumulate(a.begin(), a.end(), 0.0);
}

uint8_t* FuelleBytes(std::span<uint8_t> a, uint8_t wert) {
    std::ranges::fill(a, wert);
    return a.data() + a.size();
}

void FuelleBoolListe(std::span<bool> a, bool wert) {
    std::ranges::fill(a, wert);
}
void FuelleIntListe(std::span<int32_t> a, int32_t wert) {
    std::ranges::fill(a, wert);
}
void FuelleVektor(std::span<double> a, double wert) {
    std::ranges::fill(a, wert);
}

namespace {

template <typename T>
bool AlleGleich(std::span<const T> a, T wert, int32_t ausser, int32_t bis, int32_t von) {
    if (a.empty()) return false;
    // Clamping both ends lets callers pass wide bounds: size 5, von -3, bis 10, ausser 2 checks
    // indices 0, 1, 3 and 4.
    const int64_t letzter = std::min<int64_t>(bis, static_cast<int64_t>(a.size()) - 1);
    for (int64_t i = std::max(von, 0); i <= letzter; ++i) {
        if (i != ausser && a[static_cast<size_t>(i)] != wert) return false;
    }
    return true;
}

}  // namespace

bool AlleGleichAusserInt(std::span<const int32_t> a, int32_t wert, int32_t ausser, int32_t bis,
                         int32_t von) {
    return AlleGleich(a, wert, ausser, bis, von);
}

bool AlleGleichAusser(std::span<const bool> a, bool wert, int32_t ausser, int32_t bis,
                      int32_t von) {
    return AlleGleich(a, wert, ausser, bis, von);
}

int64_t GanzzahlPotenz(int64_t basis, uint32_t n) {
    uint64_t ergebnis = 1;
    // Multiplying in uint64_t makes the wrap defined, and the cast back is modular, so a negative
    // base still comes out right: (-2)^3 gives -8.
    for (uint32_t i = 0; i < n; ++i) ergebnis *= static_cast<uint64_t>(basis);
    return static_cast<int64_t>(ergebnis);
}

double RealPotenz(uint32_t n, double x) {
    double ergebnis = 1.0;
    for (uint32_t i = 0; i < n; ++i) ergebnis *= x;
    return ergebnis;
}

double RundeAufStellen(uint8_t d, double x) {
    if (d >= 10) return x;
    // Scaled and divided in extended precision so that halves round the same on
    // every machine.
    const auto p = static_cast<long double>(GanzzahlPotenz(10, d));
    // nearbyint follows the current rounding mode; under the default mode, d = 1 and x = 0.25
    // scale to 2.5, which rounds to 2 and gives 0.2.
    const long double gerundet = std::nearbyint(p * x);
    // The rounded value must fit a 64-bit integer; larger values stay as they are.
    constexpr long double grenze = 9223372036854775808.0L;  // 2^63
    // The test is written as a negated range check, so NaN and the infinities, which fail both
    // comparisons, also return x unchanged.
    if (!(gerundet >= -grenze && gerundet < grenze)) return x;
    // Through the integer: -0.0 never comes out (a small negative x gives +0.0).
    return static_cast<double>(static_cast<long double>(static_cast<int64_t>(gerundet)) / p);
}

uint8_t ZiffernAnzahl(int32_t n) {
    const auto wert = static_cast<uint32_t>(n);
    uint8_t k = 0;
    // The power is kept in 64 bits so it can pass 4294967295 without wrapping; n = 100 counts 1,
    // 10 and 100 and gives 3.
    for (uint64_t zehnHochK = 1; zehnHochK <= wert; zehnHochK *= 10) ++k;
    return k;
}

std::string ZahlTextMitNullen(int32_t n, uint8_t breite) {
    const std::string ziffern = std::to_string(static_cast<uint32_t>(n));
    // ZiffernAnzahl(0) is 0 while to_string gives "0", hence the floor of 1; n = 7 with breite 2
    // gives "07", and a longer number such as 123 is never cut.
    const size_t laenge = std::max<size_t>(ZiffernAnzahl(n), 1);
    return std::string(breite > laenge ? breite - laenge : 0, '0') + ziffern;
}

}  // namespace zorvan
