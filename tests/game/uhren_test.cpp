// The clocks as plain routines: which widget shows whom, the menu text, the
// hints and the one-second tick.

#include <gtest/gtest.h>

#include <vector>

#include "game/uhren.h"
#include "rules/ausfuehrung.h"
#include "rules/neuesspiel.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

// Boards with the given seat counts, seated by consecutive player indexes.
TTandemBrett Bretter(const std::vector<int32_t>& sitze) {
    // Builds a bare match with no options set and no game started, only boards, seats and default
    // players. For {2, 1} board 0 gets seats 0 and 1, board 1 gets seat 2, and the match has three
    // players.
    TTandemBrett spiel;
    int32_t spieler = 0;
    for (const int32_t n : sitze) {
        TBrett b;
        // The seat counter runs across all boards, so seat indexes are consecutive and unique: for
        // {4, 2} board 0 holds players 0..3 and board 1 holds 4 and 5.
        for (int32_t i = 0; i < n; ++i) b.sitze.push_back(spieler++);
        spiel.bretter.push_back(b);
    }
    spiel.brettAnzahl = static_cast<int8_t>(sitze.size());
    // One player slot per seat, so every seat index names an existing player.
    spiel.spieler.resize(static_cast<size_t>(spieler));
    spiel.spielerAnzahl = static_cast<int8_t>(spieler);
    return spiel;
}

// One assignment case: the seat count of each board, the index of the own board, and the expected
// (board, player) pair for each clock, in clock order.
struct ZuordnungsFall {
    const char* name;
    std::vector<int32_t> sitze;
    int32_t eigenesBrett;
    std::vector<std::pair<int32_t, int32_t>> erwartet;  // (board, player) per clock; board -1 unused
};

class UhrZuordnung : public testing::TestWithParam<ZuordnungsFall> {};

TEST_P(UhrZuordnung, OwnBoardFirstThenEachBoardOnANewRow) {
    const ZuordnungsFall& fall = GetParam();
    const TUhrZuordnung z = UhrenVerteilen(Bretter(fall.sitze), fall.eigenesBrett);
    for (size_t i = 0; i < UhrAnzahl; ++i) {
        // Clocks past the expected list default to (-1, -1), so a short or empty list also checks
        // that every remaining clock is hidden.
        const auto [brett, spieler] = i < fall.erwartet.size() ? fall.erwartet[i] : std::pair{-1, -1};
        SCOPED_TRACE("clock " + std::to_string(i));
        EXPECT_EQ(z[i].sichtbar, brett >= 0);
        // A hidden clock must carry 255 as board and player.
        EXPECT_EQ(z[i].brett, brett >= 0 ? brett : 255);
        EXPECT_EQ(z[i].spieler, brett >= 0 ? spieler : 255);
    }
}

// Each board starts on a fresh pair of clocks, own board first. In "OneSeatOwnBoard" board 1 has
// only player 2 at clock 0, clock 1 stays empty, and board 0 takes clocks 2 and 3. With an own
// board of -1 or beyond the last board, no clock is shown.
INSTANTIATE_TEST_SUITE_P(
    Faelle, UhrZuordnung,
    testing::Values(
        ZuordnungsFall{"FourBoardsOwnTwo", {2, 2, 2, 2}, 2,
                       {{2, 4}, {2, 5}, {0, 0}, {0, 1}, {1, 2}, {1, 3}, {3, 6}, {3, 7}}},
        ZuordnungsFall{"FourSeatsThenTwo", {4, 2}, 0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}, {1, 5}}},
        // The own board has one seat: board 0 starts the next row, clock 1 stays unused.
        ZuordnungsFall{"OneSeatOwnBoard", {2, 1}, 1, {{1, 2}, {-1, -1}, {0, 0}, {0, 1}}},
        ZuordnungsFall{"FiveBoardsFifthGetsNone", {2, 2, 2, 2, 2}, 0,
                       {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}}},
        ZuordnungsFall{"NoOwnBoard", {2, 2}, -1, {}},
        ZuordnungsFall{"OwnBoardBeyondTheMatch", {2, 2}, 2, {}}),
    [](const testing::TestParamInfo<ZuordnungsFall>& info) { return std::string(info.param.name); });

