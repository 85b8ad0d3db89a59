#pragma once
// The evaluation charts beside the boards: one series per chart (the player's
// value after each move on his board, or his team's sum after every move), of
// which the last 20 values are drawn symmetric around zero in the team colour.
// The series logic and the drawing onto a bitmap; the window shows the bitmap.

#include <cstdint>
#include <string>
#include <vector>

#include "diagram/diagramm.h"
#include "diagram/zeichnen.h"
#include "platform/canvas.h"
#include "rules/spiel.h"

class QLabel;

namespace zorvan {

// `TChart`: one series; `anzahl` equals the length of x and y.
struct TChart {
    int32_t anzahl = 0;
    std::vector<double> x;
    std::vector<double> y;
    int32_t spieler = -1;  // index into the match's players, -1 none
};

// `Tanzeigechart`: a series with the image it is drawn into.
struct Tanzeigechart {
    TChart reihe;
    QLabel* bild = nullptr;
    TBitmap bitmap;
};

inline constexpr int32_t ChartSpieler = 0;
inline constexpr int32_t ChartTeam = 1;
inline constexpr int32_t ChartPunkte = 20;  // values drawn at most
inline constexpr int32_t ChartBreite = 190;
inline constexpr int32_t ChartHoehe = 61;

// The window's diagram: joined points with labels and scale, one horizontal
// marker at zero, fixed y range, 20 slots on x, orange points.
TDiagramm ChartDiagramm();

// The value chart `index` gets after a move: for the player chart the
// player's static value, for the team chart the sum over every player of his
// team.
double ChartWert(const TTandemBrett& spiel, int32_t index, int32_t spieler);

// Adds one value; its x is the new count.
void ChartAnhaengen(TChart& reihe, double wert);

// Draws the last 20 values of the series into a 190 x 61 bitmap: y range
// symmetric, at least -1..1; a short series takes 20 slots; the points in the
// colour given, then a frame around the image with the brush the drawing left.
// An empty series leaves the bare background of the diagram.
// `zahlen`, where given, receives the tick numbers written.
void ChartZeichnen(TBitmap& bild, const TDiagramm& diagramm, const TChart& reihe, int32_t farbe,
                   std::vector<TSkalenZahl>* zahlen = nullptr);

// The team colour of the series' player (white without a player).
int32_t ChartFarbe(const TTandemBrett& spiel, const TChart& reihe);

// One line per seat of the board: name, ": ", the depth-1 value rounded to
// two decimals in the locale's number text; empty for a board that is not
// valid.
std::string ChartKlickText(const TTandemBrett& spiel, int32_t brett);

}  // namespace zorvan
