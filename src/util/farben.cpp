/*
 * Splits and joins colours of the form 0x00BBGGRR and derives shades, inverses and contrast from
 * the channels. Each shade and contrast helper goes through FarbeZuRGB, which drops the top byte,
 * and back through RGBZuFarbe.
 */
#include "util/farben.h"

#include <algorithm>
#include <cstdlib>

#include "util/ziffern.h"

namespace zorvan {

TRGB FarbeZuRGB(int32_t farbe) {
    const auto wert = static_cast<uint32_t>(farbe);
    return {static_cast<uint8_t>(wert & 0xFFu), static_cast<uint8_t>((wert >> 8) & 0xFFu),
            static_cast<uint8_t>((wert >> 16) & 0xFFu)};
}

int32_t RGBZuFarbe(TRGB rgb) {
    return rgb.rot + 256 * rgb.gruen + 65536 * rgb.blau;
}

int32_t FarbDifferenz(TRGB a, TRGB b) {
    return ((b.rot - a.rot) + (b.gruen - a.gruen) + (b.blau - a.blau)) / 3;
}

int32_t FarbAbstand(int32_t farbe1, int32_t farbe2) {
    return FarbDifferenz(FarbeZuRGB(farbe2), FarbeZuRGB(farbe1));
}

int32_t KontrastFarbe(int32_t hintergrund, int32_t farbe) {
    // A mean channel difference of 25 or more in either direction keeps the colour: 0x909090 on
    // 0x808080 differs by 16 and is inverted to 0x6F6F6F.
    if (std::abs(FarbAbstand(hintergrund, farbe)) >= 25) return farbe;
    return FarbeInvertieren(farbe);
}

int32_t FarbeInvertieren(int32_t farbe) {
    // Each channel becomes 255 minus itself with no borrow, since no channel exceeds 255.
    return FarbeWeiss - RGBZuFarbe(FarbeZuRGB(farbe));
}

int32_t FarbeAufhellen(int32_t farbe, int32_t promille) {
    // Beyond +-1000 a channel would leave 0..255 and wrap round to the wrong end.
    const int32_t p = std::clamp(promille, -1000, 1000);
    const auto kanal = [p](uint8_t ch) {
        // Lightening moves the channel toward 255 and darkening scales it toward 0, both
        // truncating: channel 100 at 500 gives 177, and at -500 gives 50.
        const int32_t wert = p > 0 ? ch + ((255 - ch) * p) / 1000 : ((1000 + p) * ch) / 1000;
        return static_cast<uint8_t>(wert);
    };
    const TRGB rgb = FarbeZuRGB(farbe);
    return RGBZuFarbe({kanal(rgb.rot), kanal(rgb.gruen), kanal(rgb.blau)});
}

std::string HexUmordnen(std::string_view text) {
    std::string sechs = std::string(text) + "FFFFFF";
    sechs.resize(6);
    // Short input is padded before the swap: "A1B2" becomes "A1B2FF" and then "FFB2A1".
    return sechs.substr(4, 2) + sechs.substr(2, 2) + sechs.substr(0, 2);
}

int32_t HexZuFarbe(std::string_view text) {
    TZiffernfolge ziffern;
    // After reordering, the blue digits stand first, so the text read in base 16 has the
    // 0x00BBGGRR layout.
    TextZuZiffern(HexUmordnen(text), 16, ziffern);
    // Six digits of at most 255 each stay far below 2^31.
    return static_cast<int32_t>(ZiffernZuZahl(ziffern));
}

}  // namespace zorvan
