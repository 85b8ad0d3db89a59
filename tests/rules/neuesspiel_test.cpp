/*
 * Tests how a new match is built from options and a player list. `Spiel` from the test helpers
 * builds each match. Each test then checks the result: the board count, how tandem options are
 * cleaned up for the seating, the running state at the start, the dark-chess visibility grid,
 * shuffling before seating, the 127-player cap, and role-play values. The exhaustive test runs
 * every option record that passes `SpielOptionenPruefen` through `MatchIstStimmig`.
 * `MatchIstStimmig` checks that seats, owners, grid slots and the next colour all point to valid
 * entries.
 */
#include "rules/neuesspiel.h"

#include <gtest/gtest.h>

#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"
#include "testspiele.h"

namespace zorvan {
namespace {

using test::Spiel;
using test::Spieler;

TEST(NeuesSpiel, TwoPlayersGetOneBoard) {
    // The match's board count is set before seating, which would otherwise
    // resize the boards to the options' count (2) and leave one empty.
    const TTandemBrett spiel = Spiel(TSpielOptionen{}, Spieler({0, 0}));
    EXPECT_EQ(spiel.bretter.size(), 1u);
    EXPECT_EQ(spiel.brettAnzahl, 1);
    EXPECT_EQ(spiel.optionen.BrettAnzahl, 1);
}

// One row of the cleanup table: a player count and `ErhaeltSelbst` as input, then the `Tandem`,
// `BauerKommtDurch` and `NeueFigur` values expected after seating.
struct TBereinigung {
    const char* name;
    int spieler;
    bool erhaeltSelbst;
    bool tandem;
    uint8_t bauerKommtDurch;
    uint8_t neueFigur;
};

class OptionenBereinigenTabelle : public testing::TestWithParam<TBereinigung> {};

// Per the table, tandem survives on a single board only when `ErhaeltSelbst` is set, and always
// with four players on two boards. When tandem survives, the two pawn options flip to 0 and 1.
// Every board's own `tandem` byte must mirror the option.
TEST_P(OptionenBereinigenTabelle, TandemOnlyWhereItCanWork) {
    const TBereinigung& fall = GetParam();
    TSpielOptionen o;
    o.ErhaeltSelbst = fall.erhaeltSelbst;
    const TTandemBrett spiel =
        Spiel(o, Spieler(std::vector<int>(static_cast<size_t>(fall.spieler), 0)));
    EXPECT_EQ(spiel.optionen.Tandem, fall.tandem);
    EXPECT_EQ(spiel.optionen.BauerKommtDurch, fall.bauerKommtDurch);
    EXPECT_EQ(spiel.optionen.NeueFigur, fall.neueFigur);
    for (const TBrett& b : spiel.bretter) EXPECT_EQ(b.tandem, fall.tandem ? 1 : 0);
}

// The generator returns the row's `name` as the test name, so names must be unique and contain
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Tabelle, OptionenBereinigenTabelle,
                         testing::Values(TBereinigung{"EinBrett", 2, false, false, 1, 0},
                                         TBereinigung{"EinBrettSelbst", 2, true, true, 0, 1},
                                         TBereinigung{"ZweiBretter", 4, false, true, 0, 1}),
                         [](const testing::TestParamInfo<TBereinigung>& info) {
                             return std::string(info.param.name);
                         });

// Four players in teams 1, 2, 1, 2 fill two boards. Each board must start used and running with 32
// pieces and colour 0 to move. Each clock starts at `Bedenkzeit`, and the dark grid stays empty
// because `NurBetretbareSichtbar` is off.
TEST(NeuesSpiel, MatchIsRunning) {
    TSpielOptionen o;
    o.Bedenkzeit = 600;
    const TTandemBrett spiel = Spiel(o, Spieler({1, 2, 1, 2}));
    EXPECT_EQ(spiel.phase, PhaseLaeuft);
    EXPECT_EQ(spiel.spielerAnzahl, 4);
    EXPECT_EQ(spiel.teamAnzahl, 2);
    EXPECT_EQ(spiel.teamPunkte, std::vector<double>(5, 0.0));
    for (const TBrett& b : spiel.bretter) {
        EXPECT_TRUE(b.benutzt);
        EXPECT_TRUE(b.laeuft);
        EXPECT_EQ(b.figurAnzahl, 32);
        EXPECT_EQ(b.rundenFarbe, 0);
    }
    for (const TSpieler& s : spiel.spieler) {
        EXPECT_EQ(s.uhr, 600);
        EXPECT_EQ(s.zustand, ZustandSpielt);
    }
    EXPECT_TRUE(spiel.dunkel.leer());
}

// Three players on a board 10 wide: the grid holds one cell per player per square, 3 × 10 × 8 =
// 240.
TEST(NeuesSpiel, DarkChessStartsWithWhatTheOwnPiecesReach) {
    TSpielOptionen o;
    o.NurBetretbareSichtbar = true;
    o.Breite = 10;
    // Teams, because in team 0 a player's own pieces count as attackers of his king.
    const TTandemBrett spiel = Spiel(o, Spieler({1, 2, 1}));
    EXPECT_EQ(spiel.dunkel.spielerAnzahl, 3);
    EXPECT_EQ(spiel.dunkel.breite, 10);
    EXPECT_EQ(spiel.dunkel.hoehe, 8);
    ASSERT_EQ(spiel.dunkel.sichtbar.size(), 240u);
    // Every army, the lone one on the second board too, sees its own two rows
    // and the eight pawn columns two rows ahead; nothing of the other side.
    for (int32_t i = 0; i < 3; ++i) {
        const bool weiss = spiel.spieler[static_cast<size_t>(i)].farbe == 0;
        int32_t sichtbar = 0;
        for (int32_t x = 0; x < 10; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                // Black counts rows from the far edge, so one formula serves both colours.
                const int32_t reihe = weiss ? y : 7 - y;
                // Expected count per army: 2 full rows of 10 is 20, plus columns 1 to 8 in rows 2
                // and 3 is 16, giving the 36 checked below.
                const bool erwartet = reihe < 2 || (reihe < 4 && x >= 1 && x <= 8);
                EXPECT_EQ(spiel.dunkel.an(i, x, y), erwartet ? 1 : 0) << i << " " << x << " " << y;
                sichtbar += spiel.dunkel.an(i, x, y);
            }
        }
        EXPECT_EQ(sichtbar, 36);
    }
}