// Each entry is "name: mm:ss" plus two spaces; 300 seconds show as 05:00 and 65 seconds as 01:05.
TEST(Uhren, MenuTextClampsAndListsOwnBoardWithMoreThanFourPlayers) {
    TTandemBrett spiel = Bretter({2});
    spiel.spieler[0].name = "Anna";
    spiel.spieler[0].uhr = 300;
    spiel.spieler[1].name = "Bert";
    spiel.spieler[1].uhr = 65;
    EXPECT_EQ(ZeitMenueText(spiel, 0), "Anna: 05:00  Bert: 01:05  ");
    // A forfeited clock stands at -1; the unsigned time text would show a huge value.
    spiel.spieler[1].uhr = -1;
    EXPECT_EQ(ZeitMenueText(spiel, 0), "Anna: 05:00  Bert: 00:00  ");

    // Three boards, six players, clock = index - 3: S4 has 1 second, S5 has 2, and board 2 seats
    // exactly S4 and S5.
    TTandemBrett gross = Bretter({2, 2, 2});
    for (size_t i = 0; i < gross.spieler.size(); ++i) {
        gross.spieler[i].name = "S" + std::to_string(i);
        gross.spieler[i].uhr = static_cast<int32_t>(i) - 3;
    }
    // Only the seats of the own board are listed; board 7 does not exist and yields an empty text.
    EXPECT_EQ(ZeitMenueText(gross, 2), "S4: 00:01  S5: 00:02  ");
    EXPECT_EQ(ZeitMenueText(gross, 7), "");
}

TEST(Uhren, HintInBothLanguages) {
    TSpieler s;
    s.name = "Anna";
    s.team = 2;
    s.brett = 1;
    s.farbe = 0;
    EXPECT_EQ(UhrHinweis(s, 0), "Anna\nTeam: 2\nBrett: 2\nFarbe: Weiß");
    EXPECT_EQ(UhrHinweis(s, 1), "Anna\nTeam: 2\nBoard: 2\nColor: White");
    s.farbe = 3;
    EXPECT_EQ(UhrHinweis(s, 0), "Anna\nTeam: 2\nBrett: 2\nFarbe: Fels");
    EXPECT_EQ(UhrHinweis(s, 1), "Anna\nTeam: 2\nBoard: 2\nColor: Stone");
    s.farbe = 2;
    EXPECT_EQ(UhrHinweis(s, 1), "Anna\nTeam: 2\nBoard: 2\nColor: Gold");
    s.farbe = 1;
    EXPECT_EQ(UhrHinweis(s, 1), "Anna\nTeam: 2\nBoard: 2\nColor: Black");
}

// A running match of players "P0", "P1", ... in the given teams.
TTandemBrett Partie(TSpielOptionen optionen, const std::vector<int>& teams) {
    // NeuesSpiel takes the options set on the match and the player list; the tests then read the
    // started match from it.
    TSpielerListe liste;
    for (size_t i = 0; i < teams.size(); ++i) {
        TSpieler s;
        s.name = "P" + std::to_string(i);
        s.team = static_cast<int8_t>(teams[i]);
        liste.push_back(s);
    }
    TTandemBrett spiel;
    spiel.optionen = optionen;
    NeuesSpiel(spiel, liste);
    return spiel;
}

