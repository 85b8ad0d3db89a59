/*
 * Evaluates the model kinds through a table of functions indexed by the record's Modell. Each
 * function takes the eight coefficients, an order (0 the value, -1 the slope, with antiderivatives
 * only where a kind computes them) and x. The public entry points wrap the unguarded evaluation,
 * inversion and zero search in Sicher. Inversion and zeros switch on the kind themselves and lean
 * on each other: kind 4 inverts through its zeros, and kinds 8 and 11 find zeros through the
 * inverse. A Stirling-based Gamma with one derivative serves the Poisson kind and the elementary
 * functions.
 */
#include "fit/modelle.h"

#include <cmath>
#include <utility>

#include "fit/gleitkomma.h"
#include "fit/nullstellen.h"
#include "fit/rechnen.h"
#include "fit/statistik.h"
#include "util/numerik.h"

namespace zorvan {

// Index 0 is the empty kind. Positions match the kind numbers used by the Funktionen table and the
// switches below.
const std::array<std::string, ModellAnzahl> Modellnamen{
    "",
    "Lineare Regression",
    "Exponentiell",
    "Gauss",
    "Hyperbel",
    "Polynom",
    "Sinus",
    "Logarithmus",
    "Potenzfunktion",
    "Eingehüllte Schwingung",
    "Zerfallsüberlagerung",
    "Wurzel",
    "Poisson(Näherung)",
    "Doppelgauß",
    "Brechzahl",
    "Intensität",
};

// A kind at or beyond ModellAnzahl gives 0 rather than reading past the table.
int KoeffizientenZahl(uint8_t modell) {
    return modell < ModellAnzahl ? Koeffizientenanzahl[modell] : 0;
}

namespace {

using TWerte = std::array<double, 8>;

double Gamma(double x) {
    return ElementarFunktionOrdnung(6, 0, x);
}
double GammaAbleitung(double x) {
    return ElementarFunktionOrdnung(6, -1, x);
}

// ln t! by Stirling's formula with the 1/(12t) term, t > 0.
double StirlingLogarithmus(double t) {
    constexpr double lnWurzelZweiPi = 0.918938533204672741780329736406;  // ln sqrt(2 pi)
    // For t = 10 the terms give 23.0259 - 10 + 1.1513 + 0.9189 + 0.0083 = 15.1044, which agrees
    // with ln 10! = 15.1044.
    return t * std::log(t) - t + std::log(std::sqrt(t)) + lnWurzelZweiPi + (1.0 / 12.0) / t;
}

// j! / (j - k)!: the factor that the k-th derivative brings to x^j.
double FallendeFakultaet(int j, int k) {
    double f = 1.0;
    // For j = 4 and k = 2 the loop multiplies 3 * 4 = 12, the factor in the second derivative
    // 12x^2 of x^4. For k = 0 the loop is empty and the result is 1.
    for (int i = j - k + 1; i <= j; ++i) f *= i;
    return f;
}

double Gerade(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1];
    // Order n >= 0 is the n-th antiderivative of a x + b, namely b x^n/n! + a x^(n+1)/(n+1)!, so n
    // = 0 gives b + a x. Order -1 gives the slope a, and higher derivatives give 0.
    if (ordnung >= 0) {
        return Geteilt(b * std::pow(x, ordnung), Fakultaet(ordnung)) +
               Geteilt(a * std::pow(x, ordnung + 1), Fakultaet(int64_t{ordnung} + 1));
    }
    return ordnung == -1 ? a : 0.0;
}

double Exponentiell(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2];
    // The k-th derivative of a e^(bx) + c is a b^k e^(bx), because the constant c drops out. The
    // n-th antiderivative adds c x^n/n! to a e^(bx)/b^n.
    if (ordnung < 0) return a * std::pow(b, -ordnung) * std::exp(b * x);
    return Geteilt(c * std::pow(x, ordnung), Fakultaet(ordnung)) +
           Geteilt(a * std::exp(b * x), std::pow(b, ordnung));
}

double Gauss(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    // With width c = 0 the exponential has no value, so the code returns a exactly at x = b and 0
    // everywhere else.
    if (ordnung == 0 && c == 0.0) return x == b ? a : 0.0;
    const double e = std::exp(Geteilt(-(x - b) * (x - b), c));
    if (ordnung == 0) return a * e + d;
    // The slope of a e^(-(x-b)^2/c) + d is -2a(x-b)/c times the exponential. Antiderivatives give
    // 0.
    return ordnung == -1 ? Geteilt(-a * e * 2.0 * (x - b), c) : 0.0;
}

