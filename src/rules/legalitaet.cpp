/*
 * Move legality: board moves by piece geometry, drops from the hand and magic actions, with the
 * capture rules, en passant, castling and the cylinder seam. Pruefen is the single test behind
 * ZugPruefen and its wrappers: it checks match, board, owner and turn, dispatches by move type to
 * BrettzugGeometrie, Einsetzen or Zauber, and in probe and user mode rejects a move that leaves
 * the mover in check. A queen is tested by running Pruefen again as bishop and rook, and on a
 * cylinder the target is also tried one board width to each side. A thread-local counter stops
 * castling tests from recursing through attacker counts. Promotion lines, piece values and en
 * passant squares are computed here too.
 */
#include "rules/legalitaet.h"

#include <cmath>
#include <cstdlib>

#include "rules/abfragen.h"
#include "rules/felder.h"
#include "rules/koordinaten.h"
#include "rules/rollenspiel.h"
#include "rules/zielfelder.h"
#include "rules/zugliste.h"
#include "rules/zugriff.h"
#include "rules/zustaende.h"
#include "util/geometrie.h"

namespace zorvan {

namespace {

// Distance limits in squares: 1.45 admits a diagonal step (about 1.414) but not a step of 2.
constexpr double EinSchritt = 1.45;
// One straight step (length 1) but not two.
constexpr double BauerEinfach = 1.1;
// Lets an unmoved pawn go two squares (length 2).
constexpr double BauerDoppelt = 2.1;
// Degrees between a capture step and the pawn direction.
constexpr double BauerWinkel = 50.0;
// Range on the distance KoenigsAbstand returns: a knight jump, sqrt(5) about 2.24, lies inside, a
// one-square step below it.
constexpr double SpringerAbstandMin = 1.45;
constexpr double SpringerAbstandMax = 2.5;

// Counting the attackers of the squares a castling king passes tests the
// opposing kings too; two unmoved kings on one row would test each other's
// castling without end. While that count runs no castling is an attack.
thread_local int rochadeSperre = 0;

// The counter is raised for the object's lifetime, so every early return in the attack loop
// releases it.
struct TRochadeSperre {
    TRochadeSperre() { ++rochadeSperre; }
    ~TRochadeSperre() { --rochadeSperre; }
    TRochadeSperre(const TRochadeSperre&) = delete;
    TRochadeSperre& operator=(const TRochadeSperre&) = delete;
};

double Laenge(TPunkt d) {
    return Betrag2D(d.x, d.y);
}

double Winkel(TPunkt d, TPunkt richtung) {
    return WinkelZwischen({static_cast<double>(d.x), static_cast<double>(d.y)},
                          {static_cast<double>(richtung.x), static_cast<double>(richtung.y)});
}

// The angle between a step and the pawn direction, computed only when a test
// needs its value: the arc cosine is the costliest part of a legality test.
class TWinkel {
  public:
    TWinkel(TPunkt d, TPunkt richtung) : d_(d), richtung_(richtung) {}
    // The arc cosine runs at most once per object.
    double wert() {
        if (!berechnet_) {
            wert_ = Winkel(d_, richtung_);
            berechnet_ = true;
        }
        return wert_;
    }
    // The angle rounds to 0. A step along the direction has angle 0; any other
    // integer step shorter than 114 squares is more than half a degree off.
    bool gerundetNull() {
        // Zero cross product with positive dot product means the same direction, an angle of
        // exactly 0 without the arc cosine.
        const int64_t kreuz = int64_t{d_.x} * richtung_.y - int64_t{d_.y} * richtung_.x;
        const int64_t skalar = int64_t{d_.x} * richtung_.x + int64_t{d_.y} * richtung_.y;
        if (kreuz == 0 && skalar > 0) return true;
        const int64_t laenge2 = int64_t{d_.x} * d_.x + int64_t{d_.y} * d_.y;
        const int64_t richtung2 =
            int64_t{richtung_.x} * richtung_.x + int64_t{richtung_.y} * richtung_.y;
        // Only for unit directions; other directions or a zero step fall back to rounding the
        // computed angle.
        if (richtung2 == 1 && laenge2 > 0 && laenge2 < 13000) return false;
        return std::nearbyint(wert()) == 0.0;
    }
    // The angle is at most BauerWinkel. A diagonal unit step lies 45 degrees
    // off an axis direction when it leans forward and 135 when it leans back.
    bool hoechstensBauerWinkel() {
        const int64_t richtung2 =
            int64_t{richtung_.x} * richtung_.x + int64_t{richtung_.y} * richtung_.y;
        // The dot product's sign separates forward (45) from backward (135) diagonals; d = (1,1),
        // direction (0,1) gives 1, so true.
        if (richtung2 == 1 && std::abs(d_.x) == 1 && std::abs(d_.y) == 1) {
            return d_.x * richtung_.x + d_.y * richtung_.y > 0;
        }
        return wert() <= BauerWinkel;
    }

