#include "rules/aufstellung.h"

#include <gtest/gtest.h>

#include "rules/abfragen.h"
#include "rules/figuren.h"
#include "rules/neuesspiel.h"
#include "testspiele.h"

namespace zorvan {
namespace {

using test::Bild;
using test::Spiel;
using test::Spieler;
using test::Steine;
using test::TStein;
using Zeilen = std::vector<std::string>;

TSpielOptionen Optionen(int breite, int laenge) {
    TSpielOptionen o;
    o.Breite = static_cast<int16_t>(breite);
    o.Laenge = static_cast<int16_t>(laenge);
    return o;
}

TEST(ZweiSpieler, StandardLineInCreationOrder) {
    const TTandemBrett spiel = Spiel(Optionen(8, 8), Spieler({0, 0}));
    ASSERT_EQ(spiel.bretter.size(), 1u);
    const std::vector<TStein> steine = Steine(spiel.bretter[0]);
    ASSERT_EQ(steine.size(), 32u);
    // slot, kind, x, y, owner: rook, knight, bishop left, then right, queen, king, pawns.
    const std::vector<TStein> erwartet_weiss{
        {0, Turm, 0, 0, 0},     {1, Springer, 1, 0, 0}, {2, Laeufer, 2, 0, 0}, {3, Turm, 7, 0, 0},
        {4, Springer, 6, 0, 0}, {5, Laeufer, 5, 0, 0},  {6, Dame, 4, 0, 0},    {7, Koenig, 3, 0, 0},
        {8, Bauer, 0, 1, 0},    {9, Bauer, 1, 1, 0},    {10, Bauer, 2, 1, 0},  {11, Bauer, 3, 1, 0},
        {12, Bauer, 4, 1, 0},   {13, Bauer, 5, 1, 0},   {14, Bauer, 6, 1, 0},  {15, Bauer, 7, 1, 0},
    };
    EXPECT_EQ(std::vector<TStein>(steine.begin(), steine.begin() + 16), erwartet_weiss);
    EXPECT_EQ(Bild(spiel.bretter[0]), (Zeilen{"rnbkqbnr", "pppppppp", "........", "........",
                                              "........", "........", "PPPPPPPP", "RNBKQBNR"}));
    EXPECT_EQ(steine[23], (TStein{23, Koenig, 3, 7, 1}));
    EXPECT_EQ(spiel.spieler[0].koenigsFeld, (TPunkt{3, 0}));
    EXPECT_EQ(spiel.spieler[1].koenigsFeld, (TPunkt{3, 7}));
}

struct TLinie {
    const char* name;
    int breite;
    bool verbreitern;
    Zeilen bild;  // rows from the top
};

class ZweiSpielerBreite : public testing::TestWithParam<TLinie> {};

TEST_P(ZweiSpielerBreite, LineOnNarrowAndWideBoards) {
    const TLinie& fall = GetParam();
    TSpielOptionen o = Optionen(fall.breite, 6);
    o.StartVerbreitern = fall.verbreitern;
    const TTandemBrett spiel = Spiel(o, Spieler({0, 0}));
    EXPECT_EQ(Bild(spiel.bretter[0]), fall.bild);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZweiSpielerBreite,
    testing::Values(
        // Width 6: the rooks fall off; knights 0 and 5, bishops 1 and 4, king 2, queen 3.
        TLinie{"Breite6", 6, false, {"nbkqbn", "pppppp", "......", "......", "PPPPPP", "NBKQBN"}},
        // Width 7: the right-hand rook falls off; queen and king shift right by one.
        TLinie{"Breite7",
               7,
               false,
               {"rnbkqbn", "ppppppp", ".......", ".......", "PPPPPPP", "RNBKQBN"}},
        // Width 10 widened: the standard eight on 1..8, a knight on 0 and 9.
        TLinie{
            "Breite10Verbreitert",
            10,
            true,
            {"nrnbkqbnrn", "pppppppppp", "..........", "..........", "PPPPPPPPPP", "NRNBKQBNRN"}},
        TLinie{
            "Breite10",
            10,
            false,
            {".rnbkqbnr.", ".pppppppp.", "..........", "..........", ".PPPPPPPP.", ".RNBKQBNR."}},
        // Width 9 widened: the left extra falls on the rook; the right one on 8.
        TLinie{"Breite9Verbreitert",
               9,
               true,
               {"rnbkqbnrn", "ppppppppp", ".........", ".........", "PPPPPPPPP", "RNBKQBNRN"}},
        // Width 13 widened: half 2, odd 1; extras knight, bishop, rook outwards, the
        // left knight falling on the rook.
        TLinie{"Breite13Verbreitert",
               13,
               true,
               {"rbrnbkqbnrnbr", "ppppppppppppp", ".............", ".............", "PPPPPPPPPPPPP",
                "RBRNBKQBNRNBR"}}),
    [](const testing::TestParamInfo<TLinie>& info) { return std::string(info.param.name); });

TEST(ZweiSpieler, OneSeatBoardSetsUpOneArmy) {
    const TTandemBrett spiel = Spiel(Optionen(8, 8), Spieler({0, 0, 0}));
    ASSERT_EQ(spiel.bretter.size(), 2u);
    EXPECT_EQ(spiel.bretter[1].sitzAnzahl, 1);
    EXPECT_EQ(Steine(spiel.bretter[1]).size(), 16u);
    // The third player sits on board 1 with colour 1 (colours alternate by board).
    EXPECT_EQ(spiel.spieler[2].farbe, 1);
    // Two colours, not the seat count 1, which would lie below his colour.
    EXPECT_EQ(spiel.bretter[1].farbAnzahl, 2);
    EXPECT_EQ(spiel.spieler[2].koenigsFeld, (TPunkt{3, 7}));
    EXPECT_EQ(spiel.bretter[1].amZug, 2);
}

TEST(ZweiSpieler, RandomLineWorkedByHand) {
    // Width 5: five positions; kinds rook, knight, bishop, queen, king.
    // x runs 5, 3, 1, 6, 4 | 2, 0, 5, 3, 1.
    // Colour 0: 5%5=0 -> 0; 3%4=3 -> 4 of {1,2,3,4}; 1%3=1 -> 2 of {1,2,3}; 6%2=0 -> 1;
    //           last draw -> 3.  Colour 1: 2%5=2 -> 2; 0%4=0 -> 0; 5%3=2 -> 4 of {1,3,4};
    //           3%2=1 -> 3 of {1,3}; last -> 1.
    TSpielOptionen o = Optionen(5, 6);
    o.StartMischen = true;
    o.Zufall = {0, 1, 5, 7};
    const TTandemBrett spiel = Spiel(o, Spieler({0, 0}));
    EXPECT_EQ(Bild(spiel.bretter[0]),
              (Zeilen{"nkrqb", "ppppp", ".....", ".....", "PPPPP", "RQBKN"}));
    const std::vector<TStein> steine = Steine(spiel.bretter[0]);
    EXPECT_EQ(steine[4], (TStein{4, Koenig, 3, 0, 0}));  // created fifth
    EXPECT_EQ(steine[14], (TStein{14, Koenig, 1, 5, 1}));
    EXPECT_EQ(spiel.optionen.Zufall.x, 1u);
}

TEST(ZweiSpieler, RandomLineSameInputSameMatch) {
    TSpielOptionen o = Optionen(12, 8);
    o.StartMischen = true;
    o.StartVerbreitern = true;
    o.Durchmischen = true;
    o.Zufall = {123456u, 31001u, 777777u, 999999937u};
    const TTandemBrett a = Spiel(o, Spieler({1, 2, 1, 2, 1}));
    const TTandemBrett b = Spiel(o, Spieler({1, 2, 1, 2, 1}));
    EXPECT_EQ(a, b);
    EXPECT_NE(a.optionen.Zufall.x, o.Zufall.x);
    for (const TBrett& brett : a.bretter) {
        // Every seat's line holds all twelve back-row pieces and twelve pawns.
        EXPECT_EQ(Steine(brett).size(), static_cast<size_t>(24 * brett.sitzAnzahl));
    }
}

TSpielOptionen Vierer(int breite, int laenge, uint8_t aufstellung) {
    TSpielOptionen o = Optionen(breite, laenge);
    o.Viererschach = true;
    o.Aufstellung = aufstellung;
    return o;
}

TEST(VierSpieler, TwelveByTwelveCentredOnEachSide) {
    const TTandemBrett spiel = Spiel(Vierer(12, 12, 0), Spieler({0, 0, 0, 0}));
    ASSERT_EQ(spiel.bretter.size(), 1u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(spiel.spieler[static_cast<size_t>(i)].farbe, i);
    // Colour 0 upper case, 1 lower, 2 upper (left columns), 3 lower (right columns).
    EXPECT_EQ(Bild(spiel.bretter[0]),
              (Zeilen{
                  "..rnbkqbnr..",  // row 11: colour 1, mirrored
                  "..pppppppp..", "RP........pr", "NP........pn", "BP........pb", "QP........pk",
                  "KP........pq", "BP........pb", "NP........pn", "RP........pr", "..PPPPPPPP..",
                  "..RNBQKBNR..",  // row 0: colour 0, queen local 3 + offset 2
              }));
    EXPECT_EQ(spiel.spieler[0].koenigsFeld, (TPunkt{6, 0}));
    EXPECT_EQ(spiel.spieler[1].koenigsFeld, (TPunkt{5, 11}));
    EXPECT_EQ(spiel.spieler[2].koenigsFeld, (TPunkt{0, 5}));
    EXPECT_EQ(spiel.spieler[3].koenigsFeld, (TPunkt{11, 6}));
    EXPECT_EQ(Steine(spiel.bretter[0]).size(), 64u);
}

}  // namespace
}  // namespace zorvan

namespace zorvan {
namespace {

TEST(VierSpieler, RandomLinesPlaceAMissingKingWorkedByHand) {
    // 8 x 8, four armies, random lines, generator x 0, a 1, c 5, m 7 (x runs
    // 5, 3, 1, 6, 4, 2, 0, ...). Drawn positions per army:
    //   colour 0: 5 3 1 2 0 7 4 6;  colour 1: 3 1 0 7 5 2 6 4  (all placed)
    //   colour 2: 1 7 5 3 0 6 4 2: local 0, 1, 6, 7 of column 0 are taken by the
    //     armies of colours 0 and 1, so lo = 1, hi = 6; the king (drawn at 0) is
    //     missing: pos = 2 + ZufallsZahl(4) = 4, the knight there (slot 34) is
    //     taken off and the king takes its square and slot.
    //   colour 3: 4 2 0 1 7 5 3 6: the king (drawn at 7) is placed at 4 the same way.
    TSpielOptionen o = Vierer(8, 8, 0);
    o.StartMischen = true;
    o.Zufall = {0, 1, 5, 7};
    const TTandemBrett spiel = Spiel(o, Spieler({0, 0, 0, 0}));
    EXPECT_EQ(Bild(spiel.bretter[0]), (Zeilen{"qnkrrbnb", "pppppppp", "RP....pb", "QP....pk",
                                              "KP....pn", "BP....pn", "PPPPPPPP", "KBQNNRRB"}));
    EXPECT_EQ(spiel.spieler[2].koenigsFeld, (TPunkt{0, 3}));
    EXPECT_EQ(spiel.spieler[3].koenigsFeld, (TPunkt{7, 4}));
    const TFigur& koenig = spiel.bretter[0].figuren[34];
    EXPECT_TRUE(koenig.existiert);
    EXPECT_EQ(koenig.art, Koenig);
    EXPECT_EQ(koenig.besitzer, 2);
    EXPECT_EQ(spiel.optionen.Zufall.x, 2u);
}

TEST(VierSpieler, WithoutCheckAMissingKingStaysMissing) {
    TSpielOptionen o = Vierer(8, 8, 0);
    o.StartMischen = true;
    o.OhneSchach = true;
    o.Zufall = {0, 1, 5, 7};
    const TTandemBrett spiel = Spiel(o, Spieler({0, 0, 0, 0}));
    EXPECT_EQ(spiel.spieler[2].koenigsFeld, (TPunkt{-1, -1}));
    EXPECT_EQ(spiel.bretter[0].feldAn(0, 3), 34);  // the knight stays
    // No extra draw for the kings: 32 draws, and x has period 7, so x is where
    // 4 draws leave it: 6.
    EXPECT_EQ(spiel.optionen.Zufall.x, 6u);
}

TEST(VierSpieler, WidenedLinesFillTheSide) {
    TSpielOptionen o = Vierer(12, 12, 0);
    o.StartVerbreitern = true;
    const TTandemBrett spiel = Spiel(o, Spieler({0, 0}));
    // Two armies on a 12-wide board: the eight in the centre, extras bishop,
    // knight left (local 0, 1) and rook, bishop right (local 10, 11); twelve pawns.
    const std::vector<std::string> bild = Bild(spiel.bretter[0]);
    EXPECT_EQ(bild[11], "BNRNBQKBNRRB");
    EXPECT_EQ(bild[10], "PPPPPPPPPPPP");
    EXPECT_EQ(bild[0], "brrnbkqbnrnb");
}

}  // namespace
}  // namespace zorvan

namespace zorvan {
namespace {

TEST(FigurErzeugen, OnlyOnAValidBoardAndAFreeSquare) {
    struct {
        const char* fall;
        int32_t brett;
        bool pruefen;
        TPunkt feld;
        int16_t slot;
    } const tabelle[] = {
        {"free square", 0, true, {3, 3}, 32},
        {"taken square", 0, true, {3, 0}, -1},
        {"off the board", 0, true, {8, 3}, -1},
        {"off the board, unchecked", 0, false, {8, 3}, 32},
        {"board -1", -1, true, {3, 3}, -1},
        {"board 1 of a one-board match", 1, true, {3, 3}, -1},
        {"board 256 (byte 0)", 256, true, {3, 3}, -1},
        {"board 257 (byte 1)", 257, true, {3, 3}, -1},
    };
    for (const auto& z : tabelle) {
        TTandemBrett spiel = Spiel(Optionen(8, 8), Spieler({1, 2}));
        const std::vector<TStein> vorher = Steine(spiel.bretter[0]);
        const std::vector<int16_t> feldVorher = spiel.bretter[0].feld;
        EXPECT_EQ(FigurErzeugen(spiel, Springer, z.brett, z.pruefen, 0, z.feld), z.slot) << z.fall;
        const TBrett& brett = spiel.bretter[0];
        if (z.slot < 0) {
            EXPECT_EQ(Steine(brett), vorher) << z.fall;
            EXPECT_EQ(brett.feld, feldVorher) << z.fall;
            continue;
        }
        EXPECT_EQ(Steine(brett).back(), (TStein{z.slot, Springer, z.feld.x, z.feld.y, 0})) << z.fall;
        const bool aufBrett = z.feld.x < 8;
        EXPECT_EQ(FigurIndexAufFeld(spiel, 0, z.feld, false), aufBrett ? z.slot : -1) << z.fall;
    }
}

TEST(FigurErzeugen, TakesTheLowestFreeSlot) {
    TTandemBrett spiel = Spiel(Optionen(8, 8), Spieler({1, 2}));
    FigurVomBrettNehmen(spiel, 0, 5);  // the right-hand bishop on (5, 0)
    EXPECT_EQ(FigurIndexAufFeld(spiel, 0, {5, 0}, false), -1);
    EXPECT_EQ(FigurErzeugenAufFeld(spiel, Dame, 0, 0, {4, 4}), 5);
    EXPECT_EQ(spiel.bretter[0].figurAnzahl, 32);
    EXPECT_EQ(FigurErzeugenAufFeld(spiel, Dame, 0, 0, {4, 5}), 32);
    EXPECT_EQ(spiel.bretter[0].figurAnzahl, 33);
}

}  // namespace
}  // namespace zorvan
