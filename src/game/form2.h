#pragma once
// `TForm2`, the game window: up to four board views per tab with their trays,
// clocks, team markers, charts, notation and chat. This header gathers the
// window's set-up and layout, its drawing, the mouse input and selection, the
// road of a move (routing, execution, after-move update, notation, sound) and
// the hooks for clocks, charts, menus and chat.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "diagram/diagramm.h"
#include "game/analysespeicher.h"
#include "game/anordnung.h"
#include "game/ansicht.h"
#include "game/anzeigechart.h"
#include "game/beifenster.h"
#include "game/notationsmemo.h"
#include "lobby/kontext.h"
#include "rules/partie.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QToolButton;

namespace zorvan {

class TBrettFlaeche;
class TForm5;
class TForm7;
class TComputerZieht;
class TForm8;
struct TComputerUmgebung;
class TForm6;
class TKlaenge;
class TKlangAusgabe;
class TNetzAnbindung;

// What the window repainted since the protocol was last cleared: whole repaints
// of all views, single views and single cells. Tests read it; nothing else does.
struct TMalProtokoll {
    int32_t alleAnsichten = 0;
    std::array<int32_t, AnsichtenMaximum> ansichten{};
    std::vector<std::array<int32_t, 4>> zellen;  // view, column, row, tray flag
};

// A cell in board terms: real board, square (or colour and cell of a tray).
struct TInterneKoordinaten {
    int32_t brett = -1;
    int32_t x = -1;
    int32_t y = -1;
};

// A cell in screen terms: view, screen column and row (or tray side and cell).
struct TBildschirmKoordinaten {
    int32_t ansicht = -1;
    int32_t spalte = -1;
    int32_t zeile = -1;
};

class TForm2 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm2(TAnwendungsKontext& kontext, QWidget* eltern = nullptr);
    ~TForm2() override;

    // --- Hooks of the main window and the other parts; an
    // empty hook does nothing. ---
    std::function<void()> partieSichern;           // automatic save at close
    std::function<void(uint8_t)> netzModusSetzen;  // the mode routine; empty: only the context
    std::function<void()> hauptfensterZeigen;
    std::function<void()> optionenZeigen;          // options dialog `TForm3`, modal
    std::function<void()> optionenAbgeben;         // options dialog refreshed from the options

    // Set-up and layout.
    void FormCreate();
    void Einrichten();
    void FormShow();
    void formshowangleich();
    void FormResize();
    void TabControl1Change();
    void Angleichen();
    void Leeren();
    // No game loaded: nothing of an earlier match stays on show, neither its
    // curves nor its clocks in the menu.
    void OhneSpielZeigen();
    void Oberflaechezuruecksetzen();
    void informationenverteilen();

    // Boards, views and tabs.
    int32_t Reiterindex() const;
    int32_t WirklichesBrett(int32_t wert, bool richtung) const;
    bool BrettExistiert(int32_t ansicht) const;
    bool Brettsichtbar(int32_t brett) const;
    int32_t ReiterZuBrett(int32_t brett) const;
    int32_t EigenesBrett() const;
    int32_t DeinReiter() const;
    void Gehezueigenemreiter();
    bool Brettwechsel(int32_t brett) const;
    int32_t holeechteseite(int32_t ansicht, bool vorwaerts, int32_t wert) const;
    TInterneKoordinaten Holeinternekoors(int32_t ansicht, bool ablage, int32_t spalte,
                                         int32_t zeile) const;
    TBildschirmKoordinaten HoleKoorsZurueck(int32_t brett, int32_t x, int32_t y,
                                            bool ablage) const;
    int32_t BEstimmeFeldGroesse();
    int32_t FeldGroesseABfragen() const;
    void holeshifts();
    void findezentrierung(int32_t groesse);
    void erzeugefarbseiten(int32_t ansicht);
    void hilfen();

    // Drawing.
    void FelderMalen();
    void BrettMalen(int32_t ansicht);
    void brettfeldermalen(int32_t ansicht);
    void brettablagemalen(int32_t ansicht);
    void nachzugmalen(int32_t ansicht);
    void EinzelfeldMalen(int32_t ansicht, int32_t spalte, int32_t zeile, bool ablage);
    // One cell; `erzwungen` forces a highlight kind (last move, check).
    void Bildmalen(TBitmap& bild, int32_t ansicht, bool ablage, int32_t slot, int32_t zeile,
                   int32_t spalte, int32_t erzwungen = -1);
    void bildmalen2(TBitmap& bild, int32_t brett, int32_t farbe, int32_t slot);
    void figurmalen(int32_t brett, TBitmap& bild, int32_t slot);
    void FeldMarkieren(TBitmap& bild);
    void besonderemalungen(int32_t ansicht);
    void erzeugespielendegrafik(int32_t ansicht);
    void spielstandaktualisieren(bool erzwungen);
    void brettuhrmalen(int32_t ansicht);

