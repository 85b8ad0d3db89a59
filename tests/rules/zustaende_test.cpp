/*
 * Tests the rules that judge a player's position: counting checks, deciding whether a side still
 * has mating material, and choosing between playing, mate, stalemate, draw and loss. Setting a
 * state spreads it to the opponent or to team-mates, scores the board, ends the match and adjusts
 * ratings only once. A four-player fixture checks how the turn skips players who are out. The last
 * tests cover draw offers and passing hand pieces on.
 */
#include "rules/zustaende.h"

#include <gtest/gtest.h>

#include "regeltest.h"
#include "rules/partieende.h"

namespace zorvan::test {
namespace {

TEST(Zustaende, SchachAnzahl) {
    struct TFall {
        const char* name;
        const char* weiss;
        const char* schwarz;
        int16_t schach;  // against player 0
    };
    // Player 0 gets the first piece string. A knight on d3 and a rook on e7 both reach e1, a pawn
    // attacks only diagonally, and a side without a king counts as one check.
    const TFall faelle[] = {
        {"KeinSchach", "Ke1", "Ke8 Rd8", 0},
        {"Turm", "Ke1", "Ke8 Re7", 1},
        {"Doppelschach", "Ke1", "Ke8 Re7 Nd3", 2},
        {"Bauer", "Ke1", "Ke8 Pd2", 1},
        {"BauerGeradeausNicht", "Ke1", "Ke8 Pe2", 0},
        {"Verstellt", "Ke1 Pe2", "Ke8 Re7", 0},
        {"KeinKoenig", "Qd1", "Ke8", 1},
        {"ZweiKoenige", "Ke1 Kh1", "Ke8 Re7", 0},
    };
    for (const TFall& f : faelle) {
        TTandemBrett spiel = Schachspiel();
        Aufstellen(spiel, 0, {{0, f.weiss}, {1, f.schwarz}});
        EXPECT_EQ(SchachAnzahl(spiel, 0), f.schach) << f.name;
    }
    TTandemBrett spiel = Schachspiel();
    Aufstellen(spiel, 0, {{0, "Ke1"}, {1, "Ke8 Re7"}});
    // An unknown player number counts no checks, and with OhneSchach no check is counted at all.
    EXPECT_EQ(SchachAnzahl(spiel, 7), 0);
    spiel.optionen.OhneSchach = true;
    EXPECT_EQ(SchachAnzahl(spiel, 0), 0);
}

TEST(Zustaende, MitspielerGibtKeinSchach) {
    // Both seats share team 1, so the rook on e7 is a team-mate's and gives no check.
    TTandemBrett spiel = Spiel({}, Spieler({1, 1}));
    Aufstellen(spiel, 0, {{0, "Ke1"}, {1, "Ke8 Re7"}});
    EXPECT_EQ(SchachAnzahl(spiel, 0), 0);
}

TEST(Zustaende, FigurInFremderHandGibtKeinSchach) {
    TTandemBrett spiel = Schachspiel();
    Aufstellen(spiel, 0, {{0, "Ke1"}, {1, "Ke8"}});
    // Black's rook lies in his tray at (colour 1, kind 3), beside nothing that matters.
    FigurInHandErzeugen(spiel, Turm, 1);
    FigurInHandErzeugen(spiel, Dame, 1);
    // Hand pieces of player 1, a rook and a queen, still leave player 0 free of check.
    EXPECT_EQ(SchachAnzahl(spiel, 0), 0);
}

TEST(Zustaende, MattMaterial) {
    struct TFall {
        const char* weiss;
        bool material;
    };
    // A bare king, a king with one minor piece, or a king with bishop and knight has no mating
    // material. A pawn, rook, queen or three minor pieces do, and so do four minor pieces with no
    // king, while a rook and knight without a king do not.
    const TFall faelle[] = {
        {"Ke1", false},         {"Ke1 Nb1", false},        {"Ke1 Bc1", false},
        {"Ke1 Bc1 Nb1", false}, {"Ke1 Pa2", true},         {"Ke1 Ra1", true},
        {"Ke1 Qd1", true},      {"Ke1 Bc1 Nb1 Ng1", true}, {"Bc1 Nb1 Ng1 Bf1", true},
        {"Nb1 Ra1", false},
    };
    for (const TFall& f : faelle) {
        TTandemBrett spiel = Schachspiel();
        Aufstellen(spiel, 0, {{0, f.weiss}, {1, "Ke8"}});
        EXPECT_EQ(MattMaterial(spiel, 0), f.material) << f.weiss;
    }
    TTandemBrett spiel = Schachspiel();
    Aufstellen(spiel, 0, {{0, "Ke1 Qd1"}, {1, "Ke8"}});
    // The state overrides the pieces: a resigned player counts as without material despite his
    // queen, and a winner counts as with it.
    spiel.spieler[0].zustand = ZustandAufgegeben;
    EXPECT_FALSE(MattMaterial(spiel, 0));
    spiel.spieler[0].zustand = ZustandGewonnen;
    EXPECT_TRUE(MattMaterial(spiel, 0));
    Aufstellen(spiel, 0, {{0, "Ke1"}, {1, "Ke8"}});
    spiel.optionen.Rollenspiel = true;
    EXPECT_TRUE(MattMaterial(spiel, 0));
    // An unknown player number is never judged to have material.
    EXPECT_FALSE(MattMaterial(spiel, 9));
}

TEST(Zustaende, SpielerZustandErmitteln) {
    struct TFall {
        const char* name;
        const char* weiss;
        const char* schwarz;
        bool tandem;
        TSpielerZustand zustand;  // of player 0
    };
    // In Matt the rook on e1 mates on the back rank. In Patt the queen on f2 and the knight on g4
    // cover g1, g2 and h2 without attacking h1.
    const TFall faelle[] = {
        {"Spielt", "Ke1 Pa2", "Ke8 Pa7", false, ZustandSpielt},
        {"Matt", "Kh1 Ph2 Pg2", "Ke8 Re1", false, ZustandSchachmatt},
        {"Patt", "Kh1", "Ke8 Qf2 Ng4", false, ZustandPatt},
        {"KeinMaterial", "Ke1 Nb1", "Ke8 Bf8", false, ZustandRemis},
        {"KeinKoenig", "Qd1", "Ke8 Pa7", false, ZustandSchachmatt},
        // In tandem a drop may defend and a player without moves is not stalemated.
        {"TandemEinsetzenRettet", "Kh1 Ph2 Pg2", "Ke8 Ra1", true, ZustandSpielt},
        {"TandemKeinPatt", "Kh1", "Ke8 Qf2 Ng4", true, ZustandSpielt},
        {"TandemKeinRemis", "Ke1 Nb1", "Ke8 Bf8", true, ZustandSpielt},
    };
    for (const TFall& f : faelle) {
        TSpielOptionen o;
        o.ErhaeltSelbst = f.tandem;  // keeps tandem on a single board
        TTandemBrett spiel = Schachspiel(o);
        // Tandem is on exactly when ErhaeltSelbst is, so the same positions are judged once with
        // drops and once without.
        ASSERT_EQ(spiel.optionen.Tandem, f.tandem);
        Aufstellen(spiel, 0, {{0, f.weiss}, {1, f.schwarz}});
        EXPECT_EQ(SpielerZustandErmitteln(spiel, 0), f.zustand) << f.name;
    }
}

TEST(Zustaende, OhneSchachVerlorenStattPatt) {
    TSpielOptionen o;
    TTandemBrett spiel = Schachspiel(o);
    Aufstellen(spiel, 0, {{0, "Kh1"}, {1, "Ke8 Qf2 Ng4"}});
    spiel.optionen.OhneSchach = true;
    // Without check the king may step into attack: he still has moves.
    EXPECT_EQ(SpielerZustandErmitteln(spiel, 0), ZustandSpielt);
    // A lone pawn on a2 blocked by a3, with no king, has no move, and without check that loses
    // instead of stalemating.
    Aufstellen(spiel, 0, {{0, "Pa2"}, {1, "Ke8 Pa3"}});
    EXPECT_EQ(SpielerZustandErmitteln(spiel, 0), ZustandVerloren);
}

TEST(Zustaende, RemisVerbreitetSichUndBeendetPartie) {
    TTandemBrett spiel = Schachspiel();
    // Setting one player drawn also draws the other seat of the board and gives each side half a
    // point.
    SpielerZustandSetzen(spiel, 1, ZustandRemis);
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandRemis);
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandRemis);
    EXPECT_TRUE(spiel.bretter[0].beendet);
    EXPECT_EQ(spiel.bretter[0].sitzPunkte, (std::vector<double>{0.5, 0.5}));
    EXPECT_DOUBLE_EQ(TeamPunkte(spiel, 1), 0.5);
    EXPECT_DOUBLE_EQ(TeamPunkte(spiel, 2), 0.5);
    EXPECT_EQ(spiel.phase, PhaseBeendet);  // 0.5 >= 0.5 x 1 board
}

