/*
 * Target squares of pieces all come from one visitor, FuerZielFelder, so the plain list, the
 * ray-trimmed candidate list and the legal-move counters visit squares in the same order. The
 * counters turn each candidate into a move and pass it to ZugPruefen in trial mode, optionally
 * stopping at the first legal one. The ray helpers build on felder::Zwischen and stop at the first
 * occupied square or the board edge.
 */
#include "rules/zielfelder.h"

#include <cstdlib>

#include "rules/felder.h"
#include "rules/legalitaet.h"
#include "rules/probe.h"
#include "rules/zugliste.h"
#include "rules/zugriff.h"

namespace zorvan {

namespace {

// Half-open bounds: on size (8, 8), (7, 7) is inside and (8, 0) is not. Only rays are clipped with
// it; pawn, knight and king targets are passed on unchecked.
bool AufFlaeche(TPunkt p, TPunkt groesse) {
    return p.x >= 0 && p.y >= 0 && p.x < groesse.x && p.y < groesse.y;
}

// The board whose occupied squares end the rays of candidate moves: none on a
// cylinder, where a target behind a piece may be reached the other way round.
const TBrett* RaySperre(const TTandemBrett& spiel, const TBrett& brett) {
    return spiel.optionen.Zylinder ? nullptr : &brett;
}

// Calls f(square) for each target square in the order of ZielFelder; stops
// when f returns false. With a board `sperre` the rays of bishops, rooks and
// queens end at its first occupied square: on a flat board every square
// behind it is blocked, so no move there can pass the legality test.
template <class F>
void FuerZielFelder(const TFigur& figur, TPunkt groesse, TPunkt richtung, F&& f,
                    const TBrett* sperre = nullptr) {
    // A piece in hand offers every square, occupied or not, x outer and y inner, the same order as
    // the feld index x * hoehe + y; the legality test rejects the unusable ones.
    if (figur.inHand) {
        for (int32_t x = 0; x < groesse.x; ++x) {
            for (int32_t y = 0; y < groesse.y; ++y) {
                if (!f(TPunkt{x, y})) return;
            }
        }
        return;
    }
    const TPunkt q{figur.x, figur.y};
    // The occupied square itself is still reported, as a possible capture, before the ray breaks;
    // false means f asked to stop, which also skips the queen's rook rays.
    auto strahlen = [&](const TPunkt(&richtungen)[4]) {
        for (const TPunkt r : richtungen) {
            for (TPunkt p{q.x + r.x, q.y + r.y}; AufFlaeche(p, groesse);
                 p = {p.x + r.x, p.y + r.y}) {
                if (!f(p)) return false;
                if (sperre != nullptr && FeldBesetzt(*sperre, p)) break;
            }
        }
        return true;
    };
    switch (figur.art) {
        case Bauer: {
            // The two side squares are the forward diagonals: direction (0, 1) gives (1, 1) and
            // (-1, 1), direction (1, 0) gives (1, 1) and (1, -1). With direction (0, 0) all three
            // targets are the pawn's own square.
            const TPunkt d = richtung;
            TPunkt seite1 = d;
            TPunkt seite2 = d;
            if (d.x != 0) {
                seite1.y = 1;
                seite2.y = -1;
            }
            if (d.y != 0) {
                seite1.x = 1;
                seite2.x = -1;
            }
            if (!f(TPunkt{q.x + d.x, q.y + d.y}) || !f(TPunkt{q.x + seite1.x, q.y + seite1.y}) ||
                !f(TPunkt{q.x + seite2.x, q.y + seite2.y})) {
                return;
            }
            // The double step is offered only while the pawn's own move list is empty.
            if (figur.mitschrift.anzahl == 0) f(TPunkt{q.x + 2 * d.x, q.y + 2 * d.y});
            return;
        }
        case Springer:
            for (const TPunkt s : felder::SpringerSchritte) {
                if (!f(TPunkt{q.x + s.x, q.y + s.y})) return;
            }
            return;
        case Laeufer:
            strahlen(felder::LaeuferRichtungen);
            return;
        case Turm:
            strahlen(felder::TurmRichtungen);
            return;
        case Dame:
            if (strahlen(felder::LaeuferRichtungen)) strahlen(felder::TurmRichtungen);
            return;
        case Koenig:
            // Eight single steps from Richtungen entries 1 to 8, then entries 2, 4, 6 and 8 at
            // distance two: 12 targets, the bound ZielFelderMaximum gives for a king.
            for (size_t i = 1; i <= 8; ++i) {
                if (!f(TPunkt{q.x + Richtungen[i].x, q.y + Richtungen[i].y})) return;
            }
            for (size_t i = 2; i <= 8; i += 2) {
                if (!f(TPunkt{q.x + 2 * Richtungen[i].x, q.y + 2 * Richtungen[i].y})) return;
            }
            return;
        default:
            return;
    }
}

// Legal moves of the piece in trial mode; with `ersterGenuegt` it stops at the
// first.
int32_t LegaleZuege(const TTandemBrett& spiel, const TFigur& figur, bool ersterGenuegt) {
    // The move keeps the from-square and board set by ZugAusFigur; only nach is overwritten per
    // target. An invalid board or owner index yields 0.
    const TBrett* brett = zugriff::Brett(spiel, figur.brett);
    const TSpieler* besitzer = zugriff::Spieler(spiel, figur.besitzer);
    if (brett == nullptr || besitzer == nullptr) return 0;
    TZug zug;
    ZugAusFigur(zug, figur);
    int32_t anzahl = 0;
    FuerZielFelder(
        figur, {brett->breite, brett->hoehe}, besitzer->richtung,
        [&](TPunkt ziel) {
            zug.nach.x = ziel.x;
            zug.nach.y = ziel.y;
            if (ZugPruefen(spiel, figur, zug, ModusProbe)) ++anzahl;
            // Returning false stops the visitor once one legal move is found in first-only mode.
            return !(ersterGenuegt && anzahl > 0);
        },
        RaySperre(spiel, *brett));
    return anzahl;
}

// Only the board the player sits on is searched, and each of his pieces in hand is tried
// separately.
int32_t LegaleZuegeSpieler(const TTandemBrett& spiel, int32_t spieler, bool ersterGenuegt) {
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr) return 0;
    const TBrett* brett = zugriff::Brett(spiel, s->brett);
    if (brett == nullptr || brett->figurAnzahl < 1) return 0;
    int32_t anzahl = 0;
    const TProbeVorlage vorlage(spiel);
    for (int32_t slot = 0; FigurIndexGueltig(*brett, slot); ++slot) {
        const TFigur& f = brett->figuren[static_cast<size_t>(slot)];
        if (!f.existiert || f.geschlagen || f.besitzer != spieler) continue;
        anzahl += LegaleZuege(spiel, f, ersterGenuegt);
        if (ersterGenuegt && anzahl > 0) break;
    }
    return anzahl;
}

}  // namespace

