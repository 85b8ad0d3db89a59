/*
 * Draws the about box's picture and lays out the box. A 4 × 4 board corner in two wood colours
 * with a knight glyph sits beside the name, a short description and the credits, above an OK
 * button that accepts. The dialog's size is fixed to what its layout needs.
 */
#include "app/form4.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/fensterhilfe.h"

namespace zorvan {

QPixmap UeberBild(int kante) {
    QPixmap bild(kante, kante);
    QPainter maler(&bild);
    const int felder = 4;
    // The square size is a double so the squares reach the edge even when kante is not a multiple
    // of 4, e.g. 130 gives 32.5. The squares cover the whole pixmap, so no fill is needed first.
    const double feld = kante / static_cast<double>(felder);
    for (int y = 0; y < felder; ++y) {
        for (int x = 0; x < felder; ++x) {
            const QColor farbe =
                (x + y) % 2 == 0 ? QColor(0xEE, 0xD9, 0xB5) : QColor(0xB0, 0x86, 0x5A);
            maler.fillRect(QRectF(x * feld, y * feld, feld, feld), farbe);
        }
    }
    QFont schrift("DejaVu Sans");
    // The glyph is 70 % of the picture's edge and is centred over the whole board.
    schrift.setPixelSize(static_cast<int>(kante * 0.7));
    maler.setFont(schrift);
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.setPen(QColor(0x20, 0x20, 0x20));
    maler.drawText(QRectF(0, 0, kante, kante), Qt::AlignCenter, QString(QChar(0x265E)));
    return bild;
}

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName("Form4");
    setWindowTitle(Utf8("Über"));
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(UeberBild(128));
    Label1 = new QLabel("Zorvan", this);
    Label1->setObjectName("Label1");
    QFont gross = Label1->font();
    gross.setPointSize(gross.pointSize() * 2);
    gross.setBold(true);
    Label1->setFont(gross);
    Label2 = new QLabel(Utf8("Schach und viele Varianten, allein oder im Netzwerk"), this);
    Label2->setObjectName("Label2");
    Label3 = new QLabel(Utf8("Programmierung, Grafik und Klänge: das Zorvan-Team\n"
                             "Dank an alle, die mitgespielt und Fehler gemeldet haben."),
                        this);
    Label3->setObjectName("Label3");
    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);

    auto* spalte = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(Image1);
    auto* texte = new QVBoxLayout;
    texte->addWidget(Label1);
    texte->addWidget(Label2);
    texte->addStretch();
    texte->addWidget(Label3);
    oben->addLayout(texte, 1);
    spalte->addLayout(oben);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(BitBtn1);
    spalte->addLayout(unten);
    // The size is fixed only after the layout has computed it, so the box opens at its natural
    // size and cannot be resized.
    adjustSize();
    setFixedSize(size());
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zorvan
