// The move-entry part's notation text, move sound and chat line, as far as
// saving, chat and replay need them; that part brings the full window update.

#include <QPlainTextEdit>
#include <QScrollBar>

#include "game/form2.h"
#include "game/form5.h"
#include "game/form7.h"
#include "platform/klang.h"
#include "rules/gueltigkeit.h"
#include "rules/notation.h"

namespace zorvan {


std::string TForm2::HoleNotation(const TZug& zug) const {
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    return ZugNotation(kontext_.Spiel, zug, po.sprache, !po.kurzeNotation);
}

void TForm2::SPieleSound(const TZug& zug) {
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    if (!po.geraeusche || !Brettsichtbar(zug.von.brett)) return;
    if (!klaenge_) klaenge_ = std::make_unique<TKlaenge>();
    klaenge_->ZugSpielen((zug.flags & FlagSchlag) != 0);
    if (po.stimme && zug.von.brett == EigenesBrett() &&
        BrettIndexGueltig(kontext_.Spiel, zug.von.brett) &&
        !kontext_.Spiel.bretter[static_cast<size_t>(zug.von.brett)].beendet &&
        (zug.flags & FlagSchach) != 0) {
        klaenge_->SchachSpielen(po.sprache);
    }
}

void TForm2::KlangAusgabeSetzen(std::unique_ptr<TKlangAusgabe> ausgabe) {
    klaenge_ = std::make_unique<TKlaenge>(std::move(ausgabe));
}

void TForm2::ChatZeileHinzufuegen(const std::string& text) {
    memo1_->appendPlainText(QString::fromStdString(text));
    memo1_->verticalScrollBar()->setValue(memo1_->verticalScrollBar()->maximum());
}

}  // namespace zorvan