double Hyperbel(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2];
    if (ordnung != 0 && ordnung != -1) return 0.0;
    // At the pole x = 0 both value and slope return 1e9.
    if (x == 0.0) return 1e9;
    return ordnung == 0 ? b / x + a * x + c : a - b / x / x;
}

// The k-th derivative for k = 0..4; higher derivatives vanish and
// antiderivatives are not offered.
double Polynom(const TWerte& k, int ordnung, double x) {
    // n counts derivatives, so any antiderivative (n < 0) and any derivative beyond the fourth
    // give 0.
    const int n = -ordnung;
    if (n < 0 || n > 4) return 0.0;
    double s = 0.0;
    // x^(j-n) grows by one factor per term, exactly as RealPotenz multiplies;
    // no factor beyond the last term, which could overflow on its own.
    double potenz = 1.0;
    if (n == 0) {
        // The value itself, as the fit asks for it: every factor j!/j! is 1.0.
        for (int j = 0; j <= 4; ++j) {
            if (j > 0) potenz *= x;
            s += k[static_cast<size_t>(j)] * 1.0 * potenz;
        }
        return s;
    }
    // Take n = 2, x = 2 and only k[4] = 1. At j = 4 the sum gains 1 * 12 * 2^2 = 48, which is the
    // second derivative 12x^2 of x^4 at 2.
    for (int j = n; j <= 4; ++j) {
        if (j > n) potenz *= x;
        s += k[j] * FallendeFakultaet(j, n) * potenz;
    }
    return s;
}

double Sinus(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    // The value is a + b sin(cx + d), and the chain rule gives the slope b c cos(cx + d).
    if (ordnung == 0) return a + b * std::sin(c * x + d);
    return ordnung == -1 ? b * c * std::cos(c * x + d) : 0.0;
}

double Logarithmus(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    const double u = c * x + d;
    // Where c x + d <= 0 the logarithm is undefined. The value is then -1e9, and the slope is 1e9
    // with the sign of u.
    if (ordnung == 0) return u > 0.0 ? a + b * std::log(u) : -1e9;
    if (ordnung != -1) return 0.0;
    return u > 0.0 ? b * c / u : Vorzeichen(u) * 1e9;
}

double Potenzfunktion(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    // Taking the base as |b| keeps the power real for a negative b. The slope is a p times c
    // ln|b|.
    const double p = std::pow(std::fabs(b), c * x);
    if (ordnung == 0) return a * p + d;
    return ordnung == -1 ? a * p * std::log(std::fabs(b)) * c : 0.0;
}

double Schwingung(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3], e = k[4];
    // The envelope a e^(bx) is shared by value and slope. The slope follows from the product rule.
    const double huelle = a * std::exp(b * x);
    if (ordnung == 0) return huelle * std::sin(c * x + d) + e;
    return ordnung == -1 ? huelle * (b * std::sin(c * x + d) + c * std::cos(c * x + d)) : 0.0;
}

double Zerfall(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3], e = k[4];
    if (ordnung == 0) return a * std::exp(b * x) + c * std::exp(d * x) + e;
    return ordnung == -1 ? a * b * std::exp(b * x) + c * d * std::exp(d * x) : 0.0;
}

double Wurzel(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    // The absolute value keeps the root real on both sides of c x + b = 0.
    const double r = std::sqrt(std::fabs(c * x + b));
    if (ordnung == 0) return a * r + d;
    // The slope of sqrt(|u|) carries the sign of u.
    return ordnung == -1 ? Vorzeichen(c * x + b) * Geteilt(a * c / 2.0, r) : 0.0;
}

double Poisson(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    // t is a^(bx) e^(-a) d, and g is Gamma(bx + 1), which equals (bx)! for a whole bx. The slope
    // uses the quotient rule, where a^(bx) contributes b ln a and Gamma contributes b times its
    // derivative.
    const double t = std::pow(a, b * x) * std::exp(-a) * d;
    const double g = Gamma(b * x + 1.0);
    if (ordnung == 0) return Geteilt(t, g) + c;
    if (ordnung != -1) return 0.0;
    return Geteilt(t * b * (std::log(a) * g - GammaAbleitung(b * x + 1.0)), g * g);
}

