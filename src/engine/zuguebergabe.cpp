/*
 * Hands the computer thread's proposals over to the live match and resumes or pauses that thread.
 * A proposal is taken only while the match runs and is dropped when its game generation is old.
 * Otherwise an accepted draw is applied first, then the chosen entry and, failing that, the list
 * in order, each attempt rechecked against the live board. Every taking and every reset sends the
 * copy of the match again.
 */
#include "engine/zuguebergabe.h"

#include "rules/abfragen.h"
#include "rules/ausfuehrung.h"
#include "rules/partieende.h"
#include "rules/zugriff.h"

namespace zorvan {

namespace {

// The program's network modes (`Netzmodus`); in mode 2, a network game, every
// seat is a person, so the thread is never resumed there.
constexpr uint8_t ModusLokal = 0;
constexpr uint8_t ModusLobby = 1;
constexpr uint8_t ModusEditor = 3;

// The proposal still fits the live board: its computer to move, no move since.
bool NochAmZug(const TTandemBrett& spiel, const tmussmalen& vorschlag) {
    const TBrett* b = zugriff::Brett(spiel, vorschlag.brett);
    const TSpieler* p = zugriff::Spieler(spiel, vorschlag.spieler);
    return b != nullptr && p != nullptr && p->brett == vorschlag.brett &&
           b->amZug == vorschlag.spieler && b->mitschrift.anzahl == vorschlag.zugAnzahl;
}

// One entry of the list on the live match: the piece copied before execution.
bool EintragAusfuehren(TTandemBrett& spiel, const tmussmalen& vorschlag, size_t eintrag,
                       const TComputerNachZug& nachZug) {
    if (!NochAmZug(spiel, vorschlag)) return false;
    TBewerteterZug zug;
    if (!KiZugUebernehmen(spiel, vorschlag.brett, zug, vorschlag.zuege[eintrag])) return false;
    // Read before execution, because executing the move changes what stands on the source field;
    // the after-move routine gets the piece as it was.
    const TFigur figur =
        FigurAufFeld(spiel, vorschlag.brett, {zug.zug.von.x, zug.zug.von.y}, zug.zug.von.inHand);
    if (!ZugAusfuehrenWennErlaubt(spiel, zug.zug)) return false;
    if (nachZug) nachZug(figur, zug.zug);
    return true;
}

}  // namespace

bool ComputerVorschlagAnwenden(TTandemBrett& spiel, const tmussmalen& vorschlag,
                               uint64_t generation, const TComputerNachZug& nachZug,
                               const TComputerRemis& remis) {
    // A proposal from before a new game, restart or load carries an older generation and is
    // dropped without touching the match.
    if (vorschlag.generation != generation) return false;
    const TSpieler* p = zugriff::Spieler(spiel, vorschlag.spieler);
    if (p == nullptr) return false;
    // Applied before any move is tried, whether or not a move follows.
    if (vorschlag.remisAnnehmen && p->remisAngebot == 4) {
        if (remis) {
            remis(vorschlag.spieler);
        } else {
            RemisAktion(spiel, vorschlag.spieler, 3);
        }
    }
    const size_t anzahl = vorschlag.zuege.size();
    if (vorschlag.index >= 0 && static_cast<size_t>(vorschlag.index) < anzahl &&
        EintragAusfuehren(spiel, vorschlag, static_cast<size_t>(vorschlag.index), nachZug)) {
        return true;
    }
    // A negative, out-of-range or refused choice falls back to every entry from the first on.
    for (size_t i = 0; i < anzahl; ++i) {
        if (EintragAusfuehren(spiel, vorschlag, i, nachZug)) return true;
    }
    return false;
}

bool ComputerVorschlagAusfuehren(TComputerZieht& thread, TTandemBrett& spiel,
                                 uint64_t generation, const TComputerNachZug& nachZug,
                                 const std::function<void()>& kopieSenden,
                                 const TComputerRemis& remis) {
    if (spiel.phase != PhaseLaeuft) return false;
    tmussmalen vorschlag;
    if (!thread.VorschlagNehmen(vorschlag)) return false;
    const bool ausgefuehrt =
        ComputerVorschlagAnwenden(spiel, vorschlag, generation, nachZug, remis);
    // Sent whether or not a move was executed; when no proposal was taken, the function returns
    // earlier and sends nothing.
    if (kopieSenden) kopieSenden();
    return ausgefuehrt;
}

void ComputerUebergabeLeeren(TComputerZieht& thread, const TTandemBrett& spiel,
                             uint8_t eigenerSpieler, uint64_t generation) {
    thread.UebergabeLeeren();
    ComputerKopieSenden(thread, spiel, eigenerSpieler, generation);
}

void ComputerThreadPruefen(TComputerZieht& thread, const TTandemBrett& spiel, uint8_t netzmodus,
                           bool host, bool fortsetzen) {
    if (netzmodus == ModusEditor) return;
    if (!fortsetzen) {
        if (!thread.Beendet() && !thread.Pausiert()) thread.Pausieren();
        return;
    }
    const bool erlaubt = netzmodus == ModusLokal || (netzmodus == ModusLobby && host);
    if (erlaubt && ComputerSpielerAnzahl(spiel, -1) > 0 && !thread.Beendet() &&
        thread.Pausiert()) {
        thread.Fortsetzen();
    }
}

}  // namespace zorvan