    // Start, clocks and closing.
    void StartelokalesSpiel();
    void UhrenZuordnen();
    void UhrenSichtbarkeitAngleichen();
    std::string ErstelleUhrHint(int32_t uhr) const;
    void Timer1Timer();
    void Timer2Timer();
    void UhrenAktualisieren();
    void malebrettuhren();
    void FormClose();
    void Befreien();
    void SpielAbschliessen();
    void PruefeComputerThread(bool an);
    // Makes the computer thread anew (paused) with this environment, e.g. out
    // of the idle class for runs on a busy machine.
    void ComputerNeuAnlegen(const TComputerUmgebung& umgebung);
    void Beenden1Click();
    void Schlieen1Click();

    // Actions, draw panel and banner.
    void Aufgeben1Click();
    void Remisanbieten1Click();
    void Remisangebotzurckziehen1Click();
    void Spielpausieren1Click();
    void Partieneustarten1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    bool Wirklich(const QString& titel, const QString& frage);
    // Sets the player's state to "Aufgegeben" and shows the result: the end
    // box of a finished board, the team points, the pause item and the boards.
    // The own resignation in a local game and a relayed one both end here.
    void SpielerAufgeben(int32_t spieler);
    // A draw action of the rules' numbering (0 withdraw, 1 offer, 2 decline,
    // 3 accept) for a player of any board, then the result shown as for a
    // resignation. The own action in a local game and a relayed one end here.
    void RemisAnwenden(int32_t spieler, int32_t aktion);
    // The draw items and panel by the own player's draw state, then
    // `EndeAnzeigeAngleichen`.
    void Remisanzeigeangleichen();
    void PauseAnzeigeAngleichen();
    // Once the own player's board has ended or the match is over: the
    // draw-offer panel hidden, "Aufgeben" and both draw items disabled.
    void EndeAnzeigeAngleichen();
    void AktionsAnzeigeAngleichen();
    void StatusAnzeigeMalen();

    // Menus, role-play panel and panel layout.
    void Menueauswahlangleichen();
    void MenuAngleichen();
    void zeigerollenspieldaten(const TFigur& figur);
    void RollenSpielDingeNeu(int32_t ansicht, int32_t x, bool ablage, int32_t y);
    void TabControl1Exit();
    void Statistik1Click();
    void Brettermalen1Click();

    // Selection and mouse input. Mouse points are inside the board or tray image.
    void MausRunterAUfFeld(int32_t ansicht, int32_t x, int32_t y, Qt::MouseButton taste);
    void MausHochAUfFeld(int32_t ansicht, int32_t x, int32_t y, Qt::MouseButton taste);
    void MausUeberFeld(int32_t ansicht, int32_t x, int32_t y);
    void MausRunterablage(int32_t ansicht, int32_t seite, int32_t x, int32_t y,
                          Qt::MouseButton taste);
    void MausHochablage(int32_t ansicht, int32_t seite, int32_t x, int32_t y, Qt::MouseButton taste);
    void MausDownAUfFeld(int32_t ansicht, int32_t spalte, int32_t zeile, int32_t mausX,
                         int32_t mausY);
    void KlickAufFeld(int32_t ansicht, int32_t spalte, int32_t zeile);
    void KlickAufAblage(int32_t ansicht, int32_t seite, int32_t zelle);
    void RechtsKlickAufFeld(int32_t ansicht, int32_t spalte, int32_t zeile);
    void NeueMarkierung(int32_t ansicht, int32_t spalte, bool inHand, int32_t zeile);
    bool SchonMarkiert(int32_t ansicht, int32_t spalte, bool inHand, int32_t zeile) const;
    void MausBewegeUeberFeld(int32_t ansicht, int32_t spalte, bool inHand, int32_t zeile);
    void MausFliegt(int32_t ansicht, int32_t x, int32_t y);
    // No selection, no pending pick, no promotion result: as at a new game.
    void AuswahlLeeren();
    // The seat is the user's: a human player whose name contains the own
    // player's name. Selection, the right to move and the after-move selection
    // all ask this.
    bool SitzGehoertMir(int32_t spieler) const;

