// Legality tests, trial moves and executed moves run for every move of every
// window, message and count: once their scratch copies have grown to the
// match they must not allocate.

#include <gtest/gtest.h>

#include "../anforderungen.h"
#include "regeltest.h"

namespace zorvan {
namespace {

using test::Anforderungen;

// Allocations of the second of two runs of f.
template <class F>
long ZweiterLauf(F&& f) {
    f();
    const long vorher = Anforderungen.load();
    f();
    return Anforderungen.load() - vorher;
}

TEST(Speicher, TrialsAndCountsAllocateNothingOnceWarm) {
    struct TFall {
        const char* name;
        bool tandem;
        bool vierer;
        int16_t groesse;
        std::vector<int> teams;
        // Tandem counts hand captured pieces over; a piece added to a scratch
        // copy brings a new move list, so only the enumeration is checked.
        bool zaehlen;
    };
    const TFall faelle[] = {
        {"chess", false, false, 8, {1, 2}, true},
        {"tandem", true, false, 8, {1, 2, 1, 2}, false},
        {"vierer", false, true, 12, {1, 2, 1, 2}, true},
    };
    for (const TFall& fall : faelle) {
        TSpielOptionen o;
        o.Tandem = fall.tandem;
        o.Viererschach = fall.vierer;
        o.Breite = o.Laenge = fall.groesse;
        const TTandemBrett spiel = test::Spiel(o, test::Spieler(fall.teams));
        int64_t zuege = 0;
        EXPECT_EQ(ZweiterLauf([&] {
                      LegaleZuegeAufzaehlen(spiel, [&](const TFigur&, const TZug&) { ++zuege; });
                  }),
                  0)
            << fall.name << ": legal moves";
        if (!fall.zaehlen) continue;
        EXPECT_EQ(ZweiterLauf([&] { ZugfolgenZaehlen(spiel, 3); }), 0) << fall.name << ": counting";
    }
}

}  // namespace
}  // namespace zorvan
