#include "rules/zustaende.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "rules/abfragen.h"
#include "rules/ausfuehrung.h"
#include "rules/felder.h"
#include "rules/figuren.h"
#include "rules/koordinaten.h"
#include "rules/legalitaet.h"
#include "rules/partieende.h"
#include "rules/probe.h"
#include "rules/rollenspiel.h"
#include "rules/zielfelder.h"
#include "rules/zugriff.h"
#include "util/geometrie.h"

namespace zorvan {

namespace {

constexpr double EinSchritt = 1.45;

// Slots 0 .. n-1 pass FigurIndexGueltig.
size_t GueltigeSlots(const TBrett& brett) {
    return brett.figurAnzahl < 1
               ? 0
               : std::min(static_cast<size_t>(brett.figurAnzahl), brett.figuren.size());
}

// The board's grid for the scans of the check count: FeldAufBrett, and when
// the grid covers the whole board (the usual case) by two comparisons only.
class TGitter {
  public:
    explicit TGitter(const TBrett& brett)
        : brett_(brett),
          breite_(static_cast<uint32_t>(brett.breite)),
          hoehe_(static_cast<uint32_t>(brett.hoehe)),
          voll_(brett.breite > 0 && brett.hoehe > 0 && brett.breite <= 256 && brett.hoehe <= 256 &&
                brett.feld.size() >=
                    static_cast<size_t>(brett.breite) * static_cast<size_t>(brett.hoehe)) {}
    bool auf(TPunkt p) const {
        if (!voll_) return FeldAufBrett(brett_, p);
        return static_cast<uint32_t>(p.x) < breite_ && static_cast<uint32_t>(p.y) < hoehe_;
    }
    // The caller makes sure p lies on the board.
    int16_t an(TPunkt p) const {
        return brett_.feld[static_cast<size_t>(p.x) * hoehe_ + static_cast<size_t>(p.y)];
    }

