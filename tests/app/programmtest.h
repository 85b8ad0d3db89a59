/*
 * Builds a whole program for a test over a QTemporaryDir. The constructor writes the "option" file
 * with the language and the "profile" file, and, unless a first start is asked for, a
 * "benutzer.ini" with ErsterStart false, the profile index and a fixed ID. It then points the
 * context at the folder and creates the windows. Neustart makes a fresh TProgramm on the same
 * folder without writing any files, so the second start reads whatever the first run left there.
 * Form gives typed access to one window by name.
 */
#pragma once
// A whole program, every window made in its order, over a temporary data
// folder prepared with the given option, profile and settings files.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "app/bevorzugt.h"
#include "app/fenster.h"
#include "app/form1.h"
#include "apptest.h"
#include "platform/datenordner.h"
#include "rules/satzdateien.h"

namespace zorvan::test {

struct TStart {
    uint8_t sprache = 0;       // written to "option"
    bool ersterStart = false;  // false: "benutzer.ini" says the chooser was seen
    TProfile profile{};        // written to "profile"
    // Written to "benutzer.ini" only when ersterStart is false; otherwise that file is not
    // created.
    int32_t profilIndex = -1;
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
    // Throws runtime_error naming the window when the lookup yields no window or one that is not a
    // T.
    template <typename T>
    T& Form(std::string_view name) {
        T* form = dynamic_cast<T*>(programm_->Fenster(name));
        if (form == nullptr) throw std::runtime_error(std::string(name) + " missing");
        return *form;
    }

  private:
    // The ASSERTs here return only from Starten, not from the test, so a failed write still leaves
    // the caller running with a partly prepared folder.
    void Starten(const TStart& start, bool dateienSchreiben) {
        // Assigning destroys the program from the previous start.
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
        // Set before FensterErzeugen so that the windows are created on this folder.
        programm_->kontext.Datenordner = schach().toStdString();
        ASSERT_TRUE(FensterErzeugen(*programm_));
    }

    // Declared before programm_, so the program is destroyed first and the folder is removed only
    // after it.
    QTemporaryDir ordner_;
    std::unique_ptr<TProgramm> programm_;
};

}  // namespace zorvan::test
