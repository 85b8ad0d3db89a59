#pragma once
// The walk over one figure's candidate squares, in the order the move lists
// keep: move generation appends them, the evaluation scores them in place
// without building a list.

#include <cstddef>
#include <cstdint>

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

// Calls f(square, figure actively standing there or -1) for every candidate
// square of the figure: drops onto every empty square for a figure in the
// hand, the steps and rays of its kind on the board (rays stop at the first
// figure, which is a candidate too). With `NurImFeld` steps that leave the
// board are passed over.
template <bool NurImFeld = false, class F>
void FuerKandidaten(const TKiBrett& brett, const TKiFigur& figur, F&& f) {
    // AktiveFigurAuf with the board's limits read once per walk.
    const uint32_t breite = KiFeldGrenze(brett.breite);
    const uint32_t hoehe = KiFeldGrenze(brett.hoehe);
    const uint32_t figuren = KiFigurGrenze(brett);
    auto imFeld = [&](TPunkt ziel) __attribute__((always_inline)) {
        return static_cast<uint32_t>(ziel.x) < breite && static_cast<uint32_t>(ziel.y) < hoehe;
    };
    // Inlined at each use: called out of line, the call would cost as much as
    // the test of a candidate.
    auto kandidat = [&](TPunkt ziel) __attribute__((always_inline)) {
        if (!imFeld(ziel)) {
            if constexpr (!NurImFeld) f(ziel, int16_t{-1});
            return int16_t{-1};
        }
        int16_t g = brett.feldAn(ziel.x, ziel.y);
        // A negative number wraps above every limit.
        if (static_cast<uint32_t>(g) >= figuren ||
            brett.figuren[static_cast<size_t>(g)].status != KiAufBrett) {
            g = -1;
        }
        f(ziel, g);
        return g;
    };
    auto strahlen = [&](const TPunkt(&richtungen)[4]) __attribute__((always_inline)) {
        for (const TPunkt r : richtungen) {
            TPunkt ziel{figur.x + r.x, figur.y + r.y};
            while (imFeld(ziel)) {
                if (kandidat(ziel) >= 0) break;
                ziel = {ziel.x + r.x, ziel.y + r.y};
            }
        }
    };
    if (figur.status == KiInHand) {
        for (int32_t x = 0; x < brett.breite; ++x) {
            for (int32_t y = 0; y < brett.hoehe; ++y) {
                if (AktiveFigurAuf(brett, {x, y}) < 0) f(TPunkt{x, y}, int16_t{-1});
            }
        }
        return;
    }
    if (figur.status != KiAufBrett) return;
    switch (figur.art) {
        case Bauer: {
            const TPunkt vor = SitzRichtung(brett, figur);
            // The side step runs across the direction (both ways when it is diagonal).
            const TPunkt seite{vor.y != 0 ? 1 : 0, vor.x != 0 ? 1 : 0};
            const TPunkt geradeaus = PunkteSumme({figur.x, figur.y}, vor);
            const int16_t vorn = kandidat(geradeaus);
            kandidat(PunkteSumme(geradeaus, seite));
            kandidat({geradeaus.x - seite.x, geradeaus.y - seite.y});
            if (vorn < 0) kandidat(PunkteSumme(geradeaus, vor));
            return;
        }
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

}  // namespace zorvan::kandidaten
