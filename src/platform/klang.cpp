/*
 * Plays the program's numbered WAVE resources through a swappable output. TKlaenge turns a sound
 * number, a move or a check into a resource path and passes it to its output, which is a Qt sound
 * effect unless another output was passed in. The Qt output reuses one effect and stops it before
 * setting each new source.
 */
#include "platform/klang.h"

#include <QSoundEffect>
#include <QUrl>

#include "platform/ressourcen.h"
#include "util/zufall.h"

namespace zorvan {

TQtKlangAusgabe::TQtKlangAusgabe() : effekt_(std::make_unique<QSoundEffect>()) {}

TQtKlangAusgabe::~TQtKlangAusgabe() = default;

void TQtKlangAusgabe::Abspielen(const QString& pfad) {
    effekt_->stop();
    // ":/x" as a URL is "qrc:/x"; the effect loads asynchronously and starts once loaded.
    effekt_->setSource(QUrl(QStringLiteral("qrc") + pfad));
    effekt_->play();
}

void TQtKlangAusgabe::Anhalten() {
    effekt_->stop();
}

TKlaenge::TKlaenge(std::unique_ptr<TKlangAusgabe> ausgabe) : ausgabe_(std::move(ausgabe)) {}

TKlaenge::~TKlaenge() = default;

void TKlaenge::Einschalten(bool an) {
    // Only a change from on to off stops the output; before the first sound there is no output to
    // stop.
    if (an_ && !an && ausgabe_) ausgabe_->Anhalten();
    an_ = an;
}

void TKlaenge::WaveSpielen(int n) {
    if (!an_) return;
    const QString pfad = KlangPfad(n);
    if (pfad.isEmpty()) return;
    if (!ausgabe_) ausgabe_ = std::make_unique<TQtKlangAusgabe>();
    ausgabe_->Abspielen(pfad);
}

void TKlaenge::ZugSpielen(bool schlag) {
    if (!an_) return;
    WaveSpielen(schlag ? 10 + LaufzeitZufall(6) : 3 + LaufzeitZufall(7));
}

void TKlaenge::SchachSpielen(uint8_t sprache) {
    // Language 1 gets WAVE 2, and every other value gets WAVE 1.
    WaveSpielen(sprache == 1 ? 2 : 1);
}

}  // namespace zorvan
