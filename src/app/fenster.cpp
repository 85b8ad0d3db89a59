#include "app/fenster.h"

#include "app/form1.h"
#include "game/form2.h"
#include "game/form5.h"
#include "game/form7.h"

namespace zorvan {

QWidget* TProgramm::Fenster(std::string_view name) const {
    for (const auto& [n, f] : fenster) {
        if (n == name) return f.get();
    }
    return nullptr;
}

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
    if (name == "TForm7") {
        return [](TProgramm& p) {
            auto form = std::make_unique<TForm7>(p.kontext);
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
        if (name == "TForm1" && !programm.form1->gestartet()) return false;
    }
    return true;
}

}  // namespace zorvan
