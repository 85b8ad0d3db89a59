// A fit runs its passes over every point many times: the passes must not
// allocate; what a fit allocates it allocates once, before them.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../anforderungen.h"
#include "fit/levenberg.h"
#include "modell_beispiele.h"

namespace zorvan {
namespace {

// Allocations of one fit of the kind's example curve with at most `schritte` steps.
long FitAnforderungen(uint8_t art, int32_t schritte, TAnpassungsVerlauf& verlauf) {
    const auto beispiele = testdaten::Beispiele();
    std::vector<double> x, y;
    for (int i = 0; i < 200; ++i) {
        x.push_back(0.1 + 3.0 * i / 200.0);
        y.push_back(ModellWert(beispiele[art].modell, x.back()) + 0.01 * std::sin(37.0 * i));
    }
    TAnpassungsEinstellungen einstellungen;
    einstellungen.Modell = art;
    TAnpassungsOptionen optionen = StandardAnpassungsOptionen;
    optionen.MaxIterationen = schritte;
    TAnpassungsErgebnis e;
    const long vorher = test::Anforderungen.load();
    LevenbergMarquardt(x, y, e, optionen, einstellungen, &verlauf);
    return test::Anforderungen.load() - vorher;
}

TEST(Speicher, FitPassesAllocateNothing) {
    for (uint8_t art = 1; art < ModellAnzahl; ++art) {
        TAnpassungsVerlauf einer, viele;
        const long ersterSchritt = FitAnforderungen(art, 1, einer);
        const long alle = FitAnforderungen(art, 1000, viele);
        // The fit must really make more passes for the comparison to mean anything.
        if (viele.Durchlaeufe <= einer.Durchlaeufe) continue;
        EXPECT_EQ(alle, ersterSchritt) << "kind " << int(art);
    }
    TAnpassungsVerlauf verlauf;
    EXPECT_EQ(FitAnforderungen(9, 1000, verlauf), 0) << "the damped oscillation";
    EXPECT_EQ(FitAnforderungen(5, 1000, verlauf), 0) << "the quartic";
}

}  // namespace
}  // namespace zorvan
