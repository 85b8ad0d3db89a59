/*
 * Computes statistics, combinatorics and sorting over spans of doubles. Sorting never moves values
 * while it compares them. Instead, a stable sort orders indexes by key and the values are then
 * copied into that order, so XYSortieren can reorder two arrays with the order computed from one
 * of them. Binomialkoeffizient takes the integer product path for whole arguments and a Gamma
 * quotient otherwise.
 */
#include "fit/statistik.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "fit/modelle.h"
#include "fit/rechnen.h"
#include "util/numerik.h"

namespace zorvan {

double MaxBetrag(std::span<const double> a) {
    if (a.empty()) return 0.0;
    // This covers negative values: for -5 and 3 the result is 5.
    return std::max(std::fabs(MaxWert(a)), std::fabs(MinWert(a)));
}

int32_t IndexMaxWert(std::span<const double> a) {
    return IndexBesterWert(a, 0.0, std::greater<>{});
}

int32_t IndexMinWert(std::span<const double> a) {
    return IndexBesterWert(a, MaxWert(a), std::less<>{});
}

double Mittelwert(std::span<const double> a) {
    if (a.empty()) return 0.0;
    return Summe(a) / static_cast<double>(a.size());
}

double Standardabweichung(std::span<const double> a) {
    if (a.empty()) return 0.0;
    const double m = Mittelwert(a);
    double q = 0.0;
    for (double v : a) q += (v - m) * (v - m);
    return std::sqrt(q / static_cast<double>(a.size()));
}

double Schrittweite(std::span<const double> a) {
    if (a.size() < 2) return 0.0;
    return (MaxWert(a) - MinWert(a)) / static_cast<double>(a.size() - 1);
}

double PotenzSumme(std::span<const double> a, double p) {
    double s = 0.0;
    for (double v : a) s += std::pow(std::fabs(v), std::fabs(p));
    return s;
}

double Fakultaet(int64_t n) {
    // 171! exceeds the largest double. For n <= 1 the loop does not run and the result is 1.
    if (n > 170) return HUGE_VAL;
    double f = 1.0;
    for (int64_t i = 2; i <= n; ++i) f *= static_cast<double>(i);
    return f;
}

double BinomialGanz(int64_t n, int64_t k) {
    if (n < 0 || k < 0 || k > n) return 0.0;
    k = std::min(k, n - k);
    // C(n, k) >= 2^k once n >= 2k: beyond 1100 factors it overflows anyway.
    if (k > 1100) return HUGE_VAL;
    double c = 1.0;
    for (int64_t i = 1; i <= k; ++i)
        c = c * static_cast<double>(n - k + i) / static_cast<double>(i);
    return std::nearbyint(c);
}

double Binomialkoeffizient(double n, double k) {
    const auto ng = fitrechnung::RundeGanz(n);
    const auto kg = fitrechnung::RundeGanz(k);
    // Only exactly whole arguments take the integer path; 2.5 goes to the Gamma quotient.
    if (ng && kg && static_cast<double>(*ng) == n && static_cast<double>(*kg) == k)
        return BinomialGanz(*ng, *kg);
    const double gk = ElementarFunktion(6, k + 1.0), gnk = ElementarFunktion(6, n - k + 1.0);
    if (gk == 0.0 || gnk == 0.0) return 0.0;
    const double gn = ElementarFunktion(6, n + 1.0), d = gk * gnk;
    if (std::isfinite(gn) && std::isfinite(d)) return gn / d;
    // A Gamma beyond the range of a double: the same quotient through the
    // logarithms.
    return std::exp(GammaLogarithmus(n + 1.0) - GammaLogarithmus(k + 1.0) -
                    GammaLogarithmus(n - k + 1.0));
}

int32_t Quersumme(int64_t v) {
    // Negating in unsigned arithmetic also handles the smallest int64_t; -123 gives 6.
    uint64_t rest = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    int32_t summe = 0;
    for (; rest > 0; rest /= 10) summe += static_cast<int32_t>(rest % 10);
    return summe;
}

namespace {

// Ascending or descending by key, NaN last; equal keys keep their order.
bool Vorher(bool aufsteigend, double a, double b) {
    // Two NaNs, or a NaN before a number, compare as not before, so the stable sort keeps their
    // order.
    if (std::isnan(a) || std::isnan(b)) return !std::isnan(a) && std::isnan(b);
    return aufsteigend ? a < b : a > b;
}

// The order in which the first m keys are to stand.
std::vector<size_t> Reihenfolge(bool aufsteigend, std::span<const double> schluessel) {
    std::vector<size_t> ordnung(schluessel.size());
    std::iota(ordnung.begin(), ordnung.end(), size_t{0});
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](size_t i, size_t j) {
        return Vorher(aufsteigend, schluessel[i], schluessel[j]);
    });
    return ordnung;
}

void Anordnen(const std::vector<size_t>& ordnung, std::span<double> a) {
    // Only the first m values are copied, since a[i] is overwritten while later entries still read
    // from them.
    const std::vector<double> kopie(a.begin(),
                                    a.begin() + static_cast<std::ptrdiff_t>(ordnung.size()));
    for (size_t i = 0; i < ordnung.size(); ++i) a[i] = kopie[ordnung[i]];
}

size_t Anzahl(int32_t n, size_t groesse) {
    return n <= 0 ? 0 : std::min(static_cast<size_t>(n), groesse);
}

}  // namespace

void WerteSortieren(uint8_t richtung, int32_t n, std::span<double> a) {
    const size_t m = Anzahl(n, a.size());
    Anordnen(Reihenfolge(richtung != 0, a.first(m)), a);
}

void XYSortieren(uint8_t richtung, int32_t n, std::span<double> a, std::span<double> b) {
    const size_t m = Anzahl(n, std::min(a.size(), b.size()));
    // The order comes from b before either array moves, so pairs stay together.
    const auto ordnung = Reihenfolge(richtung != 0, b.first(m));
    Anordnen(ordnung, a);
    Anordnen(ordnung, b);
}

bool Vorzeichenwechsel(double a, double b) {
    // A 0 on either side counts as no change.
    return (a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0);
}

}  // namespace zorvan
