// Counting move sequences from the standard start through the rules alone:
// every trial move of the legality test runs here, so this measures the hot path.

#include <benchmark/benchmark.h>

#include "rules/neuesspiel.h"
#include "rules/zugfolgen.h"

namespace zorvan {
namespace {

TTandemBrett Schachspiel() {
    TSpielerListe liste;
    for (int32_t i = 0; i < 2; ++i) {
        TSpieler s;
        s.name = "Spieler " + std::to_string(i);
        s.team = static_cast<int8_t>(i + 1);
        s.sitzNummer = i;
        s.lobbyId = i;
        liste.push_back(s);
    }
    TTandemBrett spiel;
    NeuesSpiel(spiel, liste);
    return spiel;
}

void BM_Zugfolgen(benchmark::State& state) {
    const TTandemBrett spiel = Schachspiel();
    const auto tiefe = static_cast<int32_t>(state.range(0));
    uint64_t folgen = 0;
    for (auto _ : state) {
        folgen = ZugfolgenZaehlen(spiel, tiefe);
        benchmark::DoNotOptimize(folgen);
    }
    state.counters["folgen"] = static_cast<double>(folgen);
    state.counters["folgen_pro_s"] =
        benchmark::Counter(static_cast<double>(folgen) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Zugfolgen)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvan
