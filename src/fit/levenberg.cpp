/*
 * Fits the nonlinear models by Levenberg–Marquardt. Startwerte guesses coefficients from the
 * series. Each pass then builds damped normal equations from the partial derivatives of the free
 * coefficients, solves them for a step, and keeps the step only when the squared-error sum does
 * not grow. Lambda shrinks by the factor after an accepted step and grows by it after a rejected
 * one. For the damped oscillation, exponentials and sines from an error sum are reused when the
 * coefficients match bit for bit. Each pass runs under one guard, falling back to one guard per
 * value after any failure flag.
 */
#include "fit/levenberg.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <vector>

#include "fit/gleitkomma.h"
#include "fit/rechnen.h"
#include "fit/reihen.h"
#include "fit/statistik.h"
#include "util/numerik.h"

namespace zorvan {
namespace {

using TWerte = std::array<double, 8>;

double Gauss(double x, double mitte, double breite) {
    // A width of 0 raises the divide-by-zero flag through Geteilt, so the surrounding guard yields
    // 0.
    return std::exp(Geteilt(-(x - mitte) * (x - mitte), breite));
}

// Partials of one bell a*exp(-(x-b)^2/c): index 0 by height, 1 by centre,
// 2 by width. A width of 0 gives the fixed values.
double GaussPartiell(double a, double b, double c, int index, double x) {
    // The width-0 values avoid the division: the height slope is 1 only exactly at the centre, and
    // the centre and width slopes take the fixed 1e9.
    if (c == 0.0) {
        if (index == 0) return x == b ? 1.0 : 0.0;
        return 1e9;
    }
    const double e = Gauss(x, b, c);
    if (index == 0) return e;
    // d/db of a·exp(-(x-b)²/c) is 2a(x-b)/c·e; the width slope below is a(x-b)²/c²·e.
    if (index == 1) return (x - b) * Geteilt(2.0 * a, c) * e;
    return Geteilt(a, c * c) * (x - b) * (x - b) * e;
}

// Partial derivative of the model by the coefficient with this index at x, without a guard;
// callers wrap it in Sicher or run it inside an OhneFehler pass. Unknown kinds give 0.
double Partiell(uint8_t modell, const TWerte& k, int index, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    switch (modell) {
        case 1:
            // b + a x: the a slope is x, the b slope 1.
            return index == 0 ? x : 1.0;
        case 2: {
            const double e = std::exp(b * x);
            // c + a exp(b x): the slopes are e by a, a x e by b, and 1 by c.
            return index == 0 ? e : index == 1 ? a * x * e : 1.0;
        }
        case 3:
            return index == 3 ? 1.0 : GaussPartiell(a, b, c, index, x);
        case 4:
            // a x + b/x + c: at x = 0 the b slope is the fixed 1e9 instead of a division.
            if (index == 1) return x == 0.0 ? 1e9 : 1.0 / x;
            return index == 0 ? x : 1.0;
        case 5:
            // Coefficient j of the quartic has slope RealPotenz(j, x), the same power
            // WertUndPartielle builds by repeated multiplication.
            return RealPotenz(static_cast<uint32_t>(index), x);
        case 6:
            switch (index) {
                case 0:
                    return 1.0;
                case 1:
                    // a + b sin(c x + d): the inner slope is x for c and 1 for d.
                    return std::sin(c * x + d);
                case 2:
                    return b * x * std::cos(c * x + d);
                default:
                    return b * std::cos(c * x + d);
            }
        case 7: {
            // Where c x + d <= 0 the model is the constant -1e9.
            const double u = c * x + d;
            // The negated test also sends a NaN argument to the zero slopes.
            if (!(u > 0.0)) return 0.0;
            switch (index) {
                case 0:
                    return 1.0;
                case 1:
                    return std::log(u);
                case 2:
                    return b * x / u;
                default:
                    return b / u;
            }
        }
        case 8: {
            // The base is taken by magnitude. The b slope divides by b through Geteilt, so b = 0
            // raises the divide-by-zero flag and gives 0 under a guard.
            const double p = std::pow(std::fabs(b), c * x);
            switch (index) {
                case 0:
                    return p;
                case 1:
                    return Geteilt(a * c * x * p, b);
                case 2:
                    return a * p * std::log(std::fabs(b)) * x;
                default:
                    return 1.0;
            }
        }
        case 9: {
            const double e = std::exp(b * x);
            switch (index) {
                case 0:
                    return e * std::sin(c * x + d);
                case 1:
                    return a * x * e * std::sin(c * x + d);
                case 2:
                    return a * x * e * std::cos(c * x + d);
                case 3:
                    return a * e * std::cos(c * x + d);
                default:
                    return 1.0;
            }
        }
        case 10:
            switch (index) {
                case 0:
                    return std::exp(b * x);
                case 1:
                    return a * x * std::exp(b * x);
                case 2:
                    return std::exp(d * x);
                case 3:
                    return c * x * std::exp(d * x);
                default:
                    return 1.0;
            }
        case 11: {
            const double r = std::sqrt(std::fabs(c * x + b));
            // The slopes of sqrt(|c x + b|) carry the sign of c x + b.
            const double v = Vorzeichen(c * x + b);
            switch (index) {
                case 0:
                    return r;
                case 1:
                    // Where c x + b = 0, r is 0, and Geteilt makes the guarded slope 0.
                    return v * Geteilt(a / 2.0, r);
                case 2:
                    return v * Geteilt(a / 2.0 * x, r);
                default:
                    return 1.0;
            }
        }
        case 12: {
            const double t = b * x;
            const double g = ElementarFunktionOrdnung(6, 0, t + 1.0);
            // p = a^t e^(-a) with t = b x; the a slope uses d/da p = p (t/a - 1), then divides by
            // g and scales by d. Index 2 (c) is the offset, and index 3 (d) the scale.
            const double p = std::pow(a, t) * std::exp(-a);
            switch (index) {
                case 0:
                    return Geteilt(p * d, g) * (Geteilt(t, a) - 1.0);
                case 1:
                    return Geteilt(
                        x * p * d * (std::log(a) * g - ElementarFunktionOrdnung(6, -1, t + 1.0)),
                        g * g);
                case 2:
                    return 1.0;
                default:
                    return Geteilt(p, g);
            }
        }
        case 13:
            if (index <= 2) return GaussPartiell(a, b, c, index, x);
            // The second bell takes d, e, f (indices 3..5) as height, centre and width, shifted to
            // GaussPartiell's 0..2; g (index 6) is the offset.
            if (index <= 5) return GaussPartiell(d, k[4], k[5], index - 3, x);
            return 1.0;
        case 14: {
            if (index == 3) return 1.0;
            const double q = x * x;
            // w = a + b/x² + c/x⁴, and each slope of d + sqrt(w) is the inner slope over 2
            // sqrt(w). x = 0 fails through Geteilt, and a negative w gives 0.
            const double w = Geteilt(b, q) + a + Geteilt(c, q * q);
            if (w < 0.0) return 0.0;
            const double r2 = 2.0 * std::sqrt(w);
            return index == 0   ? Geteilt(1.0, r2)
                   : index == 1 ? Geteilt(1.0, r2 * q)
                                : Geteilt(1.0, r2 * q * q);
        }
        case 15: {
            // d + c cos²(a x + b): cos² differentiates to -2 cos·sin times the inner slope, which
            // is x for a and 1 for b.
            const double cs = std::cos(a * x + b);
            switch (index) {
                case 0:
                    return -c * 2.0 * cs * std::sin(a * x + b) * x;
                case 1:
                    return -c * 2.0 * cs * std::sin(a * x + b);
                case 2:
                    return cs * cs;
                default:
                    return 1.0;
            }
        }
        default:
            return 0.0;
    }
}

// The coefficient indices that the fit moves.
struct TFreie {
    // Free indices in ascending order fill the first anzahl slots; step vectors and d arrays use
    // this packed order.
    std::array<uint8_t, 8> index{};
    int anzahl = 0;
};

TFreie FreieKoeffizienten(const TAnpassungsErgebnis& modell) {
    TFreie f;
    const int k = KoeffizientenZahl(modell.Modell);
    for (int i = 0; i < k; ++i) {
        // Only indices below the kind's count whose Fest bit is clear are collected.
        if (!modell.Koeffizienten.Fest.test(static_cast<size_t>(i)))
            f.index[f.anzahl++] = static_cast<uint8_t>(i);
    }
    return f;
}

// Number of extrema in the series, as "Extrema finden" reports them.
int32_t ExtremaAnzahl(std::span<const double> x, std::span<const double> y) {
    std::vector<double> xs(x.begin(), x.end()), ys(y.begin(), y.end());
    return XYReiheBearbeiten(xs, ys, ReihenOperationErzeugen(19, false, 0.0));
}

// Angular frequency from the extrema: n extrema over the range span n/2
// periods of 2 pi / w (sine), or n periods of pi / w (squared cosine).
double KreisfrequenzAusExtrema(std::span<const double> x, std::span<const double> y,
                               double proExtremum) {
    // This is the range of all x, not of the extrema. A flat range or no extrema falls back to 1.
    // Example: 4 extrema over 2π with π per extremum give ω = 2, that is two sine periods of π.
    const double bereich =
        *std::max_element(x.begin(), x.end()) - *std::min_element(x.begin(), x.end());
    const int32_t n = ExtremaAnzahl(x, y);
    if (bereich == 0.0 || n == 0) return 1.0;
    return proExtremum * n / bereich;
}

double LambdaGeteilt(double lambda, int32_t faktor) {
    // A factor of 0 makes lambda infinite, which ends the fit at the finiteness check after the
    // step.
    return faktor == 0 ? HUGE_VAL : lambda / faktor;
}

}  // namespace

double ModellAbleitung(const TAnpassungsErgebnis& modell, uint8_t index, double x) {
    // Fixed coefficients and indices past the kind's count have slope 0, so their rows and columns
    // of the normal matrix stay zero; a failing evaluation gives 0 through the guard.
    if (index >= KoeffizientenZahl(modell.Modell) || modell.Koeffizienten.Fest.test(index))
        return 0.0;
    return Sicher([&] { return Partiell(modell.Modell, modell.Koeffizienten.Werte, index, x); });
}

void NormalMatrix(TLinearesSystem& a, const TAnpassungsErgebnis& modell, int k,
                  std::span<const double> x) {
    // a becomes k×k zeros and then accumulates Σ d dᵀ over all x, the undamped Gauss–Newton
    // matrix.
    k = std::clamp(k, 0, MaxSystemGroesse);
    a.assign(static_cast<size_t>(k), TVektor(static_cast<size_t>(k), 0.0));
    for (double xi : x) {
        TVektor8 d{};
        for (int i = 0; i < k; ++i) d[i] = ModellAbleitung(modell, static_cast<uint8_t>(i), xi);
        for (int i = 0; i < k; ++i) {
            for (int j = 0; j < k; ++j) a[i][j] += d[i] * d[j];
        }
    }
}

// The model value and the partials of the free coefficients at x, without a
// guard, in one sweep: the damped oscillation and the quartic share their
// exponential, sine and cosine, or their powers, between all of them, with
// the very operations each computes alone.
double WertUndPartielle(const TAnpassungsErgebnis& modell, const TFreie& frei, double x,
                        TVektor8& d) {
    const TWerte& k = modell.Koeffizienten.Werte;
    // Only order 0 takes the shared sweeps; every other order goes to the general path.
    if (modell.Modell == 9 && modell.Ordnung == 0) {
        const double a = k[0], b = k[1], c = k[2], dd = k[3];
        const double e = std::exp(b * x);
        const double s = std::sin(c * x + dd);
        const double co = std::cos(c * x + dd);
        // Same order as Partiell's case 9: slopes by a, b, c, d and e.
        const double teile[5] = {e * s, a * x * e * s, a * x * e * co, a * e * co, 1.0};
        for (int i = 0; i < frei.anzahl; ++i) d[i] = teile[frei.index[i]];
        return a * e * s + k[4];
    }
    if (modell.Modell == 5 && modell.Ordnung == 0) {
        double potenz[5];
        // Each power one factor on from the last, as RealPotenz multiplies.
        potenz[0] = 1.0;
        for (size_t j = 1; j < 5; ++j) potenz[j] = potenz[j - 1] * x;
        for (int i = 0; i < frei.anzahl; ++i) d[i] = potenz[frei.index[i]];
        // As the polynomial sums it: k[j] times the falling factorial of order 0 (1.0).
        double summe = 0.0;
        // The value is summed in the same operation order as the polynomial model.
        for (size_t j = 0; j < 5; ++j) summe += k[j] * 1.0 * potenz[j];
        return summe;
    }
    // General kinds: each free slope comes from Partiell and the value from
    // ModellWertUngeschuetzt; the enclosing OhneFehler decides whether the pass counts.
    for (int i = 0; i < frei.anzahl; ++i) d[i] = Partiell(modell.Modell, k, frei.index[i], x);
    return ModellWertUngeschuetzt(modell, x);
}

namespace {

// The damped oscillation's exp(b x) and sin(c x + d) at every point, from an
// error sum that raised no failure flag, for the normal equations of the
// same coefficients: they need the very same numbers.
// Fits of more points compute them again.
inline constexpr size_t MaxTeilePunkte = 2048;

// LevenbergMarquardt keeps two of these, one for the accepted coefficients and one for the
// candidate; each holds e and s for up to MaxTeilePunkte points.
struct TSchwingungsTeile {
    std::array<double, MaxTeilePunkte> e, s;
    TWerte k{};
    size_t n = 0;
    bool gueltig = false;

    bool Passt(const TAnpassungsErgebnis& modell, size_t punkte) const {
        // Coefficients are compared bit for bit, so any change, even 0.0 against -0.0, invalidates
        // the parts; the point count must also match.
        return gueltig && n == punkte && std::bit_cast<std::array<uint64_t, 8>>(k) ==
                                             std::bit_cast<std::array<uint64_t, 8>>(
                                                 modell.Koeffizienten.Werte);
    }
};

bool IstSchwingung(const TAnpassungsErgebnis& modell) {
    return modell.Modell == 9 && modell.Ordnung == 0;
}

// FehlerQuadratSumme, keeping the oscillation's parts in `teile` when the
// whole pass raised no failure flag.
double FehlerSumme(const TAnpassungsErgebnis& modell, std::span<const double> x,
                   std::span<const double> y, TSchwingungsTeile& teile) {
    // Cleared first so that every fallback below leaves no stale parts behind.
    teile.gueltig = false;
    if (!IstSchwingung(modell)) return FehlerQuadratSumme(modell, x, y);
    const size_t n = std::min(x.size(), y.size());
    if (n > MaxTeilePunkte) return FehlerQuadratSumme(modell, x, y);
    const TWerte& k = modell.Koeffizienten.Werte;
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    // Residuals are squared and summed in long double, and rounded to double only on return.
    long double summe = 0.0L;
    const bool ohneFehler = OhneFehler([&] {
        for (size_t i = 0; i < n; ++i) {
            const double e = std::exp(b * x[i]);
            const double s = std::sin(c * x[i] + d);
            teile.e[i] = e;
            teile.s[i] = s;
            // As the model computes it: (a e) s + e.
            const long double r = static_cast<long double>(y[i]) - Endlich(a * e * s + k[4]);
            summe += r * r;
        }
        return 0.0;
    });
    // A raised flag means some value would differ from its guarded one, so the sum is recomputed
    // with per-value guards and no parts are kept.
    if (!ohneFehler) return FehlerQuadratSumme(modell, x, y);
    // The parts are marked valid only together with the coefficients and count they came from.
    teile.k = k;
    teile.n = n;
    teile.gueltig = true;
    return static_cast<double>(summe);
}

TKoeffizienten NormalGleichungenMit(std::span<const double> x, std::span<const double> y,
                                    const TAnpassungsErgebnis& modell, double lambda,
                                    const TSchwingungsTeile* teile) {
    // The system has one row per free coefficient; fixed coefficients get no row.
    const TFreie frei = FreieKoeffizienten(modell);
    const int m = frei.anzahl;
    TMatrix8 a{};
    TVektor8 g{};
    const size_t n = std::min(x.size(), y.size());
    // The products d[i] d[j] and d[j] d[i] are the same number, so each sum
    // below the diagonal equals its mirror above, which is copied at the end.
    // A count of free coefficients known at compile time (M > 0) unrolls the
    // sums; every sum still adds its products point by point in order.
    auto summieren = [&](auto werte) {
        auto sammeln = [&]<int M>(std::integral_constant<int, M>) {
            const int mm = M > 0 ? M : m;
            for (size_t p = 0; p < n; ++p) {
                TVektor8 d{};
                // r is the residual y minus model; g gathers Σ r d and a the upper triangle of Σ d
                // dᵀ.
                const double r = y[p] - werte(x[p], d);
                for (int i = 0; i < mm; ++i) {
                    for (int j = i; j < mm; ++j) a[i][j] += d[i] * d[j];
                    g[i] += r * d[i];
                }
            }
        };
        // Only 5 and 4 free coefficients get an unrolled instance; any other count uses the
        // runtime m.
        if (m == 5)
            sammeln(std::integral_constant<int, 5>{});
        else if (m == 4)
            sammeln(std::integral_constant<int, 4>{});
        else
            sammeln(std::integral_constant<int, 0>{});
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < i; ++j) a[i][j] = a[j][i];
        }
    };
    // The whole pass under one guard; after a failure anywhere, one guard per value.
    const bool mitTeilen = teile != nullptr && teile->Passt(modell, n);
    const bool ohneFehler = OhneFehler([&] {
        if (mitTeilen) {
            // The exponential and sine come from the error sum; a clean pass
            // there means they raise no flag here either.
            const TWerte& k = modell.Koeffizienten.Werte;
            const double ka = k[0], kc = k[2], kd = k[3];
            // p counts points: summieren calls the value callback once per point in order, so
            // teile->e[p] belongs to x[p].
            size_t p = 0;
            summieren([&](double xi, TVektor8& d) {
                const double e = teile->e[p], s = teile->s[p];
                ++p;
                // The cosine is not stored, so it is computed here; d[i] then picks from the five
                // partials in packed free order.
                const double co = std::cos(kc * xi + kd);
                const double stuecke[5] = {e * s, ka * xi * e * s, ka * xi * e * co,
                                           ka * e * co, 1.0};
                for (int i = 0; i < m; ++i) d[i] = Endlich(stuecke[frei.index[i]]);
                return Endlich(ka * e * s + k[4]);
            });
            return 0.0;
        }
        summieren([&](double xi, TVektor8& d) {
            const double wert = WertUndPartielle(modell, frei, xi, d);
            for (int i = 0; i < m; ++i) d[i] = Endlich(d[i]);
            return Endlich(wert);
        });
        return 0.0;
    });
    if (!ohneFehler) {
        // The failed pass may already have added to both sums, so they are cleared before the
        // guarded redo.
        a = {};
        g = {};
        summieren([&](double xi, TVektor8& d) {
            for (int i = 0; i < m; ++i) d[i] = ModellAbleitung(modell, frei.index[i], xi);
            return ModellWert(modell, xi);
        });
    }
    // Marquardt damping: a large lambda shortens the step toward gradient descent, while lambda 0
    // leaves the plain Gauss–Newton step.
    for (int i = 0; i < m; ++i) a[i][i] *= 1.0 + lambda;
    // v has m entries in packed free order and is scattered back to the coefficient indices.
    const TVektor8 v = LoeseBlock(a, g, m);
    TKoeffizienten schritt;
    for (int i = 0; i < m; ++i) schritt.Werte[frei.index[i]] = v[i];
    // The step carries the fixed set so that ParameterSchritt keeps those coefficients.
    schritt.Fest = modell.Koeffizienten.Fest;
    return schritt;
}

}  // namespace

