// Selection and mouse input: a press selects a piece of the user or a tray
// cell, a release names the target and hands the move on; a right click casts
// a magic action; mouse moves follow the hover cell and drag the piece image.

#include <QLabel>
#include <QPixmap>

#include "game/form2.h"
#include "platform/ressourcen.h"
#include "rules/abfragen.h"
#include "rules/legalitaet.h"
#include "rules/zugriff.h"

namespace zorvan {

// A seat counts as the user's when its player exists, is not a computer, and his name contains the
// own name as a substring. For example, the own name "Ann" also matches a player named "Anna".
bool TForm2::SitzGehoertMir(int32_t spieler) const {
    const TEigeneIdentitaet& ich = kontext_.EigeneIdentitaet;
    // An empty name would be found in every name.
    if (ich.spielerIndex == KeinSpieler || ich.name.empty()) return false;
    const TSpieler* s = zugriff::Spieler(kontext_.Spiel, spieler);
    return s != nullptr && !s->computer && s->name.find(ich.name) != std::string::npos;
}

// Returns null for an unknown board. Otherwise it returns whatever zugriff::Figur gives for the
// slot index found at that square or tray cell.
const TFigur* TForm2::FigurAuf(int32_t brett, TPunkt feld, bool inHand) const {
    const TBrett* b = zugriff::Brett(kontext_.Spiel, brett);
    if (b == nullptr) return nullptr;
    return zugriff::Figur(*b, FigurIndexAufFeld(kontext_.Spiel, brett, feld, inHand));
}

// Gives the screen cell, not the board square, by integer division: with s 48, x 100 and y 10, the
// result is column 2, row 0. If the point lies beyond the board's width or height, the result is
// false, but spalte and zeile have already been written.
bool TForm2::FeldUnterMaus(int32_t ansicht, int32_t x, int32_t y, int32_t& spalte,
                           int32_t& zeile) const {
    const TBrett* b = BrettDerAnsicht(ansicht);
    const int32_t s = FeldGroesseABfragen();
    // Left of or above the image is no column or row 0.
    if (b == nullptr || s <= 0 || x < 0 || y < 0) return false;
    spalte = x / s;
    zeile = y / s;
    return spalte < b->breite && zeile < b->hoehe;
}

// Only a left press starts a selection or drag. Right clicks act on release, in MausHochAUfFeld.
void TForm2::MausRunterAUfFeld(int32_t ansicht, int32_t x, int32_t y, Qt::MouseButton taste) {
    int32_t spalte = 0;
    int32_t zeile = 0;
    if (taste != Qt::LeftButton || !FeldUnterMaus(ansicht, x, y, spalte, zeile)) return;
    MausDownAUfFeld(ansicht, spalte, zeile, x, y);
}

void TForm2::MausHochAUfFeld(int32_t ansicht, int32_t x, int32_t y, Qt::MouseButton taste) {
    int32_t spalte = 0;
    int32_t zeile = 0;
    // A release off the board grid ends the drag without making a move.
    if (!FeldUnterMaus(ansicht, x, y, spalte, zeile)) {
        ziehBild_->hide();
        return;
    }
    if (taste == Qt::LeftButton) {
        KlickAufFeld(ansicht, spalte, zeile);
    } else if (taste == Qt::RightButton) {
        RechtsKlickAufFeld(ansicht, spalte, zeile);
    }
}

void TForm2::MausUeberFeld(int32_t ansicht, int32_t x, int32_t y) {
    int32_t spalte = 0;
    int32_t zeile = 0;
    // The hover cell changes only on the grid, but the drag image follows the pointer everywhere.
    if (FeldUnterMaus(ansicht, x, y, spalte, zeile)) MausBewegeUeberFeld(ansicht, spalte, false, zeile);
    MausFliegt(ansicht, x, y);
}

void TForm2::MausRunterablage(int32_t ansicht, int32_t seite, int32_t x, int32_t y,
                              Qt::MouseButton taste) {
    if (taste != Qt::LeftButton || !BrettExistiert(ansicht)) return;
    if (seite < 0 || seite >= AblagenProBrett || x < 0 || y < 0) return;
    const TBildFeld& ablage = ansichten_[static_cast<size_t>(ansicht)].ablagen[static_cast<size_t>(seite)];
    const int32_t s = FeldGroesseABfragen();
    if (!ablage.sichtbar || s <= 0) return;
    // Trays 2 and 3 stand upright.
    const bool senkrecht = seite >= 2;
    // Trays 0 and 1 count cells along x. For example, with s 32 and an upright tray 128 high,
    // there are 4 cells: y 100 gives cell 3, while y 130 gives 4 and is ignored.
    const int32_t zelle = (senkrecht ? y : x) / s;
    const int32_t laenge = (senkrecht ? ablage.ort.Height() : ablage.ort.Width()) / s;
    if (zelle >= laenge) return;
    KlickAufAblage(ansicht, seite, zelle);
}

// A tray selection is complete on press, so the release does nothing.
void TForm2::MausHochablage(int32_t, int32_t, int32_t, int32_t, Qt::MouseButton) {}

void TForm2::MausDownAUfFeld(int32_t ansicht, int32_t spalte, int32_t zeile, int32_t mausX,
                             int32_t mausY) {
    // The screen cell is mapped to the board square before the piece is looked up, because the
    // view may be turned.
    const TInterneKoordinaten k = Holeinternekoors(ansicht, false, spalte, zeile);
    const TFigur* figur = FigurAuf(k.brett, {k.x, k.y}, false);
    // A piece the selected one may take keeps the selection, even when the
    // user may move it too: the release then makes the capture.
    if (figur == nullptr || !SitzGehoertMir(figur->besitzer) ||
        AuswahlSchlaegt(ansicht, k, *figur)) {
        ziehBild_->hide();
        return;
    }
    if (kontext_.ProgrammOptionen.figurensimulation) {
        const int32_t s = FeldGroesseABfragen();
        const TSpieler* besitzer = zugriff::Spieler(kontext_.Spiel, figur->besitzer);
        const int32_t farbe = besitzer != nullptr ? besitzer->farbe : -1;
        QPixmap bild(s, s);
        bild.fill(Qt::transparent);
        // The image index is computed as farbe * 6 + art; for example, colour 1 and art 2 give 8.
        // Any colour outside 0..3 or art above Koenig leaves a transparent square instead.
        if (farbe >= 0 && farbe < 4 && figur->art <= Koenig) {
            bild = QPixmap::fromImage(FigurenBild(s, farbe * 6 + figur->art));
        }
        ziehBild_->setPixmap(bild);
        ziehBild_->resize(s, s);
        ziehBild_->show();
        ziehBild_->raise();
        // Places the image under the pointer at once, without waiting for the next move event.
        MausFliegt(ansicht, mausX, mausY);
    }
    // The selection stores the view's screen cell, and NeueMarkierung adds the board square.
    NeueMarkierung(ansicht, spalte, false, zeile);
}

bool TForm2::AuswahlSchlaegt(int32_t ansicht, const TInterneKoordinaten& k,
                             const TFigur& ziel) const {
    // No capture check happens while a promotion waits for a piece from another board.
    if (!auswahl_.aktiv || auswahl_.wartet) return false;
    const TFigur* gewaehlt = AuswahlFigur(ansicht, k.brett);
    return gewaehlt != nullptr && gewaehlt->besitzer != ziel.besitzer && AuswahlZiel(*gewaehlt, k);
}

// Replaces every selection field except the pending move and the hover fields. For a tray cell,
// brettX and brettY hold the colour and cell. figur is the slot found there, which may be
// negative. A view index out of range leaves the selection unchanged.
void TForm2::NeueMarkierung(int32_t ansicht, int32_t spalte, bool inHand, int32_t zeile) {
    if (ansicht < 0 || ansicht >= AnsichtenMaximum) return;
    auswahl_.aktiv = true;
    auswahl_.ansicht = static_cast<int8_t>(ansicht);
    auswahl_.spalte = spalte;
    auswahl_.zeile = zeile;
    auswahl_.inHand = inHand;
    const TInterneKoordinaten k = Holeinternekoors(ansicht, inHand, spalte, zeile);
    auswahl_.brett = static_cast<int8_t>(k.brett);
    auswahl_.brettX = k.x;
    auswahl_.brettY = k.y;
    auswahl_.figur =
        static_cast<int16_t>(FigurIndexAufFeld(kontext_.Spiel, k.brett, {k.x, k.y}, inHand));
    auswahl_.suchInHand = inHand;
    FelderMalen();
}

bool TForm2::SchonMarkiert(int32_t ansicht, int32_t spalte, bool inHand, int32_t zeile) const {
    // The view shows another board after a tab change: the selection stays with its board.
    return auswahl_.aktiv && auswahl_.ansicht == ansicht && auswahl_.inHand == inHand &&
           auswahl_.spalte == spalte && auswahl_.zeile == zeile &&
           auswahl_.brett == WirklichesBrett(ansicht, true);
}

void TForm2::AuswahlLeeren() {
    const bool war = auswahl_.aktiv || auswahl_.wartet;
    // Resetting also clears the hover cell and any pending promotion. A repaint happens only if a
    // selection or a wait was shown.
    auswahl_ = TAuswahl{};
    if (war) FelderMalen();
}

void TForm2::KlickAufFeld(int32_t ansicht, int32_t spalte, int32_t zeile) {
    ziehBild_->hide();
    if (BrettDerAnsicht(ansicht) == nullptr) return;
    // Clicking the selected cell again keeps the selection, unless a promotion is waiting.
    if (SchonMarkiert(ansicht, spalte, false, zeile) && !auswahl_.wartet) return;
    const TInterneKoordinaten k = Holeinternekoors(ansicht, false, spalte, zeile);
    if (auswahl_.wartet) {
        VomAnderenBrettNehmen(k);
        return;
    }
    // A cleared record names no square; a drag onto another board is no move.
    if (!auswahl_.aktiv || k.brett != auswahl_.brett) return;
    const TFigur* f = FigurAuf(auswahl_.brett, {auswahl_.brettX, auswahl_.brettY}, auswahl_.suchInHand);
    if (f == nullptr) return;
    const TFigur figur = *f;
    TZug zug;
    HoleZugdaten(zug, k.brett, false, figur.slot, k.x, k.y);
    // A selection taken from a tray makes a drop move, whatever square is clicked.
    zug.typ = auswahl_.inHand ? ZugArtEinsetzen : ZugArtBrett;
    ZugVerarbeitung(figur, zug);
}

void TForm2::VomAnderenBrettNehmen(const TInterneKoordinaten& k) {
    const TTandemBrett& spiel = kontext_.Spiel;
    TZug zug = auswahl_.wartenderZug;
    // The promoting player takes the piece; the own player may be another local seat.
    const int32_t slot = FigurIndexAufFeld(spiel, k.brett, {k.x, k.y}, false);
    // FigurVomAnderenBrett is checked for the moving player of the pending move, not for the own
    // identity.
    if (slot < 0 || !FigurVomAnderenBrett(spiel, k.brett, slot, zug.spieler)) return;
    const TFigur* stein = FigurAuf(k.brett, {k.x, k.y}, false);
    const TFigur* bauer = FigurAuf(zug.von.brett, {zug.von.x, zug.von.y}, zug.von.inHand);
    if (stein == nullptr || bauer == nullptr) return;
    zug.anderesBrett = static_cast<int8_t>(k.brett);
    zug.umwandlungsArt = stein->art;
    zug.anderesX = k.x;
    zug.anderesY = k.y;
    const TFigur figur = *bauer;
    // If the move is refused, the wait stays, so another piece can be clicked.
    if (!ZugVerarbeitung(figur, zug)) return;
    auswahl_.wartet = false;
    FelderMalen();
}

void TForm2::KlickAufAblage(int32_t ansicht, int32_t seite, int32_t zelle) {
    // In a tray selection, spalte holds the tray side and zeile holds the cell.
    if (SchonMarkiert(ansicht, seite, true, zelle)) return;
    NeueMarkierung(ansicht, seite, true, zelle);
}

void TForm2::RechtsKlickAufFeld(int32_t ansicht, int32_t spalte, int32_t zeile) {
    if (!kontext_.Spiel.optionen.Zauberschach) return;
    // Only a square selection on the clicked board acts: a tray cell's
    // (colour, cell) is no square.
    if (!auswahl_.aktiv || auswahl_.inHand || BrettDerAnsicht(ansicht) == nullptr) return;
    const TInterneKoordinaten k = Holeinternekoors(ansicht, false, spalte, zeile);
    if (k.brett != auswahl_.brett) return;
    const TFigur* f = FigurAuf(auswahl_.brett, {auswahl_.brettX, auswahl_.brettY}, false);
    if (f == nullptr) return;
    TFigur figur = *f;
    TZug zug;
    HoleZugdaten(zug, k.brett, false, figur.slot, k.x, k.y);
    zug.typ = ZugArtZauber;
    // Unlike a left-click move, a magic action is checked with ZugHierMoeglich before it is
    // processed.
    if (ZugHierMoeglich(figur, zug, false)) ZugVerarbeitung(figur, zug);
}

void TForm2::MausBewegeUeberFeld(int32_t ansicht, int32_t spalte, bool inHand, int32_t zeile) {
    TAuswahl& a = auswahl_;
    const bool anders = a.schwebeAnsicht != ansicht || a.schwebeSpalte != spalte ||
                        a.schwebeZeile != zeile || a.schwebeInHand != inHand;
    // Role-play data is refreshed only when the hovered cell changes, not on every move within one
    // cell. The hover cell itself is stored either way.
    if (kontext_.Spiel.optionen.Rollenspiel && anders) {
        RollenSpielDingeNeu(ansicht, spalte, inHand, zeile);
    }
    a.schwebeAnsicht = static_cast<int8_t>(ansicht);
    a.schwebeSpalte = spalte;
    a.schwebeZeile = zeile;
    a.schwebeInHand = inHand;
}

void TForm2::MausFliegt(int32_t ansicht, int32_t x, int32_t y) {
    if (!kontext_.ProgrammOptionen.figurensimulation || ziehBild_->isHidden()) return;
    if (ansicht < 0 || ansicht >= AnsichtenMaximum) return;
    const TRect& ort = ansichten_[static_cast<size_t>(ansicht)].brett.ort;
    const int32_t s = FeldGroesseABfragen();
    // Centres the image on the pointer: with ort.Left 10, x 100 and s 48, the left edge lands at
    // 86.
    ziehBild_->move(ort.Left + x - s / 2, ort.Top + y - s / 2);
}

}  // namespace zorvan
