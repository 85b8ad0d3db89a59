#pragma once
// The main window `TForm1`: start page, network pages, lobby and the game
// options page, the single game and the editor entry. Windows and the network
// built elsewhere plug in through the hooks below; an empty hook does nothing.

#include <QMainWindow>
#include <QSpinBox>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/bevorzugt.h"
#include "lobby/kontext.h"
#include "lobby/offenespiele.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace zorvan {

class TInternetTransfers;

// A spin field that can be set to refuse typing, leaving only its arrows.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
  public:
    TSpinEdit(QWidget* parent, int minimum, int maximum, int wert, bool tippbar);
};

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(TAnwendungsKontext& kontext, QWidget* parent = nullptr);
    ~TForm1() override;

    // False when the data folder could not be made; the text says which.
    bool gestartet() const { return startFehler_.isEmpty(); }
    const QString& startFehler() const { return startFehler_; }

    // --- Hooks of the game window, the dialogs and the network. ---
    std::function<void()> starteLokalesSpiel;  // starts the match (defaults to the first version)
    std::function<void()> spielfensterZeigen;  // shows the game window
    std::function<void()> optionenZeigen;      // options dialog, modal
    std::function<void()> ueberZeigen;         // about box, modal
    std::function<void()> hilfeZeigen;         // help window, modal
    std::function<void(bool)>
        optionenEinfrieren;  // locks the dialog's "Spieler" and "Netzwerk" pages
    std::function<void(uint8_t)> netzModusSockets;  // closes the sockets for mode 0
    std::function<std::string()> adresseSuchen;     // the public address or the lookup's error text
    std::function<void()> einleiten;                // "Einleiten" on the host panel
    std::function<void()> verbinden;                // "Verbinden"
    std::function<void()> spielStarten;             // "Spiel starten"
    std::function<void()> chatSenden;               // "Senden"
    std::function<void()> lobbyVerlassen;           // "Zurück" in the lobby
    std::function<void()> spieleAktualisieren;      // refresh of the open-games list
    std::function<bool()> serverOffen;              // the host's server is open
    std::function<void(int32_t)> rdyAnAlle;         // RDY of the entry at this index to all
    std::function<void()> spielerEinstellungSenden;  // own RDY to the server
    std::function<void()> spieleinstellungSenden;    // SET to all (host)
    std::function<void(const QString&)> homepageOeffnen;
    std::function<bool()> clientVerbunden;  // the client socket is connected
    std::function<void()> beendet;          // runs when the main window has closed

    // Local date and time for the list's filter and the announcement (the
    // clock when empty), and the host's open server connections (0 when empty).
    std::function<TDatumZeit()> uhr;
    std::function<int32_t()> offeneVerbindungen;

    // The game window has closed: lobby mode while connected, else none; a new
    // match seed; the main window again.
    void SpielfensterGeschlossen();

    // --- Routines. ---
    void undlos();
    void lEseaktivitaet();
    void Aktivieren(bool an);
    void Freeze(bool eingefroren);
    bool eingefroren() const { return eingefroren_; }
    void NetzModusSetzen(uint8_t modus);
    void SpielOptionenAufnehmen();
    void SpielOptionenAbgeben();
    // The typed thinking time, brought down to `BedenkzeitMaximum`: more
    // would be refused by every reader of the options and the announcement.
    int32_t Bedenkzeitaufnehmen() const;
    void BedenkzeitEinfuellen(int32_t sekunden);
    void namenaktualisieren();
    void Hochrunterklick(int32_t richtung);
    bool Wirklich(const QString& titel, const QString& text);
    void StatusText(const QString& text);
    QString statusText() const;
    // The greeting in the status bar, in the current language.
    void Begruessen();
    // The profile list's choice (row -1: none); a chosen profile names the game.
    void ProfilGewaehlt(int32_t zeile);
    bool profilueberwachung();
    // The visible page, for the tests and the network pages.
    QGroupBox* sichtbareSeite() const;
    void SeiteZeigen(QGroupBox* seite);
    // The current values of the fields kept in "benutzer.ini".
    TBevorzugteEinstellungen bevorzugteFelder() const;

    // --- Open-games list. ---
    // The transfers of the list: upload, deletion, download, address lookup.
    TInternetTransfers& internet() { return *internet_; }
    // "Teilnehmen" and "Aktualisieren": "Bitte warten...", an empty list and
    // a download; the list is filled when the download has ended.
    void SpieleAktualisieren();
    // The chosen row's details: caption, host address, tandem and four-player.
    void ListView1Change();
    // The own announcement from the host panel and the options, all but the
    // host address, which the upload's worker looks up.
    THochladeSpiel Findehochladespieler() const;
    // Hosting: announce the game. Start and leaving the lobby: take it back.
    // Both queue behind a running one, so they end in the order called.
    void AnkuendigungHochladen();
    void AnkuendigungLoeschen();

    // --- Handlers. ---
    void SpeedButton1Click();   // "Einzelspiel"
    void SpeedButton2Click();   // "Netzwerkspiel"
    void SpeedButton15Click();  // "Editor und Analyse"
    void SpeedButton10Click();  // "Senden" in the lobby, and Enter in `Edit4`
    void SpeedButton11Click();  // "Fertig"
    void SpeedButton18Click();  // "Zurücksetzen"
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox5Click();
    void ComboBox2Change();
    void SpinEdit2Change();
    void SpinEdit6Change();
    void CheckBox12Click();
    void Memo1Click();

    // The control's hint in the current language; empty when it has none.
    QString Hinweis(const QObject* steuerelement) const;

  protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void Vorbereiten();
    void Einrichten();
    void FormShow();
    void FormClose();
    void Aufbauen();
    QWidget* StartseiteAufbauen();
    QWidget* NetzseiteAufbauen();
    QWidget* GastgeberseiteAufbauen();
    QWidget* Teilnahmeseite();
    QWidget* LobbyAufbauen();
    QWidget* OptionenseiteAufbauen();
    void MenueAufbauen();
    void HinweiseVerbinden();
    void ListenFuellen();
    void Groessengrenzen(bool feldwerteSetzen);
    void TeamBildMalen();
    std::optional<QString> EingabeFragen(const QString& titel, const QString& frage,
                                         const QString& vorschlag);
    void Melden(const QString& text);
    QString Text(size_t nummer) const;
    void InternetVorbereiten();
    void OffeneSpieleZeigen();
    void AdresseNachgeschlagen(const QString& text);

    TAnwendungsKontext& kontext_;
    std::unique_ptr<TInternetTransfers> internet_;
    int32_t adressKlicks_ = 0;  // memo clicks waiting for the running lookup
    QString startFehler_;
    bool eingefroren_ = false;
    bool geschlossen_ = false;
    int32_t port_ = 80;
    std::map<const QObject*, size_t> hinweise_;
    QLabel* statusPanel_ = nullptr;

  public:
    // Controls, named as the window layout names them.
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr,
              *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr,
              *GroupBox7 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr,
                *SpeedButton10 = nullptr, *SpeedButton11 = nullptr, *SpeedButton12 = nullptr,
                *SpeedButton13 = nullptr, *SpeedButton14 = nullptr, *SpeedButton15 = nullptr,
                *SpeedButton16 = nullptr, *SpeedButton17 = nullptr, *SpeedButton18 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
              *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    TSpinEdit *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr,
              *SpinEdit4 = nullptr, *SpinEdit5 = nullptr, *SpinEdit6 = nullptr,
              *SpinEdit7 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
              *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr,
              *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr,
              *CheckBox10 = nullptr, *CheckBox11 = nullptr, *CheckBox12 = nullptr,
              *CheckBox13 = nullptr, *CheckBox14 = nullptr, *CheckBox15 = nullptr,
              *CheckBox16 = nullptr, *CheckBox17 = nullptr, *CheckBox18 = nullptr,
              *CheckBox19 = nullptr, *CheckBox20 = nullptr, *CheckBox21 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr,
              *ComboBox4 = nullptr, *ComboBox5 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTreeWidget *ListView1 = nullptr, *ListView2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label33 = nullptr;
    QWidget* SpinButton1 = nullptr;
    QToolButton *SpinButton1Hoch = nullptr, *SpinButton1Runter = nullptr;
    QAction *Optionen1 = nullptr, *Beenden1 = nullptr, *ber1 = nullptr,
            *Homepagebesuchen1 = nullptr, *Performance1 = nullptr;
};

}  // namespace zorvan