  private:
    const TBrett& brett_;
    uint32_t breite_;
    uint32_t hoehe_;
    bool voll_;
};

// The player's kings on his board (not lifted, not in hand): their number and
// the slot of the last one found.
int32_t Koenige(const TBrett& brett, int32_t spieler, int32_t& slot) {
    int32_t anzahl = 0;
    const size_t n = GueltigeSlots(brett);
    for (size_t i = 0; i < n; ++i) {
        const TFigur& f = brett.figuren[i];
        if (f.art == Koenig && f.besitzer == spieler && zugriff::AufDemBrett(f)) {
            ++anzahl;
            slot = static_cast<int32_t>(i);
        }
    }
    return anzahl;
}

// An explosion of a capture beside the king would take it.
bool ExplosionsDrohung(const TTandemBrett& spiel, const TBrett& brett, int32_t b, const TFigur& f,
                       TPunkt k) {
    for (size_t i = 1; i <= 8; ++i) {
        TPunkt n{k.x + Richtungen[i].x, k.y + Richtungen[i].y};
        if (spiel.optionen.Zylinder) PunktUmwickeln({brett.breite, brett.hoehe}, n);
        if (FeldBesetzt(brett, n) && FigurKannZiehen(spiel, b, f, ModusSchlag, ZugArtBrett, n)) {
            return true;
        }
    }
    return false;
}

// A magic action of the piece would hit the king.
bool ZauberDrohung(const TTandemBrett& spiel, int32_t b, const TFigur& f, const TFigur& koenig) {
    const TPunkt k{koenig.x, koenig.y};
    bool droht = false;
    if (f.art == Bauer) {
        droht = Betrag2D(f.x - k.x, f.y - k.y) <= EinSchritt &&
                FigurKannZiehen(spiel, b, f, ModusSchlag, ZugArtZauber, {f.x, f.y});
    } else if (f.art == Springer || f.art == Laeufer) {
        droht = FigurKannZiehen(spiel, b, f, ModusSchlag, ZugArtZauber, k);
    }
    if (droht && spiel.optionen.Rollenspiel) droht = koenig.lebenspunkte <= Schaden(f, koenig, 3);
    return droht;
}

// Whether a piece of the kind could step by d at all, before blocking, reach
// and the other rules: every attack the legality test allows passes this.
// Pawns step at most two squares each way; kings one, or two along a line
// when castling.
bool KannFeldErreichen(TFigurArt art, TPunkt d) {
    const int32_t ax = std::abs(d.x);
    const int32_t ay = std::abs(d.y);
    switch (art) {
        case Bauer:
            return ax <= 2 && ay <= 2;
        case Springer:
            return ax + ay == 3 && ax >= 1 && ax <= 2;
        case Laeufer:
            return ax == ay;
        case Turm:
            return ax == 0 || ay == 0;
        case Dame:
            return ax == ay || ax == 0 || ay == 0;
        case Koenig:
            return (ax <= 1 && ay <= 1) || (ax == 0 && ay == 2) || (ax == 2 && ay == 0);
        default:
            return false;
    }
}

// The step-only check count: pieces that take by a step stand on a knight
// square of the king or first along one of the eight lines from him.
class TSchrittSuche {
  public:
    TSchrittSuche(const TTandemBrett& spiel, const TBrett& brett, int8_t team, TPunkt koenig)
        : spiel_(spiel),
          brett_(brett),
          gitter_(brett),
          slots_(GueltigeSlots(brett)),
          team_(team),
          koenig_(koenig) {}
    const TGitter& gitter() const { return gitter_; }
    // The first square after `start` along d that is occupied or off the board.
    TPunkt erstesBesetztes(TPunkt start, TPunkt d) const {
        TPunkt p{start.x + d.x, start.y + d.y};
        while (gitter_.auf(p) && gitter_.an(p) < 0) p = {p.x + d.x, p.y + d.y};
        return p;
    }
    // The piece on the square (on the board) that the count asks whether it
    // gives check: it stands where the grid says, outside the player's team,
    // and its kind can step from there to the king.
    const TFigur* kandidat(TPunkt p) const {
        const int16_t slot = gitter_.an(p);
        if (slot < 0 || static_cast<size_t>(slot) >= slots_) return nullptr;
        const TFigur& f = brett_.figuren[static_cast<size_t>(slot)];
        if (f.x != p.x || f.y != p.y || !zugriff::AufDemBrett(f)) return nullptr;
        // FigurImTeam for a valid player, without looking him up again.
        if (team_ != 0 && SpielerIndexGueltig(spiel_, f.besitzer) &&
            spiel_.spieler[f.besitzer].team == team_) {
            return nullptr;
        }
        return KannFeldErreichen(f.art, {koenig_.x - f.x, koenig_.y - f.y}) ? &f : nullptr;
    }