    // Move entry, routing and the after-move update.
    void HoleZugdaten(TZug& zug, int32_t brett, bool zielInHand, int32_t slot, int32_t x,
                      int32_t y) const;
    bool ZugVerarbeitung(const TFigur& figur, TZug& zug);
    bool ZugEmpfangsverarbeitung(const TFigur& figur, TZug& zug, bool ausNetz);
    // May refresh the piece: a modal chooser lets the match move meanwhile.
    bool ZugHierMoeglich(TFigur& figur, TZug& zug, bool ausNetz);
    void nachzugoberflaecheneu(const TFigur& figur, const TZug& zug, bool neuMalen);
    void ZugNotationHinzufuegen(const TZug& zug);
    std::string HoleNotation(const TZug& zug) const;
    void SPieleSound(const TZug& zug);
    // A line in the chat memo.
    void ChatZeileHinzufuegen(const std::string& text);
    // Escape cancels a pending pick from another board.
    void WahlAbbrechen();

    // The network link (not owned; none: moves in a network game go nowhere)
    // and the sound output (for tests; by default the Qt one).
    void NetzAnbindungSetzen(TNetzAnbindung* netz) { netz_ = netz; }
    void KlangAusgabeSetzen(std::unique_ptr<TKlangAusgabe> ausgabe);
    TForm6& Figurenwahl();

    // Saving and loading games.
    void partiesicherung();
    void Mitschriftspeichern1Click();
    void LadePartie1Click();
    // Opens a saved game for replay; false, with a message, when it is too
    // long to replay.
    bool startegeladenesSpiel(const TPartie& partie);

    // Chat, chat commands and quick chat.
    void Edit1KeyPress(QChar zeichen, bool& geschluckt);
    void SpeedButton10Click();
    void Edit1KeyUp(int32_t taste);
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Abschicken(const std::string& text);
    void VerarbeiteBefehl(const std::string& befehl);
    void Chatbefehle1Click();
    void Chatfenstereinblenden1Click();
    // Shows the quick-chat window beside this one.
    void SchnellchatZeigen();
    // Keeps the quick-chat window beside this one on the screen.
    TBeifenster& SchnellchatPlatz();
    // What the quick chat should leave clear where there is no room beside
    // this window, in its coordinates: the menu bar; the shown boards, trays
    // and clocks; the other controls.
    TSchutzflaechen Schutzflaechen() const;
    void Memo1Click();
    // Passes the piece of the selected tray cell of the own player to a
    // team-mate; with an empty cell and `alleWennLeer` the whole own hand. In a
    // network game the pass goes to the host as an action.
    void FigurWeitergeben(bool alleWennLeer);
    // A player's pass through the rules, then the boards redrawn; the own pass
    // in a local game and a relayed one both end here.
    void WeitergabeAnwenden(int32_t spieler, int32_t slot);
    std::string Chatbefehlstext() const;

    // Evaluation charts.
    void ResetChart();
    void ChartFestlegen(int32_t brett);
    void chartsaktualiseren(const TZug& zug);
    void chartaktualiseren(int32_t index);
    void chartaktualisieren2(int32_t index, const TChart& reihe);
    void KlickAufChart();

    // Replay of a loaded game.
    bool FuelleAnalyseSpeicher();
    void SpringeZuStellung(int32_t k);
    void AnalyseOberflaeche();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();

    // The load dialog and the quick-chat window of the program; without them
    // the window makes its own on first use.
    void Form7Setzen(TForm7* form7) { form7_ = form7; }
    void Form5Setzen(TForm5* form5);
    TForm7& Form7();
    TForm5& Form5();

