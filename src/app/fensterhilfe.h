#pragma once
// Small helpers the dialogs share: texts, the language index, placing a
// dialog and the one-line question.

#include <QtCore/qnamespace.h>
#include <QString>
#include <optional>
#include <string_view>

#include "lobby/kontext.h"
#include "lobby/profile.h"

class QCheckBox;
class QLabel;
class QWidget;

namespace zorvan {

inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The row of a [language][number] table: 1 for English, 0 for anything else.
inline size_t Sprache(const TAnwendungsKontext& kontext) {
    return kontext.ProgrammOptionen.sprache == 1 ? 1 : 0;
}

// The four arrow keys, which move through a list.
inline bool Pfeiltaste(int taste) {
    return taste == Qt::Key_Left || taste == Qt::Key_Up || taste == Qt::Key_Right ||
           taste == Qt::Key_Down;
}

// A label and a check box with their object names and German texts.
QLabel* NeueBeschriftung(QWidget* eltern, const char* name, const char* text);
QCheckBox* NeuerHaken(QWidget* eltern, const char* name, const char* text, bool an = false);

// Moves `fenster` to the centre of `mitte` (nothing when `mitte` is missing).
void Zentrieren(QWidget* fenster, const QWidget* mitte);

// A one-line input box named "Eingabe", as wide as its title needs; no value
// when cancelled. A password is shown as stars.
std::optional<QString> EingabeFragen(QWidget* eltern, const QString& titel, const QString& frage,
                                     const QString& vorschlag, bool passwort = false);

// The lobby routines' question for a profile name, in the one-line input box
// over `eltern`. The answer is composed (NFC): some input methods send "é" as
// "e" and the combining accent, and the profile file holds the one "é".
TEingabeFrage NamensFrage(QWidget* eltern);

// The lobby routines' messages, shown in the program's message box over `eltern`.
TMeldung MeldungUeber(QWidget* eltern);

}  // namespace zorvan
