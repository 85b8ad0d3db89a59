// Zorvan: the program entry.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "app/fenster.h"
#include "app/form1.h"
#include "app/testskript.h"
#include "game/meldung.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName("Zorvan");
    QApplication::setApplicationDisplayName("Zorvan");
    zorvan::TProgramm programm;
    // --testskript FILE: the end-to-end tests' actions (app/testskript.h); off unless given.
    std::unique_ptr<zorvan::TTestskript> skript;
    const QStringList argumente = QApplication::arguments();
    const qsizetype option = argumente.indexOf("--testskript");
    if (option >= 0) {
        QStringList zeilen;
        QString fehler;
        if (option + 1 >= argumente.size() ||
            !zorvan::TTestskript::Lesen(argumente[option + 1], zeilen, fehler)) {
            std::fprintf(stderr, "testskript: %s\n", qPrintable(fehler.isEmpty() ? "no file" : fehler));
            return 2;
        }
        skript = std::make_unique<zorvan::TTestskript>(programm, zeilen);
        skript->Starten();
    }
    if (!zorvan::ProgrammOeffnen(programm)) {
        // The text names the data folder: shown as it stands.
        zorvan::FehlerZeigen(nullptr, programm.form1->startFehler());
        return 1;
    }
    if (skript && skript->Ergebnis()) return *skript->Ergebnis();
    const int ende = QApplication::exec();
    // Under a script the program succeeds only when the script came to its end.
    if (skript) return skript->Ergebnis().value_or(3);
    return ende;
}
