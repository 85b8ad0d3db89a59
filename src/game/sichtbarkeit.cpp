/*
 * Decides what a viewer sees under the dark-chess and allied-material options. FeldSichtbar reads
 * the per-player grid through SiehtFeld, which treats any out-of-range player or square as unseen.
 * AblageSichtbar finds the tray's player by colour and compares teams. Both show everything when
 * their option is off.
 */
#include "game/sichtbarkeit.h"

#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"

namespace zorvan {

namespace {

bool SiehtFeld(const TTandemBrett& spiel, int32_t spieler, TPunkt feld) {
    const TTandemDunkel& d = spiel.dunkel;
    if (spieler < 0 || spieler >= d.spielerAnzahl) return false;
    if (feld.x < 0 || feld.y < 0 || feld.x >= d.breite || feld.y >= d.hoehe) return false;
    return d.an(spieler, feld.x, feld.y) != 0;
}

}  // namespace

bool FeldSichtbar(const TTandemBrett& spiel, int32_t brett, TPunkt feld, int32_t eigener,
                  bool editor) {
    // With no grid yet, every square is shown rather than a blank board.
    if (!spiel.optionen.NurBetretbareSichtbar || spiel.dunkel.leer()) return true;
    if (!BrettIndexGueltig(spiel, brett)) return true;
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    if (editor || !SpielerIndexGueltig(spiel, eigener)) {
        if (!SpielerIndexGueltig(spiel, b.amZug)) return true;
        return SiehtFeld(spiel, b.amZug, feld);
    }
    // A grid holds the squares of its player's own board, so the own grid
    // counts only there (a player without a team has no team-mates).
    const bool hierGesetzt = spiel.spieler[static_cast<size_t>(eigener)].brett == brett;
    if (hierGesetzt && SiehtFeld(spiel, eigener, feld)) return true;
    for (const int32_t sitz : b.sitze) {
        if (GleichesTeamSpieler(spiel, sitz, eigener) && SiehtFeld(spiel, sitz, feld)) return true;
    }
    return false;
}

bool AblageSichtbar(const TTandemBrett& spiel, int32_t brett, int32_t farbe, int32_t eigener,
                    bool editor) {
    if (!spiel.optionen.NurVerbuendetesMaterial || editor) return true;
    if (!SpielerIndexGueltig(spiel, eigener)) return true;
    const int32_t p = SpielerMitFarbe(spiel, brett, farbe);
    // A colour that has no player (p negative) hides the tray from a seated viewer.
    return p >= 0 && (p == eigener || GleichesTeamSpieler(spiel, p, eigener));
}

}  // namespace zorvan
