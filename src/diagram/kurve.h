#pragma once
// The fitted curve clipped to the plot, and the framed box with the fitted
// coefficients, their standard errors and the mean squared residual.

#include <cstdint>

#include "diagram/zeichenbereich.h"
#include "fit/modelle.h"
#include "fit/zahltext.h"
#include "platform/canvas.h"

namespace zorvan {

// Draws the model with the canvas's pen: a straight line as one segment
// clipped to the plot rectangle, every other kind sampled once per pixel
// column, broken where a sample leaves the plot.
void KurveZeichnen(TBitmap& bild, const TZeichenbereich& bereich,
                   const TAnpassungsErgebnis& anpassung);

// The formula, one line per coefficient with its error (the "±" column only
// when some error is not 0) and, with zeigeQ, "q² = " q; white box, text's
// top left corner at pos.
void ErgebnisKasten(TBitmap& bild, const TKoeffizienten& koeffizienten, uint8_t modell,
                    const TKoeffizientenNamen& namen, TZahlenformat format, TPunkt pos, bool zeigeQ,
                    double q);

}  // namespace zorvan
