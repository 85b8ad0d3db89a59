/*
 * Checks the Elo helpers: the expected score from a scale and two ratings, the rating change from
 * a factor, a result and two ratings, and a logarithmic scaling of a count.
 */
#include "util/elo.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(EloErwartung, Table) {
    struct Fall {
        double d, gegner, eigen, erwartung;
    };
    // With a scale of 400 a 400-point gap means odds of 10 to 1, so the expected scores are 1/11
    // and 10/11; a 4000-point gap gives odds of 1e10.
    const Fall faelle[] = {
        {400.0, 1000.0, 1000.0, 0.5},
        {400.0, 1400.0, 1000.0, 1.0 / 11.0},  // opponent one scale above
        {400.0, 1000.0, 1400.0, 10.0 / 11.0},
        {400.0, 5000.0, 1000.0, 1.0e-10 / (1.0 + 1.0e-10)},
        // Scale 0 takes the limit instead of dividing by zero.
        {0.0, 1000.0, 1000.0, 0.5},
        {0.0, 900.0, 1000.0, 1.0},
        {0.0, 1100.0, 1000.0, 0.0},
    };
    for (const auto& f : faelle) {
        EXPECT_DOUBLE_EQ(EloErwartung(f.d, f.gegner, f.eigen), f.erwartung)
            << f.d << " " << f.gegner << " " << f.eigen;
    }
}

TEST(EloAenderung, WinDrawLossAtEqualRatings) {
    // Equal ratings expect 0.5, so the change is 30 times (result - 0.5): +15, 0 and -15.
    EXPECT_EQ(EloAenderung(400.0, 30.0, 1.0, 1200.0, 1200.0), 15.0);
    EXPECT_EQ(EloAenderung(400.0, 30.0, 0.5, 1200.0, 1200.0), 0.0);
    EXPECT_EQ(EloAenderung(400.0, 30.0, 0.0, 1200.0, 1200.0), -15.0);
    // The opponent's rating comes first: the 1000 player expects 1/11, so a win gains 30 times
    // 10/11.
    EXPECT_DOUBLE_EQ(EloAenderung(400.0, 30.0, 1.0, 1400.0, 1000.0), 30.0 * 10.0 / 11.0);
}

TEST(LogSkaliert, Table) {
    struct Fall {
        int32_t n;
        double x, ergebnis;
    };
    const Fall faelle[] = {
        {1, 400.0, 0.0}, {0, 400.0, 0.0},    {-7, 400.0, 0.0},
        {2, 400.0, 0.0}, {11, 400.0, 400.0}, {101, 3.0, 6.0},
    };
    // The cases fit x times the decimal log of n - 1: n = 11 gives 400, n = 101 with x = 3 gives
    // 6, n = 2 gives 0, and n of 1 or less gives 0.
    for (const auto& f : faelle) EXPECT_EQ(LogSkaliert(f.n, f.x), f.ergebnis) << f.n;
}

}  // namespace
}  // namespace zorvan
