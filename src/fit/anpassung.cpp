/*
 * Fits a model to paired series and measures the fit by its squared residuals. Anpassen clips both
 * series to the shorter one, fits a straight line in closed form for model 1 without fixed
 * coefficients, and hands every other case to Levenberg-Marquardt. With outlier filtering on, it
 * compacts the kept points of a copy to the front and refits them once.
 */
#include "fit/anpassung.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fit/fehlerbalken.h"
#include "fit/gleitkomma.h"
#include "fit/levenberg.h"
#include "fit/modelle.h"
#include "fit/statistik.h"

namespace zorvan {
namespace {

// Least squares in closed form. All x equal: slope 0 through the mean.
void GeradeAnpassen(std::span<const double> x, std::span<const double> y, double mx, double my,
                    const TAnpassungsEinstellungen& einstellungen, TKoeffizienten& k) {
    const auto n = static_cast<double>(x.size());
    double sxy = 0.0, sxx = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    // All x equal (or spread below the smallest double): no slope to find.
    const bool alleGleich =
        sxx == 0.0 || std::all_of(x.begin(), x.end(), [&](double v) { return v == x[0]; });
    // Example: x 0, 1, 2 and y 1, 3, 5 give mx 1, my 3, sxy 4 and sxx 2, so the slope is 2 and the
    // intercept is 3 - 2 = 1.
    const double a = alleGleich ? 0.0 : sxy / sxx;
    k.Werte[0] = a;
    k.Werte[1] = alleGleich ? my : my - a * mx;
    if (einstellungen.YFehler == 0.0) return;
    const double delta = MittlererFehlerBalken(y, einstellungen.FehlerModus, einstellungen.YFehler);
    const double sigmaA = alleGleich ? 0.0 : std::fabs(delta) / std::sqrt(sxx);
    k.Fehler[0] = sigmaA;
    k.Fehler[1] = std::sqrt(delta * delta / n + mx * mx * sigmaA * sigmaA);
}

}  // namespace

void Anpassen(std::span<const double> x, std::span<const double> y, TAnpassungsErgebnis& ergebnis,
              TAnpassungsOptionen optionen, const TAnpassungsEinstellungen& einstellungen) {
    KoeffizientenLeeren(ergebnis.Koeffizienten);
    const size_t n = std::min(x.size(), y.size());
    if (n == 0) return;
    x = x.first(n);
    y = y.first(n);
    ergebnis.Koeffizienten.Fest = einstellungen.FesteKoeffizienten;
    const double mx = Mittelwert(x), my = Mittelwert(y);
    TAnpassungsEinstellungen lokal = einstellungen;
    // The copy handed to the fits and to the refit has filtering off, so the refit's own Anpassen
    // returns before filtering and the points are filtered only once.
    lokal.AusreisserFiltern = false;
    if (einstellungen.FesteKoeffizienten.any()) {
        LevenbergMarquardt(x, y, ergebnis, optionen, lokal);
    } else {
        ergebnis.Modell = einstellungen.Modell;
        if (einstellungen.Modell == 1) {
            GeradeAnpassen(x, y, mx, my, einstellungen, ergebnis.Koeffizienten);
        } else {
            LevenbergMarquardt(x, y, ergebnis, optionen, lokal);
        }
    }
    ergebnis.Koeffizienten.Fest = einstellungen.FesteKoeffizienten;
    if (!einstellungen.AusreisserFiltern) return;
    // Copies, because AusreisserEntfernen rearranges its spans in place and the caller's series
    // must stay untouched.
    std::vector<double> xs(x.begin(), x.end()), ys(y.begin(), y.end());
    const int32_t k = AusreisserEntfernen(einstellungen.AusreisserProzent, xs, ys, ergebnis);
    // When no point is kept, the first fit stays as the result; the refit uses the standard
    // options, not the caller's.
    if (k >= 1) {
        const auto behalten = static_cast<size_t>(k);
        AnpassenStandard(std::span(xs).first(behalten), std::span(ys).first(behalten), ergebnis,
                         lokal);
    }
}

void AnpassenStandard(std::span<const double> x, std::span<const double> y,
                      TAnpassungsErgebnis& ergebnis,
                      const TAnpassungsEinstellungen& einstellungen) {
    Anpassen(x, y, ergebnis, StandardAnpassungsOptionen, einstellungen);
}

double FehlerQuadratSumme(const TAnpassungsErgebnis& ergebnis, std::span<const double> x,
                          std::span<const double> y) {
    const size_t n = std::min(x.size(), y.size());
    long double summe = 0.0L;
    auto summieren = [&](auto wert) {
        // Reset on each pass, so the partial sum of a failed guarded pass is discarded.
        summe = 0.0L;
        for (size_t i = 0; i < n; ++i) {
            const long double r = static_cast<long double>(y[i]) - wert(x[i]);
            summe += r * r;
        }
    };
    // The whole pass under one guard; after a failure anywhere, one guard per value.
    const bool ohneFehler = OhneFehler([&] {
        summieren([&](double xi) { return Endlich(ModellWertUngeschuetzt(ergebnis, xi)); });
        return 0.0;
    });
    if (!ohneFehler) summieren([&](double xi) { return ModellWert(ergebnis, xi); });
    return static_cast<double>(summe);
}

int32_t AusreisserEntfernen(double prozent, std::span<double> x, std::span<double> y,
                            const TAnpassungsErgebnis& ergebnis) {
    const size_t n = std::min(x.size(), y.size());
    if (n < 2) return static_cast<int32_t>(n);
    const double m = FehlerQuadratSumme(ergebnis, x.first(n), y.first(n)) / static_cast<double>(n);
    // A zero mean marks a perfect fit and also keeps the test below from dividing by zero.
    if (m == 0.0) return static_cast<int32_t>(n);
    size_t entfernt = 0;
    for (size_t i = 0; i < n; ++i) {
        // Each point is copied down before its test, so a removed point is overwritten by the next
        // one kept; x[i] and y[i] still hold their own values, as writes never go above i.
        x[i - entfernt] = x[i];
        y[i - entfernt] = y[i];
        const double r = y[i] - ModellWert(ergebnis, x[i]);
        // With prozent 200 and a mean of 1, a squared residual of 3 scores 300 and is removed.
        if (r * r / m * 100.0 > prozent) ++entfernt;
    }
    return static_cast<int32_t>(n - entfernt);
}

}  // namespace zorvan
