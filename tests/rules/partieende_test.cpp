// Draw offers, the end of a match, team points and ratings, and the match
// generator's state after a game.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "regeltest.h"
#include "rules/partieende.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

void Wertungen(TTandemBrett& spiel, std::initializer_list<double> werte) {
    size_t i = 0;
    for (const double w : werte) spiel.spieler[i++].wertung = w;
}

// Offered and declined, offered again and accepted between moves: the board
// is drawn, half a point each. The stronger player (1200 against 1000) loses
// 30 x (0.5 - 1 / (1 + 10^(-200/400))) = -7.7924078 for the board and as much
// for his team.
TEST(PartieEnde, RemisAngebotenAbgelehntAngenommen) {
    TTandemBrett spiel = Schachspiel();
    Wertungen(spiel, {1200.0, 1000.0});
    Spielen(spiel, "e2-e4 e7-e5");
    RemisAktion(spiel, 0, 1);
    EXPECT_EQ(RemisAnbieter(spiel, 0), 0);
    EXPECT_EQ(SpielerVon(spiel, 1).remisAngebot, 4);
    RemisAktion(spiel, 1, 2);
    EXPECT_EQ(RemisAnbieter(spiel, 0), -1);
    EXPECT_EQ(SpielerVon(spiel, 0).remisAngebot, 0);
    Spielen(spiel, "g1-f3");
    RemisAktion(spiel, 1, 1);
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandSpielt);
    RemisAktion(spiel, 0, 3);
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandRemis);
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandRemis);
    EXPECT_TRUE(spiel.bretter[0].beendet);
    EXPECT_EQ(spiel.bretter[0].sitzPunkte, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(spiel.phase, PhaseBeendet);
    EXPECT_NEAR(SpielerVon(spiel, 0).wertungsAenderung, -7.792407799438734, 1e-9);
    EXPECT_NEAR(SpielerVon(spiel, 0).teamAnteil, -7.792407799438734, 1e-9);
    EXPECT_NEAR(SpielerVon(spiel, 0).wertung, 1184.4151844011225, 1e-9);
    EXPECT_NEAR(SpielerVon(spiel, 1).wertung, 1015.5848155988775, 1e-9);
    EXPECT_FALSE(Ziehen(spiel, 0, "b8", "c6"));
}

// Draw actions on a two-seat board from given draw states (0 withdraw,
// 1 offer, 2 decline, 3 accept): the states afterwards and whether the board
// was drawn.
TEST(PartieEnde, RemisAktionen) {
    struct TFall {
        std::array<uint8_t, 2> vorher;
        int32_t spieler;
        int32_t aktion;
        std::array<uint8_t, 2> nachher;
        bool remis;
    };
    // clang-format off
    const TFall faelle[] = {
        {{0, 0}, 0, 1, {1, 4}, false},  // offer
        {{1, 4}, 1, 3, {1, 3}, true},   // accepted
        {{3, 3}, 0, 3, {3, 3}, true},
        {{0, 0}, 0, 3, {3, 0}, false},  // acceptance without an offer
        {{0, 4}, 0, 3, {3, 4}, false},
        {{1, 4}, 0, 0, {0, 0}, false},  // the offer withdrawn
        {{1, 4}, 1, 0, {1, 0}, false},  // withdrawn by the other: only his own
        {{1, 4}, 1, 2, {0, 0}, false},  // declined
        {{1, 4}, 0, 4, {1, 4}, false},  // no such action
        {{1, 4}, 0, -1, {1, 4}, false},
    };
    // clang-format on
    for (const TFall& f : faelle) {
        TTandemBrett spiel = Schachspiel();
        for (size_t i = 0; i < 2; ++i) spiel.spieler[i].remisAngebot = f.vorher[i];
        RemisAktion(spiel, f.spieler, f.aktion);
        const std::array<uint8_t, 2> nachher{SpielerVon(spiel, 0).remisAngebot,
                                             SpielerVon(spiel, 1).remisAngebot};
        EXPECT_EQ(nachher, f.nachher) << f.spieler << " " << f.aktion;
        for (int32_t i = 0; i < 2; ++i) {
            EXPECT_EQ(SpielerVon(spiel, i).zustand, f.remis ? ZustandRemis : ZustandSpielt);
        }
        EXPECT_EQ(spiel.bretter[0].beendet, f.remis);
    }
    // An unknown player changes nothing.
    const TTandemBrett vorher = Schachspiel();
    TTandemBrett spiel = vorher;
    RemisAktion(spiel, 2, 1);
    RemisAktion(spiel, -1, 3);
    EXPECT_EQ(spiel, vorher);
}

