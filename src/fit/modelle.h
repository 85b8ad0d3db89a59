#pragma once
// The sixteen model kinds of the curve fit: records, evaluation with
// derivatives and antiderivatives, inverse, zeros, tangent and Gamma.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

namespace zorvan {

// Coefficient indices 0..255 (bit i = coefficient i) held fixed.
using TKoeffizientenMenge = std::bitset<256>;

struct TKoeffizienten {
    std::array<double, 8> Werte{};   // a, b, c, d, e, f, g, h
    std::array<double, 8> Fehler{};  // standard error of each
    TKoeffizientenMenge Fest;

    friend bool operator==(const TKoeffizienten&, const TKoeffizienten&) = default;
};

struct TAnpassungsErgebnis {
    uint8_t Modell = 0;
    // 0 the model; -k its k-th derivative; +k its k-th antiderivative.
    int8_t Ordnung = 0;
    TKoeffizienten Koeffizienten;

    friend bool operator==(const TAnpassungsErgebnis&, const TAnpassungsErgebnis&) = default;
};

// [0] name of x, [1] name of y, [2] and [3] spare.
using TKoeffizientenNamen = std::array<std::string, 4>;

inline constexpr int ModellAnzahl = 16;
inline constexpr std::array<uint8_t, ModellAnzahl> Koeffizientenanzahl{0, 2, 3, 4, 3, 5, 4, 4,
                                                                       4, 5, 5, 4, 4, 7, 4, 4};
extern const std::array<std::string, ModellAnzahl> Modellnamen;

// Number of coefficients of a kind; 0 for kinds beyond the table.
int KoeffizientenZahl(uint8_t modell);

// Value of the record at x for its order; any floating-point failure gives 0.
double ModellWert(const TAnpassungsErgebnis& modell, double x);
// The value without a guard, for a pass under one guard (OhneFehler).
double ModellWertUngeschuetzt(const TAnpassungsErgebnis& modell, double x);
// The same for an order given apart from the record (wider than a byte).
double ModellWertOrdnung(const TAnpassungsErgebnis& modell, int ordnung, double x);

// umkehren false: ModellWert at wert; true: an x where the model takes wert.
double ModellUmkehrung(const TAnpassungsErgebnis& modell, bool umkehren, double wert);
// Clears nullstellen and writes up to two zeros into Werte[0] and Werte[1].
void ModellNullstellen(const TAnpassungsErgebnis& modell, TKoeffizienten& nullstellen);
// The tangent at x as a kind-1 record of order 0.
void Tangente(const TAnpassungsErgebnis& modell, TAnpassungsErgebnis& tangente, double x);

// 0 x, 1 sin, 2 exp, 3 ln, 4 sqrt, 6 Gamma, others x (kind taken modulo 128).
double ElementarFunktion(uint8_t art, double x);
// For Gamma (kind 6) order 0 is the value and -1 the derivative; other
// orders give 0. Gamma uses Stirling's formula off the whole numbers.
double ElementarFunktionOrdnung(uint8_t art, int8_t ordnung, double x);
// ln of that Gamma (order 0), finite where the Gamma itself overflows;
// -Inf where the Gamma is 0.
double GammaLogarithmus(double x);

void ErgebnisLeeren(TAnpassungsErgebnis& ergebnis);
void KoeffizientenLeeren(TKoeffizienten& koeffizienten);
void VektorLeeren(std::array<double, 8>& vektor);
// Fills Werte and Fest; Fehler keeps its contents.
void KoeffizientenErzeugen(TKoeffizienten& koeffizienten, const TKoeffizientenMenge& fest, double a,
                           double b, double c, double d, double e, double f, double g, double h);
TKoeffizientenNamen KoeffizientenNamenErzeugen(std::string x, std::string y, std::string drei,
                                               std::string vier);

}  // namespace zorvan
