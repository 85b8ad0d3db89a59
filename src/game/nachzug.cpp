// After a move: role-play panel, charts, notation, then for a board on the
// current tab the sound, the new selection and the repaint, and last the board
// results, the pause display and the items a finished board leaves off.

#include "game/form2.h"
#include "platform/klang.h"
#include "rules/zugriff.h"

namespace zorvan {

void TForm2::nachzugoberflaecheneu(const TFigur& figur, const TZug& zug, bool neuMalen) {
    const TAuswahl& a = auswahl_;
    if (kontext_.Spiel.optionen.Rollenspiel) {
        RollenSpielDingeNeu(a.schwebeAnsicht, a.schwebeSpalte, a.schwebeInHand, a.schwebeZeile);
    }
    chartsaktualiseren(zug);
    ZugNotationHinzufuegen(zug);
    if (neuMalen) {
        if (Brettsichtbar(zug.von.brett)) {
            SPieleSound(zug);
            const TBildschirmKoordinaten von =
                HoleKoorsZurueck(zug.von.brett, zug.von.x, zug.von.y, zug.von.inHand);
            const TBildschirmKoordinaten nach =
                HoleKoorsZurueck(zug.nach.brett, zug.nach.x, zug.nach.y, zug.nach.inHand);
            // A new selection repaints every view; nothing more is needed then.
            bool gemalt = false;
            if (SitzGehoertMir(figur.besitzer) && nach.ansicht >= 0) {
                NeueMarkierung(nach.ansicht, nach.spalte, zug.nach.inHand, nach.zeile);
                gemalt = true;
            }
            const TProgrammOptionen& po = kontext_.ProgrammOptionen;
            if (!gemalt) {
                if (po.letztenZugMarkieren || po.moeglicheZuegeAnzeigen) {
                    FelderMalen();
                } else if (zug.flags == 0) {
                    EinzelfeldMalen(von.ansicht, von.spalte, von.zeile, zug.von.inHand);
                    EinzelfeldMalen(nach.ansicht, nach.spalte, nach.zeile, zug.nach.inHand);
                } else if ((zug.flags & (FlagSchlag | FlagUmwandlung)) != 0) {
                    FelderMalen();
                } else {
                    BrettMalen(von.ansicht);
                }
            }
            if (BrettDerAnsicht(von.ansicht) != nullptr) {
                besonderemalungen(von.ansicht);
                Zusammensetzen();
            }
        }
        if (kontext_.Netzmodus == NetzEditor) AnalyseOberflaeche();
    }
    SpielstandAnzeigen();
    // The computer thread decides on the match as it now stands.
    KopieAnComputer();
}

void TForm2::SPieleSound(const TZug& zug) {
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    if (!po.geraeusche || !Brettsichtbar(zug.von.brett)) return;
    klaenge_->ZugSpielen((zug.flags & FlagSchlag) != 0);
    const TBrett* b = zugriff::Brett(kontext_.Spiel, zug.von.brett);
    if (po.stimme && b != nullptr && zug.von.brett == EigenesBrett() && !b->beendet &&
        (zug.flags & FlagSchach) != 0) {
        klaenge_->SchachSpielen(po.sprache);
    }
}

}  // namespace zorvan