  private:
    const TTandemBrett& spiel_;
    const TBrett& brett_;
    TGitter gitter_;
    size_t slots_;
    int8_t team_;
    TPunkt koenig_;
};

// A trial board move or drop whose effects stay on its board's grid, the
// pieces that stand or stood there, the move lists and the clocks: no wrap,
// explosion, transformation, role play, magic, visibility or promotion, and
// in tandem no capture (a captured piece changes hands).
bool NurAufDemBrett(const TTandemBrett& spiel, const TFigur& figur, const TZug& zug) {
    const TSpielOptionen& o = spiel.optionen;
    if ((zug.typ != ZugArtBrett && zug.typ != ZugArtEinsetzen) || o.Zylinder || o.Explodieren ||
        o.Verwandlung != 0 || o.Rollenspiel || o.Zauberschach || o.NurBetretbareSichtbar) {
        return false;
    }
    const TBrett* brett = zugriff::Brett(spiel, zug.von.brett);
    const TSpieler* besitzer = zugriff::Spieler(spiel, figur.besitzer);
    if (brett == nullptr || besitzer == nullptr) return false;
    const TPunkt ziel{zug.nach.x, zug.nach.y};
    if (figur.art == Bauer && zug.typ == ZugArtBrett) {
        if (AufUmwandlungslinie(ziel, zugriff::Groesse(*brett), besitzer->richtung)) return false;
        if (o.Tandem && zug.nach.x != zug.von.x && zug.nach.y != zug.von.y) return false;
    }
    return !o.Tandem || !FeldBesetzt(*brett, ziel);
}

// Takes a trial made by NurAufDemBrett back: squares whose entry changed, the
// pieces named there before and after, the move lists and the clocks come
// from the match the copy was taken of. Anything else changed (never seen)
// recopies the whole match.
void ProbeZuruecknehmen(TTandemBrett& kopie, const TTandemBrett& spiel, int32_t b) {
    const size_t i = static_cast<size_t>(b);
    if (kopie.bretter.size() != spiel.bretter.size() || i >= spiel.bretter.size() ||
        kopie.spieler.size() != spiel.spieler.size()) {
        SpielKopieren(kopie, spiel);
        return;
    }
    TBrett& nach = kopie.bretter[i];
    const TBrett& vor = spiel.bretter[i];
    if (nach.figuren.size() != vor.figuren.size() || nach.feld.size() != vor.feld.size() ||
        nach.figurAnzahl != vor.figurAnzahl) {
        SpielKopieren(kopie, spiel);
        return;
    }
    auto kuerzen = [](TMitschrift& liste, const TMitschrift& quelle) {
        if (liste.zuege.size() > quelle.zuege.size()) liste.zuege.resize(quelle.zuege.size());
        liste.anzahl = quelle.anzahl;
    };
    auto figurZurueck = [&](int16_t slot) {
        if (slot < 0 || static_cast<size_t>(slot) >= vor.figuren.size()) return;
        TFigur& f = nach.figuren[static_cast<size_t>(slot)];
        const TFigur& q = vor.figuren[static_cast<size_t>(slot)];
        FigurOhneMitschriftKopieren(f, q);
        kuerzen(f.mitschrift, q.mitschrift);
    };
    // A move changes a few squares: blocks of eight that agree are passed whole.
    constexpr size_t block = 8;
    const size_t felder = vor.feld.size();
    for (size_t anfang = 0; anfang < felder; anfang += block) {
        const size_t ende = std::min(anfang + block, felder);
        if (ende - anfang == block &&
            std::memcmp(&nach.feld[anfang], &vor.feld[anfang], block * sizeof(int16_t)) == 0) {
            continue;
        }
        for (size_t feld = anfang; feld < ende; ++feld) {
            if (nach.feld[feld] == vor.feld[feld]) continue;
            figurZurueck(nach.feld[feld]);
            figurZurueck(vor.feld[feld]);
            nach.feld[feld] = vor.feld[feld];
        }
    }
    kuerzen(nach.mitschrift, vor.mitschrift);
    kuerzen(kopie.mitschrift, spiel.mitschrift);
    for (size_t s = 0; s < spiel.spieler.size(); ++s) kopie.spieler[s].uhr = spiel.spieler[s].uhr;
}

void ZustandDirektSetzen(TTandemBrett& spiel, int32_t brett, TSpielerZustand von,
                         TSpielerZustand auf) {
    for (TSpieler& s : spiel.spieler) {
        if (s.brett == brett && s.zustand == von) s.zustand = auf;
    }
}

// The player's check note for the match the holder serves, taken at the first
// request: no check, and the squares on the lines from his one king whose
// piece, moving away, uncovers a piece that could step to the king (none noted
// when the count is 0 for want of check rules or of a single king).
const TSchachNotiz& SchachNotiz(TProbeVorlage& vorlage, const TTandemBrett& spiel,
                                int32_t spieler) {
    TSchachNotiz& notiz = vorlage.notiz(spieler);
    if (notiz.spieler == spieler) return notiz;
    notiz.spieler = spieler;
    notiz.ohneSchach = SchachAnzahl(spiel, spieler) == 0;
    notiz.deckAnzahl = 0;
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    const TBrett* brett = s != nullptr ? zugriff::Brett(spiel, s->brett) : nullptr;
    int32_t slot = -1;
    if (!notiz.ohneSchach || spiel.optionen.OhneSchach || brett == nullptr ||
        Koenige(*brett, spieler, slot) != 1) {
        return notiz;
    }
    const TFigur& koenig = brett->figuren[static_cast<size_t>(slot)];
    const TPunkt k{koenig.x, koenig.y};
    const TSchrittSuche suche(spiel, *brett, s->team, k);
    for (size_t r = 1; r <= 8; ++r) {
        const TPunkt d = Richtungen[r];
        const TPunkt erstes = suche.erstesBesetztes(k, d);
        if (!suche.gitter().auf(erstes)) continue;
        const TPunkt dahinter = suche.erstesBesetztes(erstes, d);
        if (suche.gitter().auf(dahinter) && suche.kandidat(dahinter) != nullptr) {
            notiz.deckt[static_cast<size_t>(notiz.deckAnzahl++)] = erstes;
        }
    }
    return notiz;
}

// A trial that NurAufDemBrett allows leaves its owner out of check without
// being made when he stands in no check now, his king neither moves nor is
// taken, and the mover uncovers nothing: it leaves no noted square and takes
// no pawn en passant. The squares it fills hold his own piece, which in a
// team never counts; a line it leaves shows the king a piece that the count
// passes over; so the pieces that could give check after the move gave none
// before and stand as they stood.
bool BleibtOhneSchach(const TTandemBrett& spiel, TProbeVorlage& vorlage, const TFigur& figur,
                      const TZug& zug) {
    const TSpieler* s = zugriff::Spieler(spiel, figur.besitzer);
    const TBrett* brett = zugriff::Brett(spiel, zug.von.brett);
    if (s == nullptr || brett == nullptr || s->team == 0 || s->brett != zug.von.brett) return false;
    const TFigur* imSlot = zugriff::Figur(*brett, figur.slot);
    if (figur.art == Koenig || imSlot == nullptr || imSlot->art == Koenig) return false;
    const TPunkt ziel{zug.nach.x, zug.nach.y};
    const TFigur* opfer = zugriff::FigurAuf(*brett, ziel);
    if (opfer != nullptr && opfer->art == Koenig) return false;
    const TPunkt von{zug.von.x, zug.von.y};
    if (zug.typ == ZugArtBrett && figur.art == Bauer && opfer == nullptr &&
        std::abs(ziel.x - von.x) == std::abs(ziel.y - von.y)) {
        return false;
    }
    const TSchachNotiz& notiz = SchachNotiz(vorlage, spiel, figur.besitzer);
    if (!notiz.ohneSchach) return false;
    if (zug.typ != ZugArtBrett) return true;
    for (int32_t i = 0; i < notiz.deckAnzahl; ++i) {
        if (notiz.deckt[static_cast<size_t>(i)] == von) return false;
    }
    return true;
}

}  // namespace

int16_t SchachAnzahl(const TTandemBrett& spiel, int32_t spieler) {
    const TSpielOptionen& o = spiel.optionen;
    if (o.OhneSchach) return 0;
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr) return 0;
    const TBrett* brett = zugriff::Brett(spiel, s->brett);
    if (brett == nullptr || brett->figurAnzahl < 1) return 0;
    int32_t koenigSlot = -1;
    const int32_t koenige = Koenige(*brett, spieler, koenigSlot);
    if (koenige >= 2) return 0;
    if (koenige == 0) return 1;
    const TFigur& koenig = brett->figuren[static_cast<size_t>(koenigSlot)];
    const TPunkt k{koenig.x, koenig.y};
    // Only explosions and magic threaten from elsewhere; a cylinder wraps the steps.
    const bool nurSchritte = !o.Explodieren && !o.Zauberschach && !o.Zylinder;
    int16_t anzahl = 0;
    auto zaehlen = [&](const TFigur& f, bool erreichbar) {
        if (erreichbar && FigurKannZiehen(spiel, s->brett, f, ModusSchlag, ZugArtBrett, k)) {
            if (o.Rollenspiel) {
                const int32_t modus = f.art == Bauer && o.Zauberschach ? 3 : 1;
                if (Schaden(f, koenig, modus) < koenig.lebenspunkte) return;
            }
            ++anzahl;
        } else if (o.Explodieren && ExplosionsDrohung(spiel, *brett, s->brett, f, k) &&
                   (!o.Rollenspiel || koenig.lebenspunkte <= 3)) {
            ++anzahl;
        } else if (o.Zauberschach && ZauberDrohung(spiel, s->brett, f, koenig)) {
            ++anzahl;
        }
    };
    if (nurSchritte) {
        // A piece that takes by a step stands where its grid entry says, with
        // every square between it and the king empty: on a knight square or
        // first along one of the eight rays from the king.
        const TSchrittSuche suche(spiel, *brett, s->team, k);
        auto pruefen = [&](TPunkt p) {
            if (!suche.gitter().auf(p)) return;
            if (const TFigur* f = suche.kandidat(p)) zaehlen(*f, true);
        };
        for (const TPunkt schritt : felder::SpringerSchritte)
            pruefen({k.x + schritt.x, k.y + schritt.y});
        for (size_t r = 1; r <= 8; ++r) pruefen(suche.erstesBesetztes(k, Richtungen[r]));
        return anzahl;
    }
    for (int32_t i = 0; FigurIndexGueltig(*brett, i); ++i) {
        const TFigur& f = brett->figuren[static_cast<size_t>(i)];
        if (!zugriff::AufDemBrett(f) || FigurImTeam(spiel, f, spieler)) continue;
        zaehlen(f, o.Zylinder || KannFeldErreichen(f.art, {k.x - f.x, k.y - f.y}));
    }
    return anzahl;
}