double Doppelgauss(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3], e = k[4], f = k[5], g = k[6];
    // If either width is zero, the value is 0.
    if (ordnung == 0 && (c == 0.0 || f == 0.0)) return 0.0;
    const double e1 = std::exp(Geteilt(-(x - b) * (x - b), c));
    const double e2 = std::exp(Geteilt(-(x - e) * (x - e), f));
    if (ordnung == 0) return a * e1 + d * e2 + g;
    if (ordnung != -1) return 0.0;
    return Geteilt(-a * e1 * 2.0 * (x - b), c) - Geteilt(d * e2 * 2.0 * (x - e), f);
}

double Brechzahl(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    const double ax = std::fabs(x);
    // w is a + b/x^2 + c/x^4 taken on |x|. A negative w makes the root 0.
    const double w = Geteilt(b, ax * ax) + a + Geteilt(c, ax * ax * ax * ax);
    const double r = w < 0.0 ? 0.0 : std::sqrt(w);
    if (ordnung == 0) return d + r;
    if (ordnung != -1) return 0.0;
    // The slope is dw/dx / (2r), with d(b/|x|^2)/dx = -2 s b/|x|^3 and d(c/|x|^4)/dx = -4 s
    // c/|x|^5, where s is the sign of x.
    const double s = Vorzeichen(x);
    return Geteilt(
        Geteilt(-2.0 * s * b, ax * ax * ax) - Geteilt(4.0 * s * c, ax * ax * ax * ax * ax),
        2.0 * r);
}

double Intensitaet(const TWerte& k, int ordnung, double x) {
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    // The value is c cos^2(ax + b) + d, so the slope is -2 a c cos sin of the same angle.
    const double cs = std::cos(a * x + b);
    if (ordnung == 0) return c * cs * cs + d;
    return ordnung == -1 ? -c * 2.0 * cs * std::sin(a * x + b) * a : 0.0;
}

using TModellFunktion = double (*)(const TWerte&, int, double);

// Kind 0 has no function, so WertUngeschuetzt must reject it before indexing.
constexpr std::array<TModellFunktion, ModellAnzahl> Funktionen{
    nullptr,  &Gerade,      &Exponentiell,   &Gauss,       &Hyperbel, &Polynom,
    &Sinus,   &Logarithmus, &Potenzfunktion, &Schwingung,  &Zerfall,  &Wurzel,
    &Poisson, &Doppelgauss, &Brechzahl,      &Intensitaet,
};

double WertUngeschuetzt(const TAnpassungsErgebnis& m, int ordnung, double x) {
    if (m.Modell == 0 || m.Modell >= ModellAnzahl) return 0.0;
    return Funktionen[m.Modell](m.Koeffizienten.Werte, ordnung, x);
}

double LnSicher(double v) {
    // A non-positive argument gives -1e-18, so no NaN or -inf from std::log passes into the
    // inversions.
    return v > 0.0 ? std::log(v) : -1e-18;
}

