// Zorvan: the program entry.
#include <QApplication>
#include <QMessageBox>

#include "app/fenster.h"
#include "app/form1.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName("Zorvan");
    QApplication::setApplicationDisplayName("Zorvan");
    zorvan::TProgramm programm;
    if (!zorvan::FensterErzeugen(programm)) {
        QMessageBox::critical(nullptr, "Zorvan", programm.form1->startFehler());
        return 1;
    }
    // The program ends with its main window, not when the last window closes:
    // the main window is hidden while the game window is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    programm.form1->beendet = [] { QApplication::quit(); };
    programm.form1->show();
    return QApplication::exec();
}
