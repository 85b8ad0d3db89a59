#pragma once
// The test script of the end-to-end tests (`zorvan --testskript FILE`): a small
// list of actions on the program's own windows, one per line, run from a timer
// while the program runs normally. Off unless the option is given.
//
//   sprache deutsch|englisch     answer the language chooser
//   eingabe TEXT                 answer the open input box
//   knopf ja|nein|ok             answer the open message box
//   computer N                   set the main window's computer count
//   einzelspiel                  click "Einzelspiel"
//   zug VON NACH [VON NACH]      click two squares of the own board (second pair
//                                when the own player is black)
//   warte phase N | zuege N | amzug | hauptfenster
//   erwarte notation TEXT | zustand NAME|weiss|schwarz TEXT | spiele N
//           | notationzuege N (at least N moves, each shown in the memo)
//   aufgeben | schliessen | foto PFAD | zeitlimit SEKUNDEN | ende
// Empty lines and lines starting with '#' are skipped.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <string_view>

#include "app/fenster.h"
#include "rules/spiel.h"

namespace zorvan {

class TForm2;

// The middle of a square's cell on the game window's board area, in its
// coordinates; none for a board or square that is not there or not shown.
std::optional<QPoint> FeldPunkt(const TForm2& form, const TTandemBrett& spiel, int32_t brett,
                                std::string_view name);

// True when the memo holds the target square of every recorded move, in order.
bool NotationZeigtZuege(const QString& memo, const TTandemBrett& spiel);

class TTestskript : public QObject {
  public:
    // The script's lines; false with a text when the file cannot be read or a
    // line is not a known action.
    static bool Lesen(const QString& datei, QStringList& zeilen, QString& fehler);

    TTestskript(TProgramm& programm, QStringList zeilen);

    // Runs the script from the event loop; ends the program with 0 after
    // "ende", with 3 and a text on stderr at the first failed step or time-out.
    void Starten();
    std::optional<int> Ergebnis() const { return ergebnis_; }

  private:
    void Takt();
    // One step: true when done, false to try again at the next tick.
    bool Schritt(const QStringList& w);
    void Fehler(const QString& text);
    void Ende(int code);
    TForm2* Spielfenster() const;

    TProgramm& programm_;
    QStringList zeilen_;
    int naechste_ = 0;
    int handelnd_ = 0;  // steps acting from their own timer event
    qint64 schrittBeginn_ = 0;
    int zeitlimitMs_ = 60000;
    QTimer takt_;
    std::optional<int> ergebnis_;
};

}  // namespace zorvan
