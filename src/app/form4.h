#pragma once
// The about box `TForm4` ("Über"): a picture, the program's name and the
// maker's credits.

#include <QDialog>

class QLabel;
class QPushButton;

namespace zorvan {

class TForm4 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm4(QWidget* parent = nullptr);

    QLabel *Image1 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

// The picture of the about box: a corner of a board with a knight.
QPixmap UeberBild(int kante);

}  // namespace zorvan
