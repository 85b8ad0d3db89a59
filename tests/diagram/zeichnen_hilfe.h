#pragma once
// Diagrams for the drawing tests: red squares, blue lines, white ground, and
// the cross-hair put far away so it paints nothing unless a test asks.

#include <cmath>
#include <span>
#include <vector>

#include "../platform/pixel.h"
#include "diagram/zeichnen.h"

namespace zorvan::test {

using V = std::vector<double>;

inline TDiagramm Testdiagramm(bool beschriftung) {
    TDiagramm d = DiagrammMitFarben(false, beschriftung, false, 0, rot, blau, weiss, "", "");
    d.Fadenkreuz = WertepaarErzeugen(NAN, NAN);  // a cross-hair nowhere
    return d;
}

inline TZeichenbereich Zeichnen(TBitmap& bild, std::span<const double> x, std::span<const double> y,
                                const TDiagramm& d) {
    TZeichenbereich b;
    DiagrammZeichnen(bild, x, y, d, b);
    return b;
}

// Pixels of a colour in the rectangle [x0, x1) x [y0, y1).
inline int32_t AnzahlIn(const TBitmap& bild, int32_t farbe, int32_t x0, int32_t y0, int32_t x1,
                        int32_t y1) {
    return Anzahl(bild, [&](int32_t x, int32_t y, int32_t f) {
        return f == farbe && x0 <= x && x < x1 && y0 <= y && y < y1;
    });
}

}  // namespace zorvan::test
