/*
 * Tests the pure layout and orientation helpers behind the game window. They cover choosing a
 * square size from the window height or a size index, and placing boards, trays and coordinate
 * labels from a computed geometry. They also cover tab captions, mapping screen cells to board
 * squares in four view directions, which direction a seat looks from, and the team-to-image index
 * table. Each check runs on fixed numbers, so every expected rectangle can be traced by hand from
 * the square size.
 */
#include "game/anordnung.h"

#include <gtest/gtest.h>

#include "platform/ressourcen.h"
#include "rules/notation.h"

namespace zorvan {
namespace {

// Packs the arguments in the field order of TAnordnungsEingabe; the last two default to 8, the
// board size every other test here relies on.
TAnordnungsEingabe Eingabe(int32_t b, int32_t h, int32_t proReiter, int32_t bretter, bool tandem,
                           bool vierer, int32_t breite = 8, int32_t hoehe = 8) {
    return {b, h, proReiter, bretter, tandem, vierer, breite, hoehe};
}

TEST(FeldGroesse, PlainBoardByHeightRoundsHalvesToEven) {
    struct Fall {
        int32_t hoehe;
        int32_t pixel;
        int32_t index;
    };
    // 46.5 -> 46 and 47.5 -> 48 (halves to even); 95 stays below 96.
    for (const Fall f : {Fall{422, 32, 1}, Fall{430, 48, 2}, Fall{810, 64, 3}, Fall{818, 96, 4}}) {
        // The width, one board per tab and no tandem are held fixed, so only the height decides
        // the square size.
        const TFeldGroesse g = FeldGroesseBestimmen(Eingabe(800, f.hoehe, 1, 1, false, false));
        EXPECT_EQ(g.pixel, f.pixel) << f.hoehe;
        EXPECT_EQ(g.index, f.index) << f.hoehe;
    }
}

// Either zero boards or zero boards per tab must give size 0 and index 0 rather than a default
// square.
TEST(FeldGroesse, NoBoardsLayNothingOut) {
    EXPECT_EQ(FeldGroesseBestimmen(Eingabe(800, 540, 2, 0, true, false)).pixel, 0);
    EXPECT_EQ(FeldGroesseBestimmen(Eingabe(800, 540, 2, 0, true, false)).index, 0);
    EXPECT_EQ(FeldGroesseBestimmen(Eingabe(800, 540, 0, 4, true, false)).pixel, 0);
}

TEST(FeldGroesse, IndexTable) {
    const std::pair<int32_t, int32_t> faelle[] = {{-1, 32}, {0, 32}, {1, 32}, {2, 48},
                                                   {3, 64}, {4, 96}, {5, 32}};
    // Only indices 1 to 4 select 32, 48, 64 and 96; anything outside, including 0, -1 and 5, falls
    // back to 32.
    for (const auto& [index, pixel] : faelle) EXPECT_EQ(FeldGroesseAusIndex(index), pixel) << index;
}

TEST(Anordnung, TwoTandemBoardsPerTab) {
    const TGeometrie g = GeometrieBestimmen(Eingabe(800, 540, 2, 2, true, false));
    EXPECT_EQ(g.feld, 48);
    EXPECT_EQ(g.schiebY, 58);
    EXPECT_EQ(g.schiebX, 0);
    EXPECT_EQ(g.versatzX, 6);
    // Boards are 8 × 48 = 384 wide; the second starts at 410 = 16 + 384 + 10, so there is a
    // 10-pixel gap between them.
    EXPECT_EQ(BrettOrt(g, 0), Bounds(16, 98, 384, 384));
    EXPECT_EQ(BrettOrt(g, 1), Bounds(410, 98, 384, 384));
    for (int32_t v = 0; v < 2; ++v) {
        const int32_t links = v == 0 ? 16 : 410;
        EXPECT_EQ(AblageOrt(g, v, 0), Bounds(links, 40, 384, 48)) << v;
        // The bottom tray starts at 492 = 98 + 384 + 10, ten pixels below the board's lower edge.
        EXPECT_EQ(AblageOrt(g, v, 1), Bounds(links, 492, 384, 48)) << v;
    }
    // Row labels centred in x 6..15, column labels in y 482..491.
    const TSize label{7, 6};
    // Worked example: a 7 × 6 label in a 48-high row gets (48 − 6) / 2 = 21 down, and in the
    // 10-wide strip 6..15 it gets (10 − 7) / 2 → 1 across. Column labels sit in 482..491, where
    // 482 = 98 + 384, with offsets 20 and 2.
    EXPECT_EQ(LabelOrt(g, 0, 1, 0, label), (TPunkt{6 + 1, 98 + 21}));
    EXPECT_EQ(LabelOrt(g, 0, 1, 7, label), (TPunkt{7, 98 + 7 * 48 + 21}));
    EXPECT_EQ(LabelOrt(g, 0, 0, 0, label), (TPunkt{16 + 20, 482 + 2}));
    EXPECT_EQ(LabelOrt(g, 1, 0, 7, label), (TPunkt{410 + 7 * 48 + 20, 484}));
}

TEST(Anordnung, FourPlayerTandemBoard) {
    const TGeometrie g = GeometrieBestimmen(Eingabe(800, 540, 1, 1, true, true));
    EXPECT_EQ(g.feld, 48);
    EXPECT_EQ(g.schiebX, 58);
    EXPECT_EQ(g.schiebY, 58);
    EXPECT_EQ(g.versatzX, 145);
    EXPECT_EQ(BrettOrt(g, 0), Bounds(213, 98, 384, 384));
    EXPECT_EQ(AblageOrt(g, 0, 0), Bounds(213, 40, 384, 48));
    EXPECT_EQ(AblageOrt(g, 0, 1), Bounds(213, 492, 384, 48));
    // With four players the side trays flank the board: 155 = 213 − 58 on the left and 607 = 213 +
    // 384 + 10 on the right.
    EXPECT_EQ(AblageOrt(g, 0, 2), Bounds(155, 98, 48, 384));
    EXPECT_EQ(AblageOrt(g, 0, 3), Bounds(607, 98, 48, 384));
}

TEST(Anordnung, SideTraysStayCentredOnOddHeights) {
    // Halving h - 8 first would drop the half square: a 7-high board would get
    // its side trays half a square too low.
    TGeometrie g{48, 58, 58, 0, 8, 7};
    // The side tray is 8 squares tall and the board 7, so centring moves it by (7 − 8) × 48 / 2 =
    // −24; with 9 rows the offset becomes +24.
    EXPECT_EQ(AblageOrt(g, 0, 2).Top, -24 + 58 + 40);
    g.hoehe = 9;
    EXPECT_EQ(AblageOrt(g, 0, 3).Top, 24 + 58 + 40);
}

TEST(Anordnung, NarrowTandemBoardGetsCentredTrays) {
    const TPunkt s = Verschiebungen(true, false, 6, 48);
    // A 6-wide board under 8-wide trays needs (8 − 6) × 48 / 2 = 48 pixels of shift to stay
    // centred.
    EXPECT_EQ(s.x, 48);
    const TGeometrie g{48, s.x, s.y, 0, 6, 8};
    // The trays stay 8 squares wide, centred over the 6-wide board.
    EXPECT_EQ(AblageOrt(g, 0, 0).Width(), 8 * 48);
    // Tray centre (Left + 4 squares) must equal board centre (Left + 3 squares).
    EXPECT_EQ(AblageOrt(g, 0, 0).Left + 4 * 48, BrettOrt(g, 0).Left + 3 * 48);
}

TEST(Anordnung, NoTandemNoShifts) {
    // Without tandem there is no shift, even when the four-player flag is set.
    EXPECT_EQ(Verschiebungen(false, true, 8, 48), (TPunkt{0, 0}));
}

TEST(ReiterTexte, CaptionsByBoardsPerTabAndLanguage) {
    using V = std::vector<std::string>;
    // Five boards at two per tab give three tabs; the last holds one board, so its caption has no
    // range. Language 1 switches the word to English.
    EXPECT_EQ(ReiterTexte(5, 2, 0), (V{"Brett 1-2", "Brett 3-4", "Brett 5"}));
    EXPECT_EQ(ReiterTexte(5, 2, 1), (V{"Board 1-2", "Board 3-4", "Board 5"}));
    EXPECT_EQ(ReiterTexte(5, 1, 0), (V{"Brett 1", "Brett 2", "Brett 3", "Brett 4", "Brett 5"}));
    EXPECT_EQ(ReiterTexte(4, 4, 0), (V{"Brett 1-4"}));
    // Zero boards yield no tabs at all.
    EXPECT_EQ(ReiterTexte(0, 2, 0), V{});
}

struct TRichtungsFall {
    TPunkt richtung;
    const char* obenLinks;
    std::array<uint8_t, 4> seiten;
};

// For each view direction: the square expected at the top-left screen cell, and the expected
// Farbseiten result.
const TRichtungsFall RichtungsFaelle[] = {
    {{0, 1}, "a8", {1, 0, 3, 2}},
    {{0, -1}, "h1", {0, 1, 2, 3}},
    {{1, 0}, "a1", {3, 2, 0, 1}},
    {{-1, 0}, "h8", {2, 3, 1, 0}},
};

TEST(Ausrichtung, TopLeftCellAndTraySides) {
    for (const TRichtungsFall& f : RichtungsFaelle) {
        const TPunkt feld = BildschirmZuBrett({0, 0}, {8, 8}, f.richtung.x, f.richtung.y);
        EXPECT_EQ(FeldName(feld, 8), f.obenLinks) << f.richtung.x << "," << f.richtung.y;
        EXPECT_EQ(Farbseiten(f.richtung.x, f.richtung.y), f.seiten);
    }
}

TEST(Ausrichtung, LabelsSpellEverySquareAndMappingGoesBothWays) {
    for (const TRichtungsFall& f : RichtungsFaelle) {
        const int32_t dx = f.richtung.x;
        const int32_t dy = f.richtung.y;
        for (int32_t c = 0; c < 8; ++c) {
            for (int32_t r = 0; r < 8; ++r) {
                const TPunkt feld = BildschirmZuBrett({c, r}, {8, 8}, dx, dy);
                // Mapping a screen cell to a square and back must return the same cell in every
                // direction.
                EXPECT_EQ(BrettZuBildschirm(feld, {8, 8}, dx, dy), (TPunkt{c, r}));
                const std::string zeile = LabelText(1, r, dx, dy, 8, 8);
                const std::string spalte = LabelText(0, c, dx, dy, 8, 8);
                // One label names the column letter, the other the row number.
                const std::string name = std::isalpha(static_cast<unsigned char>(zeile[0]))
                                             ? zeile + spalte
                                             : spalte + zeile;
                EXPECT_EQ(name, FeldName(feld, 8)) << dx << "," << dy << " " << c << "," << r;
            }
        }
    }
}

// Builds a single-board game in which each entry of farben becomes player i in seat i, on team i +
// 1.
TTandemBrett EinBrett(int32_t breite, int32_t hoehe, std::vector<int8_t> farben) {
    TTandemBrett spiel;
    spiel.brettAnzahl = 1;
    spiel.bretter.resize(1);
    spiel.bretter[0].breite = breite;
    spiel.bretter[0].hoehe = hoehe;
    for (size_t i = 0; i < farben.size(); ++i) {
        TSpieler s;
        s.brett = 0;
        s.farbe = farben[i];
        s.team = static_cast<int8_t>(i + 1);
        spiel.spieler.push_back(s);
        spiel.bretter[0].sitze.push_back(static_cast<int32_t>(i));
    }
    spiel.spielerAnzahl = static_cast<int8_t>(farben.size());
    return spiel;
}

TEST(Ausrichtung, ViewerOrientation) {
    const TTandemBrett quadrat = EinBrett(8, 8, {0, 1, 2, 3});
    const TTandemBrett breit = EinBrett(10, 8, {0, 1, 2, 3});
    struct Fall {
        const TTandemBrett* spiel;
        int32_t spieler;
        TPunkt richtung;
    };
    const Fall faelle[] = {
        {&quadrat, 0, {0, 1}},   {&quadrat, 1, {0, -1}}, {&quadrat, 2, {1, 0}},
        {&quadrat, 3, {-1, 0}},
        // A spectator looks from white's side instead of getting no direction.
        {&quadrat, 255, {0, 1}},
        // A side seat at a board that is not square sees it upright.
        {&breit, 2, {0, 1}},     {&breit, 3, {0, 1}},    {&breit, 1, {0, -1}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(AnsichtsRichtung(*f.spiel, 0, f.spieler), f.richtung) << f.spieler;
    }
}

TEST(TeamBild, IndexTable) {
    // Teams 0 to 4 map to fixed image indices; -1 and 5 lie outside the table and give -1.
    const std::pair<int, int> faelle[] = {{-1, -1}, {0, 22}, {1, 0}, {2, 21},
                                          {3, 3},   {4, 6},  {5, -1}};
    for (const auto& [team, bild] : faelle) EXPECT_EQ(BildIndexZuTeam(team), bild) << team;
}

}  // namespace
}  // namespace zorvan
