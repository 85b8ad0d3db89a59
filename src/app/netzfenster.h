#pragma once
// Network play in the windows: the main window's network buttons and lobby
// controls drive the sockets, and what the dispatcher shows lands in the main
// and game windows. Also the game window's link to the sockets.

#include <QObject>
#include <QPointer>

#include "game/netzanbindung.h"
#include "network/anzeige.h"
#include "network/netzwerk.h"

namespace zorvan {

class TForm1;
class TForm2;

class TNetzFenster : public QObject, public TNetzAnzeige, public TNetzAnbindung {
    Q_OBJECT

  public:
    // Owned by the main window; hooks itself into both windows.
    TNetzFenster(TAnwendungsKontext& kontext, TForm1& form1, TForm2* form2);
    // Takes its hooks out of both windows.
    ~TNetzFenster() override;

    TNetzwerk& netz() { return netz_; }

    // --- What the dispatcher shows ---
    void lobbyGeaendert() override;
    void chatZeile(const std::string& text, uint8_t netzmodus) override;
    std::string passwortFragen(const std::string& titel) override;
    void meldung(const std::string& text) override;
    bool frage(const std::string& titel, const std::string& text) override;
    void seiteZeigen(TNetzSeite seite) override;
    void optionenErhalten(const std::string& spielname) override;
    void optionenFreigeben(bool an) override;
    void gastgeberSteuerung(bool an) override;
    void einfrieren(bool an) override;
    void bereitAbwaehlen() override;
    void startZeileErhalten() override;
    void spielBeginnen(TAnwendungsKontext& kontext) override;
    void zugEmpfangen(TAnwendungsKontext& kontext, const TFigur& figur, const TZug& zug) override;
    void aufgabeAnwenden(TAnwendungsKontext& kontext, int32_t spieler) override;
    void remisAnwenden(TAnwendungsKontext& kontext, int32_t spieler, int32_t aktion) override;
    void weitergabeAnwenden(TAnwendungsKontext& kontext, int32_t spieler, int32_t slot) override;
    void aktionsAnzeigen() override;
    void verbindungVerloren() override;

    // --- The game window's link ---
    void ZugSenden(const TZug& zug) override;
    void AktionSenden(int32_t spieler, int32_t art, int32_t argument) override;
    void ChatSenden(const std::string& text, int32_t bereich, int32_t ziel) override;
    bool ClientVerbunden() const override;
    bool ServerOffen() const override;

  private:
    // Host panel and lobby controls into the network's settings.
    void EinstellungenLesen();

    TAnwendungsKontext& kontext_;
    TForm1& form1_;
    QPointer<TForm1> form1Lebt_;  // empty once the main window is being taken down
    QPointer<TForm2> form2_;
    TNetzwerk netz_;
};

}  // namespace zorvan
