#pragma once
// Iterative least-squares fit of any model kind: start values from the
// data, damped normal equations of the free coefficients, and steps under
// the Levenberg-Marquardt rule. Fixed coefficients never move.

#include <cstdint>
#include <span>

#include "fit/anpassung.h"
#include "fit/linearsystem.h"
#include "fit/modelle.h"

namespace zorvan {

// Passes (accepted and rejected steps) after which a fit ends in any case.
inline constexpr int32_t MaxDurchlaeufe = 10000;

// How a fit went, for tests and diagnostics.
struct TAnpassungsVerlauf {
    int32_t Durchlaeufe = 0;  // passes made
    int32_t Schritte = 0;     // accepted steps, counted towards MaxIterationen
    int32_t Abgelehnt = 0;    // rejected steps
    double Lambda = 1.0;      // damping at the end
};

void LevenbergMarquardt(std::span<const double> x, std::span<const double> y,
                        TAnpassungsErgebnis& ergebnis, TAnpassungsOptionen optionen,
                        const TAnpassungsEinstellungen& einstellungen,
                        TAnpassungsVerlauf* verlauf = nullptr);
void LevenbergMarquardtStandard(std::span<const double> x, std::span<const double> y,
                                TAnpassungsErgebnis& ergebnis,
                                const TAnpassungsEinstellungen& einstellungen);

// Start values of the record's kind from the data, with the given fixed set.
TKoeffizienten Startwerte(std::span<const double> x, std::span<const double> y,
                          const TKoeffizientenMenge& fest, const TAnpassungsErgebnis& art);

// The damped step of the free coefficients (Werte; 0 for fixed ones) with
// the record's fixed set.
TKoeffizienten NormalGleichungen(std::span<const double> x, std::span<const double> y,
                                 const TAnpassungsErgebnis& modell, double lambda);

// A[i][j] := sum over the points of the partials by i and j, for all k
// coefficients (fixed ones give zero rows and columns).
void NormalMatrix(TLinearesSystem& a, const TAnpassungsErgebnis& modell, int k,
                  std::span<const double> x);

// Partial derivative of the model by coefficient index at x; 0 for a fixed
// index or one the kind does not have; a floating-point failure gives 0.
double ModellAbleitung(const TAnpassungsErgebnis& modell, uint8_t index, double x);

// ergebnis.Werte[i] := aktuell[i] + t * schritt[i], except for the indices
// fixed in either block; Fest becomes their union, Fehler stays.
void ParameterSchritt(const TKoeffizienten& aktuell, const TKoeffizienten& schritt,
                      TKoeffizienten& ergebnis, double t);

}  // namespace zorvan
