#pragma once
// Drawing a diagram onto a bitmap: background, titles, axes with their
// ticks, dashed marker lines, points, joining lines, error bars, the fitted
// curve with tangent and result box, and the cross-hair. The caller's data
// and record are never changed.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "diagram/diagramm.h"
#include "diagram/zeichenbereich.h"
#include "platform/canvas.h"

namespace zorvan {

// A tick number as written: its axis, tick (0..7, counted from the left or
// the bottom), text and cell.
struct TSkalenZahl {
    bool xAchse = true;
    int32_t tick = 0;
    std::string text;
    TRect ort;
};

// Draws with no individual error values.
void DiagrammZeichnen(TBitmap& bild, std::span<const double> x, std::span<const double> y,
                      const TDiagramm& diagramm, TZeichenbereich& bereich);
// The same, and tells which tick numbers were written and where. Every tick
// gets its mark, but a number is written only where it can be read in the
// image and keeps clear of the numbers beside it: of the 8 ticks, every one,
// else 0, 2, 5 and 7, else 0, 3 and 7, else both ends, else one end.
void DiagrammZeichnen(TBitmap& bild, std::span<const double> x, std::span<const double> y,
                      const TDiagramm& diagramm, TZeichenbereich& bereich,
                      std::vector<TSkalenZahl>& zahlen);

// The error lists give the bar of the i-th point in ascending x order for
// the mode "XY-Individuell"; a point beyond a list's end gets 0. Bereich
// receives the plot geometry (untouched when X is empty).
void DiagrammZeichnenIntern(TBitmap& bild, std::span<const double> x, std::span<const double> y,
                            std::span<const double> xFehlerListe,
                            std::span<const double> yFehlerListe, const TDiagramm& diagramm,
                            TZeichenbereich& bereich);

// Text at (x, y) with the canvas font turned by the angle in tenths of a
// degree, counter-clockwise; the font is unchanged afterwards.
void TextGedreht(TCanvas& canvas, int32_t x, int32_t y, const std::string& text, int32_t winkel);

}  // namespace zorvan
