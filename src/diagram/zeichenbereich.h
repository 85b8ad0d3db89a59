#pragma once
// Plot geometry of a drawn diagram, and the mapping between world values
// and pixels. World y grows upwards, pixel y downwards.

#include <cstdint>
#include <optional>

#include "fit/wertepaar.h"
#include "util/punkte.h"

namespace zorvan {

struct TZeichenbereich {
    uint16_t Hoehe = 0;   // image height
    uint16_t Breite = 0;  // image width
    double XMin = 0.0;    // world ranges used
    double XMax = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;
    int32_t FeldBreite = 0;  // Breite - RandLinks - Rand
    int32_t FeldHoehe = 0;   // Hoehe - RandLinks - Rand
    uint16_t Rand = 0;       // top and right margin
    uint16_t RandLinks = 0;  // left and bottom margin

    friend bool operator==(const TZeichenbereich&, const TZeichenbereich&) = default;
};

// Pixel coordinates stay within +-2^30, so a far-off value lands far outside
// the image, never wrapped back into it, and small offsets cannot overflow.
inline constexpr int32_t PixelGrenze = 1 << 30;

// Round((v - lo) * n / (hi - lo)), halves to even, held within +-PixelGrenze;
// 0 when hi = lo or the result is not a number.
int32_t Skalieren(int32_t n, double lo, double hi, double v);

// The pixel of a world point; (0, 0) when a coordinate is not finite or the
// result is not a number.
TPunkt WeltZuPixel(const TZeichenbereich& bereich, TWertepaar welt);
// The same, but nothing for a value that is not finite and where
// WeltZuPixel gives its (0, 0) for a failure, so the drawing leaves such a
// point out instead of painting it at the corner.
std::optional<TPunkt> WeltZuPixelGeprueft(const TZeichenbereich& bereich, TWertepaar welt);

// lo + (hi - lo) * n / d; lo for a span d of 0.
double PixelZuWelt(int32_t n, double lo, double hi, double d);

// Inside the plot area, its edges included.
bool ImZeichenfeld(const TZeichenbereich& bereich, TPunkt p);
// Inside the image.
bool ImBild(const TZeichenbereich& bereich, TPunkt p);

}  // namespace zorvan
