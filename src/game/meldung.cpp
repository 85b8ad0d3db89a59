#include "game/meldung.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace zorvan {

namespace {
TMeldungsAnzeige& Anzeige() {
    static TMeldungsAnzeige anzeige;
    return anzeige;
}

// Shows the box with its text as it stands: messages carry names, file names
// and lines from the wire, which Qt would otherwise take for markup.
int KlartextZeigen(QMessageBox& box, const QString& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    TitelPlatzSichern(box);
    return box.exec();
}

void MitOkZeigen(QMessageBox::Icon symbol, QWidget* eltern, const QString& text,
                 const QString& name = {}) {
    QMessageBox box(symbol, "Zorvan", {}, QMessageBox::Ok, eltern);
    box.setObjectName(name);
    KlartextZeigen(box, text);
}

}  // namespace

void MeldungZeigen(QWidget* eltern, const QString& text) {
    if (Anzeige()) {
        Anzeige()(eltern, text);
        return;
    }
    MitOkZeigen(QMessageBox::Information, eltern, text);
}

TMeldungsAnzeige MeldungsAnzeigeSetzen(TMeldungsAnzeige anzeige) {
    TMeldungsAnzeige alt = std::move(Anzeige());
    Anzeige() = std::move(anzeige);
    return alt;
}

void HinweisZeigen(QWidget* eltern, const QString& text) {
    MitOkZeigen(QMessageBox::NoIcon, eltern, text, "Meldung");
}

void FehlerZeigen(QWidget* eltern, const QString& text) {
    MitOkZeigen(QMessageBox::Critical, eltern, text);
}

bool FrageStellen(QWidget* eltern, const QString& titel, const QString& frage) {
    QMessageBox box(QMessageBox::Question, titel, {}, QMessageBox::Yes | QMessageBox::No, eltern);
    box.setObjectName("Wirklich");
    box.setDefaultButton(QMessageBox::No);
    return KlartextZeigen(box, frage) == QMessageBox::Yes;
}

int TitelBreite(const QString& titel) {
    const QString name = QGuiApplication::applicationDisplayName();
    QString gezeigt = titel;
    if (titel.isEmpty()) {
        gezeigt = name;
    } else if (!titel.endsWith(name)) {
        gezeigt += QStringLiteral(" \u2014 ") + name;
    }
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    const QFontMetrics mass(schrift);
    // A window manager that centres the title keeps it as clear of the icon
    // as of the three buttons, each about as wide as the title bar is high.
    const int knopf = mass.height() * 3 / 2;
    return mass.horizontalAdvance(gezeigt) + 2 * 3 * knopf;
}

void TitelPlatzSichern(QDialog& dialog) {
    // Never wider than the screen: a longer title is left to the window manager to cut.
    int breite = TitelBreite(dialog.windowTitle());
    if (const QScreen* bildschirm = dialog.screen())
        breite = std::min(breite, bildschirm->availableGeometry().width());
    // A message box sets its own fixed size when shown, from its layout's
    // least width: a strut across the layout takes part in that.
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        if (auto* raster = qobject_cast<QGridLayout*>(box->layout())) {
            const QMargins rand = raster->contentsMargins();
            auto* strebe = new QSpacerItem(breite - rand.left() - rand.right(), 0,
                                           QSizePolicy::Fixed, QSizePolicy::Minimum);
            raster->addItem(strebe, raster->rowCount(), 0, 1, raster->columnCount());
        }
        return;
    }
    const QSize passend = dialog.sizeHint();
    dialog.resize(std::max(passend.width(), breite), passend.height());
}

}  // namespace zorvan
