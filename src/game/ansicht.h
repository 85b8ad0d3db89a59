#pragma once
// The board views of the game window and the records around them: one image
// on the board area, a view with its board, trays, labels and end-of-game
// overlay, a clock widget and the selection.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "rules/spiel.h"

class QLabel;

namespace zorvan {

// An image control of the board area: its pixels, place and visibility.
// A hidden one is moved off-screen and takes no input.
struct TBildFeld {
    TBitmap bild;
    TRect ort;
    bool sichtbar = false;

    void Verstecken() {
        sichtbar = false;
        ort = Bounds(-ort.Width(), -ort.Height(), ort.Width(), ort.Height());
    }
};

// A coordinate label beside the board; transparent, so only its text is drawn.
struct TKoordinatenLabel {
    std::string text;
    TRect ort;
    bool sichtbar = false;
};

inline constexpr int32_t AblagenProBrett = 4;
inline constexpr int32_t LabelsProSeite = 16;
inline constexpr int32_t AnsichtenMaximum = 4;

// `TSpielBrett`: one of the board views of a tab.
struct TSpielBrett {
    TBildFeld brett;
    std::array<TBildFeld, AblagenProBrett> ablagen;
    int32_t dx = 0;  // orientation: the pawn direction shown upwards
    int32_t dy = 1;
    std::array<uint8_t, AblagenProBrett> farbseiten{0, 1, 2, 3};  // tray side -> colour
    std::array<std::array<TKoordinatenLabel, LabelsProSeite>, AblagenProBrett> labels;
    TBildFeld ueberlagerung;  // end of game, white is transparent
};

// `TUhr`: one of the eight clock widgets.
struct TUhr {
    QLabel* bild = nullptr;
    QLabel* label = nullptr;
    uint8_t brett = 255;
    uint8_t spieler = 255;
    bool sichtbar = false;
};

inline constexpr int32_t UhrAnzahl = 8;
using TUhren = std::array<TUhr, UhrAnzahl>;

// `TAuswahl`: the selected cell and piece, and what the promotion and the
// mouse hover leave behind.
struct TAuswahl {
    int8_t ansicht = -1;
    int32_t spalte = -1;  // screen column, or the tray side
    int32_t zeile = -1;   // screen row, or the tray cell
    int8_t brett = -1;
    int32_t brettX = -1;  // board square, or (colour, cell) of a tray
    int32_t brettY = -1;
    bool inHand = false;
    bool aktiv = false;
    bool suchInHand = false;
    int16_t figur = -1;
    TZug wartenderZug;
    bool wartet = false;  // a piece from another board is to be picked
    int8_t anderesBrett = -1;
    int32_t gewaehlteArt = -1;
    int32_t anderesX = -1;
    int32_t anderesY = -1;
    int8_t schwebeAnsicht = -1;
    int32_t schwebeSpalte = -1;
    int32_t schwebeZeile = -1;
    bool schwebeInHand = false;
};

}  // namespace zorvan
