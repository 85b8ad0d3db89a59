/*
 * Replays a loaded game once and keeps, for each move, a snapshot of the match without its move
 * list, the end of that move's text in one shared notation string, and a value. The readers
 * rebuild position i, chart series, notation and move text from those shared parts. AnalyseZuGross
 * is meant to be checked before AnalyseSpeicherFuellen, and the readers work on the filled store.
 * The file also builds the user messages for a game that is too long or damaged.
 */
#include "game/analysespeicher.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/suche.h"
#include "rules/ausfuehrung.h"
#include "rules/gueltigkeit.h"
#include "rules/notation.h"
#include "rules/zugriff.h"

namespace zorvan {

// Per snapshot it counts the match, its players, the bytes of dunkel.sichtbar and each board's
// pieces, squares and seats. The move lists grow as a triangle. For n = 3, the lists hold 1 + 2 +
// 3 = 6 moves each, two lists, so 12 TZug. For zero or negative n the estimate is 0, so such a
// game is never refused.
uint64_t AnalyseSpeicherSchaetzung(const TTandemBrett& start, int32_t n) {
    if (n <= 0) return 0;
    uint64_t stellung = sizeof(TTandemBrett) + start.spieler.size() * sizeof(TSpieler) +
                        start.dunkel.sichtbar.size();
    for (const TBrett& b : start.bretter) {
        stellung += sizeof(TBrett) + b.figuren.size() * sizeof(TFigur) +
                    b.feld.size() * sizeof(int16_t) + b.sitze.size() * sizeof(int32_t);
    }
    const uint64_t zuege = static_cast<uint64_t>(n);
    // Snapshot k holds k moves in the board lists and k in the piece lists.
    const uint64_t listen = 2 * sizeof(TZug) * (zuege * (zuege + 1) / 2);
    return zuege * (stellung + sizeof(TAnalyseTandemBrett) + sizeof(double)) + listen;
}

bool AnalyseZuGross(const TTandemBrett& start, int32_t n) {
    // Strictly greater, so an estimate exactly at the limit is still accepted.
    return AnalyseSpeicherSchaetzung(start, n) > AnalyseSpeicherGrenze;
}

std::string AnalyseZuLangText(int32_t n, uint8_t sprache) {
    if (sprache == 1) return "The game is too long to replay: " + std::to_string(n) + " moves.";
    return "Die Partie ist zu lang zum Nachspielen: " + std::to_string(n) + " Züge.";
}

namespace {

// The name of a square of the move's board; none when the square lies off it
// or the game has no such board.
std::optional<std::string> FeldAufBrett(const TBrett* brett, const TZugFeld& feld) {
    // A null board comes from a board index the match does not have.
    if (brett == nullptr || !PunktImBereich(*brett, {feld.x, feld.y})) return std::nullopt;
    return FeldName({feld.x, feld.y}, brett->breite);
}

// The move's squares: "b1-c5", for a drop from the hand "~c4". A square off
// the board has no name and is said to be off it, in words.
std::string ZugFelder(const TBrett* brett, const TZug& zug, bool englisch) {
    const std::optional<std::string> von = FeldAufBrett(brett, zug.von);
    const std::optional<std::string> nach = FeldAufBrett(brett, zug.nach);
    const bool hand = zug.von.inHand;
    // With a named target: "b1-c5", or "~c4" for a drop from the hand, whatever the source square
    // holds.
    if (nach && (hand || von)) return (hand ? "~" : *von + "-") + *nach;
    const std::string aussen = englisch ? "off the board" : "außerhalb des Bretts";
    // A move with neither square named, and not from the hand, is described by the off-board
    // phrase alone.
    if (!hand && !von && !nach) return aussen;
    // Otherwise each missing name becomes the phrase, for example "from off the board to c4" or
    // "from the hand to off the board".
    if (englisch)
        return "from " + (hand ? "the hand" : von.value_or(aussen)) + " to " +
               nach.value_or(aussen);
    return (hand ? "aus der Hand" : "von " + von.value_or(aussen)) + " nach " +
           nach.value_or(aussen);
}

// The move's board, when the match has several and has that board, and its squares.
std::string ZugOrte(const TTandemBrett& spiel, const TZug& zug, bool englisch) {
    const TBrett* brett = zugriff::Brett(spiel, zug.von.brett);
    const std::string felder = ZugFelder(brett, zug, englisch);
    // The board is named only when the match has at least two boards and this move's board exists.
    // Index 1 reads "board 2, b1-c5".
    if (spiel.brettAnzahl < 2 || brett == nullptr) return felder;
    return (englisch ? "board " : "Brett ") + std::to_string(zug.von.brett + 1) + ", " + felder;
}

}  // namespace

// Reports only the first refused index, which is the smallest because indices are pushed in order.
// For example, with n = 40 and refused {12, 30} the message says 38 of 40 replayed and names move
// 13. An index outside the saved list gives an empty text.
std::string AnalyseBeschaedigtText(const TAnalyseSpeicher& speicher, uint8_t sprache) {
    if (speicher.abgewiesen.empty()) return {};
    const int32_t erster = speicher.abgewiesen.front();
    const auto& zuege = speicher.start.mitschrift.zuege;
    if (erster < 0 || static_cast<size_t>(erster) >= zuege.size()) return {};
    const bool englisch = sprache == 1;
    const int32_t n = speicher.Zuege();
    const std::string anteil =
        std::to_string(n - static_cast<int32_t>(speicher.abgewiesen.size())) +
        (englisch ? " of " : " von ") + std::to_string(n);
    const std::string zug = std::to_string(erster + 1) + " (" +
                            ZugOrte(speicher.start, zuege[static_cast<size_t>(erster)], englisch) +
                            ").";
    if (englisch) {
        return "The game is damaged: only " + anteil +
               " moves could be replayed. The first move refused is move " + zug;
    }
    return "Die Partie ist beschädigt: Nur " + anteil +
           " Zügen ließen sich nachspielen. Der erste abgewiesene Zug ist Zug " + zug;
}

int32_t AnalyseProzent(int32_t i, int32_t n) {
    // max(1, n) keeps n = 0 from dividing by zero. nearbyint under the default rounding rounds
    // halves to even, so 1 of 8 gives 12.5, shown as 12.
    const double anteil = static_cast<double>(i) / std::max(1, n) * 100.0;
    return static_cast<int32_t>(std::nearbyint(anteil));
}

std::string AnalyseText(int32_t position, int32_t n, uint8_t sprache) {
    if (sprache == 1) return "Move " + std::to_string(position) + " of " + std::to_string(n);
    return "Zug " + std::to_string(position) + " von " + std::to_string(n);
}

// Out of range gives an empty match. The snapshot's move list is rebuilt as the first
// zuegeAusgefuehrt entries of the shared executed list. The count is clamped to 0 and to that
// list's size.
TTandemBrett AnalyseStellung(const TAnalyseSpeicher& speicher, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= speicher.stellungen.size()) return {};
    const TAnalyseTandemBrett& s = speicher.stellungen[static_cast<size_t>(i)];
    TTandemBrett stellung = s.stellung;
    const size_t anzahl = std::min(static_cast<size_t>(std::max(s.zuegeAusgefuehrt, 0)),
                                   speicher.ausgefuehrt.zuege.size());
    stellung.mitschrift.zuege.assign(
        speicher.ausgefuehrt.zuege.begin(),
        speicher.ausgefuehrt.zuege.begin() + static_cast<std::ptrdiff_t>(anzahl));
    stellung.mitschrift.anzahl = static_cast<int32_t>(anzahl);
    return stellung;
}

