/*
 * Checks WinkelZwischen, the angle in degrees between two vectors, together with the distance,
 * vector length and dot product helpers.
 */
#include "util/geometrie.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(WinkelZwischen, Table) {
    struct Fall {
        TRealPunkt a, b;
        double winkel;
    };
    const Fall faelle[] = {
        {{1, 0}, {0, 2}, 90.0},
        {{0, 0}, {3, 4}, 0.0},  // zero vector
        {{3, 4}, {0, 0}, 0.0},
        {{2, 5}, {-2, -5}, 180.0},  // a quotient just below -1 must give 180, not fail
        {{2, 5}, {4, 10}, 0.0},
        {{1, 0}, {-1, 0}, 180.0},
    };
    // The comparison is exact, so a zero vector must give 0 and opposite vectors exactly 180, not
    // a value a rounding step away.
    for (const auto& f : faelle) {
        EXPECT_EQ(WinkelZwischen(f.a, f.b), f.winkel)
            << f.a.x << "," << f.a.y << " " << f.b.x << "," << f.b.y;
    }
    EXPECT_DOUBLE_EQ(WinkelZwischen({1, 0}, {1, 1}), 45.0);
}

// Castling compares with 90.0 exactly.
TEST(WinkelZwischen, PerpendicularIntegerVectorsGiveExactly90) {
    for (int x = -7; x <= 7; ++x) {
        for (int y = -7; y <= 7; ++y) {
            if (x == 0 && y == 0) continue;
            for (int k : {1, 2, 5}) {
                const TRealPunkt a{double(x), double(y)};
                // (-y*k, x*k) is (x, y) turned a quarter turn and scaled by k, so the dot product
                // is exactly zero for every pair tried.
                const TRealPunkt b{double(-y * k), double(x * k)};
                ASSERT_EQ(WinkelZwischen(a, b), 90.0) << x << "," << y << " k " << k;
            }
        }
    }
}

TEST(Abstand, EuclideanLengths) {
    // 3-4-5 triangles make the square roots exact, so plain equality holds.
    EXPECT_EQ(Abstand({1, 1}, {4, 5}), 5.0);
    EXPECT_EQ(Betrag2D(-3, 4), 5.0);
    EXPECT_EQ(Skalarprodukt({1, 2}, {3, -4}), -5.0);
}

}  // namespace
}  // namespace zorvan
