#include "game/form5.h"

#include <QShowEvent>
#include <QToolButton>

#include "game/form2.h"

namespace zorvan {

const std::array<TChatPhrase, PhrasenAnzahl> ChatPhrasen{{
    {"SpeedButton9", "Brauche", "Ich brauche ", "I need "},
    {"SpeedButton12", "Tausch?", "Soll ich tauschen?", "Should I trade?"},
    {"SpeedButton3", "Ich stehe", "Ich stehe ", "My status is "},
    {"SpeedButton13", "Ja", "Ja", "Yes"},
    {"SpeedButton14", "Nein", "Nein", "No"},
    {"SpeedButton2", "Super", "Super", "Super"},
    {"SpeedButton4", "Geht", "Geht", "Acceptable"},
    {"SpeedButton5", "Tot", "Tot", "Dead"},
    {"SpeedButton15", "Bauer", "Bauer", "Pawn"},
    {"SpeedButton16", "Springer", "Springer", "Knight"},
    {"SpeedButton17", "Läufer", "Läufer", "Bishop"},
    {"SpeedButton18", "Turm", "Turm", "Rook"},
    {"SpeedButton19", "Dame", "Dame", "Queen"},
    {"SpeedButton1", "König", "König", "King"},
    {"SpeedButton7", "1", "1", "1"},
    {"SpeedButton8", "2", "2", "2"},
    {"SpeedButton10", "3", "3", "3"},
    {"SpeedButton11", "4", "4", "4"},
    {"SpeedButton20", "5", "5", "5"},
    {"SpeedButton22", "6", "6", "6"},
    {"SpeedButton23", "7", "7", "7"},
    {"SpeedButton24", "8", "8", "8"},
}};

namespace {
// Rows of the window: status words, pieces, numbers.
constexpr std::array<int32_t, 3> ReihenEnde{8, 14, 22};
}  // namespace

TForm5::TForm5(TForm2* form2, QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint), form2_(form2) {
    setObjectName("Form5");
    setWindowTitle("Chat");
    int32_t reihe = 0;
    int32_t spalte = 0;
    for (int32_t i = 0; i < PhrasenAnzahl; ++i) {
        if (i == ReihenEnde[static_cast<size_t>(reihe)]) {
            ++reihe;
            spalte = 0;
        }
        const TChatPhrase& p = ChatPhrasen[static_cast<size_t>(i)];
        auto* knopf = new QToolButton(this);
        knopf->setObjectName(p.name);
        knopf->setText(QString::fromUtf8(p.titel));
        const int32_t breite = reihe == 2 ? 28 : 64;
        knopf->setGeometry(8 + spalte * (breite + 4), 8 + reihe * 30, breite, 26);
        connect(knopf, &QToolButton::clicked, this, [this, i] {
            const TChatPhrase& ph = ChatPhrasen[static_cast<size_t>(i)];
            const bool englisch =
                form2_ != nullptr && form2_->Kontext().ProgrammOptionen.sprache == 1;
            Add(englisch ? ph.englisch : ph.deutsch);
        });
        phrasen_[static_cast<size_t>(i)] = knopf;
        ++spalte;
    }
    speedButton21_ = new QToolButton(this);
    speedButton21_->setObjectName("SpeedButton21");
    speedButton21_->setText("Markierte Figur weitergeben");
    speedButton21_->setGeometry(8, 98, 200, 26);
    connect(speedButton21_, &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
    speedButton6_ = new QToolButton(this);
    speedButton6_->setObjectName("SpeedButton6");
    speedButton6_->setText("Fenster schließen");
    speedButton6_->setGeometry(212, 98, 128, 26);
    connect(speedButton6_, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    setFixedSize(8 + 8 * 68 + 4, 132);
}

void TForm5::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (!ereignis->spontaneous()) FormShow();
}

void TForm5::FormShow() {
    puffer_.clear();
}

void TForm5::Add(const std::string& text) {
    puffer_ += text;
    if (form2_ != nullptr) form2_->Abschicken(puffer_);
    puffer_.clear();
}

void TForm5::SpeedButton21Click() {
    if (form2_ != nullptr) form2_->FigurWeitergeben(false);
}

void TForm5::SpeedButton6Click() {
    close();
}

}  // namespace zorvan
