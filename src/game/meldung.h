#pragma once
// Information for the user: a plain message box with OK. Tests put a recorder
// in place of the box so that nothing waits for a click.

#include <functional>

#include <QString>

class QWidget;

namespace zorvan {

using TMeldungsAnzeige = std::function<void(QWidget*, const QString&)>;

void MeldungZeigen(QWidget* eltern, const QString& text);
// Puts another display in place (none: the message box); returns the one before.
TMeldungsAnzeige MeldungsAnzeigeSetzen(TMeldungsAnzeige anzeige);

}  // namespace zorvan
