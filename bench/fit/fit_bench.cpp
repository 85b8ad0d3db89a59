// Five-coefficient Levenberg-Marquardt fits on 1,000 points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "fit/levenberg.h"

namespace {

using namespace zorvan;

// The abscissas and ordinates are kept in parallel, so x[i] and y[i] form one point.
struct TDaten {
    std::vector<double> x, y;
};

// Builds 1,000 points spaced evenly from -5 to 5: i = 0 gives -5, i = 999 gives 5, and each step
// is 10/999.
TDaten Punkte(double (*f)(double)) {
    TDaten d;
    for (int i = 0; i < 1000; ++i) {
        const double x = -5.0 + 10.0 * i / 999.0;
        d.x.push_back(x);
        d.y.push_back(f(x) + 0.01 * std::sin(37.0 * i));  // a little deterministic noise
    }
    return d;
}

// The history is declared outside the loop and read after it, so the counters show its state after
// the last iteration.
void Anpassung(benchmark::State& state, const TDaten& d,
               const TAnpassungsEinstellungen& einstellungen) {
    TAnpassungsVerlauf verlauf;
    for (auto _ : state) {
        TAnpassungsErgebnis e;
        LevenbergMarquardt(d.x, d.y, e, StandardAnpassungsOptionen, einstellungen, &verlauf);
        benchmark::DoNotOptimize(e);
    }
    state.counters["passes"] = verlauf.Durchlaeufe;
    state.counters["rejected"] = verlauf.Abgelehnt;
}

// a e^(b x) sin(c x + d) + e from a start some way off.
void BM_LevenbergMarquardt_Schwingung(benchmark::State& state) {
    // The static points are built on the first call and reused when the benchmark function runs
    // again.
    static const TDaten d =
        Punkte([](double x) { return 2.0 * std::exp(-0.3 * x) * std::sin(1.5 * x + 0.3) + 1.0; });
    TAnpassungsEinstellungen e;
    e.Modell = 9;
    e.StartwerteVorgeben = true;
    // Against the true a=2, b=-0.3, c=1.5, d=0.3, e=1, the start is off by 0.5 in a, 0.1 in b and
    // c, 0.2 in d and 0.5 in e.
    e.StartKoeffizienten = {1.5, -0.2, 1.4, 0.5, 0.5};
    Anpassung(state, d, e);
}
BENCHMARK(BM_LevenbergMarquardt_Schwingung)->Unit(benchmark::kMillisecond);

// Quartic polynomial from the default start values.
void BM_LevenbergMarquardt_Polynom(benchmark::State& state) {
    static const TDaten d = Punkte([](double x) {
        return 2.0 - 3.0 * x + 0.5 * x * x + 0.01 * x * x * x + 0.002 * x * x * x * x;
    });
    TAnpassungsEinstellungen e;
    e.Modell = 5;
    Anpassung(state, d, e);
}
BENCHMARK(BM_LevenbergMarquardt_Polynom)->Unit(benchmark::kMillisecond);

}  // namespace
