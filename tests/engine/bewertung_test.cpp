#include "engine/bewertung.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>

#include "engine/kizuege.h"

#include "kitest.h"
#include "stellungen.h"

namespace zorvan {
namespace {

using test::Ki;
using test::Setze;

// Rook, king and two own pawns on one column against a lone king, 3 x 4:
//   k . .
//   . . P   (moved)
//   . . P
//   R . K
TTandemBrett Linien(bool tandem, int team0 = 1, int team1 = 2) {
    TTandemBrett spiel = test::LeeresBrett(3, 4, {{0, team0}, {1, team1}}, tandem);
    Setze(spiel, Turm, 0, 0, 0);
    Setze(spiel, Koenig, 0, 2, 0);
    Setze(spiel, Bauer, 0, 2, 1);
    Setze(spiel, Bauer, 0, 2, 2, 1);
    Setze(spiel, Koenig, 1, 0, 3);
    return spiel;
}

// Every term written out in the order the evaluation adds them; r and p are
// the rook's and the pawn's values.
double LinienErwartet(double r, double p, bool tandem) {
    double s = 0.0;
    s += r;                             // rook: (0,1) (0,2) (0,3)x (1,0) legal
    s += -1 * -0.014;                   // (0,2) next to the black king
    s += -1 * (0.00001 * r + -0.0007);  // (0,3) takes the king
    s += -1 * -0.014;                   // (0,3) next to (on) the black king
    s += 1 * 4 * 0.015;
    s += 0.0;  // king: (1,1) (1,0); no castling
    s += 1 * 2 * 0.0025;
    s += p;  // unmoved pawn, blocked by its own pawn
    s += 1 * 0 * 0.01;
    s += p;  // moved pawn: (2,3)
    s += 1 * 1 * 0.01;
    s += -0.0;  // black king: three steps, castling off the board
    s += -1 * 3 * 0.0025;
    s += 1 * 1 * 0.25;           // open column 0 for the rook
    if (!tandem) s += 1 * -0.4;  // doubled pawns on column 2
    s += 1 * 0.1;                // king beside his pawns
    return s;
}

TEST(StatischeBewertung, EveryTermOfALinesPosition) {
    EXPECT_EQ(StatischeBewertung(Ki(Linien(false)), 0), LinienErwartet(4.85, 1.0, false));
    // Tandem values (rook 4.85 - 2.1, pawn 1.0 + 0.45) and no doubled pawns.
    EXPECT_EQ(StatischeBewertung(Ki(Linien(true)), 0),
              LinienErwartet(4.85 + -2.1, 1.0 + 0.45, true));
}

TEST(StatischeBewertung, HalfOpenLineAndPressureOnTheKing) {
    // 2 x 3: a moved black pawn on the rook's column, no black king.
    TTandemBrett spiel = test::LeeresBrett(2, 3, {{0, 1}, {1, 2}});
    Setze(spiel, Turm, 0, 0, 0);
    Setze(spiel, Koenig, 0, 1, 0);
    Setze(spiel, Bauer, 1, 0, 2, 1);
    double s = 0.0;
    s += 4.85;
    s += -1 * (0.00001 * 4.85 + -0.0007);  // the rook attacks the pawn
    s += 1 * 2 * 0.015;
    s += 0.0;
    s += 1 * 2 * 0.0025;
    s += -1.0;
    s += 1 * -0.014;  // the pawn's step lands next to the white king
    s += -1 * 1 * 0.01;
    s += 1 * 1 * 0.15;  // half-open: only the other colour's pawn on column 0
    EXPECT_EQ(StatischeBewertung(Ki(spiel), 0), s);
}

TEST(StatischeBewertung, NoMoveAndPawnOnThePromotionLine) {
    // A black pawn on its last row can do nothing: 7.0 for white, 3.5 for black.
    TTandemBrett spiel = test::LeeresBrett(4, 4, {{0, 1}, {1, 2}});
    Setze(spiel, Koenig, 0, 3, 3);
    Setze(spiel, Bauer, 1, 0, 0, 1);
    double s = 0.0;
    s += 0.0;
    s += 1 * 3 * 0.0025;
    s += -1.0;
    s += -1 * 0 * 0.01;
    s += -1 * -7.0;
    s += -1 * 1 * 3.5;
    EXPECT_EQ(StatischeBewertung(Ki(spiel), 0), s);
}

TEST(StatischeBewertung, OwnPawnsCloseTheLineAndThreeCostOnce) {
    // One column, 1 x 6: a rook behind three own (moved) pawns, a black king on top.
    TTandemBrett spiel = test::LeeresBrett(1, 6, {{0, 1}, {1, 2}});
    Setze(spiel, Turm, 0, 0, 0);
    Setze(spiel, Bauer, 0, 0, 1, 1);
    Setze(spiel, Bauer, 0, 0, 2, 1);
    Setze(spiel, Bauer, 0, 0, 3, 1);
    Setze(spiel, Koenig, 1, 0, 5);
    double s = 0.0;
    s += 4.85;  // the rook, walled in by its own pawn
    s += 1 * 0 * 0.015;
    s += 1.0;  // pawns on (0,1) and (0,2): blocked by their own pawns
    s += 1 * 0 * 0.01;
    s += 1.0;
    s += 1 * 0 * 0.01;
    s += 1.0;          // pawn on (0,3): one step to (0,4), beside the black king
    s += -1 * -0.014;  // (the double step onto the king is no capture)
    s += 1 * 1 * 0.01;
    s += -0.0;  // black king: (0,4) only
    s += -1 * 1 * 0.0025;
    s += 1 * -0.4;  // three pawns on the column: once; the rook gets no line bonus
    EXPECT_EQ(StatischeBewertung(Ki(spiel), 0), s);
}

TEST(StatischeBewertung, OpposingTeamsSeeOppositeValues) {
    TTandemBrett spiel = test::ZweiSpieler();
    test::Aufstellen(spiel, {"r..qk..r", "ppp..ppp", "..n.bn..", "...pp...", "..B.P...", "..N..N..",
                             "PPPP.PPP", "R.BQK..R"});
    const TKiBrett ki = Ki(spiel);
    const double weiss = StatischeBewertung(ki, 0);
    EXPECT_NE(weiss, 0.0);
    EXPECT_EQ(StatischeBewertung(ki, 1), -weiss);
}

TEST(StatischeBewertung, TeamZeroCountsEveryTermAgainst) {
    // Team 0 is nobody's team-mate, not even its own: both seats see the same.
    const TKiBrett ki = Ki(Linien(false, 0, 0));
    EXPECT_EQ(StatischeBewertung(ki, 0), StatischeBewertung(ki, 1));
    EXPECT_LT(StatischeBewertung(ki, 0), 0.0);
}

TEST(StatischeBewertung, SingleSeatOrNoSeatIsZero) {
    TTandemBrett spiel = test::LeeresBrett(8, 8, {{1, 1}});
    Setze(spiel, Dame, 0, 3, 3);
    EXPECT_EQ(StatischeBewertung(Ki(spiel), 1), 0.0);
    const TKiBrett ki = Ki(Linien(false));
    EXPECT_EQ(StatischeBewertung(ki, 2), 0.0);
    EXPECT_EQ(StatischeBewertung(ki, -1), 0.0);
}

TEST(StatischeBewertung, AColourWithoutPlayerTakesPartInNoTerm) {
    // Colours 0, 1 and 3 seated on a four-colour board; colour 2 has nobody.
    TTandemBrett spiel = test::LeeresBrett(8, 8, {{0, 1}, {1, 2}, {3, 2}});
    Setze(spiel, Koenig, 0, 3, 0);
    Setze(spiel, Koenig, 1, 4, 7);
    Setze(spiel, Koenig, 2, 7, 3);
    const TKiBrett ki = Ki(spiel);
    const double sauber = StatischeBewertung(ki, 0);
    // Were the empty seat counted as a colour of team 0 without a move, the
    // evaluating side would gain 7.0 in every position.
    TKiBrett leererSitzMitgezaehlt = ki;
    leererSitzMitgezaehlt.sitze[2].spieler = 99;
    EXPECT_NEAR(StatischeBewertung(leererSitzMitgezaehlt, 0) - sauber, 7.0, 1e-12);
}

TEST(StatischeBewertung, ReusedTablesGiveTheSameValue) {
    TKiBewertungsPuffer puffer;
    const TKiBrett klein = Ki(Linien(false));
    const TKiBrett gross = Ki(test::Spiel(TSpielOptionen{}, test::Spieler({1, 2, 1, 2})));
    const double a = StatischeBewertung(klein, 0, puffer);
    StatischeBewertung(gross, 1, puffer);
    EXPECT_EQ(StatischeBewertung(klein, 0, puffer), a);
}

// A position one move away scored from the record of the position before must
// give the value a fresh evaluation gives, to the last bit: every figure the
// move did not touch adds the terms it added before, in the same order.
struct TNachZugFall {
    const char* name;
    std::function<TTandemBrett()> stellung;
};

void PrintTo(const TNachZugFall& fall, std::ostream* os) {
    *os << fall.name;
}

const TNachZugFall NachZugFaelle[] = {
    {"Start8", test::stellung::Start8},           {"Middle", test::stellung::Mitte},
    {"Castling", test::stellung::Rochade},        {"TandemWithDrops", test::stellung::Tandem},
    {"FourPlayer12", test::stellung::Vierer12},   {"NoTeams", test::stellung::OhneTeams},
    {"ThreeOfFour", test::stellung::DreiVonVier}, {"Endgame", test::stellung::Endspiel},
    {"TenColours", test::stellung::ZehnFarben},
};

class BewertungNachZugTest : public ::testing::TestWithParam<TNachZugFall> {};

// Along a random game of the position, every legal move of the seat to move is
// scored both ways for every seat.
TEST_P(BewertungNachZugTest, EqualsAFreshEvaluationBitForBit) {
    TKiBrett brett = Ki(GetParam().stellung());
    std::mt19937 zufall(20261213);
    TKiBewertungsPuffer puffer;
    TKiBewertungsPuffer frisch;
    TZugListe liste;
    int verglichen = 0;
    for (int zug = 0; zug < 40; ++zug) {
        liste.clear();
        ZuegeErzeugen(brett, liste, brett.amZug);
        std::erase_if(liste, [&](const TKiZug& z) { return !ZugGueltigKi(brett, z, KiAmZug); });
        if (liste.empty()) break;
        for (int32_t sitz = 0; sitz < static_cast<int32_t>(brett.sitze.size()); ++sitz) {
            const double vorher = StandBewerten(brett, sitz, puffer);
            EXPECT_EQ(std::bit_cast<uint64_t>(vorher),
                      std::bit_cast<uint64_t>(StatischeBewertung(brett, sitz, frisch)));
            for (const TKiZug& z : liste) {
                ZugMachenKi(brett, z, true);
                const double erwartet = StatischeBewertung(brett, sitz, frisch);
                const double nachZug = BewertungNachZug(brett, sitz, z, puffer);
                ZugZuruecknehmenKi(brett, z, true);
                ASSERT_EQ(std::bit_cast<uint64_t>(nachZug), std::bit_cast<uint64_t>(erwartet))
                    << "move " << zug << " seat " << sitz << " figure " << z.figur << " to "
                    << z.nachX << "," << z.nachY;
                ++verglichen;
            }
        }
        ZugMachenKi(brett, liste[zufall() % liste.size()], true);
    }
    EXPECT_GT(verglichen, 100);
}

INSTANTIATE_TEST_SUITE_P(Stellungen, BewertungNachZugTest, ::testing::ValuesIn(NachZugFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A record of another seat, or of no board at all, is not used.
TEST(BewertungNachZug, RecordOfAnotherSeatIsNotUsed) {
    TSpielOptionen o;
    o.Tandem = false;
    TKiBrett brett = Ki(test::stellung::Neu(o, {1, 2}));
    TZugListe liste;
    ZuegeErzeugen(brett, liste, 0);
    const TKiZug zug = liste.front();
    TKiBewertungsPuffer puffer;
    ZugMachenKi(brett, zug, true);
    const double erwartet = StatischeBewertung(brett, 0);
    EXPECT_EQ(BewertungNachZug(brett, 0, zug, puffer), erwartet);  // no record yet
    ZugZuruecknehmenKi(brett, zug, true);
    StandBewerten(brett, 1, puffer);
    ZugMachenKi(brett, zug, true);
    EXPECT_EQ(BewertungNachZug(brett, 0, zug, puffer), erwartet);
}

}  // namespace
}  // namespace zorvan
