#include "rules/zielfelder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "regeltest.h"

namespace zorvan::test {
namespace {

using Liste = std::vector<TPunkt>;

TEST(Zielfelder, FelderZwischen) {
    struct TFall {
        TPunkt a, b;
        bool mitB, mitA;
        Liste erwartet;
    };
    const TFall faelle[] = {
        {{0, 0}, {3, 3}, false, false, {{1, 1}, {2, 2}}},
        {{0, 0}, {0, 4}, true, false, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {{5, 2}, {1, 2}, false, true, {{4, 2}, {3, 2}, {2, 2}, {5, 2}}},
        {{2, 2}, {3, 3}, false, false, {}},
        {{2, 2}, {2, 2}, false, false, {}},
        {{2, 2}, {2, 2}, true, true, {{2, 2}, {2, 2}}},
        // Not on one line: diagonal steps, then on with the same unit step.
        {{0, 0}, {1, 4}, false, false, {{1, 1}, {2, 2}, {3, 3}}},
    };
    for (const TFall& f : faelle) {
        TFlaeche liste{{9, 9}};
        EXPECT_EQ(FelderZwischen(f.a, f.b, liste, f.mitB, f.mitA),
                  static_cast<int16_t>(f.erwartet.size()));
        EXPECT_EQ(liste, f.erwartet);
    }
}

TEST(Zielfelder, Strahl) {
    TTandemBrett spiel = Schachspiel();
    Aufstellen(spiel, 0, {{0, "Ke1 Rh1"}, {1, "Ke8"}});
    const TBrett& b = spiel.bretter[0];
    TFlaeche liste;
    // From e1 towards h1: f1, g1 empty, then the rook.
    EXPECT_EQ(StrahlZu(b, Feld("e1"), liste, true, false, Feld("g1")), 3);
    EXPECT_EQ(liste, (Liste{Feld("f1"), Feld("g1"), Feld("h1")}));
    EXPECT_EQ(Strahl(b, Feld("e1"), {-5, 0}, false, true, liste), 3);
    EXPECT_EQ(liste, (Liste{Feld("f1"), Feld("g1"), Feld("e1")}));
    // From the edge outwards: nothing, or the off-board square.
    EXPECT_EQ(Strahl(b, Feld("h1"), {-1, 0}, false, false, liste), 0);
    EXPECT_EQ(Strahl(b, Feld("h1"), {-1, 0}, true, false, liste), 1);
    EXPECT_EQ(liste, (Liste{{-1, 0}}));
    // Up the e-file to the king on e8.
    EXPECT_EQ(Strahl(b, Feld("e1"), {0, 3}, true, false, liste), 7);
}

TEST(Zielfelder, ZielFelderNachArt) {
    TFlaeche liste;
    TFigur bauer;
    bauer.art = Bauer;
    bauer.x = 3;
    bauer.y = 4;
    EXPECT_EQ(ZielFelder(bauer, liste, {8, 8}, {1, 0}), 4);
    EXPECT_EQ(liste, (Liste{{4, 4}, {4, 5}, {4, 3}, {5, 4}}));
    bauer.mitschrift.zuege.push_back(TZug{});
    bauer.mitschrift.anzahl = 1;
    EXPECT_EQ(ZielFelder(bauer, liste, {8, 8}, {1, 0}), 3);
    EXPECT_EQ(ZielFelder(bauer, liste, {8, 8}, {0, -1}), 3);
    EXPECT_EQ(liste, (Liste{{3, 3}, {4, 3}, {2, 3}}));

    TFigur koenig;
    koenig.art = Koenig;
    koenig.x = 0;
    koenig.y = 0;
    EXPECT_EQ(ZielFelder(koenig, liste, {8, 8}, {0, 1}), 12);
    EXPECT_EQ(liste[0], (TPunkt{-1, -1}));
    EXPECT_EQ(liste[9], (TPunkt{2, 0}));

    TFigur springer;
    springer.art = Springer;
    springer.x = 4;
    springer.y = 4;
    EXPECT_EQ(ZielFelder(springer, liste, {8, 8}, {0, 1}), 8);
    EXPECT_EQ(liste[0], (TPunkt{2, 3}));

    TFigur laeufer;
    laeufer.art = Laeufer;
    laeufer.x = 0;
    laeufer.y = 0;
    EXPECT_EQ(ZielFelder(laeufer, liste, {8, 8}, {0, 1}), 7);
    TFigur dame = laeufer;
    dame.art = Dame;
    EXPECT_EQ(ZielFelder(dame, liste, {8, 8}, {0, 1}), 21);
    EXPECT_EQ(liste[7], (TPunkt{0, 1}));  // rook rays follow the bishop's

    TFigur inHand;
    inHand.art = Dame;
    inHand.inHand = true;
    EXPECT_EQ(ZielFelder(inHand, liste, {10, 12}, {0, 1}), 120);
    EXPECT_EQ(liste[13], (TPunkt{1, 1}));  // column by column

    TFigur unbekannt;
    unbekannt.art = 7;
    EXPECT_EQ(ZielFelder(unbekannt, liste, {8, 8}, {0, 1}), 0);
}

// The targets worth a legality test: a line ends at its first occupied square,
// which may hold a victim; on a cylinder the square behind may be reached the
// other way round, so every line runs to the edge there. Steps of knights,
// kings and pawns are all kept.
TEST(Zielfelder, KandidatenFelder) {
    struct TFall {
        const char* name;
        const char* von;
        bool zylinder;
        std::vector<const char*> erwartet;  // empty: the whole ZielFelder list
    };
    const TFall faelle[] = {
        {"rook", "d4", false, {"d5", "d6", "d3", "d2", "e4", "c4", "b4"}},
        {"bishop", "f1", false, {"g2", "h3", "e2"}},
        {"queen", "d1", false, {"e2", "c2", "b3", "d2", "e1", "c1", "b1"}},
        {"knight", "b1", false, {}},
        {"rook on a cylinder", "d4", true,
         {"d5", "d6", "d7", "d8", "d3", "d2", "d1", "e4", "f4", "g4", "h4", "c4", "b4", "a4"}},
    };
    auto sortiert = [](TFlaeche felder) {
        std::sort(felder.begin(), felder.end(),
                  [](TPunkt a, TPunkt b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return felder;
    };
    for (const TFall& f : faelle) {
        TSpielOptionen o;
        o.Zylinder = f.zylinder;
        TTandemBrett spiel = Schachspiel(o);
        Aufstellen(spiel, 0, {{0, "Ke1 Rd4 Bf1 Qd1 Nb1 Pe2 Pd2 Pb3"}, {1, "Kh8 Pd6 Pe4 Pb4"}});
        const TBrett& brett = spiel.bretter[0];
        const TFigur figur = FigurAufFeld(spiel, 0, Feld(f.von), false);
        ASSERT_TRUE(figur.existiert) << f.name;
        TFlaeche erwartet;
        if (f.erwartet.empty()) ZielFelder(figur, erwartet, {8, 8}, {0, 1});
        for (const char* feld : f.erwartet) erwartet.push_back(Feld(feld));
        TFlaeche liste{{9, 9}};
        EXPECT_EQ(KandidatenFelder(spiel, brett, figur, liste, {0, 1}),
                  static_cast<int16_t>(erwartet.size()))
            << f.name;
        EXPECT_EQ(sortiert(liste), sortiert(erwartet)) << f.name;
    }
}

TEST(Zielfelder, Maximum) {
    EXPECT_EQ(ZielFelderMaximum({8, 8}, Bauer), 4);
    EXPECT_EQ(ZielFelderMaximum({8, 8}, Springer), 8);
    EXPECT_EQ(ZielFelderMaximum({10, 12}, Turm), 20);
    EXPECT_EQ(ZielFelderMaximum({10, 12}, Dame), 40);
    EXPECT_EQ(ZielFelderMaximum({8, 8}, Koenig), 12);
    EXPECT_EQ(ZielFelderMaximum({8, 8}, 6), 0);
}

TEST(Zielfelder, AngreiferAnzahl) {
    TTandemBrett spiel = Schachspiel();
    Aufstellen(spiel, 0, {{0, "Ke1 Pe4"}, {1, "Ke8 Rd8 Bh7 Nb4 Pe6"}});
    // d3: the rook down the file, the knight; the own pawn's attack does not count.
    EXPECT_EQ(AngreiferAnzahl(spiel, 0, Feld("d3"), 0), 2);
    // d5: the black pawn on e6 (diagonally forward, the square empty), the rook
    // and the knight; the bishop's diagonal runs elsewhere.
    EXPECT_EQ(AngreiferAnzahl(spiel, 0, Feld("d5"), 0), 3);
    // The same square seen by black: only the white pawn on e4.
    EXPECT_EQ(AngreiferAnzahl(spiel, 0, Feld("d5"), 1), 1);
    EXPECT_EQ(AngreiferAnzahl(spiel, 7, Feld("d5"), 1), 0);
}

TEST(Zielfelder, ZugAnzahl) {
    const TTandemBrett spiel = Schachspiel();
    EXPECT_EQ(ZugAnzahl(spiel, 0), 20);
    EXPECT_EQ(ZugAnzahl(spiel, 1), 20);  // trial mode: not his turn, still counted
    EXPECT_TRUE(HatZug(spiel, 1));
    EXPECT_EQ(ZugAnzahlFigur(spiel, FigurAufFeld(spiel, 0, Feld("g1"), false)), 2);
    EXPECT_EQ(ZugAnzahl(spiel, 5), 0);
    TTandemBrett ohneBrett = spiel;
    ohneBrett.spieler[0].brett = 3;
    EXPECT_EQ(ZugAnzahl(ohneBrett, 0), 0);
    EXPECT_FALSE(HatZug(ohneBrett, 0));
}

}  // namespace
}  // namespace zorvan::test
