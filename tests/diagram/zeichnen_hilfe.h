#pragma once
// Diagrams for the drawing tests: red squares, blue lines, white ground, and
// the cross-hair put far away so it paints nothing unless a test asks.

#include <cmath>
#include <span>
#include <string>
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

inline TFont Schrift(const std::string& name, int32_t groesse) {
    TFont f;
    f.Name = name;
    f.Size = groesse;
    return f;
}

// Pixels of the text's cell at (x, y) that differ from the text written
// alone there on white in the given font: 0 when the image shows exactly
// that text at that place.
inline int32_t TextAbweichung(const TBitmap& bild, const TFont& schrift, int32_t x, int32_t y,
                              const std::string& text) {
    TBitmap probe(bild.Width(), bild.Height());
    probe.Canvas().Font = schrift;
    probe.Canvas().TextOut(x, y, text);
    const TSize zelle = probe.Canvas().TextExtent(text);
    return Anzahl(bild, [&](int32_t px, int32_t py, int32_t f) {
        return x <= px && px < x + zelle.cx && y <= py && py < y + zelle.cy &&
               f != probe.Canvas().Pixel(px, py);
    });
}

}  // namespace zorvan::test
