#pragma once
// One decision of a computer player, on a copy of the match: the time budget,
// the draw answer, the search with rising depth and the choice of a move. The
// result is a proposal that the game window checks again and executes on the
// live match; nothing here touches the live match.

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/kibrett.h"
#include "engine/suche.h"
#include "rules/spiel.h"

namespace zorvan {

inline constexpr int32_t KiTiefeGrenze = 7;         // depths 0..6 per decision
inline constexpr double KiMindestZeit = 100.0;      // ms of searching after a finished depth
// From depth 2 on, a depth starts only when it is expected to end by 1.5 times
// the limit (see `KiTiefeErwartet`).
inline constexpr double KiUeberziehung = 1.5;
// The growth per depth while the depths before cost nothing measurable.
inline constexpr double KiWachstumUngemessen = 30.0;
// The cap lies 90 ms beyond twice the limit: 10 ms short of the 100 ms that a
// decision may take beyond it, for the stop to land and the move to be chosen.
inline constexpr double KiKappeZuschlag = 90.0;

// Milliseconds on a steady clock, with their fraction (the system clock gives
// nanoseconds), counted modulo 2^32 like a tick count: differences are taken
// modulo 2^32 ms.
using TKiUhr = std::function<double()>;
// One root search as `BesterZug` does it.
using TKiSuchFunktion = std::function<double(const TTandemBrett&, TKiSuchParameter&,
                                             TZugAuswahl&, TKiSuchSteuerung*)>;

// What a decision reads from outside: the clock and the search. Empty members
// mean the steady clock and `BesterZug`.
struct TComputerUmgebung {
    TKiUhr uhr;
    TKiSuchFunktion suche;
    // The thread runs under the idle scheduling class; off only for measurements
    // and runs that must not wait for idle processor time on a busy machine.
    bool leerlauf = true;
};

// The hand-over record: a proposal of the computer thread for the window.
struct tmussmalen {
    int32_t brett = -1;
    int32_t spieler = -1;      // the computer to move on that board
    uint64_t generation = 0;   // the window's game generation the copy belonged to
    int32_t zugAnzahl = 0;     // moves of that board in the copy
    TZugAuswahl zuege;         // sorted best first
    int32_t index = -1;        // the chosen entry
    bool remisAnnehmen = false;  // the computer accepts the draw offered to him
    bool bereit = false;
};

// The board is running and not finished, and its player to move is a computer
// who is playing (state 8).
bool ComputerAmZug(const TTandemBrett& spiel, int32_t brett);
// The match is running and some board has a computer to move.
bool ComputerArbeitDa(const TTandemBrett& spiel);

// One twentieth of the own player's average time per move, shared among the
// computers by the square root of their number, in ms. 0 while the own player
// has made no move, and when there is no own player (a computers-only game).
double ComputerBudget(const TTandemBrett& spiel, int32_t eigenerSpieler);
// The deepening goes on after a finished depth while the elapsed time has not
// exceeded this.
double ComputerZeitgrenze(double budget);
// A depth above 0 still running this long after the decision began is
// abandoned: twice the limit plus 90 ms.
double ComputerKappe(double budget);

// The time in ms the next depth is expected to take, from the times (ms) and
// static evaluations of the finished depths 0..n-1, n >= 2. The growth in
// evaluations goes by b, the evaluations of depth 1 per evaluation of depth 0:
// the replies per root move. Alpha-beta's growth alternates between steep and
// flat: depth 2, the first with cuts, grows by about b^0.7, depth 3 by about
// b^0.4, and from depth 4 on each depth by the geometric mean of the last two
// growths measured. The expected time is the last depth's times that growth,
// times 1.15 as the time per evaluation rises with depth. Where the search
// counted no evaluations the times stand in for them (and 1.15 is left out);
// where the depths before took no time, the growth is 30.
double KiTiefeErwartet(std::span<const double> ms, std::span<const uint64_t> bewertungen);

// Searches the player's moves from depth 0 upwards into `zuege` (emptied
// first), writing each depth into `suchTiefe` before its search. A depth
// abandoned at the cap leaves `zuege` as the depth before left it. False when
// the stop flag of `steuerung` ended a search: the decision is then void.
bool Vertiefen(const TTandemBrett& spiel, int32_t spieler, double budget,
               const TComputerUmgebung& umgebung, std::atomic<int32_t>& suchTiefe,
               TKiSuchSteuerung& steuerung, TZugAuswahl& zuege);

// The whole decision for the board's player to move. False (and `vorschlag`
// not to be used) when the board has no computer to move, he has no move, the
// choice is negative, or the stop flag ended the search.
bool ComputerEntscheiden(const TTandemBrett& spiel, int32_t eigenerSpieler, int32_t brett,
                         const TComputerUmgebung& umgebung, std::atomic<int32_t>& suchTiefe,
                         const std::atomic<bool>* abbruch, tmussmalen& vorschlag);

}  // namespace zorvan
