// Starting a match in the game window from the lobby's entries and options.
// Kept apart from the drawing: the lobby names its team colours as texts.

#include <QTimer>

#include "engine/zuguebergabe.h"
#include "game/form2.h"
#include "lobby/eintraege.h"
#include "lobby/einzelspiel.h"
#include "rules/neuesspiel.h"

namespace zorvan {

void TForm2::StartelokalesSpiel() {
    TTandemBrett& spiel = kontext_.Spiel;
    spiel.optionen = kontext_.SpielOptionen;
    TSpielerListe spieler;
    erstellespielerliste(kontext_.LobbyListe, spieler);
    NeuesSpiel(spiel, std::move(spieler));
    // A new match: what the thread proposes for the old one is dropped.
    ++generation_;
    Reset();
    ResetChart();
    lEseaktivitaet(kontext_);
    Oberflaechezuruecksetzen();
    UhrenZuordnen();
    UhrenSichtbarkeitAngleichen();
    ChartFestlegen(kontext_.EigeneIdentitaet.brett);
    // The cleared series are drawn now, not only with the first move.
    chartaktualiseren(ChartSpieler);
    chartaktualiseren(ChartTeam);
    ComputerUebergabeLeeren(*computer_, spiel, kontext_.EigeneIdentitaet.spielerIndex, generation_);
    timer1_->start();
    UhrenAktualisieren();
}

}  // namespace zorvan
