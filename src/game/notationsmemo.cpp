// The notation memo `Memo2` and the chat memo `Memo1`: one running text of
// moves with a single board, one line per move with several.

#include "game/notationsmemo.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "game/form2.h"
#include "rules/notation.h"

namespace zorvan {

namespace {
constexpr QChar WortVerbinder(0x2060);
}  // namespace

QString ZugUnteilbar(const QString& zug) {
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Line, zug);
    QString anzeige;
    qsizetype von = 0;
    for (qsizetype bis = grenzen.toNextBoundary(); bis > 0 && bis < zug.size();
         bis = grenzen.toNextBoundary()) {
        anzeige += QStringView(zug).mid(von, bis - von);
        // A blank ahead of a word joiner would still break: it becomes a
        // no-break space, which reads back as a blank.
        if (anzeige.back() == u' ') {
            anzeige.back() = QChar::Nbsp;
        } else {
            anzeige += WortVerbinder;
        }
        von = bis;
    }
    anzeige += QStringView(zug).mid(von);
    return anzeige;
}

QString NotationAusAnzeige(QString anzeige) {
    anzeige.remove(WortVerbinder);
    anzeige.replace(QChar::Nbsp, u' ');
    return anzeige;
}

void MemoAnsEnde(QPlainTextEdit& memo) {
    memo.moveCursor(QTextCursor::End);
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
}

TNotationsMemo::TNotationsMemo(QWidget* eltern) : QPlainTextEdit(eltern) {
    // Moves are whole words: one longer than a line runs on rather than split.
    setWordWrapMode(QTextOption::WordWrap);
}

QString TNotationsMemo::Notation() const {
    return NotationAusAnzeige(toPlainText());
}

QMimeData* TNotationsMemo::createMimeDataFromSelection() const {
    auto* daten = new QMimeData;
    daten->setText(NotationAusAnzeige(textCursor().selection().toPlainText()));
    return daten;
}

std::string TForm2::HoleNotation(const TZug& zug) const {
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    return ZugNotation(kontext_.Spiel, zug, po.sprache, !po.kurzeNotation);
}

void TForm2::ZugNotationHinzufuegen(const TZug& zug) {
    const QString text = ZugUnteilbar(QString::fromStdString(HoleNotation(zug) + " "));
    if (kontext_.Spiel.brettAnzahl < 2) {
        memo2_->moveCursor(QTextCursor::End);
        memo2_->insertPlainText(text);
    } else {
        memo2_->appendPlainText(text);
    }
    MemoAnsEnde(*memo2_);
}

void TForm2::ChatZeileHinzufuegen(const std::string& text) {
    memo1_->appendPlainText(QString::fromStdString(text));
    MemoAnsEnde(*memo1_);
}

}  // namespace zorvan