double UmkehrungUngeschuetzt(const TAnpassungsErgebnis& m, double y) {
    const TWerte& k = m.Koeffizienten.Werte;
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    switch (m.Modell) {
        case 1:
            // The inverse of a x + b is x = (y - b)/a. With a = 0 it returns 1e9.
            return a == 0.0 ? 1e9 : (y - b) / a;
        case 2:
            // Solving a e^(bx) + c = y gives x = ln((y - c)/a)/b.
            return GeteiltSicher(LnSicher(GeteiltSicher(y - c, a)), b);
        case 3: {
            const double t = LnSicher(GeteiltSicher(y - d, a));
            // Solving a e^(-(x-b)^2/c) + d = y gives (x - b)^2 = -c ln((y - d)/a). The code
            // returns the right root, or b when the square would be negative.
            return -t * c >= 0.0 ? b + std::sqrt(-t * c) : b;
        }
        case 4: {
            // Lowering c by y turns b/x + a x + c = y into a zero problem. The first zero is
            // returned.
            TAnpassungsErgebnis verschoben = m;
            verschoben.Koeffizienten.Werte[2] = c - y;
            TKoeffizienten null;
            ModellNullstellen(verschoben, null);
            return null.Werte[0];
        }
        case 6: {
            // The arcsine covers only (y - a)/b within [-1, 1], and any other ratio is taken as
            // angle 0. Only the principal branch is returned.
            double t = GeteiltSicher(y - a, b);
            t = std::fabs(t) > 1.0 ? 0.0 : std::asin(t);
            return GeteiltSicher(t - d, c);
        }
        case 7:
            // Solving a + b ln(cx + d) = y gives x = (e^((y-a)/b) - d)/c.
            return GeteiltSicher(std::exp(GeteiltSicher(y - a, b)) - d, c);
        case 8: {
            // From a |b|^(cx) + d = y, cx is the logarithm of (y - d)/a to base |b|. If that ratio
            // is not positive, it is divided by c unchanged.
            double t = GeteiltSicher(y - d, a);
            // |b| = 1 has no logarithm to divide by.
            if (t > 0.0 && std::fabs(b) > 0.0 && std::fabs(b) != 1.0)
                t = std::log(t) / std::log(std::fabs(b));
            return GeteiltSicher(t, c);
        }
        case 11: {
            // From a sqrt(|cx + b|) + d = y, cx + b = s^2 on the positive side.
            const double s = Geteilt(y - d, a);
            return Geteilt(s * s - b, c);
        }
        case 15: {
            // cos²(a x + b) = (y - d) / c, taking the principal arc cosine.
            const double q = Geteilt(y - d, c);
            return Geteilt(std::acos(std::sqrt(q)) - b, a);
        }
        // Kinds 5, 9, 10, 12, 13 and 14 have no inverse here and give 0.
        default:
            return 0.0;
    }
}

// Zeros of a + b x + c x^2 (d and e must be 0).
std::pair<double, double> QuadratNullstellen(double a, double b, double c) {
    if (c == 0.0) return {b == 0.0 ? 1e9 : -a / b, 0.0};
    // Dividing by c gives x^2 + (b/c)x + a/c. For example, a = -4, b = 0, c = 1 gives p = 0 and
    // discriminant 4, so the zeros are 2 and -2. A double root appears once, with 0 as the second
    // value.
    const double p = -b / 2.0 / c;
    const double diskriminante = p * p - a / c;
    if (diskriminante < 0.0) return {0.0, 0.0};
    const double w = std::sqrt(diskriminante);
    return {w + p, diskriminante > 0.0 ? p - w : 0.0};
}

std::pair<double, double> NullstellenUngeschuetzt(const TAnpassungsErgebnis& m) {
    const TWerte& k = m.Koeffizienten.Werte;
    switch (m.Modell) {
        case 1:
            // The zero of a x + b is -b/a, stored as -k[1]/k[0].
            return {k[0] == 0.0 ? 1e9 : -k[1] / k[0], 0.0};
        case 2:
            // a e^(bx) + c = 0 at x = ln(-c/a)/b.
            return {GeteiltSicher(LnSicher(GeteiltSicher(-k[2], k[0])), k[1]), 0.0};
        case 4:
            // Multiplying b/x + a x + c by x gives a x^2 + c x + b. That sets the constant b, the
            // linear c and the quadratic a.
            return QuadratNullstellen(k[1], k[2], k[0]);
        case 5:
            // Only a quadratic has its zeros in closed form here.
            if (k[3] != 0.0 || k[4] != 0.0) return {0.0, 0.0};
            return QuadratNullstellen(k[0], k[1], k[2]);
        case 8:
        case 11:
            // Kinds 8 and 11 take as their zero the x where the model reaches 0, using the
            // inverse.
            return {ModellUmkehrung(m, true, 0.0), 0.0};
        case 10:
            // Kind 10 has no closed form, so its zeros are searched numerically.
            return ZerfallNullstellen(k[0], k[1], k[2], k[3], k[4]);
        default:
            return {0.0, 0.0};
    }
}

}  // namespace

double ModellWertOrdnung(const TAnpassungsErgebnis& modell, int ordnung, double x) {
    return Sicher([&] { return WertUngeschuetzt(modell, ordnung, x); });
}

double ModellWertUngeschuetzt(const TAnpassungsErgebnis& modell, double x) {
    return WertUngeschuetzt(modell, modell.Ordnung, x);
}

double ModellWert(const TAnpassungsErgebnis& modell, double x) {
    return ModellWertOrdnung(modell, modell.Ordnung, x);
}

double ModellUmkehrung(const TAnpassungsErgebnis& modell, bool umkehren, double wert) {
    if (!umkehren) return ModellWert(modell, wert);
    return Sicher([&] { return UmkehrungUngeschuetzt(modell, wert); });
}

