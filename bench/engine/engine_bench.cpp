// Speed of the computer player from the 8x8 start: static evaluations per
// second, the time one search of each depth needs on a fresh moves list (also
// with a deadline it asks now and then), and the time of a whole deepening
// from depth 0 up to each depth.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "engine/suche.h"
#include "rules/schach.h"

namespace zorvan {
namespace {

TTandemBrett Startstellung() {
    TSpielOptionen optionen;
    optionen.Tandem = false;
    TSpielerListe liste(2);
    for (int i = 0; i < 2; ++i) {
        liste[static_cast<size_t>(i)].team = static_cast<int8_t>(i + 1);
        liste[static_cast<size_t>(i)].sitzNummer = i;
        liste[static_cast<size_t>(i)].computer = true;
        liste[static_cast<size_t>(i)].wertung = 1000.0;
    }
    TTandemBrett spiel;
    spiel.optionen = optionen;
    NeuesSpiel(spiel, liste);
    return spiel;
}

void StatischeBewertungen(benchmark::State& state) {
    const TTandemBrett spiel = Startstellung();
    TKiBrett brett;
    KiBrettBauen(spiel, brett, 0);
    TKiBewertungsPuffer puffer;
    for (auto _ : state) benchmark::DoNotOptimize(StatischeBewertung(brett, 0, puffer));
    state.counters["evals/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(StatischeBewertungen);

// One search of the depth given by the benchmark's argument, with `frist` as
// the deadline the search asks now and then (none when empty).
void TiefeSuchen(benchmark::State& state, const std::function<bool()>& frist) {
    const TTandemBrett spiel = Startstellung();
    TKiSuchSteuerung steuerung;
    for (auto _ : state) {
        TZugAuswahl zuege;
        TKiSuchParameter parameter;
        parameter.tiefe = static_cast<int32_t>(state.range(0));
        parameter.spieler = 0;
        steuerung = {};
        steuerung.frist = frist;
        benchmark::DoNotOptimize(BesterZug(spiel, parameter, zuege, &steuerung));
    }
    state.counters["nodes"] = static_cast<double>(steuerung.knoten);
    state.counters["evals"] = static_cast<double>(steuerung.bewertungen);
}

void TiefeAusStart(benchmark::State& state) {
    TiefeSuchen(state, {});
}
BENCHMARK(TiefeAusStart)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The same with a deadline on the steady clock that never passes, as the
// computer's deepening sets one above depth 0: the cost of its questions.
void TiefeAusStartMitFrist(benchmark::State& state) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::hours(1);
    TiefeSuchen(state, [ende] { return std::chrono::steady_clock::now() >= ende; });
}
BENCHMARK(TiefeAusStartMitFrist)->DenseRange(3, 4)->Unit(benchmark::kMillisecond);

// As the computer thread deepens: depths 0 up to the given one, each on the
// list the one before sorted.
void VertiefungAusStart(benchmark::State& state) {
    const TTandemBrett spiel = Startstellung();
    for (auto _ : state) {
        TZugAuswahl zuege;
        TKiSuchParameter parameter;
        parameter.spieler = 0;
        for (int32_t tiefe = 0; tiefe <= state.range(0); ++tiefe) {
            parameter.tiefe = tiefe;
            benchmark::DoNotOptimize(BesterZug(spiel, parameter, zuege));
        }
    }
}
BENCHMARK(VertiefungAusStart)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvan
