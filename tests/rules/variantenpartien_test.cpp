// Whole games of each variant family, played through the rules alone, with the
// state checked at the moves that matter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regeltest.h"
#include "rules/partieende.h"
#include "rules/zugfolgen.h"
#include "rules/zugriff.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

TTandemBrett Partie(void (*optionen)(TSpielOptionen&)) {
    TSpielOptionen o;
    optionen(o);
    return Schachspiel(o);
}

const TFigur& An(const TTandemBrett& spiel, const std::string& feld) {
    const int32_t slot = FigurIndexAufFeld(spiel, 0, Feld(feld), false);
    EXPECT_GE(slot, 0) << feld;
    return spiel.bretter[0].figuren[static_cast<size_t>(slot < 0 ? 0 : slot)];
}

TZug Zauberzug(const TTandemBrett& spiel, const std::string& von, const std::string& nach) {
    TZug zug = Zug(spiel, 0, von, nach);
    zug.typ = ZugArtZauber;
    return zug;
}

// 1.e4 e5 2.Nf3 Nc6 3.Nxe5: the knight, the pawn it takes and the own pawn
// beside it go up. 4.Qh5 threatens f7 beside the king (check by explosion);
// g6 answers it, and 5.Qxg6 takes the pawns f7 and h7 with it.
TEST(VariantenPartien, Explosionen) {
    TTandemBrett spiel = Partie([](TSpielOptionen& o) { o.Explodieren = true; });
    Spielen(spiel, "e2-e4 e7-e5 g1-f3 b8-c6 f3-e5");
    EXPECT_EQ(Bild(spiel.bretter[0]),
              (std::vector<std::string>{"rnbkqb.r", "ppp.pppp", ".....n..", "........", "........",
                                        "........", "PPP.PPPP", "R.BKQBNR"}));
    for (const char* feld : {"e5", "e4", "f3"}) EXPECT_EQ(FigurIndexAufFeld(spiel, 0, Feld(feld), false), -1) << feld;
    EXPECT_GE(FigurIndexAufFeld(spiel, 0, Feld("c6"), false), 0);
    Spielen(spiel, "a7-a6");
    TZug dame = Zug(spiel, 0, "d1", "h5");
    ASSERT_TRUE(Ziehen(spiel, dame));
    EXPECT_NE(dame.flags & FlagSchach, 0);
    EXPECT_FALSE(Ziehen(spiel, 0, "a6", "a5"));  // leaves the threat standing
    Spielen(spiel, "g7-g6");
    TZug schlag = Zug(spiel, 0, "h5", "g6");
    ASSERT_TRUE(Ziehen(spiel, schlag));
    EXPECT_EQ(schlag.flags & FlagSchlag, FlagSchlag);
    for (const char* feld : {"g6", "f7", "h7", "h5"})
        EXPECT_EQ(FigurIndexAufFeld(spiel, 0, Feld(feld), false), -1) << feld;
    EXPECT_EQ(An(spiel, "e8").art, Koenig);
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandSpielt);
}

// A king that captures never explodes; a capture beside the enemy king blows
// it up: mate.
TEST(VariantenPartien, ExplosionNimmtDenKoenig) {
    TTandemBrett spiel = Partie([](TSpielOptionen& o) { o.Explodieren = true; });
    Aufstellen(spiel, 0, {{0, "Kg1 Rd1 Pf2"}, {1, "Ke8 Nf1 Pa7"}});
    Spielen(spiel, "g1-f1 a7-a6");
    EXPECT_EQ(An(spiel, "f1").art, Koenig);
    EXPECT_EQ(An(spiel, "f2").art, Bauer);
    Aufstellen(spiel, 0, {{0, "Kg1 Rd1"}, {1, "Ke8 Pd7 Pa6"}});
    TZug matt = Zug(spiel, 0, "d1", "d7");
    ASSERT_TRUE(Ziehen(spiel, matt));
    for (const char* feld : {"d7", "e8", "d1"})
        EXPECT_EQ(FigurIndexAufFeld(spiel, 0, Feld(feld), false), -1) << feld;
    EXPECT_EQ(matt.flags, FlagSchlag | FlagMatt | FlagNeueRunde);
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandSchachmatt);
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandGewonnen);
    EXPECT_EQ(spiel.phase, PhaseBeendet);
}

// The rook crosses the seam past its own pawn; the black rook gives check
// across the seam, and only a move that answers it is legal.
TEST(VariantenPartien, Zylinder) {
    TTandemBrett spiel = Partie([](TSpielOptionen& o) { o.Zylinder = true; });
    Aufstellen(spiel, 0, {{0, "Ka4 Pe4 Rb1 Pc1"}, {1, "Kh8 Rg6"}});
    TZug naht = Zug(spiel, 0, "b1", "g1");
    ASSERT_TRUE(Ziehen(spiel, naht));
    EXPECT_EQ(naht.nach.x, Feld("g1").x);
    EXPECT_EQ(An(spiel, "g1").art, Turm);
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, Feld("b1"), false), -1);
    TZug schach = Zug(spiel, 0, "g6", "g4");
    ASSERT_TRUE(Ziehen(spiel, schach));
    EXPECT_NE(schach.flags & FlagSchach, 0);
    EXPECT_EQ(SchachAnzahl(spiel, 0), 1);
    EXPECT_EQ(SpielerVon(spiel, 0).schachAnzahl, 1);
    // The check across the seam is seen in user mode too, so the pawn may not
    // leave the king in it.
    EXPECT_FALSE(Ziehen(spiel, 0, "c1", "c2"));
    EXPECT_FALSE(Ziehen(spiel, 0, "a4", "b4"));
    Spielen(spiel, "g1-g4");
    EXPECT_EQ(SchachAnzahl(spiel, 0), 0);
    EXPECT_EQ(An(spiel, "g4").besitzer, 0);
}

// Without check: the king walks into an attack, is taken, and its owner plays
// on with what is left; a player without any move has lost.
TEST(VariantenPartien, OhneSchachMitKoenigsschlag) {
    TTandemBrett spiel = Partie([](TSpielOptionen& o) { o.OhneSchach = true; });
    Aufstellen(spiel, 0, {{0, "Ke1 Qh5 Pa2"}, {1, "Ke8 Rd7"}});
    Spielen(spiel, "e1-d1");
    TZug koenigsschlag = Zug(spiel, 0, "d7", "d1");
    ASSERT_TRUE(Ziehen(spiel, koenigsschlag));
    EXPECT_EQ(koenigsschlag.flags & (FlagSchach | FlagMatt), 0);
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandSpielt);
    Spielen(spiel, "h5-e8 d1-d8 e8-d8");
    EXPECT_EQ(SpielerVon(spiel, 1).zustand, ZustandVerloren);
    EXPECT_EQ(SpielerVon(spiel, 0).zustand, ZustandGewonnen);
    EXPECT_EQ(spiel.bretter[0].sitzPunkte, (std::vector<double>{1.0, 0.0}));
    EXPECT_EQ(spiel.phase, PhaseBeendet);
}

// Role play: the rook takes three pawns (level 4: attack and armour + 1), a
// pawn's hit on it does not destroy it, and the promoted queen's values rise.
TEST(VariantenPartien, Rollenspiel) {
    TTandemBrett spiel = Partie([](TSpielOptionen& o) { o.Rollenspiel = true; });
    Aufstellen(spiel, 0, {{0, "Ke1 Rd1 Pb7"}, {1, "Kh8 Pd3 Pd5 Pd7 Pc4"}});
    Spielen(spiel, "d1-d3");
    EXPECT_EQ(An(spiel, "d3").stufe, 2);
    TZug treffer = Zug(spiel, 0, "c4", "d3");
    ASSERT_TRUE(Ziehen(spiel, treffer));
    EXPECT_EQ(treffer.flags & FlagSchlag, FlagSchlag);
    EXPECT_EQ(An(spiel, "c4").art, Bauer);  // the pawn stays
    EXPECT_EQ(An(spiel, "d3").lebenspunkte, 3);  // 4 - (2 - 1)
    EXPECT_EQ(An(spiel, "c4").stufe, 1);
    Spielen(spiel, "d3-d5 h8-g8");
    EXPECT_EQ(An(spiel, "d5").stufe, 3);
    EXPECT_EQ(An(spiel, "d5").angriff, 3);
    Spielen(spiel, "d5-d7 g8-h8");
    const TFigur turm = An(spiel, "d7");
    EXPECT_EQ(turm.stufe, 4);
    EXPECT_EQ(turm.angriff, 4);
    EXPECT_EQ(turm.verteidigung, 2);
    EXPECT_EQ(turm.lebenspunkte, 3);
    TZug umwandlung = Zug(spiel, 0, "b7", "b8");
    umwandlung.umwandlungsArt = Dame;
    ASSERT_TRUE(Ziehen(spiel, umwandlung));
    const TFigur dame = An(spiel, "b8");
    EXPECT_EQ(dame.art, Dame);
    EXPECT_EQ(dame.angriff, 2);
    EXPECT_EQ(dame.maxLebenspunkte, 5);
    EXPECT_EQ(dame.lebenspunkte, 3);
    // Its check is too weak to count: 2 - 1 below the king's 7 points.
    EXPECT_EQ(SchachAnzahl(spiel, 1), 0);
}

// Every magic action in one game; black only moves his king.
TEST(VariantenPartien, Zauberschach) {
    TTandemBrett spiel = Partie([](TSpielOptionen& o) { o.Zauberschach = o.Rollenspiel = true; });
    Aufstellen(spiel, 0, {{0, "Kg1 Rd4 Pc3 Na4 Bf4 Qb2"}, {1, "Kh8 Nc5 Pa6 Pg5 Pe5"}});
    spiel.bretter[0].figuren[static_cast<size_t>(FigurIndexAufFeld(spiel, 0, Feld("c3"), false))]
        .lebenspunkte = 1;
    auto zaubern = [&](const char* von, const char* nach) {
        TZug zug = Zauberzug(spiel, von, nach);
        EXPECT_TRUE(Ziehen(spiel, zug)) << von << nach;
        EXPECT_NE(zug.flags & FlagZauber, 0);
        return zug;
    };
    const char* koenig[] = {"h8-g8", "g8-h8"};
    int32_t k = 0;
    auto schwarz = [&] { Spielen(spiel, koenig[k++ % 2]); };
    // Queen: heals the pawn beside it by its ranged damage.
    zaubern("b2", "c3");
    EXPECT_EQ(An(spiel, "c3").lebenspunkte, 2);
    schwarz();
    // Rook: petrifies the knight beside it, not the pawns.
    zaubern("d4", "d4");
    EXPECT_EQ(An(spiel, "c5").zauberZustand, 1);
    EXPECT_EQ(An(spiel, "e5").zauberZustand, 0);
    EXPECT_EQ(An(spiel, "c3").zauberZustand, 0);
    EXPECT_FALSE(Ziehen(spiel, 0, "c5", "b3"));
    schwarz();
    // The pawn steps in front of the knight and frees it.
    Spielen(spiel, "c3-c4");
    EXPECT_EQ(An(spiel, "c5").zauberZustand, 0);
    schwarz();
    // Knight: hits two squares straight at range (2), the pawn survives.
    const TZug springer = zaubern("a4", "a6");
    EXPECT_EQ(springer.flags & FlagSchlag, FlagSchlag);
    EXPECT_EQ(An(spiel, "a6").lebenspunkte, 1);
    EXPECT_EQ(An(spiel, "a4").art, Springer);
    schwarz();
    // Bishop: one step diagonally, ranged damage 1.
    zaubern("f4", "g5");
    EXPECT_EQ(An(spiel, "g5").lebenspunkte, 2);
    schwarz();
    // King: a new pawn beside it, once.
    zaubern("g1", "g2");
    EXPECT_EQ(An(spiel, "g2").art, Bauer);
    EXPECT_EQ(An(spiel, "g1").bauernUebrig, 0);
    schwarz();
    // Pawn: explodes on its own square: itself and the knight (3 damage)
    // go, the rook (armour 1) loses 2 of its 4 points.
    zaubern("c4", "c4");
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, Feld("c4"), false), -1);
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, Feld("c5"), false), -1);
    EXPECT_EQ(An(spiel, "d4").lebenspunkte, 2);
}

// Dark chess: each player sees the squares his pieces can go to.
TEST(VariantenPartien, Dunkelschach) {
    TTandemBrett spiel = Partie([](TSpielOptionen& o) { o.NurBetretbareSichtbar = true; });
    auto sicht = [&](int32_t spieler) {
        std::vector<std::string> zeilen;
        for (int32_t y = 7; y >= 0; --y) {
            std::string zeile;
            for (int32_t x = 0; x < 8; ++x) zeile += spiel.dunkel.an(spieler, x, y) ? '#' : '.';
            zeilen.push_back(zeile);
        }
        return zeilen;
    };
    Spielen(spiel, "e2-e4 d7-d5");
    // Columns run h..a from the left, as the grid stores them.
    // White: e3 is reached by nothing, d5 by the pawn's capture, h5 by the
    // queen and b5, a6 by the bishop through the opened e2.
    EXPECT_EQ(sicht(0), (std::vector<std::string>{"........", "........", ".......#", "#..##.#.",
                                                 "########", "###.####", "########",
                                                 "########"}));
    Spielen(spiel, "e4-d5");
    // White's pawn on d5 sees d6 only (c6, e6 are empty); black's bishop
    // reaches g4 through the opened d7, his queen stops at d5.
    EXPECT_EQ(sicht(0)[2], "....#..#");
    EXPECT_EQ(sicht(1)[4], ".#......");
    EXPECT_EQ(sicht(1)[3], "########");
    // The end of the match uncovers everything.
    SpielerZustandSetzen(spiel, 1, ZustandAufgegeben);
    EXPECT_EQ(spiel.phase, PhaseBeendet);
    EXPECT_EQ(sicht(0), std::vector<std::string>(8, "########"));
}

// Four players on a 12x12 board, teams 1 (colours 0, 2) and 2 (colours 1,
// 3). Each plays one pawn move; then colour 0 resigns. `kommtVon[c]`: whose
// pieces colour c holds afterwards, as a set of colour bits.
struct TVierer {
    uint8_t besiegte;
    bool zusammenhalt;
    uint8_t kommtVon[4];
};

class Viererpartie : public ::testing::TestWithParam<TVierer> {};

TEST_P(Viererpartie, AusscheidenUndFiguren) {
    const TVierer& f = GetParam();
    TSpielOptionen o;
    o.Viererschach = true;
    o.Breite = 12;
    o.Laenge = 12;
    o.BesiegteFiguren = f.besiegte;
    o.Teamzusammenhalt = f.zusammenhalt;
    TTandemBrett spiel = Spiel(o, Spieler({1, 2, 1, 2}));
    int32_t mitFarbe[4];
    for (int32_t farbe = 0; farbe < 4; ++farbe) mitFarbe[farbe] = SpielerMitFarbe(spiel, 0, farbe);
    for (int32_t i = 0; i < 4; ++i) {
        TZug gewaehlt;
        TFigur figur;
        const bool gefunden = ErsterBauernzug(spiel, figur, gewaehlt);
        ASSERT_TRUE(gefunden);
        ASSERT_TRUE(ZugMoeglichAmFeld(spiel, gewaehlt));
        ASSERT_TRUE(ZugAusfuehren(spiel, figur, gewaehlt, AusfuehrenSpieler));
    }
    auto zaehlen = [&](int32_t spieler) {
        TFigurFilter filter;
        filter.besitzerBenutzen = true;
        filter.besitzer = spieler;
        return FigurenZaehlen(spiel.bretter[0], filter);
    };
    int32_t vorher[4];
    for (int32_t c = 0; c < 4; ++c) vorher[c] = zaehlen(mitFarbe[c]);
    ASSERT_EQ(spiel.bretter[0].amZug, mitFarbe[0]);
    SpielerZustandSetzen(spiel, mitFarbe[0], ZustandAufgegeben);
    for (int32_t c = 0; c < 4; ++c) {
        int32_t erwartet = 0;
        for (int32_t von = 0; von < 4; ++von) {
            if (f.kommtVon[c] & (1 << von)) erwartet += vorher[von];
        }
        EXPECT_EQ(zaehlen(mitFarbe[c]), erwartet) << c;
    }
    // Converted pieces take the new owner's colour; every square on the grid
    // names an existing piece on the board.
    int32_t belegt = 0;
    for (const int16_t slot : spiel.bretter[0].feld) {
        if (slot < 0) continue;
        ++belegt;
        const TFigur& stein = spiel.bretter[0].figuren[static_cast<size_t>(slot)];
        EXPECT_TRUE(zugriff::AufDemBrett(stein));
        EXPECT_EQ(stein.farbe, SpielerVon(spiel, stein.besitzer).farbe);
    }
    TFigurFilter alle;
    alle.inHandBenutzen = true;
    alle.inHand = 0;
    EXPECT_EQ(belegt, FigurenZaehlen(spiel.bretter[0], alle));
    const auto zustand = [&](int32_t c) { return SpielerVon(spiel, mitFarbe[c]).zustand; };
    EXPECT_EQ(zustand(0), ZustandAufgegeben);
    if (f.zusammenhalt) {
        EXPECT_EQ(zustand(2), ZustandAufgegeben);
        EXPECT_EQ(zustand(1), ZustandGewonnen);
        EXPECT_EQ(zustand(3), ZustandGewonnen);
        EXPECT_EQ(spiel.phase, PhaseBeendet);
    } else {
        EXPECT_EQ(zustand(2), ZustandSpielt);
        EXPECT_EQ(spiel.bretter[0].amZug, mitFarbe[1]);
        EXPECT_EQ(spiel.phase, PhaseLaeuft);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, Viererpartie, ::testing::Values(
    TVierer{0, true, {0, 2, 0, 8}},       // taken away, the team-mate too
    TVierer{0, false, {0, 2, 4, 8}},
    TVierer{1, true, {1, 2, 4, 8}},       // left standing
    TVierer{1, false, {1, 2, 4, 8}},
    // Converted to the playing player before them not of their team:
    // colour 0 to 3, colour 2 to 1.
    TVierer{2, true, {0, 2 | 4, 0, 8 | 1}},
    TVierer{2, false, {0, 2, 4, 8 | 1}}
));
// clang-format on

}  // namespace
}  // namespace zorvan::test
