#pragma once
// The game window's side of the computer moves, as plain routines the window
// calls: taking a proposal of the computer thread over onto the live match
// (the 10 ms hand-over timer) and resuming or pausing the thread with the
// window.
//
// The window owns one `TComputerZieht` and a game generation that it raises on
// every new game, restart and load. After every change of the live match it
// calls `ComputerKopieSenden`; its 10 ms timer calls
// `ComputerVorschlagAusfuehren` with `nachzugoberflaecheneu`(piece, move, 1) as
// `nachZug` and its own draw routine as `remis`; its reset calls
// `ComputerUebergabeLeeren`; showing and closing the window call
// `ComputerThreadPruefen`.

#include <cstdint>
#include <functional>

#include "engine/computerthread.h"
#include "rules/spiel.h"

namespace zorvan {

// The window's after-move routine for a computer move: the piece as it stood
// before the move, and the executed move.
using TComputerNachZug = std::function<void(const TFigur&, const TZug&)>;
// The window's draw routine for a computer who accepts the draw offered to him:
// the rules' acceptance on the live match and what the window shows of it.
// Empty: the acceptance through the rules alone.
using TComputerRemis = std::function<void(int32_t spieler)>;

// Only while the match runs (phase 0; otherwise a proposal waits): takes the
// waiting proposal. One of an older game generation is dropped. Otherwise an
// accepted draw is applied through `remis` while the computer's draw state is
// 4, and while he
// is still to move on that board and its move count is unchanged, the chosen
// move and, when the rules refuse it, the entries of the list in order are
// tried; the first executed one goes to `nachZug`. After taking a proposal the
// copy is sent again through `kopieSenden`, so the thread goes on. True when a
// move was executed.
bool ComputerVorschlagAusfuehren(TComputerZieht& thread, TTandemBrett& spiel,
                                 uint64_t generation, const TComputerNachZug& nachZug,
                                 const std::function<void()>& kopieSenden,
                                 const TComputerRemis& remis = {});

// The part of the above after taking: applies one proposal to the live match,
// whatever the phase; true when a move was executed.
bool ComputerVorschlagAnwenden(TTandemBrett& spiel, const tmussmalen& vorschlag,
                               uint64_t generation, const TComputerNachZug& nachZug,
                               const TComputerRemis& remis = {});

// The window's reset of the hand-over: drops a waiting proposal and sends the
// copy again, so the thread decides anew instead of waiting for it to be taken.
void ComputerUebergabeLeeren(TComputerZieht& thread, const TTandemBrett& spiel,
                             uint8_t eigenerSpieler, uint64_t generation);

// Resumes or pauses the thread for the game window, by the network mode: a
// local game resumes it when the match has computer players, the lobby only on
// the host, a network game never (its seats are people), editor mode neither
// resumes nor pauses.
void ComputerThreadPruefen(TComputerZieht& thread, const TTandemBrett& spiel, uint8_t netzmodus,
                           bool host, bool fortsetzen);

}  // namespace zorvan
