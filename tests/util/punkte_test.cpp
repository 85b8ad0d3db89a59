/*
 * Checks integer point helpers: a direction index between two points, mirroring a step at an axis,
 * combining two points by an operation code and combining a point with a number. All sums and
 * products wrap in 32 bits.
 */
#include "util/punkte.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(RichtungsIndex, Table) {
    struct Fall { TPunkt a, b; uint8_t index; };
    // A step to one of the eight neighbours gets 1 to 8; the same point, or a step of more than
    // one, gives 0.
    const Fall faelle[] = {
        {{3, 3}, {4, 2}, 3},  {{3, 3}, {3, 3}, 0}, {{3, 3}, {4, 5}, 0},
        {{0, 0}, {-1, -1}, 1}, {{0, 0}, {-1, 0}, 8}, {{5, 5}, {5, 6}, 6},
        // Only the low 16 bits count.
        {{0, 0}, {65536 + 1, 0}, 4},
    };
    for (const auto& f : faelle) {
        // 65537 keeps only its low 16 bits, 1, so the third case reads as the step (1, 0) and gets
        // index 4.
        EXPECT_EQ(RichtungsIndex(f.a, f.b), f.index) << f.b.x << "," << f.b.y;
    }
}

TEST(RichtungDrehen, MirrorsStepAtAxis) {
    TPunkt r;
    // The step from (4,4) to (5,5), mirrored at the axis toward (5,4), ends at (5,3).
    RichtungDrehen({4, 4}, {5, 5}, {5, 4}, r);
    EXPECT_EQ(r, (TPunkt{5, 3}));
    // d2 = 0, d1 = 8 is the one case giving k = 0: the point stays.
    RichtungDrehen({4, 4}, {3, 4}, {4, 4}, r);
    EXPECT_EQ(r, (TPunkt{4, 4}));
}

TEST(PunkteVerknuepfen, Operations) {
    // The cases fit: code 0 takes the larger coordinates, 2 the sum, 6 the smaller, 7 the first
    // point, and 8 the halved sum, where -1 / 2 gives 0.
    EXPECT_EQ(PunkteVerknuepfen({1, 1}, {-2, -2}, 8), (TPunkt{0, 0}));
    EXPECT_EQ(PunkteVerknuepfen({1, 5}, {3, 2}, 0), (TPunkt{3, 5}));
    EXPECT_EQ(PunkteVerknuepfen({1, 5}, {3, 2}, 2), (TPunkt{4, 7}));
    EXPECT_EQ(PunkteVerknuepfen({1, 5}, {3, 2}, 6), (TPunkt{1, 2}));
    EXPECT_EQ(PunkteVerknuepfen({1, 5}, {3, 2}, 7), (TPunkt{1, 5}));
}

TEST(PunkteVerknuepfen, SumsWrapRoundInsteadOfOverflowing) {
    // 32-bit sums wrap, as stored files expect; the midpoint halves the wrapped sum.
    EXPECT_EQ(PunkteVerknuepfen({INT32_MAX, 1}, {1, INT32_MIN}, 2),
              (TPunkt{INT32_MIN, INT32_MIN + 1}));
    // INT32_MAX + 1 wraps to INT32_MIN before it is halved.
    EXPECT_EQ(PunkteVerknuepfen({INT32_MAX, 0}, {1, 0}, 8), (TPunkt{INT32_MIN / 2, 0}));
    TPunkt r;
    // Code 2 adds the number to both coordinates, so INT32_MAX + 1 wraps and -1 + 1 gives 0.
    PunktMitZahl({INT32_MAX, -1}, 2, 1, r);
    EXPECT_EQ(r, (TPunkt{INT32_MIN, 0}));
    PunktMitZahl({65536, 3}, 9, 65536, r);
    // Code 9 multiplies: 65536 * 65536 wraps to 0, while 3 * 65536 fits.
    EXPECT_EQ(r, (TPunkt{0, 196608}));
    RichtungDrehen({INT32_MAX, 0}, {INT32_MIN, 0}, {INT32_MIN, 0}, r);  // step (1, 0) wraps
    EXPECT_EQ(r, (TPunkt{INT32_MIN, 0}));
}

TEST(PunktMitZahl, Operations) {
    TPunkt r{9, 9};
    PunktMitZahl({1, 2}, 2, 3, r);
    EXPECT_EQ(r, (TPunkt{4, 5}));
    PunktMitZahl({1, -2}, 9, 3, r);
    EXPECT_EQ(r, (TPunkt{3, -6}));
    // Code 5 leaves r as the previous call set it.
    PunktMitZahl({1, 2}, 5, 3, r);
    EXPECT_EQ(r, (TPunkt{3, -6}));
}

}  // namespace
}  // namespace zorvan
