// The road of a move made on this instance: the move record from the
// selection, the right to move here, the routing by network mode, execution on
// the live match and the promotion choice.

#include <QPlainTextEdit>

#include "game/figurenwahl.h"
#include "game/form2.h"
#include "game/netzanbindung.h"
#include "rules/ausfuehrung.h"
#include "rules/legalitaet.h"
#include "rules/notation.h"
#include "rules/partieende.h"
#include "rules/vokabular.h"
#include "rules/zugriff.h"

namespace zorvan {

void TForm2::HoleZugdaten(TZug& zug, int32_t brett, bool zielInHand, int32_t slot, int32_t x,
                          int32_t y) const {
    ZugInit(zug);
    zug.von = {auswahl_.brett, auswahl_.brettX, auswahl_.brettY, auswahl_.inHand};
    zug.nach.brett = static_cast<int8_t>(brett);
    zug.nach.inHand = zielInHand;
    const TBrett* b = zugriff::Brett(kontext_.Spiel, auswahl_.brett);
    // Without a piece in the slot the kind is −1, and player and colour are not set here.
    const TFigur* f = b != nullptr ? zugriff::Figur(*b, slot) : nullptr;
    if (f != nullptr) {
        zug.art = static_cast<int8_t>(f->art);
        zug.spieler = f->besitzer;
        const TSpieler* s = zugriff::Spieler(kontext_.Spiel, f->besitzer);
        zug.farbe = s != nullptr ? s->farbe : int8_t{-1};
    } else {
        zug.art = -1;
    }
    // A move whose target is the hand takes the selected square's coordinates as its target.
    if (zielInHand) {
        zug.nach.x = auswahl_.brettX;
        zug.nach.y = auswahl_.brettY;
    } else {
        zug.nach.x = x;
        zug.nach.y = y;
    }
}

bool TForm2::ZugVerarbeitung(const TFigur& figur, TZug& zug) {
    // Local play checks and executes at once, a lobby refuses, and a networked game only checks
    // the move and sends it while connected; any other mode accepts without doing anything.
    switch (kontext_.Netzmodus) {
        case NetzLokal:
            return ZugEmpfangsverarbeitung(figur, zug, false);
        case NetzLobby:
            return false;
        case NetzSpiel: {
            // Applied only when the server's relay comes back, as on every instance.
            TFigur f = figur;
            if (!ZugHierMoeglich(f, zug, false)) return false;
            if (netz_ != nullptr && netz_->ClientVerbunden()) netz_->ZugSenden(zug);
            return true;
        }
        default:
            return true;
    }
}

bool TForm2::ZugEmpfangsverarbeitung(const TFigur& figur, TZug& zug, bool ausNetz) {
    TFigur f = figur;
    if (!ZugHierMoeglich(f, zug, ausNetz)) return false;
    // The piece as it was before execution, for the window update.
    const TFigur vorher = f;
    if (!ZugAusfuehren(kontext_.Spiel, f, zug, AusfuehrenSpieler)) return false;
    nachzugoberflaecheneu(vorher, zug, true);
    return true;
}

bool TForm2::ZugHierMoeglich(TFigur& figur, TZug& zug, bool ausNetz) {
    const TTandemBrett& spiel = kontext_.Spiel;
    // Moves from the network skip the seat checks. A local move must come from an own seat. In
    // lobby or game, a computer's move needs this instance's server open, and a human's move needs
    // the own board, the own player to move and an own player at all.
    if (!ausNetz) {
        if (kontext_.Netzmodus == NetzLokal) {
            if (!SitzGehoertMir(zug.spieler)) return false;
        } else if (kontext_.Netzmodus == NetzLobby || kontext_.Netzmodus == NetzSpiel) {
            const TSpieler* s = zugriff::Spieler(spiel, zug.spieler);
            if (s == nullptr) return false;
            if (s->computer) {
                if (netz_ == nullptr || !netz_->ServerOffen()) return false;
            } else {
                const TBrett* b = zugriff::Brett(spiel, zug.von.brett);
                if (zug.von.brett != EigenesBrett() || b == nullptr ||
                    b->amZug != EigenerSpieler() || EigenerSpieler() == KeinSpieler) {
                    return false;
                }
            }
        }
    }
    if (!ZugMoeglichMitFigur(spiel, figur, zug)) return false;
    // The promotion choice comes only for a local board move of a pawn while no offer is waiting.
    if (ausNetz || zug.typ != ZugArtBrett || figur.art != Bauer || auswahl_.wartet) return true;
    const TSpieler* besitzer = zugriff::Spieler(spiel, figur.besitzer);
    const TBrett* b = zugriff::Brett(spiel, zug.nach.brett);
    // No choice is needed when there is no owner, no target board, or the target is off the
    // promotion line.
    if (besitzer == nullptr || b == nullptr ||
        !AufUmwandlungslinie({zug.nach.x, zug.nach.y}, zugriff::Groesse(*b), besitzer->richtung)) {
        return true;
    }
    return Umwandlungswahl(figur, zug);
}

bool TForm2::Umwandlungswahl(TFigur& figur, TZug& zug) {
    const TTandemBrett& spiel = kontext_.Spiel;
    // NeueFigur 0 asks with the chooser dialog; any other value takes a piece from the other
    // boards.
    if (spiel.optionen.NeueFigur == 0) {
        const TSpieler* besitzer = zugriff::Spieler(spiel, figur.besitzer);
        const int32_t farbe = besitzer != nullptr ? besitzer->farbe : -1;
        const TFigur vorher = figur;
        TForm6& wahl = Figurenwahl();
        wahl.Waehlen(farbe, zug.von.brett);
        auswahl_.anderesBrett = wahl.AndereBrett();
        auswahl_.gewaehlteArt = wahl.GewaehlteArt();
        auswahl_.anderesX = -1;
        auswahl_.anderesY = -1;
        // Clocks, computer moves and relays ran while the chooser was open.
        const TFigur* jetzt = FigurAuf(zug.von.brett, {zug.von.x, zug.von.y}, zug.von.inHand);
        // The piece on the source square must still have the same slot, kind and owner, or the
        // move is dropped.
        if (jetzt == nullptr || jetzt->slot != vorher.slot || jetzt->art != vorher.art ||
            jetzt->besitzer != vorher.besitzer) {
            return false;
        }
        figur = *jetzt;
        if (!ZugMoeglichMitFigur(spiel, figur, zug)) return false;
    } else {
        BesteFigurAndererBretter(spiel, figur.besitzer, einsetzInfo_);
        // With candidates the offer is shown and the move is held as waiting, so false here means
        // the move is not executed yet.
        if (einsetzInfo_.kandidatenAnzahl > 0) {
            VomAnderenBrettAnbieten(zug);
            return false;
        }
        ChatZeileHinzufuegen(kontext_.ProgrammOptionen.sprache == 1
                                 ? "There are no suitable pieces."
                                 : "Es gibt keine einsetzbaren Figuren.");
        // Nothing to take: no kind is left over from an earlier choice.
        auswahl_.anderesBrett = -1;
        auswahl_.gewaehlteArt = -1;
        auswahl_.anderesX = -1;
        auswahl_.anderesY = -1;
    }
    // The move carries what the selection holds: the chooser's result, or −1 each when nothing was
    // left to take.
    zug.anderesBrett = auswahl_.anderesBrett;
    zug.umwandlungsArt = auswahl_.gewaehlteArt;
    zug.anderesX = auswahl_.anderesX;
    zug.anderesY = auswahl_.anderesY;
    return true;
}

bool TForm2::VomAnderenBrettAnbieten(const TZug& zug) {
    const TTandemBrett& spiel = kontext_.Spiel;
    const TFigurEinsetzInformation& info = einsetzInfo_;
    const bool englisch = kontext_.ProgrammOptionen.sprache == 1;
    std::string liste;
    for (const TBrettKandidaten& k : info.bretter) {
        if (!liste.empty()) liste += ", ";
        // Boards are listed 1-based, as in "1, 3".
        liste += std::to_string(k.brett + 1);
    }
    const std::string anzahl = std::to_string(info.kandidatenAnzahl);
    ChatZeileHinzufuegen(englisch ? "There are " + anzahl + " useful pieces on board " + liste + "."
                                  : "Es gibt " + anzahl + " einsetzbare Figuren auf Brett " + liste +
                                        ".");
    const TBrett* beste = zugriff::Brett(spiel, info.besteBrett);
    const TFigur* stein = beste != nullptr ? zugriff::FigurAuf(*beste, info.besteFeld) : nullptr;
    if (beste != nullptr) {
        const size_t sprache = englisch ? 1 : 0;
        // Table entry 0 serves a missing piece or a kind above Koenig; the other kinds are shifted
        // by one.
        const size_t art = stein != nullptr && stein->art <= Koenig ? stein->art + 1u : 0u;
        const std::string name(FigurName[sprache][art]);
        const std::string brett = std::to_string(info.besteBrett + 1);
        const std::string feld = FeldName(info.besteFeld, beste->breite);
        ChatZeileHinzufuegen(englisch ? name + " [ Board " + brett + " / Square " + feld + " ]"
                                      : name + " [ Brett " + brett + " / Feld " + feld + " ]");
    }
    // The move is kept in auswahl_ with wartet set, so later calls of ZugHierMoeglich pass it
    // without a new choice; WahlAbbrechen clears it.
    auswahl_.wartenderZug = zug;
    auswahl_.wartet = true;
    FelderMalen();
    return true;
}

void TForm2::WahlAbbrechen() {
    // Does nothing when no offer waits; otherwise clears it and repaints the squares.
    if (!auswahl_.wartet) return;
    auswahl_.wartet = false;
    FelderMalen();
}

}  // namespace zorvan
