/*
 * Applies the numbered series operations of TReihenOperation, either to one array in place or to X
 * and Y vectors. Each entry point copies its input first, so results can overwrite the arrays from
 * the front while later values are still computed from the originals; it returns how many leading
 * values are valid. X/Y cases that combine both series work pairwise on the shorter length, and
 * other cases run the single-array routine on X and on Y separately. Integration and
 * differentiation share single-step helpers, which the sign of ordnung runs forward or inverted.
 */
#include "fit/reihen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fit/gleitkomma.h"
#include "fit/modelle.h"
#include "fit/rechnen.h"
#include "fit/statistik.h"
#include "util/numerik.h"

namespace zorvan {

// The single-array switch has no case for 5, 6, 10, 14, 19, 21, 25 and 30, so there the array
// stays as it is and all its values count. Of these, only 21 and 30 also have no X/Y case.
const std::array<std::string, ReihenOperationenAnzahl> Reihenoperationen{
    "Sortieren",      "Addieren",
    "Multiplizieren", "Kehrwert",
    "Umkehren",       "Reißverschluss",
    "Aufspalten",     "Summieren",
    "Jeden x. Wert",  "Logarithmus",
    "Verstärkung",    "e-Funktion e^X",
    "Runden",         "Maximum",
    "Gewichtung",     "Integration",
    "Differentation", "Fouriertransformation",
    "Dezibel",        "Extrema finden",
    "Delta-X",        "Datenreihe trennen",
    "Schrittweite",   "Potenzieren X^w",
    "Gamma-Funktion", "Binomialkoeffizient",
    "Fakultät",       "Dividieren",
    "Hinterer Teil",  "Quersumme",
    "Zahlensystem",
};

TReihenOperation ReihenOperationErzeugen(uint8_t art, bool schalter, double parameter) {
    // The arguments come as art, schalter, parameter, but the braces follow the field order, so
    // parameter lands in Parameter and schalter in Schalter.
    return {art, parameter, schalter};
}

namespace {

using fitrechnung::RundeBegrenzt;

int32_t Anzahl(size_t n) {
    return static_cast<int32_t>(std::min<size_t>(n, std::numeric_limits<int32_t>::max()));
}

// Each value through f; a failing value becomes 0.
template <typename F>
void JederWert(std::span<double> a, F f) {
    for (double& v : a) v = Sicher([&] { return f(v); });
}

// A parameter that is no number asks for no step at all.
int8_t OrdnungAus(double p) {
    if (std::isnan(p)) return 0;
    // Bounded so a huge parameter cannot wrap the int8_t: 1000 asks for 127 steps, and -5 asks for
    // five inverse steps.
    return static_cast<int8_t>(RundeBegrenzt(p, -128, 127));
}

void Logarithmieren(std::span<double> a, double p) {
    const double basis = std::max(p, 0.0);
    // Only a base above 1 divides by its logarithm; any base up to 1 gives the natural logarithm.
    // Values <= 0 count as 0.0001, so with p = 10 they become -4 instead of -Inf or NaN.
    const double teiler = basis > 1.0 ? std::log(basis) : 1.0;
    JederWert(a, [&](double v) { return std::log(v <= 0.0 ? 0.0001 : v) / teiler; });
}

std::vector<double> Indizes(size_t n) {
    std::vector<double> i(n);
    for (size_t k = 0; k < n; ++k) i[k] = static_cast<double>(k);
    return i;
}

// One step of the running trapezoid integral over the shorter length. Example: x = -1, 0, 1 and y
// = 2, 2, 2 put the anchor at index 1 and give -2, 0, 2.
void IntegrierenEinmal(std::span<const double> x, std::span<double> y) {
    const size_t n = std::min(x.size(), y.size());
    if (n == 0) return;
    const std::vector<double> p(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    size_t anker = 0;
    for (size_t i = 0; i < n; ++i) {
        if (x[i] <= 0.0) anker = i;
    }
    y[anker] = 0.0;
    for (size_t i = anker + 1; i < n; ++i)
        y[i] = y[i - 1] + Flaeche({x[i - 1], p[i - 1]}, {x[i], p[i]});
    // Left of the anchor the sum runs backwards with negative widths for rising X. The test i-- >
    // 0 counts down to 0 without wrapping the unsigned index.
    for (size_t i = anker; i-- > 0;) y[i] = y[i + 1] + Flaeche({x[i + 1], p[i + 1]}, {x[i], p[i]});
}

// Backward difference quotient; fewer than two points leave y unchanged. Example: x = 0, 1, 2 and
// y = 0, 1, 4 give 1, 1, 3.
void DifferenzierenEinmal(std::span<const double> x, std::span<double> y) {
    const size_t n = std::min(x.size(), y.size());
    if (n < 2) return;
    const std::vector<double> p(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t i = 1; i < n; ++i) y[i] = Steigung({x[i], p[i]}, {x[i - 1], p[i - 1]});
    y[0] = y[1];
}

// Count of a pairwise X/Y operation.
int32_t Paare(const std::vector<double>& x, const std::vector<double>& y) {
    return Anzahl(std::min(x.size(), y.size()));
}

// Moves each turning point of Y, together with its X, to the front of both vectors and counts
// them; entries past the count keep their old values. Example: y = 1, 3, 2, 4 finds indexes 1 and
// 2.
int32_t Extrema(std::vector<double>& x, std::vector<double>& y, TReihenOperation op) {
    const size_t n = std::min(x.size(), y.size());
    const std::vector<double> x0 = x, y0 = y;
    size_t zahl = 0;
    for (size_t i = 2; i < n; ++i) {
        const double d0 = y0[i - 1] - y0[i - 2];
        const double d1 = y0[i] - y0[i - 1];
        // A difference of exactly 0 is no sign change, so the flat top of 1, 2, 2, 1 yields no
        // point.
        if (!Vorzeichenwechsel(d0, d1)) continue;
        // With Schalter set, a point is kept only when its incoming difference d0 has the
        // Vorzeichen of Parameter, so that sign picks either the peaks or the troughs.
        if (op.Schalter && Vorzeichen(d0) != Vorzeichen(op.Parameter)) continue;
        x[zahl] = x0[i - 1];
        y[zahl] = y0[i - 1];
        ++zahl;
    }
    return Anzahl(zahl);
}

}  // namespace

int32_t ReiheBearbeiten(std::span<double> a, TReihenOperation op) {
    const size_t n = a.size();
    if (n == 0) return 0;
    // c keeps the input, so cases that overwrite a from the front or write into a[0] still read
    // the originals.
    const std::vector<double> c(a.begin(), a.end());
    const double p = op.Parameter;
    switch (op.OperationsArt) {
        case 0:
            WerteSortieren(1, Anzahl(n), a);
            break;
        case 1:
            JederWert(a, [&](double v) { return v + p; });
            break;
        case 2:
            JederWert(a, [&](double v) { return v * p; });
            break;
        case 3:
            JederWert(a, [](double v) { return v == 0.0 ? 0.0 : 1.0 / v; });
            break;
        case 4:
            std::reverse(a.begin(), a.end());
            break;
        case 7:
            // The sum replaces only a[0]; the other values stay and the count is still n. The
            // maximum in case 13 behaves the same way.
            a[0] = Sicher([&] { return Summe(c); });
            break;
        case 8: {
            const auto s =
                static_cast<size_t>(RundeBegrenzt(p, 1, std::numeric_limits<int32_t>::max()));
            for (size_t i = 0; i < n; i += s) a[i / s] = c[i];
            return Anzahl((n - 1) / s + 1);
        }
        case 9:
            Logarithmieren(a, p);
            break;
        case 11:
            JederWert(a, [](double v) { return std::exp(v); });
            break;
        case 12: {
            const auto stellen = static_cast<uint8_t>(RundeBegrenzt(p, 0, 255));
            JederWert(a, [&](double v) { return RundeAufStellen(stellen, v); });
            break;
        }
        case 13:
            a[0] = MaxWert(c);
            break;
        case 15:
        case 16: {
            // With X = 0..n-1 the anchor is index 0, so the integral starts at 0 there: 1, 1, 1
            // becomes 0, 1, 2.
            const std::vector<double> i = Indizes(n);
            std::copy(c.begin(), c.end(), a.begin());
            if (op.OperationsArt == 15)
                Integrieren(i, a, OrdnungAus(p));
            else
                Differenzieren(i, a, OrdnungAus(p));
            break;
        }
        case 17: {
            const std::vector<double> i = Indizes(n);
            std::copy(i.begin(), i.end(), a.begin());
            break;
        }
        case 18:
            // 20 · log10 of each value; values <= 0 become 20 · log10(0.0001) = -80.
            Logarithmieren(a, 10.0);
            JederWert(a, [](double v) { return v * 20.0; });
            break;
        case 20:
            for (size_t i = 0; i + 1 < n; ++i) a[i] = Sicher([&] { return c[i + 1] - c[i]; });
            return Anzahl(n - 1);
        case 22:
            a[0] = Schrittweite(c);
            return 1;
        case 23:
            JederWert(a, [&](double v) { return std::pow(v, std::fabs(p)); });
            break;
        case 24:
            JederWert(a, [](double v) { return ElementarFunktion(6, v); });
            break;
        case 26:
            JederWert(a, [](double v) { return ElementarFunktion(6, v + 1.0); });
            break;
        case 27:
            JederWert(a, [&](double v) { return p == 0.0 ? 0.0 : v / p; });
            break;
        case 28: {
            // k is bounded to 0..n. With Schalter set, only the first k values count; otherwise
            // the tail moves forward. Example: n = 5 and p = 2 give c[2..4] in a[0..2] and the
            // count 3.
            const auto k = static_cast<size_t>(RundeBegrenzt(p, 0, static_cast<int64_t>(n)));
            if (op.Schalter) return Anzahl(k);
            for (size_t j = 0; j + k < n; ++j) a[j] = c[j + k];
            return Anzahl(n - k);
        }
        case 29:
            for (double& v : a) {
                const auto ganz = fitrechnung::RundeGanz(v);
                v = ganz ? Quersumme(*ganz) : 0.0;
            }
            break;
        default:
            break;
    }
    return Anzahl(n);
}

int32_t XYReiheBearbeiten(std::vector<double>& x, std::vector<double>& y, TReihenOperation op) {
    const size_t n = std::min(x.size(), y.size());
    const std::vector<double> x0 = x, y0 = y;
    const double p = op.Parameter;
    switch (op.OperationsArt) {
        case 0:
            // Pairs are ordered by their Y values; Schalter set sorts ascending, cleared
            // descending.
            XYSortieren(op.Schalter ? 1 : 0, Paare(x, y), x, y);
            return Paare(x, y);
        case 1:
            if (!op.Schalter) break;
            for (size_t i = 0; i < n; ++i) {
                x[i] = Sicher([&] { return x0[i] + y0[i]; });
                y[i] = Sicher([&] { return x0[i] - y0[i]; });
            }
            return Paare(x, y);
        case 2:
            if (!op.Schalter) break;
            for (size_t i = 0; i < n; ++i) {
                x[i] = Sicher([&] { return x0[i] * y0[i]; });
                y[i] = Sicher([&] { return p * x[i]; });
            }
            return Paare(x, y);
        case 5: {
            // X becomes x0[0], y0[0], x0[1], ... with the tail of the longer series appended; Y
            // stays. Example: x = 1, 2, 3 and y = 9 give 1, 9, 2, 3.
            x.clear();
            for (size_t i = 0; i < std::max(x0.size(), y0.size()); ++i) {
                if (i < x0.size()) x.push_back(x0[i]);
                if (i < y0.size()) x.push_back(y0[i]);
            }
            return Anzahl(x.size());
        }
        case 6:
            // Even indexes of the old X go to X and odd ones to Y. Example: X = 1, 2, 3, 4, 5
            // gives X = 1, 3, 5, Y = 2, 4 and the count 3.
            if (y.size() < x0.size() / 2) y.resize(x0.size() / 2, 0.0);
            for (size_t i = 0; i < x0.size(); ++i) (i % 2 == 0 ? x : y)[i / 2] = x0[i];
            return Anzahl((x0.size() + 1) / 2);
        case 10:
            for (size_t i = 0; i < n; ++i) {
                if (x0[i] != 0.0) x[i] = Sicher([&] { return y0[i] / x0[i]; });
            }
            return Paare(x, y);
        case 14:
            for (size_t i = 0; i < n; ++i) x[i] = Sicher([&] { return x0[i] * y0[i]; });
            return Paare(x, y);
        case 15:
            Integrieren(x, y, OrdnungAus(p));
            return Paare(x, y);
        case 16:
            Differenzieren(x, y, OrdnungAus(p));
            return Paare(x, y);
        case 17:
            Fourier(x, y, op.Schalter, OrdnungAus(p));
            return Anzahl(x.size());
        case 19:
            return Extrema(x, y, op);
        case 25:
            for (size_t i = 0; i < n; ++i) {
                // Y is n and X is k: x = 2 and y = 5 give X = 10 and Y = 0.1.
                x[i] = Sicher([&] { return Binomialkoeffizient(y0[i], x0[i]); });
                y[i] = x[i] == 0.0 ? 0.0 : Sicher([&] { return 1.0 / x[i]; });
            }
            return Paare(x, y);
        case 27:
            if (!op.Schalter) break;
            for (size_t i = 0; i < n; ++i) {
                x[i] = y0[i] == 0.0 ? 0.0 : Sicher([&] { return x0[i] / y0[i]; });
                y[i] = p == 0.0 ? x[i] : Sicher([&] { return x[i] / p; });
            }
            return Paare(x, y);
        default:
            break;
    }
    const int32_t zahl = ReiheBearbeiten(x, op);
    ReiheBearbeiten(y, op);
    return zahl;
}

void Integrieren(std::span<const double> x, std::span<double> y, int8_t ordnung) {
    for (int i = 0; i < ordnung; ++i) IntegrierenEinmal(x, y);
    for (int i = 0; i > ordnung; --i) DifferenzierenEinmal(x, y);
}

void Differenzieren(std::span<const double> x, std::span<double> y, int8_t ordnung) {
    for (int i = 0; i < ordnung; ++i) DifferenzierenEinmal(x, y);
    for (int i = 0; i > ordnung; --i) IntegrierenEinmal(x, y);
}

void Fourier(std::span<const double>, std::span<double>, bool, int8_t) {}

double Flaeche(TWertepaar a, TWertepaar b) {
    return (a.Y + b.Y) / 2.0 * (b.X - a.X);
}

double Steigung(TWertepaar a, TWertepaar b) {
    return a.X == b.X ? 0.0 : (a.Y - b.Y) / (a.X - b.X);
}

std::optional<int32_t> PunktSuchen(std::span<const double> a, double v, bool b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i] > v) == b) return Anzahl(i);
    }
    return std::nullopt;
}

}  // namespace zorvan
