#pragma once
// Piece sprites on the drawing canvas.

#include <cstdint>

#include <QImage>

#include "platform/canvas.h"

namespace zorvan {

// Blends a sprite with an alpha channel onto the canvas with its top left
// corner at (x, y); fully transparent pixels leave the canvas as it is.
void FigurBildZeichnen(TCanvas& canvas, int32_t x, int32_t y, const QImage& sprite);

// The sprite of index colour x 6 + kind at a square size of 32, 48, 64 or 96
// pixels; a null image when there is none.
QImage FigurSprite(int32_t groesse, int32_t index);

}  // namespace zorvan
