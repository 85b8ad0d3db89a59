#pragma once
// Move execution: captures, en passant, castling, promotion, capture
// transformation, explosions, drops, magic actions, the tandem hand-over, the
// clock bonus and, for real moves, check flags, turn, states and visibility.

#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

// Execution modes.
inline constexpr uint8_t AusfuehrenProbe = 1;     // trial on a copy
inline constexpr uint8_t AusfuehrenSpieler = 2;   // user or network move
inline constexpr uint8_t AusfuehrenComputer = 4;  // computer or replay move

// Executes the move of the piece (a copy of it taken before the move, or the
// match's own slot: what is needed is copied first). Flags, promotion fields
// and the list index are written into the move. Returns false, changing
// nothing, when the move names a board, slot or square that does not exist,
// has no known type, or does not start where the piece stands.
// Callers test legality first.
bool ZugAusfuehren(TTandemBrett& spiel, const TFigur& figur, TZug& zug, uint8_t modus);
// Legal in user mode? Then executed in computer mode; returns the legality.
bool ZugAusfuehrenWennErlaubt(TTandemBrett& spiel, TZug& zug);
// The piece on the move's source square (tray place for a drop), copied out and
// executed; false when there is none.
bool ZugAusfuehrenAmFeld(TTandemBrett& spiel, TZug& zug, uint8_t modus, TFigur& figur);

// The outcome of a capture on the move's target: destroyed, moves on.
void SchlagAuswerten(TTandemBrett& spiel, const TFigur& figur, TZug& zug, bool& zerstoert,
                     bool& weiter);
// Takes the captured piece off (to a partner's hand in tandem).
void FigurSchlagen(TTandemBrett& spiel, int32_t brett, const TFigur& geschlagen,
                   const TFigur& schlagend);
// Tandem hand-over of a captured piece to a player of the team.
void GeschlageneFigurWeitergeben(TTandemBrett& spiel, int32_t brett, const TFigur& figur,
                                 int32_t team, int32_t geber);
void FigurVersetzen(TTandemBrett& spiel, int32_t brett, int32_t slot, TPunkt neu, TPunkt alt);
// A hand piece is placed on the square; false when the slot or square is not valid or taken.
bool FigurAufsBrett(TBrett& brett, const TFigur& figur, TPunkt feld);
void FigurArtSetzen(TBrett& brett, int32_t slot, TFigurArt art);
// The piece leaves its board and is added for the player on the square.
void FigurUebernehmen(TTandemBrett& spiel, const TFigur& figur, int32_t spieler, TPunkt feld);
void Explosion(TTandemBrett& spiel, int32_t brett, TPunkt zentrum, const TFigur& figur);
// Dark chess: the squares each player of the board sees.
void SichtbarkeitBerechnen(TTandemBrett& spiel, int32_t brett);

}  // namespace zorvan