// For i = 2 the series is x {1, 2, 3} with values werte[0..2], for the player stored with snapshot
// 2. It needs both a snapshot and a value at i, otherwise the series stays empty.
TChart AnalyseReihe(const TAnalyseSpeicher& speicher, int32_t i) {
    TChart reihe;
    if (i < 0 || static_cast<size_t>(i) >= speicher.stellungen.size() ||
        static_cast<size_t>(i) >= speicher.werte.size()) {
        return reihe;
    }
    reihe.anzahl = i + 1;
    reihe.x.resize(static_cast<size_t>(i) + 1);
    for (int32_t k = 0; k <= i; ++k) reihe.x[static_cast<size_t>(k)] = k + 1;
    reihe.y.assign(speicher.werte.begin(), speicher.werte.begin() + i + 1);
    reihe.spieler = speicher.stellungen[static_cast<size_t>(i)].spieler;
    return reihe;
}

std::string AnalyseNotation(const TAnalyseSpeicher& speicher, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= speicher.stellungen.size()) return {};
    const size_t ende = std::min(speicher.stellungen[static_cast<size_t>(i)].notationEnde,
                                 speicher.notation.size());
    return speicher.notation.substr(0, ende);
}

std::string AnalyseZugtext(const TAnalyseSpeicher& speicher, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= speicher.stellungen.size()) return {};
    // Ends only grow from move to move, and for k = -1 the start is 0.
    auto ende = [&](int32_t k) {
        return k < 0 ? size_t{0}
                     : std::min(speicher.stellungen[static_cast<size_t>(k)].notationEnde,
                                speicher.notation.size());
    };
    // The min keeps the length from going negative. A refused move has the same end as the move
    // before it, so its text is empty.
    const size_t von = std::min(ende(i - 1), ende(i));
    return speicher.notation.substr(von, ende(i) - von);
}