int16_t SchachNachZug(const TTandemBrett& spiel, const TFigur& figur, const TZug& zug) {
    if (NurAufDemBrett(spiel, figur, zug)) {
        if (TProbeVorlage* vorlage = TProbeVorlage::Fuer(spiel)) {
            const TBrett& brett = spiel.bretter[static_cast<size_t>(zug.von.brett)];
            if (!FeldAufBrett(brett, {zug.nach.x, zug.nach.y})) return 0;
            if (BleibtOhneSchach(spiel, *vorlage, figur, zug)) return 0;
            TTandemBrett& kopie = vorlage->kopie();
            TZug probeZug = zug;
            ZugAusfuehren(kopie, figur, probeZug, AusfuehrenProbe);
            const int16_t anzahl = SchachAnzahl(kopie, figur.besitzer);
            ProbeZuruecknehmen(kopie, spiel, zug.von.brett);
            return anzahl;
        }
    }
    TProbeSpiel probe(spiel);
    TZug kopie = zug;
    const TBrett* brett = zugriff::Brett(probe.spiel(), zug.von.brett);
    if (brett == nullptr) return 0;
    TPunkt ziel{kopie.nach.x, kopie.nach.y};
    if (spiel.optionen.Zylinder) ziel = zugriff::UmZylinder(*brett, ziel);
    if (!FeldAufBrett(*brett, ziel)) return 0;
    kopie.nach.x = ziel.x;
    kopie.nach.y = ziel.y;
    ZugAusfuehren(probe.spiel(), figur, kopie, AusfuehrenProbe);
    return SchachAnzahl(probe.spiel(), figur.besitzer);
}

