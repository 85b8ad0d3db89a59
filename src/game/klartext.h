#pragma once
// Text from outside the program (players' names, file and folder names, chat,
// what arrives over the wire or from a file) shown exactly as typed. Qt reads
// a tool tip that looks like markup as rich text, takes "&" in a caption as a
// shortcut mark and "[*]" in a window title as the modified-marker.

#include <QString>

namespace zorvan {

// A tool tip that shows the text as it stands, its line breaks kept.
QString KlartextHinweis(const QString& text);
// A menu, action or group-box caption that shows every "&" of the text.
QString KlartextBeschriftung(const QString& text);
// A window title that shows every "[*]" of the text.
QString KlartextTitel(const QString& text);

}  // namespace zorvan