bool AnalyseSpeicherFuellen(
    TAnalyseSpeicher& speicher, TTandemBrett& spiel,
    const std::function<std::string(const TTandemBrett&, const TZug&)>& notation,
    const std::string& trenner, const std::function<void(int32_t, int32_t)>& fortschritt) {
    // The start is copied before the live list is emptied, so it keeps the saved moves and Zuege()
    // counts them. The store is cleared even when n is 0.
    speicher.start = spiel;
    speicher.stellungen.clear();
    speicher.notation.clear();
    speicher.werte.clear();
    speicher.abgewiesen.clear();
    MitschriftLeeren(speicher.ausgefuehrt);
    const int32_t n = speicher.Zuege();
    if (n <= 0) return false;
    // Sized up front so that each index is written once, including refused moves.
    speicher.stellungen.resize(static_cast<size_t>(n));
    speicher.werte.resize(static_cast<size_t>(n));
    // The live match replays with an empty list, so the rules write the executed moves anew.
    MitschriftLeeren(spiel.mitschrift);
    for (int32_t i = 0; i < n; ++i) {
        // Called before each move, so the last call is (n - 1, n).
        if (fortschritt) fortschritt(i, n);
        TZug zug = speicher.start.mitschrift.zuege[static_cast<size_t>(i)];
        // A refused move is passed over; its snapshot keeps the position before it.
        if (ZugAusfuehrenWennErlaubt(spiel, zug)) {
            // The text is taken from the match after the move.
            speicher.notation += notation(spiel, zug) + trenner;
        } else {
            speicher.abgewiesen.push_back(i);
        }
        TAnalyseTandemBrett& s = speicher.stellungen[static_cast<size_t>(i)];
        s.notationEnde = speicher.notation.size();
        // The match's own list is kept once, in the store, not in every snapshot.
        TMitschrift liste = std::move(spiel.mitschrift);
        spiel.mitschrift = {};
        s.stellung = spiel;
        spiel.mitschrift = std::move(liste);
        s.zuegeAusgefuehrt = spiel.mitschrift.anzahl;
        // The value is taken for the first seat of the move's board. It is -1 when the board index
        // is invalid or the board has no seats.
        int32_t p = -1;
        if (zug.von.brett >= 0 && static_cast<size_t>(zug.von.brett) < spiel.bretter.size()) {
            const TBrett& b = spiel.bretter[static_cast<size_t>(zug.von.brett)];
            if (!b.sitze.empty()) p = b.sitze[0];
        }
        s.spieler = p;
        speicher.werte[static_cast<size_t>(i)] = Bewertung(spiel, p, 0);
    }
    // The executed list is kept once; every snapshot reads its first part.
    speicher.ausgefuehrt = spiel.mitschrift;
    return speicher.abgewiesen.empty();
}

}  // namespace zorvan
