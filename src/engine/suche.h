#pragma once
// Depth-limited alpha-beta search on the compact board, by teams: a node
// maximises when the seat to move belongs to the evaluating team and minimises
// otherwise, so boards with any number of seats alternate by team, not by ply.
// The search is deterministic: equal scores keep generation order.

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/bewertung.h"
#include "engine/kibrett.h"
#include "util/rangsortierung.h"

namespace zorvan {

inline constexpr double KiKeinZugWert = -100.0;  // a root without a legal move
inline constexpr double KiObereGrenze = 1000.0;
inline constexpr double KiUntereGrenze = -1000.0;
inline constexpr uint64_t KiFristTakt = 1024;  // static evaluations between looks at a deadline

struct TKiSuchParameter {
    int32_t tiefe = 0;  // plies searched below each root move
    // On entry the computer's player index; inside the root search his colour.
    uint8_t spieler = 0;
    double unten = KiUntereGrenze;
    double oben = KiObereGrenze;
};

// Control and counters of the searches, for the computer thread and the tests.
// The counters add up over every search that is handed the same record.
struct TKiSuchSteuerung {
    // Checked in every node: once set, the search stops and its unfinished depth
    // is discarded (the moves list stays as it was).
    const std::atomic<bool>* abbruch = nullptr;
    // Stops the same way once the node counter reaches this; 0: no limit.
    uint64_t knotenGrenze = 0;
    // Asked once every KiFristTakt static evaluations while set; true stops the
    // search the same way. A look at the clock this rare costs nothing per node.
    std::function<bool()> frist;
    bool abgebrochen = false;  // the last search was stopped (reset by each search)
    uint64_t knoten = 0;       // entries into MaxKnoten / MinKnoten
    uint64_t maxKnoten = 0;    // of which into MaxKnoten
    uint64_t bewertungen = 0;  // static evaluations
};

// One search: the private copy of the compact board it changes in place, and
// the buffers every depth reuses, so the nodes allocate no move lists.
struct TKiSuche {
    TKiBrett brett;
    TKiSuchSteuerung* steuerung = nullptr;
    TKiBewertungsPuffer bewertungsPuffer;
    std::vector<TZugListe> zuege;                    // per remaining depth
    std::vector<std::vector<TRealPaar>> schluessel;  // per remaining depth
    TRangPuffer<TRealPaar> rangPuffer;

    explicit TKiSuche(const TKiBrett& b, TKiSuchSteuerung* s = nullptr);
    double Bewerten(int32_t farbe);
    // Records the board as it stands, so that the positions one move away can
    // be scored by BewertenNach; not counted as an evaluation.
    void StandAufnehmen(int32_t farbe);
    // Bewerten of the board with `zug` made on the recorded one.
    double BewertenNach(int32_t farbe, const TKiZug& zug);
    // True once the stop flag, the node limit or the deadline has been seen;
    // stays true for this search.
    bool Abbrechen();
    // Buffers for depths 0..tiefe, made before any node holds a reference.
    void EbenenAnlegen(int32_t tiefe);

  private:
    // Asks the deadline once KiFristTakt evaluations have passed since the last question.
    bool FristVorbei();
    uint64_t naechsteFrage_ = 0;  // the evaluation count of the next question
};

double AlphaBeta(TKiSuche& suche, int32_t farbe, int32_t tiefe, double oben, double unten);
double MaxKnoten(TKiSuche& suche, int32_t farbe, int32_t tiefe, double oben, double unten);
double MinKnoten(TKiSuche& suche, int32_t farbe, int32_t tiefe, double oben, double unten);

// Scores every legal move of the parameters' colour (filling the list when it
// is empty, else re-scoring its entries in their order), sorts it best first and
// returns the best score; -100.0 when there is no legal move.
double Wurzelsuche(const TKiBrett& brett, TKiSuchParameter& parameter, TZugAuswahl& zuege,
                   TKiSuchSteuerung* steuerung = nullptr);

// The root search for a player of the match on his own board; 0.0 and nothing
// touched when the player, his board or his seat is not valid.
double BesterZug(const TTandemBrett& spiel, TKiSuchParameter& parameter, TZugAuswahl& zuege,
                 TKiSuchSteuerung* steuerung = nullptr);

// The value of the player's position for his team: static at depth 0, searched
// below; 0.0 when the player, his board or his seat is not valid.
double Bewertung(const TTandemBrett& spiel, int32_t spieler, int32_t tiefe,
                 TKiSuchSteuerung* steuerung = nullptr);

}  // namespace zorvan
