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
