/*
 * Holds the fixed two-language interface texts as constexpr arrays, indexed first by language and
 * then by a TLobbyTextNummer value or a hint position. LobbyText picks the row from the program
 * options' language. Adding a text needs an enumerator before LobbyTextAnzahl and a string at the
 * same position in both rows. Because the row size comes from LobbyTextAnzahl, brace
 * initialisation fills any missing trailing string with an empty view without complaint.
 */
#pragma once
// Texts the main window and the lobby produce at run time, indexed
// [language][number] with language 0 German and 1 English. UTF-8.

#include <array>
#include <cstddef>
#include <string_view>

#include "lobby/kontext.h"

namespace zorvan {

// Each enumerator doubles as the index into a language row, so their order must match the string
// order in both rows. The size_t base lets a value index the array without a cast.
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
    TextProfilZeichenFehlen,
    TextProfilZuLang,
    TextProfilAendern,
    TextZitatAnfang,
    TextZitatEnde,
    TextProfilNameFehlt,
    // Following the last text, this enumerator equals the number of texts (20 here) and sets the
    // length of each row.
    LobbyTextAnzahl
};

// The outer braces initialise the std::array aggregate, and the inner list holds the two rows.
// Texts ending in a space or colon, such as TextDeineIp, are meant to be followed by a value.
// TextProfilZuLang is followed by a count and then TextProfilAendern, which starts with ".\n".
// TextZitatAnfang and TextZitatEnde are the quote marks in each language.
inline constexpr std::array<std::array<std::string_view, LobbyTextAnzahl>, 2> LobbyTexte{{
    {"Spieler", "Neues Profil", "Bitte geben sie einen Namen ein für ein neues Profil.",
     "Zuschauer", "Spieleranzahl", "An wie vielen Brettern willst du ziehen?",
     "Klicke hier, um deine IP anzuzeigen.", "Deine IP ist ", "Willkommen bei Zorvan!",
     "Spieleinstellungen zurücksetzen", "Wollen Sie wirklich die Spieleinstellungen zurücksetzen?",
     "Das Spiel kann nicht gestartet werden, weil sich keine Spieler im Spiel befinden.",
     "Der Datenordner kann nicht angelegt werden: ", "Die Datei kann nicht geschrieben werden: ",
     "Der Name enthält Zeichen, die ein Profil nicht speichern kann: ",
     "Ein Profilname hat höchstens 255 Zeichen, dieser hat ", ".\nBitte ändern Sie den Namen.", "„",
     "“", "Bitte geben Sie einen Namen ein."},
    {"Player", "New profile", "Please enter a name for a new profile.", "Zuschauer",
     "Number of Players", "How many boards do you want to play?", "Click here to show your IP.",
     "Your IP is ", "Welcome to Zorvan!", "Reset settings",
     "Do you really want to reset the settings?",
     "The game can' be started, because there are no players in the game.",
     "The data folder cannot be created: ", "The file cannot be written: ",
     "The name contains characters that a profile cannot store: ",
     "A profile name holds at most 255 characters, this one has ", ".\nPlease change the name.",
     "\"", "\"", "Please enter a name."},
}};

// Status-bar hints of the main window's controls, [language][number]; the
// controls in this order: SpeedButton2, CheckBox3, CheckBox5, CheckBox4,
// CheckBox18, SpinEdit3, SpinEdit4, CheckBox6, CheckBox16, CheckBox9,
// CheckBox14, CheckBox15, CheckBox17, CheckBox19.
inline constexpr size_t HinweisAnzahl = 14;
// Position k here names the control whose hint is Hinweise[language][k], so this list and both
// hint rows must keep the same order and length.
inline constexpr std::array<std::string_view, HinweisAnzahl> HinweisSteuerelemente{
    "SpeedButton2", "CheckBox3",  "CheckBox5",  "CheckBox4",  "CheckBox18",
    "SpinEdit3",    "SpinEdit4",  "CheckBox6",  "CheckBox16", "CheckBox9",
    "CheckBox14",   "CheckBox15", "CheckBox17", "CheckBox19"};
// Same layout as LobbyTexte: row 0 German, row 1 English, HinweisAnzahl hints per row.
inline constexpr std::array<std::array<std::string_view, HinweisAnzahl>, 2> Hinweise{{
    {"Starte ein neues Netzwerk- oder Internetspiel oder nehme daran teil",
     "Tandem - geschlagene Figuren kann der Partner einsetzen",
     "Vierer - Bis zu vier Spieler spielen auf einem Brett",
     "Zauber - Jede Figur erhält spezielle Fähigkeiten",
     "Rollenspiel - Jede Figur erhält Panzerung, Erfahrung, Schadens- und Lebenspunkte",
     "Die Breite der Bretter", "Höhe/Länger der Bretter",
     "Ist es erlaubt, durch das Einsetzen einer Figur Matt zu setzen?",
     "Das Team auf dem Brett verliert, sobald einer des Teams Schachmatt ist",
     "Gleicht die Teams der Spieler automatisch aus",
     "Der König ist eine Figur wie jede andere auch und kann geschlagen werden",
     "Figuren explodieren auf einem 3x3 Quadrat beim Schlagen",
     "Die Figuren werden bis zum Rand des Brettes aufgestellt (bei größerer Breite)",
     "Vom linken Rand kann man sich zum rechten Rand bewegen und umgekehrt"},
    {"Start/Participate new network/internet-round",
     "Bughouse - captured pieces may be used by teammates",
     "Quad - Up to four players play on one board", "Mage - Every piece gains special abilities",
     "Roleplay - Every piece has Armor, Experience, Damage and Hitpoints", "Boardwidth",
     "Boardheight", "Is it allowed to checkmate by placing a piece?",
     "Checkmate of one of the teammates loses", "Balances the players teams",
     "The king may be captured", "Pieces explode on a 3x3 square when they capture another piece",
     "If the board is broader than normal: Pieces will be set up to the border",
     "The left side of the board is connected to the right side of the board"},
}};

// The text in the language of the program options (German for any other value).
inline std::string_view LobbyText(const TAnwendungsKontext& kontext, TLobbyTextNummer nummer) {
    // Any language value other than 1, for example 2 or 255, selects row 0, so the outer index
    // stays in range. nummer must be below LobbyTextAnzahl.
    return LobbyTexte[kontext.ProgrammOptionen.sprache == 1 ? 1 : 0][nummer];
}

}  // namespace zorvan
