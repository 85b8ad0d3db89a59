#pragma once
// The help window `TForm9`: topic titles on the left, the chosen topic's text
// on the right. The titles are filled once, in the language current at
// creation; each text is looked up in the language current when it is chosen.

#include <QDialog>

#include "lobby/kontext.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zorvan {

class TForm9 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm9(const TAnwendungsKontext& kontext, QWidget* parent = nullptr);

    void Einrichten();
    void ListBox1Click();
    void ListBox1KeyUp(int taste);
    void BitBtn1Click();

    QListWidget* ListBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    const TAnwendungsKontext& kontext_;
};

}  // namespace zorvan
