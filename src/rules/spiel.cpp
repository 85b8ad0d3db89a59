/*
 * Basic operations on the match records: the pawn direction of a colour, the dark-chess visibility
 * grid, emptying and copying a match, and helpers that reset a record to its defaults or copy it
 * whole.
 */
#include "rules/spiel.h"

#include <algorithm>
#include <array>

namespace zorvan {

TPunkt Bauernrichtung(int32_t farbe) {
    static constexpr std::array<TPunkt, 4> richtung{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    // Colours 0..3 each have a direction; any other colour gets (0, 0).
    if (farbe < 0 || farbe > 3) return {0, 0};
    return richtung[static_cast<size_t>(farbe)];
}

void DunkelAnlegen(TTandemDunkel& dunkel, int32_t spielerAnzahl, int32_t breite, int32_t hoehe) {
    // Negative sizes count as 0, which gives an empty grid.
    dunkel.spielerAnzahl = std::max(spielerAnzahl, 0);
    dunkel.breite = std::max(breite, 0);
    dunkel.hoehe = std::max(hoehe, 0);
    // One entry per player and square, all set to 0; 4 players on 8 × 8 squares give 256 entries.
    // The sizes are multiplied as size_t.
    dunkel.sichtbar.assign(static_cast<size_t>(dunkel.spielerAnzahl) *
                               static_cast<size_t>(dunkel.breite) *
                               static_cast<size_t>(dunkel.hoehe),
                           0);
}

// Options and the dark grid are kept; the rating parameters go back to 1000, 30 and 400.
void SpielLeeren(TTandemBrett& spiel) {
    spiel.bretter.clear();
    spiel.spieler.clear();
    spiel.spielerAnzahl = 0;
    spiel.brettAnzahl = 0;
    spiel.teamAnzahl = 0;
    spiel.wertungsBasis = 1000.0;
    spiel.wertungK = 30.0;
    spiel.wertungD = 400.0;
    spiel.teamPunkte.clear();
    MitschriftLeeren(spiel.mitschrift);
    spiel.phase = PhaseNichtGestartet;
}

void SpielKopieren(TTandemBrett& ziel, const TTandemBrett& quelle) {
    // Assigning member by member reuses the destination's buffers, so copying
    // into a scratch match again and again allocates nothing once it has grown.
    ziel.bretter = quelle.bretter;
    ziel.spieler = quelle.spieler;
    ziel.optionen = quelle.optionen;
    ziel.spielerAnzahl = quelle.spielerAnzahl;
    ziel.brettAnzahl = quelle.brettAnzahl;
    ziel.teamAnzahl = quelle.teamAnzahl;
    ziel.wertungsBasis = quelle.wertungsBasis;
    ziel.wertungK = quelle.wertungK;
    ziel.wertungD = quelle.wertungD;
    ziel.teamPunkte = quelle.teamPunkte;
    ziel.mitschrift = quelle.mitschrift;
    ziel.phase = quelle.phase;
    // Without dark chess the destination keeps whatever grid it had.
    if (quelle.optionen.NurBetretbareSichtbar && !quelle.dunkel.leer()) {
        ziel.dunkel = quelle.dunkel;
    }
}

void BrettInit(TBrett& brett) {
    brett = TBrett{};
}

void BrettKopieren(TBrett& ziel, const TBrett& quelle) {
    ziel = quelle;
}

void FigurInit(TFigur& figur) {
    figur = TFigur{};
}

void FigurKopieren(TFigur& ziel, const TFigur& quelle) {
    ziel = quelle;
}

void SpielerInit(TSpieler& spieler) {
    spieler = TSpieler{};
}

void SpielerKopieren(TSpieler& ziel, const TSpieler& quelle) {
    ziel = quelle;
}

void SpielerListeKopieren(TSpielerListe& ziel, const TSpielerListe& quelle) {
    ziel = quelle;
}

void ZugInit(TZug& zug) {
    zug = TZug{};
}

void ZugKopieren(TZug& ziel, const TZug& quelle) {
    ziel = quelle;
}

void MitschriftLeeren(TMitschrift& mitschrift) {
    // The count and the move vector are reset together.
    mitschrift.anzahl = 0;
    mitschrift.zuege.clear();
}

void MitschriftKopieren(TMitschrift& ziel, const TMitschrift& quelle) {
    ziel = quelle;
}

void BewerteterZugInit(TBewerteterZug& zug) {
    zug = TBewerteterZug{};
}

void FigurFilterInit(TFigurFilter& filter) {
    filter = TFigurFilter{};
}

void SpielerFilterInit(TSpielerFilter& filter) {
    filter = TSpielerFilter{};
}

void FlaecheAnhaengen(TFlaeche& ziel, const TFlaeche& quelle) {
    // Appending a list to itself doubles it, so 3 entries become 6.
    if (&ziel == &quelle) {
        const TFlaeche kopie = quelle;  // inserting a range of itself is not allowed
        ziel.insert(ziel.end(), kopie.begin(), kopie.end());
        return;
    }
    ziel.insert(ziel.end(), quelle.begin(), quelle.end());
}

uint8_t FigurStatus(const TFigur& figur) {
    // Missing or captured takes precedence over in hand, so a captured piece in hand still gives
    // 2. Otherwise the result is 1 for a piece in hand and 0 for the rest.
    if (!figur.existiert || figur.geschlagen) return 2;
    return figur.inHand ? 1 : 0;
}

}  // namespace zorvan