TEST(Zustaende, AufgabeGewinntFuerDenGegner) {
    TTandemBrett spiel = Schachspiel();
    spiel.spieler[0].wertung = 1000.0;
    spiel.spieler[1].wertung = 1000.0;
    // Resigning hands the opponent a win and scores the board 0 to 1.
    SpielerZustandSetzen(spiel, 0, ZustandAufgegeben);
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandGewonnen);
    EXPECT_EQ(spiel.bretter[0].sitzPunkte, (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(spiel.phase, PhaseBeendet);
    // The winner gains 15 for the board and 15 for the team.
    EXPECT_DOUBLE_EQ(SpielerVon(spiel, 1).wertung, 1030.0);
    EXPECT_DOUBLE_EQ(SpielerVon(spiel, 0).wertung, 970.0);
}

// Four-player chess on one 12 by 12 board with teams 1, 2, 1, 2. mitFarbe maps each of the four
// colours to the player index seated with it, and every colour must be seated.
class Viererschach : public ::testing::Test {
  protected:
    void SetUp() override {
        TSpielOptionen o;
        o.Viererschach = true;
        o.Breite = 12;
        o.Laenge = 12;
        spiel = Spiel(o, Spieler({1, 2, 1, 2}));
        ASSERT_EQ(spiel.bretter.size(), 1u);
        ASSERT_FALSE(spiel.optionen.Tandem);
        for (int32_t farbe = 0; farbe < 4; ++farbe) {
            mitFarbe[farbe] = SpielerMitFarbe(spiel, 0, farbe);
            ASSERT_GE(mitFarbe[farbe], 0);
        }
    }
    TTandemBrett spiel;
    int32_t mitFarbe[4] = {};
};

TEST_F(Viererschach, ZugfolgeUeberSpringtAusgeschiedene) {
    EXPECT_EQ(spiel.bretter[0].amZug, mitFarbe[0]);
    EXPECT_TRUE(NaechsterSpielerAmZug(spiel, 0));  // the round colour 0 is passed
    EXPECT_EQ(spiel.bretter[0].amZug, mitFarbe[1]);
    // Moving on from colour 1 to colour 2 returns false, as does the skip from 2 to 0 below; in
    // these steps only leaving colour 0 returns true.
    EXPECT_FALSE(NaechsterSpielerAmZug(spiel, 0));
    EXPECT_EQ(spiel.bretter[0].amZug, mitFarbe[2]);
    spiel.spieler[static_cast<size_t>(mitFarbe[3])].zustand = ZustandAufgegeben;
    // With colour 3 resigned, the turn jumps from colour 2 straight back to colour 0.
    EXPECT_FALSE(NaechsterSpielerAmZug(spiel, 0));
    EXPECT_EQ(spiel.bretter[0].amZug, mitFarbe[0]);
    EXPECT_TRUE(NaechsterSpielerAmZug(spiel, 0));
    EXPECT_EQ(spiel.bretter[0].amZug, mitFarbe[1]);
}

TEST_F(Viererschach, VorigerAktiverSpieler) {
    // Going backwards from colour 0, the previous active player is colour 3; once colour 3 is
    // mated the search moves on to colour 2.
    EXPECT_EQ(VorigerAktiverSpieler(spiel, 0, mitFarbe[0]), mitFarbe[3]);
    spiel.spieler[static_cast<size_t>(mitFarbe[3])].zustand = ZustandSchachmatt;
    EXPECT_EQ(VorigerAktiverSpieler(spiel, 0, mitFarbe[0]), mitFarbe[2]);
    // Nobody plays any more: the search ends after one round with -1.
    for (TSpieler& s : spiel.spieler) s.zustand = ZustandAufgegeben;
    EXPECT_EQ(VorigerAktiverSpieler(spiel, 0, mitFarbe[0]), -1);
    EXPECT_EQ(VorigerAktiverSpieler(spiel, 0, 42), -1);
}

TEST(VorigerAktiverSpieler, UebergehtFarbenOhneSitz) {
    // Three seats with colours 1, 0, 3: before colour 3 sits nobody of colour 2.
    // The search goes on past it to colour 1, as the turn order does; stopping
    // there with -1 would leave "konvertieren" without a receiver.
    TSpielOptionen o;
    o.Viererschach = true;
    o.Breite = 12;
    o.Laenge = 12;
    o.FarbenUmkehren = 1;
    const TTandemBrett drei = Spiel(o, Spieler({0, 0, 0}));
    ASSERT_EQ(SpielerMitFarbe(drei, 0, 2), -1);
    const int32_t farbe0 = SpielerMitFarbe(drei, 0, 0);
    const int32_t farbe1 = SpielerMitFarbe(drei, 0, 1);
    const int32_t farbe3 = SpielerMitFarbe(drei, 0, 3);
    ASSERT_GE(farbe0, 0);
    ASSERT_GE(farbe1, 0);
    ASSERT_GE(farbe3, 0);
    // Going backwards, the seated colours run 3, 1, 0 and round again to 3, so every seat has a
    // predecessor.
    EXPECT_EQ(VorigerAktiverSpieler(drei, 0, farbe3), farbe1);  // not -1
    EXPECT_EQ(VorigerAktiverSpieler(drei, 0, farbe0), farbe3);
    EXPECT_EQ(VorigerAktiverSpieler(drei, 0, farbe1), farbe0);
}

TEST_F(Viererschach, TeamzusammenhaltUndPunkte) {
    const int32_t a = mitFarbe[0];
    const int8_t team = SpielerVon(spiel, a).team;
    // Mating one player also marks his team-mate as mated and sets both players of the other team
    // to won.
    SpielerZustandSetzen(spiel, a, ZustandSchachmatt);
    int32_t ausgeschieden = 0;
    for (const TSpieler& s : spiel.spieler) {
        if (s.team == team) {
            EXPECT_EQ(s.zustand, ZustandSchachmatt);
            ++ausgeschieden;
        } else {
            EXPECT_EQ(s.zustand, ZustandGewonnen);
        }
    }
    EXPECT_EQ(ausgeschieden, 2);
    // Two lost, two won of four seats: each winner 1/4 x 2/2 + 1/4 = 0.5.
    for (size_t sitz = 0; sitz < 4; ++sitz) {
        const TSpieler& s = SpielerVon(spiel, spiel.bretter[0].sitze[sitz]);
        EXPECT_DOUBLE_EQ(spiel.bretter[0].sitzPunkte[sitz], s.team == team ? 0.0 : 0.5);
    }
    // With teams numbered 1 and 2, the winning side's team total is the full point.
    EXPECT_DOUBLE_EQ(TeamPunkte(spiel, team == 1 ? 2 : 1), 1.0);
    EXPECT_EQ(spiel.phase, PhaseBeendet);
}

// The team-mate's state change inside the first one ends the match; the outer
// change must not close it again, or the ratings would count twice.
TEST_F(Viererschach, PartieWirdNurEinmalAbgeschlossen) {
    // Equal starting ratings of 1000 make the expected values below exact.
    for (TSpieler& s : spiel.spieler) s.wertung = 1000.0;
    const int8_t team = SpielerVon(spiel, mitFarbe[0]).team;
    SpielerZustandSetzen(spiel, mitFarbe[0], ZustandSchachmatt);
    // Board: 30 x (0.5 - 1/(1 + 3)) = 7.5 against the mean of three plus
    // log10(3) x 400; team: 30 x (1 - 0.5) = 15.
    for (const TSpieler& s : spiel.spieler) {
        const bool verloren = s.team == team;
        // Not about 959.73 / 1040.19, the changes applied again on the new ratings.
        EXPECT_NEAR(s.wertung, verloren ? 977.5 : 1022.5, 1e-9);
        EXPECT_NEAR(s.wertungsAenderung, verloren ? -7.5 : 7.5, 1e-9);
        EXPECT_NEAR(s.teamAnteil, verloren ? -15.0 : 15.0, 1e-9);
    }
    // A later change of state closes nothing again.
    SpielerZustandSetzen(spiel, mitFarbe[1], ZustandAufgegeben);
    // Whichever team mitFarbe[1] belongs to, his rating stays at the value set when the match
    // closed.
    EXPECT_NEAR(SpielerVon(spiel, mitFarbe[1]).wertung,
                team == SpielerVon(spiel, mitFarbe[1]).team ? 977.5 : 1022.5, 1e-9);
}

}  // namespace
}  // namespace zorvan::test

