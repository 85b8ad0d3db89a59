// One decision of a computer player without the thread: the time budget, the
// deepening against a clock the test moves, the draw answer, and the window's
// taking over of a proposal onto the live match.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "computertest.h"
#include "engine/computerzug.h"
#include "engine/zuguebergabe.h"
#include "engine/zugwahl.h"
#include "kitest.h"
#include "rules/ausfuehrung.h"
#include "rules/partieende.h"

namespace zorvan {
namespace {

using test::OhneEigenenSpieler;

// The own player 0 (a person) and k computers.
TTandemBrett BudgetSpiel(int32_t bedenkzeit, int32_t uhr, int32_t zuege, int32_t computer) {
    TTandemBrett spiel;
    spiel.optionen.Bedenkzeit = bedenkzeit;
    TSpieler eigener;
    eigener.uhr = uhr;
    eigener.zuegeGemacht = zuege;
    spiel.spieler.push_back(eigener);
    for (int32_t i = 0; i < computer; ++i) {
        TSpieler c;
        c.computer = true;
        spiel.spieler.push_back(c);
    }
    spiel.spielerAnzahl = static_cast<int8_t>(spiel.spieler.size());
    return spiel;
}

TEST(ComputerBudget, TableOfThinkingTimeClockMovesAndComputers) {
    struct Fall {
        int32_t bedenkzeit, uhr, zuege, computer;
        int32_t eigener;
        double budget, grenze;
    };
    const Fall faelle[] = {
        {300, 240, 0, 1, 0, 0.0, 100.0},  // before the own first move
        {300, 240, 6, 0, 0, 500.0, 500.0},
        {300, 240, 6, 1, 0, 500.0, 500.0},
        {300, 240, 6, 2, 0, 500.0 / std::sqrt(2.0), 500.0 / std::sqrt(2.0)},
        {300, 240, 6, 4, 0, 250.0, 250.0},
        {300, 240, 6, 9, 0, 500.0 / 3.0, 500.0 / 3.0},
        // The clock bonus put the clock above the thinking time.
        {300, 310, 2, 1, 0, -250.0, 100.0},
        // No own player (255 in a computers-only game), or one outside the list.
        {300, 240, 6, 2, OhneEigenenSpieler, 0.0, 100.0},
        {300, 240, 6, 2, 40, 0.0, 100.0},
        {300, 240, 6, 2, -1, 0.0, 100.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "T " << f.bedenkzeit << " c " << f.uhr << " n "
                                        << f.zuege << " k " << f.computer << " o " << f.eigener);
        const TTandemBrett spiel = BudgetSpiel(f.bedenkzeit, f.uhr, f.zuege, f.computer);
        const double budget = ComputerBudget(spiel, f.eigener);
        EXPECT_NEAR(budget, f.budget, 1e-9);
        EXPECT_NEAR(ComputerZeitgrenze(budget), f.grenze, 1e-9);
    }
    // 353.55 and 166.67 as the table of the budget shows them.
    EXPECT_NEAR(ComputerBudget(BudgetSpiel(300, 240, 6, 2), 0), 353.55, 0.005);
    EXPECT_NEAR(ComputerBudget(BudgetSpiel(300, 240, 6, 9), 0), 166.67, 0.005);
}

// A search that records its depth and parameters and moves the clock on by
// the depth's time, dauer[d] ms (the last entry for all deeper depths), one ms
// at a time, asking the deadline after each ms as the real search asks now
// and then. A finished depth leaves one entry scored with its depth; a
// stopped one leaves the list as it was.
struct TUhrSuche {
    uint32_t zeit = 0;
    std::vector<uint32_t> dauer{0};
    std::vector<int32_t> tiefen;
    std::vector<bool> listeLeerAmAnfang;
    bool parameterRichtig = true;
    int32_t abbrechenNachTiefe = -1;
    std::atomic<bool> abbruch{false};

