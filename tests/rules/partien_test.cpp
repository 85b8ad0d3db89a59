// Whole games through the rules alone, with the state checked at the key moves.

#include <gtest/gtest.h>

#include "regeltest.h"
#include "rules/figuren.h"
#include "rules/partieende.h"
#include "rules/zielfelder.h"
#include "rules/zugfolgen.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

TEST(Partien, NarrenmattBeendetDiePartie) {
    TTandemBrett spiel = Schachspiel();
    Spielen(spiel, "f2-f3 e7-e5 g2-g4");
    TZug matt = Zug(spiel, 0, "d8", "h4");
    ASSERT_TRUE(Ziehen(spiel, matt));
    EXPECT_EQ(matt.flags, FlagSchach | FlagMatt);
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandSchachmatt);
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandGewonnen);
    EXPECT_EQ(SpielerVon(spiel, 0).schachAnzahl, 1);
    EXPECT_TRUE(spiel.bretter[0].beendet);
    EXPECT_EQ(spiel.bretter[0].sitzPunkte, (std::vector<double>{0.0, 1.0}));
    EXPECT_DOUBLE_EQ(TeamPunkte(spiel, 2), 1.0);
    EXPECT_EQ(spiel.phase, PhaseBeendet);
    EXPECT_FALSE(Ziehen(spiel, 0, "a2", "a3"));  // nothing moves after the end
}

// Loyd's stalemate in ten moves.
TEST(Partien, Patt) {
    TTandemBrett spiel = Schachspiel();
    Spielen(spiel,
            "e2-e3 a7-a5 d1-h5 a8-a6 h5-a5 h7-h5 h2-h4 a6-h6 a5-c7 f7-f6 c7-d7 e8-f7 "
            "d7-b7 d8-d3 b7-b8 d3-h7 b8-c8 f7-g6");
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandSpielt);
    TZug patt = Zug(spiel, 0, "c8", "e6");
    ASSERT_TRUE(Ziehen(spiel, patt));
    EXPECT_EQ(patt.flags & (FlagSchach | FlagMatt), 0);
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandPatt);
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandPatt);  // the draw spreads over the board
    EXPECT_EQ(spiel.bretter[0].sitzPunkte, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(spiel.phase, PhaseBeendet);
}

TEST(Partien, RemisMangelsMaterial) {
    TTandemBrett spiel = Schachspiel();
    Aufstellen(spiel, 0, {{0, "Ke1 Nc3"}, {1, "Kh8 Pd5 Pa6"}});
    Spielen(spiel, "c3-d5 a6-a5");
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandSpielt);
    Spielen(spiel, "d5-c7 a5-a4 c7-a6");
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandSpielt);  // the pawn still mates in theory
    Aufstellen(spiel, 0, {{0, "Ke1 Nc3"}, {1, "Kh8 Pd5"}});
    spiel.bretter[0].amZug = 0;
    Spielen(spiel, "c3-d5");
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandRemis);
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandRemis);
    EXPECT_TRUE(spiel.bretter[0].beendet);
}

class Tandem : public ::testing::Test {
  protected:
    void SetUp() override {
        spiel = Spiel({}, Spieler({1, 2, 1, 2}));
        ASSERT_TRUE(spiel.optionen.Tandem);
        ASSERT_EQ(spiel.bretter.size(), 2u);
        // Board 0: player 0 (team 1, white) against player 1; board 1: player 3
        // (team 2, white) against player 2 (team 1, black).
        ASSERT_EQ(spiel.bretter[0].sitze, (TSpielerIndexListe{0, 1}));
        ASSERT_EQ(spiel.bretter[1].sitze, (TSpielerIndexListe{2, 3}));
        ASSERT_EQ(SpielerVon(spiel, 2).farbe, 1);
        ASSERT_EQ(spiel.bretter[1].amZug, 3);
    }
    int32_t InHand(int32_t brett, int32_t farbe, TFigurArt art) {
        return FigurIndexAufFeld(spiel, brett, HandPosition(farbe, art), true);
    }
    TTandemBrett spiel;
};

TEST_F(Tandem, SchlagGehtAnDenPartnerUndWirdEingesetzt) {
    Spielen(spiel, "e2-e4 d7-d5 e4-d5", 0);
    // The black pawn goes to team 1's black player on board 1.
    const int32_t slot = InHand(1, 1, Bauer);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(spiel.bretter[1].figuren[static_cast<size_t>(slot)].besitzer, 2);
    EXPECT_EQ(InHand(0, 1, Bauer), -1);
    Spielen(spiel, "e2-e4", 1);
    TZug einsetzen = Einsetzen(spiel, 1, Bauer, "d5");
    ASSERT_TRUE(Ziehen(spiel, einsetzen));
    EXPECT_EQ(einsetzen.flags, FlagEinsetzen);
    EXPECT_EQ(InHand(1, 1, Bauer), -1);
    // Taken again on board 1, it goes to team 2's black player on board 0.
    Spielen(spiel, "e4-d5", 1);
    const int32_t zurueck = InHand(0, 1, Bauer);
    ASSERT_GE(zurueck, 0);
    EXPECT_EQ(spiel.bretter[0].figuren[static_cast<size_t>(zurueck)].besitzer, 1);
    // A pawn is never dropped on the first or last row.
    spiel.bretter[0].amZug = 1;
    TZug grundreihe = Einsetzen(spiel, 0, Bauer, "a1");
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, grundreihe));
    TZug besetzt = Einsetzen(spiel, 0, Bauer, "a7");
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, besetzt));
}

