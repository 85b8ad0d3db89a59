#include "engine/bewertung.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/kandidaten.h"
#include "engine/kizuege.h"
#include "rules/legalitaet.h"
#include "rules/schach.h"
#include "util/geometrie.h"

namespace zorvan {

namespace {

constexpr int32_t Arten = 6;

constexpr double Doppelbauer = -0.4;
constexpr double OffeneLinie = 0.25;
constexpr double HalbOffeneLinie = 0.15;
constexpr double KoenigBeiBauern = 0.1;
constexpr double Laeuferpaar = 0.4;
constexpr double BauerAufUmwandlungslinie = 3.5;
constexpr double KeinZug = -7.0;
constexpr std::array<double, Arten> Mobilitaet{0.01, 0.025, 0.015, 0.015, 0.0005, 0.0025};
constexpr double KoenigsDruck = -0.014;
constexpr double AngriffBasis = -0.0007;
constexpr double AngriffFaktor = 0.00001;
constexpr double KoenigsNaehe = 1.45;

// The kings of the seated colours outside one colour's team, in colour order:
// the candidates of that colour press on these.
struct TFeindKoenige {
    static constexpr int32_t Platz = 8;
    int32_t anzahl = 0;
    // Only the first `anzahl` entries are ever read, so a new record leaves
    // the tables as they are rather than clearing them.
    TFeindKoenige() {}  // NOLINT(modernize-use-equals-default): = default would zero them
    std::array<int32_t, Platz> farbe;
    std::array<TPunkt, Platz> feld;
};

// The running sum while one figure's terms are added, held apart from the
// context so that it stays in a register through the figure's walk; while a
// record is made, the record keeps every term too.
template <bool Aufzeichnen>
struct TTerme {
    double summe;
    std::vector<double>* terme;

    void operator+=(double term) {
        summe += term;
        if constexpr (Aufzeichnen) terme->push_back(term);
    }
};

// One colour as its figures' terms see it.
struct TFarbe {
    double vz = 0.0;  // the sign of its terms
    uint8_t team = 0;
    bool koenigeGesammelt = false;  // false: more enemy kings than `feinde` holds
    TFeindKoenige feinde;
    TPunkt vor{0, 0};                        // its pawns' direction
    const uint8_t* bauer = nullptr;          // the pawn outcomes of that direction
    const uint8_t* bauerSchritte = nullptr;  // the same for the pawn's four steps
};

struct TKontext {
    const TKiBrett& brett;
    TKiBewertungsPuffer& p;
    int32_t farben;
    std::array<double, Arten> wert{};
    // One running sum: every term is added to it in turn, so the order of the
    // additions, and with it the last bit of the score, is fixed.
    double summe = 0.0;
    // What every figure of one of the first colours reads, gathered at the
    // colour's first figure: it stays the same for the whole evaluation.
    static constexpr int32_t GemerkteFarben = 8;
    std::array<TFarbe, GemerkteFarben> farbe{};
    std::array<bool, GemerkteFarben> farbeGesammelt{};
    // Set while a record for BewertungNachZug is made.
    TKiBewertungsStand* stand = nullptr;

    // The walk of figure `nummer` read the square.
    void gelesen(TPunkt feld, int32_t nummer) {
        if (!sicht.imFeld(feld)) return;
        const size_t quadrat = static_cast<size_t>(feld.x * brett.hoehe + feld.y);
        stand->leser[quadrat * stand->worte + static_cast<size_t>(nummer / 64)] |= uint64_t{1}
                                                                                   << (nummer % 64);
    }

    kandidaten::TKiSicht sicht{brett};
    static constexpr size_t SitzPlaetze = 256;
    std::array<uint8_t, SitzPlaetze> sitzTeam{};
    std::array<int8_t, SitzPlaetze> sitzVorzeichen{};

