/*
 * Finds up to two zeros of a sum of two exponentials plus a constant. The search interval ends
 * where the faster exponential leaves the double range, and it is split where the derivative
 * vanishes. Each monotone piece is checked for a zero or sign change at its ends and bisected. The
 * zeros are then sorted and duplicates dropped, so an endpoint found from both neighbouring pieces
 * counts once.
 */
#include "fit/nullstellen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fit/gleitkomma.h"

namespace zorvan {
namespace {

struct TZerfall {
    double a, b, c, d, e;
    double operator()(double x) const { return a * std::exp(b * x) + c * std::exp(d * x) + e; }
};

bool Verschieden(double u, double v) {
    return (u < 0.0 && v > 0.0) || (u > 0.0 && v < 0.0);
}

// f is monotone on [u, v] and changes its sign there.
double Halbieren(const TZerfall& f, double u, double v) {
    double fu = f(u);
    for (int i = 0; i < 4000; ++i) {
        const double m = u + (v - u) / 2.0;
        // Once the midpoint no longer lies strictly between u and v, the interval is as narrow as
        // doubles allow. The loop then ends early.
        if (m <= u || m >= v) break;
        const double fm = f(m);
        if (fm == 0.0) return m;
        if (Verschieden(fu, fm)) {
            v = m;
        } else {
            u = m;
            fu = fm;
        }
    }
    return u + (v - u) / 2.0;
}

void StueckAbsuchen(const TZerfall& f, double u, double v, std::vector<double>& nullen) {
    const double fu = f(u), fv = f(v);
    if (fu == 0.0) nullen.push_back(u);
    if (fv == 0.0) nullen.push_back(v);
    if (Verschieden(fu, fv)) nullen.push_back(Halbieren(f, u, v));
}

}  // namespace

std::pair<double, double> ZerfallNullstellen(double a, double b, double c, double d, double e) {
    const TFlagsSicherung sicherung;
    const TZerfall f{a, b, c, d, e};
    // A term with zero amplitude contributes no rate. With rate 0 the sum is constant, and no zero
    // is searched.
    const double rate = std::max(a != 0.0 ? std::fabs(b) : 0.0, c != 0.0 ? std::fabs(d) : 0.0);
    std::vector<double> nullen;
    if (rate > 0.0) {
        // Beyond this both exponentials leave the range of a double.
        const double links = -709.0 / rate, rechts = 709.0 / rate;
        std::vector<double> grenzen{links};
        if (a * b != 0.0 && c * d != 0.0 && b != d) {
            // The derivative a b e^(bx) + c d e^(dx) vanishes where e^((b-d)x) = -(c d)/(a b), so
            // x = ln q/(b - d). When q <= 0 there is no such point, and no split is made.
            const double q = -(c * d) / (a * b);
            const double wende = q > 0.0 ? std::log(q) / (b - d) : links;
            if (wende > links && wende < rechts) grenzen.push_back(wende);
        }
        grenzen.push_back(rechts);
        for (size_t i = 0; i + 1 < grenzen.size(); ++i)
            StueckAbsuchen(f, grenzen[i], grenzen[i + 1], nullen);
    }
    std::sort(nullen.begin(), nullen.end());
    nullen.erase(std::unique(nullen.begin(), nullen.end()), nullen.end());
    return {nullen.size() > 0 ? nullen[0] : 0.0, nullen.size() > 1 ? nullen[1] : 0.0};
}

}  // namespace zorvan
