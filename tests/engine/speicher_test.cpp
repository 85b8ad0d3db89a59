// The evaluation and make/take back run at every node of the search: once their
// buffers have grown to the board they must not allocate.

#include <gtest/gtest.h>

#include "engine/bewertung.h"
#include "engine/kizuege.h"
#include "../anforderungen.h"
#include "engine/suche.h"
#include "kitest.h"

namespace zorvan {
namespace {

using test::Anforderungen;

// Anforderungen is read before and after the second of two identical passes; only the second pass
// is measured.
TEST(Speicher, EvaluationAndMakeTakeBackAllocateNothing) {
    TSpielOptionen optionen;
    optionen.Tandem = false;
    const TTandemBrett spiel = test::Spiel(optionen, test::Spieler({1, 2}));
    TKiBrett brett = test::Ki(spiel);
    TKiBewertungsPuffer puffer;
    TZugListe liste;
    // Reserved ahead, so the list's own growth does not fall into the measured pass.
    liste.reserve(512);
    // One pass generates the moves of each of the two seats and makes, evaluates and takes back
    // every legal one. The board ends as it began, so both passes do the same work.
    auto durchgang = [&] {
        for (int sitz = 0; sitz < 2; ++sitz) {
            brett.amZug = static_cast<int8_t>(sitz);
            liste.clear();
            ZuegeErzeugen(brett, liste, sitz);
            for (const TKiZug& zug : liste) {
                // Pseudo-legal moves that fail the legality check are skipped, as in the search.
                if (!ZugGueltigKi(brett, zug, KiAmZug)) continue;
                ZugMachenKi(brett, zug, true);
                StatischeBewertung(brett, 0, puffer);
                ZugZuruecknehmenKi(brett, zug, true);
            }
        }
    };
    durchgang();  // the buffers grow to the board
    const long vorher = Anforderungen.load();
    durchgang();
    EXPECT_EQ(Anforderungen.load() - vorher, 0);
}

// The first search grows the search buffers for depth 3; the second, identical search must
// allocate nothing.
TEST(Speicher, SearchAllocatesNothingOnceItsBuffersHaveGrown) {
    TSpielOptionen optionen;
    optionen.Tandem = false;
    const TTandemBrett spiel = test::Spiel(optionen, test::Spieler({1, 2}));
    TKiSuche suche(test::Ki(spiel));
    // The levels are laid out for depth 3 before the first search runs.
    suche.EbenenAnlegen(3);
    // The upper bound comes first, as in the other AlphaBeta calls.
    const double erste = AlphaBeta(suche, 0, 3, 1e9, -1e9);
    const long vorher = Anforderungen.load();
    const double zweite = AlphaBeta(suche, 0, 3, 1e9, -1e9);
    EXPECT_EQ(Anforderungen.load() - vorher, 0);
    // An equal result shows the first search left no state that changes the second.
    EXPECT_EQ(erste, zweite);
}

}  // namespace
}  // namespace zorvan
