#pragma once
// The geometry of the game window's board area: square size, tray shifts,
// centring, the places of boards, trays and coordinate labels, the orientation
// of a view and which colour each tray side shows. Plain functions of numbers,
// so the layout can be checked without a window.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "rules/spiel.h"

namespace zorvan {

// What the layout of the board area depends on.
struct TAnordnungsEingabe {
    int32_t reiterBreite = 0;  // client size of the board area, tab row included
    int32_t reiterHoehe = 0;
    int32_t bretterProReiter = 1;
    int32_t brettAnzahl = 0;
    bool tandem = false;
    bool viererschach = false;
    int32_t breite = 8;  // board columns
    int32_t hoehe = 8;   // board rows
};

// Square size in pixels and its index 1..4; pixel 0 and index 0 when there is
// no board to lay out (the caller then keeps its index).
struct TFeldGroesse {
    int32_t pixel = 0;
    int32_t index = 0;
};

// The tab row takes the top of the board area.
inline constexpr int32_t ReiterZeile = 40;

TFeldGroesse FeldGroesseBestimmen(const TAnordnungsEingabe& e);
// 1 -> 32, 2 -> 48, 3 -> 64, 4 -> 96, anything else 32.
int32_t FeldGroesseAusIndex(int32_t index);

// Everything the places of one tab's views need.
struct TGeometrie {
    int32_t feld = 0;         // square size S
    int32_t schiebX = 0;      // tray shift x
    int32_t schiebY = 0;      // tray shift y
    int32_t versatzX = 0;     // centring offset x
    int32_t breite = 8;       // board columns
    int32_t hoehe = 8;        // board rows
};

// Shifts (x, y) that make room for the trays around each board.
TPunkt Verschiebungen(bool tandem, bool viererschach, int32_t breite, int32_t feld);
// Horizontal centring offset of the row of boards on one tab.
int32_t Zentrierung(const TAnordnungsEingabe& e, int32_t feld, int32_t schiebX);
// All of the above for one input.
TGeometrie GeometrieBestimmen(const TAnordnungsEingabe& e);

// Place of the board image of view v.
TRect BrettOrt(const TGeometrie& g, int32_t v);
// Place of tray `seite` (0 top, 1 bottom, 2 left, 3 right) of view v.
TRect AblageOrt(const TGeometrie& g, int32_t v, int32_t seite);
// Top left corner of label i of side 1 (rows, left of the board) or side 0
// (columns, below it), for a label of the given size.
TPunkt LabelOrt(const TGeometrie& g, int32_t v, int32_t seite, int32_t i, TSize labelGroesse);
// Text of label i of a side for a view of orientation (dx, dy).
std::string LabelText(int32_t seite, int32_t i, int32_t dx, int32_t dy, int32_t breite,
                      int32_t hoehe);

// Captions of the tabs: "Brett 1-2", "Brett 3" ... ("Board" in English).
std::vector<std::string> ReiterTexte(int32_t brettAnzahl, int32_t bretterProReiter,
                                     uint8_t sprache);

// The orientation in which the board is shown to `spieler` (an index into the
// match's players, or 255 for nobody): his pawn direction, (0, 1) when he has
// none, and (0, 1) for a turned view of a board that is not square.
TPunkt AnsichtsRichtung(const TTandemBrett& spiel, int32_t brett, int32_t spieler);

// Tray side -> colour it shows, for a view of orientation (dx, dy).
std::array<uint8_t, 4> Farbseiten(int32_t dx, int32_t dy);

// Screen cell <-> board square of a view of orientation (dx, dy) on a board of
// the given size: the view's rotation is dx, its half turn dy = 1.
TPunkt BildschirmZuBrett(TPunkt zelle, TPunkt groesse, int32_t dx, int32_t dy);
TPunkt BrettZuBildschirm(TPunkt feld, TPunkt groesse, int32_t dx, int32_t dy);

}  // namespace zorvan
