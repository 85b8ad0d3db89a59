// The notation memo `Memo2` and the chat memo `Memo1`: one running text of
// moves with a single board, one line per move with several.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "game/form2.h"
#include "rules/notation.h"

namespace zorvan {

namespace {
void AnsEnde(QPlainTextEdit* memo) {
    memo->moveCursor(QTextCursor::End);
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}
}  // namespace

std::string TForm2::HoleNotation(const TZug& zug) const {
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    return ZugNotation(kontext_.Spiel, zug, po.sprache, !po.kurzeNotation);
}

void TForm2::ZugNotationHinzufuegen(const TZug& zug) {
    const QString text = QString::fromStdString(HoleNotation(zug) + " ");
    if (kontext_.Spiel.brettAnzahl < 2) {
        memo2_->moveCursor(QTextCursor::End);
        memo2_->insertPlainText(text);
    } else {
        memo2_->appendPlainText(text);
    }
    AnsEnde(memo2_);
}

void TForm2::ChatZeileHinzufuegen(const std::string& text) {
    memo1_->appendPlainText(QString::fromStdString(text));
    AnsEnde(memo1_);
}

}  // namespace zorvan
