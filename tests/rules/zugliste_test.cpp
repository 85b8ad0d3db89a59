/*
 * Tests turning a piece into a move record and appending that record to the move lists of the
 * match, of the piece's board and of the piece itself. ZugAnhaengen returns the entry's index in
 * the match list, while each list numbers its own copies from zero. A piece whose board or slot
 * does not exist only reaches the match list, or stops at the board list.
 */
#include "rules/zugliste.h"

#include <gtest/gtest.h>

#include "testspiele.h"

namespace zorvan {
namespace {

// Default options with four players in teams 1 and 2; the append tests below use boards 0 and 1 of
// this start.
TTandemBrett Grundstellung() { return test::Spiel(TSpielOptionen{}, test::Spieler({1, 2, 1, 2})); }

TEST(ZugAusFigur, BoardMoveAndDrop) {
    TFigur f;
    FigurInit(f);
    f.existiert = true;
    f.art = Springer;
    f.farbe = 1;
    f.brett = 1;
    f.besitzer = 3;
    f.x = 6;
    f.y = 7;
    TZug z;
    // The stale flag and index show that ZugAusFigur resets both. The player comes from besitzer,
    // not from farbe, and the target square stays at -1, -1 on the piece's board.
    z.flags = FlagSchach;
    z.index = 9;
    ZugAusFigur(z, f);
    EXPECT_EQ(z.index, -1);
    EXPECT_EQ(z.art, Springer);
    EXPECT_EQ(z.farbe, 1);
    EXPECT_EQ(z.spieler, 3);
    EXPECT_EQ(z.typ, ZugArtBrett);
    EXPECT_EQ(z.von, (TZugFeld{1, 6, 7, false}));
    EXPECT_EQ(z.nach, (TZugFeld{1, -1, -1, false}));
    EXPECT_EQ(z.flags, 0);
    EXPECT_EQ(z.umwandlungsArt, -1);

    f.inHand = true;
    ZugAusFigur(z, f);
    EXPECT_EQ(z.typ, ZugArtEinsetzen);
    EXPECT_TRUE(z.von.inHand);
}

TEST(ZugAnhaengen, FirstMoveHasIndexZeroEverywhere) {
    TTandemBrett spiel = Grundstellung();
    const TFigur figur = spiel.bretter[1].figuren[1];
    TZug z;
    ZugAusFigur(z, figur);
    EXPECT_EQ(ZugAnhaengen(spiel, figur, z), 0);
    for (const TMitschrift* m : {&spiel.mitschrift, &spiel.bretter[1].mitschrift,
                                 &spiel.bretter[1].figuren[1].mitschrift}) {
        ASSERT_EQ(m->anzahl, 1);
        ASSERT_EQ(m->zuege.size(), 1u);
        EXPECT_EQ(m->zuege[0].index, 0);
        EXPECT_EQ(m->zuege[0].art, z.art);
    }
    EXPECT_EQ(spiel.bretter[0].mitschrift.anzahl, 0);
    EXPECT_EQ(spiel.bretter[1].figuren[2].mitschrift.anzahl, 0);
}

TEST(ZugAnhaengen, EachListNumbersItsOwnCopy) {
    TTandemBrett spiel = Grundstellung();
    const TFigur springer = spiel.bretter[0].figuren[1];
    const TFigur anderer = spiel.bretter[1].figuren[0];
    TZug z;
    // Three moves elsewhere first: two on board 1, one more on board 0.
    ZugAnhaengen(spiel, anderer, z);
    ZugAnhaengen(spiel, anderer, z);
    ZugAnhaengen(spiel, spiel.bretter[0].figuren[2], z);
    int32_t letzter = -1;
    for (int i = 0; i < 10; ++i) letzter = ZugAnhaengen(spiel, springer, z);
    // The three earlier moves take match indices 0 to 2, so the knight's ten take 3 to 12; board 0
    // already held one entry, so its last index is 10.
    EXPECT_EQ(letzter, 12);
    const TMitschrift& eigen = spiel.bretter[0].figuren[1].mitschrift;
    ASSERT_EQ(eigen.anzahl, 10);
    EXPECT_EQ(eigen.zuege[9].index, 9);
    EXPECT_EQ(spiel.bretter[0].mitschrift.zuege.back().index, 10);
    EXPECT_EQ(spiel.mitschrift.zuege.back().index, 12);
    EXPECT_EQ(spiel.mitschrift.anzahl, 13);
    EXPECT_EQ(spiel.bretter[1].mitschrift.anzahl, 2);
}

TEST(ZugAnhaengen, PieceOfNoBoardOrSlotOnlyReachesTheMatchList) {
    TTandemBrett spiel = Grundstellung();
    TFigur fremd = spiel.bretter[0].figuren[0];
    fremd.brett = 7;
    TZug z;
    EXPECT_EQ(ZugAnhaengen(spiel, fremd, z), 0);
    fremd.brett = 0;
    // Slot 999 lies beyond the board's pieces, so the move reaches the board list but no piece
    // list.
    fremd.slot = 999;
    EXPECT_EQ(ZugAnhaengen(spiel, fremd, z), 1);
    EXPECT_EQ(spiel.mitschrift.anzahl, 2);
    EXPECT_EQ(spiel.bretter[0].mitschrift.anzahl, 1);
    for (const TFigur& f : spiel.bretter[0].figuren) EXPECT_EQ(f.mitschrift.anzahl, 0);
}

}  // namespace
}  // namespace zorvan
