#pragma once
// The analog clock face of a player's clock.

#include <cstdint>

#include "platform/canvas.h"

namespace zorvan {

struct TUhrDaten {
    int32_t Wert = 0;     // time used or left
    int32_t Gesamt = 0;   // the full time
    int32_t Groesse = 0;  // side of the square bitmap in pixels
    bool OhneFuellung = false;
};

// Sizes the bitmap to the clock and draws the face in the canvas's brush with a
// pen that stands out from it, and one hand for Wert / Gesamt of a full turn,
// clockwise from 12 o'clock. With Gesamt 0 no hand is drawn.
void UhrMalen(TBitmap& bild, const TUhrDaten& uhr);

}  // namespace zorvan
