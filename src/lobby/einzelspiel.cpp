/*
 * Builds and starts a game played on one machine. EinzelspielEintraege refills the lobby from the
 * current profile and the computer settings. LokalesSpielStarten copies the options, seats the
 * lobby into a new match and then calls lEseaktivitaet, which reads kontext.Spiel and so must run
 * after NeuesSpiel to find the user's own seat.
 */
#include "lobby/einzelspiel.h"

#include <algorithm>
#include <string>

#include "lobby/eintraege.h"
#include "rules/abfragen.h"
#include "rules/neuesspiel.h"
#include "util/zufall.h"

namespace zorvan {

void NeueSpielSaat(TSpielOptionen& optionen) {
    ZufallsGeneratorStarten(optionen.Zufall);
    optionen.Startwert = optionen.Zufall.x;
}

int32_t EinzelspielEintraege(TAnwendungsKontext& kontext, int32_t bretter, int32_t computerAnzahl) {
    TLobbyListe& liste = kontext.LobbyListe;
    liste.clear();
    const int32_t menschen = std::clamp(bretter, 0, SpielerMaximum);
    // Computers get only what the humans leave: with 100 boards, at most SpielerMaximum - 100
    // computers are added.
    const int32_t computer = std::clamp(computerAnzahl, 0, SpielerMaximum - menschen);
    const TSpielerProfil* profil = AktuellesProfil(kontext);
    const std::string name = profil ? profil->name : kontext.ProgrammOptionen.spielerName;
    const std::string code = FindeCode(kontext);
    const double wertung = HoleELO(kontext);
    const int32_t teams = std::max<int32_t>(kontext.SpielOptionen.TeamAnzahl, 1);
    for (int32_t i = 0; i < menschen; ++i) {
        // Boards get ids 0, 1, ... and names "name", "name1", ...; namehinzufuegen may still
        // prefix "~" if a name collides.
        const int32_t index = namehinzufuegen(liste, i == 0 ? name : name + std::to_string(i), i);
        if (index < 0) continue;
        TLobbySpieler& e = liste[static_cast<size_t>(index)];
        e.code = code;
        e.wertung = wertung;
        // With computer players in the options, every human goes to team 1. Without them, for
        // example 3 boards and 2 teams give teams 1, 2, 1.
        e.team = kontext.SpielOptionen.ComputerAnzahl < 1 ? i % teams + 1 : 1;
    }
    computereinfuegen(liste, computer, kontext.SpielOptionen.Spielstaerke, teams);
    const int32_t spieler = SpielerAnzahlBestimmen(liste);
    kontext.SpielOptionen.BrettAnzahl = BrettAnzahlBestimmen(spieler, kontext.SpielOptionen);
    return spieler;
}

void LokalesSpielStarten(TAnwendungsKontext& kontext) {
    kontext.Spiel.optionen = kontext.SpielOptionen;
    TSpielerListe spieler;
    erstellespielerliste(kontext.LobbyListe, spieler);
    NeuesSpiel(kontext.Spiel, std::move(spieler));
    lEseaktivitaet(kontext);
}

void lEseaktivitaet(TAnwendungsKontext& kontext) {
    const std::string code = FindeCode(kontext);
    // StandardCode keeps the code found, so later lookups without a profile still return it.
    kontext.StandardCode = code;
    TEigeneIdentitaet& eigen = kontext.EigeneIdentitaet;
    eigen.spielerIndex = KeinSpieler;
    const TSpielerProfil* profil = AktuellesProfil(kontext);
    const std::string profilName = profil ? profil->name : std::string();
    const TSpielerListe& spieler = kontext.Spiel.spieler;
    // In a local game the profile's own name is the own seat; its numbered
    // seats and network names (with "~" in front) only contain it.
    for (int durchgang = kontext.Netzmodus == NetzLokal ? 0 : 1; durchgang < 2; ++durchgang) {
        // Stopping below KeinSpieler keeps the index cast to uint8_t from ever producing 255,
        // which means no seat.
        for (size_t i = 0; i < spieler.size() && i < KeinSpieler; ++i) {
            const TSpieler& s = spieler[i];
            if (s.code != code) continue;
            const bool passt = durchgang == 0 ? s.name == profilName
                                              : s.name.find(profilName) != std::string::npos;
            if (!passt) continue;
            eigen.spielerIndex = static_cast<uint8_t>(i);
            eigen.name = s.name;
            eigen.lobbyId = static_cast<uint8_t>(s.lobbyId & 0xFF);
            eigen.team = s.team;
            eigen.brett = s.brett;
            return;
        }
    }
}

}  // namespace zorvan
