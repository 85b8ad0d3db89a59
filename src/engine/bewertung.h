#pragma once
// Static evaluation of a compact board: how good the position is for the team
// of one seat, as a sum of weighted terms, each counted with the sign of the
// team it belongs to. A colour at which no player sits takes part in no term.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/kibrett.h"

namespace zorvan {

// What one evaluation found per figure, so that a position one move away can
// be scored by recomputing only the figures whose walk the move touched.
struct TKiBewertungsStand {
    bool gueltig = false;
    int32_t sitz = -1;
    size_t worte = 0;                 // 64-bit words of one set of figures
    std::vector<double> terme;        // every figure's terms, figure after figure
    std::vector<uint32_t> termeAb;    // per figure its first term, and one past the last
    std::vector<int32_t> mobilitaet;  // per figure its counted candidates
    std::vector<uint8_t> gezaehlt;    // per figure: counted in the tables below
    std::vector<uint64_t> leser;      // per square the figures whose walk read it
    std::vector<uint64_t> beruehrt;   // the figures one move touches
    // The evaluation's tables as the recorded board left them.
    std::vector<int32_t> spalten, zeilen, arten;
    std::vector<TPunkt> koenige;
    std::vector<int8_t> vorzeichen;
    std::array<double, 6> wert{};
};

// Working tables of one evaluation, kept between calls so that an evaluation
// allocates nothing once they have grown to the board.
struct TKiBewertungsPuffer {
    std::vector<int32_t> spalten;  // [colour][column][kind]
    std::vector<int32_t> zeilen;   // [colour][row][kind]
    std::vector<int32_t> arten;    // [colour][kind]
    std::vector<int32_t> mobilitaet;
    std::vector<TPunkt> koenige;
    std::vector<uint8_t> koenigGefunden;
    std::vector<int8_t> vorzeichen;
    std::vector<uint8_t> figurTeam;       // per figure: its owner's team
    std::vector<int8_t> figurVorzeichen;  // per figure: its owner's sign, 0 unseated
    TKiBewertungsStand stand;
};

// 0.0 for a board with fewer than two seats and for a seat nobody sits at.
double StatischeBewertung(const TKiBrett& brett, int32_t sitz, TKiBewertungsPuffer& puffer);
// The same with working tables of this thread.
double StatischeBewertung(const TKiBrett& brett, int32_t sitz);

// StatischeBewertung that also keeps in the buffer's record what
// BewertungNachZug needs.
double StandBewerten(const TKiBrett& brett, int32_t sitz, TKiBewertungsPuffer& puffer);
// StatischeBewertung(brett, sitz, puffer), bit for bit, for a board that is the
// one StandBewerten saw last with `zug` made on it: only the figures whose
// candidates the move can change are walked again, the others add the terms
// they added then, in the same order.
double BewertungNachZug(const TKiBrett& brett, int32_t sitz, const TKiZug& zug,
                        TKiBewertungsPuffer& puffer);

}  // namespace zorvan
