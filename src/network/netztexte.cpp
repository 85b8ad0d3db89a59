/*
 * Looks up the texts of network play in a constant table with one row per language, German in row
 * 0 and English in row 1, and one column per `TNetzTextNummer`, so the strings in each row must
 * stay in the order of that enum. `Text` picks the row and entry. `NetzText` copies one entry.
 * `OutText` maps an OUT code to its entry, putting the download page between the two halves of the
 * version text. `PortFehlerText` puts the port number between two fragments.
 */
#include "network/netztexte.h"

#include <array>

namespace zorvan {

namespace {

// [language][number], language 0 German and 1 English.
constexpr std::array<std::array<std::string_view, NetzTextAnzahl>, 2> NetzTexte{{
    {"Beitritt in das Spiel nicht möglich.", "Das Passwort ist nicht korrekt.",
     "Das Spiel ist voll", "Das Spiel ist schon gestartet",
     "Der Server und du benutzen unterschiedliche Versionen.\r"
     "Bitte lade dir die aktuelle Version von ",
     " herunter.",
     "Dein Name wird bereist von jemand anderem verwendet. Gehe auf \"Spiel\" > "
     "\"Einstellungen\" > \"Spieler\" und erstelle ein neues Profil mit einem anderen Namen.",
     "Passwort erforderlich", "Der Server kann auf Port ",
     " nicht geöffnet werden. Wähle in \"benutzer.ini\" unter \"Einstellung\" einen anderen "
     "\"Port\".",
     "Das Spiel ist gestartet.", "Ungünstige Spieleranzahl",
     "Die Anzahl der Spieler ist so gewählt, dass ein Spieler übrigbleibt.\n"
     "Soll das Spiel dennoch gestartet werden?",
     "Alle Spieler sind verbündet",
     "Alle Spieler gehören zu einem Team. Soll das Spiel wirklich gestartet werden?"},
    {"Couldn't connect.", "The passwort is not correct.", "The game is full",
     "The game has already started",
     "Your version of Zorvan differs from the server's version of the game.\r"
     "Please download the latest release from ",
     "",
     "Your name is already used by another user. Goto \"Game\" > \"Settings\" > \"Player\" and "
     "create another profile with another username.",
     "Password required", "The server cannot be opened on port ",
     ". Choose another \"Port\" under \"Einstellung\" in \"benutzer.ini\".",
     "The game has started.", "Unfavorable number of players",
     "With this number of players, one player will remain alone.\n"
     "Do you want to start nevertheless?",
     "All players allied",
     "All players belong to one team. Do you want to start the game nevertheless?"},
}};

// Any language byte other than 1 falls back to German, so 2 or 255 never index past the two rows.
// `nummer` must be below `NetzTextAnzahl`, since `operator[]` of `std::array` does not check it.
std::string_view Text(uint8_t sprache, TNetzTextNummer nummer) {
    return NetzTexte[sprache == 1 ? 1 : 0][nummer];
}

}  // namespace

std::string NetzText(uint8_t sprache, TNetzTextNummer nummer) {
    return std::string(Text(sprache, nummer));
}

// Only the codes -1, 0, 1, 2, 3 and 5 have a case here.
std::string OutText(int32_t code, uint8_t sprache) {
    switch (code) {
        case -1:
            return std::string(Text(sprache, NetzOutUnlesbar));
        case 0:
            return std::string(Text(sprache, NetzOutPasswort));
        case 1:
            return std::string(Text(sprache, NetzOutVoll));
        case 2:
            return std::string(Text(sprache, NetzOutGestartet));
        case 3:
            // Code 3 joins three parts. In English the closing fragment is empty, so the text ends
            // with the download page itself.
            return std::string(Text(sprache, NetzOutVersion)) + std::string(Downloadseite) +
                   std::string(Text(sprache, NetzOutVersionEnde));
        case 5:
            return std::string(Text(sprache, NetzOutName));
        // Code 4, any code above 5 and any below -1 give an empty string, which the header
        // documents as "no text".
        default:
            return {};
    }
}

// The port is printed as given, including negative values or values above 65535, which `Hosten`
// also reports. For example, port 8080 in English gives "The server cannot be opened on port 8080.
// Choose another ...".
std::string PortFehlerText(int32_t port, uint8_t sprache) {
    return std::string(Text(sprache, NetzPortVor)) + std::to_string(port) +
           std::string(Text(sprache, NetzPortNach));
}

}  // namespace zorvan
