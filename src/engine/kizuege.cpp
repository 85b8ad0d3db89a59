#include "engine/kizuege.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/kandidaten.h"
#include "rules/schach.h"
#include "util/geometrie.h"

namespace zorvan {

namespace {

constexpr double BauerSchlagWinkel = 50.0;

using kandidaten::SitzRichtung;

double WinkelBerechnen(TPunkt richtung, TPunkt delta) {
    return WinkelZwischen({static_cast<double>(richtung.x), static_cast<double>(richtung.y)},
                          {static_cast<double>(delta.x), static_cast<double>(delta.y)});
}

// Pawns and kings only ever ask for unit directions against steps of at most
// two squares: those angles are computed once, by the same routine, and looked
// up (the arc cosine dominated the whole evaluation), together with the
// outcome of each test made of them.
constexpr int32_t WR = 1;  // direction components -1..1
constexpr int32_t WD = 2;  // step components -2..2
constexpr int32_t WRB = 2 * WR + 1;
constexpr int32_t WDB = 2 * WD + 1;
constexpr size_t WEintraege = WRB * WRB * WDB * WDB;

struct TWinkelEintrag {
    bool schlag = false;  // at most BauerSchlagWinkel
    bool gerade = false;  // rounds to 0
    bool quer = false;    // |angle| == 90
    // The pawn test's outcome, bit (besetzt * 2 + never moved).
    uint8_t bauer = 0;
};

int64_t Quadrat(TPunkt delta) {
    return int64_t{delta.x} * delta.x + int64_t{delta.y} * delta.y;
}

// The length tests compare the square root of a whole number n = dx^2 + dy^2
// with fixed bounds; sqrt is exact to the last bit, so they are tests of n:
// sqrt(n) <= 1.45 when n <= 2, <= 1.1 when n <= 1, <= 2.1 when n <= 4, and
// == 2.0 only for n = 4.
bool HoechstensEinSchritt(TPunkt delta) {
    return Quadrat(delta) <= 2;
}

// `besetzt`: a figure actively stands on the target square.
bool BauerGueltig(const TWinkelEintrag& winkel, TPunkt delta, bool besetzt, bool erster) {
    if (besetzt) {
        return std::abs(delta.x) == std::abs(delta.y) && HoechstensEinSchritt(delta) &&
               winkel.schlag;
    }
    return winkel.gerade && Quadrat(delta) <= (erster ? 4 : 1);
}

TWinkelEintrag WinkelEintrag(double winkel, TPunkt delta) {
    TWinkelEintrag e{winkel <= BauerSchlagWinkel, std::nearbyint(winkel) == 0.0,
                     std::fabs(winkel) == 90.0};
    for (int32_t bit = 0; bit < 4; ++bit) {
        if (BauerGueltig(e, delta, bit >= 2, bit % 2 == 1)) e.bauer |= uint8_t(1U << bit);
    }
    return e;
}

// Filled while the program starts, before anything can search: looking it
// up needs no check that it is ready.
const std::array<TWinkelEintrag, WEintraege> WinkelTabelle = [] {
    std::array<TWinkelEintrag, WEintraege> t{};
    for (int32_t i = 0; i < static_cast<int32_t>(WEintraege); ++i) {
        const TPunkt r{i / (WRB * WDB * WDB) - WR, i / (WDB * WDB) % WRB - WR};
        const TPunkt d{i / WDB % WDB - WD, i % WDB - WD};
        t[static_cast<size_t>(i)] = WinkelEintrag(WinkelBerechnen(r, d), d);
    }
    return t;
}();

// The pawn bits of the table, 25 steps per direction.
const std::array<uint8_t, WEintraege> BauerTabelle = [] {
    std::array<uint8_t, WEintraege> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = WinkelTabelle[i].bauer;
    return t;
}();

// Per direction the pawn bits of its four steps: straight on, the two side
// steps, two squares straight on.
const std::array<std::array<uint8_t, 4>, WRB* WRB> BauerSchrittTabelle = [] {
    std::array<std::array<uint8_t, 4>, WRB * WRB> t{};
    for (int32_t i = 0; i < WRB * WRB; ++i) {
        const TPunkt vor{i / WRB - WR, i % WRB - WR};
        const TPunkt seite{vor.y != 0 ? 1 : 0, vor.x != 0 ? 1 : 0};
        const TPunkt schritte[4] = {vor,
                                    {vor.x + seite.x, vor.y + seite.y},
                                    {vor.x - seite.x, vor.y - seite.y},
                                    {2 * vor.x, 2 * vor.y}};
        for (size_t s = 0; s < 4; ++s) {
            const TPunkt d = schritte[s];
            if (d.x == 0 && d.y == 0) continue;
            t[static_cast<size_t>(i)][s] =
                BauerTabelle[static_cast<size_t>((i * WDB + d.x + WD) * WDB + d.y + WD)];
        }
    }
    return t;
}();

// The table entry, or one computed on the spot outside the table's range.
TWinkelEintrag Winkel(TPunkt richtung, TPunkt delta) {
    // Each component shifted to start at 0 and compared unsigned: one test per
    // range, and no overflow for components near the limits of int32_t.
    constexpr auto r0 = static_cast<uint32_t>(WR), rn = static_cast<uint32_t>(WRB);
    constexpr auto d0 = static_cast<uint32_t>(WD), dn = static_cast<uint32_t>(WDB);
    const uint32_t rx = static_cast<uint32_t>(richtung.x) + r0;
    const uint32_t ry = static_cast<uint32_t>(richtung.y) + r0;
    const uint32_t dx = static_cast<uint32_t>(delta.x) + d0;
    const uint32_t dy = static_cast<uint32_t>(delta.y) + d0;
    if (rx >= rn || ry >= rn || dx >= dn || dy >= dn) {
        return WinkelEintrag(WinkelBerechnen(richtung, delta), delta);
    }
    return WinkelTabelle[((rx * rn + ry) * dn + dx) * dn + dy];
}

bool BauerGueltig(const TKiBrett& brett, const TKiFigur& f, TPunkt delta, bool besetzt) {
    const int32_t bit = (besetzt ? 2 : 0) + (f.zuege == 0 ? 1 : 0);
    return ((Winkel(SitzRichtung(brett, f), delta).bauer >> bit) & 1U) != 0;
}

// Kept out of line: it is rarely reached, and inlined it would weigh on
// every pawn and king test.
[[gnu::noinline]] bool RochadeGueltig(const TKiBrett& brett, TPunkt von, const TKiFigur& f,
                                      TPunkt delta) {
    if (f.zuege > 0 || Quadrat(delta) != 4) return false;
    if (!Winkel(SitzRichtung(brett, f), delta).quer) return false;
    // Along the step (a straight one of two squares) to the first square that
    // is off the board or actively taken: the partner must stand there, at
    // least three steps away, never moved.
    const TPunkt r{felder::Vorzeichen(delta.x), felder::Vorzeichen(delta.y)};
    TPunkt stopp = von;
    int32_t schritte = 0;
    do {
        stopp = {stopp.x + r.x, stopp.y + r.y};
        ++schritte;
    } while (PunktImBereich(brett, stopp) && !FeldAktivBesetzt(brett, stopp));
    if (schritte < 3 || !PunktImBereich(brett, stopp)) return false;
    const int16_t partner = brett.feldAn(stopp.x, stopp.y);
    return KiFigurGueltig(brett, partner) && brett.figuren[static_cast<size_t>(partner)].zuege <= 0;
}

// The tests of the figure's kind for a board move by delta (not zero).
bool ArtGueltig(const TKiBrett& brett, const TKiFigur& f, TPunkt von, TPunkt delta, bool besetzt) {
    switch (f.art) {
        case Bauer:
            return BauerGueltig(brett, f, delta, besetzt);
        case Koenig:
            return HoechstensEinSchritt(delta) || RochadeGueltig(brett, von, f, delta);
        default:
            return true;
    }
}

void WeiterZiehen(TKiBrett& brett, bool vorwaerts) {
    // With nobody to move nobody moves on, so that take-back restores exactly.
    if (!SitzBesetzt(brett, brett.amZug)) return;
    brett.amZug = static_cast<int8_t>(vorwaerts ? NaechsterSitz(brett, brett.amZug)
                                                : VorigerSitz(brett, brett.amZug));
}

}  // namespace

bool KiZugMachbar(const TKiBrett& brett, const TKiZug& zug) {
    if (!KiFigurGueltig(brett, zug.figur)) return false;
    if (zug.geschlagen != -1 && !KiFigurGueltig(brett, zug.geschlagen)) return false;
    if (!PunktImBereich(brett, {zug.nachX, zug.nachY})) return false;
    return zug.typ != ZugArtBrett || PunktImBereich(brett, {zug.vonX, zug.vonY});
}

int32_t FigurZuege(const TKiBrett& brett, int32_t figur, TZugListe& liste) {
    if (!KiFigurGueltig(brett, figur)) return 0;
    const TKiFigur& f = brett.figuren[static_cast<size_t>(figur)];
    const size_t vorher = liste.size();
    const TZugArt typ = f.status == KiInHand ? ZugArtEinsetzen : ZugArtBrett;
    kandidaten::FuerKandidaten(brett, f, [&](TPunkt ziel, int16_t geschlagen) {
        TKiZug zug;
        zug.figur = static_cast<int16_t>(figur);
        zug.geschlagen = geschlagen;
        zug.vonX = f.x;
        zug.vonY = f.y;
        zug.nachX = ziel.x;
        zug.nachY = ziel.y;
        zug.typ = typ;
        liste.push_back(zug);
    });
    return static_cast<int32_t>(liste.size() - vorher);
}

int32_t ZuegeErzeugen(const TKiBrett& brett, TZugListe& liste, int32_t sitz) {
    int32_t anzahl = 0;
    for (int32_t k = 0; k < brett.figurAnzahl && static_cast<size_t>(k) < brett.figuren.size();
         ++k) {
        const TKiFigur& f = brett.figuren[static_cast<size_t>(k)];
        if (f.existiert && f.sitz == sitz && f.status != KiWeg)
            anzahl += FigurZuege(brett, k, liste);
    }
    return anzahl;
}

bool ZugGueltigKi(const TKiBrett& brett, const TKiZug& zug, uint8_t modus) {
    if (!KiFigurGueltig(brett, zug.figur)) return false;
    if (!PunktImBereich(brett, {zug.nachX, zug.nachY})) return false;
    const TKiFigur& f = brett.figuren[static_cast<size_t>(zug.figur)];
    if (KiFigurGueltig(brett, zug.geschlagen) &&
        GleichesTeam(SitzTeam(brett, brett.figuren[static_cast<size_t>(zug.geschlagen)].sitz),
                     SitzTeam(brett, f.sitz))) {
        return false;
    }
    if (modus == KiAmZug && f.sitz != brett.amZug) return false;
    if (zug.typ == ZugArtEinsetzen) return true;
    const TPunkt delta{zug.nachX - zug.vonX, zug.nachY - zug.vonY};
    // Only a pawn without a direction (a colour nobody sits at) could "move"
    // onto its own square and take itself.
    if (delta.x == 0 && delta.y == 0) return false;
    return ArtGueltig(brett, f, {zug.vonX, zug.vonY}, delta,
                      FeldAktivBesetzt(brett, {zug.nachX, zug.nachY}));
}

bool KandidatGueltigKi(const TKiBrett& brett, const TKiFigur& f, TPunkt ziel, int16_t geschlagen) {
    if (!PunktImBereich(brett, ziel)) return false;
    if (geschlagen >= 0 &&
        GleichesTeam(SitzTeam(brett, brett.figuren[static_cast<size_t>(geschlagen)].sitz),
                     SitzTeam(brett, f.sitz))) {
        return false;
    }
    const uint8_t* bauer = f.art == Bauer ? BauerErgebnisse(SitzRichtung(brett, f)) : nullptr;
    return KandidatArtGueltigKi(brett, f, bauer, {ziel.x - f.x, ziel.y - f.y}, geschlagen >= 0);
}

const uint8_t* BauerErgebnisse(TPunkt richtung) {
    const uint32_t rx = static_cast<uint32_t>(richtung.x) + WR;
    const uint32_t ry = static_cast<uint32_t>(richtung.y) + WR;
    if (rx >= WRB || ry >= WRB) return nullptr;
    return &BauerTabelle[(rx * WRB + ry) * WDB * WDB];
}

const uint8_t* BauerSchrittErgebnisse(TPunkt richtung) {
    const uint32_t rx = static_cast<uint32_t>(richtung.x) + WR;
    const uint32_t ry = static_cast<uint32_t>(richtung.y) + WR;
    if (rx >= WRB || ry >= WRB) return nullptr;
    return BauerSchrittTabelle[rx * WRB + ry].data();
}

bool ArtGueltigKi(const TKiBrett& brett, const TKiFigur& f, TPunkt delta, bool besetzt) {
    return ArtGueltig(brett, f, {f.x, f.y}, delta, besetzt);
}

void ZugMachenKi(TKiBrett& brett, const TKiZug& zug, bool weiter) {
    if (!KiZugMachbar(brett, zug)) return;
    TKiFigur& f = brett.figuren[static_cast<size_t>(zug.figur)];
    if (zug.typ == ZugArtBrett) brett.feldAn(zug.vonX, zug.vonY) = -1;
    if (zug.geschlagen >= 0) brett.figuren[static_cast<size_t>(zug.geschlagen)].status = KiWeg;
    brett.feldAn(zug.nachX, zug.nachY) = zug.figur;
    f.x = zug.nachX;
    f.y = zug.nachY;
    ++f.zuege;
    if (zug.typ == ZugArtEinsetzen) f.status = KiAufBrett;
    if (weiter) WeiterZiehen(brett, true);
}

void ZugZuruecknehmenKi(TKiBrett& brett, const TKiZug& zug, bool weiter) {
    if (!KiZugMachbar(brett, zug)) return;
    TKiFigur& f = brett.figuren[static_cast<size_t>(zug.figur)];
    if (zug.typ == ZugArtBrett) brett.feldAn(zug.vonX, zug.vonY) = zug.figur;
    if (zug.geschlagen >= 0) {
        brett.figuren[static_cast<size_t>(zug.geschlagen)].status = KiAufBrett;
        brett.feldAn(zug.nachX, zug.nachY) = zug.geschlagen;
    } else {
        brett.feldAn(zug.nachX, zug.nachY) = -1;
    }
    f.x = zug.vonX;
    f.y = zug.vonY;
    --f.zuege;
    if (zug.typ == ZugArtEinsetzen) f.status = KiInHand;
    if (weiter) WeiterZiehen(brett, false);
}

}  // namespace zorvan