namespace zorvan::test {
namespace {

// RemisAktion takes an action code; the steps below use 1 to offer, 2 to decline, 0 to withdraw
// and 3 to accept. An offer marks the offerer with 1 and the receiver with 4, and RemisAnbieter
// names the board's offering player or -1.
TEST(Remis, AngebotAblehnungAnnahme) {
    TTandemBrett spiel = Schachspiel();
    RemisAktion(spiel, 0, 1);
    EXPECT_EQ(SpielerVon(spiel, 0).remisAngebot, 1);
    EXPECT_EQ(SpielerVon(spiel, 1).remisAngebot, 4);
    EXPECT_EQ(RemisAnbieter(spiel, 0), 0);
    // Player 1 declines with code 2, which clears player 0's offer.
    RemisAktion(spiel, 1, 2);
    EXPECT_EQ(SpielerVon(spiel, 0).remisAngebot, 0);
    EXPECT_EQ(RemisAnbieter(spiel, 0), -1);
    // Withdrawing without an offer clears only the own state.
    RemisAktion(spiel, 0, 1);
    RemisAktion(spiel, 1, 0);
    EXPECT_EQ(SpielerVon(spiel, 0).remisAngebot, 1);
    EXPECT_EQ(SpielerVon(spiel, 1).remisAngebot, 0);
    // Accepting alone draws nothing; after an offer it draws the board.
    RemisAktion(spiel, 1, 3);
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandRemis);
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandRemis);
    // In a fresh game, accepting with no offer leaves both players unchanged.
    TTandemBrett ohne = Schachspiel();
    RemisAktion(ohne, 1, 3);
    EXPECT_EQ(SpielerVon(ohne, 1).zustand, ZustandSpielt);
    EXPECT_EQ(SpielerVon(ohne, 0).remisAngebot, 0);
}