int16_t SchachOhneFigur(const TTandemBrett& spiel, const TFigur& figur) {
    TProbeSpiel probe(spiel);
    // Lifted means gone from its square too: only then can lifting it uncover a check.
    if (TBrett* brett = zugriff::Brett(probe.spiel(), figur.brett)) {
        if (TFigur* f = zugriff::Figur(*brett, figur.slot)) {
            f->geschlagen = true;
            const TPunkt feld{f->x, f->y};
            if (!f->inHand && FeldAufBrett(*brett, feld) &&
                brett->feldAn(feld.x, feld.y) == f->slot)
                brett->feldAn(feld.x, feld.y) = -1;
        }
    }
    return SchachAnzahl(probe.spiel(), figur.besitzer);
}

TSpielerZustand EinsetzenMattPruefen(const TTandemBrett& spiel, const TZug& zug) {
    TProbeSpiel probe(spiel);
    TTandemBrett& kopie = probe.spiel();
    TZug zugKopie = zug;
    TFigur figur;
    ZugAusfuehrenAmFeld(kopie, zugKopie, AusfuehrenSpieler, figur);
    const TBrett* brett = zugriff::Brett(kopie, zug.von.brett);
    return brett == nullptr ? ZustandSpielt : SpielerZustandErmitteln(kopie, brett->amZug);
}

