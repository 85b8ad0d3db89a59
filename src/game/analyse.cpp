// Replay of a loaded game in editor mode: filling the store, jumping to a
// position, the gauge and label, and the four jump buttons.

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

#include "game/form2.h"

namespace zorvan {

// Builds four jump buttons on panel4_, named SpeedButton5 to SpeedButton8 (i + 5), each 44 by 28
// pixels, in a row at 48-pixel steps from x 8. The order of the tooltip and caption arrays fixes
// which button is start, back, forward and end.
void TForm2::AnalyseEinrichten() {
    constexpr std::array<const char*, 4> Hinweise{"Gehe an den Anfang der Partie",
                                                  "Einen Zug zurück", "Einen Zug weiter",
                                                  "Gehe ans Ende der Partie"};
    constexpr std::array<const char*, 4> Zeichen{"|<", "<", ">", ">|"};
    for (size_t i = 0; i < analyseKnoepfe_.size(); ++i) {
        auto* knopf = new QToolButton(panel4_);
        knopf->setObjectName(QString("SpeedButton%1").arg(i + 5));
        knopf->setToolTip(QString::fromUtf8(Hinweise[i]));
        knopf->setText(Zeichen[i]);
        knopf->setGeometry(8 + static_cast<int32_t>(i) * 48, 8, 44, 28);
        analyseKnoepfe_[i] = knopf;
    }
    // Each button index is wired to the handler of the same place in that order: 0 to start, 1
    // back, 2 forward, 3 end.
    connect(analyseKnoepfe_[0], &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(analyseKnoepfe_[1], &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(analyseKnoepfe_[2], &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(analyseKnoepfe_[3], &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    // The gauge shows percentages, which is what AnalyseProzent returns.
    gauge1_->setRange(0, 100);
}

// Resets the store and the position to 0, then refuses a game whose estimated store passes the
// limit: it reports the message, shows "0 of n" and returns false. Otherwise it replays every move
// on the live match, updating the gauge per move. It then jumps to position 0, which puts back the
// start position. The result is true only when the rules accepted every move, and false for a game
// without moves.
bool TForm2::FuelleAnalyseSpeicher() {
    analyseSpeicher_ = TAnalyseSpeicher{};
    kontext_.EigeneIdentitaet.analysePosition = 0;
    const int32_t n = kontext_.Spiel.mitschrift.anzahl;
    if (AnalyseZuGross(kontext_.Spiel, n)) {
        Melden(AnalyseZuLangText(n, kontext_.ProgrammOptionen.sprache));
        AnalyseOberflaeche();
        return false;
    }
    // Each move's text is followed by a space on a single board and by a newline when there are
    // several boards.
    const std::string trenner = kontext_.Spiel.brettAnzahl < 2 ? " " : "\n";
    const bool ergebnis = AnalyseSpeicherFuellen(
        analyseSpeicher_, kontext_.Spiel,
        [this](const TTandemBrett&, const TZug& zug) { return HoleNotation(zug); }, trenner,
        [this](int32_t i, int32_t anzahl) {
            gauge1_->setValue(AnalyseProzent(i, anzahl));
            gauge1_->repaint();
        });
    if (n > 0) {
        SpringeZuStellung(0);
    } else {
        AnalyseOberflaeche();
    }
    return ergebnis;
}

// k is clamped to 0..n. For example, with n = 39 and k = 40 the target is 39. Position p shows
// snapshot p - 1, and the board chart follows the board of move p. Position 0 has no snapshot and
// restores the start.
void TForm2::SpringeZuStellung(int32_t k) {
    const TAnalyseSpeicher& s = analyseSpeicher_;
    if (!s.Geladen()) return;
    const int32_t n = s.Zuege();
    const int32_t ziel = std::clamp(k, 0, n);
    int32_t& position = kontext_.EigeneIdentitaet.analysePosition;
    // Compared with the clamped target: "one forward" at the end is no step.
    const bool einzeln = std::abs(position - ziel) == 1;
    position = ziel;
    // The bound on the snapshot count keeps the index position - 1 inside the store.
    if (position >= 1 && static_cast<size_t>(position) <= s.stellungen.size()) {
        const TZug& zug = s.start.mitschrift.zuege[static_cast<size_t>(position) - 1];
        ChartFestlegen(zug.von.brett);
        kontext_.Spiel = AnalyseStellung(s, position - 1);
        const TChart reihe = AnalyseReihe(s, position - 1);
        chartaktualisieren2(ChartSpieler, reihe);
        chartaktualisieren2(ChartTeam, reihe);
        // Only a single step plays a sound; jumps to the start, to the end or over several moves
        // stay silent.
        if (einzeln) SPieleSound(zug);
        QString notation;
        // The text is rebuilt from each move's own piece, so a refused move adds nothing.
        for (int32_t i = 0; i < position; ++i) {
            notation += ZugUnteilbar(QString::fromStdString(AnalyseZugtext(s, i)));
        }
        memo2_->setPlainText(notation);
        // A new text starts at its top; the move shown is at its end.
        MemoAnsEnde(*memo2_);
    } else {
        kontext_.Spiel = s.start;
    }
    FelderMalen();
    AnalyseOberflaeche();
}

// Gauge and label both read the stored position. For example, position 19 of 39 gives 48.7, shown
// as 49%, and "Zug 19 von 39". repaint draws at once, and so also during a long fill.
void TForm2::AnalyseOberflaeche() {
    const int32_t n = analyseSpeicher_.Zuege();
    const int32_t position = kontext_.EigeneIdentitaet.analysePosition;
    gauge1_->setValue(AnalyseProzent(position, n));
    gauge1_->repaint();
    label1_->setText(
        QString::fromStdString(AnalyseText(position, n, kontext_.ProgrammOptionen.sprache)));
    label1_->repaint();
}

void TForm2::SpeedButton5Click() {
    if (Editor()) SpringeZuStellung(0);
}

void TForm2::SpeedButton6Click() {
    // At position 0 the target is -1, which SpringeZuStellung clamps back to 0.
    if (Editor()) SpringeZuStellung(kontext_.EigeneIdentitaet.analysePosition - 1);
}

void TForm2::SpeedButton7Click() {
    // At the end the target n + 1 clamps to n. Because the compare uses the clamped target, no
    // sound plays.
    if (Editor()) SpringeZuStellung(kontext_.EigeneIdentitaet.analysePosition + 1);
}

void TForm2::SpeedButton8Click() {
    // The end is the number of moves in the loaded game's list.
    if (Editor()) SpringeZuStellung(analyseSpeicher_.Zuege());
}

}  // namespace zorvan
