// A long run for the thread sanitizer: a tandem game of four computers on two
// boards, the window's role taken by a plain loop that sends copies, takes the
// proposals, executes them and evaluates the position for the charts, with a
// pause, a resume and a restart on the way, ending with stop and join.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "computertest.h"
#include "engine/computerthread.h"
#include "engine/zuguebergabe.h"

namespace zorvan {
namespace {

TTandemBrett Tandem() {
    return test::ComputerSpiel({1, 2, 1, 2}, {true, true, true, true});
}

TEST(ComputerDauerlauf, TwoHundredPliesOfATandemGameOfFourComputers) {
    constexpr int32_t Halbzuege = 200;
    TTandemBrett spiel = Tandem();
    uint64_t generation = 1;
    std::atomic<int32_t> suchTiefe{0};
    // Depth 0 only: the run is about the threads, and it must stay short under
    // the sanitizer.
    test::TFlacheSuche suche;
    suche.tiefe = 0;
    suche.schritt = 120;
    TComputerZieht thread(suchTiefe, suche.Umgebung());

    const auto senden = [&] { ComputerKopieSenden(thread, spiel, 255, generation); };
    int32_t gezogen = 0;
    int32_t neustarts = 0;
    int32_t zuegeInPause = 0;
    std::vector<double> kurve;  // the charts' evaluation after each move
    const auto nachZug = [&](const TFigur& figur, const TZug& zug) {
        ++gezogen;
        EXPECT_EQ(figur.besitzer, zug.spieler);
        for (int32_t p = 0; p < spiel.spielerAnzahl; ++p) kurve.push_back(Bewertung(spiel, p, 0));
    };
    const auto neuesSpiel = [&] {
        spiel = Tandem();
        ++generation;
        ++neustarts;
        ComputerUebergabeLeeren(thread, spiel, 255, generation);
    };

    senden();
    ComputerThreadPruefen(thread, spiel, 0, false, true);
    ASSERT_FALSE(thread.Pausiert());
    bool pausiert = false;
    bool neugestartet = false;
    int32_t pausenRunden = 0;
    // A bound on the loop only: a stuck thread fails the test instead of hanging it.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (gezogen < Halbzuege && std::chrono::steady_clock::now() < ende) {
        const int32_t vorher = gezogen;
        ComputerVorschlagAusfuehren(thread, spiel, generation, nachZug, senden);
        if (pausiert) {
            zuegeInPause += gezogen - vorher;
            if (++pausenRunden == 20) {
                PhaseSetzen(spiel, PhaseLaeuft);
                senden();
                ComputerThreadPruefen(thread, spiel, 0, false, true);
                pausiert = false;
            }
        } else if (gezogen == 50 && vorher != gezogen) {
            PhaseSetzen(spiel, PhasePausiert);
            senden();
            ComputerThreadPruefen(thread, spiel, 0, false, false);
            pausiert = true;
        } else if (gezogen >= 120 && !neugestartet) {
            neugestartet = true;
            neuesSpiel();
        } else if (!ComputerArbeitDa(spiel)) {
            neuesSpiel();  // the game ended: another one
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread.Beenden();
    EXPECT_TRUE(thread.Beendet());
    EXPECT_GE(gezogen, Halbzuege);
    EXPECT_EQ(zuegeInPause, 0);
    EXPECT_GE(neustarts, 1);
    EXPECT_EQ(pausenRunden, 20);
    EXPECT_EQ(kurve.size(), static_cast<size_t>(gezogen) * 4);
    for (const double wert : kurve) EXPECT_TRUE(std::isfinite(wert));
}

}  // namespace
}  // namespace zorvan
