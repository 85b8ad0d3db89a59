// Filling the replay store of a loaded game of 300 and 2,000 moves (time and
// the bytes the store holds), and the load dialog listing 200 saved games.
// Run from the release build:
//   QT_QPA_PLATFORM=offscreen build/release/bench/game/game_analyse_bench
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "game/analysespeicher.h"
#include "game/form7.h"
#include "rules/ausfuehrung.h"
#include "rules/neuesspiel.h"
#include "rules/notation.h"
#include "rules/partie.h"
#include "rules/zugfolgen.h"

namespace zorvan {
namespace {

// A tandem match of `bretter` boards played with random legal moves until it
// holds `zuege` moves (a fresh seed when a match ends first).
TTandemBrett LangePartie(int32_t bretter, int32_t zuege) {
    // Each seed plays a new match from NeuesSpiel. A seed whose match ends or runs out of legal
    // moves before `zuege` moves is dropped, and the next seed is tried.
    for (uint32_t saat = 1;; ++saat) {
        TSpielOptionen o;
        o.BrettAnzahl = static_cast<uint8_t>(bretter);
        TSpielerListe liste;
        // Two players per board, with seats of even index on team 1 and odd index on team 2.
        for (int32_t i = 0; i < 2 * bretter; ++i) {
            TSpieler s;
            s.name = "P" + std::to_string(i);
            s.team = static_cast<int8_t>(i % 2 + 1);
            s.sitzNummer = i;
            s.lobbyId = i;
            liste.push_back(s);
        }
        TTandemBrett spiel;
        spiel.optionen = o;
        NeuesSpiel(spiel, liste);
        // Seeding with `saat` makes a given seed give the same moves on every run, so each build
        // benchmarks the same match.
        std::mt19937 zufall(saat);
        std::vector<std::pair<TFigur, TZug>> moeglich;
        while (spiel.mitschrift.anzahl < zuege && spiel.phase != PhaseBeendet) {
            moeglich.clear();
            LegaleZuegeAufzaehlen(
                spiel, [&](const TFigur& f, const TZug& z) { moeglich.emplace_back(f, z); });
            if (moeglich.empty()) break;
            auto [figur, zug] = moeglich[zufall() % moeglich.size()];
            ZugAusfuehren(spiel, figur, zug, AusfuehrenSpieler);
        }
        // The loop stops once the count reaches `zuege`, so equality here means the target was met
        // rather than cut short.
        if (spiel.mitschrift.anzahl == zuege) return spiel;
    }
}

// The match as loaded: its moves in the list, none executed.
TTandemBrett Geladen(const TTandemBrett& gespielt) {
    TPartie partie;
    PartieAusSpiel(gespielt, partie);
    TTandemBrett spiel;
    SpielAusPartie(spiel, partie);
    return spiel;
}

// Counts capacity, not size, so reserved but unused slots count as held bytes.
template <typename T>
size_t Feld(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

// Strings of capacity 15 or less count as held inside the string object and add nothing; a
// capacity of 40 counts 41 bytes, one for the terminator.
size_t Text(const std::string& s) {
    return s.capacity() > 15 ? s.capacity() + 1 : 0;
}

// Heap bytes a match holds beyond its own record.
size_t Bytes(const TTandemBrett& s) {
    size_t n = Feld(s.bretter) + Feld(s.spieler) + Feld(s.teamPunkte) + Feld(s.mitschrift.zuege) +
               Feld(s.dunkel.sichtbar);
    for (const TSpieler& p : s.spieler) n += Text(p.name) + Text(p.code);
    for (const TBrett& b : s.bretter) {
        n += Feld(b.sitze) + Feld(b.figuren) + Feld(b.sitzPunkte) + Feld(b.mitschrift.zuege) +
             Feld(b.feld);
        for (const TFigur& f : b.figuren) n += Feld(f.mitschrift.zuege);
    }
    return n;
}

// Unlike the match overload, this adds sizeof(a) for the store record itself, plus the heap of
// every stored position.
size_t Bytes(const TAnalyseSpeicher& a) {
    size_t n = sizeof(a) + Bytes(a.start) + Feld(a.stellungen) + Text(a.notation) + Feld(a.werte) +
               Feld(a.ausgefuehrt.zuege);
    for (const TAnalyseTandemBrett& s : a.stellungen) n += Bytes(s.stellung);
    return n;
}

// Copying the loaded match and creating the store are outside the timing, but counting the store's
// bytes is timed with the fill.
void Fuellen(benchmark::State& state) {
    const int32_t zuege = static_cast<int32_t>(state.range(0));
    const TTandemBrett start = Geladen(LangePartie(4, zuege));
    size_t bytes = 0;
    bool alle = false;
    for (auto _ : state) {
        state.PauseTiming();
        TTandemBrett spiel = start;
        TAnalyseSpeicher speicher;
        state.ResumeTiming();
        alle = AnalyseSpeicherFuellen(
            speicher, spiel,
            [](const TTandemBrett& s, const TZug& z) { return ZugNotation(s, z, 0, true); }, "\n",
            {});
        bytes = Bytes(speicher);
        state.PauseTiming();
        speicher = {};  // freed outside the timing
        state.ResumeTiming();
    }
    // `alle` and `bytes` hold only the last iteration's results.
    if (!alle) state.SkipWithError("a move was refused");
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    // The estimate for the same start and move count is reported beside the measured MB for
    // comparison.
    state.counters["estimate MB"] =
        static_cast<double>(AnalyseSpeicherSchaetzung(start, zuege)) / 1e6;
}
BENCHMARK(Fuellen)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Saves 200 copies of one 60-move single-board match under partien/ in a temporary folder and
// points the dialog at it through Datenordner. Each iteration times one FormShow, and the tree
// must hold 200 top-level rows afterwards.
void Auflisten(benchmark::State& state) {
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath("partien");
    TPartie partie;
    PartieAusSpiel(LangePartie(1, 60), partie);
    for (int i = 0; i < 200; ++i) {
        std::string fehler;
        PartieSpeichern(
            partie, ordner.path().toStdString() + "/partien/Partie" + std::to_string(i) + ".par",
            fehler);
    }
    TAnwendungsKontext kontext;
    kontext.Datenordner = ordner.path().toStdString();
    TForm7 dialog(kontext);
    for (auto _ : state) dialog.FormShow();
    if (dialog.ListView1()->topLevelItemCount() != 200) state.SkipWithError("not 200 rows");
}
BENCHMARK(Auflisten)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvan
