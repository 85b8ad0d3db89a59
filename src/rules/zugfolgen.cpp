/*
 * Counts move sequences: LegaleZuegeAufzaehlen walks every board, lists candidate squares per
 * piece and hands each move that passes the user-mode test to a callback, while Zaehlen recurses
 * over that enumeration, executing each move on a scratch copy of the match. The last ply is
 * counted without executing moves. Per-thread pools hold the scratch matches per depth and the
 * target lists per nesting level, so repeated counting reuses memory.
 */
#include "rules/zugfolgen.h"

#include <memory>
#include <vector>

#include "rules/abfragen.h"
#include "rules/ausfuehrung.h"
#include "rules/legalitaet.h"
#include "rules/probe.h"
#include "rules/zielfelder.h"
#include "rules/zugliste.h"
#include "rules/zugriff.h"

namespace zorvan {

namespace {

// Only pieces of the player to move on this board count; of pieces sharing a tray place only the
// one whose slot FigurIndexAufFeld reports there is tried.
bool ZaehltAlsZieher(const TTandemBrett& spiel, const TBrett& brett, int32_t b, const TFigur& f) {
    if (!f.existiert || f.geschlagen || f.besitzer != brett.amZug) return false;
    // Pieces of one kind in a tray share a place: the first stands for all.
    return !f.inHand || FigurIndexAufFeld(spiel, b, {f.x, f.y}, true) == f.slot;
}

// Scratch matches, one per depth, kept per thread so that counting allocates
// nothing once they have grown.
thread_local std::vector<std::unique_ptr<TTandemBrett>> stufen;

// Per thread and nesting level, the target squares of the piece being tried.
struct TZielPool {
    // Held by pointer so that growing the vector never moves a list an outer TZiele still uses.
    std::vector<std::unique_ptr<TFlaeche>> flaechen;
    // Number of TZiele alive on this thread; the next one takes the slot at this index.
    size_t tiefe = 0;
};
thread_local TZielPool zielPool;

class TZiele {
  public:
    // Slots are taken and given back last in, first out; nesting arises when the callback recurses
    // through Zaehlen into LegaleZuegeAufzaehlen again.
    TZiele() {
        if (zielPool.tiefe == zielPool.flaechen.size()) {
            zielPool.flaechen.push_back(std::make_unique<TFlaeche>());
        }
        flaeche_ = zielPool.flaechen[zielPool.tiefe++].get();
    }
    ~TZiele() { --zielPool.tiefe; }
    // A copy would give the same slot back twice in its destructor.
    TZiele(const TZiele&) = delete;
    TZiele& operator=(const TZiele&) = delete;
    TFlaeche& flaeche() { return *flaeche_; }

  private:
    TFlaeche* flaeche_;
};

// Depth 0 gives 1; if three moves each leave two replies, depth 2 returns 3 * 2 = 6.
uint64_t Zaehlen(const TTandemBrett& spiel, int32_t tiefe) {
    if (tiefe <= 0) return 1;
    uint64_t summe = 0;
    if (tiefe == 1) {
        LegaleZuegeAufzaehlen(spiel, [&summe](const TFigur&, const TZug&) { ++summe; });
        return summe;
    }
    const auto stufe = static_cast<size_t>(tiefe);
    // One scratch match per depth: the copy at depth d must stay intact while depth d - 1 works on
    // its own. unique_ptr keeps its address stable across a resize.
    if (stufen.size() <= stufe) stufen.resize(stufe + 1);
    if (!stufen[stufe]) stufen[stufe] = std::make_unique<TTandemBrett>();
    // One reference in the closure keeps it inside std::function's own room.
    struct TStand {
        const TTandemBrett& spiel;
        TTandemBrett& kopie;
        int32_t tiefe;
        uint64_t summe;
    } stand{spiel, *stufen[stufe], tiefe, 0};
    LegaleZuegeAufzaehlen(spiel, [&stand](const TFigur& figur, const TZug& zug) {
        // Refreshed before every move, because the previous move was executed on the same copy.
        SpielKopieren(stand.kopie, stand.spiel);
        TZug ausgefuehrt = zug;
        ZugAusfuehren(stand.kopie, figur, ausgefuehrt, AusfuehrenSpieler);
        stand.summe += Zaehlen(stand.kopie, stand.tiefe - 1);
    });
    return stand.summe;
}

}  // namespace

void LegaleZuegeAufzaehlen(const TTandemBrett& spiel,
                           const std::function<void(const TFigur&, const TZug&)>& f) {
    TZiele zielPlatz;
    TFlaeche& ziele = zielPlatz.flaeche();
    const TProbeVorlage vorlage(spiel);
    for (int32_t b = 0; BrettIndexGueltig(spiel, b); ++b) {
        const TBrett& brett = spiel.bretter[static_cast<size_t>(b)];
        const TSpieler* amZug = zugriff::Spieler(spiel, brett.amZug);
        if (amZug == nullptr) continue;
        for (int32_t slot = 0; FigurIndexGueltig(brett, slot); ++slot) {
            const TFigur& figur = brett.figuren[static_cast<size_t>(slot)];
            if (!ZaehltAlsZieher(spiel, brett, b, figur)) continue;
            KandidatenFelder(spiel, brett, figur, ziele, amZug->richtung);
            TZug zug;
            ZugAusFigur(zug, figur);
            for (const TPunkt ziel : ziele) {
                zug.nach.x = ziel.x;
                zug.nach.y = ziel.y;
                // Reset because the previous target may have left a promotion kind set.
                zug.umwandlungsArt = -1;
                const bool umwandeln =
                    figur.art == Bauer && !figur.inHand && spiel.optionen.NeueFigur == 0 &&
                    AufUmwandlungslinie(ziel, {brett.breite, brett.hoehe}, amZug->richtung);
                if (!ZugPruefen(spiel, figur, zug, ModusSpieler)) continue;
                if (!umwandeln) {
                    f(figur, zug);
                    continue;
                }
                // Kinds Springer to Dame (1 to 4): one legal promotion square gives four calls.
                // The test itself ran with umwandlungsArt at -1.
                for (int32_t art = Springer; art <= Dame; ++art) {
                    zug.umwandlungsArt = art;
                    f(figur, zug);
                }
            }
        }
    }
}

uint64_t ZugfolgenZaehlen(const TTandemBrett& spiel, int32_t tiefe) {
    return Zaehlen(spiel, tiefe);
}

}  // namespace zorvan
