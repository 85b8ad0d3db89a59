/*
 * Tests how the host admits network messages: the greeting of a new connection, the answer to PW,
 * and the verdict VonVerbindungPruefen gives on each message a connection sends. That check may
 * also rewrite the message before relay and advance the connection's TVerbindungsZustand. THost
 * builds a two-seat match with Host and Anna in the lobby and a TServerLage that points at both.
 * Verbunden, NachPw, NachName and ImSpiel build connection states in login order, each adding to
 * the one before. Messages are lines ended by \r, parsed with Zerlegt and rebuilt with
 * NachrichtBauen, so rewrites can be compared as strings. The file ends with the client's check of
 * server messages, id bookkeeping and code validity.
 */
#include "protocol/annahme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nachrichttest.h"
#include "protocol/zugnachricht.h"
#include "rules/neuesspiel.h"

namespace zorvan {
namespace {

// Three fixed 32-character codes of letters with a trailing digit, so each passes CodeGueltig.
// CodeNeu belongs to no lobby entry.
const std::string CodeHost = "HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH0";
const std::string CodeAnna = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1";
const std::string CodeNeu = "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN2";

// A used lobby entry on team 1 whose list order equals its id.
TLobbySpieler Eintrag(const std::string& name, int32_t id, const std::string& code) {
    TLobbySpieler e;
    e.benutzt = true;
    e.name = name;
    e.id = id;
    e.team = 1;
    e.code = code;
    e.reihenfolge = id;
    return e;
}

// A host with its own entry (id 0) and Anna (id 1) in the lobby; in mode 2
// they sit at seats 0 and 1 of a two-player match.
struct THost {
    TLobbyListe lobby{Eintrag("Host", 0, CodeHost), Eintrag("Anna", 1, CodeAnna)};
    TTandemBrett spiel;
    TServerLage lage;

