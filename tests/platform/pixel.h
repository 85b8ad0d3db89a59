#pragma once
// Small helpers for pixel tests of the canvas.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/canvas.h"

namespace zorvan::test {

inline constexpr int32_t weiss = 0xFFFFFF;
inline constexpr int32_t schwarz = 0x000000;
inline constexpr int32_t rot = 0x0000FF;
inline constexpr int32_t gruen = 0x00FF00;
inline constexpr int32_t blau = 0xFF0000;

// Every pixel's colour as one row of text per line: '.' white, '#' black, 'r', 'g',
// 'b' for the pure colours, '?' for any other; shown when a pixel test fails.
inline std::string Bildtext(const TBitmap& bild) {
    std::string text;
    for (int32_t y = 0; y < bild.Height(); ++y) {
        for (int32_t x = 0; x < bild.Width(); ++x) {
            switch (bild.Canvas().Pixel(x, y)) {
                case weiss:
                    text += '.';
                    break;
                case schwarz:
                    text += '#';
                    break;
                case rot:
                    text += 'r';
                    break;
                case gruen:
                    text += 'g';
                    break;
                case blau:
                    text += 'b';
                    break;
                default:
                    text += '?';
            }
        }
        text += '\n';
    }
    return text;
}

inline int32_t Anzahl(const TBitmap& bild,
                      const std::function<bool(int32_t x, int32_t y, int32_t farbe)>& passt) {
    int32_t n = 0;
    for (int32_t y = 0; y < bild.Height(); ++y) {
        for (int32_t x = 0; x < bild.Width(); ++x) {
            if (passt(x, y, bild.Canvas().Pixel(x, y))) ++n;
        }
    }
    return n;
}

inline int32_t AnzahlFarbe(const TBitmap& bild, int32_t farbe) {
    return Anzahl(bild, [farbe](int32_t, int32_t, int32_t f) { return f == farbe; });
}

}  // namespace zorvan::test
