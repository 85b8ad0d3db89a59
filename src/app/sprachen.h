#pragma once
// The windows are laid out with German captions; this table holds the English
// caption of each control that has one, by window and object name. Controls
// not in the table keep their German caption in English mode.

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

class QObject;
class QWidget;

namespace zorvan {

enum class TUebersetzungsArt : uint8_t {
    Beschriftung,  // caption, group title, menu or menu entry text
    Reiter,        // text of tab `reiter` of a tab control
    Hinweis,       // the control's hint (tool tip)
};

struct TUebersetzung {
    std::string_view fenster;  // "TForm1", "TForm2", ...
    std::string_view objekt;   // the control's object name
    TUebersetzungsArt art;
    int8_t reiter;          // tab index for `Reiter`, else -1
    std::string_view text;  // English, UTF-8
};

// Every row of the English caption table.
std::span<const TUebersetzung> EnglischeBeschriftungen();

// The window of this name, or nothing when it does not exist (yet).
using TFensterSuche = std::function<QWidget*(std::string_view name)>;

// The control of this object name inside `fenster`, not looking into other
// windows (dialogs) that happen to be its children; menus are searched.
QObject* SteuerelementSuchen(QWidget* fenster, std::string_view objekt);

// Reads and sets what a row of the table changes; false (and nothing set) when
// the object is of a kind that has no such text or the tab does not exist.
bool UebersetzungSetzen(QObject* objekt, const TUebersetzung& zeile, const QString& text);
QString UebersetzungLesen(const QObject* objekt, const TUebersetzung& zeile);

// Sets the English text of every row whose window and control exist; rows of
// windows or controls not there are passed over. Each window whose captions
// changed then gets a language change event. The number of rows applied.
int32_t BeschriftungenAnwenden(const TFensterSuche& suche);

}  // namespace zorvan