TSpielerZustand SpielerZustandErmitteln(const TTandemBrett& spiel, int32_t spieler) {
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr) return ZustandPassiv;
    const TSpielOptionen& o = spiel.optionen;
    TSpielerZustand zustand = s->zustand;
    const int16_t schach = SchachAnzahl(spiel, spieler);
    // Only whether he can move at all matters; in tandem a drop counts as a
    // defence, so he is given a queen in hand on a copy.
    auto kannZiehen = [&] {
        if (!o.Tandem) return HatZug(spiel, spieler);
        TProbeSpiel probe(spiel);
        FigurInHandErzeugen(probe.spiel(), Dame, spieler);
        return HatZug(probe.spiel(), spieler);
    };
    bool gesetzt = false;
    if (schach == 0) {
        if (!o.OhneSchach) {
            if (!o.Tandem && !kannZiehen()) {
                zustand = ZustandPatt;
                gesetzt = true;
            }
        } else if (!kannZiehen()) {
            zustand = ZustandVerloren;
            gesetzt = true;
        }
    } else if (!kannZiehen()) {
        zustand = ZustandSchachmatt;
        gesetzt = true;
    }
    if (gesetzt || o.OhneSchach) return zustand;
    const TBrett* brett = zugriff::Brett(spiel, s->brett);
    int32_t slot = -1;
    if (brett == nullptr || Koenige(*brett, spieler, slot) == 0) return ZustandSchachmatt;
    bool material = false;
    for (const int32_t sitz : brett->sitze) material = material || MattMaterial(spiel, sitz);
    return material ? zustand : ZustandRemis;
}

bool MattMaterial(const TTandemBrett& spiel, int32_t spieler) {
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr || (s->zustand != ZustandSpielt && s->zustand != ZustandGewonnen))
        return false;
    const TSpielOptionen& o = spiel.optionen;
    if (o.Tandem || o.Viererschach || o.Zauberschach || o.Rollenspiel) return true;
    const TBrett* brett = zugriff::Brett(spiel, s->brett);
    if (brett == nullptr) return false;
    TFigurFilter filter;
    filter.besitzerBenutzen = true;
    filter.besitzer = spieler;
    filter.inHandBenutzen = true;
    filter.inHand = 0;
    std::array<int16_t, 7> proArt{};
    if (FigurenNachArt(*brett, filter, proArt) >= 4) return true;
    auto anzahl = [&](TFigurArt art) { return proArt[static_cast<size_t>(art) + 1]; };
    return anzahl(Koenig) > 0 && (anzahl(Bauer) + anzahl(Turm) + anzahl(Dame)) > 0;
}

bool NaechsterSpielerAmZug(TTandemBrett& spiel, int32_t brett) {
    TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr || b->sitzAnzahl < 2) return false;
    const int32_t alt = b->amZug;
    const TSpieler* alterSpieler = zugriff::Spieler(spiel, alt);
    if (alterSpieler == nullptr) return false;
    const int8_t farbe = alterSpieler->farbe;
    // Each step goes to the next seated colour, so one round of the colours
    // comes back to the old mover.
    for (int32_t schritt = 0; schritt <= 4; ++schritt) {
        const int32_t neu = SpielerMitFarbe(spiel, brett, NaechsteFarbe(spiel, brett));
        if (!SpielerIndexGueltig(spiel, neu)) {
            b->amZug = alt;
            return false;
        }
        b->amZug = neu;
        if (neu == alt) {
            const bool festgefahren =
                SpielerZaehlenNachZustand(spiel, true, brett, ZustandsBit(ZustandSpielt)) > 2 &&
                !HatZug(spiel, alt);
            if (!festgefahren) return false;
            break;
        }
        if (spiel.spieler[static_cast<size_t>(neu)].zustand == ZustandSpielt) break;
    }
    const int8_t neueFarbe = spiel.spieler[static_cast<size_t>(b->amZug)].farbe;
    return RundenfarbeDazwischen(spiel, brett, static_cast<uint8_t>(farbe),
                                 static_cast<uint8_t>(neueFarbe));
}

