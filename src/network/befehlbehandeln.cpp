// The dispatcher: the server part judges and relays what connections send,
// the client part applies what the server relays.

#include <stdexcept>

#include "lobby/eintraege.h"
#include "network/netztexte.h"
#include "network/netzwerk.h"
#include "protocol/nachrichten.h"
#include "protocol/spieleinstellung.h"
#include "protocol/werte.h"
#include "protocol/zugnachricht.h"
#include "rules/abfragen.h"
#include "rules/neuesspiel.h"
#include "rules/notation.h"

namespace zorvan {

// Messages from AbsenderServer go to the client part. Any other sender is an index into
// verbindungen_, and an index outside it is ignored with true. False comes back when the server is
// closed or the connection has no socket, when a PW answer closes the connection, and after OUT.
bool TNetzwerk::BefehlBehandeln(TNachricht& nachricht, int32_t absender) {
    TTiefe tiefe(*this);
    if (absender == AbsenderServer) return ClientTeil(nachricht);
    if (absender < 0 || static_cast<size_t>(absender) >= verbindungen_.size()) return true;
    return ServerTeil(nachricht, *verbindungen_[static_cast<size_t>(absender)]);
}

// --- Server part ---

bool TNetzwerk::ServerTeil(TNachricht& n, TVerbindung& v) {
    if (!serverOffen() || !v.socket) return false;
    // The verdict depends on the situation and the connection's state. A dropped message still
    // yields true. A held one is queued with its socket rather than the connection, so
    // GehalteneWeitergeben can look the connection up again later.
    switch (VonVerbindungPruefen(Lage(), v.zustand, n)) {
        case TUrteil::Verwerfen:
            return true;
        case TUrteil::Zurueckhalten:
            gehalten_.push_back({v.socket, n});
            return true;
        case TUrteil::Annehmen:
            break;
    }
    TLobbyListe& lobby = kontext_.LobbyListe;
    switch (n.nummer) {
        case BefehlPW: {
            const TAntwort antwort = PwBeantworten(Lage(), v.zustand, PwLesen(n));
            // The answer is sent even when it closes the connection; only a PW that is kept stops
            // the join timer and sends the game settings.
            Senden(v, antwort.text);
            if (antwort.schliessen) {
                Schliessen(v, false);
                return false;
            }
            v.beitrittsUhr.stop();
            SendeSpieleinstellung();
            return true;
        }
        case BefehlNAME:
            // The name is filed under the connection's own id, not one from the message; then
            // every used name is broadcast so each client can rebuild the whole list.
            namehinzufuegen(lobby, v.zustand.name, v.zustand.id);
            NamenAnAlle();
            anzeige_.lobbyGeaendert();
            return true;
        case BefehlRDY: {
            const int32_t index = IndexZuCI(lobby, v.zustand.id);
            if (index >= 0) {
                TLobbySpieler& eintrag = lobby[static_cast<size_t>(index)];
                RdyLesen(n, eintrag);
                eintrag.id = v.zustand.id;  // line 2 of a client is -1
            }
            RdyAnAlle();
            anzeige_.lobbyGeaendert();
            return true;
        }
        case BefehlLEAV:
            ServerLeav(n);
            return true;
        case BefehlSAY:
        case BefehlMOVE:
            // SAY and MOVE are not interpreted here: the message is rebuilt and broadcast as it
            // came.
            BroadCast(NachrichtBauen(n));
            return true;
        case BefehlACT:
            AktionWeiterleiten(n);
            return true;
        default:
            return true;
    }
}

void TNetzwerk::NamenAnAlle() {
    for (const TLobbySpieler& e : kontext_.LobbyListe) {
        if (e.benutzt) BroadCast(NameBauen(e.id, e.name));
    }
}

void TNetzwerk::RdyAnAlle() {
    TLobbyListe& lobby = kontext_.LobbyListe;
    for (size_t i = 0; i < lobby.size(); ++i) {
        if (!lobby[i].benutzt) continue;
        // An entry without an order gets its index times 1000, so the entry at index 2 gets 2000;
        // all used entries are then sent again, not only the changed one.
        if (lobby[i].reihenfolge == -1) lobby[i].reihenfolge = static_cast<int32_t>(i) * 1000;
        BroadCast(RdyBauen(lobby[i]));
    }
}

void TNetzwerk::ServerLeav(const TNachricht& n) {
    const std::string code = LeavLesen(n);
    // A code not in the lobby is neither removed nor relayed, so a second LEAV for the same player
    // goes no further.
    if (!codevorhanden(kontext_.LobbyListe, code)) return;
    spielerloeschen(kontext_.LobbyListe, code);
    BroadCast(NachrichtBauen(n));
    anzeige_.lobbyGeaendert();
}

void TNetzwerk::AktionWeiterleiten(const TNachricht& n) {
    BroadCast(NachrichtBauen(n));
}

void TNetzwerk::GehalteneWeitergeben() {
    TTiefe tiefe(*this);
    spielBeginnt_ = false;
    // Each held message is judged again by the server part, in arrival order; one whose socket no
    // longer maps to a connection is dropped.
    while (!gehalten_.empty()) {
        TGehalten g = std::move(gehalten_.front());
        gehalten_.pop_front();
        if (TVerbindung* v = VerbindungVon(g.socket)) ServerTeil(g.nachricht, *v);
    }
}

// --- Client part ---

bool TNetzwerk::ClientTeil(TNachricht& n) {
    // The hook sees every server message, including those the check below drops.
    if (mitschnitt) mitschnitt(n);
    // The server has answered the login: the connection stands.
    if (n.nummer == BefehlAUTH || n.nummer == BefehlOUT) anmeldeUhr_.stop();
    const bool imSpiel = kontext_.Netzmodus == NetzSpiel;
    // The check gets the match only in game mode and nullptr otherwise.
    if (VomServerPruefen(imSpiel ? &kontext_.Spiel : nullptr, n) == TUrteil::Verwerfen) {
        return true;
    }
    switch (n.nummer) {
        case BefehlAUTH:
            ClientAuth(n);
            break;
        case BefehlOUT:
            // OUT is the only message that returns false.
            return ClientOut(n);
        case BefehlNAME:
            ClientName(n);
            break;
        case BefehlRDY:
            ClientRdy(n);
            break;
        case BefehlSET:
            ClientSet(n);
            break;
        case BefehlSAY:
            ClientSay(n);
            break;
        case BefehlLEAV:
            ClientLeav(n);
            break;
        case BefehlGO:
            ClientGo();
            break;
        case BefehlMOVE:
            ClientMove(n);
            break;
        case BefehlACT:
            AktionAnwenden(n);
            break;
        default:
            break;  // PW goes to the server only
    }
    return true;
}

std::string TNetzwerk::SpielerName() const {
    const TSpielerProfil* profil = AktuellesProfil(kontext_);
    return profil != nullptr ? profil->name : std::string("Spieler");
}

void TNetzwerk::ClientAuth(const TNachricht& n) {
    if (kontext_.Netzmodus != NetzLobby) return;
    const int32_t code = CodeLesen(n);
    if (code == AuthAngenommen) {
        // The -1 has no effect in the server part, which files the name under the connection's id.
        ClientSenden(NameBauen(-1, SpielerName()));
        anzeige_.seiteZeigen(TNetzSeite::Lobby);
        SpielerEinstellungSenden();
        return;
    }
    // Every code other than acceptance is answered with PW, with an empty password unless the
    // server asked for one.
    std::string passwort;
    if (code == AuthPasswortNoetig) {
        // A modal box: bytes arriving meanwhile wait in `Clientpuffer`.
        passwort =
            anzeige_.passwortFragen(NetzText(kontext_.ProgrammOptionen.sprache, NetzPasswortTitel));
        // The mode can change while the modal box is open; then no PW is sent.
        if (kontext_.Netzmodus != NetzLobby) return;
    }
    ClientSenden(PwBauen(passwort, SpielerName()));
}

bool TNetzwerk::ClientOut(const TNachricht& n) {
    const int32_t code = CodeLesen(n);
    // The user is told and the pages reset only in the lobby; in any mode the client is aborted
    // and an own server closed.
    if (kontext_.Netzmodus == NetzLobby) {
        const std::string text = OutText(code, kontext_.ProgrammOptionen.sprache);
        if (!text.empty()) anzeige_.meldung(text);
        if (code == OutPasswortFalsch) anzeige_.seiteZeigen(TNetzSeite::Teilnahme);
        anzeige_.optionenFreigeben(true);
        NetzModusSetzen(NetzLokal);
    }
    client_->abort();
    if (serverOffen()) ServerSchliessen();
    return false;
}

void TNetzwerk::ClientName(const TNachricht& n) {
    // Negative ids change nothing. A non-empty name is added, and an empty one removes the entry
    // when it is present; the list is redrawn either way.
    const TNamensMeldung meldung = NameLesen(n);
    // On the host the server part has changed the shared lobby already.
    if (meldung.id >= 0 && !serverOffen()) {
        if (!meldung.name.empty()) {
            namehinzufuegen(kontext_.LobbyListe, meldung.name, meldung.id);
        } else if (IndexZuCI(kontext_.LobbyListe, meldung.id) >= 0) {
            EinerWEnigerBehandeln(kontext_.LobbyListe, meldung.id);
        }
    }
    anzeige_.lobbyGeaendert();
}

void TNetzwerk::ClientRdy(const TNachricht& n) {
    if (kontext_.Netzmodus != NetzLobby) return;
    if (!serverOffen()) {
        const int32_t index = IndexZuCI(kontext_.LobbyListe, ZahlLesen(n.zeile(2), -1));
        if (index >= 0) RdyLesen(n, kontext_.LobbyListe[static_cast<size_t>(index)]);
    }
    anzeige_.lobbyGeaendert();
}

void TNetzwerk::ClientSet(const TNachricht& n) {
    if (kontext_.Netzmodus != NetzLobby) return;
    std::string spielname;
    std::string fehler;
    // SetLesen writes into kontext_.SpielOptionen; when it returns false the display is not told.
    if (!SetLesen(n, kontext_.SpielOptionen, spielname, fehler)) return;
    anzeige_.optionenErhalten(spielname);
}

void TNetzwerk::ClientSay(const TNachricht& n) {
    const TChatZeile zeile = SayLesen(n);
    // Lines marked SagerClient are not shown. A system line first locks the lobby controls and is
    // shown as it came. A player line is prefixed with the sender's name and, for a spectator,
    // ZuschauerZusatz.
    if (zeile.sender == SagerClient) return;
    std::string text;
    if (zeile.sender == SagerSystem) {
        anzeige_.startZeileErhalten();
        text = zeile.text;
    } else {
        const TLobbyListe& lobby = kontext_.LobbyListe;
        const int32_t index = IndexZuCI(lobby, zeile.sender);
        text = Nameliefern(lobby, zeile.sender);
        if (index >= 0 && lobby[static_cast<size_t>(index)].zuschauer) text += ZuschauerZusatz;
        text += ": " + zeile.text;
        const TEigeneIdentitaet& eigen = kontext_.EigeneIdentitaet;
        // Area 1 limits the line to the team in ziel and area 2 to the player index in ziel; other
        // areas reach everyone.
        if (zeile.bereich == 1 && zeile.ziel != eigen.team) return;
        if (zeile.bereich == 2 && zeile.ziel != eigen.spielerIndex) return;
    }
    const uint8_t modus = kontext_.Netzmodus;
    if (modus == NetzLobby || modus == NetzSpiel) anzeige_.chatZeile(text, modus);
}

void TNetzwerk::ClientLeav(const TNachricht& n) {
    if (!serverOffen()) spielerloeschen(kontext_.LobbyListe, LeavLesen(n));
    anzeige_.lobbyGeaendert();
}

void TNetzwerk::ClientGo() {
    // The mode becomes game before spielBeginnen runs and before held messages are replayed.
    if (kontext_.Netzmodus != NetzLobby || !clientVerbunden()) return;
    NetzModusSetzen(NetzSpiel);
    anzeige_.spielBeginnen(kontext_);
    // Game messages that reached the server before its own client started.
    if (serverOffen()) GehalteneWeitergeben();
}

void TNetzwerk::ClientMove(const TNachricht& n) {
    if (kontext_.Netzmodus != NetzSpiel) return;
    TZug zug;
    std::string fehler;
    if (!ZugLesen(n, zug, fehler)) return;
    TTandemBrett& spiel = kontext_.Spiel;
    // Debug mode echoes the move, its sender, the random state and the own seat into the game
    // chat; an unknown player index is reported instead of indexed.
    if (kontext_.Debugmodus) {
        const TEigeneIdentitaet& eigen = kontext_.EigeneIdentitaet;
        const bool spielerGueltig =
            zug.spieler >= 0 && static_cast<size_t>(zug.spieler) < spiel.spieler.size();
        anzeige_.chatZeile(
            "Empfang: " + ZugNotation(spiel, zug, kontext_.ProgrammOptionen.sprache, false) +
                " Brett: " + std::to_string(zug.von.brett),
            NetzSpiel);
        anzeige_.chatZeile(spielerGueltig
                               ? "Von " + spiel.spieler[static_cast<size_t>(zug.spieler)].name
                               : "Spieler " + std::to_string(zug.spieler) + " existiert nicht",
                           NetzSpiel);
        anzeige_.chatZeile("Zufall: " + std::to_string(spiel.optionen.Zufall.x) + " " +
                               std::to_string(spiel.optionen.Startwert),
                           NetzSpiel);
        anzeige_.chatZeile("Aktiv: Sp(" + std::to_string(eigen.spielerIndex) + ")Br(" +
                               std::to_string(eigen.brett) + ")Cl(" +
                               std::to_string(eigen.lobbyId) + ")",
                           NetzSpiel);
    }
    // The move is dropped when its board lies outside the match or no piece is found at its origin
    // square or hand slot.
    if (zug.von.brett < 0 || static_cast<size_t>(zug.von.brett) >= spiel.bretter.size()) return;
    const TBrett& brett = spiel.bretter[static_cast<size_t>(zug.von.brett)];
    const int32_t slot =
        FigurIndexAufFeld(spiel, zug.von.brett, TPunkt{zug.von.x, zug.von.y}, zug.von.inHand);
    if (slot < 0 || static_cast<size_t>(slot) >= brett.figuren.size()) return;
    const TFigur figur = brett.figuren[static_cast<size_t>(slot)];
    try {
        anzeige_.zugEmpfangen(kontext_, figur, zug);
    } catch (const std::exception&) {
        // When the display throws a std::exception, the move is handed over once more with a
        // freshly initialised piece.
        TFigur leer;
        FigurInit(leer);
        anzeige_.zugEmpfangen(kontext_, leer, zug);
    }
}

void TNetzwerk::AktionAnwenden(const TNachricht& n) {
    const TAktion aktion = AktionLesen(n);
    TTandemBrett& spiel = kontext_.Spiel;
    const int32_t p = aktion.spieler;
    // Actions of players outside the match are dropped without updating the action display.
    if (p < 0 || static_cast<size_t>(p) >= spiel.spieler.size()) return;
    switch (aktion.art) {
        case AktionRemis: {
            // Every instance applies it, whatever board the player sits on: an
            // accepted draw ends a board, and every copy of the match must see that.
            // The wire counts 0 decline, 1 accept, 2 offer, 3 withdraw.
            static constexpr int32_t RemisAktionen[4] = {2, 3, 1, 0};
            // The table turns wire numbers into the rules' numbering: wire 1 (accept) becomes 3
            // and wire 2 (offer) becomes 1; other arguments are ignored.
            if (aktion.argument >= 0 && aktion.argument <= 3) {
                anzeige_.remisAnwenden(kontext_, p, RemisAktionen[aktion.argument]);
            }
            break;
        }
        case AktionAufgabe:
            anzeige_.aufgabeAnwenden(kontext_, p);
            break;
        case AktionPause:
            // Argument 2 pauses and 0 resumes; any other value leaves the phase as it is.
            if (aktion.argument == 2) PhaseSetzen(spiel, PhasePausiert);
            if (aktion.argument == 0) PhaseSetzen(spiel, PhaseLaeuft);
            break;
        case AktionWeitergabe:
            anzeige_.weitergabeAnwenden(kontext_, p, aktion.argument);
            break;
        default:
            break;
    }
    // Reached for every action of a valid player, including kinds not handled above.
    anzeige_.aktionsAnzeigen();
}

}  // namespace zorvan
