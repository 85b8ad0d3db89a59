#include "game/klartext.h"

#include <QStringList>

namespace zorvan {

QString KlartextHinweis(const QString& text) {
    if (text.isEmpty()) return {};  // no hint at all
    // Qt guesses a hint's format from its first tag. Given as rich text with
    // the text escaped, it shows the text itself; spaces stay as typed and
    // lines break only where the text does, as in a plain hint.
    QStringList zeilen = text.split('\n');
    for (QString& zeile : zeilen) zeile = zeile.toHtmlEscaped();
    return "<p style=\"white-space:pre\">" + zeilen.join("<br>") + "</p>";
}

QString KlartextBeschriftung(const QString& text) {
    return QString(text).replace('&', "&&");
}

QString KlartextTitel(const QString& text) {
    // Qt shows a doubled placeholder as one "[*]".
    return QString(text).replace("[*]", "[*][*]");
}

}  // namespace zorvan
