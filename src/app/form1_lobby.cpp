// The lobby page: the player list, the team selector with its colour, the
// ready box and moving entries.
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include "app/form1.h"
#include "game/farbtabellen.h"
#include "game/meldung.h"
#include "lobby/eintraege.h"
#include "lobby/lobbytexte.h"
#include "platform/ressourcen.h"
#include "util/farben.h"

namespace zorvan {

namespace {

// The team's palette colour is converted to RGB components and then to a QColor.
QColor TeamQFarbe(int32_t team) {
    const TRGB rgb = FarbeZuRGB(TeamFarbe(team));
    return QColor(rgb.rot, rgb.gruen, rgb.blau);
}

// The team's picture of the main image list; a square in the team's colour
// for a team without one.
QIcon TeamBild(int32_t team) {
    // A null image means there is no list picture for this team. The fallback is then painted
    // instead: a 16 x 16 square with a black 1-pixel outline, where drawRect(0, 0, 15, 15) covers
    // pixels 0 to 15.
    const QImage bild = ListenBild(BildIndexZuTeam(team));
    if (!bild.isNull()) return QIcon(QPixmap::fromImage(bild));
    QPixmap quadrat(16, 16);
    quadrat.fill(TeamQFarbe(team));
    QPainter maler(&quadrat);
    maler.setPen(Qt::black);
    maler.drawRect(0, 0, 15, 15);
    return QIcon(quadrat);
}

}  // namespace

void TForm1::namenaktualisieren() {
    // The list is rebuilt from scratch in the order ListenReihenfolge gives. Unused entries are
    // skipped, so a row number can differ from the entry's index in LobbyListe.
    ListView2->clear();
    const TLobbyListe& liste = kontext_.LobbyListe;
    for (int32_t i : ListenReihenfolge(liste)) {
        const TLobbySpieler& e = liste[static_cast<size_t>(i)];
        if (!e.benutzt) continue;
        auto* zeile = new QTreeWidgetItem(ListView2);
        zeile->setText(0, QString::fromStdString(e.name));
        // Spectators get team 0's picture and the spectator text in place of a team number.
        if (e.zuschauer) {
            zeile->setIcon(0, TeamBild(0));
            zeile->setText(1, Text(TextZuschauer));
        } else {
            zeile->setIcon(0, TeamBild(e.team));
            zeile->setText(1, QString::number(e.team));
        }
    }
}

void TForm1::Hochrunterklick(int32_t richtung) {
    // Entries only move while a server is open. An unset serverOffen counts as closed.
    if (!serverOffen || !serverOffen()) return;
    QTreeWidgetItem* gewaehlt = ListView2->currentItem();
    if (gewaehlt == nullptr || ListView2->topLevelItemCount() == 0 || kontext_.LobbyListe.empty())
        return;
    const int zeile = ListView2->indexOfTopLevelItem(gewaehlt);
    // EintragVerschieben returns the indices whose entries changed, and an empty result means
    // nothing moved. Each changed entry is sent out through rdyAnAlle before the list is redrawn.
    const std::vector<int32_t> geaendert = EintragVerschieben(kontext_.LobbyListe, zeile, richtung);
    if (geaendert.empty()) return;
    if (rdyAnAlle) {
        for (int32_t i : geaendert) rdyAnAlle(i);
    }
    namenaktualisieren();
    // After the rebuild, the selection is set back to the same row number that was current before.
    if (QTreeWidgetItem* z = ListView2->topLevelItem(zeile)) ListView2->setCurrentItem(z);
}

void TForm1::TeamBildMalen() {
    // The pixmap takes Image3's fixed 21 x 21 size and is filled with the colour of the team
    // chosen in SpinEdit2.
    QPixmap quadrat(Image3->size());
    quadrat.fill(TeamQFarbe(SpinEdit2->value()));
    Image3->setPixmap(quadrat);
}

void TForm1::CheckBox2Click() {
    const bool bereit = CheckBox2->isChecked();
    // While the ready box is checked, the team choice and its label stay disabled.
    SpinEdit2->setEnabled(!bereit);
    Label3->setEnabled(!bereit);
    if (spielerEinstellungSenden) spielerEinstellungSenden();
}

void TForm1::SpinEdit2Change() {
    TeamBildMalen();
    if (spielerEinstellungSenden) spielerEinstellungSenden();
}

bool TForm1::Wirklich(const QString& titel, const QString& text) {
    return FrageStellen(this, titel, text);
}

}  // namespace zorvan
