// The chat of the game window: the input line with its scope switch, chat
// commands, sending SAY through the network link, the command help and
// passing pieces of the own hand to team-mates.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolButton>

#include "game/beifenster.h"
#include "game/brettflaeche.h"
#include "game/ereignisfilter.h"
#include "game/form2.h"
#include "game/form5.h"
#include "game/meldung.h"
#include "game/netzanbindung.h"
#include "protocol/nachrichten.h"
#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"
#include "rules/zustaende.h"

namespace zorvan {

namespace {

// Row 0 is German and row 1 English. Chatbefehlstext joins the seven lines of a row, and the empty
// entries become blank lines.
constexpr std::array<std::array<const char*, 7>, 2> BefehlsHilfe{{
    {"Jeder Befehl beginnt mit einem Schrägstrich: /", "Es gibt folgende Befehle:", "",
     "back: Kehre zu deinem eigenen Brett zurück",
     "pass: Gibt die markierte Figur oder, wenn keine markiert ist, alle Figuren an deine "
     "Mitspieler",
     "",
     "Drücke Steuerung (Strg) um zwischen Teamchat und Chat mit allen Mitspielern hin- und "
     "herzuwechseln."},
    {"Every command starts with a slash: /", "There are the following commands:", "",
     "back: Return to your own board",
     "pass: Passes the selected piece or, if none selected, all pieces, to your teammates", "",
     "Press Control (Ctrl) to switch teamsay and chat with everyone."},
}};

}  // namespace

// The memo gives up 28 pixels: room for the 24-pixel input row placed 4 below it. The send button
// takes the right 24 pixels and the line stops 2 before it. The closing SpeedButton3Click starts
// the chat in the everyone scope.
void TForm2::ChatEinrichten() {
    // Below the chat memo: the input line and its send button.
    memo1_->setGeometry(memo1_->x(), memo1_->y(), memo1_->width(), memo1_->height() - 28);
    // The filter is on the viewport because that is where a text memo's clicks arrive. The release
    // opens the quick chat and is not swallowed.
    new TEreignisFilter(memo1_->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease) Memo1Click();
        return false;
    });

    edit1_ = new QLineEdit(panel3_);
    edit1_->setObjectName("Edit1");
    // No longer than a received line is shown.
    edit1_->setMaxLength(static_cast<int>(ChatLaenge));
    const int32_t zeile = memo1_->y() + memo1_->height() + 4;
    edit1_->setGeometry(memo1_->x(), zeile, memo1_->width() - 26, 24);
    // nurStrg_ becomes true only on a fresh Ctrl press, and any other key clears it. Ctrl+V thus
    // leaves it false before Ctrl is released. Return and Enter are swallowed only when
    // Edit1KeyPress reports it.
    new TEreignisFilter(edit1_, [this](QEvent* e) {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Control) {
                if (!k->isAutoRepeat()) nurStrg_ = true;
            } else {
                nurStrg_ = false;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                bool geschluckt = false;
                // 13 is the carriage-return character that Edit1KeyPress checks for.
                Edit1KeyPress(QChar(13), geschluckt);
                return geschluckt;
            }
        } else if (e->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // 17 is the key code that Edit1KeyUp accepts.
            if (k->key() == Qt::Key_Control && !k->isAutoRepeat()) Edit1KeyUp(17);
        }
        return false;
    });

    speedButton10_ = new QToolButton(panel3_);
    speedButton10_->setObjectName("SpeedButton10");
    speedButton10_->setToolTip("Absenden");
    speedButton10_->setText(">");
    speedButton10_->setGeometry(memo1_->x() + memo1_->width() - 24, zeile, 24, 24);
    connect(speedButton10_, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });

    allenButton_->setObjectName("SpeedButton3");
    allenButton_->show();
    teamButton_->setObjectName("SpeedButton4");
    teamButton_->show();
    connect(allenButton_, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(teamButton_, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });

    QMenu* chat = menuBar()->addMenu("Chat");
    chat->setObjectName("Hilfe1");
    QAction* befehle = chat->addAction("Chatbefehle");
    befehle->setObjectName("Chatbefehle1");
    connect(befehle, &QAction::triggered, this, [this] { Chatbefehle1Click(); });
    QAction* fenster = chat->addAction("Chatfenster einblenden");
    fenster->setObjectName("Chatfenstereinblenden1");
    connect(fenster, &QAction::triggered, this, [this] { Chatfenstereinblenden1Click(); });
    SpeedButton3Click();
}

void TForm2::Edit1KeyPress(QChar zeichen, bool& geschluckt) {
    // Any other character leaves `geschluckt` untouched, so the key still reaches the line edit.
    if (zeichen.unicode() != 13) return;
    SpeedButton10Click();
    geschluckt = true;
}