    int32_t& spalte(int32_t c, int32_t x, int32_t k) {
        return p.spalten[static_cast<size_t>((c * brett.breite + x) * Arten + k)];
    }
    int32_t& zeile(int32_t c, int32_t y, int32_t k) {
        return p.zeilen[static_cast<size_t>((c * brett.hoehe + y) * Arten + k)];
    }
    int32_t& art(int32_t c, int32_t k) { return p.arten[static_cast<size_t>(c * Arten + k)]; }
    // Count of kind k of colour c on line l: a row or a column.
    int32_t linie(bool zeilen, int32_t c, int32_t l, int32_t k) {
        return zeilen ? zeile(c, l, k) : spalte(c, l, k);
    }
    double vz(int32_t c) const { return p.vorzeichen[static_cast<size_t>(c)]; }
};

// Each colour's king is its first in figure order, whatever its status.
void KoenigeSuchen(TKontext& k) {
    k.p.koenige.assign(static_cast<size_t>(k.farben), TPunkt{-1, -1});
    std::vector<uint8_t>& gefunden = k.p.koenigGefunden;
    gefunden.assign(static_cast<size_t>(k.farben), 0);
    for (const TKiFigur& f : k.brett.figuren) {
        if (!f.existiert || f.art != Koenig || f.sitz >= k.farben || gefunden[f.sitz] != 0)
            continue;
        gefunden[f.sitz] = 1;
        k.p.koenige[f.sitz] = {f.x, f.y};
    }
}

// Per colour slot: its team, and the sign captures of its figures count with
// (0 when nobody sits there). Figures carry their slot in one byte, so the
// tables cover every slot a figure can name.
void SitzTabellen(TKontext& k) {
    const auto n = std::min<size_t>(k.brett.sitze.size(), TKontext::SitzPlaetze);
    for (size_t c = 0; c < n; ++c) {
        k.sitzTeam[c] = k.brett.sitze[c].team;
        k.sitzVorzeichen[c] = k.brett.sitze[c].spieler >= 0 ? k.p.vorzeichen[c] : int8_t{0};
    }
}

void TabellenLeeren(TKontext& k, int32_t sitz) {
    const auto c = static_cast<size_t>(k.farben);
    k.p.spalten.assign(c * static_cast<size_t>(k.brett.breite) * Arten, 0);
    k.p.zeilen.assign(c * static_cast<size_t>(k.brett.hoehe) * Arten, 0);
    k.p.arten.assign(c * Arten, 0);
    k.p.mobilitaet.assign(c, 0);
    k.p.vorzeichen.assign(c, -1);
    const uint8_t team = SitzTeam(k.brett, sitz);
    for (int32_t f = 0; f < k.farben; ++f) {
        if (GleichesTeam(SitzTeam(k.brett, f), team)) k.p.vorzeichen[static_cast<size_t>(f)] = 1;
    }
    KoenigeSuchen(k);
    SitzTabellen(k);
    for (int32_t a = 0; a < Arten; ++a) {
        k.wert[static_cast<size_t>(a)] = FigurWert(k.brett, a);
    }
}

bool NebenKoenig(TPunkt ziel, TPunkt koenig) {
    // The distance of a square beside the king is at most sqrt(2) < 1.45; two
    // squares apart in either direction it is never below.
    return std::abs(ziel.x - koenig.x) <= 1 && std::abs(ziel.y - koenig.y) <= 1;
}

// False when more colours than there is room for are seated against c.
bool FeindKoenigeSammeln(TKontext& k, int32_t c, TFeindKoenige& feinde) {
    const uint8_t team = SitzTeam(k.brett, c);
    for (int32_t c2 = 0; c2 < k.farben; ++c2) {
        if (!SitzBesetzt(k.brett, c2) || GleichesTeam(SitzTeam(k.brett, c2), team)) continue;
        const TPunkt koenig = k.p.koenige[static_cast<size_t>(c2)];
        if (koenig.x == -1 && koenig.y == -1) continue;
        if (feinde.anzahl == TFeindKoenige::Platz) return false;
        feinde.farbe[static_cast<size_t>(feinde.anzahl)] = c2;
        feinde.feld[static_cast<size_t>(feinde.anzahl)] = koenig;
        ++feinde.anzahl;
    }
    return true;
}

// Attack and pressure near kings of one legal candidate of a figure of colour
// c, looking the enemy kings up on the spot.
template <bool Aufzeichnen>
void KandidatTerme(TKontext& k, TTerme<Aufzeichnen>& summe, int16_t geschlagen, TPunkt ziel,
                   int32_t c, double wert) {
    if (KiFigurGueltig(k.brett, geschlagen)) {
        const int32_t t = k.brett.figuren[static_cast<size_t>(geschlagen)].sitz;
        if (SitzBesetzt(k.brett, t)) summe += k.vz(t) * (AngriffFaktor * wert + AngriffBasis);
    }
    const uint8_t team = SitzTeam(k.brett, c);
    for (int32_t c2 = 0; c2 < k.farben; ++c2) {
        if (!SitzBesetzt(k.brett, c2) || GleichesTeam(SitzTeam(k.brett, c2), team)) continue;
        const TPunkt koenig = k.p.koenige[static_cast<size_t>(c2)];
        if (koenig.x == -1 && koenig.y == -1) continue;
        if (NebenKoenig(ziel, koenig)) summe += k.vz(c2) * KoenigsDruck;
    }
}

// The same terms with the enemy kings gathered beforehand; `angriff` is the
// attack term's factor of the figure's kind.
template <bool Aufzeichnen>
[[gnu::always_inline]] inline void KandidatTerme(TKontext& k, TTerme<Aufzeichnen>& summe,
                                                 const TFeindKoenige& feinde, int16_t geschlagen,
                                                 TPunkt ziel, double angriff) {
    if (geschlagen >= 0) {
        const int8_t vz = k.sitzVorzeichen[k.sicht.figuren[geschlagen].sitz];
        if (vz != 0) summe += vz * angriff;
    }
    for (int32_t i = 0; i < feinde.anzahl; ++i) {
        if (NebenKoenig(ziel, feinde.feld[static_cast<size_t>(i)])) {
            summe += k.vz(feinde.farbe[static_cast<size_t>(i)]) * KoenigsDruck;
        }
    }
}

// The squares the castling test of a king that never moved reads: each
// straight ray up to its first occupied square, where the partner stands.
void RochadeWegeGelesen(TKontext& k, int32_t nummer, const TKiFigur& f) {
    for (const TPunkt r : felder::TurmRichtungen) {
        TPunkt feld{f.x + r.x, f.y + r.y};
        while (PunktImBereich(k.brett, feld)) {
            k.gelesen(feld, nummer);
            if (FeldAktivBesetzt(k.brett, feld)) break;
            feld = {feld.x + r.x, feld.y + r.y};
        }
    }
}

// The colour's sign, team, enemy kings and pawn outcomes, as its figures read them.
TFarbe FarbeSammeln(TKontext& k, int32_t c) {
    TFarbe farbe;
    farbe.vz = k.vz(c);
    farbe.team = SitzTeam(k.brett, c);
    farbe.koenigeGesammelt = FeindKoenigeSammeln(k, c, farbe.feinde);
    const TKiSitz& sitz = k.brett.sitze[static_cast<size_t>(c)];
    farbe.vor = {sitz.dx, sitz.dy};
    farbe.bauer = BauerErgebnisse(farbe.vor);
    farbe.bauerSchritte = BauerSchrittErgebnisse(farbe.vor);
    return farbe;
}

// Material, attacks, king pressure and mobility of one figure on the board.
// The candidates are walked in place, in generation order. For knights and
// sliders the test of ZugGueltigKi comes down to what decides for them: on
// the board and not taking the own team. Returns the counted candidates.
template <bool Aufzeichnen>
int32_t FigurTerme(TKontext& k, int32_t nummer, const TKiFigur& f, const TFarbe& farbe) {
    const int32_t c = f.sitz;
    const int32_t a = f.art;
    const double wert = k.wert[static_cast<size_t>(a)];
    TTerme<Aufzeichnen> summe{k.summe, k.stand != nullptr ? &k.stand->terme : nullptr};
    summe += farbe.vz * wert;
    int32_t m = 0;
    // Pawns and kings have tests of their own beyond the board and the team.
    const bool geometrisch = a >= Springer && a <= Dame;
    const uint8_t team = farbe.team;
    const double angriff = AngriffFaktor * wert + AngriffBasis;
    auto treffer = [&](TPunkt ziel, int16_t g) __attribute__((always_inline)) {
        ++m;
        if (farbe.koenigeGesammelt) {
            KandidatTerme<Aufzeichnen>(k, summe, farbe.feinde, g, ziel, angriff);
        } else {
            KandidatTerme<Aufzeichnen>(k, summe, g, ziel, c, wert);
        }
    };
    auto eigenes = [&](int16_t g) __attribute__((always_inline)) {
        return g >= 0 && GleichesTeam(k.sitzTeam[k.sicht.figuren[g].sitz], team);
    };
    if (a == Bauer && farbe.bauerSchritte != nullptr) {
        // The outcome of each of the pawn's steps for its direction, by number.
        const uint32_t erster = f.zuege == 0 ? 1U : 0U;
        kandidaten::FuerBauernKandidaten<true>(
            k.sicht, f,
            farbe.vor, [&](TPunkt ziel, int16_t g, int32_t schritt) __attribute__((always_inline)) {
                if constexpr (Aufzeichnen) k.gelesen(ziel, nummer);
                if (eigenes(g)) return;
                const uint32_t bit = (g >= 0 ? 2U : 0U) + erster;
                if (((farbe.bauerSchritte[schritt] >> bit) & 1U) != 0) treffer(ziel, g);
            });
    } else {
        const uint8_t* bauer = a == Bauer ? farbe.bauer : nullptr;
        kandidaten::FuerKandidaten<true>(
            k.sicht, f, [&](TPunkt ziel, int16_t g) __attribute__((always_inline)) {
                if constexpr (Aufzeichnen) k.gelesen(ziel, nummer);
                if (eigenes(g)) return;
                if (geometrisch ||
                    KandidatArtGueltigKi(k.brett, f, bauer, {ziel.x - f.x, ziel.y - f.y}, g >= 0)) {
                    treffer(ziel, g);
                }
            });
    }
    if constexpr (Aufzeichnen) {
        if (a == Koenig && f.zuege <= 0) RochadeWegeGelesen(k, nummer, f);
    }
    k.p.mobilitaet[static_cast<size_t>(c)] += m;
    summe += farbe.vz * m * Mobilitaet[static_cast<size_t>(a)];
    k.summe = summe.summe;
    return m;
}

// FigurTerme with the figure's colour as gathered for the first colours, or
// gathered for this figure alone beyond them.
template <bool Aufzeichnen>
[[gnu::always_inline]] inline int32_t FigurBewerten(TKontext& k, int32_t nummer,
                                                    const TKiFigur& f) {
    const int32_t c = f.sitz;
    if (c >= TKontext::GemerkteFarben)
        return FigurTerme<Aufzeichnen>(k, nummer, f, FarbeSammeln(k, c));
    if (!k.farbeGesammelt[static_cast<size_t>(c)]) {
        k.farbe[static_cast<size_t>(c)] = FarbeSammeln(k, c);
        k.farbeGesammelt[static_cast<size_t>(c)] = true;
    }
    return FigurTerme<Aufzeichnen>(k, nummer, f, k.farbe[static_cast<size_t>(c)]);
}

// Open and half-open lines, doubled pawns and the king beside his pawns.
void LinienTerme(TKontext& k, int32_t c, bool zeilen) {
    const int32_t linien = zeilen ? k.brett.hoehe : k.brett.breite;
    for (int32_t l = 0; l < linien; ++l) {
        const int32_t p = k.linie(zeilen, c, l, Bauer);
        if (p == 0) {
            const int32_t q = k.linie(zeilen, c, l, Turm) + k.linie(zeilen, c, l, Dame);
            int32_t alleBauern = 0;
            for (int32_t c2 = 0; c2 < k.farben; ++c2) alleBauern += k.linie(zeilen, c2, l, Bauer);
            if (q > 0) k.summe += k.vz(c) * q * (alleBauern == 0 ? OffeneLinie : HalbOffeneLinie);
        }
        if (p >= 2 && k.brett.tandem == 0) k.summe += k.vz(c) * Doppelbauer;
        if (k.linie(zeilen, c, l, Koenig) == 1 && p >= 1) k.summe += k.vz(c) * KoenigBeiBauern;
    }
}

void FarbTerme(TKontext& k, int32_t c) {
    if (k.p.mobilitaet[static_cast<size_t>(c)] < 1) k.summe += k.vz(c) * KeinZug;
    const TKiSitz& sitz = k.brett.sitze[static_cast<size_t>(c)];
    // Pawns running along rows (dy = 0) make the rows their lines.
    const bool zeilen = sitz.dy == 0;
    LinienTerme(k, c, zeilen);
    if (k.brett.tandem == 0 && k.art(c, Laeufer) > 1) k.summe += k.vz(c) * Laeuferpaar;
    // The promotion line crosses the lines: a column when the pawns run along rows.
    const int32_t l = Umwandlungslinie({k.brett.breite, k.brett.hoehe}, {sitz.dx, sitz.dy});
    const int32_t linien = zeilen ? k.brett.breite : k.brett.hoehe;
    if (l >= 0 && l < linien) {
        k.summe += k.vz(c) * k.linie(!zeilen, c, l, Bauer) * BauerAufUmwandlungslinie;
    }
}

// Figures that take part: on the board, of a known kind and colour.
bool Bewertbar(const TKontext& k, const TKiFigur& f) {
    return f.existiert && f.status == KiAufBrett && f.art < Arten && f.sitz < k.farben;
}

// The line and kind counts of the tables; the lines count every pawn on
// them, seated or not. The board's size is held in registers while figure
// after figure is counted.
struct TZaehler {
    int32_t* spalten;
    int32_t* zeilen;
    int32_t* arten;
    int32_t breite;
    int32_t hoehe;

