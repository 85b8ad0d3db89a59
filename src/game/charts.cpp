// The game window's evaluation charts: the per-game reset with the diagram
// defaults, binding the charts to a board, feeding them after a move, drawing
// them and the click that shows every player's value on the own board.

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>

#include "engine/zuguebergabe.h"
#include "game/ereignisfilter.h"
#include "game/form2.h"
#include "game/meldung.h"
#include "rules/gueltigkeit.h"

namespace zorvan {

// Each display chart is paired with the label at the same index in `charts_`, and its bitmap gets
// the fixed chart size. The filter is a child of the label. It reports a release to KlickAufChart
// and returns false, so the label still gets the event.
void TForm2::ChartsEinrichten() {
    for (size_t i = 0; i < anzeigecharts_.size(); ++i) {
        Tanzeigechart& c = anzeigecharts_[i];
        c.bild = charts_[i];
        c.bild->setObjectName(QString("Chart%1").arg(i));
        c.bitmap.SetSize(ChartBreite, ChartHoehe);
        new TEreignisFilter(c.bild, [this](QEvent* e) {
            if (e->type() == QEvent::MouseButtonRelease) KlickAufChart();
            return false;
        });
    }
    diagramm_ = ChartDiagramm();
}

// Done per game: diagram defaults, chat scope back to everyone, no selection, an empty input line
// and an empty computer handover for this generation.
void TForm2::Reset() {
    diagramm_ = ChartDiagramm();
    SpeedButton3Click();
    auswahl_ = TAuswahl{};
    edit1_->clear();
    ComputerUebergabeLeeren(*computer_, kontext_.Spiel, kontext_.EigeneIdentitaet.spielerIndex,
                            generation_);
}

void TForm2::ResetChart() {
    for (Tanzeigechart& c : anzeigecharts_) {
        c.reihe.anzahl = 0;
        c.reihe.x.clear();
        c.reihe.y.clear();
        // With spieler -1, chartsaktualiseren skips the series until ChartFestlegen binds it
        // again.
        c.reihe.spieler = -1;
    }
}

// An invalid board index leaves both charts as they were. Otherwise both are bound to the board's
// first seat, or to -1 when the board has no seats.
void TForm2::ChartFestlegen(int32_t brett) {
    if (!BrettIndexGueltig(kontext_.Spiel, brett)) return;
    const TBrett& b = kontext_.Spiel.bretter[static_cast<size_t>(brett)];
    const int32_t spieler = b.sitze.empty() ? -1 : b.sitze[0];
    for (Tanzeigechart& c : anzeigecharts_) c.reihe.spieler = spieler;
}

void TForm2::chartsaktualiseren(const TZug& zug) {
    const TTandemBrett& spiel = kontext_.Spiel;
    // Only the first two charts are fed. Chart ChartSpieler grows only for moves on its player's
    // board; the other grows after every move.
    for (int32_t i = 0; i < 2; ++i) {
        TChart& reihe = anzeigecharts_[static_cast<size_t>(i)].reihe;
        if (reihe.spieler < 0 || static_cast<size_t>(reihe.spieler) >= spiel.spieler.size())
            continue;
        if (i == ChartSpieler &&
            zug.von.brett != spiel.spieler[static_cast<size_t>(reihe.spieler)].brett) {
            continue;
        }
        ChartAnhaengen(reihe, ChartWert(spiel, i, reihe.spieler));
        chartaktualiseren(i);
    }
}

void TForm2::chartaktualiseren(int32_t index) {
    if (index < 0 || index > 1) return;
    chartaktualisieren2(index, anzeigecharts_[static_cast<size_t>(index)].reihe);
}

void TForm2::chartaktualisieren2(int32_t index, const TChart& reihe) {
    // With the evaluation hidden, the series still grows in chartsaktualiseren but is not drawn.
    if (index < 0 || index > 1 || kontext_.ProgrammOptionen.bewertungAusblenden) return;
    Tanzeigechart& c = anzeigecharts_[static_cast<size_t>(index)];
    ChartZeichnen(c.bitmap, diagramm_, reihe, ChartFarbe(kontext_.Spiel, reihe));
    c.bild->setPixmap(QPixmap::fromImage(c.bitmap.Image()));
}

// When the own board index is invalid, the click shows nothing.
void TForm2::KlickAufChart() {
    const int32_t brett = EigenesBrett();
    if (!BrettIndexGueltig(kontext_.Spiel, brett)) return;
    MeldungZeigen(this, QString::fromStdString(ChartKlickText(kontext_.Spiel, brett)));
}

}  // namespace zorvan