void TForm2::SpeedButton10Click() {
    const QString zeile = edit1_->text();
    // An empty line does nothing and stays in place. A leading slash makes the rest a command, so
    // "/back" becomes "back". In both cases the line is cleared afterwards.
    if (zeile.isEmpty()) return;
    if (zeile.startsWith('/')) {
        VerarbeiteBefehl(zeile.mid(1).toStdString());
    } else {
        Abschicken(zeile.toStdString());
    }
    edit1_->clear();
}

void TForm2::Edit1KeyUp(int32_t taste) {
    // Only a Ctrl pressed and released alone switches: Ctrl+V must not turn a
    // team line into one for everybody.
    if (taste != 17 || !nurStrg_) return;
    nurStrg_ = false;
    // Scope 0 switches to 1 (team); any other value switches back to 0.
    if (kontext_.EigeneIdentitaet.chatBereich == 0) {
        SpeedButton4Click();
    } else {
        SpeedButton3Click();
    }
}

// The button of the active scope keeps its frame and the other is drawn flat, so the pair shows
// the current scope.
void TForm2::SpeedButton3Click() {
    kontext_.EigeneIdentitaet.chatBereich = 0;
    allenButton_->setAutoRaise(false);
    teamButton_->setAutoRaise(true);
}

void TForm2::SpeedButton4Click() {
    kontext_.EigeneIdentitaet.chatBereich = 1;
    teamButton_->setAutoRaise(false);
    allenButton_->setAutoRaise(true);
}

void TForm2::Abschicken(const std::string& text) {
    // The line shows in the memo when the host relays it back.
    if (netz_ == nullptr || !netz_->ClientVerbunden()) return;
    netz_->ChatSenden(text, kontext_.EigeneIdentitaet.chatBereich, kontext_.EigeneIdentitaet.team);
}

void TForm2::VerarbeiteBefehl(const std::string& befehl) {
    // Four characters, not bytes: a letter outside ASCII is one of them.
    const QString wort = QString::fromStdString(befehl).left(4).toLower();
    if (wort == "back") {
        Gehezueigenemreiter();
    } else if (wort == "move") {
    } else if (wort == "pass") {
        FigurWeitergeben(true);
    } else if (wort == "debu") {
        kontext_.Debugmodus = !kontext_.Debugmodus;
        // The new state is echoed into the chat.
        ChatZeileHinzufuegen(std::string("Debugmodus ") +
                             (kontext_.Debugmodus ? "aktiv" : "inaktiv"));
    } else {
        ChatZeileHinzufuegen("Befehl \"" + wort.toStdString() + "\" existiert nicht");
    }
}

std::string TForm2::Chatbefehlstext() const {
    const auto& zeilen = BefehlsHilfe[Englisch() ? 1 : 0];
    std::string text = zeilen[0];
    for (size_t i = 1; i < zeilen.size(); ++i) text += std::string("\n") + zeilen[i];
    return text;
}

void TForm2::Chatbefehle1Click() {
    MeldungZeigen(this, QString::fromStdString(Chatbefehlstext()));
}

TForm5& TForm2::Form5() {
    // Created on first use as a child of this window.
    if (form5_ == nullptr) form5_ = new TForm5(this, this);
    return *form5_;
}

void TForm2::Form5Setzen(TForm5* form5) {
    // The placement helper holds a reference to the previous Form5. It is deleted so that
    // SchnellchatPlatz builds a new one for the new form.
    delete schnellchatPlatz_;
    schnellchatPlatz_ = nullptr;
    form5_ = form5;
}

TBeifenster& TForm2::SchnellchatPlatz() {
    // Built on first use for Form5(), which creates it if needed. Schutzflaechen is passed as a
    // function, so the areas are computed afresh each time the quick chat is placed.
    if (schnellchatPlatz_ == nullptr) {
        schnellchatPlatz_ = new TBeifenster(*this, Form5(), [this] { return Schutzflaechen(); });
    }
    return *schnellchatPlatz_;
}

namespace {

// Where a widget of the window is, in the window's coordinates.
QRect ImFenster(const QWidget& w, const QWidget& fenster) {
    // Mapping the origin gives the widget's top-left corner in the window's coordinates.
    return {w.mapTo(&fenster, QPoint()), w.size()};
}

// The controls inside `bereich` that a player reads or uses: every shown
// widget that is more than a plain panel, as a whole; `ausser` left out.
void Bedienelemente(const QWidget& bereich, const QWidget& fenster,
                    const std::vector<const QWidget*>& ausser, std::vector<QRect>& aus) {
    // Only the exact class QWidget counts as a plain container and is searched further; every
    // subclass is taken whole. A hidden container is skipped together with everything in it.
    for (const QObject* kind : bereich.children()) {
        const auto* w = qobject_cast<const QWidget*>(kind);
        if (w == nullptr || w->isHidden() || w->isWindow() || std::ranges::count(ausser, w) > 0)
            continue;
        if (w->metaObject() == &QWidget::staticMetaObject) {
            Bedienelemente(*w, fenster, ausser, aus);
        } else {
            aus.push_back(ImFenster(*w, fenster));
        }
    }
}

}  // namespace

