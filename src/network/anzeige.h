#pragma once
// What network play shows and asks: the seam between the dispatcher and the
// windows. The main and game windows implement it; tests use the plain
// version below, which starts the match and executes received moves through
// the rules and records the rest.

#include <cstdint>
#include <optional>
#include <string>

#include "lobby/kontext.h"
#include "rules/spiel.h"

namespace zorvan {

// Pages of the main window that network play switches between.
enum class TNetzSeite { Netzwerk, Gastgeber, Teilnahme, Lobby };

// Host panel, lobby controls and settings the network reads when it acts.
struct TNetzEinstellungen {
    int32_t port = 80;                  // "benutzer.ini" "Einstellung" / "Port"
    bool passwortNoetig = false;        // `CheckBox1`
    std::string passwort = "Gkfliqtw";  // `Edit2`
    int32_t maxSpieler = 4;             // `SpinEdit1`
    std::string spielname;              // `Edit3`
    bool bereit = false;                // `CheckBox2`
    int32_t team = 1;                   // `SpinEdit2`
    bool zuschauer = false;             // "Als Zuschauer einklinken"
};

class TNetzAnzeige {
  public:
    virtual ~TNetzAnzeige() = default;

    // The lobby entries changed: rebuild the list view.
    virtual void lobbyGeaendert() {}
    // A chat line for the lobby memo (mode 1) or the game window's chat (mode 2).
    virtual void chatZeile(const std::string& /*text*/, uint8_t /*netzmodus*/) {}
    // The masked password question; empty when cancelled.
    virtual std::string passwortFragen(const std::string& /*titel*/) { return {}; }
    // An information box (OUT text, connection failures).
    virtual void meldung(const std::string& /*text*/) {}
    // A Yes/No question, No by default.
    virtual bool frage(const std::string& /*titel*/, const std::string& /*text*/) { return true; }
    virtual void seiteZeigen(TNetzSeite /*seite*/) {}
    // The options arrived (SET): captions and option controls.
    virtual void optionenErhalten(const std::string& /*spielname*/) {}
    // Option pages editable or not (`Aktivieren`).
    virtual void optionenFreigeben(bool /*an*/) {}
    // "Spiel starten" enabled and the order arrows shown: on the host only.
    virtual void gastgeberSteuerung(bool /*an*/) {}
    // The options dialog's pages locked while a network mode is on.
    virtual void einfrieren(bool /*an*/) {}
    // Mode 1 entered from another mode: untick the ready box.
    virtual void bereitAbwaehlen() {}
    // The host's system line arrived: close the game window, lock the ready
    // box and the team selector.
    virtual void startZeileErhalten() {}
    // GO: start the match from the lobby, show the game window.
    virtual void spielBeginnen(TAnwendungsKontext& kontext);
    // A relayed move for the game window (`ZugEmpfangsverarbeitung`); the
    // plain version checks it as a user move and executes it.
    virtual void zugEmpfangen(TAnwendungsKontext& kontext, const TFigur& figur, const TZug& zug);
    // A relayed resignation: the player's state becomes "Aufgegeben". The
    // plain version sets it through the rules; the game window also shows the
    // result as for a local resignation.
    virtual void aufgabeAnwenden(TAnwendungsKontext& kontext, int32_t spieler);
    // A relayed draw action of the rules' numbering (0 withdraw, 1 offer,
    // 2 decline, 3 accept), whatever board the player sits on: every copy of
    // the match makes it. The plain version calls the rules; the game window
    // also shows a finished board's result.
    virtual void remisAnwenden(TAnwendungsKontext& kontext, int32_t spieler, int32_t aktion);
    // A relayed pass of hand pieces (`HandfigurWeitergeben`: a slot of the
    // player's board, or his whole hand); nothing when it is not valid. The
    // plain version passes through the rules; the game window also redraws.
    virtual void weitergabeAnwenden(TAnwendungsKontext& kontext, int32_t spieler, int32_t slot);
    // Draw offers and pause changed (`Remisanzeigeangleichen`, `PauseAnzeigeAngleichen`).
    virtual void aktionsAnzeigen() {}
    // The server connection was lost during the game (`AktionsAnzeigeAngleichen`).
    virtual void verbindungVerloren() {}
};

}  // namespace zorvan