    // Read access for the other parts of the window and for tests.
    TAnwendungsKontext& Kontext() { return kontext_; }
    const TSpielBrett& Ansicht(int32_t v) const { return ansichten_[static_cast<size_t>(v)]; }
    const TUhren& Uhren() const { return uhren_; }
    TAuswahl& Auswahl() { return auswahl_; }
    const TGeometrie& Geometrie() const { return geometrie_; }
    int32_t FeldGroessenIndex() const { return feldGroessenIndex_; }
    TBrettFlaeche* TabControl1() const { return tabControl1_; }
    QWidget* Panel1() const { return panel1_; }
    QWidget* Panel2() const { return panel2_; }
    QLabel* TeamBild(int32_t i) const { return teamBilder_[static_cast<size_t>(i)]; }
    QLabel* TeamLabel(int32_t i) const { return teamLabels_[static_cast<size_t>(i)]; }
    int32_t TeamChatBild() const { return teamChatBild_; }
    QLineEdit* Edit1() const { return edit1_; }
    QToolButton* AllenButton() const { return allenButton_; }
    QToolButton* TeamButton() const { return teamButton_; }
    QLabel* Label1() const { return label1_; }
    QProgressBar* Gauge1() const { return gauge1_; }
    const Tanzeigechart& Anzeigechart(int32_t i) const {
        return anzeigecharts_[static_cast<size_t>(i & 1)];
    }
    const TDiagramm& Diagramm() const { return diagramm_; }
    const TAnalyseSpeicher& AnalyseSpeicher() const { return analyseSpeicher_; }
    QTimer* Timer1() const { return timer1_; }
    QTimer* Timer2() const { return timer2_; }
    TComputerZieht& Computer() { return *computer_; }
    uint64_t Generation() const { return generation_; }
    QMenu* Aktion1() const { return aktion1_; }
    // Items of "Aktion" by position 0..5; image index of each (-1 none).
    QAction* AktionsEintrag(int32_t i) const { return aktionen_[static_cast<size_t>(i)]; }
    int32_t AktionsBild(int32_t i) const { return aktionsBilder_[static_cast<size_t>(i)]; }
    QAction* Laden1() const { return laden1_; }
    QAction* Statistik1() const { return statistik1_; }
    QAction* Beenden1() const { return beenden1_; }      // "Einstellungen"
    QAction* Schlieen1() const { return schlieen1_; }    // "Beenden"
    QMenu* Zeit1() const { return zeitMenue_; }
    QLabel* StatusBild() const { return statusBild_; }
    const TBitmap& StatusBitmap() const { return statusBitmap_; }
    QProgressBar* Lebensanzeige() const { return lebensAnzeige_; }
    QWidget* Panel(int32_t nummer) const;
    QLabel* Label(int32_t nummer) const;
    QProgressBar* Gauge2() const { return gauge2_; }
    QToolButton* SpeedButton1() const { return speedButton1_; }
    QToolButton* SpeedButton2() const { return speedButton2_; }
    QPlainTextEdit* Memo1() const { return memo1_; }
    TNotationsMemo* Memo2() const { return memo2_; }
    QLabel* ZiehBild() const { return ziehBild_; }
    const TFigurEinsetzInformation& EinsetzInformation() const { return einsetzInfo_; }
    TMalProtokoll& Malprotokoll() { return malProtokoll_; }

  protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

  private:
    // Hooks of the parts that later hang on this window.
    void Reset();
    // The context's data folder; a window made without the main window takes
    // the one the main window would, so nothing lands in the current folder.
    const std::string& Datenordner();

    const TBrett* BrettDerAnsicht(int32_t ansicht) const;
    bool Editor() const { return kontext_.Netzmodus == NetzEditor; }
    bool Umwandlungswahl(TFigur& figur, TZug& zug);
    bool VomAnderenBrettAnbieten(const TZug& zug);
    const TFigur* FigurAuf(int32_t brett, TPunkt feld, bool inHand) const;
    // The screen cell under a point of a view's board image; false off the board.
    bool FeldUnterMaus(int32_t ansicht, int32_t x, int32_t y, int32_t& spalte,
                       int32_t& zeile) const;
    void VomAnderenBrettNehmen(const TInterneKoordinaten& k);
    int32_t EigenerSpieler() const { return kontext_.EigeneIdentitaet.spielerIndex; }
    bool FeldSichtbarFuerBetrachter(int32_t brett, TPunkt feld) const;
    int32_t HilfeHervorhebung(int32_t ansicht, const TInterneKoordinaten& k) const;
    // The selected piece, when the selection lies on that view and board.
    const TFigur* AuswahlFigur(int32_t ansicht, int32_t brett) const;
    // The selected piece may go to the square by a board move or, from a tray,
    // a drop: a target as the board's highlights show it.
    bool AuswahlZiel(const TFigur& figur, const TInterneKoordinaten& k) const;
    // A press on `ziel` is the target of the selected piece: a piece of another
    // seat that the selected one may take there.
    bool AuswahlSchlaegt(int32_t ansicht, const TInterneKoordinaten& k, const TFigur& ziel) const;
    void AnsichtAnordnen(int32_t v);
    void LabelsAnordnen(int32_t v, bool zeigen);
    void AnsichtVerstecken(int32_t v);
    void AblageZeichnen(int32_t ansicht, int32_t seite);
    void ZelleEinsetzen(int32_t ansicht, int32_t spalte, int32_t zeile, bool ablage,
                        const TBitmap& zelle);
    void Zusammensetzen();
    void SicherungEinrichten();
    void ChatEinrichten();
    void ChartsEinrichten();
    void AnalyseEinrichten();
    void Melden(const std::string& text);
    bool Englisch() const { return kontext_.ProgrammOptionen.sprache == 1; }
    void PanelsEinrichten();
    // The draw-offer panel's width in the strip: room for both of its buttons.
    int32_t RemisPanelBreite() const;
    void MenuesEinrichten();
    // The computer thread (paused) and the clock and hand-over timers.
    void ComputerEinrichten();
    // The computer thread gets a copy of the match after every change made here.
    void KopieAnComputer();
    bool EigenerSpielerGueltig() const;
    // Sends ACT in a network game while the client socket is connected.
    void AktionSchicken(int32_t art, int32_t argument);
    void RemisHandlung(int32_t handlung);
    // After a resignation or a draw action: results, pause display, the
    // computer's copy and the boards.
    void NachAktion();
    // After anything that may end a board: its result box and the team
    // points, the pause item and banner, the draw and resign items.
    void SpielstandAnzeigen();
    // The own player's board has ended, or the match is over.
    bool EigenesSpielVorbei() const;
    void RemisanzeigeNachZustand();
    void Einhaengen(QWidget* steuerelement, QWidget* eltern);

