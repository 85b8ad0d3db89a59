#pragma once
// The texts and numbers of the game window's actions: the draw actions in the
// rules' and in the message's numbering, the captions of the menu "Aktion",
// the questions of resignation, restart and quitting, and the status banner
// by game phase. UTF-8, indexed [language] with 0 German and 1 English.

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/spiel.h"

namespace zorvan {

// A draw action of the user, with its number for `RemisAktion` and its
// argument of the message ACT kind 0. The two numberings differ.
struct TRemisHandlung {
    int32_t regel;     // RemisAktion: 0 withdraw, 1 offer, 2 decline, 3 accept
    int32_t argument;  // ACT 0: 0 decline, 1 accept, 2 offer, 3 withdraw
};
inline constexpr TRemisHandlung RemisZurueckziehen{0, 3};
inline constexpr TRemisHandlung RemisAnbieten{1, 2};
inline constexpr TRemisHandlung RemisAblehnen{2, 0};
inline constexpr TRemisHandlung RemisAnnehmen{3, 1};

// ACT kinds.
inline constexpr int32_t AktArtRemis = 0;
inline constexpr int32_t AktArtAufgabe = 1;
inline constexpr int32_t AktArtPause = 2;
// A resignation carries no argument: its line stays empty.
inline constexpr int32_t KeinArgument = -1;

// Items of the menu "Aktion" by position.
inline constexpr int32_t EintragAufgeben = 0;
inline constexpr int32_t EintragRemisAnbieten = 1;
inline constexpr int32_t EintragRemisZurueck = 2;
inline constexpr int32_t EintragPause = 3;
inline constexpr int32_t EintragNeustart = 4;
inline constexpr int32_t EintragBretterMalen = 5;

// Image numbers of the main image list on the draw items.
inline constexpr int32_t BildRemisAblehnen = 13;
inline constexpr int32_t BildRemisAnnehmen = 14;
inline constexpr int32_t BildRemisZurueck = 15;

using TSprachText = std::array<std::string_view, 2>;

// The items' captions as the window layout has them.
inline constexpr std::array<std::string_view, 6> AktionsEintraege{
    "Aufgeben",        "Remis anbieten",     "Remisangebot zurückziehen",
    "Spiel pausieren", "Partie neu starten", "Bretter malen"};

inline constexpr TSprachText TextRemisAnbieten{"Remis anbieten", "Offer draw"};
inline constexpr TSprachText TextRemisZuruecknehmen{"Remisangebot zurücknehmen",
                                                    "Take back draw-offer"};
inline constexpr TSprachText TextRemisAnnehmen{"Remis annehmen", "Accept draw"};
inline constexpr TSprachText TextRemisAblehnen{"Remis ablehnen", "Decline draw-offer"};
inline constexpr TSprachText TextUnbekannt{"-unbekannt-", "-unknown-"};
inline constexpr TSprachText TextPausieren{"Spiel pausieren", "Pause game"};
inline constexpr TSprachText TextWeiterspielen{"Weiterspielen", "Resume"};

inline constexpr TSprachText TextAufgebenTitel{"Spiel Aufgeben", "Resign"};
inline constexpr TSprachText TextAufgebenFrage{"Möchten Sie wirklich aufgeben?",
                                               "Do you really want to resign?"};
inline constexpr TSprachText TextNeustartTitel{"Partie neu starten", "Restart"};
inline constexpr TSprachText TextNeustartFrage{"Wollen Sie die Partie wirklich neu starten?",
                                               "Do you really want to restart the game?"};
inline constexpr TSprachText TextBeendenTitel{"Spiel beenden", "Quit game"};
inline constexpr TSprachText TextBeendenFrage{"Soll das Spiel wirklich beendet werden?",
                                              "Do you really want to quit the game?"};

// The status banner by phase 0..5; empty: no banner.
inline constexpr std::array<TSprachText, 6> StatusTexte{{
    {"", ""},
    {"Das Spiel ist noch nicht gestartet", "The game hasn't startet yet"},
    {"Das Spiel ist pausiert", "The game ist paused"},
    {"Das Spiel ist beendet", "Game over"},
    {"Noch kein Spiel geladen (Menü > Partie > Laden)", "No match loaded (Menue > Match > Load)"},
    {"Verbindung zum Server wurde getrennt", "Lost server connection"},
}};

// The text in the language (German for any other value).
constexpr std::string_view InSprache(const TSprachText& text, uint8_t sprache) {
    return text[sprache == 1 ? 1 : 0];
}

// The banner text of a phase; empty for phase 0 and for an unknown phase.
constexpr std::string_view StatusText(TSpielPhase phase, uint8_t sprache) {
    return phase < StatusTexte.size() ? InSprache(StatusTexte[phase], sprache) : std::string_view();
}

// Margin of the banner's text.
inline constexpr int32_t BannerRand = 8;
inline constexpr int32_t BannerOben = 75;
inline constexpr int32_t BannerRahmenFarbe = 0x010101;

}  // namespace zorvan
