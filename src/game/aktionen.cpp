// The menu "Aktion": resignation, draw offers, pause and restart, the
// draw-offer panel, the captions of the draw and pause items and the status
// banner over the boards.

#include "game/aktionen.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>

#include "game/brettflaeche.h"
#include "game/form2.h"
#include "game/meldung.h"
#include "game/netzanbindung.h"
#include "platform/ressourcen.h"
#include "rules/gueltigkeit.h"
#include "rules/neuesspiel.h"
#include "rules/partieende.h"
#include "rules/zugriff.h"
#include "rules/zustaende.h"
#include "util/farben.h"

namespace zorvan {

namespace {
// A string_view need not end with a null character, so its length is passed explicitly.
QString Qt8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

bool TForm2::EigenerSpielerGueltig() const {
    return SpielerIndexGueltig(kontext_.Spiel, EigenerSpieler());
}

void TForm2::AktionSchicken(int32_t art, int32_t argument) {
    // Outside a network game, or without a connected client, the action is silently dropped.
    if (kontext_.Netzmodus != NetzSpiel || netz_ == nullptr || !netz_->ClientVerbunden()) return;
    netz_->AktionSenden(EigenerSpieler(), art, argument);
}

bool TForm2::Wirklich(const QString& titel, const QString& frage) {
    return FrageStellen(this, titel, frage);
}

void TForm2::Aufgeben1Click() {
    const uint8_t modus = kontext_.Netzmodus;
    if (modus != NetzLokal && modus != NetzSpiel) return;
    // Only a player still playing resigns; one already out would be eliminated
    // a second time. The question is modal while clocks and moves go on, so the
    // answer is checked against the match as it then stands.
    auto darf = [this] {
        return kontext_.Spiel.phase == PhaseLaeuft && EigenerSpielerGueltig() &&
               kontext_.Spiel.spieler[EigenerSpieler()].zustand == ZustandSpielt;
    };
    if (!darf()) return;
    const uint8_t l = kontext_.ProgrammOptionen.sprache;
    if (!Wirklich(Qt8(InSprache(TextAufgebenTitel, l)), Qt8(InSprache(TextAufgebenFrage, l)))) return;
    // The mode is compared too, so a switch between local and network play during the question
    // cancels the resignation.
    if (!darf() || kontext_.Netzmodus != modus) return;
    // A local game applies the resignation at once; a network game only sends it and repaints.
    if (modus == NetzLokal) {
        SpielerAufgeben(EigenerSpieler());
        return;
    }
    AktionSchicken(AktArtAufgabe, KeinArgument);
    FelderMalen();
}

void TForm2::SpielerAufgeben(int32_t spieler) {
    SpielerZustandSetzen(kontext_.Spiel, spieler, ZustandAufgegeben);
    NachAktion();
}

void TForm2::RemisAnwenden(int32_t spieler, int32_t aktion) {
    RemisAktion(kontext_.Spiel, spieler, aktion);
    NachAktion();
}

void TForm2::NachAktion() {
    // The computer thread decides on the new match.
    SpielstandAnzeigen();
    KopieAnComputer();
    FelderMalen();
}

void TForm2::SpielstandAnzeigen() {
    spielstandaktualisieren(false);
    PauseAnzeigeAngleichen();
    EndeAnzeigeAngleichen();
}

// True when the whole match is over or the own player's board has ended. An invalid own player
// counts as not over.
bool TForm2::EigenesSpielVorbei() const {
    const TTandemBrett& spiel = kontext_.Spiel;
    if (spiel.phase == PhaseBeendet) return true;
    if (!EigenerSpielerGueltig()) return false;
    const TBrett* brett = zugriff::Brett(spiel, spiel.spieler[EigenerSpieler()].brett);
    return brett != nullptr && brett->beendet;
}

void TForm2::EndeAnzeigeAngleichen() {
    if (!EigenesSpielVorbei()) return;
    // Nothing is left to offer, answer or resign on a board that has ended.
    Einhaengen(panel8_, panel9_);
    for (const int32_t i : {EintragAufgeben, EintragRemisAnbieten, EintragRemisZurueck}) {
        aktionen_[static_cast<size_t>(i)]->setEnabled(false);
    }
}

// Maps the menu item and the own offer state to one step. In state 4, item 0 accepts and item 1
// declines; state 0 with item 0 offers; state 1 with item 1 withdraws; anything else does nothing.
// A network game only sends the step's argument, while a local one applies its rule at once.
void TForm2::RemisHandlung(int32_t handlung) {
    if (kontext_.Spiel.phase != PhaseLaeuft || !EigenerSpielerGueltig()) return;
    const uint8_t zustand = kontext_.Spiel.spieler[EigenerSpieler()].remisAngebot;
    // handlung 0: the item "Remis anbieten" (offer or accept); 1: the item
    // "Remisangebot zurückziehen" (withdraw or decline).
    const TRemisHandlung* h = nullptr;
    if (zustand == 4) {
        h = handlung == 0 ? &RemisAnnehmen : &RemisAblehnen;
    } else if (handlung == 0 && zustand == 0) {
        h = &RemisAnbieten;
    } else if (handlung == 1 && zustand == 1) {
        h = &RemisZurueckziehen;
    }
    if (kontext_.Netzmodus == NetzSpiel) {
        if (h != nullptr) AktionSchicken(AktArtRemis, h->argument);
        return;
    }
    if (kontext_.Netzmodus != NetzLokal) return;
    if (h != nullptr) RemisAnwenden(EigenerSpieler(), h->regel);
    // A click on item 0 that did nothing leaves the display as it is. Item 1 refreshes it even
    // then, and only item 0 updates the pause item.
    if (handlung == 0 && h == nullptr) return;
    Remisanzeigeangleichen();
    if (handlung == 0) PauseAnzeigeAngleichen();
}

void TForm2::Remisanbieten1Click() {
    RemisHandlung(0);
}

void TForm2::Remisangebotzurckziehen1Click() {
    RemisHandlung(1);
}

void TForm2::SpeedButton1Click() {
    Remisanbieten1Click();
}

void TForm2::SpeedButton2Click() {
    Remisangebotzurckziehen1Click();
}

void TForm2::Spielpausieren1Click() {
    const TSpielPhase phase = kontext_.Spiel.phase;
    if ((phase != PhaseLaeuft && phase != PhasePausiert) || !EigenerSpielerGueltig()) return;
    // Toggles between running and paused. A network game sends the wished phase instead of setting
    // it.
    const TSpielPhase neu = phase == PhaseLaeuft ? PhasePausiert : PhaseLaeuft;
    if (kontext_.Netzmodus == NetzSpiel) {
        AktionSchicken(AktArtPause, neu);
        return;
    }
    if (kontext_.Netzmodus != NetzLokal) return;
    PhaseSetzen(kontext_.Spiel, neu);
    PauseAnzeigeAngleichen();
    KopieAnComputer();
}

void TForm2::Partieneustarten1Click() {
    if (kontext_.Netzmodus != NetzLokal) return;
    const TSpielPhase phase = kontext_.Spiel.phase;
    // Only a running or paused match asks first. After the modal question the mode is checked
    // again before the restart.
    if (phase == PhaseLaeuft || phase == PhasePausiert) {
        const uint8_t l = kontext_.ProgrammOptionen.sprache;
        if (!Wirklich(Qt8(InSprache(TextNeustartTitel, l)), Qt8(InSprache(TextNeustartFrage, l)))) {
            return;
        }
        if (kontext_.Netzmodus != NetzLokal) return;
    }
    StartelokalesSpiel();
    formshowangleich();
}

// setParent is called only on a real change, because it also hides the widget; visibility is set
// afterwards in every case.
void TForm2::Einhaengen(QWidget* steuerelement, QWidget* eltern) {
    if (steuerelement->parentWidget() != eltern) steuerelement->setParent(eltern);
    // Under the invisible panel a control is hidden; elsewhere it shows.
    steuerelement->setVisible(eltern != panel9_);
}

void TForm2::Remisanzeigeangleichen() {
    // The end state is applied last so it can disable items that the draw state just enabled.
    RemisanzeigeNachZustand();
    EndeAnzeigeAngleichen();
}

void TForm2::RemisanzeigeNachZustand() {
    if (!EigenerSpielerGueltig()) return;
    const TTandemBrett& spiel = kontext_.Spiel;
    const TSpieler& ich = spiel.spieler[EigenerSpieler()];
    const uint8_t l = kontext_.ProgrammOptionen.sprache;
    QAction* anbieten = aktionen_[EintragRemisAnbieten];
    QAction* zurueck = aktionen_[EintragRemisZurueck];
    // Records the image number in aktionsBilder_ and sets the icon; -1 clears the icon.
    auto bild = [this](int32_t eintrag, int32_t nummer) {
        aktionsBilder_[static_cast<size_t>(eintrag)] = nummer;
        aktionen_[static_cast<size_t>(eintrag)]->setIcon(
            nummer < 0 ? QIcon() : QIcon(QPixmap::fromImage(ListenBild(nummer))));
    };
    auto texte = [&](const TSprachText& eins, const TSprachText& zwei) {
        anbieten->setText(Qt8(InSprache(eins, l)));
        zurueck->setText(Qt8(InSprache(zwei, l)));
    };
    auto name = [&] {
        const int32_t anbieter = RemisAnbieter(spiel, ich.brett);
        // An invalid offerer index shows the text for unknown.
        labels_[8]->setText(SpielerIndexGueltig(spiel, anbieter)
                                ? Qt8(spiel.spieler[static_cast<size_t>(anbieter)].name)
                                : Qt8(InSprache(TextUnbekannt, l)));
    };
    auto folgen = [this] {
        PauseAnzeigeAngleichen();
        spielstandaktualisieren(true);
        MenuAngleichen();
    };
    // States 0 and 1 show offer and withdraw, enable the item that fits and hide the panel. State
    // 3 disables both items. State 4 turns the items into accept and decline and shows the panel
    // on the side chosen by informationenLinks.
    switch (ich.remisAngebot) {
        case 0:
        case 1:
            texte(TextRemisAnbieten, TextRemisZuruecknehmen);
            bild(EintragRemisAnbieten, -1);
            bild(EintragRemisZurueck, BildRemisZurueck);
            anbieten->setEnabled(ich.remisAngebot == 0);
            zurueck->setEnabled(ich.remisAngebot == 1);
            Einhaengen(panel8_, panel9_);
            if (ich.remisAngebot == 1) {
                name();
                folgen();
            }
            break;
        case 3:
            anbieten->setEnabled(false);
            zurueck->setEnabled(false);
            Einhaengen(panel8_, panel9_);
            name();
            folgen();
            break;
        case 4:
            texte(TextRemisAnnehmen, TextRemisAblehnen);
            bild(EintragRemisAnbieten, BildRemisAnnehmen);
            bild(EintragRemisZurueck, BildRemisAblehnen);
            anbieten->setEnabled(true);
            zurueck->setEnabled(true);
            Einhaengen(panel8_, kontext_.ProgrammOptionen.informationenLinks ? panel2_ : panel1_);
            // raise puts the panel above its sibling widgets so they do not cover it.
            panel8_->raise();
            name();
            break;
        default:
            // A decline turns the whole board back to 0 at once.
            break;
    }
}

void TForm2::PauseAnzeigeAngleichen() {
    QAction* pause = aktionen_[EintragPause];
    const uint8_t l = kontext_.ProgrammOptionen.sprache;
    // Only a running or paused match can toggle; every other phase disables the item.
    switch (kontext_.Spiel.phase) {
        case PhaseLaeuft:
            pause->setText(Qt8(InSprache(TextPausieren, l)));
            pause->setEnabled(true);
            break;
        case PhasePausiert:
            pause->setText(Qt8(InSprache(TextWeiterspielen, l)));
            pause->setEnabled(true);
            break;
        default:
            pause->setEnabled(false);
            break;
    }
    // The banner text follows the phase, so it is redrawn here.
    StatusAnzeigeMalen();
}

void TForm2::AktionsAnzeigeAngleichen() {
    Remisanzeigeangleichen();
    PauseAnzeigeAngleichen();
    MenuAngleichen();
}

void TForm2::StatusAnzeigeMalen() {
    const std::string text(StatusText(kontext_.Spiel.phase, kontext_.ProgrammOptionen.sprache));
    // An empty status text hides the banner.
    if (text.empty()) {
        if (statusBild_->isVisible()) statusBild_->hide();
        return;
    }
    // The text is measured on a 1 by 1 bitmap first. The bitmap then grows to the text plus
    // BannerRand on each side and 4 pixels above and below.
    TBitmap bild(1, 1);
    TCanvas& c = bild.Canvas();
    c.Font.Name = "Georgia";
    c.Font.Size = 10;
    const TSize groesse = c.TextExtent(text);
    bild.SetSize(groesse.cx + 2 * BannerRand, groesse.cy + 8);
    c.Brush = {FarbeWeiss, TBrushStyle::Solid};
    c.FillRect(Rect(0, 0, bild.Width(), bild.Height()));
    c.TextOut(BannerRand, 4, text);
    c.Brush = {BannerRahmenFarbe, TBrushStyle::Solid};
    c.FrameRect(Rect(0, 0, bild.Width(), bild.Height()));
    statusBitmap_ = bild;
    statusBild_->setPixmap(QPixmap::fromImage(bild.Image()));
    // Centred on the width of tabControl1_, BannerOben pixels down.
    statusBild_->setGeometry((tabControl1_->width() - bild.Width()) / 2, BannerOben, bild.Width(),
                             bild.Height());
    statusBild_->show();
    statusBild_->raise();
}

}  // namespace zorvan
