#pragma once
// What Qt shows of a text, worked out as Qt lays it out, for the tests that
// compare it with the name or file name the text holds: a tool tip and a label
// in automatic format take a text that looks like markup as rich text, and
// the caption of a menu or group box takes "&" as a shortcut mark.

#include <string>
#include <vector>

#include <QImage>
#include <QLabel>
#include <QString>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWindow>

namespace zorvan::test {

// A tool tip as QToolTip shows it: laid out as rich text when it might be
// one, else as it stands. An image in it would show as U+FFFC.
inline QString HinweisGezeigt(const QString& hinweis) {
    if (!Qt::mightBeRichText(hinweis)) return hinweis;
    QTextDocument dokument;
    dokument.setHtml(hinweis);
    return dokument.toPlainText();
}

// A label's text as it shows.
inline QString LabelGezeigt(const QLabel& label) {
    switch (label.textFormat()) {
        case Qt::PlainText:
            return label.text();
        case Qt::AutoText:
            return HinweisGezeigt(label.text());
        case Qt::MarkdownText: {
            QTextDocument dokument;
            dokument.setMarkdown(label.text());
            return dokument.toPlainText();
        }
        default: {
            QTextDocument dokument;
            dokument.setHtml(label.text());
            return dokument.toPlainText();
        }
    }
}

// A caption with shortcut marks as it shows: "&&" is one "&", a single "&"
// only underlines the character after it.
inline QString BeschriftungGezeigt(const QString& beschriftung) {
    QString gezeigt;
    for (qsizetype i = 0; i < beschriftung.size(); ++i) {
        if (beschriftung[i] != '&') {
            gezeigt += beschriftung[i];
        } else if (i + 1 < beschriftung.size() && beschriftung[i + 1] == '&') {
            gezeigt += '&';
            ++i;
        }
    }
    return gezeigt;
}

// The title the window gives the window system, once it has one.
inline QString TitelGezeigt(QWidget& fenster) {
    fenster.winId();
    return fenster.windowHandle()->title();
}

// The colour of the test picture: no widget of the program draws it.
constexpr QRgb BildFarbe = 0xFFFF00FF;

// A picture of that colour in the folder, for names that point to it.
inline QString BildDatei(const QTemporaryDir& ordner) {
    QImage bild(12, 12, QImage::Format_RGB32);
    bild.fill(BildFarbe);
    const QString datei = ordner.filePath("bild.png");
    bild.save(datei);
    return datei;
}

// Names read as markup or with a shortcut mark where Qt guesses the format;
// the last one would show the picture.
inline std::vector<std::string> MarkupNamen(const QString& bild) {
    return {"<b>x</b>", "Tom & Jerry", "<img src=\"" + bild.toStdString() + "\">"};
}

// Whether the widget shows a pixel of the test picture.
inline bool ZeigtBild(QWidget& w) {
    const QImage bild = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) == BildFarbe) return true;
        }
    }
    return false;
}

}  // namespace zorvan::test
