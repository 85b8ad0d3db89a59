/*
 * Connects the main window's network controls to the sockets and routes what the network reports
 * back into the main and game windows. The constructor fills the main window's hook members with
 * lambdas that capture this. Each lambda first copies the host panel and lobby fields into the
 * network's settings via EinstellungenLesen, then calls TNetzwerk. The TNetzAnzeige overrides show
 * lobby, chat and game events. Game events go to the game window when one exists, otherwise to the
 * base class behaviour. The destructor detaches from the game window and, if the main window still
 * lives, clears the hooks it lists.
 */
#include "app/netzfenster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTcpSocket>

#include "app/fensterhilfe.h"
#include "app/form1.h"
#include "game/form2.h"
#include "game/klartext.h"
#include "game/meldung.h"

namespace zorvan {

namespace {

// Converts a std::string to a QString, reading its bytes as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Appends a line and scrolls to it.
void Anhaengen(QPlainTextEdit* memo, const std::string& text) {
    // With no memo, for example when there is no game window, the line is dropped.
    if (memo == nullptr) return;
    memo->appendPlainText(Q(text));
    // Moving the scroll bar to its maximum after appending keeps the newest line in view.
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}

}  // namespace

// Members are initialized in declaration order. netz_ comes last and receives this object as its
// display. form1Lebt_ watches the main window so the destructor can tell whether the hooks still
// exist.
TNetzFenster::TNetzFenster(TAnwendungsKontext& kontext, TForm1& form1, TForm2* form2)
    : QObject(nullptr),
      kontext_(kontext),
      form1_(form1),
      form1Lebt_(&form1),
      form2_(form2),
      netz_(kontext, *this) {
    // The host's game is announced on the open-games list while its lobby is open.
    // The lobby replaces the host panel at once, not when the own login comes
    // back: a second "Einleiten" meanwhile would tear the open server down.
    form1_.einleiten = [this] {
        // An open server means a lobby is already hosted. Returning here keeps a second press from
        // restarting it.
        if (netz_.serverOffen()) return;
        EinstellungenLesen();
        // If hosting fails, the page stays unchanged and no announcement is made.
        if (!netz_.Hosten()) return;
        // The host's own client is in at the loopback address; the join page shows it.
        form1_.Edit1->setText("127.0.0.1");
        form1_.SeiteZeigen(form1_.GroupBox6);
        // The lobby title comes from the game name typed in Edit3.
        form1_.GroupBox6->setTitle(KlartextBeschriftung(form1_.Edit3->text()));
        // The announcement is uploaded only after Hosten has succeeded.
        form1_.AnkuendigungHochladen();
    };
    form1_.verbinden = [this] {
        EinstellungenLesen();
        // Connects to whatever address is in Edit1.
        netz_.Verbinden(form1_.Edit1->text().toStdString());
    };
    form1_.spielStarten = [this] {
        EinstellungenLesen();
        // The announcement is removed only when the start call reports true.
        if (netz_.SpeedButton9Click()) form1_.AnkuendigungLoeschen();
    };
    form1_.chatSenden = [this] {
        const std::string text = form1_.Edit4->text().toStdString();
        // An empty line is neither sent nor cleared.
        if (text.empty()) return;
        netz_.SpeedButton10Click(text);
        // After sending, focus returns to the input field and the field is emptied, ready for the
        // next line.
        form1_.Edit4->setFocus();
        form1_.Edit4->clear();
    };
    form1_.lobbyVerlassen = [this] {
        // Whether this side hosts is read before the leave call, which may close the server;
        // afterwards the announcement removal depends on it.
        const bool gastgeber = netz_.serverOffen();
        // The host may leave before his own client is in: the attempt ends
        // here, else it fails on the closed server with a connection message.
        if (QTcpSocket* client = netz_.clientSocket();
            client != nullptr && client->state() != QAbstractSocket::ConnectedState) {
            // abort drops the pending attempt at once, without waiting for a graceful close.
            client->abort();
        }
        netz_.SpeedButton17Click();
        if (gastgeber) form1_.AnkuendigungLoeschen();
    };
    // The connection count is narrowed to int32_t for the hook's return type.
    form1_.offeneVerbindungen = [this] { return static_cast<int32_t>(netz_.verbindungsAnzahl()); };
    form1_.serverOffen = [this] { return netz_.serverOffen(); };
    form1_.clientVerbunden = [this] { return netz_.clientVerbunden(); };
    form1_.rdyAnAlle = [this](int32_t index) { netz_.EintragAnAlle(index); };
    form1_.spielerEinstellungSenden = [this] {
        EinstellungenLesen();
        netz_.SpielerEinstellungSenden();
    };
    form1_.spieleinstellungSenden = [this] {
        EinstellungenLesen();
        netz_.SendeSpieleinstellung();
    };
    // Only the local mode is passed on to the network. Any other value is ignored here.
    form1_.netzModusSockets = [this](uint8_t modus) {
        if (modus == NetzLokal) netz_.NetzModusSetzen(NetzLokal);
    };
    // Registers this object as the game window's network link, if a game window exists.
    if (form2_) form2_->NetzAnbindungSetzen(this);
}

TNetzFenster::~TNetzFenster() {
    // The game window is unhooked first. form2_ is a QPointer, so it is already null if that
    // window has been destroyed.
    if (form2_) form2_->NetzAnbindungSetzen(nullptr);
    // offeneVerbindungen is not reset here or below.
    if (form1Lebt_.isNull()) return;  // the main window is gone, and its hooks with it
    for (auto* hook : {&form1_.einleiten, &form1_.verbinden, &form1_.spielStarten,
                       &form1_.chatSenden, &form1_.lobbyVerlassen, &form1_.spielerEinstellungSenden,
                       &form1_.spieleinstellungSenden}) {
        *hook = nullptr;
    }
    form1_.serverOffen = nullptr;
    form1_.clientVerbunden = nullptr;
    form1_.rdyAnAlle = nullptr;
    form1_.netzModusSockets = nullptr;
}

void TNetzFenster::EinstellungenLesen() {
    // The port comes from the main window's preferred fields. The remaining settings are read
    // straight from the controls. Spectator mode comes from the program options, not from the
    // panel.
    TNetzEinstellungen& e = netz_.einstellungen;
    const TBevorzugteEinstellungen felder = form1_.bevorzugteFelder();
    e.port = felder.Port;
    e.passwortNoetig = form1_.CheckBox1->isChecked();
    e.passwort = form1_.Edit2->text().toStdString();
    e.maxSpieler = form1_.SpinEdit1->value();
    e.spielname = form1_.Edit3->text().toStdString();
    e.bereit = form1_.CheckBox2->isChecked();
    e.team = form1_.SpinEdit2->value();
    e.zuschauer = kontext_.ProgrammOptionen.alsZuschauer;
}

void TNetzFenster::lobbyGeaendert() {
    form1_.namenaktualisieren();
}

void TNetzFenster::chatZeile(const std::string& text, uint8_t netzmodus) {
    // Lobby chat goes to the main window's memo and in-game chat to the game window's memo. Any
    // other mode, or game chat without a game window, is dropped.
    if (netzmodus == NetzLobby) Anhaengen(form1_.Memo1, text);
    if (netzmodus == NetzSpiel && form2_) Anhaengen(form2_->Memo1(), text);
}

std::string TNetzFenster::passwortFragen(const std::string& titel) {
    const std::optional<QString> text =
        EingabeFragen(&form1_, Q(titel), QString(), QString(), true);
    // A cancelled dialog yields an empty password.
    return text ? text->toStdString() : std::string();
}

void TNetzFenster::meldung(const std::string& text) {
    QString zeilen = Q(text);
    // Network texts separate lines with CR. Turning each CR into LF makes them show as separate
    // lines in the notice.
    zeilen.replace('\r', '\n');
    HinweisZeigen(&form1_, zeilen);
}

bool TNetzFenster::frage(const std::string& titel, const std::string& text) {
    return form1_.Wirklich(Q(titel), Q(text));
}

void TNetzFenster::seiteZeigen(TNetzSeite seite) {
    // Each network page maps to one group box of the main window.
    switch (seite) {
        case TNetzSeite::Netzwerk:
            form1_.SeiteZeigen(form1_.GroupBox2);
            break;
        case TNetzSeite::Gastgeber:
            form1_.SeiteZeigen(form1_.GroupBox5);
            break;
        case TNetzSeite::Teilnahme:
            form1_.SeiteZeigen(form1_.GroupBox3);
            break;
        case TNetzSeite::Lobby:
            form1_.SeiteZeigen(form1_.GroupBox6);
            break;
    }
}

void TNetzFenster::optionenErhalten(const std::string& spielname) {
    // The received game name becomes both the lobby title and the game window's title.
    form1_.GroupBox6->setTitle(KlartextBeschriftung(Q(spielname)));
    if (form2_) form2_->setWindowTitle(KlartextTitel(Q(spielname)));
    // The options are handed over only after both titles are set.
    form1_.SpielOptionenAbgeben();
}

void TNetzFenster::optionenFreigeben(bool an) {
    form1_.Aktivieren(an);
}

void TNetzFenster::gastgeberSteuerung(bool an) {
    // Only the host may press the start button and see the spin button.
    form1_.SpeedButton9->setEnabled(an);
    form1_.SpinButton1->setVisible(an);
}

void TNetzFenster::einfrieren(bool an) {
    form1_.Freeze(an);
}

void TNetzFenster::bereitAbwaehlen() {
    // Unchecking ready makes the team choice editable again.
    form1_.CheckBox2->setChecked(false);
    form1_.SpinEdit2->setEnabled(true);
}

void TNetzFenster::startZeileErhalten() {
    // When a start line arrives, an open game window is closed, and ready and team are locked
    // until the game runs.
    if (form2_ && form2_->isVisible()) form2_->close();
    form1_.CheckBox2->setEnabled(false);
    form1_.SpinEdit2->setEnabled(false);
}

void TNetzFenster::spielBeginnen(TAnwendungsKontext&) {
    // starteLokalesSpiel is optional and is called only if set, before undlos.
    if (form1_.starteLokalesSpiel) form1_.starteLokalesSpiel();
    form1_.undlos();
    if (form2_) form2_->Gehezueigenemreiter();
}

void TNetzFenster::zugEmpfangen(TAnwendungsKontext& kontext, const TFigur& figur, const TZug& zug) {
    // Without a game window, the base class handles the move.
    if (!form2_) {
        TNetzAnzeige::zugEmpfangen(kontext, figur, zug);
        return;
    }
    // The game window gets its own copy of the move, so the caller's move stays as it was.
    TZug kopie = zug;
    form2_->ZugEmpfangsverarbeitung(figur, kopie, true);
}

void TNetzFenster::aufgabeAnwenden(TAnwendungsKontext& kontext, int32_t spieler) {
    if (!form2_) {
        TNetzAnzeige::aufgabeAnwenden(kontext, spieler);
        return;
    }
    form2_->SpielerAufgeben(spieler);
}

void TNetzFenster::remisAnwenden(TAnwendungsKontext& kontext, int32_t spieler, int32_t aktion) {
    if (!form2_) {
        TNetzAnzeige::remisAnwenden(kontext, spieler, aktion);
        return;
    }
    form2_->RemisAnwenden(spieler, aktion);
}

void TNetzFenster::weitergabeAnwenden(TAnwendungsKontext& kontext, int32_t spieler, int32_t slot) {
    if (!form2_) {
        TNetzAnzeige::weitergabeAnwenden(kontext, spieler, slot);
        return;
    }
    form2_->WeitergabeAnwenden(spieler, slot);
}

void TNetzFenster::aktionsAnzeigen() {
    // Draw and pause displays are refreshed only when a game window exists.
    if (!form2_) return;
    form2_->Remisanzeigeangleichen();
    form2_->PauseAnzeigeAngleichen();
}

void TNetzFenster::verbindungVerloren() {
    if (form2_) form2_->AktionsAnzeigeAngleichen();
}

// The link methods below forward directly to the network object.
void TNetzFenster::ZugSenden(const TZug& zug) {
    netz_.ZugSenden(zug);
}

void TNetzFenster::AktionSenden(int32_t spieler, int32_t art, int32_t argument) {
    netz_.AktionSenden(spieler, art, argument);
}

void TNetzFenster::ChatSenden(const std::string& text, int32_t bereich, int32_t ziel) {
    netz_.ChatSenden(text, bereich, ziel);
}

bool TNetzFenster::ClientVerbunden() const {
    return netz_.clientVerbunden();
}

bool TNetzFenster::ServerOffen() const {
    return netz_.serverOffen();
}

}  // namespace zorvan