TKoeffizienten NormalGleichungen(std::span<const double> x, std::span<const double> y,
                                 const TAnpassungsErgebnis& modell, double lambda) {
    // Entry without stored parts, so every call evaluates the model afresh.
    return NormalGleichungenMit(x, y, modell, lambda, nullptr);
}

void ParameterSchritt(const TKoeffizienten& aktuell, const TKoeffizienten& schritt,
                      TKoeffizienten& ergebnis, double t) {
    // A coefficient fixed in either record stays at its current value; the others move by t times
    // the step. Example: current 2, step 0.5, t 1 gives 2.5.
    ergebnis.Fest = aktuell.Fest | schritt.Fest;
    for (size_t i = 0; i < 8; ++i) {
        ergebnis.Werte[i] =
            ergebnis.Fest.test(i) ? aktuell.Werte[i] : aktuell.Werte[i] + t * schritt.Werte[i];
    }
}

TKoeffizienten Startwerte(std::span<const double> x, std::span<const double> y,
                          const TKoeffizientenMenge& fest, const TAnpassungsErgebnis& art) {
    TKoeffizienten k;
    // Every value starts at 1 unless a case below sets it; the fixed set is copied as given.
    k.Werte.fill(1.0);
    k.Fest = fest;
    TWerte& w = k.Werte;
    const size_t n = std::min(x.size(), y.size());
    const uint8_t modell = art.Modell;
    // Kinds 0 and 1, kind 11 and kinds at or past ModellAnzahl start with a = 0. These kinds, an
    // empty series and the quartic get no guesses from the data.
    const bool ohneA = modell <= 1 || modell == 11 || modell >= ModellAnzahl;
    if (ohneA) w[0] = 0.0;
    if (n == 0 || ohneA || modell == 5) return k;
    // Both spans are cut to the shorter length so the indices of y's extrema are valid in x.
    x = x.first(n);
    y = y.first(n);
    const auto iMax = std::max_element(y.begin(), y.end()) - y.begin();
    const auto iMin = std::min_element(y.begin(), y.end()) - y.begin();
    const double ymax = y[static_cast<size_t>(iMax)], ymin = y[static_cast<size_t>(iMin)];
    // xmax and xmin are the x positions of the largest and smallest y, not the ends of the x
    // range.
    const double xmax = x[static_cast<size_t>(iMax)], xmin = x[static_cast<size_t>(iMin)];
    const double xBereich =
        *std::max_element(x.begin(), x.end()) - *std::min_element(x.begin(), x.end());
    // steigend holds when the smallest y lies at or left of the largest y.
    const bool steigend = xmin <= xmax;
    switch (modell) {
        case 2:
            w[0] = ymax - ymin;
            w[1] = steigend ? 1.0 : -1.0;
            w[2] = ymin;
            break;
        case 3:
        case 13:
            w[0] = ymax;
            w[1] = Mittelwert(x);
            // Example: largest y at x = 3 and smallest at x = 1 give the width c = (3-1)²/4 = 1.
            w[2] = (xmax - xmin) * (xmax - xmin) / 4.0;
            if (modell == 13) {
                w[4] = Standardabweichung(x);
                w[6] = ymin;
                // The second bell's height is ymax less the spread of y, its centre the spread of
                // x and its width half the first; g starts at ymin.
                w[3] = ymax - Standardabweichung(y);
                w[5] = w[2] / 2.0;
            }
            break;
        case 4:
            w[2] = ymin;
            break;
        case 6:
            w[0] = Mittelwert(y);
            w[1] = (ymax - ymin) / 2.0;
            // ω from the extrema with π per extremum, as for a sine.
            w[2] = KreisfrequenzAusExtrema(x, y, std::numbers::pi);
            break;
        case 7:
            w[0] = ymin;
            break;
        case 8:
        case 14:
            w[3] = ymin;
            break;
        case 9:
            w[4] = ymin;
            w[1] = steigend ? 1.0 : -1.0;
            w[0] = steigend ? ymin : ymax;
            break;
        case 10:
            w[4] = ymin;
            w[1] = steigend ? 1.0 : -1.0;
            w[3] = steigend ? 1.0 : -1.0;
            (steigend ? w[2] : w[0]) = ymax / 2.0;
            break;
        case 12:
            w[0] = ymax - ymin;
            w[2] = ymin;
            // The scale d comes from the y span times the x range.
            w[3] = (ymax - ymin) * xBereich;
            break;
        case 15:
            w[2] = (ymax - ymin) / 2.0;
            w[3] = ymin;
            // π/2 per extremum for cos², whose period is π/ω.
            w[0] = KreisfrequenzAusExtrema(x, y, std::numbers::pi / 2.0);
            break;
        default:
            break;
    }
    return k;
}

