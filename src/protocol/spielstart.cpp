/*
 * Builds the host's start messages: the SET record with a board count recomputed from the lobby,
 * and the countdown ticks. The countdown's whole state is the caller's counter, which each tick
 * lowers.
 */
#include "protocol/spielstart.h"

#include <algorithm>

#include "lobby/kontext.h"
#include "protocol/nachrichten.h"
#include "protocol/spieleinstellung.h"
#include "protocol/werte.h"
#include "rules/abfragen.h"

namespace zorvan {

std::string SpieleinstellungBauen(TSpielOptionen& optionen, const TLobbyListe& lobby,
                                  std::string_view spielname) {
    const auto spieler = std::count_if(lobby.begin(), lobby.end(), [](const TLobbySpieler& e) {
        return e.benutzt && !e.zuschauer;
    });
    // The count is written back into the caller's options before the SET is built, so the record
    // sent and the host's own record agree. For example, 5 players without Viererschach give 3
    // boards.
    optionen.BrettAnzahl = BrettAnzahlBestimmen(static_cast<int32_t>(spieler), optionen);
    return SetBauen(optionen, spielname);
}

TZaehlerTakt StartZaehlerTakt(int32_t& startZaehler, uint8_t netzmodus) {
    TZaehlerTakt takt;
    // A count of 1 sends "1..." and keeps the timer running. The next tick sends "0." and GO and
    // stops it. The counter is then -1, so any later tick returns here.
    if (netzmodus != NetzLobby || startZaehler < 0) return takt;
    const std::string text = ZahlText(startZaehler) + (startZaehler > 0 ? "..." : ".");
    takt.nachrichten.push_back(SayBauen(text, SagerSystem, 0, -1));
    if (startZaehler == 0) takt.nachrichten.push_back(GoBauen());
    takt.weiter = startZaehler > 0;
    --startZaehler;
    return takt;
}

}  // namespace zorvan
