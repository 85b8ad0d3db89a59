/*
 * Builds records of every model kind, each paired with a lambda that writes the same curve out
 * directly. Tests compare ModellWert against the lambda, and Ableitung against its numeric slope.
 * Modell fills only the kind, the order and the eight values. Fehler and Fest keep their defaults.
 * Kind 11 appears twice, once with b negative so its root's argument can turn negative.
 */
#pragma once
// One well-behaved record of every model kind, shared by the model and the
// fitting tests.

#include <array>
#include <cmath>
#include <functional>

#include "fit/modelle.h"

namespace zorvan::testdaten {

// Order defaults to 0, the plain curve value; only the first len(werte) slots matter to each kind,
// the rest stay 0.
inline TAnpassungsErgebnis Modell(uint8_t art, std::array<double, 8> werte, int8_t ordnung = 0) {
    TAnpassungsErgebnis m;
    m.Modell = art;
    m.Ordnung = ordnung;
    m.Koeffizienten.Werte = werte;
    return m;
}

// The Poisson example divides by the model's own kind-6 Gamma rather than std::tgamma, which the
// Gamma test shows differs off whole numbers by up to about 1e-3, far above the 1e-12 tolerance.
inline double StirlingGamma(double x) {
    return ElementarFunktion(6, x);
}

struct TBeispiel {
    TAnpassungsErgebnis modell;
    std::function<double(double)> formel;  // the formula written out independently
};

// Coefficients chosen so that every kind is smooth around x = 0.7.
inline std::array<TBeispiel, 16> Beispiele() {
    using std::cos, std::exp, std::log, std::pow, std::sin, std::sqrt;
    // Each lambda fixes the coefficient order of its kind; for kind 2, {1.5, 0.4, -1} means -1 +
    // 1.5·exp(0.4x), with the additive constant last.
    return {{
        {Modell(1, {2, 1}), [](double x) { return 1 + 2 * x; }},
        {Modell(2, {1.5, 0.4, -1}), [](double x) { return -1 + 1.5 * exp(0.4 * x); }},
        {Modell(3, {2, 0.3, 1.7, 0.5}),
         [](double x) { return 0.5 + 2 * exp(-(x - 0.3) * (x - 0.3) / 1.7); }},
        {Modell(4, {1.2, 0.8, -0.5}), [](double x) { return 1.2 * x + 0.8 / x - 0.5; }},
        {Modell(5, {1, -2, 0.5, 0.3, -0.1}),
         [](double x) { return 1 - 2 * x + 0.5 * x * x + 0.3 * x * x * x - 0.1 * x * x * x * x; }},
        {Modell(6, {1, 2, 1.5, 0.3}), [](double x) { return 1 + 2 * sin(1.5 * x + 0.3); }},
        {Modell(7, {1, 2, 1.5, 0.3}), [](double x) { return 1 + 2 * log(1.5 * x + 0.3); }},
        {Modell(8, {2, 1.7, 0.6, -1}), [](double x) { return -1 + 2 * pow(1.7, 0.6 * x); }},
        {Modell(9, {2, -0.3, 1.5, 0.2, 1}),
         [](double x) { return 2 * exp(-0.3 * x) * sin(1.5 * x + 0.2) + 1; }},
        {Modell(10, {2, -0.3, 1, 0.5, -1}),
         [](double x) { return 2 * exp(-0.3 * x) + exp(0.5 * x) - 1; }},
        {Modell(11, {2, 1, 0.5, 0.2}), [](double x) { return 0.2 + 2 * sqrt(1 + 0.5 * x); }},
        // Where c x + b < 0 the slopes change sign with the root's argument.
        {Modell(11, {2, -1, 0.5, 0.2}), [](double x) { return 0.2 + 2 * sqrt(fabs(0.5 * x - 1)); }},
        {Modell(12, {2.5, 1.3, 0.1, 3}),
         [](double x) {
             // At x = 0.7 the Gamma argument is 1.3·0.7 + 1 = 1.91, a non-integer, so the Stirling
             // branch is used.
             return 0.1 + 3 * pow(2.5, 1.3 * x) * exp(-2.5) / StirlingGamma(1.3 * x + 1);
         }},
        {Modell(13, {2, 0.3, 1.7, 1, -1, 0.8, 0.5}),
         [](double x) {
             // The second bell has height 1 (coefficient index 3), centre -1, width divisor 0.8,
             // and the offset 0.5 comes last at index 6.
             return 0.5 + 2 * exp(-(x - 0.3) * (x - 0.3) / 1.7) + exp(-(x + 1) * (x + 1) / 0.8);
         }},
        {Modell(14, {1.5, 0.3, 0.02, 0.1}),
         [](double x) { return 0.1 + sqrt(1.5 + 0.3 / (x * x) + 0.02 / (x * x * x * x)); }},
        {Modell(15, {1.1, 0.2, 2, 0.5}),
         [](double x) { return 0.5 + 2 * cos(1.1 * x + 0.2) * cos(1.1 * x + 0.2); }},
    }};
}

// Central difference of f at x.
inline double Ableitung(const std::function<double(double)>& f, double x, double h = 1e-6) {
    // The error shrinks as h², but rounding in f grows as 1/h; callers therefore compare with a
    // tolerance of about 1e-6.
    return (f(x + h) - f(x - h)) / (2 * h);
}

}  // namespace zorvan::testdaten
