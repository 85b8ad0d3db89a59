#pragma once
// Move notation: the program's own algebraic form, extended for several boards
// (board number and colour in brackets), drops from the hand, magic actions,
// promotions with a piece taken from another board and boards up to 16x16.
// Short and long form, German and English piece letters; at most 255 characters.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/spiel.h"
#include "util/punkte.h"

namespace zorvan {

// Indexed [language][kind]; a pawn has no letter.
inline constexpr std::array<std::array<std::string_view, 6>, 2> FigurBuchstabe{{
    {"", "S", "L", "T", "D", "K"},
    {"", "N", "B", "R", "Q", "K"},
}};

inline constexpr size_t NotationMaxLaenge = 255;

struct TNotationKontext {
    bool langform = false;
    uint8_t sprache = 0;           // 0 German, 1 English
    bool mehrereBretter = false;   // the match has more than one board
    int32_t breite = 0;            // of the move's source board
    int32_t hoehe = 0;
    int32_t runde = 0;             // that board's round number now
    uint8_t tandem = 0;            // copy of Tandem
    uint8_t bauerKommtDurch = 0;   // copy of BauerKommtDurch
    uint8_t neueFigur = 0;         // copy of NeueFigur
};

// Column letter 'a' + (width - 1 - x), then the row y + 1: on a board 8 wide
// x = 0 is "h". A column that has no letter on that board gives "?".
std::string FeldName(TPunkt feld, int32_t breite);

// The move's text in the given context. Kinds and colours outside their tables
// give no letter.
std::string ZugText(const TZug& zug, const TNotationKontext& kontext);

// Builds the context from the match and the move's source board. A move without
// a colour (from the network or a saved game) takes the colour of its player.
std::string ZugNotation(const TTandemBrett& spiel, const TZug& zug, uint8_t sprache,
                        bool langform);

}  // namespace zorvan
