/*
 * Implements the promotion piece chooser. The constructor builds four clickable pictures once.
 * Each show refreshes them with sprites and resets the result. A modal exec then returns the
 * result in gewaehlteArt_. Waehlen stores the player's colour and board, exec raises showEvent,
 * which runs angleichen, and a click records the kind and accepts the dialog.
 */
#include "game/figurenwahl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ressourcen.h"

namespace zorvan {

void TKlickBild::mouseReleaseEvent(QMouseEvent* ereignis) {
    QLabel::mouseReleaseEvent(ereignis);
    // The click counts only when the left button is released inside the label, so a press dragged
    // off the picture is dropped.
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint())) {
        emit geklickt();
    }
}

TForm6::TForm6(TAnwendungsKontext& kontext, QWidget* parent) : QDialog(parent), kontext_(kontext) {
    setObjectName("Form6");
    setWindowTitle(QString::fromUtf8("Wähle eine Figur aus"));
    setFixedSize(324, 91);
    setModal(true);
    einrichten();
}

void TForm6::einrichten() {
    for (int i = 1; i <= 4; ++i) {
        auto* bild = new TKlickBild(this);
        bild->setObjectName(QStringLiteral("Bild%1").arg(i));
        // The pictures sit 80 pixels apart starting at x = 12, which gives 12, 92, 172 and 252 in
        // the 324-pixel dialog.
        bild->setGeometry(80 * (i - 1) + 12, 16, BildGroesse, BildGroesse);
        bild->setCursor(Qt::PointingHandCursor);
        connect(bild, &TKlickBild::geklickt, this, [this, bild] { klickaufbild(bild); });
        bilder_[static_cast<size_t>(i - 1)] = bild;
    }
}

void TForm6::SpielerSetzen(int farbe, int8_t brett) {
    farbe_ = farbe;
    brett_ = brett;
}

int TForm6::Waehlen(int farbe, int8_t brett) {
    SpielerSetzen(farbe, brett);
    exec();
    return gewaehlteArt_;
}

QImage TForm6::Bildinhalt(int i) const {
    QImage bild(BildGroesse, BildGroesse, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    // An unknown colour leaves the square empty rather than showing another's pieces.
    const QImage figur =
        farbe_ >= 0 && farbe_ < 4 ? FigurenBild(BildGroesse, farbe_ * 6 + i) : QImage();
    if (!figur.isNull()) {
        QPainter maler(&bild);
        maler.drawImage(0, 0, figur);
    }
    const QRgb schwarz = qRgb(0, 0, 0);
    // The one-pixel black frame is drawn after the sprite, so it stays on top of it.
    for (int k = 0; k < BildGroesse; ++k) {
        bild.setPixel(k, 0, schwarz);
        bild.setPixel(k, BildGroesse - 1, schwarz);
        bild.setPixel(0, k, schwarz);
        bild.setPixel(BildGroesse - 1, k, schwarz);
    }
    return bild;
}

void TForm6::angleichen() {
    andereBrett_ = brett_;
    // Before any click the result is 4 when the NeueFigur option is 0 and -1 otherwise, and
    // closing without a click returns this value.
    gewaehlteArt_ = kontext_.Spiel.optionen.NeueFigur == 0 ? 4 : -1;
    for (int i = 1; i <= 4; ++i) {
        bilder_[static_cast<size_t>(i - 1)]->setPixmap(QPixmap::fromImage(Bildinhalt(i)));
    }
}

void TForm6::klickaufbild(QObject* sender) {
    gewaehlteArt_ = -1;
    for (int i = 1; i <= 4; ++i) {
        // The sender is compared with each picture. A sender that matches none, or a null sender,
        // leaves the result at -1.
        if (sender != nullptr && sender == bilder_[static_cast<size_t>(i - 1)]) gewaehlteArt_ = i;
    }
    accept();
}

TKlickBild* TForm6::Bild(int i) const {
    if (i < 1 || i > 4) return nullptr;
    return bilder_[static_cast<size_t>(i - 1)];
}

void TForm6::showEvent(QShowEvent* ereignis) {
    // The result and pictures are refreshed before the base class shows the dialog, so
    // SpielerSetzen takes effect only at the next show.
    angleichen();
    QDialog::showEvent(ereignis);
}

}  // namespace zorvan
