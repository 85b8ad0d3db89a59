/*
 * Checks building the compact board the computer player searches on from a running match. Header,
 * figures and seats are copied, hand and removed figures stay off the grid, and empty colour slots
 * still get a seat entry that the turn skips. A bad board index leaves an empty board. It also
 * checks the king lookup, ray walking, stable sorting of scored moves and turning a chosen compact
 * move back into a match move.
 */
#include "engine/kibrett.h"

#include <gtest/gtest.h>

#include "kitest.h"

namespace zorvan {
namespace {

using test::Ki;
using test::Setze;

// With Tandem off, each of the 32 slots keeps its kind, takes its owner's colour as seat and
// stands on the grid at its own index. Seat s holds the player whose colour is s, with dy +1 for
// seat 0 and -1 for seat 1.
TEST(KiBrettBauen, CopiesHeaderFiguresAndSeats) {
    TSpielOptionen optionen;
    optionen.Tandem = false;
    TTandemBrett spiel = test::Spiel(optionen, test::Spieler({1, 2}));
    const TBrett& brett = spiel.bretter[0];
    const TKiBrett ki = Ki(spiel);
    // Casting both sides to TBrettKopf compares only the shared header part.
    EXPECT_EQ(static_cast<const TBrettKopf&>(ki), static_cast<const TBrettKopf&>(brett));
    ASSERT_EQ(ki.figuren.size(), 32u);
    ASSERT_EQ(ki.sitze.size(), 2u);
    for (int32_t k = 0; k < 32; ++k) {
        const TFigur& f = brett.figuren[static_cast<size_t>(k)];
        const TKiFigur& g = ki.figuren[static_cast<size_t>(k)];
        EXPECT_EQ(g.art, f.art);
        EXPECT_EQ(g.sitz, spiel.spieler[f.besitzer].farbe);
        // feldAn maps a grid square back to the slot index standing on it.
        EXPECT_EQ(ki.feldAn(g.x, g.y), k);
    }
    for (uint8_t s = 0; s < 2; ++s) {
        const int32_t p = ki.sitze[s].spieler;
        EXPECT_EQ(spiel.spieler[static_cast<size_t>(p)].farbe, s);
        EXPECT_EQ(ki.sitze[s].team, spiel.spieler[static_cast<size_t>(p)].team);
        EXPECT_EQ(ki.sitze[s].dy, s == 0 ? 1 : -1);
    }
    // amZug on the compact board is a seat (a colour), not a player index.
    EXPECT_EQ(ki.amZug, spiel.spieler[static_cast<size_t>(brett.amZug)].farbe);
}

// Setze's last argument 3 gives the rook three recorded moves, which show up as zuege. The removed
// bishop becomes KiWeg and leaves (4,4) at -1, and the created queen stays KiInHand.
TEST(KiBrettBauen, HandAndGoneFiguresStayOffTheGrid) {
    TTandemBrett spiel = test::ZweiSpieler();
    const int16_t a = Setze(spiel, Turm, 0, 2, 2, 3);
    const int16_t b = Setze(spiel, Laeufer, 1, 4, 4);
    const int16_t h = FigurInHandErzeugen(spiel, Dame, 1);
    FigurVomBrettNehmen(spiel, 0, b);
    const TKiBrett ki = Ki(spiel);
    EXPECT_EQ(ki.figuren[static_cast<size_t>(a)].zuege, 3);
    EXPECT_EQ(ki.figuren[static_cast<size_t>(b)].status, KiWeg);
    EXPECT_EQ(ki.figuren[static_cast<size_t>(h)].status, KiInHand);
    EXPECT_EQ(ki.feldAn(4, 4), -1);
    EXPECT_TRUE(FeldAktivBesetzt(ki, {2, 2}));
    EXPECT_FALSE(FeldAktivBesetzt(ki, {4, 4}));
    // (8,2) lies beyond the 8-wide board and simply counts as not occupied.
    EXPECT_FALSE(FeldAktivBesetzt(ki, {8, 2}));
    // An area counts as occupied if any one square is: off-board (-1,0) and empty (4,4) give
    // false, and adding (2,2) gives true.
    EXPECT_FALSE(FlaecheBesetzt(ki, {{4, 4}, {-1, 0}}));
    EXPECT_TRUE(FlaecheBesetzt(ki, {{4, 4}, {2, 2}}));
}

// Seats are indexed by colour, so farbAnzahl 4 yields four seats with only three players. Player 2
// sits at colour 3, so amZug 2 (a player) becomes seat 3.
TEST(KiBrettBauen, SeatTableCoversEveryColourSlot) {
    // Three players on a four-colour board: colour 2 has nobody.
    TTandemBrett spiel = test::LeeresBrett(8, 8, {{0, 1}, {1, 2}, {3, 2}});
    ASSERT_EQ(spiel.bretter[0].farbAnzahl, 4);
    spiel.bretter[0].amZug = 2;
    const TKiBrett ki = Ki(spiel);
    ASSERT_EQ(ki.sitze.size(), 4u);
    EXPECT_EQ(ki.sitze[2].spieler, -1);
    EXPECT_EQ(ki.sitze[3].spieler, 2);
    EXPECT_EQ(ki.amZug, 3);
    // The turn skips the empty colour both ways.
    EXPECT_EQ(NaechsterSitz(ki, 1), 3);
    // Both directions wrap: after seat 3 comes seat 0, and before seat 0 comes seat 3.
    EXPECT_EQ(NaechsterSitz(ki, 3), 0);
    EXPECT_EQ(VorigerSitz(ki, 3), 1);
    EXPECT_EQ(VorigerSitz(ki, 0), 3);
}

// A one-board match has only index 0, so 1 and -1 both fail and the output is reset to a default
// board whose amZug is -1.
TEST(KiBrettBauen, InvalidBoardGivesAnEmptyBoard) {
    const TTandemBrett spiel = test::ZweiSpieler();
    TKiBrett ki;
    EXPECT_FALSE(KiBrettBauen(spiel, ki, 1));
    EXPECT_FALSE(KiBrettBauen(spiel, ki, -1));
    EXPECT_EQ(ki, TKiBrett{});
    EXPECT_EQ(ki.amZug, -1);
}

// Of the two kings of seat 1, the one placed first at (4,7) is reported. A seat without a king
// gets (-1,-1).
TEST(KoenigFeld, FirstKingOfTheSeatOrNone) {
    TTandemBrett spiel = test::ZweiSpieler();
    Setze(spiel, Koenig, 1, 4, 7);
    Setze(spiel, Koenig, 1, 5, 7);
    const TKiBrett ki = Ki(spiel);
    TPunkt feld;
    KoenigFeld(ki, 1, feld);
    EXPECT_EQ(feld, (TPunkt{4, 7}));
    KoenigFeld(ki, 0, feld);
    EXPECT_EQ(feld, (TPunkt{-1, -1}));
}

TEST(StrahlKi, StopsAtTheFirstOccupiedSquareOrTheEdge) {
    TTandemBrett spiel = test::ZweiSpieler();
    Setze(spiel, Turm, 0, 3, 0);
    Setze(spiel, Turm, 1, 7, 0);
    const TKiBrett ki = Ki(spiel);
    TFlaeche felder;
    // The direction is reduced to its signs.
    EXPECT_EQ(StrahlKi(ki, {3, 0}, {5, 0}, true, false, felder), 4);
    // The eastward walk covers (4,0) to (7,0) and includes the enemy rook's square, where it
    // stops.
    EXPECT_EQ(felder, (TFlaeche{{4, 0}, {5, 0}, {6, 0}, {7, 0}}));
    EXPECT_EQ(StrahlKi(ki, {3, 0}, {-2, 0}, true, true, felder), 5);
    // With the fourth flag true, the westward walk also lists (3,0) and the off-board (-1,0) after
    // the three on-board squares, five in all.
    EXPECT_EQ(felder, (TFlaeche{{2, 0}, {1, 0}, {0, 0}, {3, 0}, {-1, 0}}));
    // With both flags false, stepping down from row 0 leaves the board at once and yields nothing.
    EXPECT_EQ(StrahlKi(ki, {3, 0}, {0, -1}, false, false, felder), 0);
    // A zero direction still yields one square.
    EXPECT_EQ(StrahlKi(ki, {3, 0}, {0, 0}, true, false, felder), 1);
}

TEST(ZugAuswahlSortieren, BestFirstAndStable) {
    TZugAuswahl zuege;
    const std::vector<double> werte{1.0, 3.0, 1.0, -2.0, 3.0};
    for (size_t i = 0; i < werte.size(); ++i) {
        zuege.push_back(
            {TKiZug{static_cast<int16_t>(i), -1, 0, 0, 0, 0, ZugArtBrett}, 1, werte[i]});
    }
    ZugAuswahlSortieren(zuege);
    std::vector<int> reihenfolge;
    for (const TKiZugWahl& z : zuege) reihenfolge.push_back(z.zug.figur);
    // Equal scores keep insertion order: slots 1 and 4 (3.0), then 0 and 2 (1.0), then 3 (-2.0).
    EXPECT_EQ(reihenfolge, (std::vector<int>{1, 4, 0, 2, 3}));
}

// The compact move carries only a slot and squares. Kind, owning player and source board are taken
// from the match figure in that slot, and the score is copied into bewertung.
TEST(KiZugUebernehmen, MoveOfTheSlotToTheTarget) {
    TTandemBrett spiel = test::ZweiSpieler();
    const int16_t s = Setze(spiel, Springer, 1, 6, 7);
    const TKiZugWahl eintrag{{s, -1, 6, 7, 5, 5, ZugArtBrett}, 1, 1.25};
    TBewerteterZug ergebnis;
    ASSERT_TRUE(KiZugUebernehmen(spiel, 0, ergebnis, eintrag));
    EXPECT_EQ(ergebnis.bewertung, 1.25);
    EXPECT_EQ(ergebnis.zug.art, Springer);
    EXPECT_EQ(ergebnis.zug.spieler, 1);
    EXPECT_EQ(ergebnis.zug.typ, ZugArtBrett);
    EXPECT_EQ(ergebnis.zug.von, (TZugFeld{0, 6, 7, false}));
    EXPECT_EQ(ergebnis.zug.nach.x, 5);
    EXPECT_EQ(ergebnis.zug.nach.y, 5);
    EXPECT_EQ(ergebnis.zug.nach.brett, 0);
}

// Board 3 does not exist, and slot 0 holds no figure on the empty board, so both calls fail and
// leave the result equal to a BewerteterZugInit one.
TEST(KiZugUebernehmen, InvalidBoardOrSlotGivesAnEmptyResult) {
    const TTandemBrett spiel = test::ZweiSpieler();
    TBewerteterZug leer;
    BewerteterZugInit(leer);
    TBewerteterZug ergebnis;
    EXPECT_FALSE(KiZugUebernehmen(spiel, 3, ergebnis, {{0, -1, 0, 0, 1, 1, ZugArtBrett}, 1, 2.0}));
    EXPECT_EQ(ergebnis, leer);
    EXPECT_FALSE(KiZugUebernehmen(spiel, 0, ergebnis, {{0, -1, 0, 0, 1, 1, ZugArtBrett}, 1, 2.0}));
    EXPECT_EQ(ergebnis, leer);
}

}  // namespace
}  // namespace zorvan
