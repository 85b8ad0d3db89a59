#pragma once
// Static evaluation of a compact board: how good the position is for the team
// of one seat, as a sum of weighted terms, each counted with the sign of the
// team it belongs to. A colour at which no player sits takes part in no term.

#include <cstdint>
#include <vector>

#include "engine/kibrett.h"

namespace zorvan {

// Working tables of one evaluation, kept between calls so that an evaluation
// allocates nothing once they have grown to the board.
struct TKiBewertungsPuffer {
    std::vector<int32_t> spalten;  // [colour][column][kind]
    std::vector<int32_t> zeilen;   // [colour][row][kind]
    std::vector<int32_t> arten;    // [colour][kind]
    std::vector<int32_t> mobilitaet;
    std::vector<TPunkt> koenige;
    std::vector<int8_t> vorzeichen;
    TZugListe kandidaten;
};

// 0.0 for a board with fewer than two seats and for a seat nobody sits at.
double StatischeBewertung(const TKiBrett& brett, int32_t sitz, TKiBewertungsPuffer& puffer);
// The same with working tables of this thread.
double StatischeBewertung(const TKiBrett& brett, int32_t sitz);

}  // namespace zorvan
