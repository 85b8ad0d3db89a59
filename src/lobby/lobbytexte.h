#pragma once
// Texts the main window and the lobby produce at run time, indexed
// [language][number] with language 0 German and 1 English. UTF-8.

#include <array>
#include <cstddef>
#include <string_view>

#include "lobby/kontext.h"

namespace zorvan {

enum TLobbyTextNummer : size_t {
    TextSpielerVorschlag,
    TextNeuesProfilTitel,
    TextNeuesProfilFrage,
    TextZuschauer,
    TextSpieleranzahlTitel,
    TextSpieleranzahlFrage,
    TextIpKlicken,
    TextDeineIp,
    TextGruss,
    TextZuruecksetzenTitel,
    TextZuruecksetzenFrage,
    TextKeineSpieler,
    TextDatenordnerFehler,
    TextSchreibFehler,
    LobbyTextAnzahl
};

inline constexpr std::array<std::array<std::string_view, LobbyTextAnzahl>, 2> LobbyTexte{{
    {"Spieler", "Neues Profil", "Bitte geben sie einen Namen ein für ein neues Profil.", "Zuschauer",
     "Spieleranzahl", "An wie vielen Brettern willst du ziehen?",
     "Klicke hier, um deine IP anzuzeigen.", "Deine IP ist ", "Willkommen bei Zorvan!",
     "Spieleinstellungen zurücksetzen", "Wollen Sie wirklich die Spieleinstellungen zurücksetzen?",
     "Das Spiel kann nicht gestartet werden, weil sich keine Spieler im Spiel befinden.",
     "Der Datenordner kann nicht angelegt werden: ", "Die Datei kann nicht geschrieben werden: "},
    {"Player", "New profile", "Please enter a name for a new profile.", "Zuschauer",
     "Number of Players", "How many boards do you want to play?", "Click here to show your IP.",
     "Your IP is ", "Welcome to Zorvan!", "Reset settings", "Do you really want to reset the settings?",
     "The game can' be started, because there are no players in the game.",
     "The data folder cannot be created: ", "The file cannot be written: "},
}};

// The text in the language of the program options (German for any other value).
inline std::string_view LobbyText(const TAnwendungsKontext& kontext, TLobbyTextNummer nummer) {
    return LobbyTexte[kontext.ProgrammOptionen.sprache == 1 ? 1 : 0][nummer];
}

}  // namespace zorvan
