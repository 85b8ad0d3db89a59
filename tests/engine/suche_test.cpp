/*
 * Checks the alpha-beta search and its root wrapper BesterZug against a plain minimax, and checks
 * the team rule that makes a node maximise or minimise. It also covers how the move list passed to
 * BesterZug is kept, rescored or left alone, how broken inputs are turned away, and how a search
 * stops on a node limit, a flag, a deadline or a flag set by another thread. Each search works on
 * a TKiBrett made by test::Ki. Comparing it with a copy taken beforehand shows that making and
 * taking back moves restores the board.
 */
#include "engine/suche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/kizuege.h"
#include "kitest.h"

namespace zorvan {
namespace {

using test::Ki;
using test::Setze;

// The same middle-game position as stellung::Mitte, built here for the tests in this file.
TTandemBrett Mittelspiel() {
    TTandemBrett spiel = test::ZweiSpieler();
    test::Aufstellen(spiel, {"r..qk..r", "ppp..ppp", "..n.bn..", "...pp...", "..B.P...", "..N..N..",
                             "PPPP.PPP", "R.BQK..R"});
    return spiel;
}

// Plain minimax with the same node rule, leaves and evaluation, no pruning.
double Minimax(TKiBrett& brett, int32_t farbe, int32_t tiefe) {
    // A leaf always takes the static value from the view of farbe, whoever is to move.
    if (tiefe <= 0) return StatischeBewertung(brett, farbe);
    // The node maximises when the seat to move is in the team of farbe, not when the ply is even.
    const bool max = GleichesTeam(SitzTeam(brett, farbe), SitzTeam(brett, brett.amZug));
    TZugListe liste;
    ZuegeErzeugen(brett, liste, brett.amZug);
    // If no move is legal, this ±1e300 is returned; the test using it asserts the value lies
    // inside the search bounds.
    double best = max ? -1e300 : 1e300;
    for (const TKiZug& zug : liste) {
        if (!ZugGueltigKi(brett, zug, KiAmZug)) continue;
        ZugMachenKi(brett, zug, true);
        // At depth 1 each child is evaluated directly instead of recursing to depth 0.
        const double v =
            tiefe < 2 ? StatischeBewertung(brett, farbe) : Minimax(brett, farbe, tiefe - 1);
        ZugZuruecknehmenKi(brett, zug, true);
        best = max ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// Two plies on a small board: white queen and king against rook, knight and king.
TTandemBrett ZweiZuege() {
    // Seats are given as {colour, team}: colour 0 in team 1 and colour 1 in team 2.
    TTandemBrett spiel = test::LeeresBrett(5, 5, {{0, 1}, {1, 2}});
    Setze(spiel, Koenig, 0, 0, 0);
    Setze(spiel, Dame, 0, 2, 1);
    Setze(spiel, Koenig, 1, 4, 4);
    Setze(spiel, Turm, 1, 2, 4);
    Setze(spiel, Springer, 1, 4, 2);
    return spiel;
}

// MaxKnoten takes the upper bound before the lower one; the tests below place the window on both
// sides of the minimax value.
TEST(Suche, UpperBoundFirstThenLowerBound) {
    TKiSuche suche(Ki(ZweiZuege()));
    suche.brett.amZug = 0;
    TKiBrett kopie = suche.brett;
    // Minimax runs on a copy, so its make and take back cannot disturb the board the search uses.
    const double wert = Minimax(kopie, 0, 2);
    ASSERT_GT(wert, KiUntereGrenze);
    ASSERT_LT(wert, KiObereGrenze);
    EXPECT_EQ(MaxKnoten(suche, 0, 2, KiObereGrenze, KiUntereGrenze), wert);
    // The search must leave its board exactly as it found it.
    EXPECT_EQ(suche.brett, kopie);
    // Bounds swapped, the first child already reaches the "upper" bound -1000.
    EXPECT_EQ(MaxKnoten(suche, 0, 2, KiUntereGrenze, KiObereGrenze), KiUntereGrenze);
    // A window around the value keeps it; one below it fails high to the upper bound.
    EXPECT_EQ(MaxKnoten(suche, 0, 2, wert + 0.5, wert - 0.5), wert);
    EXPECT_EQ(MaxKnoten(suche, 0, 2, wert - 0.25, KiUntereGrenze), wert - 0.25);
    // A lower bound above the value fails low and returns that lower bound, here wert + 0.25.
    EXPECT_EQ(MaxKnoten(suche, 0, 2, KiObereGrenze, wert + 0.25), wert + 0.25);
}

// Colour 1 - farbe moves first, so the root is a minimising node for farbe; every case builds a
// fresh search.
TEST(Suche, AlphaBetaEqualsMinimaxInsideTheBounds) {
    for (int32_t tiefe = 1; tiefe <= 3; ++tiefe) {
        for (int32_t farbe = 0; farbe < 2; ++farbe) {
            TKiSuche suche(Ki(ZweiZuege()));
            suche.brett.amZug = static_cast<int8_t>(1 - farbe);
            TKiBrett kopie = suche.brett;
            EXPECT_EQ(AlphaBeta(suche, farbe, tiefe, KiObereGrenze, KiUntereGrenze),
                      Minimax(kopie, farbe, tiefe))
                << "depth " << tiefe << " colour " << farbe;
        }
    }
}

// Seats 0 to 3 are given teams 1, 2, 1, 2, so seats 0 and 2 share a team.
TEST(Suche, FourSeatsAlternateByTeamNotByPly) {
    // Teams (0, 2) and (1, 3).
    TTandemBrett spiel = test::LeeresBrett(8, 8, {{0, 1}, {1, 2}, {2, 1}, {3, 2}}, false, true);
    Setze(spiel, Koenig, 0, 3, 0);
    Setze(spiel, Koenig, 1, 4, 7);
    Setze(spiel, Koenig, 2, 0, 4);
    Setze(spiel, Koenig, 3, 7, 3);
    Setze(spiel, Turm, 0, 0, 0);
    struct TFall {
        int amZug;
        bool max;
    };
    for (const TFall fall : {TFall{0, true}, TFall{1, false}, TFall{2, true}, TFall{3, false}}) {
        TKiSuchSteuerung steuerung;
        TKiSuche suche(Ki(spiel), &steuerung);
        suche.brett.amZug = static_cast<int8_t>(fall.amZug);
        // At depth 0 the root still counts as a max node exactly when the seat to move is in team
        // 1 with seat 0.
        AlphaBeta(suche, 0, 0, KiObereGrenze, KiUntereGrenze);
        EXPECT_EQ(steuerung.maxKnoten, fall.max ? 1u : 0u) << "seat " << fall.amZug;
    }
    // From the root of seat 0: seat 1 minimises below each root move, seat 2
    // maximises below that.
    TKiSuchSteuerung steuerung;
    TZugAuswahl zuege;
    // Depth 2 from seat 0.
    TKiSuchParameter parameter{2, 0, KiUntereGrenze, KiObereGrenze};
    BesterZug(spiel, parameter, zuege, &steuerung);
    ASSERT_FALSE(zuege.empty());
    // Every counted node that is not a max node is a seat-1 child, one per root move in zuege. The
    // positive maxKnoten shows that the seat-2 nodes below are counted as maximising.
    EXPECT_EQ(steuerung.knoten - steuerung.maxKnoten, zuege.size());
    EXPECT_GT(steuerung.maxKnoten, 0u);
}

// The root searches for parameter.spieler even though seat 1 is to move.
TEST(BesterZug, RootSeatIsTheComputersEvenWhenAnotherIsToMove) {
    TTandemBrett spiel = Mittelspiel();
    spiel.bretter[0].amZug = 1;
    TZugAuswahl zuege;
    TKiSuchParameter parameter{1, 0, KiUntereGrenze, KiObereGrenze};
    const double best = BesterZug(spiel, parameter, zuege);
    EXPECT_EQ(parameter.spieler, 0);
    ASSERT_FALSE(zuege.empty());
    // The return value is the score of the first entry, and the entries must be sorted from best
    // to worst.
    EXPECT_EQ(best, zuege.front().bewertung);
    const TKiBrett ki = Ki(spiel);
    for (size_t i = 0; i < zuege.size(); ++i) {
        EXPECT_EQ(ki.figuren[static_cast<size_t>(zuege[i].zug.figur)].sitz, 0);
        EXPECT_EQ(zuege[i].gefuellt, 1);
        if (i > 0) {
            EXPECT_GE(zuege[i - 1].bewertung, zuege[i].bewertung);
        }
    }
}

// The same list is passed again at a greater depth: it keeps the same moves in the same number and
// only their scores change.
TEST(BesterZug, DeeperSearchRescoresTheSameEntries) {
    const TTandemBrett spiel = Mittelspiel();
    TZugAuswahl zuege;
    TKiSuchParameter parameter{0, 0, KiUntereGrenze, KiObereGrenze};
    BesterZug(spiel, parameter, zuege);
    const TZugAuswahl flach = zuege;
    parameter.tiefe = 1;
    BesterZug(spiel, parameter, zuege);
    ASSERT_EQ(zuege.size(), flach.size());
    for (const TKiZugWahl& z : flach) {
        EXPECT_NE(std::find_if(zuege.begin(), zuege.end(),
                               [&](const TKiZugWahl& w) { return w.zug == z.zug; }),
                  zuege.end());
    }
    // The same depth again on the same list gives the same list.
    TZugAuswahl nochmal = zuege;
    BesterZug(spiel, parameter, nochmal);
    // Searching the same depth again on the list gives the identical list, order and scores
    // included.
    EXPECT_EQ(nochmal, zuege);
}

// Colour 0 has only a pawn and no legal move here, so even a depth-2 search returns KiKeinZugWert
// and leaves the list empty.
TEST(BesterZug, NoLegalMoveGivesMinusHundredAndAnEmptyList) {
    TTandemBrett spiel = test::ZweiSpieler();
    Setze(spiel, Bauer, 0, 3, 3, 1);
    Setze(spiel, Bauer, 1, 3, 4, 1);
    Setze(spiel, Koenig, 1, 7, 7);
    TZugAuswahl zuege;
    TKiSuchParameter parameter{2, 0, KiUntereGrenze, KiObereGrenze};
    EXPECT_EQ(BesterZug(spiel, parameter, zuege), KiKeinZugWert);
    EXPECT_TRUE(zuege.empty());
}

TEST(BesterZug, InvalidPlayerBoardOrSeatIsNeutral) {
    TTandemBrett spiel = Mittelspiel();
    // An arbitrary one-entry list; every broken case must leave it untouched.
    const TZugAuswahl vorher{{{0, -1, 0, 0, 1, 1, ZugArtBrett}, 1, 3.0}};
    struct TFall {
        const char* name;
        void (*aendern)(TTandemBrett&);
        uint8_t spieler;
    };
    const TFall faelle[] = {
        {"player", [](TTandemBrett&) {}, 2},
        {"board", [](TTandemBrett& s) { s.spieler[0].brett = 5; }, 0},
        {"colour", [](TTandemBrett& s) { s.spieler[0].farbe = 7; }, 0},
        {"seat of another player",
         [](TTandemBrett& s) {
             // Player 1 also claims colour 0 and the board's seats are reordered, so player 0's
             // seat belongs to another player.
             s.spieler[1].farbe = 0;
             s.bretter[0].sitze = {1, 0};
         },
         0},
        {"no figures", [](TTandemBrett& s) { s.bretter[0].figurAnzahl = 0; }, 0},
    };
    for (const TFall& fall : faelle) {
        // Each case damages its own copy of the valid position.
        TTandemBrett kaputt = spiel;
        fall.aendern(kaputt);
        TZugAuswahl zuege = vorher;
        TKiSuchParameter parameter{1, fall.spieler, KiUntereGrenze, KiObereGrenze};
        // Each broken input gives 0.0 from both BesterZug and Bewertung, at depth 0 and at depth
        // 2, and leaves parameter.spieler as it was.
        EXPECT_EQ(BesterZug(kaputt, parameter, zuege), 0.0) << fall.name;
        EXPECT_EQ(zuege, vorher) << fall.name;
        EXPECT_EQ(parameter.spieler, fall.spieler) << fall.name;
        EXPECT_EQ(Bewertung(kaputt, fall.spieler, 0), 0.0) << fall.name;
        EXPECT_EQ(Bewertung(kaputt, fall.spieler, 2), 0.0) << fall.name;
    }
}

TEST(BesterZug, EntriesThatNoLongerFitAreNotSearched) {
    const TTandemBrett spiel = Mittelspiel();
    // Neither entry matches a move of this position, so neither is searched: every score becomes
    // KiUngesucht and so does the return value.
    TZugAuswahl zuege{{{0, -1, 5, 5, 5, 6, ZugArtBrett}, 1, 2.0},
                      {{300, -1, 0, 0, 0, 1, ZugArtBrett}, 1, 1.0}};
    TKiSuchParameter parameter{1, 0, KiUntereGrenze, KiObereGrenze};
    EXPECT_EQ(BesterZug(spiel, parameter, zuege), KiUngesucht);
    for (const TKiZugWahl& z : zuege) EXPECT_EQ(z.bewertung, KiUngesucht);
}

TEST(Bewertung, StaticAtDepthZeroSearchedBelow) {
    TTandemBrett spiel = Mittelspiel();
    spiel.bretter[0].amZug = 1;
    const TKiBrett ki = Ki(spiel);
    // At depth 0 Bewertung is the static value for the player, whichever side is to move.
    EXPECT_EQ(Bewertung(spiel, 0, 0), StatischeBewertung(ki, 0));
    EXPECT_EQ(Bewertung(spiel, 1, 0), StatischeBewertung(ki, 1));
    TKiSuche suche(ki);
    suche.brett.amZug = 0;  // the player's own colour moves, whoever is to move
    EXPECT_EQ(Bewertung(spiel, 0, 2), AlphaBeta(suche, 0, 2, KiObereGrenze, KiUntereGrenze));
}

TEST(Abbruch, AStoppedDepthLeavesTheListAsItWas) {
    const TTandemBrett spiel = ZweiZuege();
    TZugAuswahl zuege;
    TKiSuchParameter parameter{0, 0, KiUntereGrenze, KiObereGrenze};
    // Depth 0 fills the list, which is the state every stopped depth must fall back to.
    const double flach = BesterZug(spiel, parameter, zuege);
    const TZugAuswahl vorher = zuege;
    parameter.tiefe = 2;
    TKiSuchSteuerung voll;
    TZugAuswahl ohneGrenze = zuege;
    const double tief = BesterZug(spiel, parameter, ohneGrenze, &voll);
    // Limits from 1 node up to one short of the full count all stop the depth-2 search. Each
    // returns the depth-0 value and leaves the depth-0 list.
    for (const uint64_t grenze : {uint64_t{1}, uint64_t{7}, voll.knoten / 2, voll.knoten - 1}) {
        TKiSuchSteuerung steuerung;
        steuerung.knotenGrenze = grenze;
        TZugAuswahl liste = vorher;
        EXPECT_EQ(BesterZug(spiel, parameter, liste, &steuerung), flach) << grenze;
        EXPECT_TRUE(steuerung.abgebrochen);
        EXPECT_EQ(liste, vorher);
    }
    // The same record for a later search: the stop of the last one is forgotten.
    {
        TKiSuchSteuerung steuerung;
        steuerung.knotenGrenze = 3;
        TZugAuswahl liste = vorher;
        BesterZug(spiel, parameter, liste, &steuerung);
        ASSERT_TRUE(steuerung.abgebrochen);
        // A limit of 0 sets no limit here, and abgebrochen is cleared when the next search starts.
        steuerung.knotenGrenze = 0;
        BesterZug(spiel, parameter, liste, &steuerung);
        EXPECT_FALSE(steuerung.abgebrochen);
        EXPECT_EQ(liste, ohneGrenze);
    }
    // A flag already set stops the search before any node; with an empty starting list it returns
    // KiKeinZugWert, as when no move is legal.
    std::atomic<bool> stopp{true};
    TKiSuchSteuerung steuerung;
    steuerung.abbruch = &stopp;
    TZugAuswahl liste;
    EXPECT_EQ(BesterZug(spiel, parameter, liste, &steuerung), KiKeinZugWert);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(steuerung.knoten, 0u);
    // A flag that stays clear changes nothing.
    stopp = false;
    TKiSuchSteuerung frei;
    frei.abbruch = &stopp;
    TZugAuswahl mitFlagge = vorher;
    EXPECT_EQ(BesterZug(spiel, parameter, mitFlagge, &frei), tief);
    EXPECT_FALSE(frei.abgebrochen);
    EXPECT_EQ(mitFlagge, ohneGrenze);
    EXPECT_EQ(frei.knoten, voll.knoten);
    TZugAuswahl ohneSteuerung = vorher;
    EXPECT_EQ(BesterZug(spiel, parameter, ohneSteuerung), tief);
    EXPECT_EQ(ohneSteuerung, ohneGrenze);
}

TEST(Abbruch, ADeadlineIsAskedOncePerTaktOfEvaluationsAndStopsLikeTheFlag) {
    const TTandemBrett spiel = Mittelspiel();
    TZugAuswahl vorher;
    TKiSuchParameter parameter{0, 0, KiUntereGrenze, KiObereGrenze};
    BesterZug(spiel, parameter, vorher);
    parameter.tiefe = 2;
    TKiSuchSteuerung ohne;
    TZugAuswahl ohneFrist = vorher;
    const double wert = BesterZug(spiel, parameter, ohneFrist, &ohne);
    // There must be more than four Takte of evaluations, or the bounds on the question count below
    // prove little.
    ASSERT_GT(ohne.bewertungen, 4 * KiFristTakt);
    // A deadline that never passes changes nothing and is asked rarely.
    uint64_t gefragt = 0;
    TKiSuchSteuerung offen;
    // The deadline only counts how often it is asked and never passes.
    offen.frist = [&] { return ++gefragt, false; };
    TZugAuswahl liste = vorher;
    EXPECT_EQ(BesterZug(spiel, parameter, liste, &offen), wert);
    EXPECT_EQ(liste, ohneFrist);
    EXPECT_EQ(offen.knoten, ohne.knoten);
    EXPECT_EQ(offen.bewertungen, ohne.bewertungen);
    EXPECT_FALSE(offen.abgebrochen);
    // The deadline is asked at least once per two Takte and at most once per Takt plus one; with
    // 10 Takte of evaluations that means 5 to 11 questions.
    EXPECT_GE(gefragt, ohne.bewertungen / (2 * KiFristTakt));
    EXPECT_LE(gefragt, ohne.bewertungen / KiFristTakt + 1);
    // Passed at its first, third or fifth question: the depth stops there and
    // leaves the list as the depth before left it.
    for (const uint64_t n : {uint64_t{1}, uint64_t{3}, uint64_t{5}}) {
        SCOPED_TRACE(n);
        gefragt = 0;
        TKiSuchSteuerung steuerung;
        // The deadline passes from the n-th question on.
        steuerung.frist = [&] { return ++gefragt >= n; };
        liste = vorher;
        BesterZug(spiel, parameter, liste, &steuerung);
        EXPECT_TRUE(steuerung.abgebrochen);
        // Once it has passed, the deadline is not asked again.
        EXPECT_EQ(gefragt, n);
        EXPECT_EQ(liste, vorher);
        // Within a Takt of the question that found it passed.
        EXPECT_LT(steuerung.bewertungen, (n + 1) * KiFristTakt);
    }
}

TEST(Abbruch, AFlagSetFromAnotherThreadStopsBetweenNodes) {
    const TTandemBrett spiel = Mittelspiel();
    TZugAuswahl zuege;
    TKiSuchParameter parameter{0, 0, KiUntereGrenze, KiObereGrenze};
    BesterZug(spiel, parameter, zuege);
    const TZugAuswahl vorher = zuege;
    // Depth 4 runs far longer than the 20 ms wait, so the flag is set while the search is still
    // running.
    parameter.tiefe = 4;  // far longer than the wait below
    std::atomic<bool> stopp{false};
    TKiSuchSteuerung steuerung;
    steuerung.abbruch = &stopp;
    std::thread suche([&] { BesterZug(spiel, parameter, zuege, &steuerung); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stopp = true;
    // After the join, the control record and the list are read only by this thread.
    suche.join();
    EXPECT_TRUE(steuerung.abgebrochen);
    // The stopped depth leaves the depth-0 list, just like the other ways of stopping.
    EXPECT_EQ(zuege, vorher);
}

}  // namespace
}  // namespace zorvan
