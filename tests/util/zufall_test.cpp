#include "util/zufall.h"

#include <gtest/gtest.h>

#include <set>

namespace zorvan {
namespace {

TEST(ZufallsZahl, SmallGeneratorGivesHandWorkedSequence) {
    TZufallsGenerator g{0, 1, 5, 7};
    // x runs 5, 3, 1
    EXPECT_EQ(ZufallsZahl(g, 3), 2);
    EXPECT_EQ(g.x, 5u);
    EXPECT_EQ(ZufallsZahl(g, 3), 0);
    EXPECT_EQ(g.x, 3u);
    EXPECT_EQ(ZufallsZahl(g, 3), 1);
    EXPECT_EQ(g.x, 1u);
}

TEST(ZufallsZahl, BelowTwoReturnsZeroButAdvances) {
    for (int32_t n : {1, 0, -5}) {
        TZufallsGenerator g{0, 1, 5, 7};
        EXPECT_EQ(ZufallsZahl(g, n), 0) << n;
        EXPECT_EQ(g.x, 5u) << n;
    }
}

TEST(ZufallsZahl, ProductAndSumWrapAt32Bits) {
    // x*a = 999999999 * 31622 = 31621999968378 = 7362 * 2^32 + 2,765,113,978  (2^32 = 4294967296)
    //   7362 * 4294967296 = 31619549233152; 31621999968378 - 31619549233152 = 2450735226
    // + c 999999999 = 3450735225 (< 2^32, no wrap here); mod m 999999999 -> 450735228
    TZufallsGenerator g{999999999u, 31622u, 999999999u, 999999999u};
    ZufallsZahl(g, 10);
    EXPECT_EQ(g.x, 450735228u);
    // Sum that wraps: x*a = 4000000000 (a = 1), + c 400000000 = 4400000000 - 4294967296 = 105032704
    TZufallsGenerator h{4000000000u, 1u, 400000000u, 4294967295u};
    EXPECT_EQ(ZufallsZahl(h, 1000), 704);
    EXPECT_EQ(h.x, 105032704u);
}

TEST(ZufallsZahl, ResultIsNonNegativeForLargeState) {
    TZufallsGenerator g{0, 1, 0xFFFFFFF0u, 0xFFFFFFFFu};
    const int32_t r = ZufallsZahl(g, 7);
    EXPECT_EQ(g.x, 0xFFFFFFF0u);
    EXPECT_EQ(r, static_cast<int32_t>(0xFFFFFFF0u % 7u));
}

TEST(ZufallsGeneratorStarten, DrawsWithinTheRanges) {
    for (int i = 0; i < 200; ++i) {
        TZufallsGenerator g;
        ZufallsGeneratorStarten(g);
        EXPECT_LT(g.x, 1000000000u);
        EXPECT_LT(g.a, 31623u);
        EXPECT_LT(g.c, 1000000000u);
        EXPECT_GE(g.m, 500000000u);
        EXPECT_LT(g.m, 1000000000u);
    }
}

TEST(ZufallAusMenge, PicksTheMemberNamedByTheDraw) {
    TByteMenge menge{};
    MengeHinzufuegen(menge, 3);
    MengeHinzufuegen(menge, 9);
    MengeHinzufuegen(menge, 200);
    ASSERT_EQ(Mengenanzahl(menge), 3);
    // x 0, a 1, c 5, m 7 draws 2, 0, 1 for n = 3
    TZufallsGenerator g{0, 1, 5, 7};
    EXPECT_EQ(ZufallAusMenge(menge, g), 200);
    EXPECT_EQ(ZufallAusMenge(menge, g), 3);
    EXPECT_EQ(ZufallAusMenge(menge, g), 9);
}

TEST(ZufallAusMenge, EmptySetGivesZeroWithoutDrawing) {
    TByteMenge leer{};
    TZufallsGenerator g{0, 1, 5, 7};
    EXPECT_EQ(ZufallAusMenge(leer, g), 0);
    EXPECT_EQ(g.x, 0u);
    EXPECT_EQ(Mengenanzahl(leer), 0);
}

TEST(ZufallsText, LengthsFollowTheBounds) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ZufallsText(32, 32).size(), 32u);
        const auto t = ZufallsText(5, 25);
        EXPECT_GE(t.size(), 5u);
        EXPECT_LE(t.size(), 24u);
        EXPECT_EQ(ZufallsText(0, 0).size(), 1u);
    }
    for (char ch : ZufallsText(200, 200)) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)));
}

TEST(ZufallsText, CodesMadeBackToBackDiffer) {
    std::set<std::string> codes;
    for (int i = 0; i < 1000; ++i) codes.insert(ZufallsText(32, 32));
    EXPECT_EQ(codes.size(), 1000u);
}

}  // namespace
}  // namespace zorvan
