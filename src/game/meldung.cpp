#include "game/meldung.h"

#include <QMessageBox>

namespace zorvan {

namespace {
TMeldungsAnzeige& Anzeige() {
    static TMeldungsAnzeige anzeige;
    return anzeige;
}
}  // namespace

void MeldungZeigen(QWidget* eltern, const QString& text) {
    if (Anzeige()) {
        Anzeige()(eltern, text);
        return;
    }
    QMessageBox::information(eltern, "Zorvan", text);
}

TMeldungsAnzeige MeldungsAnzeigeSetzen(TMeldungsAnzeige anzeige) {
    TMeldungsAnzeige alt = std::move(Anzeige());
    Anzeige() = std::move(anzeige);
    return alt;
}

}  // namespace zorvan
