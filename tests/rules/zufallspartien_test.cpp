// Random games under random variant options, the boards checked after every
// move: a move that corrupts the grid or the pieces shows up here even where
// no scripted game goes. Seeded, so a failure repeats.

#include <random>
#include <sstream>

#include "regeltest.h"
#include "rules/gueltigkeit.h"
#include "rules/optionen.h"

namespace zorvan {
namespace {

// Every grid entry names an existing piece standing on that square, and every
// piece on the board has its grid entry.
testing::AssertionResult BretterStimmig(const TTandemBrett& spiel) {
    for (const TBrett& b : spiel.bretter) {
        if (b.feld.size() != static_cast<size_t>(b.breite) * static_cast<size_t>(b.hoehe)) {
            return testing::AssertionFailure() << "board " << int(b.brettIndex) << ": grid size";
        }
        for (int32_t x = 0; x < b.breite; ++x) {
            for (int32_t y = 0; y < b.hoehe; ++y) {
                const int16_t slot = b.feldAn(x, y);
                if (slot < 0) continue;
                if (!FigurIndexGueltig(b, slot)) {
                    return testing::AssertionFailure()
                           << "square " << x << "," << y << " names slot " << slot;
                }
                const TFigur& f = b.figuren[static_cast<size_t>(slot)];
                if (!f.existiert || f.geschlagen || f.inHand || f.x != x || f.y != y ||
                    f.slot != slot) {
                    return testing::AssertionFailure()
                           << "square " << x << "," << y << " names slot " << slot
                           << ", which stands at " << f.x << "," << f.y;
                }
            }
        }
        for (const TFigur& f : b.figuren) {
            if (!f.existiert || f.geschlagen || f.inHand) continue;
            if (!FeldAufBrett(b, {f.x, f.y}) || b.feldAn(f.x, f.y) != f.slot) {
                return testing::AssertionFailure()
                       << "slot " << f.slot << " at " << f.x << "," << f.y << " has no grid entry";
            }
        }
        if (b.amZug != -1 && !SpielerIndexGueltig(spiel, b.amZug)) {
            return testing::AssertionFailure() << "player to move " << b.amZug;
        }
    }
    return testing::AssertionSuccess();
}

bool Wurf(std::mt19937& r) {
    return r() % 2 == 1;
}

struct TAufbau {
    TSpielOptionen optionen;
    std::vector<int> teams;
};

TAufbau ZufallsAufbau(std::mt19937& r) {
    TAufbau a;
    TSpielOptionen& o = a.optionen;
    switch (r() % 3) {
        case 0:
            o.Tandem = false;
            a.teams = {1, 2};
            break;
        case 1:
            o.Tandem = true;
            a.teams = {1, 2, 1, 2};
            break;
        default:
            o.Viererschach = true;
            o.Tandem = Wurf(r);
            a.teams = {1, 2, 1, 2};
            break;
    }
    const int16_t kleinste = o.Viererschach ? 10 : 5;
    o.Breite = static_cast<int16_t>(kleinste + static_cast<int16_t>(r() % 5));
    o.Laenge = static_cast<int16_t>(kleinste + static_cast<int16_t>(r() % 5));
    o.Zauberschach = Wurf(r);
    o.Rollenspiel = Wurf(r);
    o.Explodieren = Wurf(r);
    o.Zylinder = Wurf(r);
    o.EigeneSchlagbar = Wurf(r);
    o.OhneSchach = Wurf(r);
    o.NurBetretbareSichtbar = Wurf(r);
    o.StartMischen = Wurf(r);
    o.StartVerbreitern = Wurf(r);
    o.MattEinsetzen = Wurf(r);
    o.ErhaeltSelbst = Wurf(r);
    o.ErhaeltMitspieler = Wurf(r);
    o.Teamzusammenhalt = Wurf(r);
    o.Verwandlung = static_cast<uint8_t>(r() % 12);
    o.Reichweite = static_cast<int16_t>(r() % 3 == 0 ? 2 + r() % 5 : 0);
    o.BauerKommtDurch = static_cast<uint8_t>(r() % 2);
    o.NeueFigur = static_cast<uint8_t>(r() % 2);
    o.BesiegteFiguren = static_cast<uint8_t>(r() % 3);
    o.Aufstellung = static_cast<uint8_t>(r() % 5);
    o.Zufall = {static_cast<uint32_t>(r() % 1000000000), 31, 7, 999999937};
    return a;
}

std::string Beschreibung(const TSpielOptionen& o) {
    std::ostringstream s;
    s << "tandem " << o.Tandem << " vierer " << o.Viererschach << " " << o.Breite << "x" << o.Laenge
      << " zauber " << o.Zauberschach << " rolle " << o.Rollenspiel << " explo " << o.Explodieren
      << " zylinder " << o.Zylinder << " eigene " << o.EigeneSchlagbar << " ohneSchach "
      << o.OhneSchach << " dunkel " << o.NurBetretbareSichtbar << " mischen " << o.StartMischen
      << " breit " << o.StartVerbreitern << " verwandlung " << int(o.Verwandlung) << " reichweite "
      << o.Reichweite << " neueFigur " << int(o.NeueFigur);
    return s.str();
}

TEST(Zufallspartien, BoardsStayConsistentUnderEveryVariant) {
#ifdef NDEBUG
    constexpr int partien = 300;
#else
    constexpr int partien = 25;  // unoptimised builds are slow
#endif
    constexpr int halbzuege = 80;
    std::mt19937 r(20261212);
    int gespielt = 0;
    for (int partie = 0; partie < partien; ++partie) {
        const TAufbau aufbau = ZufallsAufbau(r);
        ASSERT_EQ(SpielOptionenPruefen(aufbau.optionen), "");
        TTandemBrett spiel = test::Spiel(aufbau.optionen, test::Spieler(aufbau.teams));
        SCOPED_TRACE("game " + std::to_string(partie) + ": " + Beschreibung(aufbau.optionen));
        ASSERT_TRUE(BretterStimmig(spiel));
        std::vector<std::pair<TFigur, TZug>> zuege;
        for (int zug = 0; zug < halbzuege && spiel.phase != PhaseBeendet; ++zug) {
            zuege.clear();
            LegaleZuegeAufzaehlen(
                spiel, [&](const TFigur& f, const TZug& z) { zuege.emplace_back(f, z); });
            if (zuege.empty()) break;
            auto [figur, gewaehlt] = zuege[r() % zuege.size()];
            ASSERT_TRUE(ZugAusfuehren(spiel, figur, gewaehlt, AusfuehrenSpieler))
                << "half-move " << zug;
            ASSERT_TRUE(BretterStimmig(spiel)) << "after half-move " << zug;
            ++gespielt;
        }
    }
    // The games must really be played, not end at once for want of moves.
    EXPECT_GT(gespielt, partien * 30);
}

}  // namespace
}  // namespace zorvan
