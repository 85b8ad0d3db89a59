#pragma once
// The host's side of starting a network game: the options sent to everybody
// and the five-second countdown that ends in GO.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/lobbyspieler.h"
#include "rules/optionen.h"

namespace zorvan {

// `SendeSpieleinstellung`: `BrettAnzahl` recomputed from the used entries that
// are not spectators, then the SET of the options.
std::string SpieleinstellungBauen(TSpielOptionen& optionen, const TLobbyListe& lobby,
                                  std::string_view spielname);

// One tick of the countdown (`Timer1Timer`), for all connections in order.
struct TZaehlerTakt {
    std::vector<std::string> nachrichten;
    bool weiter = false;  // keep the timer running

    friend bool operator==(const TZaehlerTakt&, const TZaehlerTakt&) = default;
};

// In the lobby: the system line with the count ("5..." down to "1...", then
// "0."), GO after the line of 0, and the count lowered by one. Once the mode
// has left the lobby (the host went back), or the count is spent, nothing is
// sent and the timer stops, so no GO can reach a later lobby.
TZaehlerTakt StartZaehlerTakt(int32_t& startZaehler, uint8_t netzmodus);

}  // namespace zorvan
