#pragma once
// Helpers shared by the canvas's source files; not for use outside the canvas.

#include <cstdint>

#include "platform/canvas.h"

namespace zorvan {

// The pen width in pixels, 1..64.
int32_t StiftBreite(const TPen& stift);

// Coordinates are clamped to +-2^30 so that sizes and edges cannot overflow;
// GDI itself accepts far less.
TRect Begrenzt(const TRect& r);
// Clamped, with left <= right and top <= bottom.
TRect Normalisiert(const TRect& r);

// A run of pixels x0..x1 on one row; empty when x0 > x1.
struct TSpanne {
    int32_t x0 = 0;
    int32_t x1 = -1;
    bool Leer() const { return x0 > x1; }
};

// Row y of the ellipse touching the inside of the normalised box; empty outside it
// and for boxes wider or higher than 2^28.
TSpanne EllipsenSpanne(const TRect& box, int32_t y);

}  // namespace zorvan
