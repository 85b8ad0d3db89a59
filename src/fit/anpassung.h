#pragma once
// The fit driver: closed-form straight line, Levenberg-Marquardt for every
// other case, and the removal of outliers followed by one refit.

#include <array>
#include <cstdint>
#include <span>

#include "fit/modelle.h"

namespace zorvan {

struct TAnpassungsOptionen {
    int32_t Faktor = 10;  // lambda times this after a worse step, divided after a better one
    int32_t MaxIterationen = 1000;  // accepted steps at most
    double Genauigkeit = 1e-9;      // stop once lambda * 1e9 falls below

    friend bool operator==(const TAnpassungsOptionen&, const TAnpassungsOptionen&) = default;
};

inline constexpr TAnpassungsOptionen StandardAnpassungsOptionen{10, 1000, 1e-9};

// The fit settings held in a diagram.
struct TAnpassungsEinstellungen {
    uint8_t Modell = 0;  // kind 0..15; 0 = no fit
    bool AusreisserFiltern = false;
    double AusreisserProzent = 0.0;  // threshold in percent of the mean squared residual
    double XFehler = 0.0;            // x error-bar value, for the drawing only
    double YFehler = 0.0;            // y error-bar value; the line's standard errors come from it
    uint8_t FehlerModus = 0;         // error-bar mode 0..3
    TKoeffizientenMenge FesteKoeffizienten;
    bool StartwerteVorgeben = false;
    std::array<double, 8> StartKoeffizienten{};

    friend bool operator==(const TAnpassungsEinstellungen&,
                           const TAnpassungsEinstellungen&) = default;
};

// Fits the settings' model to the points (the shorter of X and Y counts).
// The caller's series are not changed.
void Anpassen(std::span<const double> x, std::span<const double> y, TAnpassungsErgebnis& ergebnis,
              TAnpassungsOptionen optionen, const TAnpassungsEinstellungen& einstellungen);
void AnpassenStandard(std::span<const double> x, std::span<const double> y,
                      TAnpassungsErgebnis& ergebnis, const TAnpassungsEinstellungen& einstellungen);

// Sum of squared residuals, accumulated in extended precision; 0 for no points.
double FehlerQuadratSumme(const TAnpassungsErgebnis& ergebnis, std::span<const double> x,
                          std::span<const double> y);

// Moves the points whose squared residual exceeds prozent percent of the
// mean squared residual out of the front of X and Y, keeping the order of
// the rest, and returns how many stay. A perfect fit removes nothing.
int32_t AusreisserEntfernen(double prozent, std::span<double> x, std::span<double> y,
                            const TAnpassungsErgebnis& ergebnis);

}  // namespace zorvan