// Shuffling and team balancing run before seats are handed out, so the seat order follows the
// shuffled list, not the input list.
TEST(NeuesSpiel, ShuffleAndBalanceBeforeSeating) {
    TSpielOptionen o;
    o.Durchmischen = true;
    o.Zufall = {0, 1, 5, 7};
    // Shuffled to P2, P1, P0 (teams 2, 1, 1); balancing finds d = 1 and moves nobody.
    const TTandemBrett spiel = Spiel(o, Spieler({1, 1, 2}));
    EXPECT_EQ(spiel.spieler[0].name, "P2");
    EXPECT_EQ(spiel.spieler[2].name, "P0");
    // Interleaved P1 (team 1), P2 (team 2), P0: board 0 seats P1 and P2.
    EXPECT_EQ(spiel.bretter[0].sitze, (TSpielerIndexListe{1, 0}));
    EXPECT_EQ(spiel.optionen.Zufall.x, 1u);
}

// 130 players are cut to 127. Two seats per board give 63 full boards for 126 players, plus a 64th
// board seating the last one alone.
TEST(NeuesSpiel, AtMost127Players) {
    const TTandemBrett spiel = Spiel(TSpielOptionen{}, Spieler(std::vector<int>(130, 0)));
    EXPECT_EQ(spiel.spielerAnzahl, 127);
    EXPECT_EQ(spiel.spieler.size(), 127u);
    EXPECT_EQ(spiel.brettAnzahl, 64);
    EXPECT_EQ(spiel.bretter[63].sitzAnzahl, 1);
}

// An empty list still reaches the running phase, just without boards.
TEST(NeuesSpiel, NoPlayersNoBoards) {
    const TTandemBrett spiel = Spiel(TSpielOptionen{}, {});
    EXPECT_TRUE(spiel.bretter.empty());
    EXPECT_EQ(spiel.phase, PhaseLaeuft);
}

// Every record that passes the options check builds a sound match: every seat,
// owner and grid entry stays in range and every piece stands where the grid says.
void MatchIstStimmig(const TTandemBrett& spiel) {
    // The sizes are checked first, so the index checks that follow cannot read past a vector.
    ASSERT_EQ(spiel.bretter.size(), static_cast<size_t>(spiel.brettAnzahl));
    for (size_t b = 0; b < spiel.bretter.size(); ++b) {
        const TBrett& brett = spiel.bretter[b];
        ASSERT_EQ(brett.figuren.size(), static_cast<size_t>(brett.figurAnzahl));
        ASSERT_EQ(brett.feld.size(), static_cast<size_t>(brett.breite * brett.hoehe));
        ASSERT_EQ(brett.sitze.size(), static_cast<size_t>(brett.sitzAnzahl));
        for (int32_t index : brett.sitze) {
            ASSERT_TRUE(SpielerIndexGueltig(spiel, index));
            const TSpieler& s = spiel.spieler[static_cast<size_t>(index)];
            ASSERT_EQ(s.brett, static_cast<int8_t>(b));
            ASSERT_LT(s.farbe, brett.farbAnzahl);
            // `SpielerMitFarbe` returns the first seat with a colour, so this equality also rules
            // out two seats on a board sharing a colour.
            ASSERT_EQ(SpielerMitFarbe(spiel, static_cast<int32_t>(b), s.farbe), index);
        }
        for (int16_t slot : brett.feld) {
            ASSERT_TRUE(slot == -1 || FigurIndexGueltig(brett, slot));
        }
        for (const TFigur& f : brett.figuren) {
            if (!f.existiert) continue;
            ASSERT_TRUE(SpielerIndexGueltig(spiel, f.besitzer));
            // The grid and the pieces must agree both ways: the square a live piece stands on
            // holds that piece's slot.
            ASSERT_EQ(brett.feldAn(f.x, f.y), f.slot);
        }
        // A lone seat is skipped. Otherwise the colour to move next must belong to someone seated
        // on the board.
        if (brett.sitzAnzahl > 1) {
            const uint8_t naechste = NaechsteFarbe(spiel, static_cast<int32_t>(b));
            ASSERT_GE(SpielerMitFarbe(spiel, static_cast<int32_t>(b), naechste), 0);
        }
    }
}