// A player passes from his own hand: the piece of that slot of his board as a
// captured piece is handed on, or with -1 the whole hand; anything else is
// refused and changes nothing.
TEST(Weitergabe, OnlyThePlayersOwnHandIsPassed) {
    // With FarbRegel 1 the four players sit on two boards, and this one start is copied for every
    // case.
    TSpielOptionen o;
    o.FarbRegel = 1;
    const TTandemBrett start = Spiel(o, Spieler({1, 2, 1, 2}));
    ASSERT_EQ(start.brettAnzahl, 2);
    TTandemBrett spiel = start;
    const int32_t ich = 0;
    const TSpieler& s = SpielerVon(spiel, ich);
    int32_t gegner = -1;  // the other player of the own board
    for (const int32_t sitz : spiel.bretter[static_cast<size_t>(s.brett)].sitze) {
        if (sitz >= 0 && sitz != ich) gegner = sitz;
    }
    ASSERT_GE(gegner, 0);
    // The player gets a knight and a bishop in hand and his opponent a rook; aufDemBrett ends as
    // the slot of the last own piece found standing on the board.
    const int32_t eigene = FigurInHandErzeugen(spiel, Springer, ich);
    FigurInHandErzeugen(spiel, Laeufer, ich);
    const int32_t fremde = FigurInHandErzeugen(spiel, Turm, gegner);
    int32_t aufDemBrett = -1;
    for (const TFigur& f : spiel.bretter[static_cast<size_t>(s.brett)].figuren) {
        if (f.existiert && !f.inHand && f.besitzer == ich) aufDemBrett = f.slot;
    }
    ASSERT_GE(eigene, 0);
    ASSERT_GE(fremde, 0);
    ASSERT_GE(aufDemBrett, 0);

    struct TFall {
        const char* name;
        int32_t spieler;
        int32_t slot;
        bool gueltig;
    };
    // Only an own hand slot or AlleHandfiguren from an existing player is accepted. An opponent's
    // hand piece, an own board piece, out-of-range slots, and unknown or negative players are
    // refused.
    const TFall faelle[] = {
        {"a piece of the own hand", ich, eigene, true},
        {"the whole hand", ich, AlleHandfiguren, true},
        {"the opponent's hand piece", ich, fremde, false},
        {"an own piece on the board", ich, aufDemBrett, false},
        {"beyond the board's pieces", ich, 4000, false},
        {"below -1", ich, -2, false},
        {"no such player", 4, AlleHandfiguren, false},
        {"a negative player", -1, AlleHandfiguren, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(WeitergabeGueltig(spiel, f.spieler, f.slot), f.gueltig);
        // Each case runs on a copy and is compared with a copy changed by the lower-level passing
        // functions, so a refused case must leave the game exactly as it was.
        TTandemBrett nachher = spiel;
        EXPECT_EQ(HandfigurWeitergeben(nachher, f.spieler, f.slot), f.gueltig);
        TTandemBrett erwartet = spiel;
        if (f.gueltig && f.slot == AlleHandfiguren) {
            FigurenAnPartnerGeben(erwartet, ich);
        } else if (f.gueltig) {
            const TFigur figur =
                erwartet.bretter[static_cast<size_t>(s.brett)].figuren[static_cast<size_t>(f.slot)];
            GeschlageneFigurWeitergeben(erwartet, s.brett, figur, s.team, ich);
        }
        EXPECT_EQ(nachher, erwartet);
        // Both own hand pieces stay when refused, one is left after passing a single piece, and
        // none after passing the whole hand.
        EXPECT_EQ(Hand(nachher, ich).size(), !f.gueltig ? 2u : f.slot == AlleHandfiguren ? 0u : 1u);
    }
}

}  // namespace
}  // namespace zorvan::test
