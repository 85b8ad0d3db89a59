#pragma once
// Small numeric routines shared by the rules, the seating, the computer player
// and the lobby: extremes and sums with fixed tie-breaks, fills, conditional
// values, powers, rounding to decimal places and digit counts.
// Arrays are spans; an empty span is the empty array.

#include <cstdint>
#include <span>
#include <string>

#include "util/rangsortierung.h"

namespace zorvan {

// The index the walk ends on when it starts at index 0 with `start` as the
// best value and takes every element that beats the best so far (strictly):
// the first index of the extreme. -1 for an empty array.
template <typename T, typename Besser>
int32_t IndexBesterWert(std::span<const T> a, T start, Besser besser) {
    if (a.empty()) return -1;
    int32_t index = 0;
    T best = start;
    for (size_t i = 0; i < a.size(); ++i) {
        if (besser(a[i], best)) {
            best = a[i];
            index = static_cast<int32_t>(i);
        }
    }
    return index;
}

// max(0, every element): never below 0.
int32_t MaxIntWert(std::span<const int32_t> a);
// Running maximum (minimum) from element 0; 0.0 for an empty array.
double MaxWert(std::span<const double> a);
double MinWert(std::span<const double> a);
// First index of the maximum, 0 when no element exceeds 0; -1 when empty.
int32_t IndexMaxIntWert(std::span<const int32_t> a);
// First index of the minimum, 0 when all equal the maximum; -1 when empty.
int32_t IndexMinIntWert(std::span<const int32_t> a);
double Summe(std::span<const double> a);

// Returns the position after the last byte.
uint8_t* FuelleBytes(std::span<uint8_t> a, uint8_t wert);
void FuelleBoolListe(std::span<bool> a, bool wert);
void FuelleIntListe(std::span<int32_t> a, int32_t wert);
void FuelleVektor(std::span<double> a, double wert);

// False for an empty array; otherwise whether a[i] == wert for every i in
// max(von, 0)..min(bis, last) other than `ausser` (true for an empty range).
bool AlleGleichAusserInt(std::span<const int32_t> a, int32_t wert, int32_t ausser, int32_t bis,
                         int32_t von);
bool AlleGleichAusser(std::span<const bool> a, bool wert, int32_t ausser, int32_t bis, int32_t von);

inline void PaarKopieren(const TIntPaar& quelle, TIntPaar& ziel) {
    ziel = quelle;
}

constexpr int32_t WennDann(int32_t a, int32_t b, bool bedingung) {
    return bedingung ? a : b;
}
constexpr int32_t WennDannSonstNull(int32_t a, bool bedingung) {
    return bedingung ? a : 0;
}
constexpr int32_t BoolZuInt(bool b) {
    return b ? 1 : 0;
}
constexpr bool IntZuBool(int32_t n) {
    return n >= 1;
}
constexpr int32_t BoolZuVorzeichen(bool b) {
    return b ? 1 : -1;
}
// 1 for a value >= 0 (zero included), else -1.
constexpr int8_t Vorzeichen(double x) {
    return x >= 0.0 ? 1 : -1;
}

// base multiplied n times into 1; the 64-bit products wrap.
int64_t GanzzahlPotenz(int64_t basis, uint32_t n);
double RealPotenz(uint32_t n, double x);

// x rounded to d decimal places, halves to even; x itself for d >= 10 or
// when the scaled value does not fit a 64-bit integer.
double RundeAufStellen(uint8_t d, double x);

// Decimal digits of n taken as unsigned 32-bit: 0 for 0, 10 for negative values.
uint8_t ZiffernAnzahl(int32_t n);

// n taken as unsigned 32-bit, with leading zeros up to `breite` characters.
std::string ZahlTextMitNullen(int32_t n, uint8_t breite);

}  // namespace zorvan
