// The computer thread with a test in the window's role: copies in, proposals
// out, pause, restart and close. Waits are observed through the thread's wait
// hook, never by timing.

#include <gtest/gtest.h>

#include <thread>

#include "computertest.h"
#include "engine/computerthread.h"
#include "engine/zuguebergabe.h"
#include "rules/partieende.h"

namespace zorvan {
namespace {

using test::OhneEigenenSpieler;
using test::TWarteLog;
using W = TComputerWarten;

// The window's part: the live match, its generation and the thread.
struct TFenster {
    TTandemBrett spiel;
    uint64_t generation = 1;
    uint8_t eigener = OhneEigenenSpieler;
    std::atomic<int32_t> suchTiefe{0};
    TWarteLog warten;  // before the thread: it outlives it
    TComputerZieht thread;
    std::vector<TZug> gezogen;

    TFenster(TTandemBrett s, TComputerUmgebung umgebung, uint8_t e = OhneEigenenSpieler)
        : spiel(std::move(s)), eigener(e), thread(suchTiefe, std::move(umgebung), warten.Haken()) {}

    void Senden() { ComputerKopieSenden(thread, spiel, eigener, generation); }
    bool Uebernehmen(bool senden = true) {
        return ComputerVorschlagAusfuehren(
            thread, spiel, generation, [this](const TFigur&, const TZug& z) { gezogen.push_back(z); },
            senden ? std::function<void()>([this] { Senden(); }) : std::function<void()>());
    }
};

TEST(ComputerThread, StartsPausedAtIdlePriorityAndWaitsForResume) {
    TFenster f(test::ComputerSpiel({1, 2}, {true, true}), TComputerUmgebung{});
    EXPECT_TRUE(f.thread.Pausiert());
    EXPECT_FALSE(f.thread.Beendet());
    EXPECT_TRUE(f.thread.MitLeerlaufPrioritaet());
    ASSERT_TRUE(f.warten.Erwarten(W::Pausiert, 1));
    f.thread.Beenden();
    EXPECT_TRUE(f.thread.Beendet());
    f.thread.Fortsetzen();  // after the end nothing starts again
    EXPECT_TRUE(f.thread.Pausiert());

    TComputerUmgebung normal;
    normal.leerlauf = false;
    std::atomic<int32_t> tiefe{0};
    TComputerZieht messung(tiefe, normal);
    EXPECT_FALSE(messung.MitLeerlaufPrioritaet());
}

TEST(ComputerThread, TwoComputerSeatsInARowHandOverOneMoveAtATime) {
    test::TFlacheSuche suche;
    TFenster f(test::ComputerSpiel({1, 2}, {true, true}), suche.Umgebung());
    f.Senden();
    f.thread.Fortsetzen();
    ASSERT_TRUE(f.warten.Erwarten(W::UebergabeBelegt, 1));
    // The first proposal waits and no second decision has started.
    const int32_t suchenNachErstem = suche.suchen->load();
    EXPECT_EQ(suchenNachErstem, 2);  // depths 0 and 1
    // A copy sent while the proposal waits does not hold its move either.
    f.Senden();
    // Taken without a new copy: the thread waits for the copy that holds the move
    // instead of deciding again on a copy where the first seat is still to move.
    ASSERT_TRUE(f.Uebernehmen(false));
    ASSERT_EQ(f.gezogen.size(), 1u);
    EXPECT_EQ(f.gezogen[0].spieler, 0);
    ASSERT_TRUE(f.warten.Erwarten(W::KopieErwartet, 1));
    EXPECT_EQ(suche.suchen->load(), suchenNachErstem);
    EXPECT_FALSE(f.Uebernehmen());
    // The copy with the move: now the second seat is decided.
    f.Senden();
    ASSERT_TRUE(f.warten.Erwarten(W::UebergabeBelegt, 2));
    ASSERT_TRUE(f.Uebernehmen());
    ASSERT_EQ(f.gezogen.size(), 2u);
    EXPECT_EQ(f.gezogen[1].spieler, 1);
    EXPECT_EQ(f.spiel.bretter[0].mitschrift.anzahl, 2);
    ASSERT_TRUE(f.warten.Erwarten(W::UebergabeBelegt, 3));
    EXPECT_EQ(f.warten.Anzahl(W::UebergabeBelegt), 3);
}

TEST(ComputerThread, BoardsTakeTurnsInIndexOrder) {
    // Tandem of four computers: after a proposal for board 0 comes board 1.
    test::TFlacheSuche suche;
    TFenster f(test::ComputerSpiel({1, 2, 1, 2}, {true, true, true, true}), suche.Umgebung());
    ASSERT_EQ(f.spiel.brettAnzahl, 2);
    f.Senden();
    f.thread.Fortsetzen();
    std::vector<int32_t> bretter;
    for (int32_t i = 1; i <= 4; ++i) {
        ASSERT_TRUE(f.warten.Erwarten(W::UebergabeBelegt, i));
        ASSERT_TRUE(f.Uebernehmen());
        bretter.push_back(f.gezogen.back().von.brett);
    }
    EXPECT_EQ(bretter, (std::vector<int32_t>{0, 1, 0, 1}));
}

TEST(ComputerThread, AProposalMadeBeforeAPauseIsExecutedAfterResume) {
    test::TFlacheSuche suche;
    TFenster f(test::ComputerSpiel({1, 2}, {true, false}), suche.Umgebung(), 1);
    f.Senden();
    f.thread.Fortsetzen();
    ASSERT_TRUE(f.warten.Erwarten(W::UebergabeBelegt, 1));
    // The user pauses the game: the clocks stop and the thread is paused.
    const int32_t pausen = f.warten.Anzahl(W::Pausiert);
    PhaseSetzen(f.spiel, PhasePausiert);
    f.Senden();
    ComputerThreadPruefen(f.thread, f.spiel, 0, false, false);
    EXPECT_TRUE(f.thread.Pausiert());
    ASSERT_TRUE(f.warten.Erwarten(W::Pausiert, pausen + 1));
    EXPECT_FALSE(f.Uebernehmen());
    EXPECT_TRUE(f.gezogen.empty());
    // The clocks run again: the waiting proposal is checked and executed.
    PhaseSetzen(f.spiel, PhaseLaeuft);
    f.Senden();
    ComputerThreadPruefen(f.thread, f.spiel, 0, false, true);
    EXPECT_FALSE(f.thread.Pausiert());
    ASSERT_TRUE(f.Uebernehmen());
    ASSERT_EQ(f.gezogen.size(), 1u);
    EXPECT_EQ(f.gezogen[0].spieler, 0);
    EXPECT_EQ(f.spiel.bretter[0].amZug, 1);
    // The person is to move now: the thread sleeps without searching.
    const int32_t suchen = suche.suchen->load();
    ASSERT_TRUE(f.warten.Erwarten(W::KopieErwartet, 1));
    EXPECT_EQ(suche.suchen->load(), suchen);
}

TEST(ComputerThread, ResumeAndPauseFollowTheNetworkMode) {
    struct Fall {
        uint8_t modus;
        bool host;
        bool laeuft;  // running before the call
        bool fortsetzen;
        bool computer;
        bool laeuftDanach;
    };
    const Fall faelle[] = {
        {0, false, false, true, true, true},    // local game with computers
        {0, false, false, true, false, false},  // local game of people only
        {1, true, false, true, true, true},     // lobby, host
        {1, false, false, true, true, false},   // lobby, not host
        {2, true, false, true, true, false},    // network game: no computer seats
        {3, false, false, true, true, false},   // editor: not resumed
        {3, false, true, false, true, true},    // editor: not paused
        {0, false, true, false, true, false},
        {1, false, true, false, true, false},
        {2, true, true, false, true, false},
        {7, true, false, true, true, false},    // no known mode resumes
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "mode " << int(f.modus) << " host " << f.host
                                        << " running " << f.laeuft << " resume " << f.fortsetzen
                                        << " computers " << f.computer);
        std::atomic<int32_t> tiefe{0};
        TComputerZieht thread(tiefe);
        if (f.laeuft) thread.Fortsetzen();
        const TTandemBrett spiel = test::ComputerSpiel({1, 2}, {f.computer, false});
        ComputerThreadPruefen(thread, spiel, f.modus, f.host, f.fortsetzen);
        EXPECT_EQ(!thread.Pausiert(), f.laeuftDanach);
    }
}

TEST(ComputerThread, SleepsWhenNoComputerIsToMove) {
    struct Fall {
        const char* name;
        void (*aendern)(TTandemBrett&);
    };
    const Fall faelle[] = {
        {"person to move", [](TTandemBrett& s) { s.spieler[0].computer = false; }},
        {"game paused", [](TTandemBrett& s) { PhaseSetzen(s, PhasePausiert); }},
        {"game over", [](TTandemBrett& s) { s.phase = PhaseBeendet; }},
        {"board finished", [](TTandemBrett& s) { s.bretter[0].beendet = true; }},
        {"computer resigned", [](TTandemBrett& s) { s.spieler[0].zustand = ZustandAufgegeben; }},
        {"no game", [](TTandemBrett& s) { s = TTandemBrett{}; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::TFlacheSuche suche;
        TTandemBrett spiel = test::ComputerSpiel({1, 2}, {true, true});
        f.aendern(spiel);
        TFenster fenster(spiel, suche.Umgebung());
        fenster.thread.Fortsetzen();
        // Before any copy, and after each copy without work, it waits.
        ASSERT_TRUE(fenster.warten.Erwarten(W::KopieErwartet, 1));
        fenster.Senden();
        ASSERT_TRUE(fenster.warten.Erwarten(W::KopieErwartet, 2));
        fenster.Senden();
        ASSERT_TRUE(fenster.warten.Erwarten(W::KopieErwartet, 3));
        EXPECT_EQ(suche.suchen->load(), 0);
        EXPECT_EQ(fenster.warten.Anzahl(W::UebergabeBelegt), 0);
    }
}

TEST(ComputerThread, ANewGenerationDropsTheWaitingProposalAndResetDecidesAnew) {
    test::TFlacheSuche suche;
    TFenster f(test::ComputerSpiel({1, 2}, {true, false}), suche.Umgebung(), 1);
    f.Senden();
    f.thread.Fortsetzen();
    ASSERT_TRUE(f.warten.Erwarten(W::UebergabeBelegt, 1));
    // The window's reset drops the proposal and sends the copy again.
    ComputerUebergabeLeeren(f.thread, f.spiel, f.eigener, f.generation);
    ASSERT_TRUE(f.warten.Erwarten(W::UebergabeBelegt, 2));
    EXPECT_EQ(suche.suchen->load(), 4);
    // A restart: the proposal of the old game never reaches the new one.
    f.spiel = test::ComputerSpiel({1, 2}, {false, true});
    ++f.generation;
    f.Senden();
    EXPECT_FALSE(f.Uebernehmen());
    EXPECT_TRUE(f.gezogen.empty());
    EXPECT_EQ(f.spiel.bretter[0].mitschrift.anzahl, 0);
}

TEST(ComputerThread, ADepthStoppedAtTheCapStillHandsOverTheMoveOfTheDepthBefore) {
    // Depths 0 and 1 take no time; from depth 2 on every look at the clock
    // finds 100 ms more, so the 290 ms cap of a zero budget stops depth 2. The
    // clock is read on the worker only; the counts are read after the hand-over.
    auto zeit = std::make_shared<std::atomic<uint32_t>>(0);
    auto tief = std::make_shared<std::atomic<bool>>(false);
    auto gestoppt = std::make_shared<std::atomic<int32_t>>(0);
    TComputerUmgebung u;
    u.leerlauf = false;
    u.uhr = [zeit, tief] { return tief->load() ? zeit->fetch_add(100) + 100 : zeit->load(); };
    u.suche = [tief, gestoppt](const TTandemBrett& spiel, TKiSuchParameter& parameter,
                               TZugAuswahl& zuege, TKiSuchSteuerung* steuerung) {
        if (parameter.tiefe >= 2) tief->store(true);
        const double wert = BesterZug(spiel, parameter, zuege, steuerung);
        if (steuerung->abgebrochen) gestoppt->fetch_add(1);
        return wert;
    };
    TFenster f(test::ComputerSpiel({1, 2}, {true, false}), u);
    f.Senden();
    f.thread.Fortsetzen();
    ASSERT_TRUE(f.warten.Erwarten(W::UebergabeBelegt, 1));
    EXPECT_EQ(gestoppt->load(), 1);
    EXPECT_EQ(f.suchTiefe.load(), 2);
    ASSERT_TRUE(f.Uebernehmen());
    ASSERT_EQ(f.gezogen.size(), 1u);
    EXPECT_EQ(f.gezogen[0].spieler, 0);
    EXPECT_EQ(f.spiel.bretter[0].amZug, 1);
}

// A search that runs for real only at depth 6 on a large board and tells when
// it starts and how it ended.
struct TTiefeSuche {
    std::mutex mutex;
    std::condition_variable signal;
    int32_t gestartet = 0;
    int32_t beendet = 0;
    bool abgebrochen = false;

    TComputerUmgebung Umgebung() {
        TComputerUmgebung u;
        u.leerlauf = false;  // as in the shallow search
        u.uhr = [] { return 0u; };  // time stands: the deepening goes on to depth 6
        u.suche = [this](const TTandemBrett& spiel, TKiSuchParameter& parameter,
                         TZugAuswahl& zuege, TKiSuchSteuerung* steuerung) {
            if (parameter.tiefe < 6) {
                TKiSuchParameter flach = parameter;
                flach.tiefe = 0;
                return BesterZug(spiel, flach, zuege, steuerung);
            }
            {
                const std::lock_guard sperre(mutex);
                ++gestartet;
                signal.notify_all();
            }
            const double wert = BesterZug(spiel, parameter, zuege, steuerung);
            const std::lock_guard sperre(mutex);
            ++beendet;
            abgebrochen = steuerung->abgebrochen;
            signal.notify_all();
            return wert;
        };
        return u;
    }
    bool Erwarten(const int32_t& zaehler, int32_t n) {
        std::unique_lock sperre(mutex);
        return signal.wait_for(sperre, std::chrono::seconds(120), [&] { return zaehler >= n; });
    }
};

TEST(ComputerThread, PauseRestartAndCloseStopADepthSixSearchOn16x16) {
    enum class Aktion { Pause, Neustart, Schliessen };
    for (const Aktion aktion : {Aktion::Pause, Aktion::Neustart, Aktion::Schliessen}) {
        SCOPED_TRACE(static_cast<int>(aktion));
        TTiefeSuche suche;
        auto f = std::make_unique<TFenster>(test::ComputerSpiel({1, 2}, {true, true}, 16, 16),
                                            suche.Umgebung());
        ASSERT_EQ(f->spiel.bretter[0].breite, 16);
        f->Senden();
        f->thread.Fortsetzen();
        ASSERT_TRUE(suche.Erwarten(suche.gestartet, 1));
        EXPECT_EQ(f->suchTiefe.load(), 6);
        switch (aktion) {
            case Aktion::Pause: {
                const int32_t pausen = f->warten.Anzahl(W::Pausiert);
                f->thread.Pausieren();
                ASSERT_TRUE(f->warten.Erwarten(W::Pausiert, pausen + 1));
                break;
            }
            case Aktion::Neustart:
                ++f->generation;
                f->Senden();
                // The new game is decided anew; its search is stopped by the close.
                ASSERT_TRUE(suche.Erwarten(suche.gestartet, 2));
                break;
            case Aktion::Schliessen:
                f->thread.Beenden();
                break;
        }
        ASSERT_TRUE(suche.Erwarten(suche.beendet, 1));
        {
            const std::lock_guard sperre(suche.mutex);
            EXPECT_TRUE(suche.abgebrochen);
        }
        EXPECT_EQ(f->warten.Anzahl(W::UebergabeBelegt), 0);
        EXPECT_FALSE(f->Uebernehmen());
        f->thread.Beenden();
        EXPECT_EQ(f->warten.Anzahl(W::UebergabeBelegt), 0);
        EXPECT_TRUE(f->gezogen.empty());
        f.reset();
    }
}

}  // namespace
}  // namespace zorvan
