#pragma once
// Information for the user: a plain message box with OK. Tests put a recorder
// in place of the box so that nothing waits for a click. The yes/no question,
// and the width every small dialog needs for its title. Every box shows its
// text as it stands, never as markup.

#include <functional>

#include <QString>

class QDialog;
class QWidget;

namespace zorvan {

using TMeldungsAnzeige = std::function<void(QWidget*, const QString&)>;

void MeldungZeigen(QWidget* eltern, const QString& text);
// Puts another display in place (none: the message box); returns the one before.
TMeldungsAnzeige MeldungsAnzeigeSetzen(TMeldungsAnzeige anzeige);

// The main window's plain notice: OK, no icon, named "Meldung"; not recorded.
void HinweisZeigen(QWidget* eltern, const QString& text);
// An error with the critical icon and OK; not recorded.
void FehlerZeigen(QWidget* eltern, const QString& text);

// A modal question with Yes and No, the question icon and No as the default;
// true for Yes.
bool FrageStellen(QWidget* eltern, const QString& titel, const QString& frage);

// The width a dialog needs for a window manager to show its whole title: the
// title with the program's name it appends, in the application's font set
// bold as title bars often are, and room on both sides for the frame's buttons.
int TitelBreite(const QString& titel);
// Makes the dialog at least that wide, at most as wide as the screen; call it
// once its texts and buttons are set.
void TitelPlatzSichern(QDialog& dialog);

}  // namespace zorvan
