// Speed of the computer player from the 8x8 start: static evaluations per
// second, and the time one decision needs at each depth (a fresh moves list,
// as the first search of a decision fills it).

#include <benchmark/benchmark.h>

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

void TiefeAusStart(benchmark::State& state) {
    const TTandemBrett spiel = Startstellung();
    TKiSuchSteuerung steuerung;
    for (auto _ : state) {
        TZugAuswahl zuege;
        TKiSuchParameter parameter;
        parameter.tiefe = static_cast<int32_t>(state.range(0));
        parameter.spieler = 0;
        steuerung = {};
        benchmark::DoNotOptimize(BesterZug(spiel, parameter, zuege, &steuerung));
    }
    state.counters["nodes"] = static_cast<double>(steuerung.knoten);
    state.counters["evals"] = static_cast<double>(steuerung.bewertungen);
}
BENCHMARK(TiefeAusStart)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvan
