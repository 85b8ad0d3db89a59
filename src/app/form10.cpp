/*
 * Builds the language dialog, whose two buttons show the flags painted here rather than loaded
 * from files. FormCreate opens the dialog modally only on a first start, centred on the window
 * that the lookup finds under "TForm1". Each button writes its language number into the program
 * options and closes the dialog with accept. After that, SprachenAngleichen runs on every start
 * and applies the English captions when the stored language is 1.
 */
#include "app/form10.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/fensterhilfe.h"

namespace zorvan {

namespace {

// Both flags are painted at this size, and each button then takes its icon size from its pixmap,
// so the flag is shown unscaled.
constexpr QSize FlaggenGroesse(96, 58);

QToolButton* Flaggenknopf(QWidget* eltern, const char* name, const char* text,
                          const QPixmap& bild) {
    auto* k = new QToolButton(eltern);
    k->setObjectName(name);
    k->setText(Utf8(text));
    k->setIcon(QIcon(bild));
    // Without this the style's small default icon size would shrink the 96 x 58 flag.
    k->setIconSize(bild.size());
    k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    k->setAutoRaise(true);  // flat
    k->setMinimumSize(140, 100);
    return k;
}

}  // namespace

QPixmap FlaggeEnglisch(QSize groesse) {
    // The Union Flag on a 60 x 30 grid, scaled to the size.
    QPixmap bild(groesse);
    bild.fill(QColor(0x01, 0x21, 0x69));
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // The painting below uses grid units, and this scale maps them to pixels. For 96 x 58 the
    // factors are 1.6 across and about 1.93 down, so pens and bars stretch unevenly.
    maler.scale(groesse.width() / 60.0, groesse.height() / 30.0);
    QPen weiss(Qt::white, 6);
    maler.setPen(weiss);
    maler.drawLine(QPointF(0, 0), QPointF(60, 30));
    maler.drawLine(QPointF(60, 0), QPointF(0, 30));
    // The red diagonals are 2 units wide and lie over the white ones, which are 6 units wide. This
    // leaves a white edge of 2 units on each side.
    QPen rot(QColor(0xC8, 0x10, 0x2E), 2);
    maler.setPen(rot);
    maler.drawLine(QPointF(0, 0), QPointF(60, 30));
    maler.drawLine(QPointF(60, 0), QPointF(0, 30));
    maler.setPen(Qt::NoPen);
    // The cross is painted after the diagonals so that it covers them. The red bars sit 2 units
    // inside the white ones: 27 = 25 + 2 and 12 = 10 + 2.
    maler.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    maler.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    maler.fillRect(QRectF(27, 0, 6, 30), rot.color());
    maler.fillRect(QRectF(0, 12, 60, 6), rot.color());
    return bild;
}

QPixmap FlaggeDeutsch(QSize groesse) {
    QPixmap bild(groesse);
    QPainter maler(&bild);
    const int h = groesse.height();
    // The division is integer division, and the last stripe takes the remainder. For a height of
    // 58 this gives 19, 19 and 20 pixels.
    const int drittel = h / 3;
    maler.fillRect(0, 0, groesse.width(), drittel, Qt::black);
    maler.fillRect(0, drittel, groesse.width(), drittel, QColor(0xDD, 0x00, 0x00));
    maler.fillRect(0, 2 * drittel, groesse.width(), h - 2 * drittel, QColor(0xFF, 0xCE, 0x00));
    return bild;
}

TForm10::TForm10(TAnwendungsKontext& kontext, TFensterSuche fenster, QWidget* parent)
    : QDialog(parent), kontext_(kontext), fenster_(std::move(fenster)) {
    setObjectName("Form10");
    setWindowTitle("Schach");
    Label1 = new QLabel(Utf8("Bitte wählen Sie ihre Sprache Please chose your language"), this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    SpeedButton2 = Flaggenknopf(this, "SpeedButton2", "English", FlaggeEnglisch(FlaggenGroesse));
    SpeedButton1 = Flaggenknopf(this, "SpeedButton1", "Deutsch", FlaggeDeutsch(FlaggenGroesse));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Label1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(SpeedButton2);
    knoepfe->addSpacing(24);
    knoepfe->addWidget(SpeedButton1);
    knoepfe->addStretch();
    spalte->addLayout(knoepfe);
    adjustSize();
    // The dialog is fixed at the size its layout asked for, so it cannot be resized.
    setFixedSize(size());
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm10::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm10::SpeedButton2Click);
}

void TForm10::FormCreate() {
    // exec blocks until a button calls accept or the dialog is closed. Closing it without a choice
    // leaves the stored language as it was.
    if (kontext_.ErsterStart) {
        // With no lookup function the dialog is not centred.
        if (fenster_) Zentrieren(this, fenster_("TForm1"));
        exec();
    }
    // This runs on every start, whether or not the dialog was shown.
    SprachenAngleichen();
}

void TForm10::SprachenAngleichen() {
    // Only language 1, set by the English button, changes anything. Any other value leaves the
    // captions as they were built.
    if (kontext_.ProgrammOptionen.sprache != 1) return;
    BeschriftungenAnwenden(fenster_);
}

void TForm10::SpeedButton1Click() {
    // Language 0 comes from "Deutsch" and 1 from "English". accept ends the exec in FormCreate.
    kontext_.ProgrammOptionen.sprache = 0;
    accept();
}

void TForm10::SpeedButton2Click() {
    kontext_.ProgrammOptionen.sprache = 1;
    accept();
}

}  // namespace zorvan
