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

// Slow without optimisation and under the sanitizers; the release run covers it.
TEST(Zugfolgen, StandardSchachTiefeFuenf) {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "runs only in an optimised build without sanitizers";
#endif
    EXPECT_EQ(ZugfolgenZaehlen(Schachspiel(), 5), 4865609u);
}

// Two boards with hand-overs and drops, four players round one board.
TEST(Zugfolgen, TandemUndViererschach) {
    struct TFall {
        const char* name;
        bool tandem;
        bool vierer;
        int16_t groesse;
        int32_t tiefe;
        uint64_t folgen;
    };
    const TFall faelle[] = {
        {"tandem", true, false, 8, 1, 40},
        {"tandem", true, false, 8, 2, 1600},
        {"tandem", true, false, 8, 3, 65804},
        {"vierer 12x12", false, true, 12, 1, 27},
        {"vierer 12x12", false, true, 12, 2, 729},
        {"vierer 12x12", false, true, 12, 3, 19062},
    };
    for (const TFall& f : faelle) {
        TSpielOptionen o;
        o.Tandem = f.tandem;
        o.Viererschach = f.vierer;
        o.Breite = f.groesse;
        o.Laenge = f.groesse;
        const TTandemBrett spiel = Spiel(o, Spieler({1, 2, 1, 2}));
        EXPECT_EQ(ZugfolgenZaehlen(spiel, f.tiefe), f.folgen) << f.name << " depth " << f.tiefe;
    }
}

}  // namespace
}  // namespace zorvan::test