// The sweep covers 2 × 5 × 7 × 5 × 4 × 6 = 8400 option and player-count combinations.
TEST(NeuesSpiel, EveryValidRecordBuildsASoundMatch) {
    for (bool vierer : {false, true}) {
        for (uint8_t aufstellung = 0; aufstellung <= 4; ++aufstellung) {
            for (int16_t breite : {4, 5, 7, 8, 9, 12, 16}) {
                for (int16_t laenge : {4, 6, 8, 12, 16}) {
                    for (int variante = 0; variante < 4; ++variante) {
                        for (int n : {1, 2, 3, 5, 7, 9}) {
                            TSpielOptionen o;
                            o.Viererschach = vierer;
                            o.Aufstellung = aufstellung;
                            o.Breite = breite;
                            o.Laenge = laenge;
                            // The two low bits of `variante` switch the two start options
                            // independently.
                            o.StartMischen = (variante & 1) != 0;
                            o.StartVerbreitern = (variante & 2) != 0;
                            o.Durchmischen = true;
                            o.FarbenUmkehren = n % 2;
                            // The generator seed changes with player count and width, so each
                            // combination shuffles differently.
                            o.Zufall = {static_cast<uint32_t>(n * 7919 + breite), 48271u, 11u,
                                        2147483647u};
                            // A combination the options check rejects fails here, so the sweep
                            // only builds records that pass the check.
                            ASSERT_EQ(SpielOptionenPruefen(o), "");
                            std::vector<int> teams;
                            // Teams cycle 0, 1, 2, which mixes team-0 players in among the team
                            // players.
                            for (int i = 0; i < n; ++i) teams.push_back(i % 3);
                            SCOPED_TRACE(testing::Message()
                                         << vierer << " " << int(aufstellung) << " " << breite
                                         << "x" << laenge << " v" << variante << " n" << n);
                            // `SCOPED_TRACE` above labels any failure with the combination that
                            // caused it.
                            MatchIstStimmig(Spiel(o, Spieler(teams)));
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace zorvan

namespace zorvan {
namespace {

TEST(NeuesSpiel, RolePlayValuesFromTheKindTable) {
    TSpielOptionen o;
    o.Rollenspiel = true;
    const TTandemBrett spiel = test::Spiel(o, test::Spieler({0, 0}));
    // Slot 7 must be the king. The pawn is read from slot 8, and the fields below compare against
    // fixed values.
    const TFigur& koenig = spiel.bretter[0].figuren[7];
    const TFigur& bauer = spiel.bretter[0].figuren[8];
    ASSERT_EQ(koenig.art, Koenig);
    EXPECT_EQ((std::array<int, 6>{koenig.angriff, koenig.verteidigung, koenig.lebenspunkte,
                                  koenig.maxLebenspunkte, koenig.stufe, koenig.bauernUebrig}),
              (std::array<int, 6>{3, 1, 7, 7, 1, 1}));
    EXPECT_EQ((std::array<int, 6>{bauer.angriff, bauer.verteidigung, bauer.lebenspunkte,
                                  bauer.maxLebenspunkte, bauer.stufe, bauer.bauernUebrig}),
              (std::array<int, 6>{2, 0, 3, 3, 1, 0}));
    // Without role play the same king carries zero life points and zero `bauernUebrig`.
    const TTandemBrett ohne = test::Spiel(TSpielOptionen{}, test::Spieler({0, 0}));
    EXPECT_EQ(ohne.bretter[0].figuren[7].lebenspunkte, 0);
    EXPECT_EQ(ohne.bretter[0].figuren[7].bauernUebrig, 0);
}

}  // namespace
}  // namespace zorvan
