#include "util/geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvan {

double Abstand(TRealPunkt a, TRealPunkt b) {
    return Betrag2D(b.x - a.x, b.y - a.y);
}

double Betrag2D(double x, double y) {
    return std::sqrt(x * x + y * y);
}

double Skalarprodukt(TRealPunkt a, TRealPunkt b) {
    return a.x * b.x + a.y * b.y;
}

double WinkelZwischen(TRealPunkt a, TRealPunkt b) {
    const long double laengen = static_cast<long double>(Betrag2D(a.x, a.y)) * Betrag2D(b.x, b.y);
    if (laengen == 0.0L) return 0.0;
    // Rounding can push the quotient of (anti)parallel vectors just beyond
    // -1..1; clamped, (2, 5) against (-2, -5) gives 180 instead of 0.
    const long double quotient = std::clamp(Skalarprodukt(a, b) / laengen, -1.0L, 1.0L);
    constexpr long double pi = std::numbers::pi_v<long double>;
    return static_cast<double>(std::acos(quotient) * 360.0L / 2.0L / pi);
}

}  // namespace zorvan
