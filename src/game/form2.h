#pragma once
// `TForm2`, the game window: up to four board views per tab with their trays,
// clocks, team markers, charts, notation and chat. This header gathers the
// window's set-up and layout, its drawing and its hooks for mouse input, move
// entry, clocks, menus and chat.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "game/anordnung.h"
#include "game/ansicht.h"
#include "lobby/kontext.h"

class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;

namespace zorvan {

class TBrettFlaeche;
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

    // Set-up and layout.
    void FormCreate();
    void Einrichten();
    void FormShow();
    void formshowangleich();
    void FormResize();
    void TabControl1Change();
    void Angleichen();
    void Leeren();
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
    QPlainTextEdit* Memo1() const { return memo1_; }
    QPlainTextEdit* Memo2() const { return memo2_; }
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
    void PruefeComputerThread(bool an);
    void Reset();
    void Menueauswahlangleichen();
    void AktionsAnzeigeAngleichen();
    void RollenSpielDingeNeu(int32_t ansicht, int32_t spalte, bool inHand, int32_t zeile);
    void chartsaktualiseren();
    void AnalyseAnzeigeAngleichen();
    void PauseAnzeigeAngleichen();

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
    void AnsichtAnordnen(int32_t v);
    void LabelsAnordnen(int32_t v, bool zeigen);
    void AnsichtVerstecken(int32_t v);
    void AblageZeichnen(int32_t ansicht, int32_t seite);
    void ZelleEinsetzen(int32_t ansicht, int32_t spalte, int32_t zeile, bool ablage,
                        const TBitmap& zelle);
    void Zusammensetzen();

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
    QPlainTextEdit* memo2_ = nullptr;
    QLabel* label1_ = nullptr;
    QProgressBar* gauge1_ = nullptr;
    QLabel* statusBild_ = nullptr;
    QProgressBar* lebensAnzeige_ = nullptr;
    QLabel* ziehBild_ = nullptr;
    QToolButton* allenButton_ = nullptr;
    QToolButton* teamButton_ = nullptr;
    QMenu* zeitMenue_ = nullptr;
    std::array<QLabel*, 2> charts_{};
    std::array<QLabel*, 4> teamBilder_{};
    std::array<QLabel*, 4> teamLabels_{};
};

}  // namespace zorvan
