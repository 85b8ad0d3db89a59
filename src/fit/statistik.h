#pragma once
// Statistics, combinatorics and sorting of the chart and the fitting. Every
// routine accepts an empty array and gives the neutral result then.

#include <cstdint>
#include <span>

namespace zorvan {

// The largest absolute value; 0 for an empty array.
double MaxBetrag(std::span<const double> a);
// First index of a value above all before it, starting from 0.0 at index 0
// (so 0 when no value exceeds 0); -1 for an empty array.
int32_t IndexMaxWert(std::span<const double> a);
// First index of the smallest value (0 when all are equal); -1 when empty.
int32_t IndexMinWert(std::span<const double> a);
double Mittelwert(std::span<const double> a);
// Population standard deviation, computed in two passes.
double Standardabweichung(std::span<const double> a);
// (largest - smallest) / (n - 1); 0 for fewer than two values.
double Schrittweite(std::span<const double> a);
// Sum of |x| to the power |p|.
double PotenzSumme(std::span<const double> a, double p);

// n! in double precision: 1 for n <= 1, exact up to 22!, +Inf above 170!.
double Fakultaet(int64_t n);
// n choose k, multiplicatively; 0 when k < 0, k > n or n < 0.
double BinomialGanz(int64_t n, int64_t k);
// Whole n and k: BinomialGanz; otherwise Gamma(n+1)/(Gamma(k+1)*Gamma(n-k+1)).
double Binomialkoeffizient(double n, double k);
// Sum of the decimal digits of |v|.
int32_t Quersumme(int64_t v);

// Stable sort of the first n values: richtung != 0 ascending, 0 descending.
// NaN values go to the end.
void WerteSortieren(uint8_t richtung, int32_t n, std::span<double> a);
// Sorts the first n pairs (a[i], b[i]) by the b values, moving both.
void XYSortieren(uint8_t richtung, int32_t n, std::span<double> a, std::span<double> b);

// True when one value is above 0 and the other below.
bool Vorzeichenwechsel(double a, double b);

}  // namespace zorvan