void LevenbergMarquardt(std::span<const double> x, std::span<const double> y,
                        TAnpassungsErgebnis& ergebnis, TAnpassungsOptionen optionen,
                        const TAnpassungsEinstellungen& einstellungen,
                        TAnpassungsVerlauf* verlauf) {
    // Saves the flags for the whole fit and clears the failure flags, so the guards below run fast
    // and the caller's flags return afterwards.
    const TFlagsSicherung sicherung;
    TAnpassungsVerlauf v;
    TAnpassungsErgebnis arbeit;
    arbeit.Modell = einstellungen.Modell;
    arbeit.Ordnung = 0;
    arbeit.Koeffizienten = Startwerte(x, y, einstellungen.FesteKoeffizienten, arbeit);
    // Given start values replace all values but not the fixed set taken from the settings.
    if (einstellungen.StartwerteVorgeben)
        arbeit.Koeffizienten.Werte = einstellungen.StartKoeffizienten;
    // Written early so that a kind without coefficients still returns its start record.
    ergebnis = arbeit;
    if (KoeffizientenZahl(arbeit.Modell) == 0) {
        if (verlauf) *verlauf = v;
        return;
    }
    // Parts of the current record and of the candidate, swapped on acceptance.
    std::array<TSchwingungsTeile, 2> teile;
    TSchwingungsTeile* aktuell = &teile[0];
    TSchwingungsTeile* neu = &teile[1];
    // s0 is the error sum of the accepted coefficients, and aktuell holds their oscillation parts.
    double s0 = FehlerSumme(arbeit, x, y, *aktuell);
    // Ends after MaxIterationen accepted steps or MaxDurchlaeufe passes in all, whichever comes
    // first.
    while (v.Schritte < optionen.MaxIterationen && v.Durchlaeufe < MaxDurchlaeufe) {
        ++v.Durchlaeufe;
        const TKoeffizienten schritt = NormalGleichungenMit(x, y, arbeit, v.Lambda, aktuell);
        TAnpassungsErgebnis kandidat = arbeit;
        ParameterSchritt(arbeit.Koeffizienten, schritt, kandidat.Koeffizienten, 1.0);
        const double s1 = FehlerSumme(kandidat, x, y, *neu);
        // On rejection the candidate is dropped and lambda grows by the factor; the parts in neu
        // are overwritten on the next pass.
        if (s1 > s0) {
            ++v.Abgelehnt;
            v.Lambda *= optionen.Faktor;
        } else {
            arbeit = kandidat;
            // Swapping keeps aktuell's parts paired with arbeit's coefficients for the next normal
            // equations.
            std::swap(aktuell, neu);
            const double s = s1 + s0;
            // A relative change below 1e-9 stops the fit. Example: s0 = 2 and s1 = 1.9999999999
            // give 1e-10/4 = 2.5e-11, so it stops. Equal sums and an exact fit (both 0) stop too.
            const bool fertig = s == 0.0 || std::fabs(s1 - s0) / s < 1e-9;
            s0 = s1;
            if (fertig) break;
            v.Lambda = LambdaGeteilt(v.Lambda, optionen.Faktor);
            ++v.Schritte;
        }
        // Stops once lambda is infinite or NaN, or so small that lambda·1e9 falls under
        // Genauigkeit.
        if (!std::isfinite(v.Lambda) || v.Lambda * 1e9 < optionen.Genauigkeit) break;
    }
    ergebnis = arbeit;
    if (verlauf) *verlauf = v;
    // verlauf reports only this fit; the outlier refit below does not update it.
    if (!einstellungen.AusreisserFiltern) return;
    std::vector<double> xs(x.begin(), x.end()), ys(y.begin(), y.end());
    // AusreisserEntfernen gets copies of the series, and the refit below uses their first k
    // entries.
    const int32_t k = AusreisserEntfernen(einstellungen.AusreisserProzent, xs, ys, ergebnis);
    // A count below 1 keeps the first fit as it is.
    if (k >= 1) {
        TAnpassungsEinstellungen lokal = einstellungen;
        // With filtering off the refit happens at most once; it starts again from Startwerte and
        // uses StandardAnpassungsOptionen, not the caller's options.
        lokal.AusreisserFiltern = false;
        const auto behalten = static_cast<size_t>(k);
        LevenbergMarquardtStandard(std::span(xs).first(behalten), std::span(ys).first(behalten),
                                   ergebnis, lokal);
    }
}

void LevenbergMarquardtStandard(std::span<const double> x, std::span<const double> y,
                                TAnpassungsErgebnis& ergebnis,
                                const TAnpassungsEinstellungen& einstellungen) {
    // Runs with the standard options and without a history record.
    LevenbergMarquardt(x, y, ergebnis, StandardAnpassungsOptionen, einstellungen);
}

}  // namespace zorvan
