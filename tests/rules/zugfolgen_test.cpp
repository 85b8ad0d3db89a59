#include "rules/zugfolgen.h"

#include <gtest/gtest.h>

#include "regeltest.h"

namespace zorvan::test {
namespace {

TEST(Zugfolgen, StandardSchachBisTiefeDrei) {
    const TTandemBrett spiel = Schachspiel();
    ASSERT_FALSE(spiel.optionen.Tandem);  // one board: plain chess
    EXPECT_EQ(ZugfolgenZaehlen(spiel, 1), 20u);
    EXPECT_EQ(ZugfolgenZaehlen(spiel, 2), 400u);
    EXPECT_EQ(ZugfolgenZaehlen(spiel, 3), 8902u);
}

// Slow without optimisation; CI's release run covers it.
TEST(Zugfolgen, StandardSchachTiefeVier) {
#ifndef NDEBUG
    GTEST_SKIP() << "runs only in an optimised build";
#endif
    EXPECT_EQ(ZugfolgenZaehlen(Schachspiel(), 4), 197281u);
}

}  // namespace
}  // namespace zorvan::test
