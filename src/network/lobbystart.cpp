// What the lobby and the game window send: chat, the own entry, moves and
// actions; the host's start with its countdown, and leaving the lobby.

#include <algorithm>

#include "lobby/eintraege.h"
#include "lobby/lobbytexte.h"
#include "network/netztexte.h"
#include "network/netzwerk.h"
#include "protocol/nachrichten.h"
#include "protocol/spielstart.h"
#include "protocol/zugnachricht.h"
#include "rules/abfragen.h"

namespace zorvan {

void TNetzwerk::SpeedButton10Click(const std::string& text) {
    // An empty line sends nothing. Otherwise it goes out with bereich 0 and ziel -1, the same pair
    // the host's start line uses.
    if (text.empty()) return;
    ChatSenden(text, 0, -1);
}

// The result is false when the client socket is not connected, or when a guest's socket is over
// its send cap and is aborted in `ClientSenden`.
bool TNetzwerk::ChatSenden(const std::string& text, int32_t bereich, int32_t ziel) {
    return ClientSenden(SayBauen(text, SagerClient, bereich, ziel));
}

void TNetzwerk::SpielerEinstellungSenden() {
    TLobbySpieler eigen;
    eigen.bereit = einstellungen.bereit;
    eigen.id = -1;
    eigen.team = einstellungen.team;
    eigen.wertung = HoleELO(kontext_);
    eigen.code = FindeCode(kontext_);
    eigen.zuschauer = einstellungen.zuschauer;
    eigen.reihenfolge = -1;
    // Whether the send succeeded is not reported to the caller.
    ClientSenden(RdyBauen(eigen));
}

bool TNetzwerk::ZugSenden(const TZug& zug) {
    return ClientSenden(ZugCode(zug));
}

bool TNetzwerk::AktionSenden(int32_t spieler, int32_t art, int32_t argument) {
    return ClientSenden(ActBauen(-1, spieler, art, argument));
}

void TNetzwerk::SendeSpieleinstellung() {
    const std::string set =
        SpieleinstellungBauen(kontext_.SpielOptionen, kontext_.LobbyListe, einstellungen.spielname);
    // The text is built even without a server. It is only sent while listening, and only to
    // connections `EmpfaengtRundruf` accepts.
    if (serverOffen()) BroadCast(set);
}

// The checks run in order: no players (a message), one player left over (a question), then all
// players on one team (a question). Any refusal returns false before anything is sent.
bool TNetzwerk::SpeedButton9Click() {
    const uint8_t sprache = kontext_.ProgrammOptionen.sprache;
    const TLobbyListe& lobby = kontext_.LobbyListe;
    const int32_t n = SpielerAnzahlBestimmen(lobby);
    if (n < 1) {
        anzeige_.meldung(std::string(LobbyText(kontext_, TextKeineSpieler)));
        return false;
    }
    if (EinzelnerSpielerUebrig(n, kontext_.SpielOptionen) &&
        !anzeige_.frage(NetzText(sprache, NetzUebrigTitel), NetzText(sprache, NetzUebrigFrage))) {
        return false;
    }
    // `team` takes the first used non-spectator's team. For example, teams 2, 2, 2 keep `einTeam`
    // true, while 2, 3 make it false. If no entry counts, it also stays true.
    int32_t team = -1;
    bool einTeam = true;
    for (const TLobbySpieler& e : lobby) {
        if (!e.benutzt || e.zuschauer) continue;
        if (team == -1) team = e.team;
        einTeam = einTeam && e.team == team;
    }
    if (einTeam && !anzeige_.frage(NetzText(sprache, NetzVerbuendetTitel),
                                   NetzText(sprache, NetzVerbuendetFrage))) {
        return false;
    }
    // The questions ran the event loop: the lobby may have gone meanwhile.
    if (!serverOffen() || kontext_.Netzmodus != NetzLobby) return false;
    BroadCast(SayBauen(NetzText(sprache, NetzGestartet), SagerSystem, 0, -1));
    // The count starts at 5. The constructor gives `Timer1` a one-second interval, and with
    // `echterTakt` off only explicit `Timer1Timer` calls advance it.
    StartZaehler = 5;
    zaehlerLaeuft_ = true;
    if (echterTakt) Timer1.start();
    SendeSpieleinstellung();
    return true;
}

void TNetzwerk::Timer1Timer() {
    TTiefe tiefe(*this);
    const TZaehlerTakt takt = StartZaehlerTakt(StartZaehler, kontext_.Netzmodus);
    const std::string go = GoBauen();
    for (const std::string& nachricht : takt.nachrichten) {
        // GO is not broadcast from here but through `StarteSpiel`, which also stops the timer and
        // marks the game as beginning.
        if (nachricht == go) {
            StarteSpiel();
        } else {
            BroadCast(nachricht);
        }
    }
    if (!takt.weiter) {
        Timer1.stop();
        zaehlerLaeuft_ = false;
    }
}

void TNetzwerk::StarteSpiel() {
    Timer1.stop();
    zaehlerLaeuft_ = false;
    // This is set before GO goes out, so game messages from connections arriving after it are held
    // until the host's own client has taken GO.
    spielBeginnt_ = true;
    BroadCast(GoBauen());
}

void TNetzwerk::EintragAnAlle(int32_t index) {
    const TLobbyListe& lobby = kontext_.LobbyListe;
    // Out-of-range indices and a closed server send nothing.
    if (!serverOffen() || index < 0 || static_cast<size_t>(index) >= lobby.size()) return;
    BroadCast(RdyBauen(lobby[static_cast<size_t>(index)]));
}

void TNetzwerk::Hochrunterklick(int32_t zeile, int32_t richtung) {
    if (!serverOffen()) return;
    for (const int32_t index : EintragVerschieben(kontext_.LobbyListe, zeile, richtung)) {
        EintragAnAlle(index);
    }
    anzeige_.lobbyGeaendert();
}

// Only a guest sends LEAV. `NetzModusSetzen(NetzLokal)` flushes it before disconnecting, and the
// host's server is closed there as well.
void TNetzwerk::SpeedButton17Click() {
    if (serverOffen()) {
        anzeige_.seiteZeigen(TNetzSeite::Gastgeber);
    } else if (clientOffen()) {
        anzeige_.seiteZeigen(TNetzSeite::Teilnahme);
        ClientSenden(LeavBauen(FindeCode(kontext_)));
    } else {
        anzeige_.seiteZeigen(TNetzSeite::Netzwerk);
    }
    NetzModusSetzen(NetzLokal);
}

}  // namespace zorvan
