#include "app/fenster.h"

#include <QEvent>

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

namespace {

// Gives the main window back when the game window has been closed.
class TRueckkehr : public QObject {
  public:
    TRueckkehr(TForm1* form1, QObject* eltern) : QObject(eltern), form1_(form1) {}
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Hide && !ereignis->spontaneous())
            form1_->SpielfensterGeschlossen();
        return QObject::eventFilter(objekt, ereignis);
    }

  private:
    TForm1* form1_;
};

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
            p.form1->spielfensterZeigen = [spielfenster] { spielfenster->show(); };
            spielfenster->installEventFilter(new TRueckkehr(p.form1, spielfenster));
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
