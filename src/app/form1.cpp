/*
 * The main window's behaviour. The constructor builds the controls and the default hooks, prepares
 * the data folder and the internet transfers, and fills the controls only if the preparation
 * worked. Closing saves the fields kept in "benutzer.ini" once and puts the sockets back to local
 * mode. The start buttons draw a new match seed, check the profile, set the network mode and hand
 * over to the game window through `undlos`. The network mode decides through `Freeze` whether the
 * options dialog is locked.
 */
#include "app/form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

#include "app/fensterhilfe.h"
#include "app/start.h"
#include "game/meldung.h"
#include "internet/internetauftraege.h"
#include "lobby/einzelspiel.h"
#include "lobby/lobbytexte.h"
#include "lobby/profile.h"
#include "platform/datenordner.h"

namespace zorvan {

TForm1::TForm1(TAnwendungsKontext& kontext, QWidget* parent)
    : QMainWindow(parent), kontext_(kontext) {
    // Comes first: the hooks and `Einrichten` use controls that it creates.
    Aufbauen();
    // A default only; TForm2's maker replaces it with the game window's own start.
    starteLokalesSpiel = [this] { LokalesSpielStarten(kontext_); };
    spieleAktualisieren = [this] { SpieleAktualisieren(); };
    homepageOeffnen = [](const QString& adresse) { QDesktopServices::openUrl(QUrl(adresse)); };
    // The window's creation: preparation, then the controls.
    Vorbereiten();
    InternetVorbereiten();
    // After a failed preparation the controls stay unfilled, and `FensterErzeugen` stops after
    // this window.
    if (gestartet()) Einrichten();
}

TForm1::~TForm1() = default;

QString TForm1::Text(size_t nummer) const {
    const std::string_view t = LobbyText(kontext_, static_cast<TLobbyTextNummer>(nummer));
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

void TForm1::Vorbereiten() {
    // A data folder set beforehand is kept; a folder is determined only when the field is empty.
    if (kontext_.Datenordner.empty()) kontext_.Datenordner = DatenordnerBestimmen().toStdString();
    QString fehler;
    // A non-empty `startFehler_` makes `gestartet()` false. It holds the fixed message followed by
    // the detail.
    if (!DatenVorbereiten(kontext_, fehler)) startFehler_ = Text(TextDatenordnerFehler) + fehler;
}

void TForm1::Einrichten() {
    ListenFuellen();
    SpielOptionenAbgeben();
    // "benutzer.ini" (`LeseBevorzugteEinstellungen`).
    const TBevorzugteEinstellungen w = BevorzugteEinstellungenUebernehmen(kontext_);
    Edit1->setText(QString::fromStdString(w.IP));
    Edit3->setText(QString::fromStdString(w.Spielname));
    SpinEdit1->setValue(w.Spieleranzahl);
    Edit2->setText(QString::fromStdString(w.Passwort));
    // The port has no field, so it is kept in `port_` and written back unchanged by
    // `bevorzugteFelder`.
    port_ = w.Port;
    Begruessen();
    TeamBildMalen();
}

TBevorzugteEinstellungen TForm1::bevorzugteFelder() const {
    TBevorzugteEinstellungen w;
    w.ProfilIndex = kontext_.ProfilIndex;
    w.IP = Edit1->text().toStdString();
    w.Spielname = Edit3->text().toStdString();
    w.Spieleranzahl = SpinEdit1->value();
    // ID and first start come from the context, not from a control.
    w.ID = kontext_.StandardCode;
    w.ErsterStart = kontext_.ErsterStart;
    w.Port = port_;
    w.Passwort = Edit2->text().toStdString();
    return w;
}

void TForm1::FormShow() {
    Memo1->clear();
    Memo1->appendPlainText(Text(TextIpKlicken));
}

void TForm1::FormClose() {
    // Runs at most once, and never after a failed start, so "benutzer.ini" is not overwritten with
    // unfilled fields.
    if (!gestartet() || geschlossen_) return;
    geschlossen_ = true;
    QString fehler;
    if (!DatenSchreiben(kontext_, bevorzugteFelder(), fehler))
        Melden(Text(TextSchreibFehler) + fehler);
    if (netzModusSockets) netzModusSockets(NetzLokal);
}

void TForm1::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    // Only shows from `show()` reset the memo; a show the window system sends on its own, such as
    // a restore, leaves it as it is.
    if (!ereignis->spontaneous()) FormShow();
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
    FormClose();
    ereignis->accept();
    if (beendet) beendet();
}

void TForm1::SpielfensterGeschlossen() {
    // An empty `clientVerbunden` counts as not connected, which gives local mode.
    NetzModusSetzen(clientVerbunden && clientVerbunden() ? NetzLobby : NetzLokal);
    NeueSpielSaat(kontext_.SpielOptionen);
    show();
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    // Clicks reach the memo's viewport, not the memo itself.
    if (objekt == Memo1->viewport() && art == QEvent::MouseButtonPress) {
        Memo1Click();
    } else if (objekt == Edit4 && art == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            SpeedButton10Click();
            return true;  // swallowed: the window sees no Enter
        }
    } else if (art == QEvent::MouseMove || art == QEvent::Enter) {
        const QString hinweis = Hinweis(objekt);
        if (!hinweis.isEmpty()) StatusText(hinweis);
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TForm1::SpeedButton10Click() {
    if (chatSenden) chatSenden();
}

QString TForm1::Hinweis(const QObject* steuerelement) const {
    const auto it = hinweise_.find(steuerelement);
    if (it == hinweise_.end()) return {};
    // Row 1 for English, 0 for anything else, the same rule as `Sprache()`.
    const std::string_view t = Hinweise[kontext_.ProgrammOptionen.sprache == 1 ? 1 : 0][it->second];
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

void TForm1::StatusText(const QString& text) {
    statusPanel_->setText(text);
}

void TForm1::Begruessen() {
    StatusText(Text(TextGruss));
}

QString TForm1::statusText() const {
    return statusPanel_->text();
}

QGroupBox* TForm1::sichtbareSeite() const {
    for (QGroupBox* seite : {GroupBox1, GroupBox2, GroupBox3, GroupBox5, GroupBox6, GroupBox7}) {
        // `isHidden` checks each page's own flag, so the answer holds even while the main window
        // itself is hidden. GroupBox4 is not among the pages.
        if (!seite->isHidden()) return seite;
    }
    return nullptr;
}

void TForm1::SeiteZeigen(QGroupBox* seite) {
    for (QGroupBox* s : {GroupBox1, GroupBox2, GroupBox3, GroupBox5, GroupBox6, GroupBox7}) {
        // When `seite` is one of the six pages, at most that page stays shown.
        if (s != seite) s->hide();
    }
    seite->show();
}

void TForm1::undlos() {
    // Until a game window is there, the main window stays, so the program
    // never runs without a window.
    if (!spielfensterZeigen) return;
    hide();
    spielfensterZeigen();
}

void TForm1::lEseaktivitaet() {
    zorvan::lEseaktivitaet(kontext_);
}

void TForm1::Freeze(bool eingefroren) {
    eingefroren_ = eingefroren;
    if (optionenEinfrieren) optionenEinfrieren(eingefroren);
}

void TForm1::NetzModusSetzen(uint8_t modus) {
    // Every mode except `NetzLokal` locks the options dialog's pages.
    Freeze(modus != NetzLokal);
    // The sockets are closed only on the way to local mode.
    if (modus == NetzLokal && netzModusSockets) netzModusSockets(modus);
    if (modus == NetzLobby) {
        // The box is cleared only when entering the lobby from another mode, not again while
        // staying in it.
        if (kontext_.Netzmodus != NetzLobby) CheckBox2->setChecked(false);
        SpinEdit2->setEnabled(true);
    }
    kontext_.Netzmodus = modus;
}

std::optional<QString> TForm1::EingabeFragen(const QString& titel, const QString& frage,
                                             const QString& vorschlag) {
    return zorvan::EingabeFragen(this, titel, frage, vorschlag);
}

void TForm1::Melden(const QString& text) {
    HinweisZeigen(this, text);
}

bool TForm1::profilueberwachung() {
    return zorvan::profilueberwachung(kontext_, NamensFrage(this), MeldungUeber(this));
}

void TForm1::ProfilGewaehlt(int32_t zeile) {
    if (const std::optional<std::string> name = ProfilWaehlen(kontext_, zeile))
        Edit3->setText(QString::fromStdString(*name).left(SpielnameMaximum));
}

void TForm1::SpeedButton1Click() {
    NeueSpielSaat(kontext_.SpielOptionen);
    if (!profilueberwachung()) return;
    const std::optional<QString> antwort =
        EingabeFragen(Text(TextSpieleranzahlTitel), Text(TextSpieleranzahlFrage), "1");
    if (!antwort) return;
    bool ok = false;
    // An answer that is not a number becomes one board: "abc" gives 1, and " 3 " gives 3.
    int32_t bretter = antwort->trimmed().toInt(&ok);
    if (!ok) bretter = 1;
    kontext_.Spiel.bretter.clear();
    kontext_.Spiel.brettAnzahl = 0;
    NetzModusSetzen(NetzLokal);
    // With fewer than one entry the message is shown, no game starts and the mode stays local.
    if (EinzelspielEintraege(kontext_, bretter, SpinEdit5->value()) < 1) {
        Melden(Text(TextKeineSpieler));
        return;
    }
    if (starteLokalesSpiel) starteLokalesSpiel();
    // Hides the main window only once a game window is linked.
    undlos();
}

void TForm1::SpeedButton2Click() {
    NeueSpielSaat(kontext_.SpielOptionen);
    if (!profilueberwachung()) return;
    SeiteZeigen(GroupBox2);
    TeamBildMalen();
}

void TForm1::SpeedButton15Click() {
    NeueSpielSaat(kontext_.SpielOptionen);
    SpielLeeren(kontext_.Spiel);
    // The editor starts from an emptied game with no phase running.
    kontext_.Spiel.phase = PhaseKeinSpiel;
    NetzModusSetzen(NetzEditor);
    undlos();
}

void TForm1::CheckBox1Click() {
    // The password field can be edited only while the box is checked.
    Edit2->setEnabled(CheckBox1->isChecked());
    if (CheckBox1->isChecked()) {
        Edit2->setFocus();
        Edit2->selectAll();
    }
}

}  // namespace zorvan