    TComputerUmgebung Umgebung() {
        TComputerUmgebung u;
        u.uhr = [this] { return zeit; };
        u.suche = [this](const TTandemBrett&, TKiSuchParameter& p, TZugAuswahl& zuege,
                         TKiSuchSteuerung* steuerung) {
            tiefen.push_back(p.tiefe);
            if (tiefen.size() == 1) listeLeerAmAnfang.push_back(zuege.empty());
            parameterRichtig = parameterRichtig && p.spieler == 1 && p.unten == -1000.0 &&
                               p.oben == 1000.0 && steuerung != nullptr;
            steuerung->abgebrochen = false;
            const size_t d = std::min(static_cast<size_t>(p.tiefe), dauer.size() - 1);
            for (uint32_t ms = 0; ms < dauer[d]; ++ms) {
                ++zeit;
                if (steuerung->frist && steuerung->frist()) {
                    steuerung->abgebrochen = true;
                    return 0.0;
                }
            }
            zuege.assign(1, TKiZugWahl{{}, 1, static_cast<double>(p.tiefe)});
            if (p.tiefe == abbrechenNachTiefe) abbruch.store(true);
            return 0.0;
        };
        return u;
    }
};

// Runs the deepening on the search and checks that it searched depths 0 to
// `gestartet`, writing each into the depth field first.
void VertiefenPruefen(TUhrSuche& suche, double budget, int32_t gestartet, TZugAuswahl& zuege) {
    std::atomic<int32_t> suchTiefe{-1};
    TKiSuchSteuerung steuerung;
    ASSERT_TRUE(
        Vertiefen(TTandemBrett{}, 1, budget, suche.Umgebung(), suchTiefe, steuerung, zuege));
    std::vector<int32_t> erwartet;
    for (int32_t t = 0; t <= gestartet; ++t) erwartet.push_back(t);
    EXPECT_EQ(suche.tiefen, erwartet);
    EXPECT_EQ(suchTiefe.load(), gestartet);
}

TEST(ComputerVertiefen, TableOfStepsAndBudgetsAgainstTheClock) {
    struct Fall {
        uint32_t start, schritt;
        double budget;
        int32_t tiefste;  // depths 0..tiefste are searched
    };
    const Fall faelle[] = {
        {0, 30, 0.0, 3},       // 120 ms after depth 3 > 100
        {0, 25, 0.0, 4},       // exactly 100 after depth 3 is not more: one depth further
        {0, 50, 250.0, 5},     // 300 after depth 5 > 250
        {0, 30, 250.0, 6},     // 210 after depth 6: depth 7 is never searched
        {0, 0, 0.0, 6},        // fast searches end at depth 6
        {0, 200, 0.0, 0},      // depth 0 always runs
        {0, 30, -250.0, 3},    // a negative budget still gives 100 ms
        {0xFFFFFFF0u, 30, 0.0, 3},  // the tick count wraps during the decision
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "step " << f.schritt << " budget " << f.budget
                                        << " start " << f.start);
        TUhrSuche suche;
        suche.zeit = f.start;
        suche.dauer = {f.schritt};
        TZugAuswahl zuege(3);  // left from an earlier decision: emptied first
        VertiefenPruefen(suche, f.budget, f.tiefste, zuege);
        EXPECT_EQ(suche.listeLeerAmAnfang, std::vector<bool>{true});
        EXPECT_TRUE(suche.parameterRichtig);
    }
}

TEST(ComputerVertiefen, AStopDuringADepthVoidsTheDecision) {
    TUhrSuche suche;
    suche.abbrechenNachTiefe = 2;
    std::atomic<int32_t> suchTiefe{0};
    TKiSuchSteuerung steuerung;
    steuerung.abbruch = &suche.abbruch;
    TZugAuswahl zuege;
    EXPECT_FALSE(
        Vertiefen(TTandemBrett{}, 1, 0.0, suche.Umgebung(), suchTiefe, steuerung, zuege));
    EXPECT_EQ(suche.tiefen, (std::vector<int32_t>{0, 1, 2}));
}

// The deepening never starts a depth expected to end beyond 1.5 times the
// limit, abandons one still running at the cap (twice the limit plus 90 ms, so
// that the decision ends by twice the limit plus 100), and always finishes
// depth 0. Checking the time only after a finished depth,
// as before, let a depth started just under the limit run many times past it.
// These searches count no evaluations, so their times stand in: b is the time
// of depth 1 per time of depth 0, depth 2 grows by b^0.7, depth 3 by b^0.4,
// later depths by the geometric mean of the last two growths.
TEST(ComputerVertiefen, TableOfDepthTimesAgainstTheLimitAndTheCap) {
    struct Fall {
        const char* name;
        double budget;
        std::vector<uint32_t> dauer;  // ms per depth
        int32_t gestartet;            // the deepest depth started
        int32_t fertig;               // the deepest depth finished: its list decides
        uint32_t vergangen;           // ms from start to the end of the deepening
        uint32_t start = 0;
    };
    const Fall faelle[] = {
        // 21 + 20 x 20^0.7 <= 375, then 171 + 150 x 20^0.4 = 668 > 375
        {"b = 20: depth 3 forecast to end at 668 ms, not started",
         250.0,
         {1, 20, 150, 200},
         2,
         2,
         171},
        // 56 + 50 x 2^0.4 <= 375, then 156 + 100 x sqrt(100 / 4) > 375
        {"steep depth 2: depth 3 started", 250.0, {2, 4, 50, 100, 2000}, 3, 3, 156},
        // 146 + 100 x sqrt(100 / 5) = 593 > 375: growths 8 and 2.5 foresee 447 ms
        {"depth 4 by the mean of the last two growths, not started",
         250.0,
         {1, 5, 40, 100, 2000},
         3,
         3,
         146},
        // 71 + 40 x sqrt(40 / 10) <= 375, then depth 4 runs into the 590 ms cap
        {"depth past the cap abandoned", 250.0, {1, 10, 20, 40, 5000}, 4, 3, 590},
        {"depth 0 runs past the cap", 0.0, {1000, 1}, 0, 0, 1000},
        {"depth 1 abandoned at the cap: depth 0 decides", 0.0, {50, 5000}, 1, 0, 290},
        {"depth 6 the deepest", 5000.0, {1}, 6, 6, 7},
        // 45 + 30 x sqrt(30 / 4) <= 150; depth 4 ends at 105 > 100
        {"zero budget: 100 ms worth", 0.0, {1, 4, 10, 30, 60}, 4, 4, 105},
        {"negative budget: 100 ms worth", -250.0, {1, 4, 10, 30, 60}, 4, 4, 105},
        // 42 + 36 x sqrt(36 / 4) = 150 is not beyond 1.5 x 100
        {"expected to end at 1.5 x limit: started", 100.0, {1, 4, 1, 36, 60}, 4, 4, 102},
        {"expected to end 1 ms later: not started", 100.0, {2, 4, 1, 36, 60}, 3, 3, 43},
        // Depth 0 took no time: the growth counts as 30. 5 + 5 x 30 > 150.
        {"unmeasured growth 30: 155 ms", 0.0, {0, 5, 100}, 1, 1, 5},
        {"unmeasured growth 30: 124 ms", 0.0, {0, 4, 100}, 2, 2, 104},
        {"cap across the tick count wrap", 0.0, {50, 5000}, 1, 0, 290, 0xFFFFFF00u},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TUhrSuche suche;
        suche.zeit = f.start;
        suche.dauer = f.dauer;
        TZugAuswahl zuege;
        VertiefenPruefen(suche, f.budget, f.gestartet, zuege);
        ASSERT_EQ(zuege.size(), 1u);
        EXPECT_EQ(zuege[0].bewertung, f.fertig);
        EXPECT_EQ(suche.zeit - f.start, f.vergangen);
    }
}

// The forecast of the next depth from the finished ones. Depth 0 scores each
// root move once and depth 1 every reply to it, so their ratio is the full
// branching b, not a growth of alpha-beta: the next depth read off it, or off
// millisecond ticks of depths shorter than a tick, comes out several times
// too long.
TEST(ComputerVertiefen, TableOfForecastsFromTimesAndEvaluations) {
    struct Fall {
        const char* name;
        std::vector<double> ms;
        std::vector<uint64_t> bewertungen;
        double erwartet;
    };
    const double b50 = 50.0;  // 1250 / 25
    const Fall faelle[] = {
        {"depth 2: b^0.7", {0.1, 1.5}, {25, 1250}, 1.5 * std::pow(b50, 0.7) * 1.15},
        {"depth 3: b^0.4", {0.1, 1.5, 37.0}, {25, 1250, 19000}, 37.0 * std::pow(b50, 0.4) * 1.15},
        {"depth 4: the mean of growths 15.2 and 4.2",
         {0.1, 1.5, 37.0, 300.0},
         {25, 1250, 19000, 80000},
         300.0 * std::sqrt(80000.0 / 1250.0) * 1.15},
        {"depth 5: the mean of growths 4.2 and 8",
         {0.1, 1.5, 37.0, 300.0, 2000.0},
         {25, 1250, 19000, 80000, 640000},
         2000.0 * std::sqrt(640000.0 / 19000.0) * 1.15},
        {"no evaluations counted: the times stand in",
         {0.1, 1.5, 37.0},
         {0, 0, 0},
         37.0 * std::pow(15.0, 0.4)},
        {"one depth uncounted: the times stand in",
         {0.1, 1.5, 37.0},
         {25, 0, 19000},
         37.0 * std::pow(15.0, 0.4)},
        {"no counts at all: the times stand in", {0.1, 1.5, 37.0}, {}, 37.0 * std::pow(15.0, 0.4)},
        {"depth 0 took no time: growth 30", {0.0, 5.0}, {}, 150.0},
        {"depth 1 took no time: growth 30", {0.0, 0.0, 5.0, 10.0}, {}, 300.0},
        {"one depth: growth 30", {2.0}, {}, 60.0},
        {"nothing finished", {}, {}, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(KiTiefeErwartet(f.ms, f.bewertungen), f.erwartet, 1e-9 * (1.0 + f.erwartet));
    }
}

// A search that moves a fine clock on by its depth's time in steps of at most
// 1 ms, asking the deadline after each, and counts the depth's evaluations.
struct TFeineUhrSuche {
    struct TTiefe {
        double ms;
        uint64_t bewertungen;
    };
    double zeit = 0.0;
    std::vector<TTiefe> tiefen;  // the last entry for all deeper depths
    std::vector<int32_t> gesucht;

    TComputerUmgebung Umgebung() {
        TComputerUmgebung u;
        u.uhr = [this] { return std::fmod(zeit, 4294967296.0); };
        u.suche = [this](const TTandemBrett&, TKiSuchParameter& p, TZugAuswahl& zuege,
                         TKiSuchSteuerung* steuerung) {
            gesucht.push_back(p.tiefe);
            steuerung->abgebrochen = false;
            const TTiefe& t = tiefen[std::min(static_cast<size_t>(p.tiefe), tiefen.size() - 1)];
            steuerung->bewertungen += t.bewertungen;
            for (double rest = t.ms; rest > 0.0; rest -= 1.0) {
                zeit += std::min(rest, 1.0);
                if (steuerung->frist && steuerung->frist()) {
                    steuerung->abgebrochen = true;
                    return 0.0;
                }
            }
            zuege.assign(1, TKiZugWahl{{}, 1, static_cast<double>(p.tiefe)});
            return 0.0;
        };
        return u;
    }
};

// Depth times as a decision sees them, well under a millisecond at first, with
// their evaluations: the deepening starts every depth that is expected to end
// by 1.5 times the limit, and the cap still abandons one that does not.
TEST(ComputerVertiefen, TableOfFineDepthTimesAgainstTheLimitAndTheCap) {
    using T = TFeineUhrSuche::TTiefe;
    struct Fall {
        const char* name;
        double budget;
        std::vector<T> tiefen;
        int32_t gestartet, fertig;
        double vergangen;  // ms from start to the end of the deepening
        double start = 0.0;
    };
    const double umlauf = 4294967296.0;
    const Fall faelle[] = {
        // 38.6 + 37 x 50^0.4 x 1.15 = 242 <= 1125; then 338.6 + 300 x 8 x 1.15 > 1125
        {"0.1, 1.5 and 37 ms at a 750 ms limit: depth 3 started",
         750.0,
         {{0.1, 25}, {1.5, 1250}, {37.0, 19000}, {300.0, 80000}},
         3,
         3,
         338.6},
        // 151.6 + 150 x 100^0.4 x 1.15 = 1240 > 1125
        {"depth 3 expected to end past 1.5 x the limit: not started",
         750.0,
         {{0.1, 25}, {1.5, 2500}, {150.0, 60000}, {300.0, 200000}},
         2,
         2,
         151.6},
        {"depth 3 running at the 1590 ms cap: abandoned, depth 2 decides",
         750.0,
         {{0.1, 25}, {1.5, 1250}, {37.0, 19000}, {5000.0, 1}},
         3,
         2,
         1590.0},
        {"the cap across the clock's wrap",
         750.0,
         {{0.1, 25}, {1.5, 1250}, {37.0, 19000}, {5000.0, 1}},
         3,
         2,
         1590.0,
         umlauf - 20.25},
        // 11.75 + 11 x 59.3^0.4 x 1.15 = 76.5 <= 150
        {"the 100 ms floor: depth 3 after 11.75 ms started",
         0.0,
         {{0.05, 25}, {0.7, 1482}, {11.0, 19963}, {52.0, 80558}},
         3,
         3,
         63.75},
        // 73.05 + 60 x sqrt(70000 / 1000) x 1.15 = 650 <= 1125
        {"depth 4 by the mean of the last two growths: started",
         750.0,
         {{0.05, 20}, {1.0, 1000}, {12.0, 16000}, {60.0, 70000}, {400.0, 500000}},
         4,
         4,
         473.05},
        // 113.05 + 100 x sqrt(150000 / 1000) x 1.15 = 1521 > 1125
        {"depth 4 by the mean of the last two growths: not started",
         750.0,
         {{0.05, 20}, {1.0, 1000}, {12.0, 10000}, {100.0, 150000}},
         3,
         3,
         113.05},
        // 38.6 + 37 x 15^0.4 <= 1125
        {"no evaluations counted: the times stand in",
         750.0,
         {{0.1, 0}, {1.5, 0}, {37.0, 0}, {200.0, 0}},
         3,
         3,
         238.6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TFeineUhrSuche suche;
        suche.zeit = f.start;
        suche.tiefen = f.tiefen;
        std::atomic<int32_t> suchTiefe{-1};
        TKiSuchSteuerung steuerung;
        TZugAuswahl zuege;
        ASSERT_TRUE(
            Vertiefen(TTandemBrett{}, 1, f.budget, suche.Umgebung(), suchTiefe, steuerung, zuege));
        std::vector<int32_t> erwartet;
        for (int32_t t = 0; t <= f.gestartet; ++t) erwartet.push_back(t);
        EXPECT_EQ(suche.gesucht, erwartet);
        EXPECT_EQ(suchTiefe.load(), f.gestartet);
        ASSERT_EQ(zuege.size(), 1u);
        EXPECT_EQ(zuege[0].bewertung, f.fertig);
        // An abandoned depth ends within the step of the clock that passed the cap.
        EXPECT_GE(suche.zeit - f.start, f.vergangen - 1e-9);
        EXPECT_LT(suche.zeit - f.start, f.vergangen + (f.gestartet > f.fertig ? 1.0 : 1e-9));
    }
}

TEST(ComputerEntscheiden, OnlyABoardWhoseMoverIsAPlayingComputer) {
    struct Fall {
        const char* name;
        void (*aendern)(TTandemBrett&);
        bool entschieden;
    };
    const Fall faelle[] = {
        {"computer to move", [](TTandemBrett&) {}, true},
        {"person to move", [](TTandemBrett& s) { s.spieler[0].computer = false; }, false},
        {"resigned", [](TTandemBrett& s) { s.spieler[0].zustand = ZustandAufgegeben; }, false},
        {"board finished", [](TTandemBrett& s) { s.bretter[0].beendet = true; }, false},
        {"board not running", [](TTandemBrett& s) { s.bretter[0].laeuft = false; }, false},
        {"nobody to move", [](TTandemBrett& s) { s.bretter[0].amZug = -1; }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTandemBrett spiel = test::ComputerSpiel({1, 2}, {true, true});
        f.aendern(spiel);
        test::TFlacheSuche suche;
        std::atomic<int32_t> tiefe{0};
        tmussmalen vorschlag;
        EXPECT_EQ(ComputerEntscheiden(spiel, OhneEigenenSpieler, 0, suche.Umgebung(), tiefe,
                                      nullptr, vorschlag),
                  f.entschieden);
        EXPECT_EQ(suche.suchen->load() > 0, f.entschieden);
        if (!f.entschieden) continue;
        EXPECT_EQ(vorschlag.brett, 0);
        EXPECT_EQ(vorschlag.spieler, 0);
        EXPECT_EQ(vorschlag.zugAnzahl, 0);
        EXPECT_EQ(vorschlag.zuege.size(), 20u);  // the 8x8 start
        EXPECT_GE(vorschlag.index, 0);
        EXPECT_LT(static_cast<size_t>(vorschlag.index), vorschlag.zuege.size());
        EXPECT_FALSE(vorschlag.bereit);
    }
    // A board index from outside the match decides nothing.
    const TTandemBrett spiel = test::ComputerSpiel({1, 2}, {true, true});
    std::atomic<int32_t> tiefe{0};
    tmussmalen vorschlag;
    for (const int32_t brett : {-1, 1, 200}) {
        EXPECT_FALSE(ComputerEntscheiden(spiel, 0, brett, {}, tiefe, nullptr, vorschlag));
    }
}

TEST(ComputerEntscheiden, TheOwnPlayersAverageTimeSetsHowDeepTheDecisionGoes) {
    struct Fall {
        int32_t uhr, zuege;
        int32_t tiefe;  // the last depth searched at 60 ms per search
    };
    const Fall faelle[] = {
        {300, 0, 1},  // no own move yet: 100 ms, depth 1 ends at 120
        {240, 6, 6},  // 500 ms: depth 6 ends at 420
        {294, 6, 1},  // 50 ms: the 100 ms floor
        {270, 6, 4},  // 250 ms: depth 4 ends at 300
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "clock " << f.uhr << " moves " << f.zuege);
        TTandemBrett spiel = test::ComputerSpiel({1, 2}, {true, false});
        spiel.optionen.Bedenkzeit = 300;
        spiel.spieler[1].uhr = f.uhr;
        spiel.spieler[1].zuegeGemacht = f.zuege;
        test::TFlacheSuche suche;
        suche.tiefe = 0;
        std::atomic<int32_t> tiefe{-1};
        tmussmalen vorschlag;
        ASSERT_TRUE(ComputerEntscheiden(spiel, 1, 0, suche.Umgebung(), tiefe, nullptr, vorschlag));
        EXPECT_EQ(tiefe.load(), f.tiefe);
        EXPECT_EQ(suche.suchen->load(), f.tiefe + 1);
    }
}

TEST(ComputerEntscheiden, ADepthStoppedAtTheCapIsDroppedAndTheDepthBeforeDecides) {
    const TTandemBrett spiel = test::ComputerSpiel({1, 2}, {true, true});
    // Depths 0 and 1 take no time; from depth 2 on every look at the clock
    // finds 100 ms more, so the 290 ms cap of a zero budget stops depth 2.
    uint32_t zeit = 0;
    bool laeuft = false;
    std::vector<std::pair<int32_t, bool>> suchen;  // depth, stopped
    TComputerUmgebung u;
    u.uhr = [&] { return laeuft ? zeit += 100 : zeit; };
    u.suche = [&](const TTandemBrett& s, TKiSuchParameter& p, TZugAuswahl& zuege,
                  TKiSuchSteuerung* steuerung) {
        laeuft = laeuft || p.tiefe >= 2;
        const double wert = BesterZug(s, p, zuege, steuerung);
        suchen.emplace_back(p.tiefe, steuerung->abgebrochen);
        return wert;
    };
    std::atomic<int32_t> tiefe{-1};
    tmussmalen vorschlag;
    ASSERT_TRUE(ComputerEntscheiden(spiel, OhneEigenenSpieler, 0, u, tiefe, nullptr, vorschlag));
    EXPECT_EQ(suchen, (std::vector<std::pair<int32_t, bool>>{{0, false}, {1, false}, {2, true}}));
    EXPECT_EQ(zeit, 300u);
    TZugAuswahl erwartet;
    for (const int32_t t : {0, 1}) {
        TKiSuchParameter parameter{t, 0, KiUntereGrenze, KiObereGrenze};
        BesterZug(spiel, parameter, erwartet);
    }
    EXPECT_EQ(vorschlag.zuege, erwartet);
    EXPECT_EQ(vorschlag.index, ZugAuswaehlen(spiel, 0, erwartet));
}

// The person (seat 0) has offered a draw to the computer (seat 1), who is to move.
TTandemBrett RemisAngeboten(const std::vector<std::string>& bild) {
    TTandemBrett spiel = test::ZweiSpieler();
    spiel.spieler[0].computer = false;
    test::Aufstellen(spiel, bild);
    spiel.bretter[0].amZug = 1;
    RemisAktion(spiel, 0, 1);
    return spiel;
}

TEST(ComputerEntscheiden, TheDrawAnswerTravelsWithTheProposalAndTheWindowAppliesIt) {
    struct Fall {
        const char* name;
        std::vector<std::string> bild;
        bool annehmen;
    };
    const Fall faelle[] = {
        {"lost", {"k.......", "........", "..Q.....", "........", "........", "........",
                  "R.......", "...RK..."},
         true},
        {"won", {"k..qr...", "........", "........", "........", "........", "........",
                 "........", "....K..."},
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTandemBrett live = RemisAngeboten(f.bild);
        ASSERT_EQ(live.spieler[1].remisAngebot, 4);
        test::TFlacheSuche suche;
        std::atomic<int32_t> tiefe{0};
        tmussmalen vorschlag;
        ASSERT_TRUE(ComputerEntscheiden(live, 0, 0, suche.Umgebung(), tiefe, nullptr, vorschlag));
        EXPECT_EQ(vorschlag.remisAnnehmen, f.annehmen);
        // The copy the thread decided on was not changed: the live match neither.
        EXPECT_EQ(live.spieler[1].remisAngebot, 4);
        ComputerVorschlagAnwenden(live, vorschlag, 0, {});
        EXPECT_EQ(live.spieler[1].remisAngebot, f.annehmen ? 3 : 4);
        EXPECT_EQ(live.spieler[1].zustand == ZustandRemis, f.annehmen);
    }
}

// The window hands its own draw routine, so that the acceptance is shown as the
// user's own and a relayed one are: the acceptance goes through it once, for
// the computer, and the ended board takes no move afterwards.
TEST(ComputerEntscheiden, AnAcceptedDrawGoesThroughTheWindowsDrawRoutine) {
    TTandemBrett live = RemisAngeboten({"k.......", "........", "..Q.....", "........", "........",
                                        "........", "R.......", "...RK..."});
    test::TFlacheSuche suche;
    std::atomic<int32_t> tiefe{0};
    tmussmalen vorschlag;
    ASSERT_TRUE(ComputerEntscheiden(live, 0, 0, suche.Umgebung(), tiefe, nullptr, vorschlag));
    ASSERT_TRUE(vorschlag.remisAnnehmen);
    std::vector<int32_t> remis;
    int32_t zuege = 0;
    const TComputerNachZug nachZug = [&](const TFigur&, const TZug&) { ++zuege; };
    EXPECT_FALSE(ComputerVorschlagAnwenden(live, vorschlag, 0, nachZug, [&](int32_t spieler) {
        remis.push_back(spieler);
        RemisAktion(live, spieler, 3);
    }));
    EXPECT_EQ(remis, std::vector<int32_t>{1});
    EXPECT_EQ(zuege, 0);
    EXPECT_TRUE(live.bretter[0].beendet);
    EXPECT_EQ(live.spieler[1].zustand, ZustandRemis);
}

// The 8x8 start with the computer (seat 0) to move, and a proposal whose list
// holds two moves the rules refuse before two they allow.
struct ComputerVorschlag : testing::Test {
    TTandemBrett spiel = test::ComputerSpiel({1, 2}, {true, false});
    tmussmalen vorschlag;
    std::vector<std::pair<TFigur, TZug>> gemeldet;

    // The figure on (x, y) of board 0 to the target (tx, ty).
    TKiZugWahl Eintrag(int32_t x, int32_t y, int32_t tx, int32_t ty) const {
        TKiZugWahl e;
        e.zug.figur = spiel.bretter[0].feldAn(x, y);
        e.zug.vonX = x;
        e.zug.vonY = y;
        e.zug.nachX = tx;
        e.zug.nachY = ty;
        e.gefuellt = 1;
        return e;
    }
    void SetUp() override {
        const TBrett& b = spiel.bretter[0];
        ASSERT_EQ(b.amZug, 0);
        ASSERT_EQ(b.figuren[static_cast<size_t>(b.feldAn(3, 1))].art, Bauer);
        ASSERT_EQ(b.figuren[static_cast<size_t>(b.feldAn(1, 0))].art, Springer);
        ASSERT_EQ(b.figuren[static_cast<size_t>(b.feldAn(1, 0))].besitzer, 0);
        vorschlag.brett = 0;
        vorschlag.spieler = 0;
        vorschlag.generation = 7;
        vorschlag.zugAnzahl = 0;
        vorschlag.zuege = {Eintrag(3, 1, 3, 5),   // pawn three squares: refused
                           Eintrag(1, 0, 1, 2),   // knight onto its own pawn: refused
                           Eintrag(1, 0, 2, 2),   // knight out
                           Eintrag(3, 1, 3, 3)};  // pawn two squares
        vorschlag.bereit = true;
    }
    TComputerNachZug Melden() {
        return [this](const TFigur& f, const TZug& z) { gemeldet.emplace_back(f, z); };
    }
};

TEST_F(ComputerVorschlag, ARefusedChoiceGivesWayToTheFirstExecutableEntry) {
    struct Fall {
        int32_t index;
        int32_t ausgefuehrt;  // entry executed
    };
    const Fall faelle[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {-1, 2}, {4, 2}, {1000, 2}};
    const TTandemBrett vorher = spiel;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "index " << f.index);
        spiel = vorher;
        gemeldet.clear();
        vorschlag.index = f.index;
        ASSERT_TRUE(ComputerVorschlagAnwenden(spiel, vorschlag, 7, Melden()));
        ASSERT_EQ(gemeldet.size(), 1u);
        const TKiZugWahl& e = vorschlag.zuege[static_cast<size_t>(f.ausgefuehrt)];
        const auto& [figur, zug] = gemeldet.front();
        // The piece passed on is the executed move's, as it stood before it.
        EXPECT_EQ(figur.x, e.zug.vonX);
        EXPECT_EQ(figur.y, e.zug.vonY);
        EXPECT_EQ(figur.slot, e.zug.figur);
        EXPECT_EQ(figur.mitschrift.anzahl, 0);
        EXPECT_EQ(zug.von.x, e.zug.vonX);
        EXPECT_EQ(zug.nach.x, e.zug.nachX);
        EXPECT_EQ(zug.nach.y, e.zug.nachY);
        EXPECT_EQ(spiel.bretter[0].mitschrift.anzahl, 1);
        EXPECT_EQ(spiel.bretter[0].amZug, 1);
    }
}

TEST_F(ComputerVorschlag, AProposalThatNoLongerFitsTheLiveMatchChangesNothing) {
    struct Fall {
        const char* name;
        void (*aendern)(TTandemBrett&, tmussmalen&);
    };
    const Fall faelle[] = {
        {"older generation", [](TTandemBrett&, tmussmalen& v) { v.generation = 6; }},
        {"another player to move", [](TTandemBrett& s, tmussmalen&) { s.bretter[0].amZug = 1; }},
        {"a move made since", [](TTandemBrett&, tmussmalen& v) { v.zugAnzahl = 1; }},
        {"player from outside", [](TTandemBrett&, tmussmalen& v) { v.spieler = 99; }},
        {"board from outside", [](TTandemBrett&, tmussmalen& v) { v.brett = 5; }},
        {"match paused", [](TTandemBrett& s, tmussmalen&) { s.phase = PhasePausiert; }},
        {"only refused entries",
         [](TTandemBrett&, tmussmalen& v) { v.zuege.resize(2); }},
        {"empty list", [](TTandemBrett&, tmussmalen& v) { v.zuege.clear(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTandemBrett live = spiel;
        tmussmalen v = vorschlag;
        v.index = 2;
        f.aendern(live, v);
        const TTandemBrett vorher = live;
        gemeldet.clear();
        EXPECT_FALSE(ComputerVorschlagAnwenden(live, v, 7, Melden()));
        EXPECT_TRUE(gemeldet.empty());
        EXPECT_EQ(live, vorher);
    }
}

}  // namespace
}  // namespace zorvan
