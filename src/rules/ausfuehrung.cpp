/*
 * Carries out one move on one board of a multi-board game and keeps the boards, hands, players and
 * the visibility grid in step. ZugAusfuehren checks the mover and its target and wraps the target
 * on cylinder boards. For real moves it stores each seat's check count first. It then dispatches
 * by move type, gives the clock bonus, runs the after-move bookkeeping for real moves and appends
 * the move. A board move runs SchlagAuswerten, an optional change of kind, the pawn or castling
 * rules, then the capture and the step, then an explosion. Captures pass through FigurSchlagen,
 * which in tandem play hands a copy of the victim to a chosen player's hand before clearing the
 * slot.
 */
#include "rules/ausfuehrung.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

#include "rules/abfragen.h"
#include "rules/felder.h"
#include "rules/figuren.h"
#include "rules/koordinaten.h"
#include "rules/legalitaet.h"
#include "rules/partieende.h"
#include "rules/rollenspiel.h"
#include "rules/zielfelder.h"
#include "rules/zugliste.h"
#include "rules/zugriff.h"
#include "rules/zustaende.h"
#include "util/geometrie.h"
#include "util/zufall.h"

namespace zorvan {

namespace {

// Start value of the lowest score searched in GeschlageneFigurWeitergeben, so the first candidate
// scoring below it is taken.
constexpr int32_t KeinKandidat = 32767;

// The piece's own fields without its move list, which execution never reads;
// trials copy the mover for every move they try.
TFigur OhneMitschrift(const TFigur& f) {
    TFigur k;
    FigurOhneMitschriftKopieren(k, f);
    return k;
}

// Only cylinder boards wrap; elsewhere an off-board point comes back unchanged, so callers still
// test FeldAufBrett.
TPunkt Umwickeln(const TTandemBrett& spiel, const TBrett& brett, TPunkt p) {
    if (spiel.optionen.Zylinder) PunktUmwickeln(zugriff::Groesse(brett), p);
    return p;
}

// On a cylinder the target column (on the board) as seen from `von` the
// shorter way round; elsewhere the target itself.
TPunkt KuerzererSchritt(const TTandemBrett& spiel, const TBrett& brett, TPunkt von, TPunkt ziel) {
    if (!spiel.optionen.Zylinder || !FeldAufBrett(brett, von) || !FeldAufBrett(brett, ziel)) {
        return ziel;
    }
    TPunkt naechstes = ziel;
    // Tries the copies one width left and right; the strict comparison keeps the target itself on
    // ties. Example, width 8, von.x 7, ziel.x 0: candidates -8 and 8, and |8-7| = 1 beats |0-7| =
    // 7, so x becomes 8 and the step reads as +1.
    for (const int32_t x : {ziel.x - brett.breite, ziel.x + brett.breite}) {
        if (std::abs(x - von.x) < std::abs(naechstes.x - von.x)) naechstes.x = x;
    }
    return naechstes;
}

// The kind a capturing piece of kind k turns into.
TFigurArt VerwandelteArt(TTandemBrett& spiel, TFigurArt k, TFigurArt geschlagen) {
    // Kinds cycle over 0..m-1, and m is 6 only when the check rules are off.
    const int32_t m = spiel.optionen.OhneSchach ? 6 : 5;
    const int32_t art = k;
    switch (spiel.optionen.Verwandlung) {
        case 1:
            return geschlagen;
        case 2:
            // Steps up but stops at the top kind. With m 5, kind 2 becomes 3 and kind 4 stays 4.
            return art == m - 1 ? k : static_cast<TFigurArt>((art + 1) % m);
        case 3:
            // Steps down but stops at kind 0.
            return art == 0 ? k : static_cast<TFigurArt>((art - 1 + m) % m);
        case 4:
            // Wraps round. With m 5, kind 4 becomes 0, and in case 5 below kind 0 becomes 4.
            return static_cast<TFigurArt>((art + 1) % m);
        case 5:
            return static_cast<TFigurArt>((art - 1 + m) % m);
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            // Options 6 to 10 name a fixed kind, 0 to 4.
            return static_cast<TFigurArt>(spiel.optionen.Verwandlung - 6);
        case 11:
            // Draws from the game's own generator, so the order of draws matters for every
            // instance replaying the game.
            return static_cast<TFigurArt>(ZufallsZahl(spiel.optionen.Zufall, m));
        default:
            return k;
    }
}

// Sets the new kind on the board entry, and in role play also raises the piece's values for that
// kind.
void ArtWechseln(TTandemBrett& spiel, TBrett& brett, int32_t slot, TFigurArt art) {
    FigurArtSetzen(brett, slot, art);
    if (spiel.optionen.Rollenspiel) {
        if (TFigur* f = zugriff::Figur(brett, slot)) RollenspielAufwerten(*f, art);
    }
}

// Promotion with a piece from another board. Returns false, changing nothing,
// when that piece does not exist.
// Sets `erledigt` when the pawn has left the board, so it is not moved on.
bool UmwandlungVomAnderenBrett(TTandemBrett& spiel, int32_t b, const TFigur& bauer, const TZug& zug,
                               TPunkt ziel, bool zerstoert, bool& erledigt) {
    // The pawn's own board is no other board: its piece would be handed out twice.
    TBrett* anderes = zugriff::Brett(spiel, zug.anderesBrett);
    if (anderes == nullptr || zug.anderesBrett == b) return false;
    const TFigur* f = zugriff::FigurAuf(*anderes, {zug.anderesX, zug.anderesY});
    if (f == nullptr) return false;
    const TFigur stein = *f;
    // Without BauerKommtDurch the chosen piece only moves into the pawn owner's hand. The pawn
    // keeps its kind and `erledigt` stays false, so the caller moves it on as usual.
    if (spiel.optionen.BauerKommtDurch == 0) {
        FigurVomBrettNehmen(spiel, zug.anderesBrett, stein.slot);
        FigurInHandLegen(spiel, stein, bauer.besitzer);
        return true;
    }
    // The captured piece leaves the target before the taken piece stands there,
    // and the pawn, once in a hand, is not moved again.
    TBrett& brett = spiel.bretter[static_cast<size_t>(b)];
    // The caller skips its own capture once `erledigt` is set, so the victim on the target is
    // captured here.
    if (zerstoert) {
        if (const TFigur* opfer = zugriff::FigurAuf(brett, ziel)) {
            const TFigur geschlagen = OhneMitschrift(*opfer);
            FigurSchlagen(spiel, b, geschlagen, bauer);
        }
    }
    // Copied before FigurVomBrettNehmen empties the pawn's slot.
    const TFigur bauerStein =
        spiel.bretter[static_cast<size_t>(b)].figuren[static_cast<size_t>(bauer.slot)];
    FigurVomBrettNehmen(spiel, b, bauer.slot);
    // An exchange: the pawn goes to the hand of the piece's former owner, and the piece goes to
    // the pawn's owner, standing on the target.
    FigurInHandLegen(spiel, bauerStein, stein.besitzer);
    FigurUebernehmen(spiel, stein, bauer.besitzer, ziel);
    erledigt = true;
    return true;
}

// The pawn's special rules: en passant and promotion.
void BauernRegeln(TTandemBrett& spiel, int32_t b, const TFigur& p, TZug& zug, TPunkt von,
                  TPunkt zielRoh, TPunkt ziel, bool besetzt, bool zerstoert, bool weiter,
                  bool& erledigt) {
    const TSpieler& besitzer = spiel.spieler[static_cast<size_t>(p.besitzer)];
    const TPunkt richtung = besitzer.richtung;
    const TPunkt d{zielRoh.x - von.x, zielRoh.y - von.y};
    TBrett& brett = spiel.bretter[static_cast<size_t>(b)];
    // Only a diagonal step onto an empty square can be en passant. The step comes from zielRoh, so
    // one across a cylinder seam is measured the short way.
    if (std::abs(d.x) == std::abs(d.y) && !besetzt) {
        if (const TFigur* opfer =
                EnPassantOpfer(spiel, brett, p, von, zielRoh, richtung, 1 /* trial rules */)) {
            const TFigur geschlagen = OhneMitschrift(*opfer);
            FigurSchlagen(spiel, b, geschlagen, p);
            zug.flags |= FlagEnPassant;
        }
    }
    const TSpielOptionen& o = spiel.optionen;
    // A pawn that steps in front of a petrified piece frees it. Tied to the
    // promotion line the square ahead would lie off the board: nobody was
    // ever freed.
    if (weiter && o.Zauberschach) {
        // The square ahead of the target in the owner's direction of travel, wrapped on cylinders.
        const TPunkt vorn = Umwickeln(spiel, brett, {ziel.x + richtung.x, ziel.y + richtung.y});
        if (TFigur* f = zugriff::Figur(brett, zugriff::SlotAuf(brett, vorn));
            f != nullptr && f->zauberZustand == 1) {
            f->zauberZustand = 0;
        }
    }
    // No promotion when the mover stayed put (a role-play victim survived) or the target is off
    // the promotion line.
    if (!weiter || !AufUmwandlungslinie(ziel, zugriff::Groesse(brett), richtung)) return;
    // Computer players choose for themselves: a queen when no new piece is wanted, else the best
    // piece found on other boards. With no candidate, the kind given in the move stands.
    if (besitzer.computer) {
        if (o.NeueFigur == 0) {
            zug.umwandlungsArt = Dame;
        } else {
            TFigurEinsetzInformation info;
            BesteFigurAndererBretter(spiel, p.besitzer, info);
            if (info.kandidatenAnzahl > 0) {
                zug.anderesBrett = static_cast<int8_t>(info.besteBrett);
                zug.anderesX = info.besteFeld.x;
                zug.anderesY = info.besteFeld.y;
                const TBrett& anderes = spiel.bretter[static_cast<size_t>(info.besteBrett)];
                if (const TFigur* f = zugriff::FigurAuf(anderes, info.besteFeld)) {
                    zug.umwandlungsArt = f->art;
                }
            }
        }
    }
    const int32_t art = zug.umwandlungsArt;
    // Only kinds Springer to Dame promote; any other value leaves the pawn as it is.
    if (art >= Springer && art <= Dame) {
        zug.flags |= FlagUmwandlung;
        const auto neu = static_cast<TFigurArt>(art);
        // Without tandem play, or with a new piece and BauerKommtDurch 1, the pawn changes kind in
        // place. Otherwise a fresh piece goes into the owner's hand, or one is taken from another
        // board.
        if (!o.Tandem || (o.NeueFigur == 0 && o.BauerKommtDurch == 1)) {
            ArtWechseln(spiel, brett, p.slot, neu);
        } else if (o.NeueFigur == 0) {
            FigurInHandErzeugen(spiel, neu, p.besitzer);
        } else if (!UmwandlungVomAnderenBrett(spiel, b, p, zug, ziel, zerstoert, erledigt)) {
            // No piece to take: the pawn moves without promotion, as for a
            // promotion kind outside 1..4, so the turn never passes without a move.
            zug.flags &= static_cast<TZugFlags>(~FlagUmwandlung);
        }
    }
}

// Castling: the partner at the end of the ray moves next to the king's source.
void Rochieren(TTandemBrett& spiel, int32_t b, TPunkt von, TPunkt zielRoh, TZug& zug) {
    TBrett& brett = spiel.bretter[static_cast<size_t>(b)];
    // The king moved two squares along a line, so r is a unit step such as (1,0).
    const TPunkt r{felder::Vorzeichen(zielRoh.x - von.x), felder::Vorzeichen(zielRoh.y - von.y)};
    const TPunkt erstes = Umwickeln(spiel, brett, {von.x + r.x, von.y + r.y});
    // The king still stands on `von` here. Its own move follows in Brettzug.
    TPunkt p = erstes;
    // At most one lap round a cylinder.
    for (int32_t schritt = 0; schritt < brett.breite + brett.hoehe; ++schritt) {
        if (!FeldAufBrett(brett, p)) return;
        if (FeldBesetzt(brett, p)) {
            // Coming back round to the king's own square means no partner was found.
            if (p == von) return;
            // The first piece met on the ray jumps to the square next to the king's source.
            FigurVersetzen(spiel, b, brett.feldAn(p.x, p.y), erstes, p);
            zug.flags |= FlagRochade;
            return;
        }
        p = Umwickeln(spiel, brett, {p.x + r.x, p.y + r.y});
    }
}

void Brettzug(TTandemBrett& spiel, int32_t b, const TFigur& p, TZug& zug, TPunkt von,
              TPunkt zielRoh, TPunkt ziel, const TFigur* vorherOpfer) {
    const bool besetzt = vorherOpfer != nullptr;
    // 255 marks an empty target and is read only when `besetzt` is set. The victim's kind was
    // copied before SchlagAuswerten can change it.
    const TFigurArt opferArt = besetzt ? vorherOpfer->art : TFigurArt{255};
    bool zerstoert = false;
    bool weiter = true;
    // Decides whether the target is destroyed and whether the mover moves on, and applies
    // role-play damage.
    SchlagAuswerten(spiel, p, zug, zerstoert, weiter);
    const TSpielOptionen& o = spiel.optionen;
    TFigurArt artNachher = p.art;
    // A change of kind needs an occupied target. A king changes only without check rules, and in
    // role play only after a destroying hit. `p` is a copy, so the branches below still see the
    // old kind: a pawn that changes still follows the pawn rules in this move.
    if (o.Verwandlung != 0 && besetzt && (p.art != Koenig || o.OhneSchach) &&
        (!o.Rollenspiel || zerstoert)) {
        artNachher = VerwandelteArt(spiel, p.art, opferArt);
        ArtWechseln(spiel, spiel.bretter[static_cast<size_t>(b)], p.slot, artNachher);
    }
    bool erledigt = false;
    if (p.art == Bauer) {
        BauernRegeln(spiel, b, p, zug, von, zielRoh, ziel, besetzt, zerstoert, weiter, erledigt);
    } else if (p.art == Koenig && Betrag2D(zielRoh.x - von.x, zielRoh.y - von.y) == 2.0) {
        Rochieren(spiel, b, von, zielRoh, zug);
    }
    // `erledigt` means the pawn left the board in an exchange promotion, so nothing is captured or
    // moved here.
    if (!erledigt) {
        if (zerstoert) {
            if (const TFigur* opfer =
                    zugriff::FigurAuf(spiel.bretter[static_cast<size_t>(b)], ziel)) {
                const TFigur geschlagen = OhneMitschrift(*opfer);
                FigurSchlagen(spiel, b, geschlagen, p);
            }
        }
        // A role-play victim that survived keeps the mover on its source.
        if (weiter) FigurVersetzen(spiel, b, p.slot, ziel, von);
    }
    // Explodes only after a destroying capture, and not when the capturer is a king after any
    // change of kind.
    if (o.Explodieren && besetzt && zerstoert && artNachher != Koenig) {
        Explosion(spiel, b, ziel, p);
    }
}

// A magic action never moves the caster. Only the effects below and a possible capture of the
// target change the board.
void Zauberaktion(TTandemBrett& spiel, int32_t b, const TFigur& p, TZug& zug, TPunkt ziel) {
    zug.flags |= FlagZauber;
    bool zerstoert = false;
    bool weiter = false;
    // Under Zauberschach these four kinds come back with zerstoert false, so the capture at the
    // end never happens for them.
    SchlagAuswerten(spiel, p, zug, zerstoert, weiter);
    TBrett& brett = spiel.bretter[static_cast<size_t>(b)];
    switch (p.art) {
        case Bauer:
            Explosion(spiel, b, {p.x, p.y}, p);
            break;
        case Turm:
            // The eight neighbours of the target, Richtungen 1 to 8. Pawns and kings are never
            // petrified.
            for (size_t i = 1; i <= 8; ++i) {
                const TPunkt n =
                    Umwickeln(spiel, brett, {ziel.x + Richtungen[i].x, ziel.y + Richtungen[i].y});
                TFigur* f = zugriff::Figur(brett, zugriff::SlotAuf(brett, n));
                if (f != nullptr && f->existiert && f->art != Bauer && f->art != Koenig) {
                    f->zauberZustand = 1;
                }
            }
            break;
        case Dame:
            if (spiel.optionen.Rollenspiel) {
                if (TFigur* f = zugriff::Figur(brett, zugriff::SlotAuf(brett, ziel))) {
                    // Heals by the damage the queen would deal with move type 3, capped at the
                    // piece's maximum.
                    const int32_t heilung = f->lebenspunkte + Schaden(p, *f, 3);
                    f->lebenspunkte =
                        static_cast<uint8_t>(std::min<int32_t>(heilung, f->maxLebenspunkte));
                }
            }
            break;
        case Koenig:
            // Places a pawn for the king's owner on the target. A remaining pawn is counted off
            // only when the placing succeeded and some are left.
            if (FigurErzeugen(spiel, Bauer, b, true, p.besitzer, ziel) >= 0) {
                if (TFigur* k = zugriff::Figur(spiel.bretter[static_cast<size_t>(b)], p.slot);
                    k != nullptr && k->bauernUebrig > 0) {
                    --k->bauernUebrig;
                }
            }
            break;
        default:
            break;
    }
    if (zerstoert) {
        if (const TFigur* opfer = zugriff::FigurAuf(spiel.bretter[static_cast<size_t>(b)], ziel)) {
            const TFigur geschlagen = OhneMitschrift(*opfer);
            FigurSchlagen(spiel, b, geschlagen, p);
        }
    }
}

// Check flags after a real move: the first seat newly in check marks the move.
void SchachMarkieren(TTandemBrett& spiel, const TBrett& brett, int32_t mover,
                     std::span<const int16_t> vorher, TZug& zug) {
    // Runs over the shorter of the seat list and the saved counts.
    for (size_t sitz = 0; sitz < brett.sitze.size() && sitz < vorher.size(); ++sitz) {
        const int32_t index = brett.sitze[sitz];
        TSpieler* s = zugriff::Spieler(spiel, index);
        if (s == nullptr) continue;
        // A seat already in check is not recounted. Only the mover's count is reset, since his
        // move was meant to escape the check.
        if (vorher[sitz] > 0) {
            if (index == mover) s->schachAnzahl = 0;
            continue;
        }
        const int16_t jetzt = SchachAnzahl(spiel, index);
        s->schachAnzahl = jetzt;
        // The first seat newly in check flags the move and ends the loop, so later seats keep
        // their stored counts.
        if (jetzt > 0) {
            zug.flags |= FlagSchach;
            break;
        }
    }
}

void NachDemZug(TTandemBrett& spiel, int32_t b, const TFigur& p, TZug& zug, TPunkt ziel,
                std::span<const int16_t> vorher) {
    TSpieler& mover = spiel.spieler[static_cast<size_t>(p.besitzer)];
    ++mover.zuegeGemacht;
    SchachMarkieren(spiel, spiel.bretter[static_cast<size_t>(b)], p.besitzer, vorher, zug);
    // The king square follows the king: a hit that does not destroy (role
    // play) leaves him where he stood, his magic action too.
    if (p.art == Koenig &&
        zugriff::SlotAuf(spiel.bretter[static_cast<size_t>(b)], ziel) == p.slot) {
        spiel.spieler[static_cast<size_t>(p.besitzer)].koenigsFeld = ziel;
    }
    // True when the turn passes into a new round, which is then counted on the board.
    if (NaechsterSpielerAmZug(spiel, b)) {
        zug.flags |= FlagNeueRunde;
        ++spiel.bretter[static_cast<size_t>(b)].rundenNummer;
    }
    // The state is worked out for the player now to move, after the turn has passed, so a mate
    // flags the move that gave it.
    const int32_t amZug = spiel.bretter[static_cast<size_t>(b)].amZug;
    if (SpielerIndexGueltig(spiel, amZug)) {
        const TSpielerZustand zustand = SpielerZustandErmitteln(spiel, amZug);
        if (zustand == ZustandSchachmatt) zug.flags |= FlagMatt;
        SpielerZustandSetzen(spiel, amZug, zustand);
    }
    // Visibility is recomputed only with that option and while the game runs.
    if (spiel.optionen.NurBetretbareSichtbar && spiel.phase == PhaseLaeuft) {
        SichtbarkeitBerechnen(spiel, b);
    }
}

void UhrBonus(TTandemBrett& spiel, const TBrett& brett) {
    TSpieler* s = zugriff::Spieler(spiel, brett.amZug);
    if (s == nullptr) return;
    // Summed in 64 bits and clamped, so a large or negative bonus cannot overflow. Example:
    // 2147483000 + 1000 gives 2147483647.
    const int64_t uhr = static_cast<int64_t>(s->uhr) + spiel.optionen.Zeitbonus;
    s->uhr = static_cast<int32_t>(std::clamp<int64_t>(uhr, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool ZugAusfuehren(TTandemBrett& spiel, const TFigur& figur, TZug& zug, uint8_t modus) {
    const int32_t b = zug.nach.brett;
    TBrett* brett = zugriff::Brett(spiel, b);
    // The board comes from the target. The piece must belong to it and have a valid owner.
    if (brett == nullptr || figur.brett != b || !SpielerIndexGueltig(spiel, figur.besitzer)) {
        return false;
    }
    // Anything but the piece in its slot, on the move's source, would clear or
    // duplicate another piece's grid entry.
    if (zug.von.brett != b || !zugriff::FigurPasstZumZug(*brett, b, figur, zug)) return false;
    // `p` keeps the mover's fields as they were before the move, whatever later steps do to its
    // slot.
    const TFigur p = OhneMitschrift(figur);
    const TPunkt von{zug.von.x, zug.von.y};
    // 1. The target wrapped onto a cylinder board.
    const TPunkt ziel = Umwickeln(spiel, *brett, {zug.nach.x, zug.nach.y});
    // The step the pawn and castling rules read: on a cylinder the shorter
    // way round, so a move across the seam that names the square on the
    // board takes its en passant victim too.
    const TPunkt zielRoh = KuerzererSchritt(spiel, *brett, von, ziel);
    // Tested after wrapping, so only columns are forgiven on cylinders, never rows.
    if (!FeldAufBrett(*brett, ziel)) return false;
    // A lap round a cylinder back onto the own square would take the mover itself.
    if (zug.typ == ZugArtBrett && ziel == von) return false;
    // The move record keeps the wrapped target for the lists and the notation.
    zug.nach.x = ziel.x;
    zug.nach.y = ziel.y;
    // Moves from the network or a saved game may not name their player; the
    // lists and the notation need him.
    if (!SpielerIndexGueltig(spiel, zug.spieler)) zug.spieler = p.besitzer;
    // `vorher` points into the board, so the victim is copied at once, before the move changes the
    // board.
    const TFigur* vorher = zugriff::FigurAuf(*brett, ziel);
    const TFigur opfer = vorher != nullptr ? OhneMitschrift(*vorher) : TFigur{};
    // 2. Checks before the move, for the check flags.
    const bool echt = modus == AusfuehrenSpieler || modus == AusfuehrenComputer;
    // Room on the stack for the usual seat counts; more seats take a list.
    std::array<int16_t, 8> schachPlatz{};
    std::vector<int16_t> schachListe;
    std::span<int16_t> schachVorher;
    if (echt) {
        const size_t sitze = brett->sitze.size();
        // Example: 10 seats use a vector of 10, while 4 seats use the first 4 entries of the stack
        // array.
        if (sitze > schachPlatz.size()) schachListe.resize(sitze);
        schachVorher = sitze > schachPlatz.size() ? std::span<int16_t>(schachListe)
                                                  : std::span<int16_t>(schachPlatz).first(sitze);
        for (size_t i = 0; i < sitze; ++i) schachVorher[i] = SchachAnzahl(spiel, brett->sitze[i]);
    }
    // 3. By move type.
    switch (zug.typ) {
        case ZugArtBrett:
            Brettzug(spiel, b, p, zug, von, zielRoh, ziel, vorher != nullptr ? &opfer : nullptr);
            break;
        case ZugArtEinsetzen:
            // A drop onto an occupied or off-board square fails with nothing changed.
            if (!FigurAufsBrett(*brett, p, ziel)) return false;
            zug.flags |= FlagEinsetzen;
            break;
        case ZugArtZauber:
            Zauberaktion(spiel, b, p, zug, ziel);
            // Any other move type changes nothing on the board, but still gets the clock bonus and
            // is appended.
            break;
    }
    // 4. The clock bonus goes to the player to move, before the turn passes.
    UhrBonus(spiel, spiel.bretter[static_cast<size_t>(b)]);
    // 5. Bookkeeping of real moves.
    if (echt) NachDemZug(spiel, b, p, zug, ziel, schachVorher);
    // 6.
    zug.index = ZugAnhaengen(spiel, p, zug);
    return true;
}

// Returns true once the move is legal, whatever the execution itself reports.
bool ZugAusfuehrenWennErlaubt(TTandemBrett& spiel, TZug& zug) {
    if (!ZugMoeglichAmFeld(spiel, zug)) return false;
    TFigur figur;
    ZugAusfuehrenAmFeld(spiel, zug, AusfuehrenComputer, figur);
    return true;
}

bool ZugAusfuehrenAmFeld(TTandemBrett& spiel, TZug& zug, uint8_t modus, TFigur& figur) {
    // The piece is looked up on the source square, or in the hand for drops. A missing piece ends
    // with false before anything is changed.
    const int32_t slot =
        FigurIndexAufFeld(spiel, zug.von.brett, {zug.von.x, zug.von.y}, zug.von.inHand);
    const TBrett* brett = zugriff::Brett(spiel, zug.von.brett);
    if (brett == nullptr) return false;
    const TFigur* f = zugriff::Figur(*brett, slot);
    if (f == nullptr) return false;
    figur = *f;
    return ZugAusfuehren(spiel, figur, zug, modus);
}

void SchlagAuswerten(TTandemBrett& spiel, const TFigur& figur, TZug& zug, bool& zerstoert,
                     bool& weiter) {
    // Defaults: nothing destroyed, and the mover moves on.
    zerstoert = false;
    weiter = true;
    const TSpielOptionen& o = spiel.optionen;
    const bool zauber = zug.typ == ZugArtZauber;
    // These four magic actions under Zauberschach never hit the target.
    if (zauber && o.Zauberschach &&
        (figur.art == Bauer || figur.art == Turm || figur.art == Dame || figur.art == Koenig)) {
        weiter = false;
        return;
    }
    TBrett* brett = zugriff::Brett(spiel, zug.nach.brett);
    TFigur* ziel = brett != nullptr
                       ? zugriff::Figur(*brett, zugriff::SlotAuf(*brett, {zug.nach.x, zug.nach.y}))
                       : nullptr;
    // Only an existing piece on the target counts as a hit.
    if (ziel != nullptr && ziel->existiert) {
        zug.flags |= FlagSchlag;
        if (o.Rollenspiel) {
            const int32_t schaden = Schaden(figur, *ziel, zug.typ);
            // Destroyed when the damage reaches the remaining life points; otherwise the life is
            // reduced and the mover stays. Example: 5 life points and 3 damage leave 2 and the
            // mover stays; 5 damage destroys the victim and the mover moves on.
            zerstoert = ziel->lebenspunkte <= schaden;
            if (!zerstoert) ziel->lebenspunkte = static_cast<uint8_t>(ziel->lebenspunkte - schaden);
            weiter = zerstoert;
        } else {
            zerstoert = true;
        }
    }
    // Other magic actions under Zauberschach may destroy their target but never move the caster.
    if (zauber && o.Zauberschach) weiter = false;
}

void FigurSchlagen(TTandemBrett& spiel, int32_t brett, const TFigur& geschlagen,
                   const TFigur& schlagend) {
    TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr) return;
    TFigur* f = zugriff::Figur(*b, geschlagen.slot);
    if (f == nullptr || !f->existiert) return;
    f->geschlagen = true;
    // In tandem play a copy goes to a receiver first. The capturer's team is -1 when he has no
    // valid seat.
    if (spiel.optionen.Tandem) {
        const TSpieler* schlaeger = zugriff::Spieler(spiel, schlagend.besitzer);
        // A scratch copy per thread, reused: copying the piece's move list
        // anew would allocate on every capture.
        thread_local TFigur stein;
        stein = *f;
        GeschlageneFigurWeitergeben(
            spiel, brett, stein, schlaeger != nullptr ? schlaeger->team : -1, schlagend.besitzer);
    }
    // The victim leaves its board whether or not anyone received it.
    FigurVomBrettNehmen(spiel, brett, geschlagen.slot);
    if (spiel.optionen.Rollenspiel) {
        // A capturer that went up in its own explosion gains nothing, nor does
        // a piece handed into its emptied slot since.
        TFigur* c = zugriff::Figur(spiel.bretter[static_cast<size_t>(brett)], schlagend.slot);
        // The capturer is read from its slot again, because the capture and any explosion may have
        // emptied or refilled that slot.
        if (c == nullptr || !zugriff::AufDemBrett(*c) || c->besitzer != schlagend.besitzer) return;
        ++c->stufe;
        // Attack and defence rise at levels 4, 7, 10 and so on: (stufe - 1) divisible by 3, with
        // stufe above 1.
        if (c->stufe > 1 && (c->stufe - 1) % 3 == 0) {
            ++c->angriff;
            ++c->verteidigung;
        }
    }
}

void GeschlageneFigurWeitergeben(TTandemBrett& spiel, int32_t brett, const TFigur& figur,
                                 int32_t team, int32_t geber) {
    const TSpielOptionen& o = spiel.optionen;
    // Without self-receiving, a capture by team below 1 goes to nobody.
    if ((!o.ErhaeltSelbst && team < 1) || spiel.spieler.empty()) return;
    // The piece may live in a board that grows below: a scratch copy per
    // thread, reused so that its move list is not allocated anew.
    thread_local TFigur stein;
    stein = figur;
    int32_t empfaenger = -1;
    int32_t bester = KeinKandidat;
    for (int32_t i = 0; SpielerIndexGueltig(spiel, i); ++i) {
        const TSpieler& s = spiel.spieler[static_cast<size_t>(i)];
        bool kandidat = false;
        // The capturer qualifies only with ErhaeltSelbst. Others must be playing team-mates of
        // `team`, of the piece's colour unless FarbRegel is set.
        if (i == geber) {
            kandidat = o.ErhaeltSelbst;
        } else {
            // Team-mates receive only when the option lets them.
            kandidat = o.ErhaeltMitspieler && s.team == team && s.zustand == ZustandSpielt &&
                       (o.FarbRegel != 0 || s.farbe == stein.farbe);
        }
        if (!kandidat) continue;
        // Score: the candidate's pieces in hand on his own board, minus 3 when in check. The
        // lowest score wins, and ties go to the lower index. Example: A holds 2, B holds 4 but is
        // in check and scores 1, so B receives.
        int32_t wertung = 0;
        if (const TBrett* eigenes = zugriff::Brett(spiel, s.brett)) {
            for (const TFigur& f : eigenes->figuren) {
                if (f.existiert && !f.geschlagen && f.inHand && f.besitzer == i) ++wertung;
            }
        }
        if (s.schachAnzahl > 0) wertung -= 3;
        if (wertung < bester) {
            bester = wertung;
            empfaenger = i;
        }
    }
    if (empfaenger < 0) return;
    // The slot is saved before the copy is handed on, and the original is removed from the capture
    // board only after the copy is placed.
    const int16_t slot = stein.slot;
    stein.geschlagen = false;
    FigurInHandLegenAufKopie(spiel, stein, empfaenger);
    FigurVomBrettNehmen(spiel, brett, slot);
}

void FigurVersetzen(TTandemBrett& spiel, int32_t brett, int32_t slot, TPunkt neu, TPunkt alt) {
    TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr) return;
    TFigur* f = zugriff::Figur(*b, slot);
    if (f == nullptr) return;
    // The old square is cleared before the new one is set, so a move onto the same square leaves
    // the slot there. Off-board points change the piece but not the grid.
    if (FeldAufBrett(*b, alt)) b->feldAn(alt.x, alt.y) = -1;
    f->x = neu.x;
    f->y = neu.y;
    if (FeldAufBrett(*b, neu)) b->feldAn(neu.x, neu.y) = static_cast<int16_t>(slot);
}

bool FigurAufsBrett(TBrett& brett, const TFigur& figur, TPunkt feld) {
    TFigur* f = zugriff::Figur(brett, figur.slot);
    // A drop needs a free square on the board. The piece leaves the hand and loses its captured
    // mark.
    if (f == nullptr || !FeldAufBrett(brett, feld) || FeldBesetzt(brett, feld)) return false;
    f->geschlagen = false;
    f->inHand = false;
    f->x = feld.x;
    f->y = feld.y;
    brett.feldAn(feld.x, feld.y) = figur.slot;
    return true;
}

void FigurArtSetzen(TBrett& brett, int32_t slot, TFigurArt art) {
    if (TFigur* f = zugriff::Figur(brett, slot)) f->art = art;
}

void FigurUebernehmen(TTandemBrett& spiel, const TFigur& figur, int32_t spieler, TPunkt feld) {
    if (!SpielerIndexGueltig(spiel, spieler)) return;
    TFigur neu = figur;
    // The original is removed from its own board before the copy with its new owner is added at
    // `feld`.
    FigurVomBrettNehmen(spiel, figur.brett, figur.slot);
    FigurBesitzerDaten(spiel, neu, spieler);
    neu.x = feld.x;
    neu.y = feld.y;
    neu.inHand = false;
    neu.geschlagen = false;
    neu.existiert = true;
    FigurHinzufuegen(spiel, neu, false);
}

void Explosion(TTandemBrett& spiel, int32_t brett, TPunkt zentrum, const TFigur& figur) {
    TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr) return;
    // Every neighbour takes the damage a pawn of the exploding piece's owner would deal with move
    // type 3.
    TFigur alsBauer = OhneMitschrift(figur);
    alsBauer.art = Bauer;
    for (const TPunkt richtung : Richtungen) {
        // The board is read afresh for each square, because captures can hand pieces on and change
        // the boards.
        const TBrett& jetzt = spiel.bretter[static_cast<size_t>(brett)];
        const TPunkt q = Umwickeln(spiel, jetzt, {zentrum.x + richtung.x, zentrum.y + richtung.y});
        TFigur* f =
            zugriff::Figur(spiel.bretter[static_cast<size_t>(brett)], zugriff::SlotAuf(jetzt, q));
        if (f == nullptr || !f->existiert) continue;
        bool zerstoert = true;
        if (spiel.optionen.Rollenspiel) {
            const int32_t schaden = Schaden(alsBauer, *f, 3);
            zerstoert = f->lebenspunkte <= schaden;
            if (!zerstoert) f->lebenspunkte = static_cast<uint8_t>(f->lebenspunkte - schaden);
        }
        // In role play a survivor only loses life points; only destroyed pieces are captured,
        // crediting `figur`.
        if (zerstoert) {
            const TFigur geschlagen = OhneMitschrift(*f);
            FigurSchlagen(spiel, brett, geschlagen, figur);
        }
    }
}

void SichtbarkeitBerechnen(TTandemBrett& spiel, int32_t brett) {
    const TBrett* b = zugriff::Brett(spiel, brett);
    // A board without pieces leaves the grid untouched.
    if (b == nullptr || b->figurAnzahl < 1) return;
    TTandemDunkel& dunkel = spiel.dunkel;
    // The grid is flat, by player, then column, then row: (spieler * breite + x) * hoehe + y.
    // Example with an 8 by 8 grid, player 1 at (2,3): (8 + 2) * 8 + 3 = 83.
    auto imGitter = [&](int32_t spieler, TPunkt p) {
        return spieler >= 0 && spieler < dunkel.spielerAnzahl && p.x >= 0 && p.y >= 0 &&
               p.x < dunkel.breite && p.y < dunkel.hoehe &&
               static_cast<size_t>((spieler * dunkel.breite + p.x) * dunkel.hoehe + p.y) <
                   dunkel.sichtbar.size();
    };
    // Every player seated on this board starts from a dark board.
    for (int32_t i = 0; SpielerIndexGueltig(spiel, i); ++i) {
        if (spiel.spieler[static_cast<size_t>(i)].brett != brett) continue;
        for (int32_t x = 0; x < b->breite; ++x) {
            for (int32_t y = 0; y < b->hoehe; ++y) {
                if (imGitter(i, {x, y})) dunkel.an(i, x, y) = 0;
            }
        }
    }
    TFlaeche ziele;
    for (const TFigur& f : b->figuren) {
        if (!zugriff::AufDemBrett(f)) continue;
        const TSpieler* besitzer = zugriff::Spieler(spiel, f.besitzer);
        if (besitzer == nullptr) continue;
        // A piece always sees its own square.
        if (imGitter(f.besitzer, {f.x, f.y})) dunkel.an(f.besitzer, f.x, f.y) = 1;
        ZielFelder(f, ziele, zugriff::Groesse(*b), besitzer->richtung);
        for (TPunkt s : ziele) {
            s = Umwickeln(spiel, *b, s);
            // Targets off the board or already visible skip the costly move test.
            if (!FeldAufBrett(*b, s) || !imGitter(f.besitzer, s) ||
                dunkel.an(f.besitzer, s.x, s.y)) {
                continue;
            }
            // Pawns are tested in probe mode, every other kind in attack mode.
            const uint8_t modus = f.art == Bauer ? ModusProbe : ModusAngriff;
            if (FigurKannZiehen(spiel, brett, f, modus, ZugArtBrett, s))
                dunkel.an(f.besitzer, s.x, s.y) = 1;
        }
    }
}

}  // namespace zorvan
