// Drawing the trays of pieces in hand and the name and clock cells at their end.

#include <algorithm>

#include "game/farbtabellen.h"
#include "game/form2.h"
#include "platform/uhr.h"
#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"
#include "util/farben.h"
#include "util/texte.h"

namespace zorvan {

namespace {
// Cells 0..5 hold the kinds; 6 and 7 the player's name and clock.
constexpr int32_t ZellenProAblage = 8;
// ErsteUhrZelle · s is also the pixel offset at which brettuhrmalen lays its two-cell picture over
// the tray.
constexpr int32_t ErsteUhrZelle = 6;
}  // namespace

// Sides 0 and 1 get a horizontal strip and the others a vertical one, each eight cells of
// FeldGroesseABfragen pixels; s = 40 gives 320 by 40. Each cell is drawn into the shared zelle_
// and copied in before the next cell reuses it.
void TForm2::AblageZeichnen(int32_t ansicht, int32_t seite) {
    TBildFeld& ablage = ansichten_[static_cast<size_t>(ansicht)].ablagen[static_cast<size_t>(seite)];
    const int32_t s = FeldGroesseABfragen();
    const bool waagerecht = seite < 2;
    ablage.bild.SetSize(waagerecht ? ZellenProAblage * s : s, waagerecht ? s : ZellenProAblage * s);
    for (int32_t i = 0; i < ZellenProAblage; ++i) {
        const TInterneKoordinaten k = Holeinternekoors(ansicht, true, seite, i);
        const int32_t slot = FigurIndexAufFeld(kontext_.Spiel, k.brett, {k.x, k.y}, true);
        Bildmalen(zelle_, ansicht, true, slot, i, seite);
        ZelleEinsetzen(ansicht, seite, i, true, zelle_);
    }
}

void TForm2::brettablagemalen(int32_t ansicht) {
    // A view without a board draws nothing.
    if (BrettDerAnsicht(ansicht) == nullptr) return;
    for (int32_t seite = 0; seite < AblagenProBrett; ++seite) {
        if (ansichten_[static_cast<size_t>(ansicht)].ablagen[static_cast<size_t>(seite)].sichtbar) {
            AblageZeichnen(ansicht, seite);
        }
    }
    // Called last, so the name and clock cover the last two cells that AblageZeichnen just drew.
    brettuhrmalen(ansicht);
}

void TForm2::brettuhrmalen(int32_t ansicht) {
    if (BrettDerAnsicht(ansicht) == nullptr) return;
    const TTandemBrett& spiel = kontext_.Spiel;
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    const int32_t brett = WirklichesBrett(ansicht, true);
    const int32_t s = FeldGroesseABfragen();
    TSpielBrett& a = ansichten_[static_cast<size_t>(ansicht)];
    for (int32_t seite = 0; seite < AblagenProBrett; ++seite) {
        TBildFeld& ablage = a.ablagen[static_cast<size_t>(seite)];
        if (!ablage.sichtbar) continue;
        const int32_t spieler = SpielerMitFarbe(spiel, brett, a.farbseiten[static_cast<size_t>(seite)]);
        // When no player holds this side's colour on the board, nothing is drawn for it.
        if (spieler < 0) continue;
        const TSpieler& sp = spiel.spieler[static_cast<size_t>(spieler)];
        const bool waagerecht = seite < 2;
        TBitmap zwei(waagerecht ? 2 * s : s, waagerecht ? s : 2 * s);
        for (int32_t i = 0; i < 2; ++i) {
            // Slot -1 paints the empty background of cells 6 and 7 into zwei before any text goes
            // on it.
            Bildmalen(zelle_, ansicht, true, -1, ErsteUhrZelle + i, seite);
            zwei.Canvas().Draw(waagerecht ? i * s : 0, waagerecht ? 0 : i * s, zelle_);
        }
        TCanvas& c = zwei.Canvas();
        const int32_t gesamt = spiel.optionen.Bedenkzeit;
        if (po.uhrAmBrett) {
            TBitmap uhr;
            uhr.Canvas().Brush = {SpielerFarbe(sp.farbe), TBrushStyle::Solid};
            uhr.Canvas().Pen.Color = FarbeSchwarz;
            UhrMalen(uhr, {gesamt - sp.uhr, gesamt, s / 2, false});
            // Lower right corner of the second cell, two pixels in from its edges.
            const int32_t x = zwei.Width() - 2 - uhr.Width();
            const int32_t y = zwei.Height() - 2 - uhr.Height();
            // White is handed to TransparentCopy as its transparent colour.
            c.TransparentCopy(Bounds(x, y, uhr.Width(), uhr.Height()), uhr,
                              Rect(0, 0, uhr.Width(), uhr.Height()), FarbeWeiss);
        }
        c.Font.Name = "Georgia";
        c.Font.Size = 8;
        c.Font.Color = FarbeSchwarz;
        c.Brush.Style = TBrushStyle::Clear;
        c.TextOut(2, 2, sp.name);
        if (po.uhrAmBrett) {
            // A clock below 0 is shown as 0 instead of wrapping to a huge uint32_t.
            const uint32_t rest = static_cast<uint32_t>(std::max(sp.uhr, 0));
            // The time goes one text line plus three pixels below the name.
            c.TextOut(2, c.TextHeight("I") + 3, ZeitText(rest, 2));
        }
        ablage.bild.Canvas().Draw(waagerecht ? ErsteUhrZelle * s : 0,
                                  waagerecht ? 0 : ErsteUhrZelle * s, zwei);
    }
}

}  // namespace zorvan