TEST_F(Tandem, MattDurchEinsetzenVerweigertUndErlaubt) {
    Aufstellen(spiel, 1, {{3, "Kh1 Pg2 Ph2"}, {2, "Ke8 Ne2 Pa7"}});
    FigurInHandErzeugen(spiel, Dame, 2);
    FigurInHandErzeugen(spiel, Turm, 2);
    spiel.bretter[1].amZug = 2;
    // Next to the king: tried, and refused because it mates.
    TZug dame = Einsetzen(spiel, 1, Dame, "g1");
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, dame));
    // A drop that gives check without mate is allowed.
    EXPECT_TRUE(ZugMoeglichAmFeld(spiel, Einsetzen(spiel, 1, Dame, "h3")));
    // Far from the king the drop is not examined.
    EXPECT_TRUE(ZugMoeglichAmFeld(spiel, Einsetzen(spiel, 1, Turm, "d1")));
    spiel.optionen.MattEinsetzen = true;
    ASSERT_TRUE(Ziehen(spiel, dame));
    EXPECT_EQ(dame.flags, FlagEinsetzen | FlagSchach | FlagMatt);
    EXPECT_EQ(SpielerVon(spiel, 3).zustand, ZustandSchachmatt);
    EXPECT_EQ(SpielerVon(spiel, 2).zustand, ZustandGewonnen);
    // Team 1 has one board of two: the match is over.
    EXPECT_DOUBLE_EQ(TeamPunkte(spiel, 1), 1.0);
    EXPECT_DOUBLE_EQ(TeamPunkte(spiel, 2), 0.0);
    EXPECT_EQ(spiel.phase, PhaseBeendet);
    EXPECT_TRUE(spiel.bretter[0].beendet);
}

// A knight is examined at distance 1.45..2.5 from the king: the smothered mate
// from f2 (distance 2.24) is refused.
TEST_F(Tandem, ErstickungsmattDurchSpringerVerweigert) {
    Aufstellen(spiel, 1, {{3, "Kh1 Rg1 Pg2 Ph2"}, {2, "Ke8 Pa7"}});
    FigurInHandErzeugen(spiel, Springer, 2);
    spiel.bretter[1].amZug = 2;
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, Einsetzen(spiel, 1, Springer, "f2")));
    EXPECT_TRUE(ZugMoeglichAmFeld(spiel, Einsetzen(spiel, 1, Springer, "f3")));
    spiel.optionen.MattEinsetzen = true;
    TZug matt = Einsetzen(spiel, 1, Springer, "f2");
    ASSERT_TRUE(Ziehen(spiel, matt));
    EXPECT_NE(matt.flags & FlagMatt, 0);
}

TEST_F(Tandem, SchachNurDurchEinsetzenAbgewehrt) {
    Aufstellen(spiel, 1, {{3, "Kh1 Pg2 Ph2"}, {2, "Ke8 Ra8"}});
    FigurInHandErzeugen(spiel, Springer, 3);
    spiel.bretter[1].amZug = 2;
    Spielen(spiel, "a8-a1", 1);
    EXPECT_EQ(SpielerVon(spiel, 3).zustand, ZustandSpielt);
    EXPECT_EQ(SpielerVon(spiel, 3).schachAnzahl, 1);
    // Only the six drops between rook and king help.
    int32_t zuege = 0;
    LegaleZuegeAufzaehlen(spiel, [&](const TFigur& figur, const TZug&) {
        if (figur.brett == 1) {
            EXPECT_TRUE(figur.inHand);
            ++zuege;
        }
    });
    EXPECT_EQ(zuege, 6);
    TZug block = Einsetzen(spiel, 1, Springer, "f1");
    ASSERT_TRUE(Ziehen(spiel, block));
    EXPECT_EQ(SchachAnzahl(spiel, 3), 0);
    // Without tandem the same position is mate.
    TTandemBrett schach = Schachspiel();
    Aufstellen(schach, 0, {{0, "Kh1 Pg2 Ph2"}, {1, "Ke8 Ra8"}});
    schach.bretter[0].amZug = 1;
    Spielen(schach, "a8-a1");
    EXPECT_EQ(SpielerVon(schach, 0).zustand, ZustandSchachmatt);
}

