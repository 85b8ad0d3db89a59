#pragma once
// Operations on data series: on one array or on X/Y pairs, numeric
// integration and differentiation, extrema and cutting.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fit/wertepaar.h"

namespace zorvan {

struct TReihenOperation {
    uint8_t OperationsArt = 0;  // 0..30, see Reihenoperationen
    double Parameter = 0.0;     // w, step, base, divisor, digits, count ...
    bool Schalter = false;      // variant switch of the operation
};

inline constexpr int ReihenOperationenAnzahl = 31;
extern const std::array<std::string, ReihenOperationenAnzahl> Reihenoperationen;

TReihenOperation ReihenOperationErzeugen(uint8_t art, bool schalter, double parameter);

// Changes a in place and returns how many values are valid afterwards (the
// array keeps its length). Failing arithmetic gives 0 for that value.
int32_t ReiheBearbeiten(std::span<double> a, TReihenOperation operation);

// Changes X and Y in place and returns how many values are valid. Pairwise
// operations work on the shorter length and count it. Interleaving grows X
// to hold both series, splitting grows Y when it is too short.
int32_t XYReiheBearbeiten(std::vector<double>& x, std::vector<double>& y,
                          TReihenOperation operation);

// ordnung times the running integral of Y over X (trapezoids, signed
// widths), 0 at the last point with x <= 0 or else at the first point; a
// negative ordnung differentiates instead. Works on the shorter length.
void Integrieren(std::span<const double> x, std::span<double> y, int8_t ordnung);
// ordnung times the slope of Y over X from the previous point (the first
// point takes the second's); a negative ordnung integrates instead.
void Differenzieren(std::span<const double> x, std::span<double> y, int8_t ordnung);
// Reserved for a transform; changes nothing.
void Fourier(std::span<const double> x, std::span<double> y, bool schalter, int8_t ordnung);

// Signed trapezoid area from a to b: (a.Y + b.Y) / 2 * (b.X - a.X).
double Flaeche(TWertepaar a, TWertepaar b);
// (a.Y - b.Y) / (a.X - b.X); 0 when a.X = b.X.
double Steigung(TWertepaar a, TWertepaar b);
// The first index i with (a[i] > v) == b.
std::optional<int32_t> PunktSuchen(std::span<const double> a, double v, bool b);

}  // namespace zorvan
