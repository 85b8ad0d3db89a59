#pragma once
// Builders and readers of the login, lobby, chat and action messages. Builders
// take program texts (UTF-8) and write Windows-1252 lines without CR or LF;
// readers give every unreadable line its field's default.

#include <cstdint>
#include <string>
#include <string_view>

#include "lobby/lobbyspieler.h"
#include "protocol/befehle.h"

namespace zorvan {

// Sent in PW and required by the server.
inline constexpr int32_t Protokollversion = 3;

// AUTH codes.
inline constexpr int32_t AuthPasswortNoetig = 0;
inline constexpr int32_t AuthAngenommen = 1;
inline constexpr int32_t AuthOhnePasswort = 2;
// OUT codes.
inline constexpr int32_t OutPasswortFalsch = 0;
inline constexpr int32_t OutVoll = 1;
inline constexpr int32_t OutLaeuftSchon = 2;
inline constexpr int32_t OutVersion = 3;
inline constexpr int32_t OutNameVergeben = 5;

// Longest chat text in characters (one wire byte each): what the chat input
// takes. The host relays a longer SAY cut to it, and a client shows no more.
inline constexpr size_t ChatLaenge = 256;

// SAY senders beyond connection indexes.
inline constexpr int32_t SagerClient = -1;  // a client's own line, before the relay
inline constexpr int32_t SagerSystem = -3;  // the host's start and countdown lines

// ACT kinds.
inline constexpr int32_t AktionRemis = 0;
inline constexpr int32_t AktionAufgabe = 1;
inline constexpr int32_t AktionPause = 2;
// A pass of hand pieces to team-mates: the argument is the slot of a piece in
// the player's hand on his board, or -1 (`AlleHandfiguren`) for all of them.
inline constexpr int32_t AktionWeitergabe = 3;
// The argument of a pass whose line does not read as a number: no piece.
inline constexpr int32_t WeitergabeUnlesbar = -2;

std::string AuthBauen(int32_t code);
std::string OutBauen(int32_t code);
std::string GoBauen();
// Password, `Protokollversion`, an empty reserved line, the player name.
std::string PwBauen(std::string_view passwort, std::string_view name);
std::string NameBauen(int32_t id, std::string_view name);
// Ready, id, team, rating, code, spectator, reserved, list order of the entry.
std::string RdyBauen(const TLobbySpieler& eintrag);
std::string SayBauen(std::string_view text, int32_t sender, int32_t bereich, int32_t ziel);
std::string LeavBauen(std::string_view code);
// The argument line stays empty for a resignation.
std::string ActBauen(int32_t sender, int32_t spieler, int32_t art, int32_t argument);

// Line 1 of AUTH and OUT; -1 when unreadable.
int32_t CodeLesen(const TNachricht& nachricht);

struct TAnmeldung {
    std::string passwort;  // UTF-8
    int32_t version = 1;
    std::string name;      // UTF-8
    size_t nameBytes = 0;  // length of the name on the wire

    friend bool operator==(const TAnmeldung&, const TAnmeldung&) = default;
};
TAnmeldung PwLesen(const TNachricht& nachricht);

struct TNamensMeldung {
    int32_t id = -1;
    std::string name;  // empty: the player with this id has gone

    friend bool operator==(const TNamensMeldung&, const TNamensMeldung&) = default;
};
TNamensMeldung NameLesen(const TNachricht& nachricht);

// The RDY fields into the entry; other fields of the entry stay. The reserved
// line is not read, the code is kept to 255 wire bytes.
void RdyLesen(const TNachricht& nachricht, TLobbySpieler& eintrag);

struct TChatZeile {
    std::string text;  // UTF-8
    int32_t sender = -2;
    int32_t bereich = 0;  // 0 everybody, 1 a team, 2 one player
    int32_t ziel = -1;

    friend bool operator==(const TChatZeile&, const TChatZeile&) = default;
};
// The text is cut to `ChatLaenge` characters.
TChatZeile SayLesen(const TNachricht& nachricht);

// LEAV's identity code (UTF-8).
std::string LeavLesen(const TNachricht& nachricht);

struct TAktion {
    int32_t sender = -1;
    int32_t spieler = -1;
    int32_t art = -1;
    int32_t argument = -1;

    friend bool operator==(const TAktion&, const TAktion&) = default;
};
// Unreadable lines give -1, but a pass's argument gives `WeitergabeUnlesbar`:
// -1 would pass the whole hand.
TAktion AktionLesen(const TNachricht& nachricht);

}  // namespace zorvan
