// The computer thread: how fast a stop ends a deep search, what an idle
// thread costs, how long a decision takes at the 100 ms floor and how deep it
// gets, how well a series of decisions uses its budget and keeps to it, and
// the cost of the match copy the window sends after every change.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/computerthread.h"
#include "engine/zuguebergabe.h"
#include "rules/ausfuehrung.h"
#include "rules/schach.h"

namespace zorvan {
namespace {

// A new match of computers; one board per two (four) players.
TTandemBrett Spiel(int32_t spieler, int32_t breite, bool vierer, bool computer = true) {
    TSpielOptionen optionen;
    optionen.Breite = static_cast<int16_t>(breite);
    optionen.Laenge = static_cast<int16_t>(breite);
    optionen.Viererschach = vierer;
    const int32_t bretter = (spieler + (vierer ? 3 : 1)) / (vierer ? 4 : 2);
    optionen.Tandem = bretter > 1;
    optionen.BrettAnzahl = static_cast<int8_t>(std::min(bretter, 127));
    TSpielerListe liste(static_cast<size_t>(spieler));
    for (int32_t i = 0; i < spieler; ++i) {
        TSpieler& s = liste[static_cast<size_t>(i)];
        s.name = "C" + std::to_string(i);
        s.team = static_cast<int8_t>(i % 2 + 1);
        s.sitzNummer = i;
        s.lobbyId = i;
        s.computer = computer;
        s.wertung = 1000.0;
    }
    TTandemBrett spiel;
    spiel.optionen = optionen;
    NeuesSpiel(spiel, liste);
    return spiel;
}

// One ply of a fixed line of play on the board: the mover's best move by the
// static value after it, or the one ranked `rang` (0 the best) when it can be
// made. False when the board has no mover or move.
bool Weiterspielen(TTandemBrett& spiel, int32_t brett, size_t rang = 0) {
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    if (!b.laeuft || b.beendet || b.amZug < 0) return false;
    TKiSuchParameter parameter;
    parameter.spieler = static_cast<uint8_t>(b.amZug);
    TZugAuswahl zuege;
    BesterZug(spiel, parameter, zuege);
    if (rang >= zuege.size()) rang = 0;
    for (size_t i = rang; i < zuege.size(); ++i) {
        TBewerteterZug zug;
        if (KiZugUebernehmen(spiel, brett, zug, zuege[i]) &&
            ZugAusfuehrenWennErlaubt(spiel, zug.zug)) {
            return true;
        }
    }
    return false;
}

// A tandem game of four computers after 40 plies of their best depth-0 moves.
TTandemBrett TandemMittelspiel() {
    TTandemBrett spiel = Spiel(4, 8, false);
    for (int32_t ply = 0; ply < 40; ++ply) {
        if (ComputerAmZug(spiel, ply % 2)) Weiterspielen(spiel, ply % 2);
    }
    return spiel;
}

// One decision for board 0 without an own player: budget 0, the 100 ms floor.
void EntscheidungAmBoden(benchmark::State& state, const TTandemBrett& spiel) {
    std::atomic<int32_t> tiefe{0};
    int32_t tiefste = 0;
    for (auto _ : state) {
        tmussmalen vorschlag;
        benchmark::DoNotOptimize(ComputerEntscheiden(spiel, 255, 0, {}, tiefe, nullptr, vorschlag));
        tiefste = tiefe.load();
    }
    state.counters["depth"] = tiefste;
}

void Entscheidung8x8Start(benchmark::State& state) {
    EntscheidungAmBoden(state, Spiel(2, 8, false));
}
BENCHMARK(Entscheidung8x8Start)->Unit(benchmark::kMillisecond)->Iterations(5);

void EntscheidungTandemMittelspiel(benchmark::State& state) {
    EntscheidungAmBoden(state, TandemMittelspiel());
}
BENCHMARK(EntscheidungTandemMittelspiel)->Unit(benchmark::kMillisecond)->Iterations(5);

void Entscheidung12x12Vierer(benchmark::State& state) {
    EntscheidungAmBoden(state, Spiel(4, 12, true));
}
BENCHMARK(Entscheidung12x12Vierer)->Unit(benchmark::kMillisecond)->Iterations(5);

void Entscheidung16x16(benchmark::State& state) {
    EntscheidungAmBoden(state, Spiel(2, 16, false));
}
BENCHMARK(Entscheidung16x16)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the stop flag to the return of a depth-6 search on 16x16 (the time the
// thread needs to see it included).
// Argument 1: under the idle class as shipped; 0: normal priority, which leaves
// out the wait for idle processor time on a busy machine.
void StopLatenz16x16(benchmark::State& state) {
    const TTandemBrett spiel = Spiel(2, 16, false);
    std::mutex mutex;
    std::condition_variable signal;
    bool tiefGestartet = false;
    bool zurueck = false;
    std::chrono::steady_clock::time_point rueckkehr;
    TComputerUmgebung umgebung;
    umgebung.leerlauf = state.range(0) != 0;
    umgebung.uhr = [] { return 0u; };  // time stands: the deepening goes on to depth 6
    umgebung.suche = [&](const TTandemBrett& s, TKiSuchParameter& p, TZugAuswahl& zuege,
                         TKiSuchSteuerung* steuerung) {
        if (p.tiefe < 6) {
            TKiSuchParameter flach = p;
            flach.tiefe = 0;
            return BesterZug(s, flach, zuege, steuerung);
        }
        {
            const std::lock_guard sperre(mutex);
            tiefGestartet = true;
            signal.notify_all();
        }
        const double wert = BesterZug(s, p, zuege, steuerung);
        const std::lock_guard sperre(mutex);
        rueckkehr = std::chrono::steady_clock::now();
        zurueck = true;
        signal.notify_all();
        return wert;
    };
    for (auto _ : state) {
        std::atomic<int32_t> tiefe{0};
        TComputerZieht thread(tiefe, umgebung);
        {
            const std::lock_guard sperre(mutex);
            tiefGestartet = zurueck = false;
        }
        ComputerKopieSenden(thread, spiel, 255, 1);
        thread.Fortsetzen();
        {
            std::unique_lock sperre(mutex);
            signal.wait(sperre, [&] { return tiefGestartet; });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto start = std::chrono::steady_clock::now();
        thread.Pausieren();
        std::unique_lock sperre(mutex);
        signal.wait(sperre, [&] { return zurueck; });
        state.SetIterationTime(std::chrono::duration<double>(rueckkehr - start).count());
    }
}
BENCHMARK(StopLatenz16x16)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// How well a computer uses its thinking budget and keeps to it, on the real
// clock: eight decisions per game kind, each at the budget the own player's
// clock gives, timed against its own limit, and compared with the depth a
// fresh deepening of the same position finishes within 0.8 times the limit.
// The positions come from a fixed line of play, so every build sees the same
// ones. With ZORVAN_TIEFEN_DRUCKEN set, the time of every depth goes to stderr.
constexpr size_t Entscheidungen = 8;  // decisions timed per game
constexpr int32_t Eigener = 1;        // the own player's seat
constexpr double Reichweite = 0.8;    // share of the limit the reference deepening gets

// The own player's clock after his ten moves: `uhr` seconds left of `bedenkzeit`.
struct TUhrStand {
    int32_t bedenkzeit = 300;
    int32_t uhr = 150;
};
// 150 s of 300 s spent: 15 s per move, a 750 ms limit for one computer.
constexpr TUhrStand Langsam{300, 150};
// 20 s of 60 s spent: 2 s per move, so the 100 ms floor sets the limit.
constexpr TUhrStand Schnell{60, 40};

// Set before every decision, as the line of play adds the own player's moves.
void AmBudget(TTandemBrett& spiel, TUhrStand stand) {
    spiel.optionen.Bedenkzeit = stand.bedenkzeit;
    TSpieler& eigener = spiel.spieler[Eigener];
    eigener.zuegeGemacht = 10;
    eigener.uhr = stand.uhr;
}

struct TMessung {
    double ms = 0.0;
    double grenze = 0.0;         // the limit of this decision
    int32_t tiefe = -1;          // the deepest finished depth
    int32_t reicht = -1;         // the deepest depth that fits in 0.8 x the limit
    bool gekappt = false;        // the last depth was abandoned at the cap
    std::vector<double> tiefen;  // ms of each depth searched, the last maybe abandoned

    double Schranke() const { return 2.0 * grenze + 100.0; }
};

double MsSeit(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The deepest depth that a fresh deepening 0, 1, 2, ... of the mover's
// position finishes within `frist` ms; -1 when not even depth 0 does.
int32_t TiefeDieReicht(const TTandemBrett& spiel, int32_t brett, double frist) {
    TKiSuchParameter parameter;
    parameter.spieler = static_cast<uint8_t>(spiel.bretter[static_cast<size_t>(brett)].amZug);
    TZugAuswahl zuege;
    TKiSuchSteuerung steuerung;
    const auto start = std::chrono::steady_clock::now();
    steuerung.frist = [&] { return MsSeit(start) > frist; };
    int32_t fertig = -1;
    for (int32_t tiefe = 0; tiefe < KiTiefeGrenze; ++tiefe) {
        parameter.tiefe = tiefe;
        BesterZug(spiel, parameter, zuege, &steuerung);
        if (steuerung.abgebrochen || MsSeit(start) > frist) break;
        fertig = tiefe;
    }
    return fertig;
}

// One decision for the board's computer, timed on the steady clock.
TMessung Entscheiden(const TTandemBrett& spiel, int32_t brett) {
    TMessung messung;
    messung.grenze = ComputerZeitgrenze(ComputerBudget(spiel, Eigener));
    messung.reicht = TiefeDieReicht(spiel, brett, Reichweite * messung.grenze);
    TComputerUmgebung umgebung;
    umgebung.suche = [&messung](const TTandemBrett& s, TKiSuchParameter& p, TZugAuswahl& zuege,
                                TKiSuchSteuerung* steuerung) {
        const auto start = std::chrono::steady_clock::now();
        const double wert = BesterZug(s, p, zuege, steuerung);
        messung.tiefen.push_back(MsSeit(start));
        messung.gekappt = steuerung->abgebrochen;
        if (!steuerung->abgebrochen) messung.tiefe = p.tiefe;
        return wert;
    };
    std::atomic<int32_t> suchTiefe{0};
    tmussmalen vorschlag;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(
        ComputerEntscheiden(spiel, Eigener, brett, umgebung, suchTiefe, nullptr, vorschlag));
    messung.ms = MsSeit(start);
    return messung;
}

// With ZORVAN_TIEFEN_DRUCKEN set: the decision's time and limit, the depth
// that fits and the time of each depth.
void TiefenDrucken(const TMessung& m) {
    if (std::getenv("ZORVAN_TIEFEN_DRUCKEN") == nullptr) return;
    std::fprintf(stderr, "%.1f ms (limit %.1f, fits depth %d), depths:", m.ms, m.grenze, m.reicht);
    for (const double t : m.tiefen) std::fprintf(stderr, " %.2f", t);
    std::fprintf(stderr, "%s\n", m.gekappt ? " (abandoned)" : "");
}

double Median(std::vector<double> werte) {
    if (werte.empty()) return 0.0;
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Median and worst time, the median share of the limit used, the lowest and
// highest limit, the decisions past their own bound of twice the limit plus
// 100 ms and those abandoned at the cap, the range of depths reached, the
// decisions that reach the depth that fits in 0.8 x the limit and those more
// than one depth short of it, and each decision as depth/fitting depth:ms.
void Berichten(benchmark::State& state, const std::vector<TMessung>& messungen) {
    std::vector<double> zeiten, anteile;
    std::string liste = "depth/fits:ms";
    double grenzeMin = 0.0, grenzeMax = 0.0;
    int32_t tiefste = 0, flachste = KiTiefeGrenze, ueber = 0, gekappt = 0;
    int32_t erreicht = 0, zweiZuFlach = 0;
    for (const TMessung& m : messungen) {
        zeiten.push_back(m.ms);
        anteile.push_back(m.ms / m.grenze);
        grenzeMin = zeiten.size() == 1 ? m.grenze : std::min(grenzeMin, m.grenze);
        grenzeMax = std::max(grenzeMax, m.grenze);
        tiefste = std::max(tiefste, m.tiefe);
        flachste = std::min(flachste, m.tiefe);
        ueber += m.ms > m.Schranke() ? 1 : 0;
        gekappt += m.gekappt ? 1 : 0;
        erreicht += m.tiefe >= m.reicht ? 1 : 0;
        zweiZuFlach += m.tiefe < m.reicht - 1 ? 1 : 0;
        liste += " " + std::to_string(m.tiefe) + "/" + std::to_string(m.reicht) + ":" +
                 std::to_string(std::lround(m.ms));
        TiefenDrucken(m);
    }
    state.counters["limit_ms"] = grenzeMin;
    state.counters["limit_max_ms"] = grenzeMax;
    state.counters["bound_ms"] = 2.0 * grenzeMin + 100.0;
    state.counters["median_ms"] = Median(zeiten);
    state.counters["worst_ms"] =
        zeiten.empty() ? 0.0 : *std::max_element(zeiten.begin(), zeiten.end());
    state.counters["used_median"] = Median(anteile);
    state.counters["depth_min"] = flachste;
    state.counters["depth_max"] = tiefste;
    state.counters["reach_fit"] = erreicht;
    state.counters["short_2"] = zweiZuFlach;
    state.counters["over_bound"] = ueber;
    state.counters["capped"] = gekappt;
    state.counters["decisions"] = static_cast<double>(messungen.size());
    state.SetLabel(liste);
}

// Plays the fixed line on from the game's start, the boards taking turns and
// every third ply the second-best move (so that the line does not fall into a
// repetition), and after `vorlauf` plies times a decision wherever a computer
// is to move, each at the own player's clock `stand`.
void Entscheidungsreihe(benchmark::State& state, TTandemBrett spiel, int32_t vorlauf,
                        TUhrStand stand) {
    spiel.spieler[Eigener].computer = false;
    const auto rang = [](int32_t ply) { return ply % 3 == 2 ? size_t{1} : size_t{0}; };
    for (int32_t ply = 0; ply < vorlauf; ++ply) {
        Weiterspielen(spiel, ply % spiel.brettAnzahl, rang(ply));
    }
    std::vector<TMessung> messungen;
    for (auto _ : state) {
        TTandemBrett stellung = spiel;
        messungen.clear();
        for (int32_t ply = 0; ply < 400 && messungen.size() < Entscheidungen; ++ply) {
            const int32_t brett = ply % stellung.brettAnzahl;
            if (ComputerAmZug(stellung, brett)) {
                AmBudget(stellung, stand);
                messungen.push_back(Entscheiden(stellung, brett));
            }
            Weiterspielen(stellung, brett, rang(vorlauf + ply));
        }
    }
    Berichten(state, messungen);
}

// 8x8, the computer (white) to move after ten moves each; limit 750 ms slow.
void Budget8x8NachZehnZuegen(benchmark::State& state, TUhrStand stand) {
    Entscheidungsreihe(state, Spiel(2, 8, false), 20, stand);
}
// Tandem, the own player and three computers, after 40 plies; limit 433 ms slow.
void BudgetTandemMittelspiel(benchmark::State& state, TUhrStand stand) {
    Entscheidungsreihe(state, Spiel(4, 8, false), 40, stand);
}
// 12x12 four-player board from the start, three computers; limit 433 ms slow.
void Budget12x12Vierer(benchmark::State& state, TUhrStand stand) {
    Entscheidungsreihe(state, Spiel(4, 12, true), 0, stand);
}
// 16x16 from the start, one computer; limit 750 ms slow.
void Budget16x16(benchmark::State& state, TUhrStand stand) {
    Entscheidungsreihe(state, Spiel(2, 16, false), 0, stand);
}
// A series of decisions is timed once, at the slow clock and at the fast one.
void EinmalInSekunden(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kSecond)->Iterations(1);
}
BENCHMARK_CAPTURE(Budget8x8NachZehnZuegen, langsam, Langsam)->Apply(EinmalInSekunden);
BENCHMARK_CAPTURE(Budget8x8NachZehnZuegen, schnell, Schnell)->Apply(EinmalInSekunden);
BENCHMARK_CAPTURE(BudgetTandemMittelspiel, langsam, Langsam)->Apply(EinmalInSekunden);
BENCHMARK_CAPTURE(BudgetTandemMittelspiel, schnell, Schnell)->Apply(EinmalInSekunden);
BENCHMARK_CAPTURE(Budget12x12Vierer, langsam, Langsam)->Apply(EinmalInSekunden);
BENCHMARK_CAPTURE(Budget12x12Vierer, schnell, Schnell)->Apply(EinmalInSekunden);
BENCHMARK_CAPTURE(Budget16x16, langsam, Langsam)->Apply(EinmalInSekunden);
BENCHMARK_CAPTURE(Budget16x16, schnell, Schnell)->Apply(EinmalInSekunden);

double ProzessCpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A game where a person is to move: the resumed thread and the 10 ms
// hand-over timer over 3 s, as a share of one core.
void LeerlaufCpu3s(benchmark::State& state) {
    TTandemBrett spiel = Spiel(2, 8, false);
    spiel.spieler[0].computer = false;
    double anteil = 0.0;
    for (auto _ : state) {
        std::atomic<int32_t> tiefe{0};
        TComputerZieht thread(tiefe);
        ComputerKopieSenden(thread, spiel, 0, 1);
        ComputerThreadPruefen(thread, spiel, 0, false, true);
        const double cpu = ProzessCpuSekunden();
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < ende) {
            ComputerVorschlagAusfuehren(thread, spiel, 1, {}, {});
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        anteil = (ProzessCpuSekunden() - cpu) / 3.0;
    }
    state.counters["cpu%"] = anteil * 100.0;
}
BENCHMARK(LeerlaufCpu3s)->Unit(benchmark::kMillisecond)->Iterations(1);

// The copy the window sends after every change, for a match of 127 players.
void KopieVon127Spielern(benchmark::State& state) {
    const TTandemBrett spiel = Spiel(127, 8, false, false);
    for (auto _ : state) {
        auto kopie =
            std::make_shared<const TComputerKopie>(TComputerKopie{spiel, 0, 1});
        benchmark::DoNotOptimize(kopie);
    }
    state.counters["boards"] = spiel.brettAnzahl;
    state.counters["players"] = spiel.spielerAnzahl;
}
BENCHMARK(KopieVon127Spielern)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvan
