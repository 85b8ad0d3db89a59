// Building a match and copying it: every trial move of the rules and of the
// computer player runs on a copy, so the copy is the hot path.

#include <benchmark/benchmark.h>

#include "rules/neuesspiel.h"
#include "rules/spiel.h"

namespace zorvan {
namespace {

// Two-board tandem match with four players in two teams (the default options).
TSpielerListe VierSpieler() {
    TSpielerListe liste;
    for (int32_t i = 0; i < 4; ++i) {
        TSpieler s;
        s.name = "Spieler ";
        s.name += std::to_string(i);
        s.code = std::string(32, static_cast<char>('A' + i));
        s.team = static_cast<int8_t>(1 + i % 2);
        s.sitzNummer = i;
        s.lobbyId = i;
        s.wertung = 1000.0;
        liste.push_back(s);
    }
    return liste;
}

TTandemBrett Tandemspiel() {
    TTandemBrett spiel;
    NeuesSpiel(spiel, VierSpieler());
    return spiel;
}

// The same match after 40 moves (20 per board), each kept in the three lists.
TTandemBrett Mittelspiel() {
    TTandemBrett spiel = Tandemspiel();
    for (int32_t i = 0; i < 40; ++i) {
        TBrett& brett = spiel.bretter[static_cast<size_t>(i % 2)];
        TFigur& figur = brett.figuren[static_cast<size_t>((i / 2) % 32)];
        TZug zug;
        zug.index = i;
        zug.von.brett = static_cast<int8_t>(i % 2);
        for (TMitschrift* liste : {&spiel.mitschrift, &brett.mitschrift, &figur.mitschrift}) {
            liste->zuege.push_back(zug);
            liste->anzahl = static_cast<int32_t>(liste->zuege.size());
        }
    }
    return spiel;
}

void BM_NeuesSpiel(benchmark::State& state) {
    const TSpielerListe liste = VierSpieler();
    for (auto _ : state) {
        TTandemBrett spiel;
        NeuesSpiel(spiel, liste);
        benchmark::DoNotOptimize(spiel);
    }
}
BENCHMARK(BM_NeuesSpiel);

void KopierenInNeues(benchmark::State& state, const TTandemBrett& quelle) {
    for (auto _ : state) {
        TTandemBrett kopie;
        SpielKopieren(kopie, quelle);
        benchmark::DoNotOptimize(kopie);
    }
}

void KopierenInDasselbe(benchmark::State& state, const TTandemBrett& quelle) {
    TTandemBrett kopie;
    for (auto _ : state) {
        SpielKopieren(kopie, quelle);
        benchmark::DoNotOptimize(kopie);
        benchmark::ClobberMemory();
    }
}

void BM_SpielKopieren(benchmark::State& state) {
    KopierenInNeues(state, Tandemspiel());
}
BENCHMARK(BM_SpielKopieren);

// A scratch match reused for every trial allocates nothing once it has grown.
void BM_SpielKopierenWiederverwendet(benchmark::State& state) {
    KopierenInDasselbe(state, Tandemspiel());
}
BENCHMARK(BM_SpielKopierenWiederverwendet);

void BM_SpielKopierenMittelspiel(benchmark::State& state) {
    KopierenInNeues(state, Mittelspiel());
}
BENCHMARK(BM_SpielKopierenMittelspiel);

void BM_SpielKopierenMittelspielWiederverwendet(benchmark::State& state) {
    KopierenInDasselbe(state, Mittelspiel());
}
BENCHMARK(BM_SpielKopierenMittelspielWiederverwendet);

}  // namespace
}  // namespace zorvan
