#include "util/elo.h"

#include <cmath>

namespace zorvan {

namespace {

long double Erwartung(long double d, long double rGegner, long double rEigen) {
    // Scale 0 is never used by a match; take the limit instead of dividing by it.
    if (d == 0.0L) return rEigen > rGegner ? 1.0L : rEigen < rGegner ? 0.0L : 0.5L;
    return 1.0L / (std::pow(10.0L, (rGegner - rEigen) / d) + 1.0L);
}

}  // namespace

double EloErwartung(double d, double rGegner, double rEigen) {
    return static_cast<double>(Erwartung(d, rGegner, rEigen));
}

double EloAenderung(double d, double k, double s, double rGegner, double rEigen) {
    // The expectation passes through double, as the routine's result did.
    const long double erwartung = EloErwartung(d, rGegner, rEigen);
    return static_cast<double>(static_cast<long double>(k) *
                               (static_cast<long double>(s) - erwartung));
}

double LogSkaliert(int32_t n, double x) {
    if (n <= 1) return 0.0;
    return static_cast<double>(std::log10(static_cast<long double>(n - 1)) *
                               static_cast<long double>(x));
}

}  // namespace zorvan