    TAnwendungsKontext& kontext_;
    std::array<TSpielBrett, AnsichtenMaximum> ansichten_;
    TUhren uhren_;
    TAuswahl auswahl_;
    TGeometrie geometrie_;
    int32_t feldGroessenIndex_ = 1;
    int32_t schiebX_ = 0;
    int32_t schiebY_ = 0;
    int32_t versatzX_ = 0;
    bool schliesst_ = false;
    bool inAngleichen_ = false;
    int32_t teamChatBild_ = -1;
    TBitmap zelle_;  // scratch cell, reused by every repaint
    TFigurFilter ablagenFilter_;  // pieces in hand; board and place set per cell
    TFigurEinsetzInformation einsetzInfo_;
    TMalProtokoll malProtokoll_;
    TNetzAnbindung* netz_ = nullptr;
    std::unique_ptr<TKlaenge> klaenge_;
    TForm6* figurenwahl_ = nullptr;

    QWidget* zentral_ = nullptr;
    TBrettFlaeche* tabControl1_ = nullptr;
    QWidget* panel1_ = nullptr;
    QWidget* panel2_ = nullptr;
    QWidget* panel5_ = nullptr;
    QWidget* panel6_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    TNotationsMemo* memo2_ = nullptr;
    QLabel* label1_ = nullptr;
    QProgressBar* gauge1_ = nullptr;
    QLabel* statusBild_ = nullptr;
    QProgressBar* lebensAnzeige_ = nullptr;
    QLabel* ziehBild_ = nullptr;
    QToolButton* allenButton_ = nullptr;
    QToolButton* teamButton_ = nullptr;
    QMenu* zeitMenue_ = nullptr;
    QMenu* aktion1_ = nullptr;
    std::array<QAction*, 6> aktionen_{};
    std::array<int32_t, 6> aktionsBilder_{-1, -1, -1, -1, -1, -1};
    QAction* laden1_ = nullptr;
    QAction* statistik1_ = nullptr;
    QAction* beenden1_ = nullptr;
    QAction* schlieen1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    std::unique_ptr<TComputerZieht> computer_;
    uint64_t generation_ = 0;              // grows with every match started here
    uint64_t abgerechneteGeneration_ = ~uint64_t{0};  // the match whose profiles were written
    TBitmap statusBitmap_;
    QWidget* panel3_ = nullptr;
    QWidget* panel4_ = nullptr;
    QWidget* panel7_ = nullptr;
    QWidget* panel8_ = nullptr;
    QWidget* panel9_ = nullptr;
    QLabel* image1_ = nullptr;
    std::array<QLabel*, 9> labels_{};  // Label2 .. Label8 at their numbers
    QProgressBar* gauge2_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
    QToolButton* speedButton2_ = nullptr;
    std::array<QLabel*, 2> charts_{};
    std::array<Tanzeigechart, 2> anzeigecharts_;
    TDiagramm diagramm_;
    TAnalyseSpeicher analyseSpeicher_;
    TForm7* form7_ = nullptr;
    TForm5* form5_ = nullptr;
    TBeifenster* schnellchatPlatz_ = nullptr;  // a child of this window
    QLineEdit* edit1_ = nullptr;
    QToolButton* speedButton10_ = nullptr;
    std::array<QToolButton*, 4> analyseKnoepfe_{};  // SpeedButton5 .. SpeedButton8
    bool nurStrg_ = false;  // Ctrl is down and no other key was pressed since
    std::array<QLabel*, 4> teamBilder_{};
    std::array<QLabel*, 4> teamLabels_{};
};

}  // namespace zorvan
