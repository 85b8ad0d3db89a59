#pragma once
// The walk over one figure's candidate squares, in the order the move lists
// keep: move generation appends them, the evaluation scores them in place
// without building a list.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/kibrett.h"
#include "rules/felder.h"
#include "rules/schach.h"

namespace zorvan::kandidaten {

inline constexpr TPunkt RochadeSchritte[4] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};

// The pawn direction of the figure's seat; (0, 0) outside the seat table.
inline TPunkt SitzRichtung(const TKiBrett& brett, const TKiFigur& f) {
    if (f.sitz >= brett.sitze.size()) return {0, 0};
    const TKiSitz& s = brett.sitze[f.sitz];
    return {s.dx, s.dy};
}

// The board as the walks read it, taken once for every walk on the unchanged
// board: raw grid and figures, and the limits of AktiveFigurAuf.
struct TKiSicht {
    const TKiBrett& brett;
    const int16_t* feld;
    const TKiFigur* figuren;
    int32_t hoehe;
    uint32_t breiteGrenze;
    uint32_t hoeheGrenze;
    uint32_t figurGrenze;

    explicit TKiSicht(const TKiBrett& b)
        : brett(b),
          feld(b.feld.data()),
          figuren(b.figuren.data()),
          hoehe(b.hoehe),
          breiteGrenze(KiFeldGrenze(b.breite)),
          hoeheGrenze(KiFeldGrenze(b.hoehe)),
          figurGrenze(KiFigurGrenze(b)) {}

    // PunktImBereich: negative coordinates wrap above every limit.
    bool imFeld(TPunkt p) const {
        return static_cast<uint32_t>(p.x) < breiteGrenze &&
               static_cast<uint32_t>(p.y) < hoeheGrenze;
    }
    // AktiveFigurAuf for a square on the board.
    int16_t aktiv(TPunkt p) const {
        const int16_t g = feld[static_cast<size_t>(p.x * hoehe + p.y)];
        // A negative number wraps above every limit.
        return static_cast<uint32_t>(g) < figurGrenze &&
                       figuren[static_cast<size_t>(g)].status == KiAufBrett
                   ? g
                   : int16_t{-1};
    }
};

// The pawn's candidates, walked as FuerKandidaten walks them, with the number
// of each step for f(square, figure or -1, step): 0 straight on, 1 and 2 the
// side steps, 3 two squares straight on (only when the first is free).
template <bool NurImFeld, class F>
[[gnu::always_inline]] inline void FuerBauernKandidaten(const TKiSicht& sicht,
                                                        const TKiFigur& figur, TPunkt vor, F&& f) {
    auto kandidat = [&](TPunkt ziel, int32_t schritt) __attribute__((always_inline)) {
        if (!sicht.imFeld(ziel)) {
            if constexpr (!NurImFeld) f(ziel, int16_t{-1}, schritt);
            return int16_t{-1};
        }
        const int16_t g = sicht.aktiv(ziel);
        f(ziel, g, schritt);
        return g;
    };
    // The side step runs across the direction (both ways when it is diagonal).
    const TPunkt seite{vor.y != 0 ? 1 : 0, vor.x != 0 ? 1 : 0};
    const TPunkt geradeaus = PunkteSumme({figur.x, figur.y}, vor);
    const int16_t vorn = kandidat(geradeaus, 0);
    kandidat(PunkteSumme(geradeaus, seite), 1);
    kandidat({geradeaus.x - seite.x, geradeaus.y - seite.y}, 2);
    if (vorn < 0) kandidat(PunkteSumme(geradeaus, vor), 3);
}

// Calls f(square, figure actively standing there or -1) for every candidate
// square of the figure: drops onto every empty square for a figure in the
// hand, the steps and rays of its kind on the board (rays stop at the first
// figure, which is a candidate too). With `NurImFeld` steps that leave the
// board are passed over.
template <bool NurImFeld = false, class F>
[[gnu::always_inline]] inline void FuerKandidaten(const TKiSicht& sicht, const TKiFigur& figur,
                                                  F&& f) {
    // Inlined at each use: called out of line, the call would cost as much as
    // the test of a candidate.
    auto kandidat = [&](TPunkt ziel) __attribute__((always_inline)) {
        if (!sicht.imFeld(ziel)) {
            if constexpr (!NurImFeld) f(ziel, int16_t{-1});
            return int16_t{-1};
        }
        const int16_t g = sicht.aktiv(ziel);
        f(ziel, g);
        return g;
    };
    auto strahlen = [&](const TPunkt(&richtungen)[4]) __attribute__((always_inline)) {
        for (const TPunkt r : richtungen) {
            TPunkt ziel{figur.x + r.x, figur.y + r.y};
            while (sicht.imFeld(ziel)) {
                const int16_t g = sicht.aktiv(ziel);
                f(ziel, g);
                if (g >= 0) break;
                ziel = {ziel.x + r.x, ziel.y + r.y};
            }
        }
    };
    if (figur.status == KiInHand) {
        for (int32_t x = 0; x < sicht.brett.breite; ++x) {
            for (int32_t y = 0; y < sicht.brett.hoehe; ++y) {
                if (AktiveFigurAuf(sicht.brett, {x, y}) < 0) f(TPunkt{x, y}, int16_t{-1});
            }
        }
        return;
    }
    if (figur.status != KiAufBrett) return;
    switch (figur.art) {
        case Bauer:
            FuerBauernKandidaten<NurImFeld>(sicht, figur, SitzRichtung(sicht.brett, figur),
                                            [&](TPunkt ziel, int16_t g, int32_t) { f(ziel, g); });
            return;
        case Springer:
            for (const TPunkt s : felder::SpringerSchritte)
                kandidat({figur.x + s.x, figur.y + s.y});
            return;
        case Laeufer:
            strahlen(felder::LaeuferRichtungen);
            return;
        case Turm:
            strahlen(felder::TurmRichtungen);
            return;
        case Dame:
            strahlen(felder::LaeuferRichtungen);
            strahlen(felder::TurmRichtungen);
            return;
        case Koenig:
            for (size_t r = 1; r < Richtungen.size(); ++r) {
                kandidat({figur.x + Richtungen[r].x, figur.y + Richtungen[r].y});
            }
            for (const TPunkt s : RochadeSchritte) kandidat({figur.x + s.x, figur.y + s.y});
            return;
        default:
            return;
    }
}

template <bool NurImFeld = false, class F>
void FuerKandidaten(const TKiBrett& brett, const TKiFigur& figur, F&& f) {
    FuerKandidaten<NurImFeld>(TKiSicht(brett), figur, std::forward<F>(f));
}

}  // namespace zorvan::kandidaten
