#pragma once
// The language window `TForm10`: asks for the language on the first start and
// switches the fixed captions of every window to English at each start when
// the language is English.

#include <QDialog>

#include "app/sprachen.h"
#include "lobby/kontext.h"

class QLabel;
class QToolButton;

namespace zorvan {

class TForm10 : public QDialog {
    Q_OBJECT

  public:
    // `fenster` finds the program's windows by name.
    TForm10(TAnwendungsKontext& kontext, TFensterSuche fenster, QWidget* parent = nullptr);

    // The window's creation, run as the last window is made: the choice on a
    // first start (modal), then the captions.
    void FormCreate();
    void SprachenAngleichen();
    void SpeedButton1Click();  // "Deutsch"
    void SpeedButton2Click();  // "English"

    QLabel* Label1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;

  private:
    TAnwendungsKontext& kontext_;
    TFensterSuche fenster_;
};

// The flags on the buttons, drawn at the given size.
QPixmap FlaggeEnglisch(QSize groesse);
QPixmap FlaggeDeutsch(QSize groesse);

}  // namespace zorvan
