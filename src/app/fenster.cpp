/*
 * Builds the program's windows and wires them together through their hooks. `FensterErzeugen`
 * walks `FensterReihenfolge`, asks `FensterMacher` for each name's maker, passes over names
 * without one and stores each window in `TProgramm::fenster` in creation order. Makers read
 * windows made before them (`p.form1`, `p.Fenster("TForm2")`), so TForm1 must come first and
 * TForm2 before TForm7 and TForm5. Hooks that may run after a window is freed hold `QPointer`
 * guards. `ProgrammOeffnen` then shows the main window and ties quitting to its closing.
 */
#include "app/fenster.h"

#include <QApplication>
#include <QPointer>

#include "app/fensterhilfe.h"
#include "app/form1.h"
#include "app/form10.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/form9.h"
#include "app/netzfenster.h"
#include "game/form2.h"
#include "game/form5.h"
#include "game/form7.h"

namespace zorvan {

TProgramm::~TProgramm() {
    netz.reset();
    while (!fenster.empty()) fenster.pop_back();
}

// A linear search by name. It gives null for a name that has no maker (TForm6, TForm8) or that is
// not made yet. TForm7's maker finds TForm2 because TForm2 comes earlier in the order.
QWidget* TProgramm::Fenster(std::string_view name) const {
    for (const auto& [n, f] : fenster) {
        if (n == name) return f.get();
    }
    return nullptr;
}

namespace {

// A dialog shown modally at the centre of the main window; the hooks hold
// guarded pointers because the windows are freed one after the other at the end.
void ModalZeigen(QDialog* dialog, const QWidget* mitte) {
    // A dialog that is already freed arrives here as null through its `QPointer`, so a hook that
    // runs late does nothing.
    if (dialog == nullptr) return;
    Zentrieren(dialog, mitte);
    dialog->exec();
}

}  // namespace

// Gives an empty function for any name not handled below; `FensterErzeugen` skips such a name.
TFensterMacher FensterMacher(std::string_view name) {
    if (name == "TForm1") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm1>(p.kontext);
            p.form1 = form.get();
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm2") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm2>(p.kontext);
            TForm2* spielfenster = form.get();
            // `p.form1` is used without a check. This relies on TForm1 being made first and having
            // started, because `FensterErzeugen` stops right after a main window that failed.
            TForm1* f1 = p.form1;
            f1->spielfensterZeigen = [spielfenster] { spielfenster->show(); };
            f1->starteLokalesSpiel = [spielfenster] { spielfenster->StartelokalesSpiel(); };
            // Closing the game window sets the mode and gives the main window back; the
            // main window may already be gone when the windows are freed at the end.
            QPointer<TForm1> form1(f1);
            spielfenster->netzModusSetzen = [form1](uint8_t modus) {
                if (form1) form1->NetzModusSetzen(modus);
            };
            spielfenster->hauptfensterZeigen = [form1] {
                if (form1) form1->show();
            };
            spielfenster->optionenZeigen = [form1] {
                if (form1 && form1->optionenZeigen) form1->optionenZeigen();
            };
            // Built here because this is the first point where both the main window and the game
            // window exist. It is kept in `p.netz`, not in `fenster`, so the destructor can free
            // it before any window.
            p.netz = std::make_unique<TNetzFenster>(p.kontext, *f1, spielfenster);
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm3") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm3>(p.kontext);
            // Without a main window the options dialog is still made, but nothing opens it and it
            // reports no choice.
            if (TForm1* f1 = p.form1) {
                QPointer<TForm1> haupt(f1);
                QPointer<TForm3> f3(form.get());
                form->profilGewaehlt = [haupt](int32_t zeile) {
                    if (haupt) haupt->ProfilGewaehlt(zeile);
                };
                f1->optionenEinfrieren = [f3](bool an) {
                    if (f3) f3->Einfrieren(an);
                };
                // Qt's dialogs follow a language changed there at once.
                f1->optionenZeigen = [haupt, f3, &p] {
                    ModalZeigen(f3, haupt);
                    p.qtUebersetzung.Setzen(p.kontext.ProgrammOptionen.sprache);
                };
                // Takes over the main window's current freeze, which may have been set before this
                // dialog existed.
                form->Einfrieren(f1->eingefroren());
            }
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm4") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm4>();
            if (TForm1* f1 = p.form1)
                f1->ueberZeigen = [f1, f4 = QPointer<TForm4>(form.get())] { ModalZeigen(f4, f1); };
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm9") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm9>(p.kontext);
            if (TForm1* f1 = p.form1)
                f1->hilfeZeigen = [f1, f9 = QPointer<TForm9>(form.get())] { ModalZeigen(f9, f1); };
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm10") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm10>(
                p.kontext, [&p](std::string_view fenster) { return p.Fenster(fenster); });
            form->FormCreate();
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm7") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm7>(p.kontext);
            // `qobject_cast` gives null when TForm2 is missing, and then no link is made.
            if (auto* form2 = qobject_cast<TForm2*>(p.Fenster("TForm2"))) form2->Form7Setzen(form.get());
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm5") {
        return [](TProgramm& p) {
            auto* form2 = qobject_cast<TForm2*>(p.Fenster("TForm2"));
            auto form = std::make_unique<TForm5>(form2);
            if (form2 != nullptr) form2->Form5Setzen(form.get());
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    return {};
}

bool FensterErzeugen(TProgramm& programm) {
    for (std::string_view name : FensterReihenfolge) {
        const TFensterMacher macher = FensterMacher(name);
        if (!macher) continue;
        programm.fenster.emplace_back(name, macher(programm));
        // Stops at once after a main window that failed. The windows made so far stay in `fenster`
        // for the destructor.
        if (name == "TForm1" && !programm.form1->gestartet()) return false;
    }
    // The language chooser, made last, has settled the language.
    programm.form1->Begruessen();
    programm.qtUebersetzung.Setzen(programm.kontext.ProgrammOptionen.sprache);
    return true;
}

bool ProgrammOeffnen(TProgramm& programm) {
    if (!FensterErzeugen(programm)) return false;
    // The main window is hidden while the game window is shown: the program
    // ends with the main window, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Runs from `TForm1::closeEvent`, after `FormClose` has saved the settings.
    programm.form1->beendet = [] { QApplication::quit(); };
    programm.form1->show();
    return true;
}

}  // namespace zorvan