void ModellNullstellen(const TAnpassungsErgebnis& modell, TKoeffizienten& nullstellen) {
    KoeffizientenLeeren(nullstellen);
    // The zeros are computed twice, once for each component, and each under its own guard.
    nullstellen.Werte[0] = Sicher([&] { return NullstellenUngeschuetzt(modell).first; });
    nullstellen.Werte[1] = Sicher([&] { return NullstellenUngeschuetzt(modell).second; });
}

void Tangente(const TAnpassungsErgebnis& modell, TAnpassungsErgebnis& tangente, double x) {
    // The copy keeps the model's Fest, Fehler and Werte[2..7]. The order one lower than the
    // model's is its slope. For example, y = x^2 at x = 3 gives s = 6 and the tangent 6x - 9.
    tangente = modell;
    const double y0 = ModellWert(modell, x);
    const double s = ModellWertOrdnung(modell, modell.Ordnung - 1, x);
    tangente.Koeffizienten.Werte[0] = s;
    tangente.Koeffizienten.Werte[1] = y0 - s * x;
    tangente.Modell = 1;
    tangente.Ordnung = 0;
}

// A whole x >= 1 uses the exact factorial up to t = 170 and lgamma beyond that. A non-integer t >
// 0 uses the Stirling sum directly, so no overflow occurs. Anything else gives -inf.
double GammaLogarithmus(double x) {
    const double t = x - 1.0;
    if (std::nearbyint(t) == t && t >= 0.0)
        return t > 170.0 ? std::lgamma(x) : std::log(Fakultaet(static_cast<int64_t>(t)));
    return t > 0.0 ? StirlingLogarithmus(t) : -HUGE_VAL;
}

double ElementarFunktion(uint8_t art, double x) {
    return ElementarFunktionOrdnung(art, 0, x);
}

double ElementarFunktionOrdnung(uint8_t art, int8_t ordnung, double x) {
    // The kind is taken modulo 128, so kind 129 acts like kind 1.
    switch (art % 128) {
        case 1:
            return std::sin(x);
        case 2:
            return std::exp(x);
        case 3:
            return std::log(x);
        case 4:
            return std::sqrt(x);
        case 6:
            break;
        default:
            return x;
    }
    // Gamma(x) = (x - 1)! = t!. Beyond t = 170 the factorial no longer fits a double, so HUGE_VAL
    // is returned.
    const double t = x - 1.0;
    // Whole numbers: the factorial; the poles at 0, -1, -2, ... give 0 like
    // every other argument with t <= 0.
    if (ordnung == 0 && std::nearbyint(t) == t && t >= 0.0)
        return t > 170.0 ? HUGE_VAL : Fakultaet(static_cast<int64_t>(t));
    if (!(t > 0.0)) return 0.0;
    if (ordnung == 0) return std::exp(StirlingLogarithmus(t));
    // d/dt of the Stirling sum is ln t + 1/(2t) - 1/(12t^2). Gamma' is Gamma times that
    // derivative.
    if (ordnung == -1)
        return ElementarFunktionOrdnung(6, 0, x) * (std::log(t) - (1.0 / 12.0) / t / t + 0.5 / t);
    return 0.0;
}

void ErgebnisLeeren(TAnpassungsErgebnis& ergebnis) {
    ergebnis.Modell = 0;
    ergebnis.Ordnung = 0;
    KoeffizientenLeeren(ergebnis.Koeffizienten);
}

void KoeffizientenLeeren(TKoeffizienten& koeffizienten) {
    VektorLeeren(koeffizienten.Werte);
    VektorLeeren(koeffizienten.Fehler);
    koeffizienten.Fest.reset();
}

void VektorLeeren(std::array<double, 8>& vektor) {
    vektor.fill(0.0);
}

void KoeffizientenErzeugen(TKoeffizienten& koeffizienten, const TKoeffizientenMenge& fest, double a,
                           double b, double c, double d, double e, double f, double g, double h) {
    koeffizienten.Werte = {a, b, c, d, e, f, g, h};
    koeffizienten.Fest = fest;
}

TKoeffizientenNamen KoeffizientenNamenErzeugen(std::string x, std::string y, std::string drei,
                                               std::string vier) {
    return {std::move(x), std::move(y), std::move(drei), std::move(vier)};
}

}  // namespace zorvan
