/*
 * Turns a player list into a running match. NeuesSpiel empties the match, may shuffle and then
 * caps the list, derives the board and team counts, tidies the tandem options, creates empty
 * boards, seats the players, picks who moves first, sets up the armies and marks every board
 * running. The order matters: boards must exist at their size before seating and setup, and the
 * option BrettAnzahl is overwritten with the computed count before seating reads it.
 */
#include "rules/neuesspiel.h"

#include <algorithm>

#include "rules/abfragen.h"
#include "rules/ausfuehrung.h"
#include "rules/aufstellung.h"
#include "rules/gueltigkeit.h"
#include "rules/sitzordnung.h"

namespace zorvan {

void OptionenBereinigen(TTandemBrett& spiel) {
    TSpielOptionen& o = spiel.optionen;
    // Tandem on a single board survives only when a player gets his own captures back.
    if (o.Tandem && spiel.brettAnzahl == 1 && !o.ErhaeltSelbst) o.Tandem = false;
    if (!o.Tandem) {
        // Without tandem a pawn on the last line always promotes, free choice.
        o.BauerKommtDurch = 1;
        o.NeueFigur = 0;
    }
}

void ErsterAmZug(TTandemBrett& spiel) {
    for (TBrett& brett : spiel.bretter) {
        brett.amZug = -1;
        // Only a strictly lower colour replaces the current pick, so on equal colours the earlier
        // seat moves first; a board with no valid seat keeps amZug -1 and its round colour
        // unchanged.
        int32_t niedrigste = 256;
        for (int32_t index : brett.sitze) {
            if (!SpielerIndexGueltig(spiel, index)) continue;
            const int32_t farbe = spiel.spieler[static_cast<size_t>(index)].farbe;
            if (farbe < niedrigste) {
                niedrigste = farbe;
                brett.amZug = index;
            }
        }
        if (brett.amZug >= 0) brett.rundenFarbe = static_cast<uint8_t>(niedrigste);
    }
}

void PhaseSetzen(TTandemBrett& spiel, TSpielPhase phase) {
    spiel.phase = phase;
    if (phase != PhaseLaeuft) return;
    for (TBrett& brett : spiel.bretter) brett.laeuft = true;
}

namespace {

void BretterAnlegen(TTandemBrett& spiel) {
    const TSpielOptionen& o = spiel.optionen;
    // Negative sizes are clamped to zero, giving an empty square array instead of a huge size_t
    // count.
    const int32_t breite = std::max<int32_t>(o.Breite, 0);
    const int32_t hoehe = std::max<int32_t>(o.Laenge, 0);
    for (size_t b = 0; b < spiel.bretter.size(); ++b) {
        TBrett& brett = spiel.bretter[b];
        BrettInit(brett);
        brett.benutzt = true;
        brett.brettIndex = static_cast<int8_t>(b);
        brett.breite = breite;
        brett.hoehe = hoehe;
        brett.tandem = o.Tandem ? 1 : 0;
        brett.viererschach = o.Viererschach ? 1 : 0;
        // Every one of the width times height squares starts at -1.
        brett.feld.assign(static_cast<size_t>(breite) * static_cast<size_t>(hoehe), -1);
        brett.figuren.reserve(64);  // four armies of sixteen without regrowing
    }
}

}  // namespace

void NeuesSpiel(TTandemBrett& spiel, TSpielerListe liste) {
    SpielLeeren(spiel);
    if (spiel.optionen.Durchmischen) SpielerMischen(spiel.optionen.Zufall, liste);
    // The shuffle runs before the cap, so which players are dropped beyond the limit depends on
    // the draw.
    if (liste.size() > static_cast<size_t>(SpielerMaximum)) liste.resize(SpielerMaximum);

    const auto n = static_cast<int32_t>(liste.size());
    spiel.spielerAnzahl = static_cast<int8_t>(n);
    spiel.spieler.resize(liste.size());
    spiel.brettAnzahl = BrettAnzahlBestimmen(n, spiel.optionen);
    // Seating sizes the boards by the options' count: it must be this match's.
    spiel.optionen.BrettAnzahl = spiel.brettAnzahl;
    spiel.bretter.resize(static_cast<size_t>(spiel.brettAnzahl));
    spiel.teamAnzahl = TeamAnzahlBestimmen(liste);
    // Five team score slots, whatever the team count is.
    spiel.teamPunkte.assign(5, 0.0);

    OptionenBereinigen(spiel);
    BretterAnlegen(spiel);

    for (TSpieler& s : liste) {
        // Clock and state are set on the list before team balancing and before the list moves into
        // the match.
        s.uhr = spiel.optionen.Bedenkzeit;
        s.zustand = ZustandSpielt;
    }
    if (spiel.optionen.Ausgleichen) {
        TeamsAusgleichen(liste, true);
        TeamsAusgleichen(liste, false);
    }
    spiel.spieler = std::move(liste);

    SpielerVerteilen(spiel);
    ErsterAmZug(spiel);
    AufstellungenAufbauen(spiel);
    PhaseSetzen(spiel, PhaseLaeuft);

    if (spiel.optionen.NurBetretbareSichtbar) {
        // Each player starts seeing what his pieces reach.
        DunkelAnlegen(spiel.dunkel, n, spiel.optionen.Breite, spiel.optionen.Laenge);
        for (int32_t b = 0; b < spiel.brettAnzahl; ++b) SichtbarkeitBerechnen(spiel, b);
    }
}

}  // namespace zorvan
