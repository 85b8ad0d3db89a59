/*
 * Holds English captions for named controls of four windows and writes them into live Qt objects.
 * Each row names a window class, an object name, a kind (caption, tab title or tooltip), a tab
 * index and the text. BeschriftungenAnwenden resolves each row's window through a lookup supplied
 * by the caller, then searches that window's object tree by object name. It sets the text
 * according to the row's kind and the object's Qt type, then sends one LanguageChange event to
 * each window that changed. UebersetzungLesen applies the same kind and type rules in reverse to
 * read the current text back.
 */
#include "app/sprachen.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

namespace zorvan {

namespace {

using enum TUebersetzungsArt;

// A caption row. The tab index is -1 because only tab rows use it.
constexpr TUebersetzung B(std::string_view fenster, std::string_view objekt,
                          std::string_view text) {
    return {fenster, objekt, Beschriftung, -1, text};
}
// A tab row. reiter is the tab's index in a QTabWidget, for example 3 for the fourth tab.
constexpr TUebersetzung R(std::string_view fenster, std::string_view objekt, int8_t reiter,
                          std::string_view text) {
    return {fenster, objekt, Reiter, reiter, text};
}
// A tooltip row, set on a widget or an action.
constexpr TUebersetzung H(std::string_view fenster, std::string_view objekt,
                          std::string_view text) {
    return {fenster, objekt, Hinweis, -1, text};
}

// The spelling of every text is the program's own, mistakes included.
constexpr std::array Tabelle{
    // Main window: labels.
    B("TForm1", "Label1", "Name of the round"),
    B("TForm1", "Label2", "Number of players"),
    B("TForm1", "Label3", "Team"),
    B("TForm1", "Label4", "Pawn reaches last rank"),
    B("TForm1", "Label5", "Length"),
    B("TForm1", "Label6", "Width"),
    B("TForm1", "Label7", "Respite"),
    B("TForm1", "Label8", "h :"),
    B("TForm1", "Label9", "m :"),
    B("TForm1", "Label10", "s"),
    B("TForm1", "Label11", "Added respite per move"),
    B("TForm1", "Label12", "s"),
    B("TForm1", "Label13", "Position"),
    B("TForm1", "Label14", "IP"),
    B("TForm1", "Label15", "Strength"),
    B("TForm1", "Label16", "Action"),
    B("TForm1", "Label17", "New piece"),
    B("TForm1", "Label18", "Number of Computer players"),
    B("TForm1", "Label19", "Number of teams"),
    B("TForm1", "Label21", "Bughouse"),
    B("TForm1", "Label22", "Quad"),
    B("TForm1", "Label23", ""),
    B("TForm1", "Label24", ""),
    B("TForm1", "Label25", "Please wait..."),
    B("TForm1", "Label27", "Caputed pieces gets"),
    B("TForm1", "Label28", "Pieces which capture will be promoted to"),
    B("TForm1", "Label29", "Piece"),
    B("TForm1", "Label30", "Pieces of beaten players"),
    B("TForm1", "Label31", "Pieces range"),
    B("TForm1", "Label32", "Squares"),
    // Main window: check and radio boxes.
    B("TForm1", "CheckBox1", "Password"),
    B("TForm1", "CheckBox2", "I'm ready"),
    B("TForm1", "CheckBox3", "Bughouse"),
    B("TForm1", "CheckBox4", "Enchantment chess"),
    B("TForm1", "CheckBox5", "Quad"),
    B("TForm1", "CheckBox6", "Checkmate by placing a piece"),
    B("TForm1", "CheckBox7", "Reverse colors"),
    B("TForm1", "CheckBox8", "Only reserve of teammates is visible"),
    B("TForm1", "CheckBox9", "Balance teams"),
    B("TForm1", "CheckBox10", "One can capture allied pieces"),
    B("TForm1", "CheckBox11", "Oneself"),
    B("TForm1", "CheckBox12", "Teammate"),
    B("TForm1", "CheckBox13", "Only accessible squares are visible"),
    B("TForm1", "CheckBox14", "There's no check and checkmate"),
    B("TForm1", "CheckBox15", "Pieces explode when they capture antoher piece"),
    B("TForm1", "CheckBox16", "Teams stick together"),
    B("TForm1", "CheckBox17", "Broaden formation"),
    B("TForm1", "CheckBox18", "Roleplay"),
    B("TForm1", "CheckBox19", "The board is rolled up on a cylinder"),
    B("TForm1", "CheckBox20", "Shuffle starting formation"),
    B("TForm1", "CheckBox21", "Shuffle players"),
    B("TForm1", "RadioButton1", "fitting color"),
    B("TForm1", "RadioButton2", "anyone"),
    // Main window: buttons.
    B("TForm1", "SpeedButton1", "Single Player"),
    B("TForm1", "SpeedButton2", "Network Multiplayer"),
    B("TForm1", "SpeedButton3", "Start"),
    B("TForm1", "SpeedButton4", "Participate"),
    B("TForm1", "SpeedButton5", "Refresh"),
    B("TForm1", "SpeedButton6", "Connect"),
    B("TForm1", "SpeedButton7", "Create new game"),
    B("TForm1", "SpeedButton8", "Settings"),
    B("TForm1", "SpeedButton9", "Start Game"),
    B("TForm1", "SpeedButton10", "Send"),
    B("TForm1", "SpeedButton12", "Back"),
    B("TForm1", "SpeedButton13", "Back"),
    B("TForm1", "SpeedButton14", "Back"),
    B("TForm1", "SpeedButton15", "Analysis"),
    B("TForm1", "SpeedButton16", "Game settings"),
    B("TForm1", "SpeedButton17", "Back"),
    B("TForm1", "SpeedButton18", "Reset settings"),
    // Main window: pages and the tabs of the game options.
    B("TForm1", "GroupBox1", "Choice of Game"),
    B("TForm1", "GroupBox2", "Network Game"),
    B("TForm1", "GroupBox3", "Participate"),
    B("TForm1", "GroupBox4", "Information"),
    B("TForm1", "GroupBox5", "Start new game"),
    B("TForm1", "GroupBox6", "New game"),
    B("TForm1", "GroupBox7", "Options"),
    R("TForm1", "PageControl1", 0, "Game"),
    R("TForm1", "PageControl1", 1, "Bughouse"),
    R("TForm1", "PageControl1", 2, "Quad"),
    R("TForm1", "PageControl1", 3, "Computer"),
    R("TForm1", "PageControl1", 4, "Teams"),
    R("TForm1", "PageControl1", 5, "Time"),
    R("TForm1", "PageControl1", 6, "Variations"),
    // Main window: menu.
    B("TForm1", "Spiel1", "Game"),
    B("TForm1", "Optionen1", "Options"),
    B("TForm1", "Beenden1", "Quit"),
    B("TForm1", "Information1", "Information"),
    B("TForm1", "ber1", "About"),

    // Options dialog.
    B("TForm3", "Label1", "Design"),
    B("TForm3", "Label2", "Language"),
    B("TForm3", "Label3", "Chessboards per flag"),
    B("TForm3", "CheckBox1", "Show marks"),
    B("TForm3", "CheckBox2", "Fullscreen"),
    B("TForm3", "CheckBox3", "Jump to the active board"),
    B("TForm3", "CheckBox4", "On"),
    B("TForm3", "CheckBox5", "Return to my flag when it's my turn"),
    B("TForm3", "CheckBox6", "Engage as spectator"),
    B("TForm3", "CheckBox7", "Save all matches"),
    B("TForm3", "CheckBox8", "Highlight last move"),
    B("TForm3", "CheckBox9", "Information to the left"),
    B("TForm3", "CheckBox10", "Show all possible moves"),
    B("TForm3", "CheckBox11", "Short notation"),
    B("TForm3", "CheckBox12", "Voice"),
    B("TForm3", "CheckBox13", "Hide status estimation"),
    B("TForm3", "CheckBox14", "Show time on top"),
    B("TForm3", "CheckBox15", "Use save mode for the computer KI"),
    B("TForm3", "CheckBox16", "Pieces simulation"),
    B("TForm3", "CheckBox17", "Clock by the board"),
    B("TForm3", "CheckBox18", "Clock to the side"),
    R("TForm3", "PageControl1", 0, "Player"),
    R("TForm3", "PageControl1", 1, "Surface"),
    R("TForm3", "PageControl1", 2, "Game"),
    R("TForm3", "PageControl1", 3, "Sound"),
    R("TForm3", "PageControl1", 4, "Extras"),
    R("TForm3", "PageControl1", 5, "Network"),
    R("TForm3", "PageControl1", 6, "Analysis"),

    // Quick-chat window.
    B("TForm5", "SpeedButton1", "King"),
    B("TForm5", "SpeedButton2", "Good"),
    B("TForm5", "SpeedButton3", "My status"),
    B("TForm5", "SpeedButton4", "Acceptable"),
    B("TForm5", "SpeedButton5", "Bad"),
    B("TForm5", "SpeedButton6", "Close window"),
    B("TForm5", "SpeedButton7", "1"),
    B("TForm5", "SpeedButton8", "2"),
    B("TForm5", "SpeedButton9", "Need"),
    B("TForm5", "SpeedButton10", "3"),
    B("TForm5", "SpeedButton11", "4"),
    B("TForm5", "SpeedButton12", "Change?"),
    B("TForm5", "SpeedButton13", "Yes"),
    B("TForm5", "SpeedButton14", "No"),
    B("TForm5", "SpeedButton15", "Pawn"),
    B("TForm5", "SpeedButton16", "Knight"),
    B("TForm5", "SpeedButton17", "Bishop"),
    B("TForm5", "SpeedButton18", "Rook"),
    B("TForm5", "SpeedButton19", "Queen"),
    B("TForm5", "SpeedButton20", "5"),
    B("TForm5", "SpeedButton21", "Pass selected piece"),

    // Game window.
    B("TForm2", "Label7", "Drawoffer by"),
    H("TForm2", "SpeedButton3", "Tell all"),
    H("TForm2", "SpeedButton4", "Teamsay"),
    B("TForm2", "Spiel1", "Game"),
    B("TForm2", "Beenden1", "Settings"),
    B("TForm2", "Schlieen1", "Quit"),
    B("TForm2", "Partie1", "Match"),
    B("TForm2", "Mitschriftspeichern1", "Save"),
    B("TForm2", "LadePartie1", "Load"),
    B("TForm2", "Statistik1", "Statistics"),
    B("TForm2", "Aktion1", "Action"),
    B("TForm2", "Aufgeben1", "Resign"),
    B("TForm2", "Spielpausieren1", "Pause"),
    B("TForm2", "Partieneustarten1", "Restart"),
    B("TForm2", "Brettermalen1", "Repaint"),
    B("TForm2", "Hilfe1", "Chat"),
    B("TForm2", "Chatfenstereinblenden1", "Show chat window"),
    B("TForm2", "Chatbefehle1", "Chat commands"),
    B("TForm2", "Zeit1", "Time"),
};

// Decodes as UTF-8 with an explicit length, so a view that is not null-terminated is read
// correctly.
QString AlsQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Another top-level window among the children (a dialog given this parent)
// is not part of this window; a menu is, though Qt makes it a popup window.
bool EigenesTeil(const QObject* kind) {
    // Non-widget children such as actions and layouts count as part of the window. A dialog
    // parented to this window is a window of its own and is skipped, so a control of the same name
    // inside it never matches. A QMenu also reports isWindow but is kept.
    const auto* w = qobject_cast<const QWidget*>(kind);
    return w == nullptr || !w->isWindow() || qobject_cast<const QMenu*>(w) != nullptr;
}

// All direct children are checked before any descent, so a direct child wins over a deeper object
// of the same name. Below that level the search goes depth-first in child order: a grandchild
// under the first child wins over one under the second.
QObject* Suchen(QObject* eltern, const QString& name) {
    const QObjectList& kinder = eltern->children();
    for (QObject* kind : kinder) {
        if (EigenesTeil(kind) && kind->objectName() == name) return kind;
    }
    for (QObject* kind : kinder) {
        if (!EigenesTeil(kind)) continue;
        if (QObject* treffer = Suchen(kind, name)) return treffer;
    }
    return nullptr;
}

}  // namespace

// The span views a static constexpr table and stays valid for the whole run.
std::span<const TUebersetzung> EnglischeBeschriftungen() {
    return Tabelle;
}

QObject* SteuerelementSuchen(QWidget* fenster, std::string_view objekt) {
    // A window the lookup did not find, or an empty object name, yields null.
    if (fenster == nullptr || objekt.empty()) return nullptr;
    return Suchen(fenster, AlsQString(objekt));
}

// Returns false whenever nothing was set, so callers count only rows that took effect.
bool UebersetzungSetzen(QObject* objekt, const TUebersetzung& zeile, const QString& text) {
    if (objekt == nullptr) return false;
    switch (zeile.art) {
        case Reiter: {
            auto* reiter = qobject_cast<QTabWidget*>(objekt);
            // The tab index must be in range. For a widget with seven tabs, index 7 fails because
            // valid indices are 0 to 6.
            if (reiter == nullptr || zeile.reiter < 0 || zeile.reiter >= reiter->count())
                return false;
            reiter->setTabText(zeile.reiter, text);
            return true;
        }
        case Hinweis: {
            // QAction is not a QWidget, so the second branch catches menu and toolbar actions.
            if (auto* w = qobject_cast<QWidget*>(objekt)) {
                w->setToolTip(text);
                return true;
            }
            if (auto* a = qobject_cast<QAction*>(objekt)) {
                a->setToolTip(text);
                return true;
            }
            return false;
        }
        // Captions fall through to the type dispatch below.
        case Beschriftung:
            break;
    }
    // QAbstractButton covers push, check, radio and tool buttons alike. A menu takes its caption
    // as its title, and an action as its text. Any other type is not handled and returns false.
    if (auto* l = qobject_cast<QLabel*>(objekt)) {
        l->setText(text);
    } else if (auto* k = qobject_cast<QAbstractButton*>(objekt)) {
        k->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(objekt)) {
        g->setTitle(text);
    } else if (auto* m = qobject_cast<QMenu*>(objekt)) {
        m->setTitle(text);
    } else if (auto* a = qobject_cast<QAction*>(objekt)) {
        a->setText(text);
    } else {
        return false;
    }
    return true;
}

// Mirrors UebersetzungSetzen. Every mismatch, including a null object, an out-of-range tab or an
// unhandled type, returns an empty QString.
QString UebersetzungLesen(const QObject* objekt, const TUebersetzung& zeile) {
    if (objekt == nullptr) return {};
    switch (zeile.art) {
        case Reiter: {
            const auto* reiter = qobject_cast<const QTabWidget*>(objekt);
            if (reiter == nullptr || zeile.reiter < 0 || zeile.reiter >= reiter->count()) return {};
            return reiter->tabText(zeile.reiter);
        }
        case Hinweis:
            if (const auto* w = qobject_cast<const QWidget*>(objekt)) return w->toolTip();
            if (const auto* a = qobject_cast<const QAction*>(objekt)) return a->toolTip();
            return {};
        case Beschriftung:
            break;
    }
    if (const auto* l = qobject_cast<const QLabel*>(objekt)) return l->text();
    if (const auto* k = qobject_cast<const QAbstractButton*>(objekt)) return k->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(objekt)) return g->title();
    if (const auto* m = qobject_cast<const QMenu*>(objekt)) return m->title();
    if (const auto* a = qobject_cast<const QAction*>(objekt)) return a->text();
    return {};
}

// Returns the number of rows actually applied.
int32_t BeschriftungenAnwenden(const TFensterSuche& suche) {
    // Without a lookup function nothing is changed and 0 is returned.
    if (!suche) return 0;
    int32_t angewandt = 0;
    std::vector<QWidget*> geaendert;
    for (const TUebersetzung& zeile : Tabelle) {
        QWidget* fenster = suche(zeile.fenster);
        // A window the lookup does not find gives a null control. The row is then skipped and
        // never reaches the list below, so that list holds no null entries.
        if (!UebersetzungSetzen(SteuerelementSuchen(fenster, zeile.objekt), zeile,
                                AlsQString(zeile.text)))
            continue;
        ++angewandt;
        // Each window is recorded once, however many of its rows applied.
        if (std::ranges::count(geaendert, fenster) == 0) geaendert.push_back(fenster);
    }
    // Windows whose captions changed may lay out their controls anew.
    for (QWidget* fenster : geaendert) {
        // Each window gets one LanguageChange event, sent synchronously after all rows are applied
        // rather than once per row.
        QEvent sprache(QEvent::LanguageChange);
        QCoreApplication::sendEvent(fenster, &sprache);
    }
    return angewandt;
}

}  // namespace zorvan
