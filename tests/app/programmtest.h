#pragma once
// A whole program in a temporary data folder, and answering the modal
// windows it opens.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/bevorzugt.h"
#include "app/datenordner.h"
#include "app/fenster.h"
#include "app/form1.h"
#include "rules/satzdateien.h"

namespace zorvan::test {

struct TStart {
    uint8_t sprache = 0;      // written to "option"
    bool ersterStart = false;  // false: "benutzer.ini" says the chooser was seen
    TProfile profile{};        // written to "profile"
    int32_t profilIndex = -1;
};

// Runs `antwort` on the first modal window that opens from now on (polled
// every few milliseconds, for at most two seconds); `gesehen` tells whether
// one opened.
class TModalAntwort {
  public:
    explicit TModalAntwort(std::function<void(QWidget*)> antwort) : antwort_(std::move(antwort)) {
        zeit_.setInterval(5);
        QObject::connect(&zeit_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && !gesehen) {
                gesehen = true;
                zeit_.stop();
                antwort_(modal);
            } else if (++runden_ > 400) {
                zeit_.stop();
            }
        });
        zeit_.start();
    }
    bool gesehen = false;

  private:
    std::function<void(QWidget*)> antwort_;
    QTimer zeit_;
    int runden_ = 0;
};

class TTestProgramm {
  public:
    explicit TTestProgramm(const TStart& start = {}) { Starten(start, true); }

    // Another start on the same data folder.
    void Neustart(const TStart& start) { Starten(start, false); }

    QString schach() const { return ordner_.path() + "/schach"; }
    TProgramm& programm() { return *programm_; }
    TAnwendungsKontext& kontext() { return programm_->kontext; }
    TForm1& form1() { return *programm_->form1; }
    template <typename T>
    T& Form(std::string_view name) {
        T* form = dynamic_cast<T*>(programm_->Fenster(name));
        if (form == nullptr) throw std::runtime_error(std::string(name) + " missing");
        return *form;
    }

  private:
    void Starten(const TStart& start, bool dateienSchreiben) {
        programm_ = std::make_unique<TProgramm>();
        if (dateienSchreiben) {
            QString fehler;
            ASSERT_TRUE(DatenordnerAnlegen(schach(), fehler));
            std::string text;
            TProgrammOptionen optionen;
            optionen.sprache = start.sprache;
            ASSERT_TRUE(OptionDateiSchreiben(
                optionen, BenutzerDatei(schach(), "option").toStdString(), text));
            ASSERT_TRUE(ProfileSchreiben(start.profile,
                                         BenutzerDatei(schach(), "profile").toStdString(), text));
            if (!start.ersterStart) {
                TBevorzugteEinstellungen w;
                w.ErsterStart = false;
                w.ProfilIndex = start.profilIndex;
                w.ID = std::string(32, 'A');
                ASSERT_TRUE(BevorzugteEinstellungenSchreiben(
                    BenutzerDatei(schach(), "benutzer.ini"), w, fehler));
            }
        }
        programm_->kontext.Datenordner = schach().toStdString();
        ASSERT_TRUE(FensterErzeugen(*programm_));
    }

    QTemporaryDir ordner_;
    std::unique_ptr<TProgramm> programm_;
};

}  // namespace zorvan::test