int32_t VorigerAktiverSpieler(const TTandemBrett& spiel, int32_t brett, int32_t spieler) {
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr || s->farbe < 0) return -1;
    int32_t farbe = s->farbe;
    // One round of the four colours at most: then nobody on the board plays.
    // A colour nobody sits at is passed over, as in the turn order, so a board
    // with fewer seats than colours still finds the seated player before.
    for (int32_t schritt = 0; schritt < 4; ++schritt) {
        farbe = (farbe + 3) % 4;
        const int32_t q = SpielerMitFarbe(spiel, brett, farbe);
        if (!SpielerIndexGueltig(spiel, q)) continue;
        if (spiel.spieler[static_cast<size_t>(q)].zustand == ZustandSpielt) return q;
    }
    return -1;
}

void SpielerZustandSetzen(TTandemBrett& spiel, int32_t spieler, TSpielerZustand zustand) {
    TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr) return;
    s->zustand = zustand;
    const int32_t brett = s->brett;
    AusscheidenFolgen(spiel, spieler, brett);
    RemisAufBrettVerbreiten(spiel, brett, zustand);
    const TBrett* b = zugriff::Brett(spiel, brett);
    if (b != nullptr && b->amZug == spieler &&
        spiel.spieler[static_cast<size_t>(spieler)].zustand != ZustandSpielt) {
        NaechsterSpielerAmZug(spiel, brett);
    }
    // A match is closed once: the consequences above may already have ended it.
    if (spiel.phase != PhaseBeendet && PartieEndePruefen(spiel)) PartieAbschliessen(spiel);
}

void TeamZustandSetzen(TTandemBrett& spiel, int32_t brett, int32_t team, TSpielerZustand zustand) {
    for (int32_t i = 0; SpielerIndexGueltig(spiel, i); ++i) {
        const TSpieler& s = spiel.spieler[static_cast<size_t>(i)];
        if (s.team == team && s.zustand == ZustandSpielt && s.brett == brett) {
            SpielerZustandSetzen(spiel, i, zustand);
        }
    }
}

void AusscheidenFolgen(TTandemBrett& spiel, int32_t spieler, int32_t brett) {
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr || s->zustand == ZustandSpielt) return;
    const TSpielOptionen o = spiel.optionen;
    if (o.Viererschach) {
        BesiegteFigurenBehandeln(spiel, spieler, o.BesiegteFiguren);
        const int8_t team = spiel.spieler[static_cast<size_t>(spieler)].team;
        if (o.Teamzusammenhalt && team > 0) {
            TeamZustandSetzen(spiel, brett, team,
                              spiel.spieler[static_cast<size_t>(spieler)].zustand);
        }
    }
    if (o.Tandem) FigurenAnPartnerGeben(spiel, spieler);
}

void RemisAufBrettVerbreiten(TTandemBrett& spiel, int32_t brett, TSpielerZustand zustand) {
    if (ZustandIn(zustand, ZustaendeRemis))
        ZustandDirektSetzen(spiel, brett, ZustandSpielt, zustand);
    BrettEndePruefen(spiel, brett);
}

void BrettEndePruefen(TTandemBrett& spiel, int32_t brett) {
    TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr || !EinTeamUebrig(spiel, brett)) return;
    b->beendet = true;
    ZustandDirektSetzen(spiel, brett, ZustandSpielt, ZustandGewonnen);
    const size_t n = b->sitze.size();
    b->sitzPunkte.resize(n, 0.0);
    if (n <= 1) {
        if (n == 1) b->sitzPunkte[0] = 1.0;
    } else {
        std::array<int32_t, 3> klassen{};
        ZustandsklassenZaehlen(spiel, brett, klassen);
        const double verloren = klassen[0];
        const double remis = klassen[2];
        const double u = 1.0 / static_cast<double>(n);
        for (size_t sitz = 0; sitz < n; ++sitz) {
            const TSpieler* s = zugriff::Spieler(spiel, b->sitze[sitz]);
            double punkte = 0.0;
            // A drawn or winning seat means n - L >= 1.
            if (s != nullptr && ZustandIn(s->zustand, ZustaendeRemis | ZustaendeGewonnen)) {
                punkte = u * (verloren + remis) / (static_cast<double>(n) - verloren);
                if (ZustandIn(s->zustand, ZustaendeGewonnen)) punkte += u;
            }
            b->sitzPunkte[sitz] = punkte;
        }
    }
    TeamPunkteSummieren(spiel);
}

