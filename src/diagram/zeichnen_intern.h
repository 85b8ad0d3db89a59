#pragma once
// The state of one drawing, shared by the files of its steps.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "diagram/diagramm.h"
#include "diagram/zeichenbereich.h"
#include "diagram/zeichnen.h"
#include "fit/modelle.h"
#include "platform/canvas.h"

namespace zorvan::zeichnung {

inline constexpr int32_t Rand = 20;
inline constexpr int32_t TickAnzahl = 8;
inline constexpr int32_t TickLaenge = 4;

struct TZeichnung {
    TBitmap& bild;
    TCanvas& c;
    const TDiagramm& d;
    TZeichenbereich& b;
    int32_t W = 0;
    int32_t H = 0;
    // Working copies; the fit may shorten X and Y.
    std::vector<double> x{};
    std::vector<double> y{};
    std::vector<double> xFehler{};
    std::vector<double> yFehler{};
    std::optional<TAnpassungsErgebnis> anpassung{};  // set when a model is fitted
    size_t anzahlGegeben = 0;                        // X values handed to the drawing
    std::vector<TSkalenZahl> zahlen{};               // the tick numbers written

    size_t Paare() const { return std::min(x.size(), y.size()); }
    std::span<double> XPaare() { return std::span(x).first(Paare()); }
    std::span<double> YPaare() { return std::span(y).first(Paare()); }
};

// Round(v) with halves to even, held within +-PixelGrenze (NaN gives the
// lower bound, far outside the image).
int32_t RundeBegrenzt(double v);

void AnpassungRechnen(TZeichnung& z);
void BeschriftungZeichnen(TZeichnung& z);
void PunkteZeichnen(TZeichnung& z);
void KurveMitTextenZeichnen(TZeichnung& z);
void FadenkreuzZeichnen(TZeichnung& z);

}  // namespace zorvan::zeichnung
