#pragma once
// Square geometry: squares between two squares, rays until blocked, the
// geometric target squares of a piece, and the counters built on the legality
// test (attackers of a square, legal moves of a piece or a player).

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Squares strictly between a and b, stepping from a towards b; then a and b
// when asked for. The list is replaced; returns its length.
int16_t FelderZwischen(TPunkt a, TPunkt b, TFlaeche& liste, bool mitB, bool mitA);
// From the start in the direction (reduced to its signs) until the first
// occupied square or the edge: the empty squares passed, then optionally the
// start and the stopping square (which may lie off the board).
int32_t Strahl(const TBrett& brett, TPunkt start, TPunkt richtung, bool mitEnde, bool mitStart,
               TFlaeche& liste);
int32_t StrahlZu(const TBrett& brett, TPunkt start, TFlaeche& liste, bool mitEnde, bool mitStart,
                 TPunkt ziel);

// The squares a piece could reach on an empty board of the given size; pawn,
// knight and king entries may lie off the board. A piece in hand may go
// everywhere (column by column).
int16_t ZielFelder(const TFigur& figur, TFlaeche& liste, TPunkt groesse, TPunkt richtung);
// The ZielFelder list of a piece on its board without the squares that lie
// behind an occupied square on a ray: the targets worth a legality test.
int16_t KandidatenFelder(const TTandemBrett& spiel, const TBrett& brett, const TFigur& figur,
                         TFlaeche& liste, TPunkt richtung);
// Upper bound of the ZielFelder list for the kind.
int16_t ZielFelderMaximum(TPunkt groesse, int32_t art);

// Pieces on the board not of the player's team that attack the square.
int16_t AngreiferAnzahl(const TTandemBrett& spiel, int32_t brett, TPunkt feld, int32_t spieler);
// Legal moves (trial mode) of one piece, and of all pieces of a player.
int32_t ZugAnzahlFigur(const TTandemBrett& spiel, const TFigur& figur);
int32_t ZugAnzahl(const TTandemBrett& spiel, int32_t spieler);
// Whether the player has at least one legal move: ZugAnzahl(...) > 0, but
// stops at the first.
bool HatZug(const TTandemBrett& spiel, int32_t spieler);

}  // namespace zorvan