// Order of the list: the squares strictly between, then a, then b; a = (0, 0), b = (3, 3) with
// both flags gives (1, 1), (2, 2), (0, 0), (3, 3).
int16_t FelderZwischen(TPunkt a, TPunkt b, TFlaeche& liste, bool mitB, bool mitA) {
    liste.clear();
    felder::Zwischen(a, b, [&](TPunkt p) {
        liste.push_back(p);
        return true;
    });
    if (mitA) liste.push_back(a);
    if (mitB) liste.push_back(b);
    return static_cast<int16_t>(liste.size());
}

int32_t Strahl(const TBrett& brett, TPunkt start, TPunkt richtung, bool mitEnde, bool mitStart,
               TFlaeche& liste) {
    // Only signs count: direction (3, -5) steps (1, -1). A zero direction leaves p at the start,
    // so the list holds at most the start twice.
    const TPunkt r{felder::Vorzeichen(richtung.x), felder::Vorzeichen(richtung.y)};
    TPunkt p = start;
    if (r.x != 0 || r.y != 0) {
        // The first step happens before the test; p ends on the first occupied or off-board
        // square.
        do {
            p = {p.x + r.x, p.y + r.y};
        } while (FeldAufBrett(brett, p) && !FeldBesetzt(brett, p));
    }
    return FelderZwischen(start, p, liste, mitEnde, mitStart);
}

int32_t StrahlZu(const TBrett& brett, TPunkt start, TFlaeche& liste, bool mitEnde, bool mitStart,
                 TPunkt ziel) {
    // The ray does not stop at the target: from (0, 0) towards (2, 0) on an empty board 8 wide it
    // runs to (8, 0).
    return Strahl(brett, start, {ziel.x - start.x, ziel.y - start.y}, mitEnde, mitStart, liste);
}

// No blocking here, so on any board rays reach the edge.
int16_t ZielFelder(const TFigur& figur, TFlaeche& liste, TPunkt groesse, TPunkt richtung) {
    liste.clear();
    FuerZielFelder(figur, groesse, richtung, [&](TPunkt p) {
        liste.push_back(p);
        return true;
    });
    return static_cast<int16_t>(liste.size());
}

int16_t KandidatenFelder(const TTandemBrett& spiel, const TBrett& brett, const TFigur& figur,
                         TFlaeche& liste, TPunkt richtung) {
    liste.clear();
    FuerZielFelder(
        figur, {brett.breite, brett.hoehe}, richtung,
        [&](TPunkt p) {
            liste.push_back(p);
            return true;
        },
        RaySperre(spiel, brett));
    return static_cast<int16_t>(liste.size());
}

// Laeufer and Turm get breite + hoehe - 2, 14 on 8x8 (exact for a rook); Dame doubles it to 28.
// The bound is by kind only; a piece in hand lists breite * hoehe squares.
int16_t ZielFelderMaximum(TPunkt groesse, int32_t art) {
    switch (art) {
        case Bauer:
            return 4;
        case Springer:
            return 8;
        case Laeufer:
        case Turm:
            return static_cast<int16_t>(groesse.x + groesse.y - 2);
        case Dame:
            return static_cast<int16_t>(2 * (groesse.x + groesse.y - 2));
        case Koenig:
            return 12;
        default:
            return 0;
    }
}

// Counts pieces on the board outside the player's team whose attack-mode test reaches the square;
// an invalid board index gives 0.
int16_t AngreiferAnzahl(const TTandemBrett& spiel, int32_t brett, TPunkt feld, int32_t spieler) {
    const TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr) return 0;
    int16_t anzahl = 0;
    for (int32_t slot = 0; FigurIndexGueltig(*b, slot); ++slot) {
        const TFigur& f = b->figuren[static_cast<size_t>(slot)];
        if (!zugriff::AufDemBrett(f) || FigurImTeam(spiel, f, spieler)) continue;
        if (FigurKannZiehen(spiel, brett, f, ModusAngriff, ZugArtBrett, feld)) ++anzahl;
    }
    return anzahl;
}

int32_t ZugAnzahlFigur(const TTandemBrett& spiel, const TFigur& figur) {
    return LegaleZuege(spiel, figur, false);
}

int32_t ZugAnzahl(const TTandemBrett& spiel, int32_t spieler) {
    return LegaleZuegeSpieler(spiel, spieler, false);
}

bool HatZug(const TTandemBrett& spiel, int32_t spieler) {
    return LegaleZuegeSpieler(spiel, spieler, true) > 0;
}

}  // namespace zorvan