  private:
    TPunkt d_;
    TPunkt richtung_;
    double wert_ = 0.0;
    bool berechnet_ = false;
};

// What keeps a piece from being taken, on the target square or en passant.
bool Schlagbar(const TTandemBrett& spiel, const TFigur& figur, const TFigur& opfer, uint8_t modus) {
    const TSpielOptionen& o = spiel.optionen;
    // Team 0 is no team, so pieces of team-0 owners are never protected as own pieces.
    if (!o.EigeneSchlagbar && FigurenGleichesTeam(spiel, figur, opfer)) return false;
    // A piece with zauberZustand 1 can neither be taken nor move.
    if (o.Zauberschach && opfer.zauberZustand == 1) return false;
    // In attack and computer mode a king is capturable, so attack counts see checks.
    if ((modus == ModusProbe || modus == ModusSpieler) && !o.OhneSchach && opfer.art == Koenig) {
        // In role play a hit that does not destroy the king is allowed.
        return o.Rollenspiel && Schaden(figur, opfer, 1) < opfer.lebenspunkte;
    }
    return true;
}

bool Rochade(const TTandemBrett& spiel, const TBrett& brett, int32_t b, const TFigur& figur,
             TPunkt von, TPunkt d, TPunkt richtung, int32_t besitzer) {
    if (rochadeSperre > 0) return false;
    // The king must be unmoved (empty move list) and step exactly 2 squares.
    if (figur.mitschrift.anzahl != 0 || Laenge(d) != 2.0) return false;
    // Castling runs across the owner's forward direction: direction (0,1) and d = (2,0) give 90
    // degrees.
    if (std::abs(Winkel(d, richtung)) != 90.0) return false;
    const TPunkt r{felder::Vorzeichen(d.x), felder::Vorzeichen(d.y)};
    int32_t leer = 0;
    TPunkt p{von.x + r.x, von.y + r.y};
    // Counts empty squares along the ray until the board edge or a piece.
    while (FeldAufBrett(brett, p) && !FeldBesetzt(brett, p)) {
        ++leer;
        p = {p.x + r.x, p.y + r.y};
    }
    // King e1, rook h1: f1 and g1 empty give 2; toward a1 the count is 3.
    if (leer < 2) return false;  // the ray holds at most two squares
    const TFigur* partner = zugriff::FigurAuf(brett, p);
    if (partner == nullptr || partner->mitschrift.anzahl != 0) return false;
    // No castling out of check; this runs before the lock, so it still counts castling attacks.
    if (SchachAnzahl(spiel, besitzer) > 0) return false;
    TRochadeSperre sperre;
    // Every empty square is tested, so on the long side the square next to the partner is tested
    // too.
    for (int32_t i = 1; i <= leer; ++i) {
        if (AngreiferAnzahl(spiel, b, {von.x + i * r.x, von.y + i * r.y}, besitzer) > 0) {
            return false;
        }
    }
    return true;
}

bool ZwischenFrei(const TTandemBrett& spiel, const TBrett& brett, TPunkt von, TPunkt ziel) {
    const bool zylinder = spiel.optionen.Zylinder;
    return felder::Zwischen(von, ziel, [&](TPunkt p) {
        // Each intermediate square is wrapped, since a target beyond the seam puts the walk off
        // the board.
        if (zylinder) PunktUmwickeln(zugriff::Groesse(brett), p);
        return !FeldBesetzt(brett, p);
    });
}

bool Pruefen(const TTandemBrett& spiel, const TFigur& figur, const TZug& zug, uint8_t modus);

bool BrettzugGeometrie(const TTandemBrett& spiel, const TBrett& brett, int32_t b,
                       const TFigur& figur, const TZug& zug, uint8_t modus, TPunkt von, TPunkt ziel,
                       TPunkt q, const TFigur* opfer, const TSpieler& besitzer) {
    const TPunkt d{ziel.x - von.x, ziel.y - von.y};
    const int32_t ax = std::abs(d.x);
    const int32_t ay = std::abs(d.y);
    const TPunkt richtung = besitzer.richtung;
    switch (figur.art) {
        case Bauer: {
            TWinkel alpha(d, richtung);
            const bool schraegerSchritt = ax == ay && Laenge(d) <= EinSchritt;
            // An occupied target always takes this branch, so a pawn never captures straight
            // ahead.
            if (opfer != nullptr || modus == ModusAngriff) {
                if (!(schraegerSchritt && alpha.hoechstensBauerWinkel())) return false;
            } else if (alpha.gerundetNull()) {
                // The double step needs an empty move list and a board at least 8 high.
                const bool doppelt = figur.mitschrift.anzahl == 0 && brett.hoehe >= 8;
                if (Laenge(d) > (doppelt ? BauerDoppelt : BauerEinfach)) return false;
            } else {
                if (!(schraegerSchritt && alpha.hoechstensBauerWinkel())) return false;
                if (EnPassantOpfer(spiel, brett, figur, von, ziel, richtung, modus) == nullptr) {
                    return false;
                }
            }
            const TSpielOptionen& o = spiel.optionen;
            // In tandem with NeueFigur 1, a user move onto the promotion line naming a piece on
            // the other board needs that piece to be takeable; an empty square there is not
            // tested.
            if (modus == ModusSpieler && o.Tandem && o.NeueFigur == 1 &&
                AufUmwandlungslinie(q, zugriff::Groesse(brett), richtung)) {
                if (const TBrett* anderes = zugriff::Brett(spiel, zug.anderesBrett)) {
                    const int16_t slot = zugriff::SlotAuf(*anderes, {zug.anderesX, zug.anderesY});
                    if (slot >= 0 &&
                        !FigurVomAnderenBrett(spiel, zug.anderesBrett, slot, figur.besitzer)) {
                        return false;
                    }
                }
            }
            break;
        }
        case Springer:
            // Only (1,2) and (2,1) steps; a knight jumps, so reach and blocking are skipped.
            if (!(ax + ay == 3 && ax >= 1 && ax <= 2)) return false;
            return true;
        case Laeufer:
            if (ax != ay) return false;
            break;
        case Turm:
            if (d.x != 0 && d.y != 0) return false;
            break;
        case Dame: {
            // As a bishop or, failing that, as a rook: the whole test again.
            // On a flat board the step decides which test can pass: a bishop
            // fails every straight step, a rook every diagonal one.
            TFigur als = figur;
            const bool schraeg = ax == ay;
            // On a cylinder both tests run, since the straight or diagonal look of the step may
            // not decide.
            if (spiel.optionen.Zylinder || schraeg) {
                als.art = Laeufer;
                if (Pruefen(spiel, als, zug, modus)) return true;
                if (!spiel.optionen.Zylinder) return false;
            }
            als.art = Turm;
            return Pruefen(spiel, als, zug, modus);
        }
        case Koenig:
            // Any single step, otherwise only castling.
            if (Laenge(d) <= EinSchritt) return true;
            return Rochade(spiel, brett, b, figur, von, d, richtung, figur.besitzer);
        default:
            return false;
    }
    // Pawns, bishops and rooks: reach and blocking.
    const int16_t reichweite = spiel.optionen.Reichweite;
    // Reichweite 0 means unlimited; with 3, a rook from (0,0) to (0,5) fails.
    if (reichweite > 0 && (ax > reichweite || ay > reichweite)) return false;
    return ZwischenFrei(spiel, brett, von, ziel);
}

bool Einsetzen(const TTandemBrett& spiel, const TBrett& brett, int32_t b, const TFigur& figur,
               const TZug& zug, uint8_t modus, TPunkt q, const TSpieler& besitzer) {
    // A drop needs an empty square.
    if (FeldBesetzt(brett, q)) return false;
    if (figur.art == Bauer) {
        const TPunkt r = besitzer.richtung;
        // A pawn may not be dropped on the first or last line across its direction.
        if (r.x != 0 && (q.x == 0 || q.x == brett.breite - 1)) return false;
        if (r.y != 0 && (q.y == 0 || q.y == brett.hoehe - 1)) return false;
    }
    // The mate test runs only for user drops with MattEinsetzen off.
    if (modus != ModusSpieler || spiel.optionen.MattEinsetzen) return true;
    const double abstand = KoenigsAbstand(spiel, b, q, figur.besitzer);
    bool pruefen = false;
    if (figur.art == Springer) {
        // Only drops placed to reach the king are tested for mate: a knight at jump distance,
        // kinds up to Dame in enum order next to it.
        pruefen = abstand >= SpringerAbstandMin && abstand <= SpringerAbstandMax;
    } else if (figur.art <= Dame) {
        pruefen = abstand <= EinSchritt;
    }
    return !pruefen || EinsetzenMattPruefen(spiel, zug) != ZustandSchachmatt;
}

bool Zauber(const TTandemBrett& spiel, const TFigur& figur, TPunkt von, TPunkt ziel,
            const TFigur* opfer) {
    if (!spiel.optionen.Zauberschach) return false;
    const TPunkt d{ziel.x - von.x, ziel.y - von.y};
    const int32_t ax = std::abs(d.x);
    const int32_t ay = std::abs(d.y);
    const bool gegner = opfer != nullptr && !FigurenGleichesTeam(spiel, figur, *opfer);
    switch (figur.art) {
        case Bauer:
        case Turm:
            // Pawn and rook act in place.
            return d.x == 0 && d.y == 0;
        case Springer:
            // Knight: two squares straight onto an enemy.
            return (ax == 2 || ay == 2) && (d.x == 0 || d.y == 0) && gegner;
        case Laeufer:
            // Bishop: one diagonal step onto an enemy.
            return ax == ay && Laenge(d) <= EinSchritt && gegner;
        case Dame:
            // Queen: one step onto a piece of its own team.
            return Laenge(d) <= EinSchritt && opfer != nullptr &&
                   FigurenGleichesTeam(spiel, figur, *opfer);
        case Koenig:
            // King: one step onto an empty square while it has a pawn left.
            return Laenge(d) <= EinSchritt && opfer == nullptr && figur.bauernUebrig > 0;
        default:
            return false;
    }
}

bool Pruefen(const TTandemBrett& spiel, const TFigur& figur, const TZug& zug, uint8_t modus) {
    const TSpielOptionen& o = spiel.optionen;
    // 1. A running match, an existing board in use.
    if (spiel.phase != PhaseLaeuft) return false;
    const int32_t b = zug.von.brett;
    const TBrett* brett = zugriff::Brett(spiel, b);
    if (brett == nullptr || !brett->benutzt) return false;
    if (!zugriff::FigurPasstZumZug(*brett, b, figur, zug)) return false;
    // 2. Off the board only across the seam of a cylinder.
    const TPunkt ziel{zug.nach.x, zug.nach.y};
    TPunkt q = ziel;
    // An off-board target is legal only on a cylinder and only when it wraps onto the board.
    if (!PunktImBereich(*brett, ziel)) {
        if (!o.Zylinder) return false;
        q = zugriff::UmZylinder(*brett, ziel);
        if (!PunktImBereich(*brett, q)) return false;
    } else if (o.Zylinder && zug.typ != ZugArtEinsetzen) {
        // The same square reached across the seam, in the caller's mode.
        for (const int32_t verschiebung : {brett->breite, -brett->breite}) {
            TZug herum = zug;
            herum.nach.x = ziel.x + verschiebung;
            if (Pruefen(spiel, figur, herum, modus)) return true;
        }
    }
    // 3. Play has started on the board and is not over.
    if (!brett->laeuft || brett->beendet) return false;
    // 4. The owner still plays; a user move also needs his turn.
    const TSpieler* besitzer = zugriff::Spieler(spiel, figur.besitzer);
    if (besitzer == nullptr || besitzer->zustand != ZustandSpielt) return false;
    // Computer and attack modes skip the turn test.
    if (modus == ModusSpieler && !SpielerAmZug(spiel, figur.besitzer)) return false;
    // 5.-6.
    const TFigur* opfer = zugriff::FigurAuf(*brett, q);
    if (o.Zauberschach && figur.zauberZustand == 1) return false;
    const TPunkt von{zug.von.x, zug.von.y};
    // 8. By move type.
    switch (zug.typ) {
        case ZugArtBrett:
            // Once round the cylinder ends on the own square too: no move, and
            // the piece would take itself.
            if (ziel == von || q == von) return false;
            // In attack mode the occupant is not tested, so an occupied square counts as reached.
            if (opfer != nullptr && modus != ModusAngriff &&
                !Schlagbar(spiel, figur, *opfer, modus)) {
                return false;
            }
            // The queen's result is final: the bishop or rook pass already ran the square and
            // check tests.
            if (figur.art == Dame) {
                return BrettzugGeometrie(spiel, *brett, b, figur, zug, modus, von, ziel, q, opfer,
                                         *besitzer);
            }
            if (!BrettzugGeometrie(spiel, *brett, b, figur, zug, modus, von, ziel, q, opfer,
                                   *besitzer)) {
                return false;
            }
            break;
        case ZugArtEinsetzen:
            if (!Einsetzen(spiel, *brett, b, figur, zug, modus, q, *besitzer)) return false;
            break;
        case ZugArtZauber:
            if (!Zauber(spiel, figur, von, ziel, opfer)) return false;
            break;
        default:
            return false;
    }
    // 9.-10.
    if (!PunktImBereich(*brett, q)) return false;
    // Only probe and user mode reject a move that leaves check; computer and attack mode stop
    // here.
    if (modus == ModusProbe || modus == ModusSpieler) return SchachNachZug(spiel, figur, zug) == 0;
    return true;
}

}  // namespace

bool ZugPruefen(const TTandemBrett& spiel, const TFigur& figur, const TZug& zug, uint8_t modus) {
    return Pruefen(spiel, figur, zug, modus);
}

bool ZugMoeglichMitFigur(const TTandemBrett& spiel, const TFigur& figur, const TZug& zug) {
    return ZugPruefen(spiel, figur, zug, ModusSpieler);
}

bool ZugMoeglichAmFeld(const TTandemBrett& spiel, const TZug& zug) {
    if (!BrettIndexGueltig(spiel, zug.von.brett)) return false;
    // With zug.von.inHand the square is a tray place; no piece found gives false.
    const int32_t slot =
        FigurIndexAufFeld(spiel, zug.von.brett, {zug.von.x, zug.von.y}, zug.von.inHand);
    const TBrett& brett = spiel.bretter[static_cast<size_t>(zug.von.brett)];
    const TFigur* figur = zugriff::Figur(brett, slot);
    return figur != nullptr && ZugMoeglichMitFigur(spiel, *figur, zug);
}

// The board argument is not read; the source comes from the piece through ZugAusFigur.
bool FigurKannZiehen(const TTandemBrett& spiel, int32_t /*brett*/, const TFigur& figur,
                     uint8_t modus, TZugArt typ, TPunkt ziel) {
    TZug zug;
    ZugAusFigur(zug, figur);
    zug.nach.x = ziel.x;
    zug.nach.y = ziel.y;
    zug.typ = typ;
    return ZugPruefen(spiel, figur, zug, modus);
}

bool FigurVomAnderenBrett(const TTandemBrett& spiel, int32_t brett, int32_t slot, int32_t spieler) {
    const TBrett* b = zugriff::Brett(spiel, brett);
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (b == nullptr || s == nullptr) return false;
    const TFigur* f = zugriff::Figur(*b, slot);
    if (f == nullptr || !zugriff::AufDemBrett(*f)) return false;
    // Kinds from Springer to Dame in enum order, of the player's colour, on a board not his own.
    if (f->art < Springer || f->art > Dame || f->farbe != static_cast<uint8_t>(s->farbe))
        return false;
    if (brett == s->brett) return false;
    // Taking it must leave no check there, unless its owner is to move.
    return SchachOhneFigur(spiel, *f) == 0 || b->amZug == f->besitzer;
}

// Base value plus tandem and four-player adjustments; kind 3 in tandem gives 4.85 - 2.1 = 2.75;
// kinds outside 0..5 are worth 0.
double FigurWert(const TBrettKopf& kopf, int32_t art) {
    static constexpr double basis[6] = {1.0, 2.75, 3.25, 4.85, 9.0, 0.0};
    static constexpr double tandem[6] = {0.45, -0.1, -0.7, -2.1, -4.0, 0.0};
    static constexpr double vierer[6] = {-0.1, -0.3, 0.2, 0.3, 0.5, 0.0};
    if (art < 0 || art > 5) return 0.0;
    double wert = basis[art];
    if (kopf.tandem != 0) wert += tandem[art];
    if (kopf.viererschach != 0) wert += vierer[art];
    return wert;
}

int32_t Umwandlungslinie(TPunkt groesse, TPunkt richtung) {
    // 8x8: direction (0,1) gives row 7, (0,-1) row 0, (1,0) column 7.
    if (richtung.y == 0) return richtung.x >= 1 ? groesse.x - 1 : 0;
    return richtung.y > 0 ? groesse.y - 1 : 0;
}

bool AufUmwandlungslinie(TPunkt feld, TPunkt groesse, TPunkt richtung) {
    const int32_t linie = Umwandlungslinie(groesse, richtung);
    if (richtung.y == 0 && richtung.x != 0) return feld.x == linie;
    if (richtung.y != 0) return feld.y == linie;
    // Direction (0,0) has no promotion line.
    return false;
}

TPunkt EnPassantFeld(const TTandemBrett& spiel, const TBrett& brett, TPunkt von, TPunkt ziel,
                     TPunkt richtung) {
    // The forward step reflected at the capture step: the square beside the pawn.
    TPunkt feld;
    RichtungDrehen(von, {von.x + richtung.x, von.y + richtung.y}, ziel, feld);
    // At the seam the square beside the pawn lies one column off the board.
    if (spiel.optionen.Zylinder) PunktUmwickeln(zugriff::Groesse(brett), feld);
    return feld;
}

const TFigur* EnPassantOpfer(const TTandemBrett& spiel, const TBrett& brett, const TFigur& figur,
                             TPunkt von, TPunkt ziel, TPunkt richtung, uint8_t modus) {
    const TPunkt feld = EnPassantFeld(spiel, brett, von, ziel, richtung);
    const TFigur* opfer = zugriff::FigurAuf(brett, feld);
    // The victim must be a pawn whose only move so far is a board move.
    if (opfer == nullptr || opfer->art != Bauer || opfer->mitschrift.anzahl != 1 ||
        opfer->mitschrift.zuege.empty() || opfer->mitschrift.zuege[0].typ != ZugArtBrett) {
        return nullptr;
    }
    TZug letzter;
    LetzterZugVonSpieler(spiel, opfer->besitzer, 0, letzter);
    // The move LetzterZugVonSpieler returns for its owner must have ended on that square.
    if (letzter.nach.x != feld.x || letzter.nach.y != feld.y) return nullptr;
    // The victim obeys the capture rule of a piece on the target square.
    return Schlagbar(spiel, figur, *opfer, modus) ? opfer : nullptr;
}

}  // namespace zorvan