// Black offers a draw and mates before White's answer comes: White's late
// draw action, whatever it is, leaves the board as the mate ended it. Taken
// as it comes, an accept would turn the mated White into a drawn one, and an
// offer would open a draw question on a finished board.
TEST(PartieEnde, ADrawActionAfterTheBoardHasEndedChangesNothing) {
    for (int32_t aktion = 0; aktion <= 3; ++aktion) {
        SCOPED_TRACE(aktion);
        TTandemBrett spiel = Schachspiel();
        Wertungen(spiel, {1000.0, 1000.0});
        Spielen(spiel, "f2-f3 e7-e5 g2-g4");
        RemisAktion(spiel, 1, 1);
        Spielen(spiel, "d8-h4");
        ASSERT_TRUE(spiel.bretter[0].beendet);
        ASSERT_EQ(SpielerVon(spiel, 0).zustand, ZustandSchachmatt);
        const TTandemBrett nachDemMatt = spiel;
        RemisAktion(spiel, 0, aktion);
        RemisAktion(spiel, 1, aktion);
        EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandSchachmatt);
        EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandGewonnen);
        EXPECT_EQ(SpielerVon(spiel, 0).remisAngebot, 4);
        EXPECT_EQ(SpielerVon(spiel, 1).remisAngebot, 1);
        EXPECT_EQ(spiel.bretter[0].sitzPunkte, (std::vector<double>{0.0, 1.0}));
        EXPECT_TRUE(spiel == nachDemMatt) << "nothing else changes either";
    }
}

// Fool's mate between teams 1 and 2 at 1000 each: +15 for the board, +15 for
// the team.
TEST(PartieEnde, NarrenmattTeamUndBrett) {
    TTandemBrett spiel = Schachspiel();
    Wertungen(spiel, {1000.0, 1000.0});
    Spielen(spiel, "f2-f3 e7-e5 g2-g4 d8-h4");
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandSchachmatt);
    EXPECT_EQ(TeamPunkte(spiel, 2), 1.0);
    EXPECT_EQ(TeamPunkte(spiel, 1), 0.0);
    EXPECT_DOUBLE_EQ(SpielerVon(spiel, 1).wertungsAenderung, 15.0);
    EXPECT_DOUBLE_EQ(SpielerVon(spiel, 1).teamAnteil, 15.0);
    EXPECT_DOUBLE_EQ(SpielerVon(spiel, 1).wertung, 1030.0);
    EXPECT_DOUBLE_EQ(SpielerVon(spiel, 0).wertung, 970.0);
}

