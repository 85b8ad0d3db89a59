/*
 * Tests the rule queries and geometry helpers on games built by test::Spiel and test::Spieler.
 * They cover the board count derived from the player count and coordinate mapping between an
 * army's local frame and the board. They also cover column wrapping, role-play damage and
 * upgrades, and lookups of pieces, players, colours and past moves. Each lookup must give a
 * neutral value (-1, 255, false, 0.0 or an empty piece) when the board, square or player lies
 * outside the game.
 */
#include "rules/abfragen.h"

#include <gtest/gtest.h>

#include "rules/figuren.h"
#include "rules/koordinaten.h"
#include "rules/rollenspiel.h"
#include "testspiele.h"

namespace zorvan {
namespace {

using test::Spiel;
using test::Spieler;

// A board seats two players, or four in four-player mode, rounding up. So 5 players give 3 boards,
// 127 give 64, and 127 in four-player mode give 32. No players give no boards.
TEST(BrettAnzahlBestimmen, TwoOrFourPerBoard) {
    struct {
        int n;
        bool vierer;
        int bretter;
    } const tabelle[] = {{5, false, 3},    {5, true, 2},    {4, false, 2},
                         {4, true, 1},     {1, false, 1},   {0, false, 0},
                         {127, false, 64}, {127, true, 32}, {8, true, 2}};
    for (const auto& z : tabelle) {
        TSpielOptionen o;
        o.Viererschach = z.vierer;
        EXPECT_EQ(BrettAnzahlBestimmen(z.n, o), z.bretter) << z.n << " " << z.vierer;
    }
}

// The count is cut to a byte, so 257 behaves like 1 and is alone in both modes. 256 behaves like 0
// and leaves nobody alone.
TEST(EinzelnerSpielerUebrig, CountTakenAsByte) {
    struct {
        int n;
        bool vierer;
        bool allein;
    } const tabelle[] = {{3, false, true},   {4, false, false}, {1, true, true},
                         {5, true, false},   {257, true, true}, {257, false, true},
                         {256, false, false}};
    for (const auto& z : tabelle) {
        TSpielOptionen o;
        o.Viererschach = z.vierer;
        EXPECT_EQ(EinzelnerSpielerUebrig(z.n, o), z.allein) << z.n << " " << z.vierer;
    }
}

// For every rotation and mirror in {-1, 0, 1}, mapping with true puts a local square on the 9 x 9
// board. Mapping with false undoes it, and the two directions also cancel in the reverse order.
TEST(KoordinatenUmrechnen, EveryOrientationRoundTripsOnSquareBoards) {
    for (int32_t drehung : {-1, 0, 1}) {
        for (int32_t spiegel : {-1, 0, 1}) {
            for (int32_t x = 0; x < 9; ++x) {
                for (int32_t y = 0; y < 9; ++y) {
                    int32_t a = x, b = y;
                    KoordinatenUmrechnen(a, b, {9, 9}, true, drehung, spiegel);
                    EXPECT_TRUE(a >= 0 && a < 9 && b >= 0 && b < 9);
                    KoordinatenUmrechnen(a, b, {9, 9}, false, drehung, spiegel);
                    EXPECT_EQ((TPunkt{a, b}), (TPunkt{x, y})) << drehung << spiegel;
                    KoordinatenUmrechnen(a, b, {9, 9}, false, drehung, spiegel);
                    KoordinatenUmrechnen(a, b, {9, 9}, true, drehung, spiegel);
                    EXPECT_EQ((TPunkt{a, b}), (TPunkt{x, y})) << drehung << spiegel;
                }
            }
        }
    }
}

TEST(KoordinatenUmrechnen, ArmyOrientationsOnAWideBoard) {
    // (rotation, mirror) = (-dx, -dy) of the army's direction; local (0, 0) is the
    // first square of the back row, (0, 1) the pawn in front of it. Board 12 x 8.
    struct {
        int32_t drehung, spiegel;
        TPunkt hinten, bauer;
    } const tabelle[] = {
        {0, -1, {0, 0}, {0, 1}},   // direction (0, 1): unchanged
        {0, 0, {0, 0}, {0, 1}},    // the same without a mirror
        {0, 1, {11, 7}, {11, 6}},  // direction (0, -1): top rows, mirrored
        {-1, 0, {0, 7}, {1, 7}},   // direction (1, 0): columns 0 and 1
        {1, 0, {11, 0}, {10, 0}},  // direction (-1, 0): the two right-hand columns
    };
    // The back-row square and the pawn in front are both mapped, then the back square is mapped
    // back to (0, 0). For direction (1, 0) the army lands in the left columns: back (0, 7), pawn
    // (1, 7).
    for (const auto& z : tabelle) {
        TPunkt h{0, 0}, b{0, 1};
        KoordinatenUmrechnen(h.x, h.y, {12, 8}, true, z.drehung, z.spiegel);
        KoordinatenUmrechnen(b.x, b.y, {12, 8}, true, z.drehung, z.spiegel);
        EXPECT_EQ(h, z.hinten) << z.drehung << z.spiegel;
        EXPECT_EQ(b, z.bauer) << z.drehung << z.spiegel;
        KoordinatenUmrechnen(h.x, h.y, {12, 8}, false, z.drehung, z.spiegel);
        EXPECT_EQ(h, (TPunkt{0, 0}));
    }
}

TEST(KoordinatenUmrechnen, ArmyOrientationsRoundTripOnAWideBoard) {
    // Every square of an army's local frame goes onto the 12 x 8 board and back.
    // A turned army's frame runs along a short side: h squares long, w deep.
    const TPunkt groesse{12, 8};
    struct {
        int32_t drehung, spiegel;
        TPunkt rahmen;
    } const tabelle[] = {{0, 0, {12, 8}}, {0, 1, {12, 8}}, {-1, 0, {8, 12}}, {1, 0, {8, 12}}};
    for (const auto& z : tabelle) {
        for (int32_t x = 0; x < z.rahmen.x; ++x) {
            for (int32_t y = 0; y < z.rahmen.y; ++y) {
                int32_t a = x, b = y;
                KoordinatenUmrechnen(a, b, groesse, true, z.drehung, z.spiegel);
                ASSERT_TRUE(a >= 0 && a < 12 && b >= 0 && b < 8) << z.drehung << z.spiegel;
                KoordinatenUmrechnen(a, b, groesse, false, z.drehung, z.spiegel);
                ASSERT_EQ((TPunkt{a, b}), (TPunkt{x, y})) << z.drehung << z.spiegel;
            }
        }
    }
}

// Only the column wraps, modulo the width 8: -1 becomes 7, 8 becomes 0, and row -2 stays.
// INT32_MAX mod 8 is 7 and INT32_MIN mod 8 is 0.
TEST(PunktUmwickeln, ColumnsWrapRowsStay) {
    struct {
        TPunkt vor, nach;
    } const tabelle[] = {{{-1, 3}, {7, 3}},
                         {{8, 3}, {0, 3}},
                         {{3, -2}, {3, -2}},
                         // Columns near the int32 limits wrap without overflowing (the
                         // sanitizer run aborts on the first one otherwise).
                         {{INT32_MAX, 0}, {7, 0}},
                         {{INT32_MIN, 0}, {0, 0}}};
    for (const auto& z : tabelle) {
        TPunkt p = z.vor;
        PunktUmwickeln({8, 8}, p);
        EXPECT_EQ(p, z.nach);
    }
    // Each point of the area has its column wrapped the same way, -1 to 7 and 9 to 1, and its rows
    // are untouched.
    TFlaeche f{{-1, 0}, {2, 2}, {9, 9}};
    FlaecheUmwickeln({8, 8}, f);
    EXPECT_EQ(f, (TFlaeche{{7, 0}, {2, 2}, {1, 9}}));
    TPunkt p{-1, 0};
    PunktUmwickeln({0, 8}, p);  // no board: nothing to wrap onto
    EXPECT_EQ(p, (TPunkt{-1, 0}));
}

// Builds a piece with only kind, attack and defence set, as the damage and upgrade tables need.
TFigur Rolle(TFigurArt art, uint8_t angriff, uint8_t verteidigung) {
    TFigur f;
    f.art = art;
    f.angriff = angriff;
    f.verteidigung = verteidigung;
    return f;
}

// Mode 1 takes attack minus defence, as in 3 - 1 = 2, and 2 - 5 is raised to the floor of 1. Mode
// 3 uses a per-kind ranged value in place of attack, as the row notes show.
TEST(Schaden, NeverBelowOne) {
    struct {
        TFigur a, v;
        int modus;
        int schaden;
    } const tabelle[] = {
        {Rolle(Turm, 3, 0), Rolle(Bauer, 0, 1), 1, 2},
        {Rolle(Bauer, 2, 0), Rolle(Koenig, 3, 5), 1, 1},   // defence above attack
        {Rolle(Bauer, 2, 0), Rolle(Turm, 3, 1), 3, 2},     // ranged 3 - defence 1
        {Rolle(Dame, 2, 0), Rolle(Turm, 3, 4), 3, 1},      // queen ignores defence: 1
        {Rolle(Springer, 3, 0), Rolle(Turm, 3, 1), 3, 1},  // 2 - 1
        {Rolle(Turm, 9, 0), Rolle(Turm, 0, 0), 2, 1},      // other modes: 1
        {Rolle(255, 9, 0), Rolle(Turm, 0, 0), 3, 1},       // no kind: no ranged value
    };
    for (const auto& z : tabelle) EXPECT_EQ(Schaden(z.a, z.v, z.modus), z.schaden);
}

// A pawn raised to king gets attack 3, defence 1 and maximum life 7. Its current life stays 3, so
// the upgrade does not heal.
TEST(RollenspielAufwerten, RaisesToTheNewKind) {
    TFigur f = Rolle(Bauer, 2, 0);
    f.lebenspunkte = 3;
    f.maxLebenspunkte = 3;
    RollenspielAufwerten(f, Koenig);
    EXPECT_EQ(f.angriff, 3);
    EXPECT_EQ(f.verteidigung, 1);
    EXPECT_EQ(f.maxLebenspunkte, 7);
    EXPECT_EQ(f.lebenspunkte, 3);
}

TEST(Abfragen, OutOfRangeIndicesGiveNone) {
    const TTandemBrett spiel = Spiel(TSpielOptionen{}, Spieler({1, 2}));
    // A two-player game has only board 0, so each of these boards is outside it.
    for (int32_t brett : {-1, 1, 127, 200}) {
        EXPECT_EQ(FigurIndexAufFeld(spiel, brett, {0, 0}, false), -1);
        EXPECT_EQ(SpielerMitFarbe(spiel, brett, 0), -1);
        EXPECT_EQ(NaechsteFarbe(spiel, brett), 255);
        EXPECT_FALSE(EinTeamUebrig(spiel, brett));
        EXPECT_EQ(BrettWertungSumme(spiel, true, brett), 0.0);
        EXPECT_EQ(FigurAufFeld(spiel, brett, {0, 0}, false), TFigur{});
    }
    // A square outside 0..7 in either coordinate gives -1, even far out like (300, 300).
    for (TPunkt feld : {TPunkt{-1, 0}, TPunkt{8, 0}, TPunkt{0, 8}, TPunkt{300, 300}}) {
        EXPECT_EQ(FigurIndexAufFeld(spiel, 0, feld, false), -1);
    }
    // Player 2 does not exist in a two-player game and -1 is below the range. Both give the zero
    // direction.
    EXPECT_EQ(Zugrichtung(spiel, 0, 2), (TPunkt{0, 0}));
    EXPECT_EQ(Zugrichtung(spiel, 0, -1), (TPunkt{0, 0}));
    // A board with nobody to move has no next colour either.
    TTandemBrett ohneAmZug = spiel;
    ohneAmZug.bretter[0].amZug = -1;
    EXPECT_EQ(NaechsteFarbe(ohneAmZug, 0), 255);
}

TEST(Abfragen, PiecesAndPlayersOnABoard) {
    TTandemBrett spiel = Spiel(TSpielOptionen{}, Spieler({1, 2}));
    // In the standard line slot 7 is colour 0's king on (3, 0). Colour 1 moves first and marches
    // toward lower y.
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, {3, 0}, false), 7);
    EXPECT_EQ(FigurAufFeld(spiel, 0, {3, 7}, false).art, Koenig);
    EXPECT_EQ(NaechsteFarbe(spiel, 0), 1);
    EXPECT_EQ(SpielerMitFarbe(spiel, 0, 1), 1);
    EXPECT_EQ(Zugrichtung(spiel, 0, 1), (TPunkt{0, -1}));
    // A piece in hand is found at its tray place (colour, kind), not in the grid.
    const int16_t slot = FigurInHandErzeugen(spiel, Springer, 1);
    EXPECT_EQ(slot, 32);
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, HandPosition(1, Springer), true), 32);
    // Its tray place is the grid square (1, 1). Only the flag decides whether the hand pieces or
    // the grid are searched.
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, HandPosition(1, Springer), false), 9);  // pawn b2
    // Removing it leaves the board piece standing on that square in the grid.
    FigurVomBrettNehmen(spiel, 0, slot);
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, {1, 1}, false), 9);
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, {1, 1}, true), -1);
    EXPECT_EQ(FreierFigurPlatz(spiel.bretter[0]), 32);
    EXPECT_FALSE(EinTeamUebrig(spiel, 0));
    // With player 1 checkmated only player 0's team is left. One player then counts as lost.
    spiel.spieler[1].zustand = ZustandSchachmatt;
    EXPECT_TRUE(EinTeamUebrig(spiel, 0));
    std::array<int32_t, 3> klassen{};
    ZustandsklassenZaehlen(spiel, 0, klassen);
    EXPECT_EQ(klassen, (std::array<int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(SpielerZaehlenNachZustand(spiel, true, 0, ZustaendeVerloren), 1);
    // The third argument excludes that player's king. Excluding 0 leaves the king on (3, 7), 3
    // away, and excluding 1 leaves the one on (3, 0), 4 away.
    EXPECT_EQ(KoenigsAbstand(spiel, 0, {3, 4}, 0), 3.0);
    EXPECT_EQ(KoenigsAbstand(spiel, 0, {3, 4}, 1), 4.0);
}

TEST(Abfragen, KingDistanceWithOnlyTheExcludedPlayer) {
    const TTandemBrett spiel = Spiel(TSpielOptionen{}, Spieler({0}));
    // With the only player excluded there is no king to measure, and the result is 100.
    EXPECT_EQ(KoenigsAbstand(spiel, 0, {0, 0}, 0), 100.0);
    EXPECT_EQ(NaechsteFarbe(spiel, 0), 0);  // one seat: his own colour
}

TEST(Zustandsklasse, ClassesOfEveryState) {
    // States 1, 2, 3 and 5 fall in class 2, state 10 in class 1, and the rest in class 0.
    const uint8_t erwartet[] = {0, 2, 2, 2, 0, 2, 0, 0, 0, 0, 1, 0};
    for (uint8_t z = 0; z < 12; ++z) EXPECT_EQ(Zustandsklasse(z), erwartet[z]) << int(z);
}

TEST(RundenfarbeDazwischen, CyclicRange) {
    TTandemBrett spiel = Spiel(TSpielOptionen{}, Spieler({0, 0}));
    spiel.bretter[0].rundenFarbe = 0;
    // With round colour 0, the range 0 to 1 holds it. From 1 to 0 the range wraps through 1..3 and
    // misses it. From 3 to 3 it runs a full turn and so holds it.
    EXPECT_TRUE(RundenfarbeDazwischen(spiel, 0, 0, 1));
    EXPECT_FALSE(RundenfarbeDazwischen(spiel, 0, 1, 0));  // 1 -> 0: colours 1..3
    EXPECT_TRUE(RundenfarbeDazwischen(spiel, 0, 3, 3));   // a full turn
    EXPECT_FALSE(RundenfarbeDazwischen(spiel, 0, 1, 3));
}

TEST(LetzterZugVonSpieler, CountsBackwardsOnHisBoard) {
    TTandemBrett spiel = Spiel(TSpielOptionen{}, Spieler({0, 0, 0, 0}));
    TZug ergebnis;
    ergebnis.index = 77;
    // With an empty transcript the result is left untouched. With moves present but no match it
    // becomes an empty move, as for the missing player 9.
    LetzterZugVonSpieler(spiel, 0, 0, ergebnis);
    EXPECT_EQ(ergebnis.index, 77);  // no moves: left as passed
    // A move with only index, player and source board set, which is all the lookup reads.
    auto zug = [](int32_t index, int32_t spieler, int8_t brett) {
        TZug z;
        z.index = index;
        z.spieler = spieler;
        z.von.brett = brett;
        return z;
    };
    spiel.mitschrift.zuege = {zug(0, 0, 0), zug(1, 1, 0), zug(2, 0, 0), zug(3, 0, 1)};
    spiel.mitschrift.anzahl = 4;
    // The third argument counts back through player 0's moves on his board 0. Index 3 on board 1
    // is skipped, so 0 gives index 2 and 1 gives index 0.
    LetzterZugVonSpieler(spiel, 0, 0, ergebnis);
    EXPECT_EQ(ergebnis.index, 2);
    LetzterZugVonSpieler(spiel, 0, 1, ergebnis);
    EXPECT_EQ(ergebnis.index, 0);
    LetzterZugVonSpieler(spiel, 0, 2, ergebnis);
    EXPECT_EQ(ergebnis, TZug{});
    ergebnis.index = 5;
    LetzterZugVonSpieler(spiel, 9, 0, ergebnis);
    EXPECT_EQ(ergebnis, TZug{});
}

}  // namespace
}  // namespace zorvan
