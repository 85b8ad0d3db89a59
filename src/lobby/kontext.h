#pragma once
// The program-wide state of one running instance: settings, profiles, the
// lobby, the own seat, the network mode and the live match. Windows and the
// protocol reach it through one object, so a test can hold a host and two
// clients in one process.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "lobby/lobbyspieler.h"
#include "lobby/onlinezugang.h"
#include "rules/optionen.h"
#include "rules/satzdateien.h"
#include "rules/spiel.h"

namespace zorvan {

// Network modes (`Netzmodus`).
inline constexpr uint8_t NetzLokal = 0;
inline constexpr uint8_t NetzLobby = 1;
inline constexpr uint8_t NetzSpiel = 2;
inline constexpr uint8_t NetzEditor = 3;

inline constexpr uint8_t KeinSpieler = 255;

// The own seat in the running match, filled at every game start.
struct TEigeneIdentitaet {
    std::string name;
    int8_t brett = 0;
    uint8_t spielerIndex = KeinSpieler;  // index in the match's player list
    int8_t team = 0;
    uint8_t lobbyId = 0;
    int32_t analysePosition = 0;        // move shown in replay
    uint8_t chatBereich = 0;            // 0 everybody, 1 own team
    std::atomic<int32_t> suchTiefe{0};  // written by the computer thread
};

struct TAnwendungsKontext {
    std::string Datenordner;  // the folder "schach" that holds every data file
    TProgrammOptionen ProgrammOptionen;
    TSpielOptionen SpielOptionen;
    TProfile Profilliste;
    int32_t ProfilIndex = -1;
    std::string StandardCode;
    TLobbyListe LobbyListe;
    TEigeneIdentitaet EigeneIdentitaet;
    uint8_t Netzmodus = NetzLokal;
    bool ErsterStart = true;
    bool Debugmodus = false;
    TTandemBrett Spiel;  // the live match, changed only through the rules routines
    TFTPZugang Onlinezugang;
    TIPSeiten IPSeiten;
    std::vector<std::string> Internetdateien;  // names fetched by the last download
    std::vector<THochladeSpiel> OffeneSpiele;  // in the order of the join page's rows
};

}  // namespace zorvan
