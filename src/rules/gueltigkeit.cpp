#include "rules/gueltigkeit.h"

namespace zorvan {

bool SpielerIndexGueltig(const TTandemBrett& spiel, int32_t spieler) {
    return spieler >= 0 && spieler < spiel.spielerAnzahl &&
           static_cast<size_t>(spieler) < spiel.spieler.size();
}

bool BrettIndexGueltig(const TTandemBrett& spiel, int32_t brett) {
    return brett >= 0 && brett < spiel.brettAnzahl &&
           static_cast<size_t>(brett) < spiel.bretter.size();
}

bool FigurIndexGueltig(const TBrettKopf& kopf, int32_t slot) {
    return slot >= 0 && slot < kopf.figurAnzahl;
}

bool FigurIndexGueltig(const TBrett& brett, int32_t slot) {
    return FigurIndexGueltig(static_cast<const TBrettKopf&>(brett), slot) &&
           static_cast<size_t>(slot) < brett.figuren.size();
}

bool PunktImBereich(const TBrettKopf& kopf, TPunkt feld) {
    return feld.x >= 0 && feld.y >= 0 && feld.x < kopf.breite && feld.y < kopf.hoehe &&
           feld.x <= 255 && feld.y <= 255;
}

bool FeldAufBrett(const TBrett& brett, TPunkt feld) {
    // The grid is checked too, so a board whose size and grid disagree never
    // reads outside it.
    return PunktImBereich(brett, feld) &&
           static_cast<size_t>(feld.x * brett.hoehe + feld.y) < brett.feld.size();
}

bool FeldBesetzt(const TBrett& brett, TPunkt feld) {
    return FeldAufBrett(brett, feld) && brett.feldAn(feld.x, feld.y) >= 0;
}

bool FelderBesetzt(const TBrett& brett, const TFlaeche& felder) {
    for (const TPunkt& feld : felder) {
        if (FeldBesetzt(brett, feld)) return true;
    }
    return false;
}

bool GleichesTeamSpieler(const TTandemBrett& spiel, int32_t a, int32_t b) {
    if (!SpielerIndexGueltig(spiel, a) || !SpielerIndexGueltig(spiel, b)) return false;
    return GleichesTeam(spiel.spieler[static_cast<size_t>(a)].team,
                        spiel.spieler[static_cast<size_t>(b)].team);
}

bool FigurImTeam(const TTandemBrett& spiel, const TFigur& figur, int32_t spieler) {
    return GleichesTeamSpieler(spiel, figur.besitzer, spieler);
}

bool FigurenGleichesTeam(const TTandemBrett& spiel, const TFigur& a, const TFigur& b) {
    return GleichesTeamSpieler(spiel, a.besitzer, b.besitzer);
}

bool SpielerAmZug(const TTandemBrett& spiel, int32_t spieler) {
    if (!SpielerIndexGueltig(spiel, spieler)) return false;
    const int32_t brett = spiel.spieler[static_cast<size_t>(spieler)].brett;
    return BrettIndexGueltig(spiel, brett) &&
           spiel.bretter[static_cast<size_t>(brett)].amZug == spieler;
}

bool FigurPasstZuFilter(const TFigur& figur, const TFigurFilter& f) {
    if (!f.mussExistieren || !figur.existiert) return false;
    if (f.besitzerBenutzen && f.besitzer != figur.besitzer) return false;
    if (f.artBenutzen && f.art != figur.art) return false;
    if (f.brettBenutzen && f.brett != figur.brett) return false;
    if (f.feldBenutzen && (f.feld.x != figur.x || f.feld.y != figur.y)) return false;
    if (f.inHandBenutzen && f.inHand != static_cast<int32_t>(figur.inHand)) return false;
    if (f.geschlagenBenutzen && f.geschlagen != static_cast<int32_t>(figur.geschlagen)) {
        return false;
    }
    return true;
}

bool SpielerPasstZuFilter(const TSpieler& spieler, const TSpielerFilter& f) {
    if (!f.aktiv) return false;
    if (f.teamBenutzen && f.team != spieler.team) return false;
    if (f.zustandBenutzen && f.zustand != spieler.zustand) return false;
    if (f.brettBenutzen && f.brett != spieler.brett) return false;
    if (f.farbeBenutzen && f.farbe != spieler.farbe) return false;
    return true;
}

}  // namespace zorvan
