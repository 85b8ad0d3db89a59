#pragma once
// The computer player's compact board: one board of the match reduced to what
// the search needs (size, a grid of figure numbers, a short record per figure
// and per seat, the seat to move), so that moves can be made and taken back in
// place thousands of times per decision. It is a model, not the full rules: a
// move moves its figure and removes the captured one, nothing else.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/gueltigkeit.h"
#include "rules/spiel.h"
#include "util/punkte.h"

namespace zorvan {

// Figure status as on the match board: 0 on the board, 1 in the hand, 2 gone.
inline constexpr uint8_t KiAufBrett = 0;
inline constexpr uint8_t KiInHand = 1;
inline constexpr uint8_t KiWeg = 2;

inline constexpr uint8_t KiKeinSitz = 255;

struct TKiFigur {
    bool existiert = false;
    uint8_t status = KiWeg;
    TFigurArt art = 255;
    uint8_t sitz = KiKeinSitz;  // colour of the owner: index into the seats
    int32_t x = -1;
    int32_t y = -1;
    int32_t zuege = 0;  // moves made; 0 = never moved

    friend bool operator==(const TKiFigur&, const TKiFigur&) = default;
};

struct TKiSitz {
    uint8_t team = 0;
    int32_t spieler = -1;  // player index; -1 when no player sits at this colour
    int32_t dx = 0;        // pawn direction
    int32_t dy = 0;

    friend bool operator==(const TKiSitz&, const TKiSitz&) = default;
};

// The header (round colour .. four-player flag) is the board's own header type,
// so the routines that take a board header accept this board too.
struct TKiBrett : TBrettKopf {
    // Figure number on each square, -1 for none; column by column: x * hoehe + y.
    std::vector<int16_t> feld;
    std::vector<TKiFigur> figuren;
    // One seat per colour slot; a colour nobody sits at has player -1.
    std::vector<TKiSitz> sitze;
    int8_t amZug = -1;  // seat to move, -1 none

    // The caller makes sure (x, y) lies on the board.
    int16_t& feldAn(int32_t x, int32_t y) { return feld[static_cast<size_t>(x * hoehe + y)]; }
    int16_t feldAn(int32_t x, int32_t y) const { return feld[static_cast<size_t>(x * hoehe + y)]; }

    friend bool operator==(const TKiBrett&, const TKiBrett&) = default;
};

struct TKiZug {
    int16_t figur = -1;
    int16_t geschlagen = -1;  // figure on the target square, -1 none
    int32_t vonX = -1;
    int32_t vonY = -1;
    int32_t nachX = -1;
    int32_t nachY = -1;
    TZugArt typ = ZugArtBrett;  // 1 board move, 2 drop from the hand

    friend bool operator==(const TKiZug&, const TKiZug&) = default;
};

inline constexpr double KiUngesucht = -1000000000.0;  // score of an entry not searched yet

struct TKiZugWahl {
    TKiZug zug;
    uint8_t gefuellt = 0;
    double bewertung = KiUngesucht;

    friend bool operator==(const TKiZugWahl&, const TKiZugWahl&) = default;
};

using TZugListe = std::vector<TKiZug>;
using TZugAuswahl = std::vector<TKiZugWahl>;

// Builds the compact board of one board of the match. False (and an empty board
// with no seat to move) when the board index is not valid.
bool KiBrettBauen(const TTandemBrett& spiel, TKiBrett& brett, int32_t brettIndex);

// The small queries below run for every candidate of every evaluation, so
// they are inline.
inline bool KiFigurGueltig(const TKiBrett& brett, int32_t figur) {
    return figur >= 0 && figur < brett.figurAnzahl &&
           static_cast<size_t>(figur) < brett.figuren.size();
}

// Figure numbers below this are valid.
inline uint32_t KiFigurGrenze(const TKiBrett& brett) {
    return static_cast<uint32_t>(std::min<size_t>(
        static_cast<size_t>(std::max<int32_t>(brett.figurAnzahl, 0)), brett.figuren.size()));
}

// A player sits at this colour.
inline bool SitzBesetzt(const TKiBrett& brett, int32_t sitz) {
    return sitz >= 0 && static_cast<size_t>(sitz) < brett.sitze.size() &&
           brett.sitze[static_cast<size_t>(sitz)].spieler >= 0;
}

// The team of a seat; 0 (no team) for a seat outside the table.
inline uint8_t SitzTeam(const TKiBrett& brett, int32_t sitz) {
    if (sitz < 0 || static_cast<size_t>(sitz) >= brett.sitze.size()) return 0;
    return brett.sitze[static_cast<size_t>(sitz)].team;
}
// The seat that moves after (before) the given one: the next colour, cyclically,
// at which a player sits; the seat itself when there is none.
int32_t NaechsterSitz(const TKiBrett& brett, int32_t sitz);
int32_t VorigerSitz(const TKiBrett& brett, int32_t sitz);

// PunktImBereich as two unsigned comparisons: negative coordinates wrap above
// every limit, and no board is addressed beyond 256 squares a side.
inline uint32_t KiFeldGrenze(int32_t seite) {
    return static_cast<uint32_t>(std::clamp(seite, 0, 256));
}
inline bool KiImFeld(const TKiBrett& brett, TPunkt feld) {
    return static_cast<uint32_t>(feld.x) < KiFeldGrenze(brett.breite) &&
           static_cast<uint32_t>(feld.y) < KiFeldGrenze(brett.hoehe);
}

// The figure actively standing on the square, -1 none (also off the board).
inline int16_t AktiveFigurAuf(const TKiBrett& brett, TPunkt feld) {
    if (!KiImFeld(brett, feld)) return -1;
    const int16_t figur = brett.feldAn(feld.x, feld.y);
    if (!KiFigurGueltig(brett, figur)) return -1;
    return brett.figuren[static_cast<size_t>(figur)].status == KiAufBrett ? figur : -1;
}

// On the board, and a figure with status 0 stands there.
inline bool FeldAktivBesetzt(const TKiBrett& brett, TPunkt feld) {
    return AktiveFigurAuf(brett, feld) >= 0;
}
bool FlaecheBesetzt(const TKiBrett& brett, const TFlaeche& felder);

// The square of the seat's first king in figure order (status not looked at);
// (-1, -1) when there is none.
void KoenigFeld(const TKiBrett& brett, int32_t sitz, TPunkt& feld);

// The squares from the start along the direction (reduced to its signs) up to the
// first occupied square or the board's edge; the stop square (possibly off the
// board) when `mitEnde` is set, the start when `mitStart` is set.
int16_t StrahlKi(const TKiBrett& brett, TPunkt start, TPunkt richtung, bool mitEnde, bool mitStart,
                 TFlaeche& felder);

// Sorts the scored root moves best first; equal scores keep their order.
void ZugAuswahlSortieren(TZugAuswahl& zuege);

// The computer's chosen entry as a move of the match: the move of the figure in
// the entry's slot on that board, to the entry's target. False (and an empty
// result) when the board or the slot is not valid.
bool KiZugUebernehmen(const TTandemBrett& spiel, int32_t brett, TBewerteterZug& ergebnis,
                      const TKiZugWahl& eintrag);

}  // namespace zorvan
