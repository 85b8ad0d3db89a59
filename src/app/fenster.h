#pragma once
// The program's windows, created in a fixed order with the main window first.
// A window not built yet has no maker and is passed over.

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/qtuebersetzung.h"
#include "lobby/kontext.h"

namespace zorvan {

class TForm1;

inline constexpr std::array<std::string_view, 10> FensterReihenfolge{
    "TForm1", "TForm2", "TForm3", "TForm4", "TForm6",
    "TForm7", "TForm8", "TForm9", "TForm5", "TForm10"};

struct TProgramm;
using TFensterMacher = std::function<std::unique_ptr<QWidget>(TProgramm&)>;

// The running program: the context and every window, in creation order.
struct TProgramm {
    TAnwendungsKontext kontext;
    std::vector<std::pair<std::string_view, std::unique_ptr<QWidget>>> fenster;
    QPointer<TForm1> form1;  // the windows may be freed in any order
    // The network side of the main and game windows; it outlives both, so
    // taking it down never touches a window that is half destroyed.
    std::unique_ptr<QObject> netz;
    TQtUebersetzung qtUebersetzung;

    QWidget* Fenster(std::string_view name) const;
    // The network goes first, so closing its sockets reaches no window that
    // is being taken down; later windows hold hooks into earlier ones: they
    // go before them.
    ~TProgramm();
};

// The maker of each window that exists, by name.
TFensterMacher FensterMacher(std::string_view name);

// Creates the windows in `FensterReihenfolge`, then greets and installs Qt's
// own translation in the language settled by then; false when the main window
// could not prepare its data (its text says why).
bool FensterErzeugen(TProgramm& programm);

// The program's start: the windows, then the main window shown; closing it
// ends the event loop, hiding it (while the game window is up) does not.
bool ProgrammOeffnen(TProgramm& programm);

}  // namespace zorvan