// Players of one team: the first move finds one team left and ends the board,
// both winning half a point; neither the board nor the team moves a rating.
TEST(PartieEnde, EinTeamAendertNichts) {
    TTandemBrett spiel = Spiel({}, Spieler({1, 1}));
    Wertungen(spiel, {1000.0, 1100.0});
    Spielen(spiel, "e2-e4");
    EXPECT_EQ(spiel.phase, PhaseBeendet);
    EXPECT_EQ(spiel.bretter[0].sitzPunkte, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(SpielerVon(spiel, 0).wertung, 1000.0);
    EXPECT_EQ(SpielerVon(spiel, 1).wertung, 1100.0);
}

// Tandem, two boards: the resignation on board 0 gives team 2 one point,
// half the boards' worth, and ends the match. Board 0 moves its players by
// 15; every player moves by his team's 15; board 1 was not decided.
TEST(PartieEnde, TandemPartieEndeMitTeampunkten) {
    TTandemBrett spiel = Spiel({}, Spieler({1, 2, 1, 2}));
    Wertungen(spiel, {1000.0, 1000.0, 1000.0, 1000.0});
    Spielen(spiel, "e2-e4 d7-d5 e4-d5", 0);
    Spielen(spiel, "e2-e4", 1);
    SpielerZustandSetzen(spiel, 0, ZustandAufgegeben);
    // His hand went to his partner first.
    EXPECT_GE(FigurIndexAufFeld(spiel, 1, HandPosition(1, Bauer), true), 0);
    EXPECT_EQ(spiel.phase, PhaseBeendet);
    EXPECT_DOUBLE_EQ(TeamPunkte(spiel, 2), 1.0);
    const double erwartet[4] = {970.0, 1030.0, 985.0, 1015.0};
    for (int32_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(SpielerVon(spiel, i).wertung, erwartet[i]) << i;
    EXPECT_EQ(SpielerVon(spiel, 2).wertungsAenderung, 0.0);
}

// A finished four-player board, seats 0..3 = players 0..3. Against n - 1
// others the opponent's rating is their mean plus log10(n - 1) x 400, so at
// equal ratings the expectation is 1/n (1/4: +22.5 for a lone winner, -7.5
// for each loser). Team changes weigh the team's share of all team points
// against the other teams' mean rating plus log10(T - 1) x 400.
TEST(PartieEnde, WertungViererBrett) {
    struct TFall {
        std::vector<int> teams;
        std::array<double, 4> wertung;
        std::vector<double> punkte;
        std::array<double, 4> brett;  // board changes
        std::array<double, 4> team;   // team shares
    };
    // clang-format off
    const TFall faelle[] = {
        // Teams 1 and 2 (T = 2), team 1 wins: 30 x (1 - 1 / (1 + 10^(200/400))) for team 1.
        {{1, 2, 1, 2}, {1000.0, 1100.0, 1200.0, 1300.0}, {0.5, 0.0, 0.5, 0.0},
         {12.139269781852201, -5.552062071773915, 5.1441458331008185, -15.395010584845856},
         {22.792407799438738, -22.792407799438735, 22.792407799438738, -22.792407799438735}},
        // Three teams (T = 3), team 2 wins alone.
        {{1, 2, 3, 3}, {1000.0, 1000.0, 1000.0, 1000.0}, {0.0, 1.0, 0.0, 0.0},
         {-7.5, 22.5, -7.5, -7.5},
         {-0.8204435228902269, 29.179556477109774, -29.81145579862184, -29.81145579862184}},
        // No points on the board: neither the board nor the teams are rated.
        {{1, 2, 1, 2}, {1000.0, 1100.0, 1200.0, 1300.0}, {0.0, 0.0, 0.0, 0.0},
         {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
    };
    // clang-format on
    for (const TFall& f : faelle) {
        TSpielOptionen o;
        o.Viererschach = true;
        o.Breite = 12;
        o.Laenge = 12;
        TTandemBrett spiel = Spiel(o, Spieler(f.teams));
        ASSERT_EQ(spiel.bretter[0].sitze, (TSpielerIndexListe{0, 1, 2, 3}));
        for (size_t i = 0; i < 4; ++i) spiel.spieler[i].wertung = f.wertung[i];
        spiel.bretter[0].beendet = true;
        spiel.bretter[0].sitzPunkte = f.punkte;
        TeamPunkteSummieren(spiel);
        WertungBerechnen(spiel);
        for (size_t i = 0; i < 4; ++i) {
            const TSpieler& s = spiel.spieler[i];
            EXPECT_NEAR(s.wertungsAenderung, f.brett[i], 1e-9) << i;
            EXPECT_NEAR(s.teamAnteil, f.team[i], 1e-9) << i;
            EXPECT_NEAR(s.wertung, f.wertung[i] + f.brett[i] + f.team[i], 1e-9) << i;
        }
    }
}

TEST(PartieEnde, ZaehlRoutinen) {
    TTandemBrett spiel = Spiel({}, Spieler({1, 2, 1, 2}, {false, true, true, false}));
    EXPECT_EQ(ComputerSpielerAnzahl(spiel, -1), 2);
    EXPECT_EQ(ComputerSpielerAnzahl(spiel, 0), 1);
    std::array<int16_t, 7> anzahl{};
    TFigurFilter filter;
    EXPECT_EQ(FigurenNachArt(spiel.bretter[0], filter, anzahl), 32);
    EXPECT_EQ(anzahl, (std::array<int16_t, 7>{0, 16, 4, 4, 4, 2, 2}));
    // Nothing to take: count 0, the best square untouched.
    Aufstellen(spiel, 1, {{3, "Ke1"}, {2, "Ke8 Qd8"}});
    TFigurEinsetzInformation info;
    info.besteBrett = 7;
    info.besteFeld = {3, 3};
    BesteFigurAndererBretter(spiel, 0, info);
    EXPECT_EQ(info.kandidatenAnzahl, 0);
    EXPECT_EQ(info.besteBrett, 7);
    EXPECT_EQ(info.besteFeld, (TPunkt{3, 3}));
    // The black player of board 1 may take black's pieces of board 0, the
    // queen the most valuable.
    BesteFigurAndererBretter(spiel, 2, info);
    EXPECT_EQ(info.kandidatenAnzahl, 7);
    EXPECT_EQ(info.bretterMitKandidaten, 1);
    EXPECT_EQ(info.besteBrett, 0);
    EXPECT_EQ(info.besteFeld, Feld("d8"));
}

// The match generator {x 3, a 7, c 5, m 101}: the shuffle of two players
// draws twice, each random line eight times, each random transformation
// once. x runs 26, 86, 1, 12, 89, 22, 58, 7, 54, 80, 60, 21, 51, 59, 14, 2,
// 19, 37 through the 18 draws of the new game; draw 19 gives 62 (62 mod 5 =
// 2: exd5 becomes a bishop), draw 20 gives 35 (35 mod 5 = 0: cxd5 stays a
// pawn).
TEST(PartieEnde, ZufallsgeneratorNachDerPartie) {
    TSpielOptionen o;
    o.Durchmischen = true;
    o.StartMischen = true;
    o.Verwandlung = 11;
    o.Zufall = {3, 7, 5, 101};
    TTandemBrett spiel = Schachspiel(o);
    auto nach = [](uint32_t schritte) {
        TZufallsGenerator g{3, 7, 5, 101};
        for (uint32_t i = 0; i < schritte; ++i) g.x = (g.x * g.a + g.c) % g.m;
        return g.x;
    };
    EXPECT_EQ(spiel.optionen.Zufall.x, nach(18));
    EXPECT_EQ(spiel.optionen.Zufall.x, 37u);
    Spielen(spiel, "e2-e4 d7-d5 e4-d5");
    EXPECT_EQ(FigurAufFeld(spiel, 0, Feld("d5"), false).art, Laeufer);
    Spielen(spiel, "c7-c6 a2-a3 c6-d5");
    EXPECT_EQ(FigurAufFeld(spiel, 0, Feld("d5"), false).art, Bauer);
    EXPECT_EQ(spiel.optionen.Zufall.x, nach(20));
    EXPECT_EQ(spiel.optionen.Zufall.x, 35u);
    // Moves without a capture draw nothing.
    Spielen(spiel, "a3-a4");
    EXPECT_EQ(spiel.optionen.Zufall.x, 35u);
}

}  // namespace
}  // namespace zorvan::test
