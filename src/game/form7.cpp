/*
 * Lists the saved games of the data folder in a tree, shows the facts of a chosen row in nine
 * labels and, on the load button, reads the chosen file again and hands it to the open callback
 * before closing with accept. FormShow runs on each show the program asks for and rebuilds both
 * `dateien_` and the rows. Each row keeps its index into `dateien_` as user data, which is how
 * GewaehlteLesen finds the path. A click, or a released arrow key, reads the file into `partie_`
 * and fills the labels through partieabgeben. `gelesen_` records that `partie_` came from a file.
 */
#include "game/form7.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "game/meldung.h"
#include "game/sicherung.h"
#include "rules/abfragen.h"
#include "util/dateien.h"
#include "util/texte.h"

namespace zorvan {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Language 1 takes the second row of JaNeinWorte and any other value the first; the flag then
// picks column 1 for true and column 0 for false.
QString JaNein(bool wert, uint8_t sprache) {
    return Text(std::string(JaNeinWorte[sprache == 1 ? 1 : 0][wert ? 1 : 0]));
}

// The captions in the order of `werte_`: caption i and value label i share the top 20 + i * 19.
constexpr std::array<const char*, 9> InfoTitel{
    "Tandem: ", "Vierer:",  "Spieleranzahl:", "Teams:",   "Brettgröße:",
    "Datum:",   "Uhrzeit:", "Züge:",          "Ergebnis:"};

}  // namespace

TForm7::TForm7(TAnwendungsKontext& kontext, QWidget* eltern) : QDialog(eltern), kontext_(kontext) {
    setObjectName("Form7");
    setWindowTitle("Partie laden");
    setFixedSize(583, 256);

    listView1_ = new QTreeWidget(this);
    listView1_->setObjectName("ListView1");
    listView1_->setGeometry(8, 8, 345, 240);
    listView1_->setColumnCount(3);
    listView1_->setHeaderLabels({"Dateiname", "Größe", "Spieler"});
    listView1_->setColumnWidth(0, 180);
    listView1_->setColumnWidth(1, 75);
    listView1_->setColumnWidth(2, 85);
    listView1_->setRootIsDecorated(false);
    listView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    // eventFilter acts only on the list's own key releases; events of the viewport pass straight
    // through to QDialog::eventFilter.
    listView1_->installEventFilter(this);
    listView1_->viewport()->installEventFilter(this);

    auto* gruppe = new QGroupBox("Spielinformation", this);
    gruppe->setObjectName("GroupBox1");
    gruppe->setGeometry(361, 8, 214, 196);
    for (size_t i = 0; i < InfoTitel.size(); ++i) {
        // The ninth line, i = 8, gets top 20 + 152 = 172 and ends at 189, inside the group box's
        // height of 196.
        const int32_t oben = 20 + static_cast<int32_t>(i) * 19;
        auto* titel = new QLabel(InfoTitel[i], gruppe);
        titel->setGeometry(8, oben, 100, 17);
        werte_[i] = new QLabel(gruppe);
        werte_[i]->setObjectName(QString("Wert%1").arg(i + 1));
        werte_[i]->setGeometry(110, oben, 100, 17);
    }
    // The result line is set once here; partieabgeben never writes `werte_[8]`, so it stays "?".
    werte_[8]->setText("?");

    bitBtn2_ = new QPushButton("Diese Partie laden", this);
    bitBtn2_->setObjectName("BitBtn2");
    bitBtn2_->setGeometry(361, 212, 130, 36);
    bitBtn1_ = new QPushButton("Zurück", this);
    bitBtn1_->setObjectName("BitBtn1");
    bitBtn1_->setGeometry(497, 212, 78, 36);

    // Only mouse clicks arrive here; a row chosen with the keyboard reaches ListView1Click through
    // eventFilter.
    connect(listView1_, &QTreeWidget::itemClicked, this, [this] { ListView1Click(); });
    connect(bitBtn2_, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(bitBtn1_, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm7::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A spontaneous show, such as the window system restoring the dialog, keeps the listing; only
    // a show the program asks for lists the folder again.
    if (!ereignis->spontaneous()) FormShow();
}

bool TForm7::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The release is taken, not the press: by then the list has already moved its current row.
    // Releases from auto-repeat are skipped, so holding a key reads a file only once, when the key
    // is let go.
    if (objekt == listView1_ && ereignis->type() == QEvent::KeyRelease) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (!taste->isAutoRepeat()) {
            switch (taste->key()) {
                case Qt::Key_Left:
                    // The Qt keys are turned into the codes 37 to 40 that ListView1KeyUp checks.
                    ListView1KeyUp(37);
                    break;
                case Qt::Key_Up:
                    ListView1KeyUp(38);
                    break;
                case Qt::Key_Right:
                    ListView1KeyUp(39);
                    break;
                case Qt::Key_Down:
                    ListView1KeyUp(40);
                    break;
                default:
                    break;
            }
        }
    }
    // The event is never consumed, so the list still handles the key itself.
    return QDialog::eventFilter(objekt, ereignis);
}

