/*
 * Draws an analog clock face into a bitmap: an optional fill, an outlined circle and one hand from
 * the centre.
 */
#include "platform/uhr.h"

#include <cmath>
#include <numbers>

#include "util/farben.h"

namespace zorvan {

void UhrMalen(TBitmap& bild, const TUhrDaten& uhr) {
    bild.SetSize(uhr.Groesse, uhr.Groesse);
    TCanvas& c = bild.Canvas();
    const int32_t r = bild.Width() / 2;
    c.Pen.Color = KontrastFarbe(c.Brush.Color, FarbeSchwarz);
    // Filling up to the brush colour clears a previous face and its surroundings.
    if (!uhr.OhneFuellung) {
        c.FloodFill(bild.Width() / 2, bild.Height() / 2, c.Brush.Color, TFillStyle::Border);
    }
    c.Ellipse(0, 0, bild.Width(), bild.Height());
    if (uhr.Gesamt == 0) return;
    // The angle is Wert/Gesamt of a full turn, clockwise from 12. With radius 20, a quarter turn
    // gives x = 40 and y = 20.
    const double winkel = 2 * std::numbers::pi * (static_cast<double>(uhr.Wert) / uhr.Gesamt);
    const auto x = static_cast<int32_t>(std::nearbyint(std::sin(winkel) * r)) + r;
    const auto y = static_cast<int32_t>(std::nearbyint(-std::cos(winkel) * r)) + r;
    c.MoveTo(r, r);
    c.LineTo(x, y);
}

}  // namespace zorvan
