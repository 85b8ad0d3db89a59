#pragma once
// Colour handling for the windows: channel split and join, shades, a
// contrasting colour for text and lines, and colour texts RRGGBB.
// Colours are int32 0x00BBGGRR (red the lowest byte); a top byte is ignored.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

struct TRGB {
    uint8_t rot = 0;
    uint8_t gruen = 0;
    uint8_t blau = 0;

    friend bool operator==(const TRGB&, const TRGB&) = default;
};

inline constexpr int32_t FarbeSchwarz = 0x000000;
inline constexpr int32_t FarbeWeiss = 0xFFFFFF;

TRGB FarbeZuRGB(int32_t farbe);
int32_t RGBZuFarbe(TRGB rgb);

// (sum over the channels of b - a) / 3, truncating toward zero.
int32_t FarbDifferenz(TRGB a, TRGB b);
// (sum over the channels of c1 - c2) / 3, truncating toward zero.
int32_t FarbAbstand(int32_t farbe1, int32_t farbe2);

// The colour itself when it stands out enough from the background, else its inverse.
int32_t KontrastFarbe(int32_t hintergrund, int32_t farbe);

int32_t FarbeInvertieren(int32_t farbe);

// promille > 0 lightens (1000 gives white), <= 0 darkens (-1000 gives black).
int32_t FarbeAufhellen(int32_t farbe, int32_t promille);

// RRGGBB -> BBGGRR, padded with "FFFFFF" and cut to six characters.
std::string HexUmordnen(std::string_view text);

// A colour text RRGGBB (digits and capital A..F) as a colour.
int32_t HexZuFarbe(std::string_view text);

}  // namespace zorvan