void TForm7::FormShow() {
    ordner_ = PartienOrdner(kontext_.Datenordner);
    listView1_->clear();
    dateien_.clear();
    // With no "par" files the list stays empty. `partie_` and `gelesen_` keep any game read
    // earlier, and BitBtn2Click returns early on an empty list anyway.
    if (DateienZaehlen(ordner_, "par", true) < 1) return;
    DateienAuflisten(ordner_, "par", true, dateien_, true);
    // Rows are added only for files that load, so a row's position can differ from its index into
    // `dateien_`. For that reason the index is stored in the row's data.
    for (size_t i = 0; i < dateien_.size(); ++i) PartieEintragen(static_cast<int32_t>(i));
}

void TForm7::PartieEintragen(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= dateien_.size()) return;
    const std::string& datei = dateien_[static_cast<size_t>(index)];
    TPartie partie;
    std::string fehler;
    // A file that is not a saved game is passed over; the listing goes on.
    if (!PartieLaden(partie, datei, fehler)) return;
    const int64_t groesse = DateiGroesse(datei);
    auto* zeile = new QTreeWidgetItem(listView1_);
    // Only the part after the last '/' is shown. With no '/', npos + 1 wraps to 0 and the whole
    // path is kept.
    zeile->setText(0, Text(datei.substr(datei.find_last_of('/') + 1)));
    // A negative size is shown as 0.
    zeile->setText(1, Text(ByteGroesseText(static_cast<uint32_t>(std::max<int64_t>(groesse, 0)))));
    zeile->setText(2, QString::number(partie.spielerAnzahl));
    zeile->setData(0, Qt::UserRole, index);
}

bool TForm7::GewaehlteLesen(std::string& fehler) {
    // No current row means false with `fehler` left empty.
    const QTreeWidgetItem* zeile = listView1_->currentItem();
    if (zeile == nullptr) return false;
    bool ok = false;
    const int32_t index = zeile->data(0, Qt::UserRole).toInt(&ok);
    if (!ok || index < 0 || static_cast<size_t>(index) >= dateien_.size()) return false;
    TPartie partie;
    // The game is read into a local first, so a failed read leaves `partie_` and `gelesen_` as
    // they were.
    if (!PartieLaden(partie, dateien_[static_cast<size_t>(index)], fehler)) return false;
    partie_ = std::move(partie);
    gelesen_ = true;
    return true;
}

void TForm7::ListView1Click() {
    std::string fehler;
    // A failed read on a click shows no message, and the labels keep the facts of the game shown
    // before.
    if (GewaehlteLesen(fehler)) partieabgeben(partie_);
}

void TForm7::ListView1KeyUp(int32_t taste) {
    if (taste >= 37 && taste <= 40) ListView1Click();
}

void TForm7::partieabgeben(const TPartie& partie) {
    const uint8_t sprache = kontext_.ProgrammOptionen.sprache;
    werte_[0]->setText(JaNein(partie.optionen.Tandem, sprache));
    werte_[1]->setText(JaNein(partie.optionen.Viererschach, sprache));
    werte_[2]->setText(QString::number(partie.spielerAnzahl));
    // The team count is derived from the players list and is not read from a stored field.
    werte_[3]->setText(QString::number(TeamAnzahlBestimmen(partie.spieler)));
    // For example, Breite 8 and Laenge 10 show as "8x10".
    werte_[4]->setText(QString::number(partie.optionen.Breite) + "x" +
                       QString::number(partie.optionen.Laenge));
    werte_[5]->setText(Text(DatumText(partie.tag, partie.monat, partie.jahr)));
    werte_[6]->setText(Text(UhrzeitText(partie.stunde, partie.minute)));
    werte_[7]->setText(QString::number(partie.zuege.anzahl));
}

void TForm7::BitBtn2Click() {
    if (listView1_->topLevelItemCount() < 1) return;
    // With a chosen row the file is read again. Without one, the load falls back on `partie_` only
    // if a file was read into it earlier.
    if (listView1_->currentItem() != nullptr) {
        // The file may have changed since it was listed: a file that cannot be
        // read now opens nothing, not the game read before.
        std::string fehler;
        if (!GewaehlteLesen(fehler)) {
            const bool englisch = kontext_.ProgrammOptionen.sprache == 1;
            // Language 1 gets the English text, any other value the German one.
            Melden((englisch ? "The game cannot be loaded: "
                             : "Die Partie kann nicht geladen werden: ") +
                   fehler);
            return;
        }
    } else if (!gelesen_) {
        return;
    }
    // A callback that returns false keeps the dialog open; with no callback set, the dialog
    // accepts at once.
    if (oeffnen_ && !oeffnen_(partie_)) return;
    accept();
}

void TForm7::BitBtn1Click() {
    reject();
}

void TForm7::Melden(const std::string& text) {
    // This goes through MeldungZeigen, so a display set with MeldungsAnzeigeSetzen takes the
    // message in place of a box.
    MeldungZeigen(this, Text(text));
}

}  // namespace zorvan
