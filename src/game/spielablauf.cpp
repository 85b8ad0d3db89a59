// The game window's clocks and timers, the computer thread's hand-over, and
// the sequence that runs when the window closes.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

#include "engine/zuguebergabe.h"
#include "game/aktionen.h"
#include "game/beifenster.h"
#include "game/farbtabellen.h"
#include "game/form2.h"
#include "game/klartext.h"
#include "game/netzanbindung.h"
#include "game/uhren.h"
#include "lobby/einzelspiel.h"
#include "platform/klang.h"
#include "platform/uhr.h"
#include "rules/gueltigkeit.h"
#include "rules/neuesspiel.h"
#include "rules/partieende.h"
#include "util/farben.h"

namespace zorvan {

namespace {
// Converts by explicit size, so the string_view need not end in a null byte.
QString Qt8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

TForm2::~TForm2() {
    // The thread stops before the match it was given copies of goes away.
    computer_.reset();
}

// Timer1 (every 1000 ms) drives the clocks but is not started here; Timer2 (every 10 ms) starts at
// once and collects the thread's proposals.
void TForm2::ComputerEinrichten() {
    computer_ = std::make_unique<TComputerZieht>(kontext_.EigeneIdentitaet.suchTiefe);
    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    timer2_ = new QTimer(this);
    timer2_->setObjectName("Timer2");
    timer2_->setInterval(10);
    connect(timer2_, &QTimer::timeout, this, [this] { Timer2Timer(); });
    timer2_->start();
}

// The old thread is destroyed before the new one is built, so the two never exist together. The
// new one gets the current match at once.
void TForm2::ComputerNeuAnlegen(const TComputerUmgebung& umgebung) {
    computer_.reset();
    computer_ = std::make_unique<TComputerZieht>(kontext_.EigeneIdentitaet.suchTiefe, umgebung);
    KopieAnComputer();
}

// The generation tags the copy, so proposals for an earlier match can be told apart and dropped.
void TForm2::KopieAnComputer() {
    ComputerKopieSenden(*computer_, kontext_.Spiel, kontext_.EigeneIdentitaet.spielerIndex,
                        generation_);
}

void TForm2::PruefeComputerThread(bool an) {
    ComputerThreadPruefen(*computer_, kontext_.Spiel, kontext_.Netzmodus,
                          netz_ != nullptr && netz_->ServerOffen(), an);
}

void TForm2::Timer2Timer() {
    // Proposals are carried out only while the clock timer runs; Befreien stops it when the window
    // closes.
    if (!timer1_->isActive()) return;
    // The after-move update and the draw routine send the thread its copy;
    // when neither ran, it is sent here.
    bool gesendet = false;
    // gesendet records whether a move or a draw has already sent the thread its copy, so the
    // middle callback sends one only when neither did.
    ComputerVorschlagAusfuehren(
        *computer_, kontext_.Spiel, generation_,
        [this, &gesendet](const TFigur& figur, const TZug& zug) {
            gesendet = true;
            nachzugoberflaecheneu(figur, zug, true);
        },
        [this, &gesendet] {
            if (!gesendet) KopieAnComputer();
        },
        // An accepted draw goes through the same routine as the user's and a relayed one.
        [this, &gesendet](int32_t spieler) {
            gesendet = true;
            RemisAnwenden(spieler, RemisAnnehmen.regel);
        });
}

// Copies each clock's board, player and visibility from UhrenVerteilen; only visible clocks get a
// new tooltip.
void TForm2::UhrenZuordnen() {
    const TUhrZuordnung z = UhrenVerteilen(kontext_.Spiel, EigenesBrett());
    for (int32_t i = 0; i < UhrAnzahl; ++i) {
        TUhr& u = uhren_[static_cast<size_t>(i)];
        const TUhrBelegung& b = z[static_cast<size_t>(i)];
        u.brett = b.brett;
        u.spieler = b.spieler;
        u.sichtbar = b.sichtbar;
        if (u.sichtbar) u.bild->setToolTip(KlartextHinweis(Qt8(ErstelleUhrHint(i))));
    }
}

void TForm2::UhrenSichtbarkeitAngleichen() {
    for (TUhr& u : uhren_) {
        u.bild->setVisible(u.sichtbar);
        u.label->setVisible(u.sichtbar);
    }
}

std::string TForm2::ErstelleUhrHint(int32_t uhr) const {
    // An out-of-range clock, or a clock without a valid player, gets an empty hint.
    if (uhr < 0 || uhr >= UhrAnzahl) return {};
    const int32_t spieler = uhren_[static_cast<size_t>(uhr)].spieler;
    if (!SpielerIndexGueltig(kontext_.Spiel, spieler)) return {};
    return UhrHinweis(kontext_.Spiel.spieler[static_cast<size_t>(spieler)],
                      kontext_.ProgrammOptionen.sprache);
}

void TForm2::Timer1Timer() {
    if (kontext_.Spiel.phase != PhaseLaeuft) return;
    // When UhrenTicken reports true, the pause and end displays are refreshed and the thread gets
    // the changed match.
    if (UhrenTicken(kontext_.Spiel)) {
        PauseAnzeigeAngleichen();
        EndeAnzeigeAngleichen();
        KopieAnComputer();
    }
    UhrenAktualisieren();
    spielstandaktualisieren(false);
}

void TForm2::UhrenAktualisieren() {
    const TTandemBrett& spiel = kontext_.Spiel;
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    const int32_t eigenes = EigenesBrett();
    if (eigenes < 0 || eigenes >= spiel.brettAnzahl || !BrettIndexGueltig(spiel, eigenes)) {
        // No own board, no clocks to show: the menu keeps its plain name.
        zeitMenue_->setTitle(Englisch() ? "Time" : "Zeit");
        return;
    }
    if (po.zeitanzeigeOben)
        zeitMenue_->setTitle(KlartextBeschriftung(Qt8(ZeitMenueText(spiel, eigenes))));
    // The dial shows time used out of the total: with 300 total and s.uhr 120 left, it draws 180
    // of 300.
    const int32_t gesamt = spiel.optionen.Bedenkzeit;
    for (TUhr& u : uhren_) {
        // Clocks that are hidden, on a finished board or without a valid player keep their last
        // picture.
        if (!u.sichtbar || !BrettIndexGueltig(spiel, u.brett) ||
            spiel.bretter[u.brett].beendet || !SpielerIndexGueltig(spiel, u.spieler)) {
            continue;
        }
        const TSpieler& s = spiel.spieler[u.spieler];
        TBitmap bild;
        bild.Canvas().Brush = {SpielerFarbe(s.farbe), TBrushStyle::Solid};
        bild.Canvas().Pen.Color = FarbeSchwarz;
        UhrMalen(bild, {gesamt - s.uhr, gesamt, 20, true});
        u.bild->setPixmap(QPixmap::fromImage(bild.Image()));
        u.label->setText(Qt8(UhrText(s.uhr)));
    }
    malebrettuhren();
}

void TForm2::malebrettuhren() {
    if (!kontext_.ProgrammOptionen.uhrAmBrett) return;
    bool gemalt = false;
    for (int32_t v = 0; v < AnsichtenMaximum; ++v) {
        // Only views that exist and show a visible board get a board clock; a single
        // Zusammensetzen follows all of them.
        if (!BrettExistiert(v) || !Brettsichtbar(WirklichesBrett(v, true))) continue;
        brettuhrmalen(v);
        gemalt = true;
    }
    if (gemalt) Zusammensetzen();
}

void TForm2::FormClose() {
    schliesst_ = true;
    // The quick chat acts on this window's selection and closes with it.
    if (form5_ != nullptr) SchnellchatPlatz().Schliessen();
    PruefeComputerThread(false);
    if (partieSichern) partieSichern();
    Befreien();
    SpielAbschliessen();
    // With the client link still up the program goes back to the lobby, otherwise to local play.
    // The callback, when set, is used instead of writing the mode directly.
    const uint8_t modus = netz_ != nullptr && netz_->ClientVerbunden() ? NetzLobby : NetzLokal;
    if (netzModusSetzen) {
        netzModusSetzen(modus);
    } else {
        kontext_.Netzmodus = modus;
    }
    NeueSpielSaat(kontext_.SpielOptionen);
    if (hauptfensterZeigen) hauptfensterZeigen();
}

void TForm2::Befreien() {
    timer1_->stop();
}

void TForm2::SpielAbschliessen() {
    TTandemBrett& spiel = kontext_.Spiel;
    // PartieAbschliessen runs once per match: afterwards the phase is finished, unless there was
    // no match at all.
    if (spiel.phase != PhaseBeendet) {
        PartieAbschliessen(spiel);
        // Settled: a later close must not add the rating changes again.
        if (spiel.phase != PhaseKeinSpiel) PhaseSetzen(spiel, PhaseBeendet);
    }
    // A notation with fewer than two entries, or a mode other than local or network play, leaves
    // the profiles unchanged.
    if (spiel.mitschrift.anzahl < 2 ||
        (kontext_.Netzmodus != NetzLokal && kontext_.Netzmodus != NetzSpiel)) {
        return;
    }
    // Each match counts once in the profiles, however often the window closes.
    if (abgerechneteGeneration_ == generation_) return;
    abgerechneteGeneration_ = generation_;
    for (TSpielerProfil& profil : kontext_.Profilliste) {
        for (const TSpieler& s : spiel.spieler) {
            // A profile matches a player with the same code whose name contains the profile's
            // name. Only the first such player counts: the profile takes his rating and one more
            // game.
            if (s.code != profil.code || s.name.find(profil.name) == std::string::npos) continue;
            profil.wertung = s.wertung;
            ++profil.spiele;
            break;
        }
    }
}

void TForm2::Beenden1Click() {
    // The options dialog opens only through the callback when one is set; Angleichen runs either
    // way.
    if (optionenZeigen) optionenZeigen();
    Angleichen();
}

void TForm2::Schlieen1Click() {
    const uint8_t l = kontext_.ProgrammOptionen.sprache;
    // The window closes only after the user confirms the question in the chosen language.
    if (Wirklich(Qt8(InSprache(TextBeendenTitel, l)), Qt8(InSprache(TextBeendenFrage, l)))) close();
}

}  // namespace zorvan
