#pragma once
// Rating formulas of the end of a match. Computed in extended precision and
// rounded to double at the end, so ratings round the same on every machine.

#include <cstdint>

namespace zorvan {

// Expected score of a player rated rEigen against rGegner with scale d.
double EloErwartung(double d, double rGegner, double rEigen);

// k * (s - expectation); s is 1 for a win, 0.5 for a draw, 0 for a loss.
double EloAenderung(double d, double k, double s, double rGegner, double rEigen);

// Log10(n - 1) * x for n > 1, else 0: the weight for the number of opponents.
double LogSkaliert(int32_t n, double x);

}  // namespace zorvan
