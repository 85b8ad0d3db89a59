#pragma once
// Chart sizes and series that crowd the tick numbers: small heights, wide
// and narrow ranges, negative values and a single point.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "diagram/zeichnen.h"

namespace zorvan::test {

struct TGroesse {
    int32_t breite;
    int32_t hoehe;
};

inline std::vector<TGroesse> SkalenGroessen() {
    return {{190, 61}, {120, 45}, {250, 90}, {300, 200}, {480, 150}, {150, 300}, {600, 400}};
}

struct TSkalenReihe {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    uint8_t stellen;  // decimals of both axes
};

inline std::vector<TSkalenReihe> SkalenReihen() {
    return {
        {"flach", {1, 2, 3, 4, 5, 6}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, 2},
        {"winzig", {1, 2, 3, 4, 5}, {1.0001, 1.0004, 1.0002, 1.0003, 1.0001}, 3},
        {"riesig", {-2e6, 0, 3e6, 9e6}, {-3.5e6, 2e7, 5.5e7, -1.25e6}, 2},
        {"negativ", {0.5, 1.5, 2.5, 3.5, 4.5}, {-8.25, -2.5, -6.125, -3.75, -7.5}, 3},
        {"ein Punkt", {7}, {0.25}, 2},
        {"breite Zahlen", {100000.5, 100500.25, 101000.125}, {-0.00123, 0.0456, -123.456}, 3},
    };
}

// The evaluation chart's look with automatic ranges: joined points, labels
// and scale, a dashed marker at zero.
inline TDiagramm SkalenDiagramm(const TSkalenReihe& r) {
    TDiagramm d = StandardDiagramm(true, true, false, "", "");
    d.Trennungen = {{1, 0.0, "", false}};
    d.TrennungAnzahl = 1;
    d.Punktfarbe = 0x00CCFF;
    d.Stellen = {r.stellen, r.stellen};
    d.PunktStufe = 1;
    d.Fadenkreuz = {NAN, NAN};  // no cross-hair
    return d;
}

}  // namespace zorvan::test
