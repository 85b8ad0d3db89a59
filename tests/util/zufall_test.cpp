/*
 * Tests ZufallsZahl, which steps the state x to (a·x + c) mod m with 32-bit unsigned wrapping and
 * returns the new x mod n, and the helpers that draw through it. Hand-worked tables fix the exact
 * sequence and the wrapping of product and sum. ZufallsGeneratorStarten and ZufallsText are
 * checked only by ranges, lengths and uniqueness, since their results are not fixed.
 */
#include "util/zufall.h"

#include <gtest/gtest.h>

#include <set>

namespace zorvan {
namespace {

TEST(ZufallsZahl, SmallGeneratorGivesHandWorkedSequence) {
    // Fields are x, a, c, m in that order, so the state steps (0+5)%7=5, (5+5)%7=3, (3+5)%7=1,
    // giving 5%3, 3%3 and 1%3.
    TZufallsGenerator g{0, 1, 5, 7};
    // x runs 5, 3, 1
    EXPECT_EQ(ZufallsZahl(g, 3), 2);
    EXPECT_EQ(g.x, 5u);
    EXPECT_EQ(ZufallsZahl(g, 3), 0);
    EXPECT_EQ(g.x, 3u);
    EXPECT_EQ(ZufallsZahl(g, 3), 1);
    EXPECT_EQ(g.x, 1u);
}

// For n below two the result is 0, yet x still moves from 0 to 5, so skipping such a draw would
// shift every later value.
TEST(ZufallsZahl, BelowTwoReturnsZeroButAdvances) {
    for (int32_t n : {1, 0, -5}) {
        TZufallsGenerator g{0, 1, 5, 7};
        EXPECT_EQ(ZufallsZahl(g, n), 0) << n;
        EXPECT_EQ(g.x, 5u) << n;
    }
}

TEST(ZufallsZahl, ProductAndSumWrapAt32Bits) {
    // Worked by hand, 2^32 = 4294967296.
    struct Fall {
        TZufallsGenerator g;
        int32_t n;
        uint32_t x;
        int32_t ergebnis;
    };
    const Fall faelle[] = {
        // 999999999 * 31622 = 31621999968378 = 7362 * 2^32 + 2450735226 (product wraps);
        // + 999999999 = 3450735225; mod 999999999 = 450735228
        {{999999999u, 31622u, 999999999u, 999999999u}, 10, 450735228u, 8},
        // 4000000000 * 1 + 400000000 = 4400000000 = 2^32 + 105032704 (sum wraps)
        {{4000000000u, 1u, 400000000u, 4294967295u}, 1000, 105032704u, 704},
        // 999999999 * 999999937 = 999999936000000063 = 232830628 * 2^32 + 3232858175;
        // + 999999000 = 4232857175; mod 987654321 = 4232857175 - 3950617284 = 282239891
        {{999999999u, 999999937u, 999999000u, 987654321u}, 1000, 282239891u, 891},
        // 123456789 * 31622 = 3903950581758 = 908 * 2^32 + 4120276990;
        // + 999999999 = 5120276989 = 2^32 + 825309693 (both wrap); below m
        {{123456789u, 31622u, 999999999u, 999999999u}, 2, 825309693u, 1},
    };
    for (const auto& f : faelle) {
        TZufallsGenerator g = f.g;
        EXPECT_EQ(ZufallsZahl(g, f.n), f.ergebnis) << f.g.x << " " << f.g.a;
        EXPECT_EQ(g.x, f.x) << f.g.x << " " << f.g.a;
    }
}

TEST(ZufallsZahl, ResultIsNonNegativeForLargeState) {
    // The new x, 4294967280, exceeds INT32_MAX, so the result must come from unsigned 4294967280 %
    // 7 = 2 rather than from a negative signed value.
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
    // Draws 2, 0, 1 map to 200, 3, 9, so the draw indexes the members in ascending order.
    EXPECT_EQ(ZufallAusMenge(menge, g), 200);
    EXPECT_EQ(ZufallAusMenge(menge, g), 3);
    EXPECT_EQ(ZufallAusMenge(menge, g), 9);
}

TEST(ZufallAusMenge, EmptySetGivesZeroWithoutDrawing) {
    TByteMenge leer{};
    TZufallsGenerator g{0, 1, 5, 7};
    EXPECT_EQ(ZufallAusMenge(leer, g), 0);
    // An empty set returns 0 and leaves x at 0, so no draw is consumed.
    EXPECT_EQ(g.x, 0u);
    EXPECT_EQ(Mengenanzahl(leer), 0);
}

TEST(ZufallsText, LengthsFollowTheBounds) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ZufallsText(32, 32).size(), 32u);
        const auto t = ZufallsText(5, 25);
        EXPECT_GE(t.size(), 5u);
        // The upper bound is exclusive: ZufallsText(5, 25) yields lengths 5 to 24.
        EXPECT_LE(t.size(), 24u);
        // Zero bounds still produce one character.
        EXPECT_EQ(ZufallsText(0, 0).size(), 1u);
    }
    for (char ch : ZufallsText(200, 200)) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)));
}

TEST(ZufallsText, CodesMadeBackToBackDiffer) {
    std::set<std::string> codes;
    for (int i = 0; i < 1000; ++i) codes.insert(ZufallsText(32, 32));
    // All 1000 back-to-back codes must be distinct.
    EXPECT_EQ(codes.size(), 1000u);
}

}  // namespace
}  // namespace zorvan
