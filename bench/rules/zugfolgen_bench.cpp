// Counting move sequences through the rules alone, from the standard start, a
// tandem middle game and a 12x12 four-player start: every trial move of the
// legality test runs here, so this measures the hot path.

#include <benchmark/benchmark.h>

#include <vector>

#include "rules/ausfuehrung.h"
#include "rules/neuesspiel.h"
#include "rules/zugfolgen.h"

namespace zorvan {
namespace {

TTandemBrett Neu(const TSpielOptionen& optionen, int32_t spieler) {
    TSpielerListe liste;
    for (int32_t i = 0; i < spieler; ++i) {
        TSpieler s;
        s.name = "Spieler " + std::to_string(i);
        s.team = static_cast<int8_t>(i % 2 + 1);
        s.sitzNummer = i;
        s.lobbyId = i;
        liste.push_back(s);
    }
    TTandemBrett spiel;
    spiel.optionen = optionen;
    NeuesSpiel(spiel, liste);
    return spiel;
}

TTandemBrett Schachspiel() {
    TSpielOptionen optionen;
    optionen.Tandem = false;
    return Neu(optionen, 2);
}

// Plays `halbzuege` legal moves, each picked from the list by a fixed stride,
// so the position is the same on every run.
void Nachspielen(TTandemBrett& spiel, int32_t halbzuege) {
    std::vector<std::pair<TFigur, TZug>> zuege;
    for (int32_t i = 0; i < halbzuege && spiel.phase == PhaseLaeuft; ++i) {
        zuege.clear();
        LegaleZuegeAufzaehlen(spiel, [&](const TFigur& f, const TZug& z) { zuege.emplace_back(f, z); });
        if (zuege.empty()) break;
        auto [figur, zug] = zuege[static_cast<size_t>(i * 7 + 3) % zuege.size()];
        ZugAusfuehren(spiel, figur, zug, AusfuehrenSpieler);
    }
}

// Two boards, four players, after 30 moves: pieces in hand and drops.
TTandemBrett TandemMittelspiel() {
    TTandemBrett spiel = Neu(TSpielOptionen{}, 4);
    Nachspielen(spiel, 30);
    return spiel;
}

// Four players round a 12x12 board.
TTandemBrett Vierer12() {
    TSpielOptionen optionen;
    optionen.Tandem = false;
    optionen.Viererschach = true;
    optionen.Breite = 12;
    optionen.Laenge = 12;
    return Neu(optionen, 4);
}

void Zugfolgen(benchmark::State& state, const TTandemBrett& spiel) {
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

void BM_Zugfolgen(benchmark::State& state) {
    Zugfolgen(state, Schachspiel());
}
BENCHMARK(BM_Zugfolgen)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_ZugfolgenTandemMittelspiel(benchmark::State& state) {
    Zugfolgen(state, TandemMittelspiel());
}
BENCHMARK(BM_ZugfolgenTandemMittelspiel)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_ZugfolgenVierer12(benchmark::State& state) {
    Zugfolgen(state, Vierer12());
}
BENCHMARK(BM_ZugfolgenVierer12)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvan
