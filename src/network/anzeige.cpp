/*
 * Plain versions of the game hooks of TNetzAnzeige: each passes the relayed event straight to the
 * rules on kontext.Spiel and shows nothing.
 */
#include "network/anzeige.h"

#include "lobby/einzelspiel.h"
#include "rules/ausfuehrung.h"
#include "rules/legalitaet.h"
#include "rules/partieende.h"
#include "rules/zustaende.h"

namespace zorvan {

void TNetzAnzeige::spielBeginnen(TAnwendungsKontext& kontext) {
    LokalesSpielStarten(kontext);
}

void TNetzAnzeige::zugEmpfangen(TAnwendungsKontext& kontext, const TFigur& figur, const TZug& zug) {
    // A piece that does not exist, or a move ZugPruefen refuses as a player's move, is dropped;
    // the move runs on a copy, so the caller's zug stays untouched.
    if (!figur.existiert || !ZugPruefen(kontext.Spiel, figur, zug, ModusSpieler)) return;
    TZug ausgefuehrt = zug;
    ZugAusfuehren(kontext.Spiel, figur, ausgefuehrt, AusfuehrenSpieler);
}

void TNetzAnzeige::aufgabeAnwenden(TAnwendungsKontext& kontext, int32_t spieler) {
    SpielerZustandSetzen(kontext.Spiel, spieler, ZustandAufgegeben);
}

void TNetzAnzeige::remisAnwenden(TAnwendungsKontext& kontext, int32_t spieler, int32_t aktion) {
    RemisAktion(kontext.Spiel, spieler, aktion);
}

void TNetzAnzeige::weitergabeAnwenden(TAnwendungsKontext& kontext, int32_t spieler, int32_t slot) {
    HandfigurWeitergeben(kontext.Spiel, spieler, slot);
}

}  // namespace zorvan
