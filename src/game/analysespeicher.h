#pragma once
// The replay store of a loaded game: the match as loaded and, after every
// move, a copy of the position, the end of the notation so far and the player
// whose value was taken. The notation, the values and the match's list of
// executed moves are kept once for the whole game; snapshot k reads their
// first parts, so they do not grow with the square of the game's length.
// Plain C++, no Qt.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/anzeigechart.h"
#include "rules/spiel.h"

namespace zorvan {

// `TAnalyseTandemBrett`: one snapshot.
struct TAnalyseTandemBrett {
    TTandemBrett stellung;         // the match after this move, its own move list empty
    int32_t zuegeAusgefuehrt = 0;  // that list is the first so many executed moves
    size_t notationEnde = 0;       // the notation up to this move is notation[0, ende)
    int32_t spieler = -1;          // the player the value was taken for
};

// `TAnalyseSpeicher`.
struct TAnalyseSpeicher {
    TTandemBrett start;  // as loaded: the saved moves in its list, none executed
    std::vector<TAnalyseTandemBrett> stellungen;
    std::string notation;             // every move's text, one after the other
    std::vector<double> werte;        // value after move i
    TMitschrift ausgefuehrt;          // the moves executed, as the rules wrote them
    std::vector<int32_t> abgewiesen;  // the indices of the moves the rules refused, in order

    int32_t Zuege() const { return start.mitschrift.anzahl; }
    bool Geladen() const { return !start.bretter.empty(); }
};

// Store above which a game is refused for replay.
inline constexpr uint64_t AnalyseSpeicherGrenze = uint64_t{512} << 20;

// The bytes the snapshots of a game of n moves from this start would take:
// each holds the position with two move lists (boards, pieces) as long as the
// game so far.
uint64_t AnalyseSpeicherSchaetzung(const TTandemBrett& start, int32_t n);

// The snapshots would pass the limit.
bool AnalyseZuGross(const TTandemBrett& start, int32_t n);
// The message that refuses such a game.
std::string AnalyseZuLangText(int32_t n, uint8_t sprache);

// The message on a loaded game whose moves the rules did not all accept: how
// many were replayed and the first one refused, with its number, its board
// (when there are several and it is one of them) and its squares, a square
// off the board said to be so; empty when none was refused.
std::string AnalyseBeschaedigtText(const TAnalyseSpeicher& speicher, uint8_t sprache);

// Round(i / Max(1, n) x 100), halves to even.
int32_t AnalyseProzent(int32_t i, int32_t n);

// "Zug 19 von 39" / "Move 19 of 39".
std::string AnalyseText(int32_t position, int32_t n, uint8_t sprache);

// The match after move i, its move list restored.
TTandemBrett AnalyseStellung(const TAnalyseSpeicher& speicher, int32_t i);
// The series of snapshot i: values 0..i at x 1..i+1, its player.
TChart AnalyseReihe(const TAnalyseSpeicher& speicher, int32_t i);
// The notation of snapshot i.
std::string AnalyseNotation(const TAnalyseSpeicher& speicher, int32_t i);
// The text move i added to the notation, with its separator; empty for a
// refused move.
std::string AnalyseZugtext(const TAnalyseSpeicher& speicher, int32_t i);

// Fills the store from the live match just loaded: start := the match; every
// move of its list is checked and executed on the live match, whose own list
// was emptied first, and a snapshot taken, also after a refused move, whose
// index goes into `abgewiesen`. The text of a move is `notation`(match after
// it, move) followed by `trenner`; `fortschritt`(i, n) runs before move i.
// True when every move was executed; false also for a game without moves.
// The caller checks the size first.
bool AnalyseSpeicherFuellen(
    TAnalyseSpeicher& speicher, TTandemBrett& spiel,
    const std::function<std::string(const TTandemBrett&, const TZug&)>& notation,
    const std::string& trenner, const std::function<void(int32_t, int32_t)>& fortschritt);

}  // namespace zorvan
