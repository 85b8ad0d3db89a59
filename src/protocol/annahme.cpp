/*
 * Decides, for the server, what to do with each message a connection sends, and, for a client,
 * which server messages to accept. Each connection's TVerbindungsZustand moves through PW,
 * acceptance by PwBeantworten, NAME and RDY, which fixes its identity code, and then to MOVE or
 * ACT during a match. Checks return a verdict and may rewrite message lines so the server forwards
 * its own values, not the sender's. Begruessung answers a new connection, and the id helpers keep
 * connection ids dense.
 */
#include "protocol/annahme.h"

#include <algorithm>

#include "protocol/werte.h"
#include "protocol/zugnachricht.h"
#include "rules/abfragen.h"
#include "util/cp1252.h"

namespace zorvan {

namespace {

// Longest name a lobby entry holds, in wire bytes.
constexpr size_t NameGrenze = 255;

bool NameVergeben(const TLobbyListe* lobby, std::string_view name) {
    if (lobby == nullptr) return false;
    return std::any_of(lobby->begin(), lobby->end(),
                       [&](const TLobbySpieler& e) { return e.benutzt && e.name == name; });
}

bool CodeBeiAnderem(const TLobbyListe* lobby, std::string_view code, int32_t id) {
    if (lobby == nullptr) return false;
    return std::any_of(lobby->begin(), lobby->end(), [&](const TLobbySpieler& e) {
        return e.benutzt && e.id != id && e.code == code;
    });
}

// The player index of line `zeile` names a seat of the match held by this
// connection's identity code.
bool EigenerSitz(const TServerLage& lage, const TVerbindungsZustand& z, const TNachricht& n,
                 size_t zeile) {
    // The seat's stored code must equal this connection's code, so a client can act only for seats
    // taken under its own code.
    if (lage.spiel == nullptr || !z.codeFest) return false;
    const int32_t p = ZahlLesen(n.zeile(zeile), -1);
    if (p < 0 || static_cast<size_t>(p) >= lage.spiel->spieler.size()) return false;
    return lage.spiel->spieler[static_cast<size_t>(p)].code == z.code;
}

TUrteil SpielNachrichtPruefen(const TServerLage& lage, TVerbindungsZustand& z, TNachricht& n) {
    if (!z.angemeldet || !z.codeFest) return TUrteil::Verwerfen;
    // While a lobby is about to become a match, game messages are held back rather than dropped.
    if (lage.netzmodus == NetzLobby && lage.spielBeginnt) return TUrteil::Zurueckhalten;
    if (lage.netzmodus != NetzSpiel || !EigenerSitz(lage, z, n, 2)) return TUrteil::Verwerfen;
    if (n.nummer == BefehlMOVE) {
        TZug zug;
        std::string fehler;
        return ZugLesen(n, zug, fehler) ? TUrteil::Annehmen : TUrteil::Verwerfen;
    }
    n.zeileSetzen(1, ZahlText(z.id));
    return TUrteil::Annehmen;
}

TUrteil RdyPruefen(const TServerLage& lage, TVerbindungsZustand& z, TNachricht& n) {
    if (lage.netzmodus != NetzLobby || !z.angemeldet || !z.nameGesehen) return TUrteil::Verwerfen;
    if (z.codeFest) {
        n.zeileSetzen(5, LeitungsText(z.code));
    } else {
        const std::string code = ProgrammText(n.zeile(5), n.zeile(5).size());
        if (!CodeGueltig(code) || CodeBeiAnderem(lage.lobby, code, z.id)) {
            return TUrteil::Verwerfen;
        }
        z.codeFest = true;
        z.code = code;
    }
    const int32_t teams = std::max<int32_t>(1, lage.teamAnzahl);
    n.zeileSetzen(3, ZahlText(std::clamp(ZahlLesen(n.zeile(3), 1), 1, teams)));
    n.zeileSetzen(8, "-1");
    return TUrteil::Annehmen;
}

}  // namespace

TAntwort Begruessung(const TServerLage& lage, const TVerbindungsZustand& zustand) {
    if (lage.netzmodus == NetzLobby) {
        if (lage.angemeldet >= lage.maxSpieler) return {OutBauen(OutVoll), true};
        // A connection marked eigenerClient is never asked for the password.
        const bool mitPasswort = lage.passwortNoetig && !zustand.eigenerClient;
        return {AuthBauen(mitPasswort ? AuthPasswortNoetig : AuthOhnePasswort), false};
    }
    if (lage.netzmodus == NetzSpiel) return {OutBauen(OutLaeuftSchon), true};
    return {};
}

TUrteil VonVerbindungPruefen(const TServerLage& lage, TVerbindungsZustand& z, TNachricht& n) {
    switch (n.nummer) {
        case BefehlPW:
            if (z.pwGesehen || z.angemeldet || lage.netzmodus != NetzLobby) {
                return TUrteil::Verwerfen;
            }
            z.pwGesehen = true;
            return TUrteil::Annehmen;
        case BefehlNAME:
            // NAME must repeat the name accepted at login, and it is taken only once.
            if (!z.angemeldet || z.nameGesehen || NameLesen(n).name != z.name) {
                return TUrteil::Verwerfen;
            }
            z.nameGesehen = true;
            return TUrteil::Annehmen;
        case BefehlRDY:
            return RdyPruefen(lage, z, n);
        case BefehlLEAV:
            if (!z.angemeldet || !z.codeFest || LeavLesen(n) != z.code) return TUrteil::Verwerfen;
            z.angemeldet = false;  // it is leaving: nothing more from it, no broadcasts to it
            return TUrteil::Annehmen;
        case BefehlSAY:
            // SAY must name the client marker as its speaker. The marker is then replaced by the
            // connection id, and the text is cut to ChatLaenge bytes.
            if (!z.angemeldet || ZahlLesen(n.zeile(2), SagerClient) != SagerClient) {
                return TUrteil::Verwerfen;
            }
            n.zeileSetzen(2, ZahlText(z.id));
            if (n.zeile(1).size() > ChatLaenge) n.zeileSetzen(1, n.zeile(1).substr(0, ChatLaenge));
            return TUrteil::Annehmen;
        case BefehlMOVE:
        case BefehlACT:
            return SpielNachrichtPruefen(lage, z, n);
        default:  // AUTH, OUT, SET and GO come only from the server
            return TUrteil::Verwerfen;
    }
}

TAntwort PwBeantworten(const TServerLage& lage, TVerbindungsZustand& z, const TAnmeldung& a) {
    // Compared as it travels: a sign without a Windows-1252 code reaches the
    // server as "?" from the client too.
    const std::string erwartet = LeitungsText(lage.passwort);
    // The password is checked first, then version, name and capacity, so a wrong password is
    // reported before any other refusal.
    if (lage.passwortNoetig && !z.eigenerClient &&
        a.passwort != ProgrammText(erwartet, erwartet.size())) {
        return {OutBauen(OutPasswortFalsch), true};
    }
    if (a.version != Protokollversion) return {OutBauen(OutVersion), true};
    // Empty, overlong and taken names all get the same refusal.
    if (a.nameBytes == 0 || a.nameBytes > NameGrenze || NameVergeben(lage.lobby, a.name)) {
        return {OutBauen(OutNameVergeben), true};
    }
    if (lage.angemeldet >= lage.maxSpieler) return {OutBauen(OutVoll), true};
    z.angemeldet = true;
    z.name = a.name;
    return {AuthBauen(AuthAngenommen), false};
}

bool ZugBesitzerPasst(const TTandemBrett& spiel, const TZug& zug) {
    if (zug.spieler < 0 || static_cast<size_t>(zug.spieler) >= spiel.spieler.size()) return false;
    // The moving piece must exist and belong to the player named in the move; the slot is checked
    // against the board's piece count before indexing.
    const int32_t slot =
        FigurIndexAufFeld(spiel, zug.von.brett, TPunkt{zug.von.x, zug.von.y}, zug.von.inHand);
    if (slot < 0) return false;
    const TBrett& brett = spiel.bretter[static_cast<size_t>(zug.von.brett)];
    if (static_cast<size_t>(slot) >= brett.figuren.size()) return false;
    const TFigur& figur = brett.figuren[static_cast<size_t>(slot)];
    return figur.existiert && figur.besitzer == zug.spieler;
}

TUrteil VomServerPruefen(const TTandemBrett* spiel, const TNachricht& n) {
    if (n.nummer == BefehlRDY) {
        const int32_t team = ZahlLesen(n.zeile(3), 1);
        // Team numbers outside 1..4 are refused.
        return team >= 1 && team <= 4 ? TUrteil::Annehmen : TUrteil::Verwerfen;
    }
    if (n.nummer == BefehlMOVE) {
        TZug zug;
        std::string fehler;
        if (spiel == nullptr || !ZugLesen(n, zug, fehler)) return TUrteil::Verwerfen;
        return ZugBesitzerPasst(*spiel, zug) ? TUrteil::Annehmen : TUrteil::Verwerfen;
    }
    // All other server messages are accepted as they are.
    return TUrteil::Annehmen;
}

int32_t NeueVerbindungsId(std::span<const TVerbindungsZustand> offen) {
    int32_t id = 0;
    // The result is one more than the largest id in use, or 0 when none are open; ids 0 and 2 give
    // 3, so gaps are not refilled here.
    for (const auto& z : offen) id = std::max(id, z.id + 1);
    return id;
}

void VerbindungsIdsSenken(std::span<TVerbindungsZustand> offen, int32_t weg) {
    for (auto& z : offen) {
        // When connection weg closes, every higher id moves down by one, so ids stay contiguous
        // for NeueVerbindungsId.
        if (z.id > weg) --z.id;
    }
}

}  // namespace zorvan
