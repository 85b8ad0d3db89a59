#pragma once
// The layout of the end-of-game box of a finished board: one line per seat
// with the team colour, the name, the board points and the state name. A
// name too long for the room is shortened with an ellipsis so that the box
// keeps within its bitmap and, where the fixed texts allow, within the board
// it is shown on.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "rules/spiel.h"

namespace zorvan {

inline constexpr int32_t SpielendeBildBreite = 500;  // the bitmap the box is cut from
inline constexpr int32_t SpielendeBildHoehe = 300;
inline constexpr const char* Auslassung = "\xE2\x80\xA6";  // "…"

struct TSpielendeZeile {
    int32_t teamFarbe = 0;
    TRect farbFeld;
    std::string name;  // shortened where needed
    TRect nameOrt;     // text cells as the canvas measures them
    std::string punkte;
    TRect punkteOrt;
    std::string zustand;
    TRect zustandOrt;
};

struct TSpielendeKasten {
    int32_t breite = 0;
    int32_t hoehe = 0;
    int32_t zeilenVersatz = 0;  // text top below the line top
    std::vector<TSpielendeZeile> zeilen;
};

// The longest start of the name, in whole UTF-8 characters and without
// trailing blanks, that fits the width with an ellipsis after it; at least
// its first character. A name that fits is returned whole.
std::string NameKuerzen(const TCanvas& c, const std::string& name, int32_t breite);

// The box of the board for a canvas whose font is set, with `platz` the
// widest box wanted (the board image's width; at most the bitmap's). The
// names share one column as wide as the widest of them after shortening.
TSpielendeKasten SpielendeKasten(const TCanvas& c, const TTandemBrett& spiel, const TBrett& brett,
                                 uint8_t sprache, int32_t platz);

// Points rounded to two decimals, without trailing zeros: "0", "1", "0.5".
std::string PunkteText(double punkte);

}  // namespace zorvan
