#pragma once
// Who may send what. The server judges every message from a connection
// against that connection's own state before it acts on it or relays it;
// a client checks what the server relays against its own match. Both are
// pure: the socket layer keeps one `TVerbindungsZustand` per connection and
// acts on the verdict.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lobby/eintraege.h"
#include "lobby/kontext.h"
#include "lobby/lobbyspieler.h"
#include "protocol/befehle.h"
#include "protocol/nachrichten.h"
#include "rules/spiel.h"

namespace zorvan {

// What the server knows about one connection.
struct TVerbindungsZustand {
    bool eigenerClient = false;  // the host's own client, known by its socket
    bool pwGesehen = false;      // a PW was handled; no second one is
    bool angemeldet = false;     // AUTH 1 went out: it takes part and hears broadcasts
    bool nameGesehen = false;    // its NAME was taken
    std::string name;            // the name of its PW (UTF-8)
    int32_t id = -1;             // its lobby id, written into relayed SAY and ACT
    bool codeFest = false;       // its first RDY fixed the identity code
    std::string code;

    friend bool operator==(const TVerbindungsZustand&, const TVerbindungsZustand&) = default;
};

// The host's side of things that the rules look at.
struct TServerLage {
    uint8_t netzmodus = NetzLokal;
    bool spielBeginnt = false;  // GO went out; the host's own client has not taken it yet
    uint8_t teamAnzahl = 2;     // `SpielOptionen.TeamAnzahl`
    const TLobbyListe* lobby = nullptr;
    const TTandemBrett* spiel = nullptr;  // the live match, in mode 2
    bool passwortNoetig = false;          // `CheckBox1`
    std::string passwort;                 // `Edit2` (UTF-8)
    int32_t maxSpieler = 4;               // `SpinEdit1`
    int32_t angemeldet = 0;  // logged-in connections, the host's own client included
};

enum class TUrteil {
    Verwerfen,      // ignore it, without reply
    Annehmen,       // act on it (lines may have been rewritten for the relay)
    Zurueckhalten,  // keep it and ask again once the host's own client runs the game
};

// A reply to one connection; after an OUT the server closes that connection.
struct TAntwort {
    std::string text;
    bool schliessen = false;

    friend bool operator==(const TAntwort&, const TAntwort&) = default;
};

// Whether broadcasts go to this connection.
inline bool EmpfaengtRundruf(const TVerbindungsZustand& z) {
    return z.angemeldet;
}

// The first message to a new connection: AUTH 0 (password needed) or AUTH 2 in
// the lobby while a place is free, OUT 1 when the logged-in connections fill
// the maximum, OUT 2 while a game runs, nothing in other modes. A connection
// that has not logged in holds no place. Only the host's own client, known by
// its socket, skips the password.
TAntwort Begruessung(const TServerLage& lage, const TVerbindungsZustand& zustand);

// Judges a message from a connection; keeps the connection's state and
// rewrites lines the relay needs (SAY sender and text cut to `ChatLaenge`, ACT
// sender, RDY team, list order and code). After its LEAV a connection counts
// as logged out.
TUrteil VonVerbindungPruefen(const TServerLage& lage, TVerbindungsZustand& zustand,
                             TNachricht& nachricht);

// The answer to an accepted PW: OUT 0 wrong password, OUT 3 other version,
// OUT 5 a name empty, longer than 255 bytes or taken (case-sensitive), OUT 1
// when the places filled up since the greeting, else AUTH 1, after which the
// connection counts as logged in.
TAntwort PwBeantworten(const TServerLage& lage, TVerbindungsZustand& zustand,
                       const TAnmeldung& anmeldung);

// Judges a message from the server: a RDY with a team outside 1..4, and a MOVE
// whose moving piece does not belong to its player (or that does not read, or
// arrives without a match), are dropped.
TUrteil VomServerPruefen(const TTandemBrett* spiel, const TNachricht& nachricht);

// The piece on the move's source (board square or tray place) exists and
// belongs to the move's player.
bool ZugBesitzerPasst(const TTandemBrett& spiel, const TZug& zug);

// Lobby ids of connections: a new one takes the next id above all open ones;
// when the entry with id `weg` is dropped (NAME with an empty name) the ids
// above it move down by one, as every instance does with its entries.
int32_t NeueVerbindungsId(std::span<const TVerbindungsZustand> offen);
void VerbindungsIdsSenken(std::span<TVerbindungsZustand> offen, int32_t weg);

}  // namespace zorvan