bool PartieEndePruefen(TTandemBrett& spiel) {
    if (spiel.teamPunkte.empty()) return false;
    double groesste = spiel.teamPunkte[0];
    for (const double p : spiel.teamPunkte) groesste = std::max(groesste, p);
    if (groesste < 0.5 * spiel.brettAnzahl) return false;
    spiel.phase = PhaseBeendet;
    for (TBrett& b : spiel.bretter) b.beendet = true;
    return true;
}

void BesiegteFigurenBehandeln(TTandemBrett& spiel, int32_t spieler, uint8_t wert) {
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr || wert == 1) return;
    const int32_t brett = s->brett;
    TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr) return;
    int32_t empfaenger = -1;
    if (wert == 2) {
        empfaenger = VorigerAktiverSpieler(spiel, brett, spieler);
        const int32_t erster = empfaenger;
        while (SpielerIndexGueltig(spiel, empfaenger) &&
               GleichesTeamSpieler(spiel, empfaenger, spieler)) {
            empfaenger = VorigerAktiverSpieler(spiel, brett, empfaenger);
            if (empfaenger == erster) break;
        }
        if (!SpielerIndexGueltig(spiel, empfaenger)) return;
    } else if (wert != 0) {
        return;
    }
    for (int32_t slot = 0; FigurIndexGueltig(*b, slot); ++slot) {
        TFigur& f = b->figuren[static_cast<size_t>(slot)];
        if (!f.existiert || f.besitzer != spieler) continue;
        if (wert == 0) {
            FigurVomBrettNehmen(spiel, brett, slot);
        } else {
            FigurBesitzerDaten(spiel, f, empfaenger);
        }
    }
}

void FigurenAnPartnerGeben(TTandemBrett& spiel, int32_t spieler) {
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr) return;
    const int32_t brett = s->brett;
    const int8_t team = s->team;
    const TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr) return;
    // Handing on adds pieces (perhaps to this board), so the slots are listed first.
    std::vector<int32_t> slots;
    for (int32_t slot = 0; FigurIndexGueltig(*b, slot); ++slot) {
        const TFigur& f = b->figuren[static_cast<size_t>(slot)];
        if (f.existiert && !f.geschlagen && f.inHand && f.besitzer == spieler)
            slots.push_back(slot);
    }
    for (const int32_t slot : slots) {
        const TFigur stein =
            spiel.bretter[static_cast<size_t>(brett)].figuren[static_cast<size_t>(slot)];
        GeschlageneFigurWeitergeben(spiel, brett, stein, team, spieler);
    }
}

bool WeitergabeGueltig(const TTandemBrett& spiel, int32_t spieler, int32_t slot) {
    const TSpieler* s = zugriff::Spieler(spiel, spieler);
    if (s == nullptr) return false;
    if (slot == AlleHandfiguren) return true;
    const TBrett* b = zugriff::Brett(spiel, s->brett);
    const TFigur* f = b != nullptr ? zugriff::Figur(*b, slot) : nullptr;
    return f != nullptr && f->existiert && !f->geschlagen && f->inHand && f->besitzer == spieler;
}

bool HandfigurWeitergeben(TTandemBrett& spiel, int32_t spieler, int32_t slot) {
    if (!WeitergabeGueltig(spiel, spieler, slot)) return false;
    if (slot == AlleHandfiguren) {
        FigurenAnPartnerGeben(spiel, spieler);
        return true;
    }
    const TSpieler& s = spiel.spieler[static_cast<size_t>(spieler)];
    const TFigur stein =
        spiel.bretter[static_cast<size_t>(s.brett)].figuren[static_cast<size_t>(slot)];
    GeschlageneFigurWeitergeben(spiel, s.brett, stein, s.team, spieler);
    return true;
}

}  // namespace zorvan
