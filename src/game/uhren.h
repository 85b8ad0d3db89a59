#pragma once
// The clocks of a match as plain routines: which clock widget shows which
// player, the clock text of the menu "Zeit", the one-second tick and the hint
// of a clock. The window puts them on its widgets.

#include <array>
#include <cstdint>
#include <string>

#include "game/ansicht.h"
#include "rules/spiel.h"

namespace zorvan {

// Board and player of each of the eight clock widgets; 255 where a clock is
// not used.
struct TUhrBelegung {
    uint8_t brett = 255;
    uint8_t spieler = 255;
    bool sichtbar = false;

    friend bool operator==(const TUhrBelegung&, const TUhrBelegung&) = default;
};
using TUhrZuordnung = std::array<TUhrBelegung, UhrAnzahl>;

// The seats of the own board first, then every other board in order, each
// starting on a new row of two; nothing when the own board is not a board of
// the match.
TUhrZuordnung UhrenVerteilen(const TTandemBrett& spiel, int32_t eigenesBrett);

// Remaining seconds as "mm:ss"; a clock below zero shows 00:00.
std::string UhrText(int32_t sekunden);

// Caption of the menu "Zeit": with more than four players the seats of the own
// board, otherwise every player; name + ": " + time + "  " each.
std::string ZeitMenueText(const TTandemBrett& spiel, int32_t eigenesBrett);

// Name, team, board and colour of the player, in the language.
std::string UhrHinweis(const TSpieler& spieler, uint8_t sprache);

// One second of play: the player to move loses a second on every board that
// runs and is not finished, as long as he still plays; one whose clock falls
// below zero loses on time. A mated or beaten mover keeps his clock, so his
// state is never overwritten. True when someone lost on time.
bool UhrenTicken(TTandemBrett& spiel);

}  // namespace zorvan
