#include "game/sichtbarkeit.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// One 8x8 board seating players 0 (colour 0) and 1 (colour 1); player 2 sits
// on board 1 in player 0's team. Dark chess grids: each player sees one
// square of his own.
struct TDunkelSpiel {
    TTandemBrett spiel;

    explicit TDunkelSpiel(std::vector<int8_t> teams) {
        spiel.optionen.NurBetretbareSichtbar = true;
        spiel.brettAnzahl = 2;
        spiel.bretter.resize(2);
        for (TBrett& b : spiel.bretter) {
            b.breite = 8;
            b.hoehe = 8;
        }
        const int8_t bretter[] = {0, 0, 1};
        const int8_t farben[] = {0, 1, 0};
        for (size_t i = 0; i < teams.size(); ++i) {
            TSpieler s;
            s.brett = bretter[i];
            s.farbe = farben[i];
            s.team = teams[i];
            spiel.spieler.push_back(s);
            spiel.bretter[static_cast<size_t>(bretter[i])].sitze.push_back(static_cast<int32_t>(i));
        }
        spiel.spielerAnzahl = static_cast<int8_t>(teams.size());
        spiel.bretter[0].amZug = 1;
        DunkelAnlegen(spiel.dunkel, spiel.spielerAnzahl, 8, 8);
        spiel.dunkel.an(0, 0, 0) = 1;
        spiel.dunkel.an(1, 7, 7) = 1;
        spiel.dunkel.an(2, 3, 3) = 1;
    }
};

// A grid holds the squares of the board its player sits on; the same
// coordinates on another board are other squares.
TEST(FeldSichtbar, OwnGridTeamMatesAndPlayerToMove) {
    struct Fall {
        std::vector<int8_t> teams;
        int32_t brett;
        int32_t eigener;
        bool editor;
        TPunkt feld;
        bool sichtbar;
        const char* warum;
    };
    const Fall faelle[] = {
        {{1, 2, 1}, 0, 0, false, {0, 0}, true, "own grid"},
        {{1, 2, 1}, 0, 0, false, {7, 7}, false, "opponent's grid"},
        // A player of team 0 has no team-mates, yet sees what he sees.
        {{0, 2, 0}, 0, 0, false, {0, 0}, true, "team 0 still sees his own squares"},
        {{0, 2, 0}, 1, 0, false, {0, 0}, false, "team 0, own grid of another board"},
        {{0, 2, 0}, 1, 0, false, {3, 3}, false, "team 0 has no team-mates"},
        // Player 2 sits on board 1: his team-mate's grid on board 0 counts.
        {{1, 2, 1}, 0, 2, false, {0, 0}, true, "team-mate seated on the board"},
        {{1, 2, 1}, 0, 2, false, {3, 3}, false, "own grid of board 1 does not reach board 0"},
        {{1, 2, 1}, 0, 2, false, {7, 7}, false, "not an ally"},
        {{1, 2, 1}, 1, 2, false, {3, 3}, true, "own grid on the own board 1"},
        {{1, 2, 1}, 1, 2, false, {0, 0}, false, "a team-mate's board-0 grid stays on board 0"},
        {{1, 2, 1}, 1, 0, false, {3, 3}, true, "the team-mate seated on board 1 sees it"},
        {{1, 2, 1}, 1, 0, false, {0, 0}, false, "own grid does not reach the team-mate's board"},
        {{1, 2, 1}, 1, 0, false, {7, 7}, false, "nobody of the team sees it on board 1"},
        // Without an own player, and in editor mode, the player to move decides.
        {{1, 2, 1}, 0, 255, false, {7, 7}, true, "spectator sees the player to move's squares"},
        {{1, 2, 1}, 0, 255, false, {0, 0}, false, "spectator, hidden from the player to move"},
        {{1, 2, 1}, 0, 0, true, {7, 7}, true, "editor: player to move"},
        {{1, 2, 1}, 0, 0, true, {0, 0}, false, "editor: not the own grid"},
    };
    for (const Fall& f : faelle) {
        const TDunkelSpiel d(f.teams);
        EXPECT_EQ(FeldSichtbar(d.spiel, f.brett, f.feld, f.eigener, f.editor), f.sichtbar)
            << f.warum;
    }
}

TEST(FeldSichtbar, EverythingWithoutDarkChessOrGrid) {
    TDunkelSpiel d({1, 2, 1});
    d.spiel.bretter[0].amZug = -1;
    EXPECT_TRUE(FeldSichtbar(d.spiel, 0, {5, 5}, 255, false)) << "nobody to move";
    d.spiel.dunkel = {};
    EXPECT_TRUE(FeldSichtbar(d.spiel, 0, {5, 5}, 0, false)) << "no grid";
    d.spiel.optionen.NurBetretbareSichtbar = false;
    EXPECT_TRUE(FeldSichtbar(d.spiel, 0, {7, 7}, 0, false));
    // Squares and players outside the grid are never read.
    TDunkelSpiel e({1, 2, 1});
    EXPECT_FALSE(FeldSichtbar(e.spiel, 0, {8, 0}, 0, false));
    EXPECT_FALSE(FeldSichtbar(e.spiel, 0, {-1, 0}, 0, false));
    EXPECT_TRUE(FeldSichtbar(e.spiel, 7, {0, 0}, 0, false)) << "no such board";
}

TEST(AblageSichtbar, OnlyAlliedMaterial) {
    struct Fall {
        bool option;
        int32_t eigener;
        bool editor;
        int32_t farbe;
        bool sichtbar;
    };
    const Fall faelle[] = {
        {false, 0, false, 1, true},  {true, 0, false, 0, true},  {true, 0, false, 1, false},
        {true, 2, false, 0, true},   {true, 2, false, 1, false}, {true, 255, false, 1, true},
        {true, 0, true, 1, true},    {true, 0, false, 3, false},
    };
    for (const Fall& f : faelle) {
        TDunkelSpiel d({1, 2, 1});
        d.spiel.optionen.NurVerbuendetesMaterial = f.option;
        EXPECT_EQ(AblageSichtbar(d.spiel, 0, f.farbe, f.eigener, f.editor), f.sichtbar)
            << f.option << " " << f.eigener << " " << f.editor << " " << f.farbe;
    }
}

}  // namespace
}  // namespace zorvan
