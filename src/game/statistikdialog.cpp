/*
 * Shows one row per player of the current match in a dialog, with the team icon, the rating and
 * the rating changes. The constructor builds the fixed layout. showEvent refills the list through
 * aktualisieren before the base class shows the dialog, so the figures are current each time it
 * opens. resizeEvent reapplies FormResize so the list and the Fertig button follow the dialog's
 * size.
 */
#include "game/statistikdialog.h"

#include <cmath>

#include <QHeaderView>

#include "fit/zahltext.h"
#include "platform/ressourcen.h"

namespace zorvan {

QString GerundetMitVorzeichen(double wert) {
    // Adding 0.0 turns the -0 that rounding -0.4 gives into +0, so it shows "+0".
    return QString::fromStdString(VorzeichenText(std::nearbyint(wert) + 0.0));
}

TForm8::TForm8(TAnwendungsKontext& kontext, QWidget* parent) : QDialog(parent), kontext_(kontext) {
    setObjectName("Form8");
    setWindowTitle("Statistik");
    resize(483, 236);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setGeometry(8, 8, 467, 187);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setIconSize(QSize(16, 16));
    ListView1->setHeaderLabels({"Spieler", "ELO", "Einzel", "Team", "Gesamt"});
    ListView1->header()->setStretchLastSection(false);
    const int breiten[] = {120, 65, 80, 80, 80};
    for (int s = 0; s < 5; ++s) ListView1->setColumnWidth(s, breiten[s]);

    BitBtn1 = new QPushButton("Fertig", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(400, 203, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
}

void TForm8::aktualisieren() {
    ListView1->clear();
    for (const TSpieler& s : kontext_.Spiel.spieler) {
        auto* zeile = new QTreeWidgetItem(ListView1);
        zeile->setText(0, QString::fromStdString(s.name));
        const QImage bild = ListenBild(BildIndexZuTeam(s.team));
        if (!bild.isNull()) zeile->setIcon(0, QIcon(QPixmap::fromImage(bild)));
        zeile->setText(1, QString::fromStdString(ZahlKlartext(std::nearbyint(s.wertung) + 0.0)));
        zeile->setText(2, GerundetMitVorzeichen(s.wertungsAenderung));
        zeile->setText(3, GerundetMitVorzeichen(s.teamAnteil));
        // The sum is rounded, not the rounded parts added.
        zeile->setText(4, GerundetMitVorzeichen(s.wertungsAenderung + s.teamAnteil));
    }
}

void TForm8::FormResize() {
    const int breite = width();
    const int hoehe = height();
    // At the initial 483 × 236 this reproduces the constructor's layout: the list is 467 wide, the
    // button sits at (400, 203) and the list is 203 − 16 = 187 high, keeping 8-pixel gaps at the
    // sides and above the button.
    ListView1->resize(breite - 2 * ListView1->x(), ListView1->height());
    BitBtn1->move(breite - BitBtn1->width() - 8, hoehe - BitBtn1->height() - 8);
    // This must follow the button's move, since the height is taken from the button's new top.
    ListView1->resize(ListView1->width(), BitBtn1->y() - 2 * ListView1->y());
}

void TForm8::BitBtn1Click() {
    accept();
}

void TForm8::showEvent(QShowEvent* ereignis) {
    aktualisieren();
    QDialog::showEvent(ereignis);
}

void TForm8::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    FormResize();
}

}  // namespace zorvan
