// The open-games list of the join page, the own announcement, and the
// public address shown in the lobby memo. Transfers run on workers; their end
// signals arrive on the GUI thread, which never waits for them.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "app/form1.h"
#include "game/klartext.h"
#include "internet/internetauftraege.h"
#include "lobby/eintraege.h"
#include "lobby/lobbytexte.h"

namespace zorvan {

namespace {

QString Q(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

}  // namespace

void TForm1::InternetVorbereiten() {
    const std::string& schach = kontext_.Datenordner;
    internet_ = std::make_unique<TInternetTransfers>(schach + "/temporaer", schach + "/internet");
    connect(internet_.get(), &TInternetTransfers::RunterladenFertig, this,
            [this] { OffeneSpieleZeigen(); });
    connect(internet_.get(), &TInternetTransfers::AdresseNachgeschlagen, this,
            [this](bool, const QString& text) { AdresseNachgeschlagen(text); });
}

void TForm1::Memo1Click() {
    // A stand-in lookup answers at once; the real one runs on a worker.
    if (adresseSuchen) {
        Memo1->appendPlainText(Text(TextDeineIp) + QString::fromStdString(adresseSuchen()));
        return;
    }
    // A click while a lookup runs waits for its answer and gets its own line.
    ++adressKlicks_;
    internet_->zugangSetzen(kontext_.Onlinezugang, kontext_.IPSeiten);
    internet_->AdresseNachschlagen();
}

void TForm1::AdresseNachgeschlagen(const QString& text) {
    for (; adressKlicks_ > 0; --adressKlicks_) Memo1->appendPlainText(Text(TextDeineIp) + text);
}

void TForm1::SpieleAktualisieren() {
    Label25->show();
    ListView1->clear();
    internet_->zugangSetzen(kontext_.Onlinezugang, kontext_.IPSeiten);
    // While a download runs this starts none; the running one's end fills the list.
    internet_->SpieleRunterladen();
}

void TForm1::OffeneSpieleZeigen() {
    const uint8_t sprache = kontext_.ProgrammOptionen.sprache;
    kontext_.Internetdateien = internet_->Internetdateien();
    TAktualisierung a =
        OffeneSpieleAktualisieren(kontext_.Datenordner + "/internet", kontext_.Internetdateien,
                                  uhr ? uhr() : JetztLokal(), sprache);
    kontext_.OffeneSpiele = std::move(a.spiele);
    ListView1->clear();
    if (a.keineSpiele) {
        Label33->setText(Q(KeineSpieleText(sprache)));
        Label33->show();
    } else {
        Label33->hide();
        for (const TSpielZeile& z : a.zeilen) {
            auto* zeile = new QTreeWidgetItem(ListView1);
            zeile->setText(0, QString::fromStdString(z.name));
            zeile->setText(1, QString::fromStdString(z.spieler));
            zeile->setText(2, QString::fromStdString(z.bedenkzeit));
            zeile->setText(3, QString::fromStdString(z.passwort));
        }
    }
    Label25->hide();
    // The list was cleared, so this changes the current row and shows its details.
    if (QTreeWidgetItem* erste = ListView1->topLevelItem(0)) ListView1->setCurrentItem(erste);
}

void TForm1::ListView1Change() {
    QTreeWidgetItem* gewaehlt = ListView1->currentItem();
    if (gewaehlt == nullptr) return;
    const std::optional<TSpielDetails> d =
        SpielDetails(kontext_.OffeneSpiele, ListView1->indexOfTopLevelItem(gewaehlt),
                     kontext_.ProgrammOptionen.sprache);
    if (!d) return;
    GroupBox4->setTitle(KlartextBeschriftung(QString::fromStdString(d->titel)));
    Edit1->setText(QString::fromStdString(d->adresse));
    Label23->setText(QString::fromStdString(d->tandem));
    Label24->setText(QString::fromStdString(d->vierer));
}

THochladeSpiel TForm1::Findehochladespieler() const {
    THostEingaben e;
    e.passwort = CheckBox1->isChecked();
    e.offeneVerbindungen = offeneVerbindungen ? offeneVerbindungen() : 0;
    e.spielerMaximal = SpinEdit1->value();
    e.tandem = kontext_.SpielOptionen.Tandem;
    e.viererschach = kontext_.SpielOptionen.Viererschach;
    e.spielName = Edit3->text().toStdString();
    e.jetzt = uhr ? uhr() : JetztLokal();
    e.code = FindeCode(kontext_);
    e.bedenkzeit = Bedenkzeitaufnehmen();
    return zorvan::Findehochladespieler(e, "");
}

void TForm1::AnkuendigungHochladen() {
    internet_->zugangSetzen(kontext_.Onlinezugang, kontext_.IPSeiten);
    internet_->EinSpielHochladen(Findehochladespieler(), kontext_.ProgrammOptionen.sprache);
}

void TForm1::AnkuendigungLoeschen() {
    internet_->zugangSetzen(kontext_.Onlinezugang, kontext_.IPSeiten);
    internet_->EinSpielLoeschen(FindeCode(kontext_));
}

}  // namespace zorvan
