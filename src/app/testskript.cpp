/*
 * Runs an end-to-end test script against the program's own windows. Lesen checks every line
 * against the action table before the run. A 20 ms timer then calls Takt, which retries the
 * current line through Schritt until it reports done, then moves on and restarts the step's time
 * limit. Steps that may open or answer a modal window act through `weiter` from a zero-delay
 * timer, and `handelnd_` keeps the next line waiting while such a handler runs without a modal
 * window on screen. The first failure or time-out ends the program with 3, "ende" with 0.
 */
#include "app/testskript.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextStream>
#include <cstdio>
#include <functional>

#include "app/form1.h"
#include "game/brettflaeche.h"
#include "game/form2.h"
#include "rules/gueltigkeit.h"
#include "rules/notation.h"
#include "rules/vokabular.h"

namespace zorvan {

namespace {

// Words each action takes: at least, at most (-1: the rest of the line is one text).
struct TAktion {
    const char* name;
    // Counts leave out the action word itself: "zug e2 e4" has 2 words.
    int mindestens;
    int hoechstens;
};
// Lesen refuses any action missing from this table, even one that Schritt handles.
constexpr TAktion Aktionen[] = {
    {"sprache", 1, 1},    {"eingabe", 0, -1},  {"knopf", 1, 1},      {"computer", 1, 1},
    {"einzelspiel", 0, 0}, {"zug", 2, 4},      {"warte", 1, 2},      {"erwarte", 1, -1},
    {"aufgeben", 0, 0},   {"schliessen", 0, 0}, {"foto", 1, 1},      {"zeitlimit", 1, 1},
    {"ende", 0, 0},
};

// Exact, case-sensitive match on the action word; nullptr for an unknown word.
const TAktion* AktionZu(const QString& name) {
    for (const TAktion& a : Aktionen) {
        if (name == QLatin1String(a.name)) return &a;
    }
    return nullptr;
}

// A press and a release at `ort`, as a mouse click on the widget would send.
void Klick(QWidget* ziel, QPoint ort) {
    const QPointF lokal(ort);
    const QPointF global(ziel->mapToGlobal(ort));
    QMouseEvent druck(QEvent::MouseButtonPress, lokal, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    // The release reports no button still held, since the left button was just let go.
    QMouseEvent los(QEvent::MouseButtonRelease, lokal, global, Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
}

// The rest of the line from word `ab` on, as written.
QString Rest(const QString& zeile, int ab) {
    // Each cut trims again, so runs of spaces between words are skipped but kept inside the rest:
    // Rest("erwarte notation  a  b", 2) gives "a  b". Fewer than `ab` spaces give an empty text.
    QString t = zeile.trimmed();
    for (int i = 0; i < ab; ++i) {
        const qsizetype luecke = t.indexOf(' ');
        if (luecke < 0) return {};
        t = t.mid(luecke + 1).trimmed();
    }
    return t;
}

int Zahl(const QString& wort, bool& ok) {
    return wort.toInt(&ok);
}

}  // namespace

std::optional<QPoint> FeldPunkt(const TForm2& form, const TTandemBrett& spiel, int32_t brett,
                                std::string_view name) {
    if (!BrettIndexGueltig(spiel, brett)) return std::nullopt;
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    for (int32_t x = 0; x < b.breite; ++x) {
        for (int32_t y = 0; y < b.hoehe; ++y) {
            // Squares are matched by name, so the scan goes on until a square's name equals
            // `name`; a name on no square gives none.
            if (FeldName({x, y}, b.breite) != name) continue;
            const TBildschirmKoordinaten z = form.HoleKoorsZurueck(brett, x, y, false);
            // A square not on any shown view gives none instead of indexing past the views.
            if (z.ansicht < 0 || z.ansicht >= AnsichtenMaximum) return std::nullopt;
            const int32_t s = form.FeldGroesseABfragen();
            const TRect& ort = form.Ansicht(z.ansicht).brett.ort;
            // The cell's centre: board area at left 10, top 20, cell size 40, column 2, row 3
            // gives (10+80+20, 20+120+20) = (110, 160).
            return QPoint(ort.Left + z.spalte * s + s / 2, ort.Top + z.zeile * s + s / 2);
        }
    }
    return std::nullopt;
}

bool NotationZeigtZuege(const QString& memo, const TTandemBrett& spiel) {
    qsizetype ab = 0;
    // Only moves that are both counted and stored are checked.
    const int32_t n = std::min<int32_t>(spiel.mitschrift.anzahl,
                                        static_cast<int32_t>(spiel.mitschrift.zuege.size()));
    for (int32_t i = 0; i < n; ++i) {
        const TZug& zug = spiel.mitschrift.zuege[static_cast<size_t>(i)];
        // A move onto a board that does not exist fails the check.
        if (!BrettIndexGueltig(spiel, zug.nach.brett)) return false;
        const int32_t breite = spiel.bretter[static_cast<size_t>(zug.nach.brett)].breite;
        const QString feld = QString::fromStdString(FeldName({zug.nach.x, zug.nach.y}, breite));
        // Each search starts after the previous match, so the squares must appear in move order:
        // moves to e4 then e5 need "e4" and a later "e5".
        const qsizetype gefunden = memo.indexOf(feld, ab);
        if (gefunden < 0) return false;
        ab = gefunden + feld.size();
    }
    return true;
}

bool TTestskript::Lesen(const QString& datei, QStringList& zeilen, QString& fehler) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fehler = "cannot read " + datei;
        return false;
    }
    zeilen.clear();
    int nummer = 0;
    QTextStream ein(&f);
    while (!ein.atEnd()) {
        // Lines are stored trimmed; Schritt splits them again at each tick.
        const QString zeile = ein.readLine().trimmed();
        ++nummer;
        if (zeile.isEmpty() || zeile.startsWith('#')) continue;
        const QStringList w = zeile.split(' ', Qt::SkipEmptyParts);
        const TAktion* a = AktionZu(w[0]);
        const int woerter = static_cast<int>(w.size()) - 1;
        // "zug e2" has 1 word, below the minimum of 2; "warte phase 1 2" has 3, above the maximum
        // of 2. With -1 there is no upper bound.
        if (a == nullptr || woerter < a->mindestens || (a->hoechstens >= 0 && woerter > a->hoechstens)) {
            fehler = QString("line %1: unknown action or wrong word count: %2").arg(nummer).arg(zeile);
            return false;
        }
        zeilen.push_back(zeile);
    }
    return true;
}

TTestskript::TTestskript(TProgramm& programm, QStringList zeilen)
    : programm_(programm), zeilen_(std::move(zeilen)) {
    takt_.setInterval(20);
    connect(&takt_, &QTimer::timeout, this, [this] { Takt(); });
}

void TTestskript::Starten() {
    // The first step's clock starts here, not at construction.
    schrittBeginn_ = QDateTime::currentMSecsSinceEpoch();
    takt_.start();
}

TForm2* TTestskript::Spielfenster() const {
    return dynamic_cast<TForm2*>(programm_.Fenster("TForm2"));
}

void TTestskript::Fehler(const QString& text) {
    // Covers a failure reported after the last line, where `naechste_` equals the line count.
    const QString zeile = naechste_ < zeilen_.size() ? zeilen_[naechste_] : QString();
    std::fprintf(stderr, "testskript: %s: %s\n", zeile.toUtf8().constData(), text.toUtf8().constData());
    Ende(3);
}

void TTestskript::Ende(int code) {
    // A set optional counts even with code 0, so only the first result is kept and the exit code
    // is not changed by a later failure.
    if (ergebnis_) return;
    ergebnis_ = code;
    takt_.stop();
    QApplication::exit(code);
}

void TTestskript::Takt() {
    if (ergebnis_) return;
    if (naechste_ >= zeilen_.size()) {
        Fehler("the script ended without \"ende\"");
        return;
    }
    // Kept so that a step which already advanced itself through `weiter` is not advanced a second
    // time.
    const int nummer = naechste_;
    const QStringList w = zeilen_[nummer].split(' ', Qt::SkipEmptyParts);
    // The limit is counted from the step's start, 60 seconds unless "zeitlimit" changed it, and is
    // checked before the step is tried again.
    if (QDateTime::currentMSecsSinceEpoch() - schrittBeginn_ > zeitlimitMs_) {
        Fehler("time is up");
        return;
    }
    // With a modal window open, its nested event loop keeps ticking, and the next line is meant to
    // answer that window.
    if (handelnd_ > 0 && QApplication::activeModalWidget() == nullptr) {
        // A step is still acting (between two of its questions): the next waits.
        return;
    }
    const bool fertig = Schritt(w);
    // Moves on only when the step is done, nothing ended the script and the step did not move on
    // by itself.
    if (fertig && !ergebnis_ && naechste_ == nummer) {
        naechste_ = nummer + 1;
        schrittBeginn_ = QDateTime::currentMSecsSinceEpoch();
    }
}

bool TTestskript::Schritt(const QStringList& w) {
    TAnwendungsKontext& k = programm_.kontext;
    TTandemBrett& spiel = k.Spiel;
    const QString& aktion = w[0];
    const QString zeile = zeilen_[naechste_];
    bool ok = true;
    // A step that may open a modal window acts from its own timer event: the
    // tick does not run again while its own handler is on the stack, and the
    // window's answer is the next line.
    auto weiter = [this](std::function<void()> handlung) {
        // The line is advanced before the action runs, so while the action blocks in a modal
        // window's loop, the ticks already take the following line.
        ++naechste_;
        schrittBeginn_ = QDateTime::currentMSecsSinceEpoch();
        ++handelnd_;
        QTimer::singleShot(0, this, [this, handlung = std::move(handlung)] {
            handlung();
            // Runs only after the action returns, that is after any modal window it opened has
            // closed.
            --handelnd_;
        });
    };

    if (aktion == "sprache") {
        QWidget* m = QApplication::activeModalWidget();
        // Waits until the language chooser is the modal window.
        if (m == nullptr || m->objectName() != "Form10") return false;
        // Any word other than "englisch" picks the first flag.
        const char* knopf = w[1] == "englisch" ? "SpeedButton2" : "SpeedButton1";
        auto* b = m->findChild<QAbstractButton*>(knopf);
        if (b == nullptr) {
            Fehler("no flag button");
            return false;
        }
        weiter([b] { Klick(b, b->rect().center()); });
        // False because `weiter` already moved to the next line.
        return false;
    }
    if (aktion == "eingabe") {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (d == nullptr) return false;
        // The text is set at once; only the accept, which ends the dialog's loop, waits for the
        // timer.
        d->setTextValue(Rest(zeile, 1));
        weiter([d] { d->accept(); });
        return false;
    }
    if (aktion == "knopf") {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (m == nullptr) return false;
        // Any word other than "ja" or "nein" picks Ok.
        const QMessageBox::StandardButton art = w[1] == "ja"     ? QMessageBox::Yes
                                                : w[1] == "nein" ? QMessageBox::No
                                                                 : QMessageBox::Ok;
        QAbstractButton* b = m->button(art);
        if (b == nullptr) {
            Fehler("the message box has no such button: " + m->text());
            return false;
        }
        weiter([b] { Klick(b, b->rect().center()); });
        return false;
    }
    if (aktion == "computer") {
        const int n = Zahl(w[1], ok);
        if (!ok || programm_.form1 == nullptr) {
            Fehler("bad count");
            return false;
        }
        // Through the game settings page: "Fertig" takes the fields into the options.
        TForm1* f = programm_.form1;
        // Waits for the settings button; opening the page, setting the count and pressing "Fertig"
        // then happen within one tick.
        if (!f->SpeedButton16->isVisible()) return false;
        Klick(f->SpeedButton16, f->SpeedButton16->rect().center());
        f->SpinEdit5->setValue(n);
        Klick(f->SpeedButton11, f->SpeedButton11->rect().center());
        return true;
    }
    if (aktion == "einzelspiel") {
        TForm1* f = programm_.form1;
        if (f == nullptr || !f->isVisible()) return false;
        weiter([f] { Klick(f->SpeedButton1, f->SpeedButton1->rect().center()); });
        return false;
    }
    if (aktion == "zug") {
        TForm2* form = Spielfenster();
        if (form == nullptr || !form->isVisible()) return false;
        const TEigeneIdentitaet& ich = k.EigeneIdentitaet;
        // Without a valid own player, board 0 is used as white.
        int32_t brett = 0;
        bool schwarz = false;
        if (SpielerIndexGueltig(spiel, ich.spielerIndex)) {
            const TSpieler& s = spiel.spieler[ich.spielerIndex];
            brett = s.brett;
            schwarz = s.farbe == 1;
        }
        // Only black with two pairs uses the second pair: "zug e2 e4 e7 e5" as black clicks e7 and
        // then e5; black with one pair clicks that pair.
        const int ab = schwarz && w.size() == 5 ? 3 : 1;
        for (int i = ab; i < ab + 2; ++i) {
            const std::optional<QPoint> p = FeldPunkt(*form, spiel, brett, w[i].toStdString());
            if (!p) {
                Fehler("no such square on a shown board: " + w[i]);
                return false;
            }
            Klick(form->TabControl1(), *p);
        }
        return true;
    }
    if (aktion == "warte") {
        const QString was = w[1];
        // Without a number, `n` is 0 and `ok` stays true.
        const int n = w.size() > 2 ? Zahl(w[2], ok) : 0;
        if (!ok) {
            Fehler("bad number");
            return false;
        }
        // "phase" waits for the exact phase, "zuege" for at least `n` recorded moves.
        if (was == "phase") return spiel.phase == n;
        if (was == "zuege") return spiel.mitschrift.anzahl >= n;
        if (was == "hauptfenster") return programm_.form1 != nullptr && programm_.form1->isVisible();
        if (was == "amzug") {
            const TEigeneIdentitaet& ich = k.EigeneIdentitaet;
            if (spiel.phase != PhaseLaeuft || !SpielerIndexGueltig(spiel, ich.spielerIndex)) return false;
            const TSpieler& s = spiel.spieler[ich.spielerIndex];
            return BrettIndexGueltig(spiel, s.brett) &&
                   spiel.bretter[static_cast<size_t>(s.brett)].amZug == ich.spielerIndex;
        }
        Fehler("unknown condition");
        return false;
    }
    if (aktion == "erwarte") {
        const QString was = w[1];
        TForm2* form = Spielfenster();
        const QString memo = form != nullptr ? form->Memo2()->Notation() : QString();
        bool gilt = false;
        QString gesehen;
        if (was == "notation") {
            gesehen = memo.trimmed();
            // The memo, trimmed, must equal the rest of the line after its first two words.
            gilt = gesehen == Rest(zeile, 2);
        } else if (was == "notationzuege" && w.size() == 3) {
            const int n = Zahl(w[2], ok);
            gesehen = memo;
            gilt = ok && spiel.mitschrift.anzahl >= n && NotationZeigtZuege(memo, spiel);
        } else if (was == "spiele" && w.size() == 3) {
            const int n = Zahl(w[2], ok);
            const int32_t i = k.ProfilIndex;
            // Without a valid profile index, `gilt` stays false and the step fails showing
            // nothing.
            if (i >= 0 && static_cast<size_t>(i) < k.Profilliste.size()) {
                gesehen = QString::number(k.Profilliste[static_cast<size_t>(i)].spiele);
                gilt = ok && k.Profilliste[static_cast<size_t>(i)].spiele == n;
            }
        } else if (was == "zustand" && w.size() >= 4) {
            // The state text row follows the program language: row 1 when `sprache` is 1, else row
            // 0.
            const size_t l = k.ProgrammOptionen.sprache == 1 ? 1 : 0;
            for (const TSpieler& s : spiel.spieler) {
                // "weiss" and "schwarz" mean board 0's players of colour 0 and 1; any other word
                // is compared with player names.
                const bool gemeint = w[2] == "weiss"     ? s.brett == 0 && s.farbe == 0
                                     : w[2] == "schwarz" ? s.brett == 0 && s.farbe == 1
                                                         : QString::fromStdString(s.name) == w[2];
                if (!gemeint) continue;
                if (s.zustand < SpielerZustandText[l].size()) {
                    gesehen = QString::fromUtf8(SpielerZustandText[l][s.zustand].data(),
                                                static_cast<qsizetype>(SpielerZustandText[l][s.zustand].size()));
                }
                // The last matching player decides; no match leaves `gilt` false.
                gilt = gesehen == Rest(zeile, 3);
            }
        } else {
            Fehler("unknown expectation");
            return false;
        }
        // An expectation is checked once: unlike "warte", a mismatch fails at once rather than
        // waiting.
        if (!gilt) Fehler("found: " + gesehen);
        return gilt;
    }
    if (aktion == "aufgeben") {
        TForm2* form = Spielfenster();
        auto* a = form != nullptr ? form->findChild<QAction*>("Aufgeben1") : nullptr;
        if (a == nullptr) {
            Fehler("no game window");
            return false;
        }
        // Triggered from the timer because giving up may open a message box that the next "knopf"
        // line answers.
        weiter([a] { a->trigger(); });
        return false;
    }
    if (aktion == "schliessen") {
        TForm2* form = Spielfenster();
        if (form == nullptr || !form->isVisible()) return false;
        form->close();
        return true;
    }
    if (aktion == "foto") {
        TForm2* form = Spielfenster();
        // The game window when it is shown, else the main window.
        QWidget* fenster = form != nullptr && form->isVisible() ? static_cast<QWidget*>(form)
                                                                : programm_.form1;
        const QString pfad = w[1];
        // The folder is made first; whether the picture is written is decided only by `save`.
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        if (fenster == nullptr || !fenster->grab().save(pfad)) {
            Fehler("cannot save " + pfad);
            return false;
        }
        return true;
    }
    if (aktion == "zeitlimit") {
        const int s = Zahl(w[1], ok);
        if (!ok || s < 1 || s > 3600) {
            Fehler("bad time");
            return false;
        }
        // Takes effect from the next step, whose clock starts when this one is done.
        zeitlimitMs_ = s * 1000;
        return true;
    }
    if (aktion == "ende") {
        // False, yet the script does not stall: `ergebnis_` is already set, so Takt neither
        // advances nor tries again.
        Ende(0);
        return false;
    }
    // Reached only for a line that did not pass through Lesen's check against the action table.
    Fehler("unknown action");
    return false;
}

}  // namespace zorvan