// There are three groups, most important first. The menu bar comes first. Second are the shown
// boards and trays, shifted from board-area to window coordinates, and the shown clock parts.
// Third are the tabs and the panel controls, with the clock parts left out so they are not listed
// twice.
TSchutzflaechen TForm2::Schutzflaechen() const {
    std::vector<QRect> spiel;
    const QPoint flaeche = tabControl1_->mapTo(this, QPoint());
    auto dazu = [&](const TBildFeld& feld) {
        if (!feld.sichtbar) return;
        const TRect& r = feld.ort;
        spiel.emplace_back(flaeche + QPoint(r.Left, r.Top), QSize(r.Width(), r.Height()));
    };
    for (const TSpielBrett& ansicht : ansichten_) {
        dazu(ansicht.brett);
        std::ranges::for_each(ansicht.ablagen, dazu);
    }
    std::vector<const QWidget*> uhren;
    for (const TUhr& u : uhren_) {
        for (const QLabel* teil : {u.bild, u.label}) {
            if (teil->isHidden()) continue;
            uhren.push_back(teil);
            spiel.push_back(ImFenster(*teil, *this));
        }
    }
    // The tabs themselves, not the empty rest of their bar.
    const QTabBar& reiter = *tabControl1_->Reiter();
    QRect tabs;
    // The union of all tab rectangles gives one box around the tabs.
    for (int i = 0; i < reiter.count(); ++i) tabs |= reiter.tabRect(i);
    std::vector<QRect> bedienung{tabs.translated(reiter.mapTo(this, QPoint()))};
    for (const QWidget* bereich : {panel1_, panel2_}) {
        Bedienelemente(*bereich, *this, uhren, bedienung);
    }
    return {{ImFenster(*menuBar(), *this)}, std::move(spiel), std::move(bedienung)};
}

void TForm2::SchnellchatZeigen() {
    SchnellchatPlatz().Zeigen();
}

void TForm2::Chatfenstereinblenden1Click() {
    SchnellchatZeigen();
}

void TForm2::Memo1Click() {
    SchnellchatZeigen();
}

void TForm2::FigurWeitergeben(bool alleWennLeer) {
    const uint8_t modus = kontext_.Netzmodus;
    // Only the local and network game modes pass pieces.
    if (modus != NetzLokal && modus != NetzSpiel) return;
    const TTandemBrett& spiel = kontext_.Spiel;
    const TAuswahl& a = auswahl_;
    // The selection must be an active hand piece inside a valid board, and the own player must
    // exist.
    if (!a.aktiv || !a.inHand || !BrettIndexGueltig(spiel, a.brett)) return;
    const TBrett& brett = spiel.bretter[static_cast<size_t>(a.brett)];
    if (a.brettX < 0 || a.brettY < 0 || a.brettX >= brett.breite || a.brettY >= brett.hoehe) return;
    const int32_t ich = EigenerSpieler();
    if (ich < 0 || static_cast<size_t>(ich) >= spiel.spieler.size()) return;
    // If a piece is found on the selected square, it must belong to the own player and lie on the
    // own board. If there is none, the pass covers all hand pieces when `alleWennLeer` is set,
    // which is the case for the chat "pass" command. Otherwise only the fields are redrawn.
    int32_t slot = FigurIndexAufFeld(spiel, a.brett, {a.brettX, a.brettY}, true);
    if (slot >= 0) {
        // Own hand pieces lie on the own board, where the pass names the slot.
        if (brett.figuren[static_cast<size_t>(slot)].besitzer != ich ||
            a.brett != spiel.spieler[static_cast<size_t>(ich)].brett)
            return;
    } else if (alleWennLeer) {
        slot = AlleHandfiguren;
    } else {
        FelderMalen();
        return;
    }
    // A pass changes the match: in a network game every instance, this one
    // too, makes it when the host relays it, or the copies would differ.
    if (modus == NetzSpiel) {
        AktionSchicken(AktionWeitergabe, slot);
        return;
    }
    WeitergabeAnwenden(ich, slot);
}

void TForm2::WeitergabeAnwenden(int32_t spieler, int32_t slot) {
    // When HandfigurWeitergeben refuses, nothing is copied to the computer and nothing is redrawn.
    if (!HandfigurWeitergeben(kontext_.Spiel, spieler, slot)) return;
    KopieAnComputer();
    FelderMalen();
}

}  // namespace zorvan
