// Drawing the squares of the board views: cell colours, highlights, dark-chess
// masking, pieces, the last move and the king in check.

#include "game/brettflaeche.h"
#include "game/farbtabellen.h"
#include "game/figurbild.h"
#include "game/form2.h"
#include "game/sichtbarkeit.h"
#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"
#include "rules/legalitaet.h"
#include "rules/partieende.h"
#include "rules/zugriff.h"
#include "util/farben.h"

namespace zorvan {

// Passes the viewer's own seat and the editor flag to FeldSichtbar. Dark-chess masking and the
// last-move marker both rely on this single test.
bool TForm2::FeldSichtbarFuerBetrachter(int32_t brett, TPunkt feld) const {
    return FeldSichtbar(kontext_.Spiel, brett, feld, EigenerSpieler(), Editor());
}

// Picks the move-help highlight for a board square. It gives none when move help is off or the
// board index is invalid. While a promotion choice is pending, only squares holding a piece that
// FigurVomAnderenBrett accepts for the waiting move's player get the target colour. Otherwise the
// selected piece decides.
int32_t TForm2::HilfeHervorhebung(int32_t ansicht, const TInterneKoordinaten& k) const {
    const TTandemBrett& spiel = kontext_.Spiel;
    if (!kontext_.ProgrammOptionen.moeglicheZuegeAnzeigen) return HervorhebungKeine;
    if (!BrettIndexGueltig(spiel, k.brett)) return HervorhebungKeine;
    const TPunkt feld{k.x, k.y};
    if (auswahl_.wartet) {
        const int32_t slot = FigurIndexAufFeld(spiel, k.brett, feld, false);
        // The promoting player takes the piece, who may be another local seat.
        return slot >= 0 &&
                       FigurVomAnderenBrett(spiel, k.brett, slot, auswahl_.wartenderZug.spieler)
                   ? HervorhebungZiel
                   : HervorhebungKeine;
    }
    const TFigur* figur = AuswahlFigur(ansicht, k.brett);
    if (figur == nullptr) return HervorhebungKeine;
    // Spell moves are tested first, so a square reachable both ways shows the spell colour.
    if (spiel.optionen.Zauberschach &&
        FigurKannZiehen(spiel, k.brett, *figur, ModusSpieler, ZugArtZauber, feld)) {
        return HervorhebungZauber;
    }
    return AuswahlZiel(*figur, k) ? HervorhebungZiel : HervorhebungKeine;
}

const TFigur* TForm2::AuswahlFigur(int32_t ansicht, int32_t brett) const {
    // The selected slot names a piece of the selected board only.
    if (ansicht != auswahl_.ansicht || brett != auswahl_.brett) return nullptr;
    const TBrett* b = zugriff::Brett(kontext_.Spiel, brett);
    return b != nullptr ? zugriff::Figur(*b, auswahl_.figur) : nullptr;
}

bool TForm2::AuswahlZiel(const TFigur& figur, const TInterneKoordinaten& k) const {
    // A piece selected from the tray is tested as a drop, otherwise as a board move, both in
    // player mode against this cell's square.
    const TZugArt typ = auswahl_.inHand ? ZugArtEinsetzen : ZugArtBrett;
    return FigurKannZiehen(kontext_.Spiel, k.brett, figur, ModusSpieler, typ, {k.x, k.y});
}

// Renders one cell into bild: the parity colour, any highlight, darkening for a masked square, the
// piece sprite, a count for stacked tray pieces and the selection frame. erzwungen forces a
// highlight kind, while HervorhebungKeine lets move help decide for board cells.
void TForm2::Bildmalen(TBitmap& bild, int32_t ansicht, bool ablage, int32_t slot, int32_t zeile,
                       int32_t spalte, int32_t erzwungen) {
    if (ansicht < 0 || ansicht >= AnsichtenMaximum) return;
    const TTandemBrett& spiel = kontext_.Spiel;
    const int32_t design = kontext_.ProgrammOptionen.brettDesign;
    const TSpielBrett& a = ansichten_[static_cast<size_t>(ansicht)];
    const TInterneKoordinaten k = Holeinternekoors(ansicht, ablage, spalte, zeile);
    // Dark chess and move helps concern squares; a tray cell's (colour, cell)
    // is no square.
    const bool maskiert = !ablage && !FeldSichtbarFuerBetrachter(k.brett, {k.x, k.y});
    int32_t art = erzwungen;
    // Tray cells never get move-help highlights, but a forced kind still applies to them.
    if (art == HervorhebungKeine && !ablage) art = HilfeHervorhebung(ansicht, k);

    // Parity flips when the view's dy is nonzero, so the light and dark pattern follows the turned
    // board. The +2 and the second modulo keep it at 0 or 1 for negative sums: x = -1, y = 0, dy =
    // 0 gives (-1 % 2 + 2) % 2 = 1.
    const int32_t paritaet = (((a.dy != 0 ? 1 : 0) + k.x + k.y) % 2 + 2) % 2;
    int32_t farbe = FeldFarbe(design, paritaet);
    // Target squares keep the parity pattern visible because odd squares darken the target colour
    // by 50. Other highlight kinds use one flat colour.
    if (art == HervorhebungZiel) {
        farbe = HervorhebungsFarbe(design, HervorhebungZiel);
        if (paritaet == 1) farbe = FarbeAufhellen(farbe, -50);
    } else if (art != HervorhebungKeine) {
        farbe = HervorhebungsFarbe(design, art);
    }
    // A masked square hides its piece (slot -1), and its colour, highlighted or not, is darkened
    // by 850.
    if (maskiert) {
        slot = -1;
        farbe = FarbeAufhellen(farbe, -850);
    }
    bildmalen2(bild, k.brett, farbe, slot);

    // The count is drawn only for tray cells holding a valid piece. The filter copy limits
    // FigurenZaehlen to this board and this tray (colour, cell), so a 2 appears when two pieces
    // share the cell.
    if (ablage && slot >= 0 && BrettIndexGueltig(spiel, k.brett)) {
        const TBrett& b = spiel.bretter[static_cast<size_t>(k.brett)];
        TFigurFilter filter = ablagenFilter_;
        filter.brett = k.brett;
        filter.feld = {k.x, k.y};
        const int32_t anzahl = FigurIndexGueltig(b, slot) ? FigurenZaehlen(b, filter) : 0;
        if (anzahl > 1) {
            TCanvas& c = bild.Canvas();
            c.Font.Name = "Georgia";
            // The font grows with the size index: index 1 gives 8 points and index 3 gives 12.
            c.Font.Size = (feldGroessenIndex_ - 1) * 2 + 8;
            c.Font.Color = FarbeSchwarz;
            c.Brush.Style = TBrushStyle::Clear;
            c.TextOut(feldGroessenIndex_, 0, std::to_string(anzahl));
            c.Brush.Style = TBrushStyle::Solid;
        }
    }
    // The selection frame is drawn last, so it lies over the piece and the count.
    if (SchonMarkiert(ansicht, spalte, ablage, zeile)) FeldMarkieren(bild);
}

// Resizes the bitmap to one square, fills it with farbe and draws the piece only when both the
// board and the slot are valid. A slot of -1 leaves a bare square.
void TForm2::bildmalen2(TBitmap& bild, int32_t brett, int32_t farbe, int32_t slot) {
    const int32_t s = FeldGroesseABfragen();
    bild.SetSize(s, s);
    TCanvas& c = bild.Canvas();
    c.Brush = {farbe, TBrushStyle::Solid};
    c.FillRect(Rect(0, 0, s, s));
    const TBrett* b = BrettIndexGueltig(kontext_.Spiel, brett)
                          ? &kontext_.Spiel.bretter[static_cast<size_t>(brett)]
                          : nullptr;
    if (b != nullptr && FigurIndexGueltig(*b, slot)) figurmalen(brett, bild, slot);
}

void TForm2::figurmalen(int32_t brett, TBitmap& bild, int32_t slot) {
    const TTandemBrett& spiel = kontext_.Spiel;
    if (!BrettIndexGueltig(spiel, brett)) return;
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    if (!FigurIndexGueltig(b, slot)) return;
    const TFigur& f = b.figuren[static_cast<size_t>(slot)];
    // Nothing is drawn for a missing piece, a kind above Koenig, an unknown owner or an owner
    // colour outside 0..3. This keeps the sprite index farbe * 6 + art within four colour sets.
    if (!f.existiert || f.art > Koenig || !SpielerIndexGueltig(spiel, f.besitzer)) return;
    int32_t farbe = spiel.spieler[f.besitzer].farbe;
    if (farbe < 0 || farbe > 3) return;
    // A petrified piece of a two-seat board shows in the unused colours.
    if (spiel.optionen.Zauberschach && f.zauberZustand == 1 && farbe < 2 && b.sitzAnzahl < 3) {
        // Example: colour 1 becomes 3, so the sprite index moves from 6 + art to 18 + art.
        farbe += 2;
    }
    FigurBildZeichnen(bild.Canvas(), 0, 0, FigurSprite(FeldGroesseABfragen(), farbe * 6 + f.art));
}

void TForm2::FeldMarkieren(TBitmap& bild) {
    TCanvas& c = bild.Canvas();
    c.Brush = {HervorhebungsFarbe(kontext_.ProgrammOptionen.brettDesign, HervorhebungAuswahl),
               TBrushStyle::Solid};
    c.FrameRect(Rect(0, 0, bild.Width(), bild.Height()));
}

// Repaints every board cell of the view into its board image. Each cell passes through the shared
// zelle_ bitmap, which Bildmalen refills and this loop copies out before reusing it.
void TForm2::brettfeldermalen(int32_t ansicht) {
    if (BrettDerAnsicht(ansicht) == nullptr) return;
    TSpielBrett& a = ansichten_[static_cast<size_t>(ansicht)];
    const int32_t s = FeldGroesseABfragen();
    a.brett.bild.SetSize(s * geometrie_.breite, s * geometrie_.hoehe);
    for (int32_t c = 0; c < geometrie_.breite; ++c) {
        for (int32_t r = 0; r < geometrie_.hoehe; ++r) {
            const TInterneKoordinaten k = Holeinternekoors(ansicht, false, c, r);
            const int32_t slot = FigurIndexAufFeld(kontext_.Spiel, k.brett, {k.x, k.y}, false);
            Bildmalen(zelle_, ansicht, false, slot, r, c);
            a.brett.bild.Canvas().Draw(c * s, r * s, zelle_);
        }
    }
}

// Copies a finished cell image into the view. Board cells land at (column, row) in squares. Trays
// 0 and 1 lie horizontally, so the row index moves along x, while trays 2 and 3 run vertically.
void TForm2::ZelleEinsetzen(int32_t ansicht, int32_t spalte, int32_t zeile, bool ablage,
                            const TBitmap& zelle) {
    TSpielBrett& a = ansichten_[static_cast<size_t>(ansicht)];
    const int32_t s = FeldGroesseABfragen();
    if (!ablage) {
        a.brett.bild.Canvas().Draw(spalte * s, zeile * s, zelle);
        return;
    }
    if (spalte < 0 || spalte >= AblagenProBrett) return;
    TBitmap& ziel = a.ablagen[static_cast<size_t>(spalte)].bild;
    if (spalte < 2) {
        ziel.Canvas().Draw(zeile * s, 0, zelle);
    } else {
        ziel.Canvas().Draw(0, zeile * s, zelle);
    }
}

// Repaints one cell after range checks, with trays AblagenProBrett wide and 8 high. It logs the
// cell in the paint record and recomposes the whole board area, once for each call.
void TForm2::EinzelfeldMalen(int32_t ansicht, int32_t spalte, int32_t zeile, bool ablage) {
    if (BrettDerAnsicht(ansicht) == nullptr) return;
    const int32_t breite = ablage ? AblagenProBrett : geometrie_.breite;
    const int32_t hoehe = ablage ? 8 : geometrie_.hoehe;
    if (spalte < 0 || zeile < 0 || spalte >= breite || zeile >= hoehe) return;
    malProtokoll_.zellen.push_back({ansicht, spalte, zeile, ablage ? 1 : 0});
    const TInterneKoordinaten k = Holeinternekoors(ansicht, ablage, spalte, zeile);
    const int32_t slot = FigurIndexAufFeld(kontext_.Spiel, k.brett, {k.x, k.y}, ablage);
    Bildmalen(zelle_, ansicht, ablage, slot, zeile, spalte);
    ZelleEinsetzen(ansicht, spalte, zeile, ablage, zelle_);
    Zusammensetzen();
}

// Paints overlays on cells that are already drawn: the target of the last move and, on the
// viewer's own board, the king in check. It must run after brettfeldermalen, which would overwrite
// these cells.
void TForm2::besonderemalungen(int32_t ansicht) {
    const TBrett* b = BrettDerAnsicht(ansicht);
    if (b == nullptr) return;
    const TTandemBrett& spiel = kontext_.Spiel;
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    const int32_t brett = WirklichesBrett(ansicht, true);
    // Only a square on the board is painted over.
    const auto malen = [&](TPunkt feld, int32_t art) {
        if (!FeldAufBrett(*b, feld)) return;
        // The square is mapped back to screen coordinates. If it falls on another view or outside
        // the grid, nothing is painted.
        const TBildschirmKoordinaten z = HoleKoorsZurueck(brett, feld.x, feld.y, false);
        if (z.ansicht != ansicht || z.spalte < 0 || z.zeile < 0 || z.spalte >= geometrie_.breite ||
            z.zeile >= geometrie_.hoehe) {
            return;
        }
        const int32_t slot = FigurIndexAufFeld(spiel, brett, feld, false);
        Bildmalen(zelle_, ansicht, false, slot, z.zeile, z.spalte, art);
        ZelleEinsetzen(ansicht, z.spalte, z.zeile, false, zelle_);
    };
    if (po.letztenZugMarkieren && !b->mitschrift.zuege.empty()) {
        const TZug& letzter = b->mitschrift.zuege.back();
        const TPunkt ziel{letzter.nach.x, letzter.nach.y};
        // Moves that end in the hand and targets the viewer cannot see are not marked, so under
        // dark chess the marker shows only visible squares.
        if (!letzter.nach.inHand && FeldSichtbarFuerBetrachter(brett, ziel)) {
            malen(ziel, HervorhebungLetzterZug);
        }
    }
    const int32_t eigener = EigenerSpieler();
    if (po.moeglicheZuegeAnzeigen && brett == EigenesBrett() &&
        SpielerIndexGueltig(spiel, eigener)) {
        const TSpieler& s = spiel.spieler[static_cast<size_t>(eigener)];
        // The check marker is painted on the stored king square with a forced highlight kind.
        if (s.schachAnzahl > 0) malen(s.koenigsFeld, HervorhebungSchach);
    }
}

void TForm2::BrettMalen(int32_t ansicht) {
    // The repaint is counted per view in the paint record. Trays, squares and overlays are then
    // drawn in that order before one compose.
    if (ansicht >= 0 && ansicht < AnsichtenMaximum) ++malProtokoll_.ansichten[static_cast<size_t>(ansicht)];
    // Nothing else runs inside a repaint: no pending events are processed here.
    brettablagemalen(ansicht);
    brettfeldermalen(ansicht);
    besonderemalungen(ansicht);
    Zusammensetzen();
}

void TForm2::FelderMalen() {
    // Counted once in alleAnsichten rather than once per view, with a single compose after all
    // views.
    ++malProtokoll_.alleAnsichten;
    for (int32_t v = 0; v < AnsichtenMaximum; ++v) {
        if (BrettDerAnsicht(v) == nullptr) continue;
        brettablagemalen(v);
        brettfeldermalen(v);
        besonderemalungen(v);
    }
    Zusammensetzen();
}

void TForm2::nachzugmalen(int32_t ansicht) {
    // After a move only squares and trays are redrawn. The last-move and check overlays of
    // besonderemalungen are not repainted here.
    brettfeldermalen(ansicht);
    brettablagemalen(ansicht);
    Zusammensetzen();
}

}  // namespace zorvan
