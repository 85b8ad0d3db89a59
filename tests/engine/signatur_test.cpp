// Signature of the search: for a fixed set of positions, the number of nodes,
// the number of static evaluations and the best score of depths 1 to 3. Any
// change of generation order, legality, evaluation or pruning shows here.
// Slow rows run only in an optimised build without sanitizers.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "engine/suche.h"
#include "kitest.h"
#include "stellungen.h"

namespace zorvan {
namespace {

using namespace test::stellung;

// One row fixes one search: the position builder, the seat that searches, the depth, whether the
// row is slow, and the node count, evaluation count and best score it must give exactly.
struct TSignatur {
    const char* name;
    // The builder is called anew for each row, so no row sees a board another row searched on.
    std::function<TTandemBrett()> stellung;
    int spieler;
    int32_t tiefe;
    bool langsam;
    uint64_t knoten;
    uint64_t bewertungen;
    // Compared with EXPECT_EQ, so this must be the exact double the search returned, printed with
    // %.17g; values close to zero stay as printed and are not rounded to 0.
    double wert;
};

// Google Test calls this to print the parameter in failure messages; it shows only name and depth,
// which together identify a row.
void PrintTo(const TSignatur& s, std::ostream* os) {
    *os << s.name << " depth " << s.tiefe;
}

class Signatur : public ::testing::TestWithParam<TSignatur> {};

// True only when NDEBUG is defined and __SANITIZE_ADDRESS__ is not; otherwise rows marked langsam
// are skipped.
bool LangsameLaufen() {
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

TEST_P(Signatur, NodesEvaluationsAndBestScore) {
    const TSignatur& s = GetParam();
    if (s.langsam && !LangsameLaufen()) GTEST_SKIP() << "slow: optimised builds only";
    const TTandemBrett spiel = s.stellung();
    // A record made for this row alone, so the counts read below belong to this one search.
    TKiSuchSteuerung steuerung;
    TZugAuswahl zuege;
    // The seat is stored as uint8_t; the bounds go here lower first, while AlphaBeta and MaxKnoten
    // elsewhere take the upper bound first.
    TKiSuchParameter parameter{s.tiefe, static_cast<uint8_t>(s.spieler), KiUntereGrenze,
                               KiObereGrenze};
    const double wert = BesterZug(spiel, parameter, zuege, &steuerung);
    // With the variable set, each row prints its measured values at round-trip precision, so a
    // changed signature can be copied back into the table bit for bit.
    if (std::getenv("ZORVAN_SIGNATUR_DRUCKEN") != nullptr) {
        std::printf("ROW %s %d %llu %llu %.17g\n", s.name, s.tiefe,
                    static_cast<unsigned long long>(steuerung.knoten),
                    static_cast<unsigned long long>(steuerung.bewertungen), wert);
    }
    EXPECT_EQ(steuerung.knoten, s.knoten);
    EXPECT_EQ(steuerung.bewertungen, s.bewertungen);
    EXPECT_EQ(wert, s.wert);
}

// Start8 and Start8Black search the same position from seat 0 and seat 1. Depth-1 rows count one
// node per root move, for example 20 for Start8, and depth 2 gives 420 = 20 + 400 there.
const TSignatur Tabelle[] = {
    TSignatur{"Start8", Start8, 0, 1, false, 20, 800, 1.7763568394002505e-14},
    TSignatur{"Start8", Start8, 0, 2, false, 420, 10219, 0.099982500000022956},
    TSignatur{"Start8", Start8, 0, 3, true, 2006, 62222, -0.0023449999999787252},
    TSignatur{"Start8Black", Start8, 1, 1, false, 20, 800, -1.7763568394002505e-14},
    TSignatur{"Start8Black", Start8, 1, 2, false, 420, 10334, 0.099982499999980323},
    TSignatur{"Start8Black", Start8, 1, 3, true, 1997, 61938, -0.0023450000000253546},
    TSignatur{"Middle", Mitte, 0, 1, false, 35, 2712, 3.3753400000000022},
    TSignatur{"Middle", Mitte, 0, 2, true, 1391, 50983, 6.3425675000000066},
    TSignatur{"Middle", Mitte, 0, 3, true, 4265, 222625, 3.3475100000000042},
    TSignatur{"Tandem", Tandem, 0, 1, false, 84, 8568, 0.19136899999999932},
    TSignatur{"Tandem", Tandem, 0, 2, true, 4368, 274548, 1.6959980000000008},
    TSignatur{"FourPlayer12", Vierer12, 0, 1, false, 27, 1458, -1.2434497875801753e-14},
    TSignatur{"FourPlayer12", Vierer12, 0, 2, true, 756, 21237, 1.0456909999999873},
    TSignatur{"FourPlayer12", Vierer12, 0, 3, true, 2121, 75774, -1.2434497875801753e-14},
    TSignatur{"Wide16", Breit16, 0, 1, false, 42, 3528, 4.4408920985006262e-15},
    TSignatur{"Wide16", Breit16, 0, 2, true, 1806, 86523, 0.20999999999999819},
    TSignatur{"Wide16", Breit16, 0, 3, true, 5685, 364441, -2.7755575615628914e-15},
    TSignatur{"Endgame", Endspiel, 1, 1, false, 11, 488, -3.4233000000000007},
    TSignatur{"Endgame", Endspiel, 1, 2, false, 255, 3376, -2.4586514999999998},
    TSignatur{"Endgame", Endspiel, 1, 3, true, 778, 19603, -3.4048275000000001},
    TSignatur{"NoTeams", OhneTeams, 0, 1, false, 40, 3200, -70.094182999999973},
    TSignatur{"NoTeams", OhneTeams, 0, 2, true, 1640, 137706, -70.218130499999972},
    TSignatur{"ThreeOfFour", DreiVonVier, 2, 1, false, 9, 304, 6.7872805000000005},
    TSignatur{"ThreeOfFour", DreiVonVier, 2, 2, false, 161, 3197, 7.9256855000000002},
    TSignatur{"ThreeOfFour", DreiVonVier, 2, 3, false, 681, 12373, 8.0964050000000007},
    TSignatur{"Castling", Rochade, 0, 1, false, 39, 3588, -6.2769450000000075},
    TSignatur{"Castling", Rochade, 0, 2, true, 1833, 74337, -2.7670625000000006}};

// Test names are built as name_depth, for example Start8Black_3, so each name and depth pair must
// be unique in the table.
INSTANTIATE_TEST_SUITE_P(Tabelle, Signatur, ::testing::ValuesIn(Tabelle), [](const auto& info) {
    return std::string(info.param.name) + "_" + std::to_string(info.param.tiefe);
});

}  // namespace
}  // namespace zorvan
