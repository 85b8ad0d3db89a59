#pragma once
// Candidate moves on the compact board, their test, and make and take back.
// The order of the candidates is part of the behaviour: the search keeps
// generation order among equal scores.

#include <cstdint>

#include "engine/kibrett.h"

namespace zorvan {

// Legality modes on the compact board.
inline constexpr uint8_t KiNurGeometrie = 1;  // any seat (mobility of every colour)
inline constexpr uint8_t KiAmZug = 2;         // also: the figure's seat is to move

// Appends the candidates of one figure to the list; returns how many.
int32_t FigurZuege(const TKiBrett& brett, int32_t figur, TZugListe& liste);
// Appends the candidates of every figure of the seat (on the board or in the
// hand), in figure order; returns how many.
int32_t ZuegeErzeugen(const TKiBrett& brett, TZugListe& liste, int32_t sitz);

// The figure, the captured figure and the squares lie inside the board's ranges.
bool KiZugMachbar(const TKiBrett& brett, const TKiZug& zug);

bool ZugGueltigKi(const TKiBrett& brett, const TKiZug& zug, uint8_t modus);
// ZugGueltigKi in KiNurGeometrie mode for the board move of a figure standing
// on the board, with a valid number, from its square to `ziel`, where
// `geschlagen` is the figure actively standing there (-1 none), as the
// candidate walk hands them over: the checks those facts settle are skipped.
// The evaluation tests its candidates this way, with the tables read once.
bool KandidatGueltigKi(const TKiBrett& brett, const TKiFigur& f, TPunkt ziel, int16_t geschlagen);

// The test of the figure's own kind for a board move by `delta` (not zero)
// from its square: a pawn's step or capture, a king's step or castling; any
// other kind passes.
bool ArtGueltigKi(const TKiBrett& brett, const TKiFigur& f, TPunkt delta, bool besetzt);

// The pawn test's outcomes for one direction with components in -1..1, for
// steps with components in -2..2: the entry of step d, at (d.x + 2) * 5 +
// d.y + 2, holds bit (target taken * 2 + never moved). nullptr for a
// direction outside that range.
const uint8_t* BauerErgebnisse(TPunkt richtung);

// The same outcomes for the four steps of a pawn of that direction, in the
// order FuerBauernKandidaten numbers them; a step of zero length fails.
const uint8_t* BauerSchrittErgebnisse(TPunkt richtung);

// ArtGueltigKi for a step `delta` (zero fails) with the common cases answered
// here: a pawn's step from `bauer`, the outcomes of its direction (nullptr for
// other kinds), and a king's single step; castling and steps outside the
// table are asked. It runs for every pawn and king candidate of an evaluation.
[[gnu::always_inline]] inline bool KandidatArtGueltigKi(const TKiBrett& brett, const TKiFigur& f,
                                                        const uint8_t* bauer, TPunkt delta,
                                                        bool besetzt) {
    if (delta.x == 0 && delta.y == 0) return false;
    const auto dx = static_cast<uint32_t>(delta.x + 2);
    const auto dy = static_cast<uint32_t>(delta.y + 2);
    if (bauer != nullptr && dx < 5 && dy < 5) {
        const uint32_t bit = (besetzt ? 2U : 0U) + (f.zuege == 0 ? 1U : 0U);
        return ((bauer[dx * 5 + dy] >> bit) & 1U) != 0;
    }
    if (f.art == Koenig) {
        if (int64_t{delta.x} * delta.x + int64_t{delta.y} * delta.y <= 2) return true;
        if (f.zuege > 0) return false;
    }
    return ArtGueltigKi(brett, f, delta, besetzt);
}

// Make and take back, strictly paired. With `weiter` the turn moves on (back) to
// the next (previous) colour at which a player sits. A move whose figure,
// captured figure or squares lie outside the board is left alone by both.
void ZugMachenKi(TKiBrett& brett, const TKiZug& zug, bool weiter);
void ZugZuruecknehmenKi(TKiBrett& brett, const TKiZug& zug, bool weiter);

}  // namespace zorvan
