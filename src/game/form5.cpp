/*
 * The quick-chat window: a grid of phrase buttons, each of which sends a fixed sentence through
 * the game window's chat, plus one button that passes the selected tray piece and one that closes
 * the window. The constructor makes the buttons, and KnoepfeEinpassen places them in three rows
 * sized to their captions and fixes the window to that size. While a modal dialog blocks it, the
 * window leaves the always-on-top layer. On a show the program asks for, it becomes transient for
 * the game window. Each call into the game window first checks that form2_ is set.
 */
#include "game/form5.h"

#include <QShowEvent>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "game/form2.h"
#include "game/knopfbreite.h"

namespace zorvan {

// Each entry holds the object name, the caption, the German text and the English text. The order
// decides the row: entries 0..7 are status words, 8..13 are pieces and 14..21 are numbers, as
// ReihenEnde splits them.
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

// Rows of the window: status words, pieces, numbers; each row's buttons are
// alike and at least as wide as given here.
constexpr std::array<int32_t, 3> ReihenEnde{8, 14, 22};
// These are the minimum button widths of each row; KnoepfeEinpassen may widen them, never narrow
// them.
constexpr std::array<int32_t, 3> ReihenBreite{64, 64, 28};
constexpr int32_t Rand = 8;
constexpr int32_t Luecke = 4;
constexpr int32_t KnopfHoehe = 26;
constexpr int32_t Zeile = 30;

// upper_bound counts the row ends not above i. For example, i=7 gives row 0, i=8 gives row 1 (the
// first end above 8 is 14), and i=21 gives row 2.
int32_t Reihe(int32_t i) {
    return static_cast<int32_t>(std::ranges::upper_bound(ReihenEnde, i) - ReihenEnde.begin());
}

// At least `breite`, and as wide as the button's caption needs.
int32_t Breite(const QToolButton* knopf, int32_t breite) {
    return std::max(breite, BeschriftungsBreite(*knopf));
}

}  // namespace

TForm5::TForm5(TForm2* form2, QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint), form2_(form2) {
    setObjectName("Form5");
    setWindowTitle("Chat");
    for (int32_t i = 0; i < PhrasenAnzahl; ++i) {
        const TChatPhrase& p = ChatPhrasen[static_cast<size_t>(i)];
        auto* knopf = new QToolButton(this);
        knopf->setObjectName(p.name);
        knopf->setText(QString::fromUtf8(p.titel));
        // The language is read at click time, so a changed option takes effect without rebuilding
        // the buttons.
        connect(knopf, &QToolButton::clicked, this, [this, i] {
            const TChatPhrase& ph = ChatPhrasen[static_cast<size_t>(i)];
            const bool englisch =
                form2_ != nullptr && form2_->Kontext().ProgrammOptionen.sprache == 1;
            Add(englisch ? ph.englisch : ph.deutsch);
        });
        phrasen_[static_cast<size_t>(i)] = knopf;
    }
    speedButton21_ = new QToolButton(this);
    speedButton21_->setObjectName("SpeedButton21");
    speedButton21_->setText("Markierte Figur weitergeben");
    // Passes only the selected cell's piece; with an empty cell, nothing beyond that is asked for,
    // since alleWennLeer is false.
    connect(speedButton21_, &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
    speedButton6_ = new QToolButton(this);
    speedButton6_->setObjectName("SpeedButton6");
    speedButton6_->setText("Fenster schließen");
    connect(speedButton6_, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    KnoepfeEinpassen();
}

void TForm5::KnoepfeEinpassen() {
    // The first pass widens each row to its widest caption, so all buttons of a row share one
    // width.
    std::array<int32_t, ReihenEnde.size()> breite = ReihenBreite;
    for (int32_t i = 0; i < PhrasenAnzahl; ++i) {
        int32_t& b = breite[static_cast<size_t>(Reihe(i))];
        b = Breite(Phrase(i), b);
    }
    int32_t rechts = 0;
    for (int32_t i = 0; i < PhrasenAnzahl; ++i) {
        const int32_t reihe = Reihe(i);
        // The column counts from the row's start. For example, i=10 lies in row 1, column 10-8=2,
        // at x = 8 + 2*(b+4).
        const int32_t spalte = reihe == 0 ? i : i - ReihenEnde[static_cast<size_t>(reihe - 1)];
        const int32_t b = breite[static_cast<size_t>(reihe)];
        Phrase(i)->setGeometry(Rand + spalte * (b + Luecke), Rand + reihe * Zeile, b, KnopfHoehe);
        rechts = std::max(rechts, Phrase(i)->geometry().right() + 1);
    }
    // Below the three phrase rows: 8 + 3*30 = 98.
    const int32_t unten = Rand + static_cast<int32_t>(ReihenEnde.size()) * Zeile;
    speedButton21_->setGeometry(Rand, unten, Breite(speedButton21_, 200), KnopfHoehe);
    speedButton6_->setGeometry(speedButton21_->geometry().right() + 1 + Luecke, unten,
                               Breite(speedButton6_, 128), KnopfHoehe);
    rechts = std::max(rechts, speedButton6_->geometry().right() + 1);
    // The size follows the rightmost button and the bottom row plus the margin, so the user cannot
    // resize it.
    setFixedSize(rechts + Rand, unten + KnopfHoehe + Rand);
}

bool TForm5::event(QEvent* ereignis) {
    // A modal dialog of the program blocks the chat while it is open: the chat
    // leaves the always-on-top layer so that the dialog shows above it.
    if (ereignis->type() == QEvent::WindowBlocked) ObenBleiben(false);
    if (ereignis->type() == QEvent::WindowUnblocked) ObenBleiben(true);
    return QWidget::event(ereignis);
}

void TForm5::ObenBleiben(bool oben) {
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, oben);
    // An unchanged flag set returns early and leaves the window untouched.
    if (flags == windowFlags()) return;
    // Told to the window in place: setWindowFlags would hide and create it
    // anew, and it would lose its place on the screen.
    overrideWindowFlags(flags);
    // Before the first show there may be no native window; then only the widget's flags change,
    // and they apply when the window is created.
    if (QWindow* fenster = windowHandle()) fenster->setFlags(flags);
}

void TForm5::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    // New captions may need other widths, so the buttons are fitted again.
    if (ereignis->type() == QEvent::LanguageChange) KnoepfeEinpassen();
}

void TForm5::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // Shows from the window system, such as a restore, skip the set-up below.
    if (ereignis->spontaneous()) return;
    // A window of its game window for the window manager: it stays above that
    // window also while it leaves the always-on-top layer for a dialog.
    QWindow* eigenes = windowHandle();
    QWindow* spiel = form2_ != nullptr ? form2_->windowHandle() : nullptr;
    // Only a top-level window takes a transient parent; a child window already moves with its
    // parent.
    if (parentWidget() == nullptr && eigenes != nullptr && spiel != nullptr)
        eigenes->setTransientParent(spiel);
    FormShow();
}

void TForm5::FormShow() {
    puffer_.clear();
}

// The buffer is sent whole and then emptied, so each click sends its phrase alone.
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