TEST(Uhren, OneSecondLeftReachesZeroThenLosesOnTimeAtTheNextTick) {
    TSpielOptionen o;
    o.Tandem = false;
    o.Viererschach = true;
    o.BrettAnzahl = 1;
    // Four players in four teams: one losing on time leaves the board running.
    TTandemBrett spiel = Partie(o, {1, 2, 3, 4});
    ASSERT_EQ(spiel.phase, PhaseLaeuft);
    // Only the player to move on a board loses time on a tick.
    const int32_t p = spiel.bretter[0].amZug;
    spiel.spieler[static_cast<size_t>(p)].uhr = 1;
    // The next player's clock is kept to prove that it does not move.
    const int32_t andere = spiel.spieler[static_cast<size_t>((p + 1) % 4)].uhr;

    // A clock at 1 goes to 0 without a loss and the tick reports no change; only the next tick,
    // taking it below zero, forfeits, reports true and passes the turn.
    EXPECT_FALSE(UhrenTicken(spiel));
    EXPECT_EQ(spiel.spieler[static_cast<size_t>(p)].uhr, 0);
    EXPECT_EQ(spiel.spieler[static_cast<size_t>(p)].zustand, ZustandSpielt);
    EXPECT_EQ(spiel.bretter[0].amZug, p);

    EXPECT_TRUE(UhrenTicken(spiel));
    EXPECT_EQ(spiel.spieler[static_cast<size_t>(p)].uhr, -1);
    EXPECT_EQ(spiel.spieler[static_cast<size_t>(p)].zustand, ZustandZeitAbgelaufen);
    EXPECT_NE(spiel.bretter[0].amZug, p) << "the turn passed on";
    EXPECT_EQ(spiel.spieler[static_cast<size_t>((p + 1) % 4)].uhr, andere) << "only the mover ticks";
}

TEST(Uhren, NothingTicksUnlessTheMatchRuns) {
    // Both clocks are at zero, so any tick in these phases would show up as a forfeit or a changed
    // clock.
    for (const TSpielPhase phase : {PhaseNichtGestartet, PhasePausiert, PhaseBeendet}) {
        TSpielOptionen o;
        o.Tandem = false;
        o.BrettAnzahl = 1;
        TTandemBrett spiel = Partie(o, {1, 2});
        spiel.spieler[0].uhr = 0;
        spiel.spieler[1].uhr = 0;
        PhaseSetzen(spiel, phase);
        // The whole match is copied so that any change at all fails the equality check.
        const TTandemBrett vorher = spiel;
        EXPECT_FALSE(UhrenTicken(spiel)) << int(phase);
        EXPECT_EQ(spiel, vorher) << int(phase);
    }
}

TEST(Uhren, MatedMoverOnAFinishedBoardKeepsClockAndState) {
    // Four tandem boards: a mate on board 0 ends that board but not the match.
    TSpielOptionen o;
    o.BrettAnzahl = 4;
    TTandemBrett spiel = Partie(o, {1, 2, 1, 2, 1, 2, 1, 2});
    ASSERT_EQ(spiel.brettAnzahl, 4);
    const int32_t weiss = spiel.bretter[0].amZug;
    SpielerZustandSetzen(spiel, weiss, ZustandSchachmatt);
    ASSERT_TRUE(spiel.bretter[0].beendet);
    ASSERT_EQ(spiel.phase, PhaseLaeuft);
    // Even if the finished board still names him as its mover, he stays mated.
    spiel.bretter[0].amZug = weiss;
    // The clock value before zeroing serves as the start value of board 1's mover, who should lose
    // one second per tick.
    const int32_t uhr = spiel.spieler[static_cast<size_t>(weiss)].uhr;
    spiel.spieler[static_cast<size_t>(weiss)].uhr = 0;
    // Three ticks: the mated mover's clock stays at 0, while board 1's mover ends at uhr - 3.
    for (int i = 0; i < 3; ++i) UhrenTicken(spiel);
    EXPECT_EQ(spiel.spieler[static_cast<size_t>(weiss)].uhr, 0);
    EXPECT_EQ(spiel.spieler[static_cast<size_t>(weiss)].zustand, ZustandSchachmatt)
        << "a tick must not turn a mate into a loss on time";
    const int32_t zweiter = spiel.bretter[1].amZug;
    EXPECT_EQ(spiel.spieler[static_cast<size_t>(zweiter)].uhr, uhr - 3) << "other boards tick on";
}

}  // namespace
}  // namespace zorvan::test
