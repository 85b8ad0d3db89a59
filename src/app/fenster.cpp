#include "app/fenster.h"

#include <QApplication>

#include "app/fensterhilfe.h"
#include "app/form1.h"
#include "app/form10.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/form9.h"
#include "game/form2.h"

namespace zorvan {

QWidget* TProgramm::Fenster(std::string_view name) const {
    for (const auto& [n, f] : fenster) {
        if (n == name) return f.get();
    }
    return nullptr;
}

namespace {

// A dialog shown modally at the centre of the main window.
void ModalZeigen(QDialog* dialog, const QWidget* mitte) {
    Zentrieren(dialog, mitte);
    dialog->exec();
}

}  // namespace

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
            TForm1* form1 = p.form1;
            form1->spielfensterZeigen = [spielfenster] { spielfenster->show(); };
            form1->starteLokalesSpiel = [spielfenster] { spielfenster->StartelokalesSpiel(); };
            // Closing the game window sets the mode and gives the main window back.
            spielfenster->netzModusSetzen = [form1](uint8_t modus) { form1->NetzModusSetzen(modus); };
            spielfenster->hauptfensterZeigen = [form1] { form1->show(); };
            spielfenster->optionenZeigen = [form1] {
                if (form1->optionenZeigen) form1->optionenZeigen();
            };
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm3") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm3>(p.kontext);
            TForm3* f3 = form.get();
            if (TForm1* f1 = p.form1) {
                f3->profilGewaehlt = [f1](int32_t zeile) { f1->ProfilGewaehlt(zeile); };
                f1->optionenEinfrieren = [f3](bool an) { f3->Einfrieren(an); };
                f1->optionenZeigen = [f1, f3] { ModalZeigen(f3, f1); };
                f3->Einfrieren(f1->eingefroren());
            }
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm4") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm4>();
            if (TForm1* f1 = p.form1)
                f1->ueberZeigen = [f1, f4 = form.get()] { ModalZeigen(f4, f1); };
            return std::unique_ptr<QWidget>(std::move(form));
        };
    }
    if (name == "TForm9") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm9>(p.kontext);
            if (TForm1* f1 = p.form1)
                f1->hilfeZeigen = [f1, f9 = form.get()] { ModalZeigen(f9, f1); };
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
    return {};
}

bool FensterErzeugen(TProgramm& programm) {
    for (std::string_view name : FensterReihenfolge) {
        const TFensterMacher macher = FensterMacher(name);
        if (!macher) continue;
        programm.fenster.emplace_back(name, macher(programm));
        if (name == "TForm1" && !programm.form1->gestartet()) return false;
    }
    return true;
}

bool ProgrammOeffnen(TProgramm& programm) {
    if (!FensterErzeugen(programm)) return false;
    // The main window is hidden while the game window is shown: the program
    // ends with the main window, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    programm.form1->beendet = [] { QApplication::quit(); };
    programm.form1->show();
    return true;
}

}  // namespace zorvan
