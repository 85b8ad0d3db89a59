#pragma once
// The options dialog `TForm3`: the program settings `ProgrammOptionen` on
// seven tabs and the player profiles on the first. "Fertig" takes the values,
// the abort button leaves them.

#include <QDialog>
#include <functional>

#include "lobby/kontext.h"
#include "lobby/profile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace zorvan {

class TForm3 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm3(TAnwendungsKontext& kontext, QWidget* parent = nullptr);

    // The user chose profile row `zeile` (-1: none). Defaults to choosing it in
    // the context; the main window also names the hosted game after it.
    std::function<void(int32_t zeile)> profilGewaehlt;

    void Vorbereiten();
    void Abgeben();    // ProgrammOptionen -> controls
    void Aufnehmen();  // controls -> ProgrammOptionen
    void Aktualisieren();
    bool NeuesProfil();
    bool profilueberwachung();
    // Locks the pages "Spieler" and "Netzwerk" (in a lobby, a network game or the editor).
    void Einfrieren(bool eingefroren);

    void BitBtn1Click();
    void BitBtn2Click();
    void SpeedButton1Click();
    void ListView2Click(int32_t zeile);
    void ListView2KeyUp(int taste);
    void PageControl1Change();

    QTabWidget* PageControl1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
              *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr,
              *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr,
              *CheckBox10 = nullptr, *CheckBox11 = nullptr, *CheckBox12 = nullptr,
              *CheckBox13 = nullptr, *CheckBox14 = nullptr, *CheckBox15 = nullptr,
              *CheckBox16 = nullptr, *CheckBox17 = nullptr, *CheckBox18 = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr;

  protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void Aufbauen();
    void FormShow();
    void ZeileWaehlen(int32_t zeile);

    TAnwendungsKontext& kontext_;
};

}  // namespace zorvan