// A beaten tandem player's hand goes to his partner. The board square whose
// coordinates equal the tray place of a piece handed on stays as it is.
TEST_F(Tandem, AusgeschiedenerGibtSeineHandWeiter) {
    spiel.optionen.FarbRegel = 1;         // any team-mate receives
    FigurInHandErzeugen(spiel, Turm, 2);  // tray place (1, 3) on board 1
    const int16_t stehend = spiel.bretter[1].feldAn(1, 3);
    ASSERT_LT(stehend, 0);
    ASSERT_GE(FigurErzeugenAufFeld(spiel, Springer, 1, 3, {1, 3}), 0);
    SpielerZustandSetzen(spiel, 2, ZustandAufgegeben);
    // The rook went to his team-mate on board 0; the knight keeps its square.
    const int32_t turm = FigurIndexAufFeld(spiel, 0, HandPosition(0, Turm), true);
    ASSERT_GE(turm, 0);
    EXPECT_EQ(spiel.bretter[0].figuren[static_cast<size_t>(turm)].besitzer, 0);
    EXPECT_GE(spiel.bretter[1].feldAn(1, 3), 0);  // not -1: the knight keeps its square
    EXPECT_TRUE(
        spiel.bretter[1].figuren[static_cast<size_t>(spiel.bretter[1].feldAn(1, 3))].existiert);
}

// Default tandem promotion: the piece comes from the other board into the hand,
// the pawn stays on the last line.
TEST_F(Tandem, UmwandlungMitFigurVomAnderenBrett) {
    Aufstellen(spiel, 0, {{0, "Ke1 Pb7"}, {1, "Kh8"}});
    Aufstellen(spiel, 1, {{3, "Ke1 Nb1"}, {2, "Ke8 Nc6"}});
    TZug zug = Zug(spiel, 0, "b7", "b8");
    zug.umwandlungsArt = Springer;
    zug.anderesBrett = 1;
    // A piece of the other colour may not be taken.
    zug.anderesX = Feld("c6").x;
    zug.anderesY = Feld("c6").y;
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, zug));
    zug.anderesX = Feld("b1").x;
    zug.anderesY = Feld("b1").y;
    ASSERT_TRUE(Ziehen(spiel, zug));
    EXPECT_EQ(zug.flags, FlagUmwandlung | FlagNeueRunde);
    const int32_t slot = InHand(0, 0, Springer);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(spiel.bretter[0].figuren[static_cast<size_t>(slot)].besitzer, 0);
    EXPECT_EQ(FigurIndexAufFeld(spiel, 1, Feld("b1"), false), -1);
    EXPECT_EQ(FigurAufFeld(spiel, 0, Feld("b8"), false).art, Bauer);
}

// Naming no piece on another board: the pawn moves without promotion, rather
// than the turn passing without a move.
TEST_F(Tandem, UmwandlungOhneFigurZiehtDenBauern) {
    Aufstellen(spiel, 0, {{0, "Ke1 Pb7"}, {1, "Kh8"}});
    TZug zug = Zug(spiel, 0, "b7", "b8");
    zug.umwandlungsArt = Dame;
    zug.anderesBrett = 1;
    zug.anderesX = 4;
    zug.anderesY = 4;  // an empty square
    ASSERT_TRUE(Ziehen(spiel, zug));
    EXPECT_EQ(zug.flags, FlagNeueRunde);
    EXPECT_EQ(FigurAufFeld(spiel, 0, Feld("b8"), false).art, Bauer);
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, Feld("b7"), false), -1);
    EXPECT_EQ(spiel.bretter[0].amZug, 1);
}

TEST(Partien, ViererschachZugfolge) {
    TSpielOptionen o;
    o.Viererschach = true;
    o.Breite = 12;
    o.Laenge = 12;
    o.Teamzusammenhalt = false;  // a resignation leaves the team-mate playing
    TTandemBrett spiel = Spiel(o, Spieler({1, 2, 1, 2}));
    std::vector<int32_t> farben;
    std::vector<bool> neueRunde;
    for (int32_t i = 0; i < 9; ++i) {
        const TSpieler& amZug = SpielerVon(spiel, spiel.bretter[0].amZug);
        farben.push_back(amZug.farbe);
        TZug gewaehlt;
        TFigur figur;
        const bool gefunden = ErsterBauernzug(spiel, figur, gewaehlt);
        ASSERT_TRUE(gefunden) << i;
        ASSERT_TRUE(ZugAusfuehren(spiel, figur, gewaehlt, AusfuehrenSpieler));
        neueRunde.push_back((gewaehlt.flags & FlagNeueRunde) != 0);
        // A player who resigns is skipped from then on.
        if (i == 5) SpielerZustandSetzen(spiel, SpielerMitFarbe(spiel, 0, 3), ZustandAufgegeben);
    }
    EXPECT_EQ(farben, (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2, 0, 1}));
    EXPECT_EQ(neueRunde,
              (std::vector<bool>{true, false, false, false, true, false, false, true, false}));
    EXPECT_EQ(spiel.bretter[0].rundenNummer, 3);
}

}  // namespace
}  // namespace zorvan::test
