// Start to the shown main window (first start in an empty data folder, later
// start with every file present) and a local game of 127 entries from the
// lobby to the started match. Run: build/release/bench/app/app_start_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/form1.h"
#include "lobby/einzelspiel.h"

namespace {

using zorvan::TAnwendungsKontext;
using zorvan::TForm1;

void StartBisHauptfenster(benchmark::State& zustand, bool ersterStart) {
    QTemporaryDir vorhanden;
    qputenv("ZORVAN_DATA", vorhanden.path().toUtf8());
    if (!ersterStart) {  // one run before leaves every file behind
        TAnwendungsKontext k;
        TForm1 f(k);
        k.Profilliste = {{"Anna", "ANNACODE0123456789abcdefghijklmn", 3, 1000.0}};
        f.close();
    }
    for (auto _ : zustand) {
        std::unique_ptr<QTemporaryDir> leer;
        if (ersterStart) {
            zustand.PauseTiming();
            leer = std::make_unique<QTemporaryDir>();
            qputenv("ZORVAN_DATA", leer->path().toUtf8());
            zustand.ResumeTiming();
        }
        TAnwendungsKontext k;
        TForm1 f(k);
        f.show();
        if (!QTest::qWaitForWindowExposed(&f)) zustand.SkipWithError("window not shown");
        QApplication::processEvents();
        zustand.PauseTiming();
        f.hide();
        zustand.ResumeTiming();
    }
    qunsetenv("ZORVAN_DATA");
}

void ErsterStart(benchmark::State& zustand) {
    StartBisHauptfenster(zustand, true);
}
void SpaetererStart(benchmark::State& zustand) {
    StartBisHauptfenster(zustand, false);
}

void Einzelspiel127(benchmark::State& zustand) {
    for (auto _ : zustand) {
        TAnwendungsKontext k;
        k.Profilliste = {{"Anna", "ANNACODE0123456789abcdefghijklmn", 3, 1000.0}};
        k.ProfilIndex = 0;
        k.SpielOptionen.ComputerAnzahl = 0;
        zorvan::NeueSpielSaat(k.SpielOptionen);
        zorvan::EinzelspielEintraege(k, 127, 0);
        zorvan::LokalesSpielStarten(k);
        benchmark::DoNotOptimize(k.Spiel.bretter.data());
    }
}

BENCHMARK(ErsterStart)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SpaetererStart)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Einzelspiel127)->Unit(benchmark::kMillisecond);

}  // namespace
