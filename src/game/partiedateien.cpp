// Saving the live match (automatically at close and on demand) and opening a
// saved game for replay.

#include <filesystem>
#include <system_error>

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>

#include "game/brettflaeche.h"
#include "game/form2.h"
#include "game/form7.h"
#include "game/meldung.h"
#include "game/sicherung.h"
#include "platform/datenordner.h"

namespace zorvan {

void TForm2::SicherungEinrichten() {
    QMenu* partie = menuBar()->findChild<QMenu*>("Partie1");
    auto* speichern = new QAction("Speichern", partie);
    speichern->setObjectName("Mitschriftspeichern1");
    partie->insertAction(laden1_, speichern);
    connect(speichern, &QAction::triggered, this, [this] { Mitschriftspeichern1Click(); });
    connect(laden1_, &QAction::triggered, this, [this] { LadePartie1Click(); });
    if (!partieSichern) partieSichern = [this] { partiesicherung(); };
}

void TForm2::Melden(const std::string& text) {
    MeldungZeigen(this, QString::fromStdString(text));
}

namespace {

// Writes the match; an empty text when it went well, else why not.
std::string Speichern(const TPartie& partie, const std::string& datei, bool englisch) {
    std::string fehler;
    if (PartieSpeichern(partie, datei, fehler)) return {};
    return (englisch ? "The game could not be saved: "
                     : "Die Partie konnte nicht gespeichert werden: ") +
           fehler;
}

// Every game is saved as a ".par", whatever extension the user typed.
QString ParDatei(const QString& gewaehlt) {
    const QFileInfo info(gewaehlt);
    return info.dir().filePath(info.completeBaseName() + ".par");
}

bool ErsetzenErlaubt(QWidget* eltern, const QString& datei, bool englisch) {
    const QString name = QFileInfo(datei).fileName();
    return FrageStellen(
        eltern, englisch ? "Save" : "Speichern",
        englisch ? QString("The file \"%1\" already exists. Do you want to replace it?").arg(name)
                 : QString("Die Datei „%1“ gibt es schon. Wollen Sie sie ersetzen?").arg(name));
}

// The ".par" file the user chose to save to; empty when he cancelled. An
// existing one is replaced only after the program's question; "No" shows
// the dialog again with that name. Qt's own question would ask about the
// name as typed, not the ".par" written, so it is switched off.
QString SpeicherDateiWaehlen(QWidget* eltern, const QString& ordner, bool englisch) {
    QString vorschlag = ordner;
    for (;;) {
        // Qt's own dialog, in the program's language on every platform.
        const QString gewaehlt = QFileDialog::getSaveFileName(
            eltern, "Speichern", vorschlag, "Partie (*.par)", nullptr,
            QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        if (gewaehlt.isEmpty()) return {};
        const QString datei = ParDatei(gewaehlt);
        // A folder of that name is no game to replace: writing fails and says so.
        const QFileInfo ziel(datei);
        if (!ziel.exists() || ziel.isDir() || ErsetzenErlaubt(eltern, datei, englisch))
            return datei;
        vorschlag = datei;
    }
}

}  // namespace

void TForm2::partiesicherung() {
    const TTandemBrett& spiel = kontext_.Spiel;
    if (!kontext_.ProgrammOptionen.automatischSpeichern || kontext_.Netzmodus == NetzEditor ||
        spiel.mitschrift.anzahl < 2) {
        return;
    }
    TPartie partie;
    PartieAusSpiel(spiel, partie);
    const std::string ordner = PartienOrdner(Datenordner());
    std::error_code egal;
    std::filesystem::create_directories(ordner, egal);
    const std::string basis = SicherungsBasis(spiel, kontext_.EigeneIdentitaet.spielerIndex,
                                              DatumText(partie.tag, partie.monat, partie.jahr));
    const std::string datei = SicherungsDatei(ordner, basis);
    if (datei.empty()) {
        // Every number of this name is taken: nothing is written.
        Melden(Englisch()
                   ? "The game was not saved: every file name " + basis + "1 to 9999 is taken."
                   : "Die Partie wurde nicht gespeichert: alle Dateinamen " + basis +
                         "1 bis 9999 sind vergeben.");
        return;
    }
    const std::string fehler = Speichern(partie, datei, Englisch());
    if (!fehler.empty()) Melden(fehler);
}

void TForm2::Mitschriftspeichern1Click() {
    const QString datei = SpeicherDateiWaehlen(
        this, QString::fromStdString(PartienOrdner(Datenordner())), Englisch());
    if (datei.isEmpty()) return;
    TPartie partie;
    PartieAusSpiel(kontext_.Spiel, partie);
    const std::string fehler = Speichern(partie, datei.toStdString(), Englisch());
    if (!fehler.empty()) Melden(fehler);
}

const std::string& TForm2::Datenordner() {
    if (kontext_.Datenordner.empty()) kontext_.Datenordner = DatenordnerBestimmen().toStdString();
    return kontext_.Datenordner;
}

TForm7& TForm2::Form7() {
    Datenordner();  // the load dialog lists the same folder
    if (form7_ == nullptr) form7_ = new TForm7(kontext_, this);
    form7_->Oeffnen([this](const TPartie& partie) { return startegeladenesSpiel(partie); });
    return *form7_;
}

void TForm2::LadePartie1Click() {
    Form7().exec();
}

bool TForm2::startegeladenesSpiel(const TPartie& partie) {
    TTandemBrett spiel;
    SpielAusPartie(spiel, partie);
    if (AnalyseZuGross(spiel, spiel.mitschrift.anzahl)) {
        Melden(AnalyseZuLangText(spiel.mitschrift.anzahl, kontext_.ProgrammOptionen.sprache));
        return false;
    }
    Leeren();
    // A new match: what the thread proposes for the old one is dropped.
    ++generation_;
    kontext_.Spiel = std::move(spiel);
    kontext_.EigeneIdentitaet.spielerIndex = KeinSpieler;
    FuelleAnalyseSpeicher();
    MitschriftLeeren(kontext_.Spiel.mitschrift);
    KopieAnComputer();
    Angleichen();
    QTabBar* reiter = tabControl1_->Reiter();
    const bool alt = reiter->blockSignals(true);
    if (reiter->count() > 0) reiter->setCurrentIndex(0);
    reiter->blockSignals(alt);
    Angleichen();
    // Shown once the load dialog has closed, over the replay of what the
    // rules accepted.
    const std::string beschaedigt =
        AnalyseBeschaedigtText(analyseSpeicher_, kontext_.ProgrammOptionen.sprache);
    if (!beschaedigt.empty())
        QTimer::singleShot(0, this, [this, beschaedigt] { Melden(beschaedigt); });
    return true;
}

}  // namespace zorvan