    explicit TZaehler(TKontext& k)
        : spalten(k.p.spalten.data()),
          zeilen(k.p.zeilen.data()),
          arten(k.p.arten.data()),
          breite(k.brett.breite),
          hoehe(k.brett.hoehe) {}

    void zaehlen(const TKiFigur& f, TPunkt feld, int32_t um) const {
        spalten[(f.sitz * breite + feld.x) * Arten + f.art] += um;
        zeilen[(f.sitz * hoehe + feld.y) * Arten + f.art] += um;
        arten[f.sitz * Arten + f.art] += um;
    }
};

void Zaehlen(TKontext& k, const TKiFigur& f) {
    TZaehler(k).zaehlen(f, {f.x, f.y}, 1);
}

double Abschliessen(TKontext& k) {
    for (int32_t c = 0; c < k.farben; ++c) {
        if (SitzBesetzt(k.brett, c)) FarbTerme(k, c);
    }
    return k.summe;
}

int32_t FigurenImFeld(const TKiBrett& brett) {
    return std::min<int32_t>(brett.figurAnzahl, static_cast<int32_t>(brett.figuren.size()));
}

bool Bewertet(const TKiBrett& brett, int32_t sitz) {
    return brett.sitzAnzahl > 1 && SitzBesetzt(brett, sitz);
}

// A record costs one set of figures per square; past this many words a board
// is scored afresh after every move.
constexpr size_t StandWorteHoechstens = size_t{1} << 16;

// Clears the record for the board; false when the board is too large for one.
bool StandAnlegen(const TKiBrett& brett, int32_t sitz, TKiBewertungsStand& s) {
    s.gueltig = false;
    const int32_t n = FigurenImFeld(brett);
    s.worte = static_cast<size_t>(n + 63) / 64;
    const size_t quadrate = static_cast<size_t>(brett.breite) * static_cast<size_t>(brett.hoehe);
    if (quadrate * s.worte > StandWorteHoechstens) return false;
    s.sitz = sitz;
    s.terme.clear();
    s.termeAb.assign(static_cast<size_t>(n) + 1, 0);
    s.mobilitaet.assign(static_cast<size_t>(n), 0);
    s.gezaehlt.assign(static_cast<size_t>(n), 0);
    s.leser.assign(quadrate * s.worte, 0);
    s.beruehrt.assign(s.worte, 0);
    return true;
}

// The tables every figure's terms and the colour terms rest on, as the record's
// board left them.
void TabellenSichern(const TKontext& k, TKiBewertungsStand& s) {
    s.spalten = k.p.spalten;
    s.zeilen = k.p.zeilen;
    s.arten = k.p.arten;
    s.koenige = k.p.koenige;
    s.vorzeichen = k.p.vorzeichen;
    s.wert = k.wert;
}

void TabellenUebernehmen(TKontext& k, const TKiBewertungsStand& s) {
    k.p.spalten = s.spalten;
    k.p.zeilen = s.zeilen;
    k.p.arten = s.arten;
    k.p.koenige = s.koenige;
    k.p.vorzeichen = s.vorzeichen;
    SitzTabellen(k);
    k.p.mobilitaet.assign(static_cast<size_t>(k.farben), 0);
    k.wert = s.wert;
}

bool Enthalten(const std::vector<uint64_t>& menge, int32_t nummer) {
    return ((menge[static_cast<size_t>(nummer / 64)] >> (nummer % 64)) & 1U) != 0;
}

// The figures whose terms the move can change: the mover and every figure whose
// walk read its source or target square. A captured figure drops out by its
// status; a king's move changes every pressure term and is scored afresh.
void BeruehrteFiguren(const TKiBrett& brett, const TKiZug& zug, TKiBewertungsStand& s) {
    std::fill(s.beruehrt.begin(), s.beruehrt.end(), 0);
    s.beruehrt[static_cast<size_t>(zug.figur / 64)] |= uint64_t{1} << (zug.figur % 64);
    auto leser = [&](TPunkt feld) {
        if (!PunktImBereich(brett, feld)) return;
        const size_t ab = static_cast<size_t>(feld.x * brett.hoehe + feld.y) * s.worte;
        for (size_t w = 0; w < s.worte; ++w) s.beruehrt[w] |= s.leser[ab + w];
    };
    if (zug.typ == ZugArtBrett) leser({zug.vonX, zug.vonY});
    leser({zug.nachX, zug.nachY});
}

// The line and kind counts moved on by the move: only the mover and the
// captured figure changed.
void ZaehlungNachziehen(TKontext& k, const TKiZug& zug, const TKiBewertungsStand& s) {
    // The captured figure keeps its square; the mover stood on the source.
    auto umzaehlen = [&](int32_t nummer, TPunkt vorher) {
        const TKiFigur& f = k.brett.figuren[static_cast<size_t>(nummer)];
        if (s.gezaehlt[static_cast<size_t>(nummer)] != 0) TZaehler(k).zaehlen(f, vorher, -1);
        if (Bewertbar(k, f)) Zaehlen(k, f);
    };
    umzaehlen(zug.figur, {zug.vonX, zug.vonY});
    if (zug.geschlagen >= 0) {
        const TKiFigur& g = k.brett.figuren[static_cast<size_t>(zug.geschlagen)];
        umzaehlen(zug.geschlagen, {g.x, g.y});
    }
}

// The record fits the move: the board StandBewerten saw with the move made.
bool StandPasst(const TKiBrett& brett, int32_t sitz, const TKiZug& zug,
                const TKiBewertungsStand& s) {
    const int32_t figuren = FigurenImFeld(brett);
    if (!s.gueltig || s.sitz != sitz || s.mobilitaet.size() != static_cast<size_t>(figuren) ||
        zug.figur >= figuren || zug.geschlagen >= figuren || !KiZugMachbar(brett, zug)) {
        return false;
    }
    const TKiFigur& f = brett.figuren[static_cast<size_t>(zug.figur)];
    // A figure counted before the move stood on its source square.
    const bool vonBrett = zug.typ == ZugArtBrett;
    return f.art != Koenig && (vonBrett || s.gezaehlt[static_cast<size_t>(zug.figur)] == 0) &&
           f.x == zug.nachX && f.y == zug.nachY;
}

}  // namespace

double StatischeBewertung(const TKiBrett& brett, int32_t sitz, TKiBewertungsPuffer& puffer) {
    if (!Bewertet(brett, sitz)) return 0.0;
    TKontext k{brett, puffer, static_cast<int32_t>(brett.sitze.size())};
    TabellenLeeren(k, sitz);
    const int32_t figuren = FigurenImFeld(brett);
    const TZaehler zaehler(k);
    for (int32_t n = 0; n < figuren; ++n) {
        const TKiFigur& f = brett.figuren[static_cast<size_t>(n)];
        if (!Bewertbar(k, f)) continue;
        zaehler.zaehlen(f, {f.x, f.y}, 1);
        if (SitzBesetzt(brett, f.sitz)) FigurBewerten<false>(k, n, f);
    }
    return Abschliessen(k);
}

double StatischeBewertung(const TKiBrett& brett, int32_t sitz) {
    thread_local TKiBewertungsPuffer puffer;
    return StatischeBewertung(brett, sitz, puffer);
}

double StandBewerten(const TKiBrett& brett, int32_t sitz, TKiBewertungsPuffer& puffer) {
    TKiBewertungsStand& s = puffer.stand;
    if (!Bewertet(brett, sitz) || !StandAnlegen(brett, sitz, s)) {
        s.gueltig = false;
        return StatischeBewertung(brett, sitz, puffer);
    }
    TKontext k{brett, puffer, static_cast<int32_t>(brett.sitze.size())};
    TabellenLeeren(k, sitz);
    k.stand = &s;
    const int32_t figuren = FigurenImFeld(brett);
    for (int32_t n = 0; n < figuren; ++n) {
        const TKiFigur& f = brett.figuren[static_cast<size_t>(n)];
        const auto i = static_cast<size_t>(n);
        s.termeAb[i] = static_cast<uint32_t>(s.terme.size());
        if (!Bewertbar(k, f)) continue;
        Zaehlen(k, f);
        s.gezaehlt[i] = 1;
        if (SitzBesetzt(brett, f.sitz)) s.mobilitaet[i] = FigurBewerten<true>(k, n, f);
    }
    s.termeAb[static_cast<size_t>(figuren)] = static_cast<uint32_t>(s.terme.size());
    k.stand = nullptr;
    TabellenSichern(k, s);
    s.gueltig = true;
    return Abschliessen(k);
}

double BewertungNachZug(const TKiBrett& brett, int32_t sitz, const TKiZug& zug,
                        TKiBewertungsPuffer& puffer) {
    TKiBewertungsStand& s = puffer.stand;
    if (!Bewertet(brett, sitz)) return 0.0;
    if (!StandPasst(brett, sitz, zug, s)) return StatischeBewertung(brett, sitz, puffer);
    BeruehrteFiguren(brett, zug, s);
    TKontext k{brett, puffer, static_cast<int32_t>(brett.sitze.size())};
    TabellenUebernehmen(k, s);
    ZaehlungNachziehen(k, zug, s);
    const int32_t figuren = FigurenImFeld(brett);
    for (int32_t n = 0; n < figuren; ++n) {
        const TKiFigur& f = brett.figuren[static_cast<size_t>(n)];
        if (!Bewertbar(k, f) || !SitzBesetzt(brett, f.sitz)) continue;
        if (Enthalten(s.beruehrt, n)) {
            FigurBewerten<false>(k, n, f);
            continue;
        }
        const auto i = static_cast<size_t>(n);
        for (uint32_t t = s.termeAb[i]; t < s.termeAb[i + 1]; ++t) k.summe += s.terme[t];
        k.p.mobilitaet[f.sitz] += s.mobilitaet[i];
    }
    return Abschliessen(k);
}

}  // namespace zorvan