    // Seat i gets lobby id i and the matching code, which ties a connection's code to a seat when
    // MOVE and ACT are checked. The teams are 1 and 2, and teamAnzahl 2 bounds the team an RDY may
    // ask for.
    THost() {
        TSpielerListe liste(2);
        for (int32_t i = 0; i < 2; ++i) {
            liste[static_cast<size_t>(i)].name = i == 0 ? "Host" : "Anna";
            liste[static_cast<size_t>(i)].team = static_cast<int8_t>(i + 1);
            liste[static_cast<size_t>(i)].sitzNummer = i;
            liste[static_cast<size_t>(i)].lobbyId = i;
            liste[static_cast<size_t>(i)].code = i == 0 ? CodeHost : CodeAnna;
        }
        spiel.optionen = SpielOptionenStandard();
        NeuesSpiel(spiel, liste);
        lage.netzmodus = NetzLobby;
        lage.teamAnzahl = 2;
        lage.lobby = &lobby;
        lage.spiel = &spiel;
        lage.passwortNoetig = true;
        // A password is required by default; tests that want none set passwortNoetig to false.
        lage.passwort = "Gkfliqtw";
        // The greeting and PW compare the count of logged-in connections with this limit.
        lage.maxSpieler = 4;
    }
};

TVerbindungsZustand Verbunden(int32_t id) {
    TVerbindungsZustand z;
    z.id = id;
    return z;
}
// Adds what an accepted PW leaves behind: pwGesehen, angemeldet and the name.
TVerbindungsZustand NachPw(int32_t id, const std::string& name) {
    TVerbindungsZustand z = Verbunden(id);
    z.pwGesehen = true;
    z.angemeldet = true;
    z.name = name;
    return z;
}
// Adds the accepted NAME.
TVerbindungsZustand NachName(int32_t id, const std::string& name) {
    TVerbindungsZustand z = NachPw(id, name);
    z.nameGesehen = true;
    return z;
}
// Adds a code fixed by a first RDY. With id 1 and CodeAnna it stands for Anna's seat; with CodeNeu
// it stands for a player outside the match.
TVerbindungsZustand ImSpiel(int32_t id, const std::string& name, const std::string& code) {
    TVerbindungsZustand z = NachName(id, name);
    z.codeFest = true;
    z.code = code;
    return z;
}

// A move of the first piece on board 0 that belongs to the player.
TZug ZugVon(const TTandemBrett& spiel, int32_t spieler) {
    // The target is set to the origin square. The tests use the move to check who may send it, not
    // whether it is legal.
    for (const TFigur& f : spiel.bretter[0].figuren) {
        if (f.existiert && !f.inHand && f.besitzer == spieler) {
            TZug z;
            ZugInit(z);
            z.art = static_cast<int8_t>(f.art);
            z.spieler = spieler;
            z.typ = ZugArtBrett;
            z.von = {0, f.x, f.y, false};
            z.nach = {0, f.x, f.y, false};
            return z;
        }
    }
    // ADD_FAILURE marks the test as failed but still returns a default move, so the table of cases
    // can be built.
    ADD_FAILURE() << "no piece of player " << spieler;
    return {};
}

// Builds an RDY line from the given team, code and list order, with fixed values in the other
// lines. For example, Rdy("2", CodeNeu, "-1") gives RDY, 1, -1, 2, 1500, the code, 0, an empty
// line and -1, each ended by \r.
std::string Rdy(const std::string& team, const std::string& code, const std::string& ordnung) {
    return "RDY\r1\r-1\r" + team + "\r1500\r" + code + "\r0\r\r" + ordnung + "\r";
}

// The greeting depends on the mode, whether a password is needed, whether this is the own client,
// and the count of logged-in connections. AUTH 2 admits without a password, AUTH 0 asks for one,
// and OUT ends the connection with schliessen true. Local and editor modes give an empty answer.
TEST(Annahme, GreetingOfANewConnection) {
    struct Fall {
        const char* name;
        uint8_t modus;
        bool passwort;
        bool eigenerClient;
        int32_t angemeldet;  // logged-in connections before this one
        TAntwort erwartet;
    };
    const Fall faelle[] = {
        {"own client skips the password", NetzLobby, true, true, 0, {"AUTH\r2\r", false}},
        // A stranger connecting between listen and the own connect is the
        // first connection, yet must still give the password.
        {"stranger as first connection", NetzLobby, true, false, 0, {"AUTH\r0\r", false}},
        {"others give the password", NetzLobby, true, false, 2, {"AUTH\r0\r", false}},
        {"no password asked", NetzLobby, false, false, 1, {"AUTH\r2\r", false}},
        {"fourth of four fits", NetzLobby, false, false, 3, {"AUTH\r2\r", false}},
        {"fifth of four is full", NetzLobby, true, false, 4, {"OUT\r1\r", true}},
        {"game running", NetzSpiel, true, false, 1, {"OUT\r2\r", true}},
        {"no lobby open", NetzLokal, true, false, 1, {}},
        {"editor", NetzEditor, true, false, 1, {}},
    };
    // One host serves all cases; each case sets the mode, the password flag and the count before
    // greeting.
    THost host;
    for (const Fall& f : faelle) {
        host.lage.netzmodus = f.modus;
        host.lage.passwortNoetig = f.passwort;
        TVerbindungsZustand z = Verbunden(0);
        z.eigenerClient = f.eigenerClient;
        host.lage.angemeldet = f.angemeldet;
        EXPECT_EQ(Begruessung(host.lage, z), f.erwartet) << f.name;
    }
}

// Checks happen in order: the password, compared with case, then the version, which must read as
// 3, then the name. The name must be non-empty, at most 255 bytes and not equal to an existing
// lobby name, compared with case. Refusals are OUT 0 for the password, OUT 3 for the version and
// OUT 5 for the name.
TEST(Annahme, PasswordVersionAndNameDecideTheLogin) {
    struct Fall {
        const char* name;
        bool eigenerClient;
        std::string text;
        TAntwort erwartet;
    };
    // 256 bytes of 'n'; substr(1) gives the 255-byte name, which is still accepted.
    const std::string lang(256, 'n');
    const Fall faelle[] = {
        {"right password", false, "PW\rGkfliqtw\r3\r\rBert\r", {"AUTH\r1\r", false}},
        {"password of other case", false, "PW\rgkfliqtw\r3\r\rBert\r", {"OUT\r0\r", true}},
        {"empty password", false, "PW\r\r3\r\rBert\r", {"OUT\r0\r", true}},
        {"own client needs none", true, "PW\r\r3\r\rHost2\r", {"AUTH\r1\r", false}},
        {"password is checked first", false, "PW\rfalsch\r2\r\rAnna\r", {"OUT\r0\r", true}},
        {"version 2", false, "PW\rGkfliqtw\r2\r\rBert\r", {"OUT\r3\r", true}},
        {"version unreadable", false, "PW\rGkfliqtw\rdrei\r\rBert\r", {"OUT\r3\r", true}},
        {"name taken", false, "PW\rGkfliqtw\r3\r\rAnna\r", {"OUT\r5\r", true}},
        {"name differing in case", false, "PW\rGkfliqtw\r3\r\ranna\r", {"AUTH\r1\r", false}},
        {"empty name", false, "PW\rGkfliqtw\r3\r\r\r", {"OUT\r5\r", true}},
        {"name of 256 bytes", false, "PW\rGkfliqtw\r3\r\r" + lang + "\r", {"OUT\r5\r", true}},
        {"name of 255 bytes",
         false,
         "PW\rGkfliqtw\r3\r\r" + lang.substr(1) + "\r",
         {"AUTH\r1\r", false}},
    };
    // A password with a sign Windows-1252 lacks arrives as the client's
    // builder wrote it.
    {
        THost host;
        // A round trip through PwBauen, Zerlegt and PwLesen. Whatever encoding the builder picks,
        // the parsed text must still match the host's password.
        host.lage.passwort = "Schach\u2654";
        TVerbindungsZustand z = Verbunden(2);
        EXPECT_EQ(PwBeantworten(host.lage, z, PwLesen(Zerlegt(PwBauen("Schach\u2654", "B")))),
                  (TAntwort{"AUTH\r1\r", false}));
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        THost host;
        // Id 2 is new to the lobby, whose entries use ids 0 and 1.
        TVerbindungsZustand z = Verbunden(2);
        z.eigenerClient = f.eigenerClient;
        TNachricht n = Zerlegt(f.text);
        // The PW must first get past VonVerbindungPruefen; any refusal then comes from
        // PwBeantworten.
        ASSERT_EQ(VonVerbindungPruefen(host.lage, z, n), TUrteil::Annehmen);
        const TAntwort antwort = PwBeantworten(host.lage, z, PwLesen(n));
        EXPECT_EQ(antwort, f.erwartet);
        // A login sets angemeldet exactly when the answer keeps the connection, and only a
        // logged-in connection receives broadcasts.
        EXPECT_EQ(z.angemeldet, !f.erwartet.schliessen);
        EXPECT_EQ(EmpfaengtRundruf(z), !f.erwartet.schliessen);
        if (z.angemeldet) {
            EXPECT_EQ(z.name, PwLesen(n).name);
        }
    }
}

TEST(Annahme, SayIsRelayedWithTheSendersId) {
    THost host;
    TVerbindungsZustand z = ImSpiel(2, "Bert", CodeNeu);
    TNachricht n = Zerlegt("SAY\rHallo\r-1\r0\r-1\r");
    ASSERT_EQ(VonVerbindungPruefen(host.lage, z, n), TUrteil::Annehmen);
    EXPECT_EQ(NachrichtBauen(n), "SAY\rHallo\r2\r0\r-1\r");
}

// The host relays a chat text cut to what the chat input takes, 256
// characters (one wire byte each): no instance needs more to show it.
TEST(Annahme, SayTextIsCutToTheChatInputBeforeTheRelay) {
    const struct {
        const char* fall;
        std::string text;
        std::string weiter;
    } faelle[] = {
        {"256 stay", std::string(256, 'a'), std::string(256, 'a')},
        {"257", std::string(257, 'b'), std::string(256, 'b')},
        {"60,000", std::string(60000, 'c'), std::string(256, 'c')},
        {"signs outside ASCII", std::string(300, '\xE9'), std::string(256, '\xE9')},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        THost host;
        TVerbindungsZustand z = NachName(2, "Bert");
        TNachricht n = Zerlegt("SAY\r" + f.text + "\r-1\r0\r-1\r");
        ASSERT_EQ(VonVerbindungPruefen(host.lage, z, n), TUrteil::Annehmen);
        // EXPECT_TRUE instead of EXPECT_EQ stops a failure from printing texts of up to 60000
        // bytes. The size streamed after it shows where the cut fell.
        EXPECT_TRUE(NachrichtBauen(n) == "SAY\r" + f.weiter + "\r2\r0\r-1\r")
            << n.zeile(1).size() << " bytes";
    }
}

// Places count logged-in connections: the greeting refuses a newcomer only
// when they fill the places already, and the PW is refused when they filled
// up meanwhile (two newcomers greeted for the last place).
TEST(Annahme, PlacesCountLoggedInConnections) {
    const struct {
        const char* fall;
        int32_t angemeldet;  // logged-in connections, the own client included
        int32_t max;
        TAntwort gruss;
        TAntwort pw;
    } faelle[] = {
        {"nobody yet", 0, 2, {"AUTH\r2\r", false}, {"AUTH\r1\r", false}},
        {"the last place free", 3, 4, {"AUTH\r2\r", false}, {"AUTH\r1\r", false}},
        {"all places taken", 4, 4, {"OUT\r1\r", true}, {"OUT\r1\r", true}},
        {"fewer places than players", 5, 4, {"OUT\r1\r", true}, {"OUT\r1\r", true}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        THost host;
        host.lage.passwortNoetig = false;
        host.lage.angemeldet = f.angemeldet;
        host.lage.maxSpieler = f.max;
        TVerbindungsZustand z = Verbunden(5);
        // The greeting refuses with OUT 1 once angemeldet reaches maxSpieler; at 3 of 4 the last
        // place is still free.
        EXPECT_EQ(Begruessung(host.lage, z), f.gruss);
        TNachricht n = Zerlegt("PW\r\r3\r\rBert\r");
        ASSERT_EQ(VonVerbindungPruefen(host.lage, z, n), TUrteil::Annehmen);
        // PW is refused with OUT 1 on the same count, since places may have filled between the
        // greeting and the PW.
        EXPECT_EQ(PwBeantworten(host.lage, z, PwLesen(n)), f.pw);
        EXPECT_EQ(z.angemeldet, !f.pw.schliessen);
    }
}

// Every message a connection may not send is ignored: no verdict but
// Verwerfen, the message and the connection's state exactly as before.
// The rows that are taken show what the server relays.
TEST(Annahme, WhoMaySendWhat) {
    // Each case gives the sender's state, the mode, a text builder that may use the match's
    // pieces, the expected verdict and the relayed text.
    struct Fall {
        const char* name;
        TVerbindungsZustand zustand;
        uint8_t modus;
        std::function<std::string(const TTandemBrett&)> text;
        TUrteil urteil;
        std::string weiter;  // the relayed text of an accepted message ("" = as received)
        bool spielBeginnt = false;
    };
    // fest wraps a fixed text. zug builds a MOVE from the seat's first piece, optionally changed
    // before it is encoded.
    auto fest = [](std::string text) { return [text](const TTandemBrett&) { return text; }; };
    auto zug = [](int32_t spieler, std::function<void(TZug&)> aendern = {}) {
        return [=](const TTandemBrett& spiel) {
            TZug z = ZugVon(spiel, spieler);
            if (aendern) aendern(z);
            return ZugCode(z);
        };
    };
    // States for each stage: neu just connected, pw after PW, name after NAME, anna with Anna's id
    // 1 and code, fremd with a code that holds no seat.
    const TVerbindungsZustand neu = Verbunden(2);
    const TVerbindungsZustand pw = NachPw(2, "Bert");
    const TVerbindungsZustand name = NachName(2, "Bert");
    const TVerbindungsZustand anna = ImSpiel(1, "Anna", CodeAnna);
    const TVerbindungsZustand fremd = ImSpiel(2, "Bert", CodeNeu);
    const TUrteil V = TUrteil::Verwerfen, A = TUrteil::Annehmen;
    // Team 2 with CodeNeu and list order -1, a form the host relays unchanged.
    const std::string rdyNeu = Rdy("2", CodeNeu, "-1");
    const std::vector<Fall> faelle = {
        // Only the server sends these.
        {"AUTH", anna, NetzLobby, fest("AUTH\r1\r"), V, ""},
        {"OUT", anna, NetzLobby, fest("OUT\r0\r"), V, ""},
        {"SET", anna, NetzLobby, fest("SET\r" + std::string(45, '\r')), V, ""},
        {"GO", anna, NetzLobby, fest("GO\r"), V, ""},
        {"GO in the game", anna, NetzSpiel, fest("GO\r"), V, ""},
        // PW once, before login, in the lobby.
        {"PW after login", pw, NetzLobby, fest("PW\rGkfliqtw\r3\r\rBert\r"), V, ""},
        {"PW in the game", neu, NetzSpiel, fest("PW\rGkfliqtw\r3\r\rBert\r"), V, ""},
        // NAME once, after AUTH 1, with its PW's name.
        {"NAME before login", neu, NetzLobby, fest("NAME\r-1\rBert\r"), V, ""},
        {"NAME of another name", pw, NetzLobby, fest("NAME\r-1\rAnna\r"), V, ""},
        {"NAME empty, as if a player left", pw, NetzLobby, fest("NAME\r1\r\r"), V, ""},
        {"NAME twice", name, NetzLobby, fest("NAME\r-1\rBert\r"), V, ""},
        {"NAME with its PW's name", pw, NetzLobby, fest("NAME\r-1\rBert\r"), A, ""},
        // RDY: own entry after NAME; team clamped, list order reset, code checked.
        {"RDY before NAME", pw, NetzLobby, fest(rdyNeu), V, ""},
        {"RDY in the game", fremd, NetzSpiel, fest(rdyNeu), V, ""},
        {"RDY code too short", name, NetzLobby, fest(Rdy("1", "ABC", "-1")), V, ""},
        {"RDY code with a sign", name, NetzLobby,
         fest(Rdy("1", "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN-", "-1")), V, ""},
        {"RDY code of another entry", name, NetzLobby, fest(Rdy("1", CodeAnna, "-1")), V, ""},
        {"RDY first", name, NetzLobby, fest(rdyNeu), A, ""},
        {"RDY team above the teams", name, NetzLobby, fest(Rdy("9", CodeNeu, "-1")), A,
         Rdy("2", CodeNeu, "-1")},
        {"RDY team below 1", name, NetzLobby, fest(Rdy("-300", CodeNeu, "-1")), A,
         Rdy("1", CodeNeu, "-1")},
        {"RDY list order from a client", name, NetzLobby, fest(Rdy("1", CodeNeu, "0")), A,
         Rdy("1", CodeNeu, "-1")},
        {"RDY code fixed after the first", anna, NetzLobby, fest(Rdy("2", CodeNeu, "-1")), A,
         Rdy("2", CodeAnna, "-1")},
        // LEAV: own code only.
        {"LEAV of another's code", fremd, NetzLobby, fest("LEAV\r" + CodeAnna + "\r"), V, ""},
        {"LEAV before any RDY", name, NetzLobby, fest("LEAV\r" + CodeNeu + "\r"), V, ""},
        {"LEAV own code", anna, NetzLobby, fest("LEAV\r" + CodeAnna + "\r"), A, ""},
        // SAY: line 2 -1 (or unreadable), rewritten to the sender.
        {"SAY before login", neu, NetzLobby, fest("SAY\rx\r-1\r0\r-1\r"), V, ""},
        {"SAY posing as the system", anna, NetzLobby, fest("SAY\rx\r-3\r0\r-1\r"), V, ""},
        {"SAY posing as the host", anna, NetzLobby, fest("SAY\rx\r0\r0\r-1\r"), V, ""},
        {"SAY unreadable sender", anna, NetzSpiel, fest("SAY\rx\r?\r1\r2\r"), A,
         "SAY\rx\r1\r1\r2\r"},
        // MOVE and ACT: in the game, for a seat of the sender's own code.
        {"MOVE in the lobby", anna, NetzLobby, zug(1), V, ""},
        {"MOVE before the host's client took GO", anna, NetzLobby, zug(1), TUrteil::Zurueckhalten,
         "", true},
        {"MOVE before login", neu, NetzSpiel, zug(1), V, ""},
        {"MOVE for another seat", anna, NetzSpiel, zug(0), V, ""},
        {"MOVE for a seat beyond the match", anna, NetzSpiel,
         zug(1, [](TZug& z) { z.spieler = 2; }), V, ""},
        {"MOVE by a stranger to the match", fremd, NetzSpiel, zug(1), V, ""},
        {"MOVE with kind 300", anna, NetzSpiel,
         [&](const TTandemBrett& s) {
             TNachricht n = Zerlegt(ZugCode(ZugVon(s, 1)));
             n.zeileSetzen(1, "300");
             return NachrichtBauen(n);
         },
         V, ""},
        {"MOVE from board 256", anna, NetzSpiel,
         [&](const TTandemBrett& s) {
             TNachricht n = Zerlegt(ZugCode(ZugVon(s, 1)));
             n.zeileSetzen(4, "256");
             return NachrichtBauen(n);
         },
         V, ""},
        {"MOVE own seat", anna, NetzSpiel, zug(1), A, ""},
        {"ACT in the lobby", anna, NetzLobby, fest("ACT\r-1\r1\r1\r\r"), V, ""},
        {"ACT for another seat", anna, NetzSpiel, fest("ACT\r-1\r0\r1\r\r"), V, ""},
        {"ACT for seat -1", anna, NetzSpiel, fest("ACT\r-1\r-1\r1\r\r"), V, ""},
        {"ACT own seat", anna, NetzSpiel, fest("ACT\r7\r1\r0\r2\r"), A, "ACT\r1\r1\r0\r2\r"},
        // Keywords without effect never reach the rules; were they asked, no.
        {"DATA", anna, NetzSpiel, fest("DATA\r1\r2\r3\r4\r"), V, ""},
    };
    // A fresh host per case keeps one case's effects out of the next.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        THost host;
        host.lage.netzmodus = f.modus;
        host.lage.spielBeginnt = f.spielBeginnt;
        const std::string text = f.text(host.spiel);
        TNachricht n;
        // DATA is built directly from its command number and fields instead of being parsed, and
        // its rebuilt text is not compared below.
        if (f.name == std::string("DATA")) {
            n = {BefehlDATA, {"1", "2", "3", "4"}};
        } else {
            n = Zerlegt(text);
        }
        TVerbindungsZustand z = f.zustand;
        const TUrteil urteil = VonVerbindungPruefen(host.lage, z, n);
        EXPECT_EQ(urteil, f.urteil);
        if (urteil == TUrteil::Annehmen) {
            EXPECT_EQ(NachrichtBauen(n), f.weiter.empty() ? text : f.weiter);
        } else {
            // A message that is discarded or held back must leave the connection state exactly as
            // it was, compared by TVerbindungsZustand's equality.
            EXPECT_EQ(z, f.zustand);
            if (n.nummer != BefehlDATA) {
                EXPECT_EQ(NachrichtBauen(n), text);
            }
        }
    }
}

// Walks one connection through PW, NAME, RDY and LEAV, checking the flag each accepted step sets.
// A second PW after the first is discarded.
TEST(Annahme, AcceptedMessagesMoveTheConnectionOn) {
    THost host;
    TVerbindungsZustand z = Verbunden(2);
    TNachricht pw = Zerlegt("PW\rGkfliqtw\r3\r\rBert\r");
    ASSERT_EQ(VonVerbindungPruefen(host.lage, z, pw), TUrteil::Annehmen);
    EXPECT_TRUE(z.pwGesehen);
    TNachricht zweites = pw;
    EXPECT_EQ(VonVerbindungPruefen(host.lage, z, zweites), TUrteil::Verwerfen);  // once only
    // PwBeantworten is what completes the login that the NAME below depends on.
    ASSERT_EQ(PwBeantworten(host.lage, z, PwLesen(pw)).text, "AUTH\r1\r");

    TNachricht name = Zerlegt("NAME\r-1\rBert\r");
    ASSERT_EQ(VonVerbindungPruefen(host.lage, z, name), TUrteil::Annehmen);
    EXPECT_TRUE(z.nameGesehen);

    TNachricht rdy = Zerlegt(Rdy("2", CodeNeu, "-1"));
    ASSERT_EQ(VonVerbindungPruefen(host.lage, z, rdy), TUrteil::Annehmen);
    EXPECT_TRUE(z.codeFest);
    EXPECT_EQ(z.code, CodeNeu);

    TNachricht leav = Zerlegt("LEAV\r" + CodeNeu + "\r");
    EXPECT_EQ(VonVerbindungPruefen(host.lage, z, leav), TUrteil::Annehmen);
    // After LEAV the connection no longer receives broadcasts.
    EXPECT_FALSE(EmpfaengtRundruf(z));
    // Gone from the lobby, it can neither chat nor come back under its entry.
    for (const std::string& text : {Rdy("1", CodeNeu, "-1"), std::string("SAY\rx\r-1\r0\r-1\r"),
                                    std::string("NAME\r-1\rBert\r"), "LEAV\r" + CodeNeu + "\r"}) {
        TNachricht n = Zerlegt(text);
        EXPECT_EQ(VonVerbindungPruefen(host.lage, z, n), TUrteil::Verwerfen) << text;
    }
}

// VomServerPruefen is the client's check of a server message, given the match or null. An RDY team
// must lie in 1..4, and an unreadable team reads as 1. A MOVE needs a match, a seat inside it and
// a piece of that seat at the origin, on a valid board or tray place.
TEST(Annahme, ClientDropsWhatTheServerCannotHaveMeant) {
    THost host;
    struct Fall {
        const char* name;
        std::string text;
        bool mitSpiel;
        TUrteil urteil;
    };
    // Encodes a move of spieler's first piece but sends it as alsSpieler, to test ownership.
    auto zugText = [&](int32_t spieler, int32_t alsSpieler) {
        TZug z = ZugVon(host.spiel, spieler);
        z.spieler = alsSpieler;
        return ZugCode(z);
    };
    const TUrteil V = TUrteil::Verwerfen, A = TUrteil::Annehmen;
    const Fall faelle[] = {
        {"RDY team 0", Rdy("0", CodeAnna, "1000"), true, V},
        {"RDY team 5", Rdy("5", CodeAnna, "1000"), true, V},
        {"RDY team 4", Rdy("4", CodeAnna, "1000"), true, A},
        {"RDY team unreadable reads as 1", Rdy("x", CodeAnna, "1000"), true, A},
        {"MOVE of the mover's own piece", zugText(1, 1), true, A},
        {"MOVE of another player's piece", zugText(0, 1), true, V},
        {"MOVE for a player beyond the match", zugText(1, 5), true, V},
        {"MOVE without a match", zugText(1, 1), false, V},
        {"MOVE from an empty square", "MOVE\r0\r1\r1\r0\r4\r4\r0\r0\r4\r5\r0\r-1\r-1\r-1\r-1\r",
         true, V},
        {"MOVE from board 5", "MOVE\r0\r1\r1\r5\r0\r0\r0\r5\r0\r1\r0\r-1\r-1\r-1\r-1\r", true, V},
        {"MOVE from board 256", "MOVE\r0\r1\r1\r256\r0\r0\r0\r0\r0\r1\r0\r-1\r-1\r-1\r-1\r", true,
         V},
        {"MOVE from an empty tray place", "MOVE\r0\r1\r2\r0\r1\r0\r1\r0\r4\r4\r0\r-1\r-1\r-1\r-1\r",
         true, V},
        {"SAY", "SAY\rx\r1\r0\r-1\r", false, A},
        {"GO", "GO\r", false, A},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(VomServerPruefen(f.mitSpiel ? &host.spiel : nullptr, Zerlegt(f.text)), f.urteil)
            << f.name;
    }
}

// New ids are one past the highest open id, not the count: once 1 is gone, ids 0 and 2 give 3
// where the count would give 2.
TEST(Annahme, IdsStayWithTheirConnections) {
    std::vector<TVerbindungsZustand> offen{Verbunden(0), Verbunden(1), Verbunden(2)};
    // Connection 1 refused (no entry): it goes, nobody's id moves.
    offen.erase(offen.begin() + 1);
    EXPECT_EQ(NeueVerbindungsId(offen), 3);
    offen.push_back(Verbunden(NeueVerbindungsId(offen)));
    // The entry with id 2 is dropped by an empty-name NAME: ids above it move down.
    offen.erase(offen.begin() + 1);
    VerbindungsIdsSenken(offen, 2);
    ASSERT_EQ(offen.size(), 2u);
    EXPECT_EQ(offen[0].id, 0);
    EXPECT_EQ(offen[1].id, 2);
    // With no open connection the first id is 0.
    EXPECT_EQ(NeueVerbindungsId({}), 0);
}

// A valid code is exactly 32 ASCII letters or digits in either case. Non-ASCII bytes are refused
// even at 32 bytes, and so are a space, 31 or 33 signs, and the empty string.
TEST(Annahme, CodesAreThirtyTwoLettersAndDigits) {
    EXPECT_TRUE(CodeGueltig(CodeAnna));
    EXPECT_TRUE(CodeGueltig("abcdefghijklmnopqrstuvwxyz012345"));
    EXPECT_FALSE(CodeGueltig(CodeAnna + "X"));
    EXPECT_FALSE(CodeGueltig(CodeAnna.substr(1)));
    EXPECT_FALSE(CodeGueltig("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\xC3\xA4"));
    EXPECT_FALSE(CodeGueltig("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA A"));
    EXPECT_FALSE(CodeGueltig(""));
}

}  // namespace
}  // namespace zorvan
