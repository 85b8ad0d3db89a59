#pragma once
// Zeros of a*e^(b x) + c*e^(d x) + e, found numerically.

#include <utility>

namespace zorvan {

// Up to two zeros in ascending order; a missing zero is 0. The sum has at
// most one turning point, so each side of it is searched for a sign change
// and bisected. Overflow while searching far out is no failure.
std::pair<double, double> ZerfallNullstellen(double a, double b, double c, double d, double e);

}  // namespace zorvan
