/*
 * Occupancy of a square list and the filter tests, where each *Benutzen flag switches one
 * comparison on.
 */
#include "rules/gueltigkeit.h"

namespace zorvan {

// True at the first taken square; an empty list gives false and squares off the board count as
// free.
bool FelderBesetzt(const TBrett& brett, const TFlaeche& felder) {
    for (const TPunkt& feld : felder) {
        if (FeldBesetzt(brett, feld)) return true;
    }
    return false;
}

bool FigurPasstZuFilter(const TFigur& figur, const TFigurFilter& f) {
    // A filter with mussExistieren false matches no piece, and a removed piece never matches.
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
    // An inactive filter matches nobody; an active one with every flag off matches every player.
    if (!f.aktiv) return false;
    if (f.teamBenutzen && f.team != spieler.team) return false;
    if (f.zustandBenutzen && f.zustand != spieler.zustand) return false;
    if (f.brettBenutzen && f.brett != spieler.brett) return false;
    if (f.farbeBenutzen && f.farbe != spieler.farbe) return false;
    return true;
}

}  // namespace zorvan
