/*
 * Supplies one options record that the reader accepts yet that differs from the defaults column.
 * The tests use it for the write-read round trip and as the earlier state that a refused read must
 * leave untouched.
 */
#pragma once
// A game options record with every field away from its default.

#include "rules/optionen.h"

namespace zorvan::test {

inline TSpielOptionen AlleFelderVerschieden() {
    TSpielOptionen s;
    s.Tandem = false;
    s.Viererschach = true;
    s.Zauberschach = true;
    s.Rollenspiel = true;
    s.Laenge = 14;
    s.Breite = 12;
    s.BrettAnzahl = 127;
    s.FarbenUmkehren = 1;
    s.MattEinsetzen = true;
    s.BauerKommtDurch = 1;
    s.NeueFigur = 0;
    s.NurVerbuendetesMaterial = true;
    s.ErhaeltSelbst = true;
    s.ErhaeltMitspieler = false;
    s.FarbRegel = 1;
    s.Aufstellung = 4;
    s.BesiegteFiguren = 2;
    s.Teamzusammenhalt = false;
    // 1200 is one below the Spielstaerke value 1201 that the reader refuses.
    s.Spielstaerke = 1200;
    s.ComputerAnzahl = 256;
    s.TeamAnzahl = 4;
    s.Ausgleichen = 0;
    s.Durchmischen = true;
    s.Bedenkzeit = BedenkzeitMaximum;
    s.Zeitbonus = 99;
    s.EigeneSchlagbar = true;
    s.NurBetretbareSichtbar = true;
    s.OhneSchach = true;
    s.Verwandlung = 11;
    s.Explodieren = true;
    s.StartVerbreitern = true;
    s.Zylinder = true;
    s.Reichweite = 16;
    s.StartMischen = true;
    // Four distinct bytes let the round-trip test see the byte order: 0xC4 must come first in the
    // image and 0xF1 last.
    s.Startwert = 0xF1E2D3C4u;
    s.Zufall = {0xF1E2D3C4u, 0x01020304u, 0xA0B0C0D0u, 0xFFFFFFFFu};
    return s;
}

}  // namespace zorvan::test
