// Full repaint of the game window's current tab with a piece selected and the
// move helps on, at 48-pixel squares; the quick chat's place over a game
// window that fills a laptop's screen. Run from the release build:
//   QT_QPA_PLATFORM=offscreen build/release/bench/game/game_bench
#include <benchmark/benchmark.h>

#include <memory>

#include <QCoreApplication>

#include "game/beifenster.h"
#include "game/form2.h"
#include "rules/abfragen.h"
#include "rules/neuesspiel.h"

namespace zorvan {
namespace {

struct TBank {
    std::unique_ptr<TAnwendungsKontext> kontext = std::make_unique<TAnwendungsKontext>();
    std::unique_ptr<TForm2> form;

    TBank(const TSpielOptionen& optionen, int spieler, int breite, int hoehe) {
        TSpielerListe liste;
        for (int i = 0; i < spieler; ++i) {
            TSpieler s;
            s.name = "P" + std::to_string(i);
            s.team = static_cast<int8_t>(i % 2 + 1);
            s.sitzNummer = i;
            s.lobbyId = i;
            liste.push_back(s);
        }
        kontext->Spiel.optionen = optionen;
        NeuesSpiel(kontext->Spiel, liste);
        kontext->EigeneIdentitaet.spielerIndex = 0;
        kontext->EigeneIdentitaet.brett = kontext->Spiel.spieler[0].brett;
        kontext->ProgrammOptionen.moeglicheZuegeAnzeigen = true;
        form = std::make_unique<TForm2>(*kontext);
        form->resize(breite, hoehe);
        form->show();
        QCoreApplication::processEvents();
        form->Angleichen();
        // Select the first piece of the own player that has somewhere to go.
        const TBrett& b = kontext->Spiel.bretter[static_cast<size_t>(kontext->EigeneIdentitaet.brett)];
        for (const TFigur& f : b.figuren) {
            if (!f.existiert || f.inHand || f.besitzer != 0 || f.art != Springer) continue;
            const TBildschirmKoordinaten z = form->HoleKoorsZurueck(f.brett, f.x, f.y, false);
            form->NeueMarkierung(z.ansicht, z.spalte, false, z.zeile);
            break;
        }
    }
};

void Pruefen(TBank& bank, benchmark::State& state) {
    if (bank.form->FeldGroesseABfragen() != 48) state.SkipWithError("not 48 pixels");
    if (bank.form->Auswahl().figur < 0) state.SkipWithError("no piece selected");
}

void ZweiTandemBretter(benchmark::State& state) {
    TBank bank(TSpielOptionen{}, 4, 1009, 640);
    Pruefen(bank, state);
    for (auto _ : state) bank.form->FelderMalen();
}
BENCHMARK(ZweiTandemBretter)->Unit(benchmark::kMillisecond);

void EinBrett16x16(benchmark::State& state) {
    TSpielOptionen o;
    o.Tandem = false;
    o.BrettAnzahl = 1;
    o.Breite = 16;
    o.Laenge = 16;
    TBank bank(o, 2, 1009, 880);
    Pruefen(bank, state);
    for (auto _ : state) bank.form->FelderMalen();
}
BENCHMARK(EinBrett16x16)->Unit(benchmark::kMillisecond);

// Two tandem boards filling a 1366x768 screen leave the quick chat no room
// beside the window: the areas to leave clear are gathered and the place that
// covers least of them is searched, as on every move of the game window.
void SchnellchatUeberZweiBrettern(benchmark::State& state) {
    TBank bank(TSpielOptionen{}, 4, 1366, 749);
    const QRect bildschirm(0, 0, 1366, 768);
    const QRect rahmen(0, 0, 1366, 768);
    for (auto _ : state) {
        TSchutzflaechen schutz = bank.form->Schutzflaechen();
        for (auto& gruppe : schutz) {
            for (QRect& r : gruppe) r.translate(0, 19);
        }
        benchmark::DoNotOptimize(PlatzDaneben(rahmen, QSize(558, 153), bildschirm, schutz));
    }
    int64_t flaechen = 0;
    for (const auto& gruppe : bank.form->Schutzflaechen()) flaechen += std::ssize(gruppe);
    state.counters["areas"] = static_cast<double>(flaechen);
}
BENCHMARK(SchnellchatUeberZweiBrettern)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvan
