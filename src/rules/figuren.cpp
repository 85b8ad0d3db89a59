/*
 * Creates pieces and puts them either on a board's slot array and square grid or into a player's
 * hand at a tray place. FigurErzeugen and the hand routines fill a TFigur with owner data, and all
 * of them end in FigurHinzufuegen, which takes the slot from FreierFigurPlatz, grows figurAnzahl
 * and the figure vector when needed, sets role-play values and writes the slot into the grid.
 * FigurVomBrettNehmen only marks a slot as not existing, so slot numbers of the other pieces never
 * shift. FigurOhneMitschriftKopieren copies everything except the move list.
 */
#include "rules/figuren.h"

#include <algorithm>
#include <limits>

#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"
#include "rules/koordinaten.h"
#include "rules/rollenspiel.h"

namespace zorvan {

int16_t FigurErzeugen(TTandemBrett& spiel, TFigurArt art, int32_t brett, bool pruefen,
                      int32_t spieler, TPunkt feld) {
    // Checked before the index is narrowed to the piece's byte: board 256 is not board 0.
    if (!SpielerIndexGueltig(spiel, spieler) || !BrettIndexGueltig(spiel, brett)) return -1;
    // The colour comes from the player but the board is the one passed in, so a piece can be
    // created on a board other than the player's own.
    TFigur figur;
    figur.existiert = true;
    figur.art = art;
    figur.farbe = static_cast<uint8_t>(spiel.spieler[static_cast<size_t>(spieler)].farbe);
    figur.besitzer = static_cast<uint8_t>(spieler);
    figur.brett = static_cast<uint8_t>(brett);
    figur.x = feld.x;
    figur.y = feld.y;
    return FigurHinzufuegen(spiel, figur, pruefen);
}

int16_t FigurErzeugenAufFeld(TTandemBrett& spiel, TFigurArt art, int32_t brett, int32_t spieler,
                             TPunkt feld) {
    return FigurErzeugen(spiel, art, brett, true, spieler, feld);
}

// Returns -1 for an invalid board, for a checked board piece whose square is off the board or
// taken, or when figurAnzahl cannot grow past the int16 limit; hand pieces skip the square test.
int16_t FigurHinzufuegen(TTandemBrett& spiel, const TFigur& figur, bool pruefen) {
    if (!BrettIndexGueltig(spiel, figur.brett)) return -1;
    TBrett& brett = spiel.bretter[figur.brett];
    const TPunkt feld{figur.x, figur.y};
    if (pruefen && !figur.inHand && (!FeldAufBrett(brett, feld) || FeldBesetzt(brett, feld))) {
        return -1;
    }
    // The free slot may lie at or beyond figurAnzahl; then the count becomes slot + 1, e.g. slot
    // 12 with figurAnzahl 12 gives 13.
    const int16_t slot = FreierFigurPlatz(brett);
    if (slot >= brett.figurAnzahl) {
        // slot + 1 would overflow int16 here.
        if (brett.figurAnzahl == std::numeric_limits<int16_t>::max()) return -1;
        brett.figurAnzahl = static_cast<int16_t>(slot + 1);
    }
    // The vector is only ever grown, so it may be longer than figurAnzahl.
    if (brett.figuren.size() < static_cast<size_t>(brett.figurAnzahl)) {
        brett.figuren.resize(static_cast<size_t>(brett.figurAnzahl));
    }
    TFigur& neu = brett.figuren[static_cast<size_t>(slot)];
    neu = figur;
    // Overwrites whatever slot the caller's copy carried.
    neu.slot = slot;
    // The size test keeps an unknown kind from indexing past the table; such a piece keeps the
    // caller's values.
    if (spiel.optionen.Rollenspiel && figur.art < RollenspielTabelle.size()) {
        const TRollenspielWerte& werte = RollenspielTabelle[figur.art];
        neu.angriff = werte.angriff;
        neu.verteidigung = werte.verteidigung;
        neu.lebenspunkte = werte.lebenspunkte;
        neu.maxLebenspunkte = werte.lebenspunkte;
        neu.stufe = 1;
        // Only a king starts with a pawn left; Zauber lets a king act only while bauernUebrig is
        // above 0.
        neu.bauernUebrig = figur.art == Koenig ? 1 : 0;
    }
    // Unchecked additions may name any square; only one on the board enters the grid.
    if (!figur.inHand && FeldAufBrett(brett, feld)) brett.feldAn(feld.x, feld.y) = slot;
    return slot;
}

// Unlike FigurErzeugen, the board is set to the player's own board.
void FigurBesitzerDaten(const TTandemBrett& spiel, TFigur& figur, int32_t spieler) {
    if (!SpielerIndexGueltig(spiel, spieler)) return;
    const TSpieler& s = spiel.spieler[static_cast<size_t>(spieler)];
    figur.besitzer = static_cast<uint8_t>(spieler);
    figur.farbe = static_cast<uint8_t>(s.farbe);
    figur.brett = static_cast<uint8_t>(s.brett);
}

// Taken by value, so the caller's piece is not altered.
int16_t FigurInHandLegen(TTandemBrett& spiel, TFigur figur, int32_t spieler) {
    return FigurInHandLegenAufKopie(spiel, figur, spieler);
}

int16_t FigurInHandLegenAufKopie(TTandemBrett& spiel, TFigur& figur, int32_t spieler) {
    if (!SpielerIndexGueltig(spiel, spieler)) return -1;
    FigurBesitzerDaten(spiel, figur, spieler);
    // With inHand set and the check off, FigurHinzufuegen writes no grid entry for this (colour,
    // kind) place.
    const TPunkt platz = HandPosition(figur.farbe, figur.art);
    figur.x = platz.x;
    figur.y = platz.y;
    figur.inHand = true;
    return FigurHinzufuegen(spiel, figur, false);
}

// Owner, colour, board and tray place are filled in by FigurInHandLegen; other fields keep
// TFigur's defaults.
int16_t FigurInHandErzeugen(TTandemBrett& spiel, TFigurArt art, int32_t spieler) {
    TFigur figur;
    figur.existiert = true;
    figur.art = art;
    return FigurInHandLegen(spiel, figur, spieler);
}

// Does nothing for an invalid board or slot; figurAnzahl and the vector keep their size.
void FigurVomBrettNehmen(TTandemBrett& spiel, int32_t brett, int32_t slot) {
    if (!BrettIndexGueltig(spiel, brett)) return;
    TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    if (b.figurAnzahl < 1 || !FigurIndexGueltig(b, slot)) return;
    TFigur& figur = b.figuren[static_cast<size_t>(slot)];
    figur.existiert = false;
    const TPunkt feld{figur.x, figur.y};
    // A tray place (colour, kind) is a square too; clearing it would take
    // another piece out of the grid.
    if (FeldAufBrett(b, feld) && b.feldAn(feld.x, feld.y) == slot) b.feldAn(feld.x, feld.y) = -1;
}

// Field by field so the move list is left alone; a field added to TFigur must be added here, or
// ziel keeps its old value of it.
void FigurOhneMitschriftKopieren(TFigur& ziel, const TFigur& quelle) {
    ziel.existiert = quelle.existiert;
    ziel.slot = quelle.slot;
    ziel.art = quelle.art;
    ziel.farbe = quelle.farbe;
    ziel.brett = quelle.brett;
    ziel.besitzer = quelle.besitzer;
    ziel.x = quelle.x;
    ziel.y = quelle.y;
    ziel.geschlagen = quelle.geschlagen;
    ziel.inHand = quelle.inHand;
    ziel.angriff = quelle.angriff;
    ziel.verteidigung = quelle.verteidigung;
    ziel.lebenspunkte = quelle.lebenspunkte;
    ziel.maxLebenspunkte = quelle.maxLebenspunkte;
    ziel.stufe = quelle.stufe;
    ziel.bauernUebrig = quelle.bauernUebrig;
    ziel.zauberZustand = quelle.zauberZustand;
}

}  // namespace zorvan
