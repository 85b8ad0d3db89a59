#pragma once
// The statistics dialog: every player of the match with his team image, his
// rating and his rating changes (own part, team part and their sum).

#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>

#include "lobby/kontext.h"

namespace zorvan {

class TForm8 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm8(TAnwendungsKontext& kontext, QWidget* parent = nullptr);

    void aktualisieren();
    void FormResize();
    void BitBtn1Click();

    QTreeWidget* ListView1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

  protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

  private:
    TAnwendungsKontext& kontext_;
};

// A rating change rounded to an integer, halves to even, with its sign: "+12", "-4", "+0".
QString GerundetMitVorzeichen(double wert);

}  // namespace zorvan
