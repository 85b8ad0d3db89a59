#pragma once
// The computer thread: one worker that thinks for every computer player of the
// match. It never touches the live match. The game window sends it an
// immutable copy after every change; the thread decides on the copy and puts a
// proposal into its hand-over record, which the window takes, checks again and
// executes on the live match.
//
// The thread sleeps on a condition variable unless its newest copy has a
// computer to move that it has not decided for yet, the record is free and it
// is not paused. Pausing, ending and a copy of a new game generation set the
// stop flag, so a running search returns at its next node and its unfinished
// decision is dropped.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/computerzug.h"
#include "rules/spiel.h"

namespace zorvan {

// What the window hands the thread: the match as it stands, the own player
// (255 none) and the window's game generation, which grows with every new
// game, restart and load.
struct TComputerKopie {
    TTandemBrett spiel;
    uint8_t eigenerSpieler = 255;
    uint64_t generation = 0;
};

// Why the thread is about to wait (for the tests' wait hook).
enum class TComputerWarten : uint8_t {
    Pausiert,         // until resumed or ended
    UebergabeBelegt,  // until the window has taken the record
    KopieErwartet,    // nothing to decide on this copy: until a newer one comes
};

class TComputerZieht {
public:
    // Called under the thread's lock just before each wait; it must not call
    // back into the thread.
    using TWarteHaken = std::function<void(TComputerWarten)>;

    // Starts the worker paused, at idle priority. `suchTiefe` receives the depth
    // of each search (the own identity's field) and must outlive the thread.
    explicit TComputerZieht(std::atomic<int32_t>& suchTiefe, TComputerUmgebung umgebung = {},
                            TWarteHaken warteHaken = {});
    // Stops and joins the worker.
    ~TComputerZieht();
    TComputerZieht(const TComputerZieht&) = delete;
    TComputerZieht& operator=(const TComputerZieht&) = delete;

    // A new copy to decide on. A copy of another generation stops the running
    // search and drops a proposal of the old generation that still waits.
    void KopieSenden(std::shared_ptr<const TComputerKopie> kopie);

    void Fortsetzen();
    // The running search stops and its decision is dropped; a proposal already
    // in the record stays there.
    void Pausieren();
    // Stops and joins; the thread cannot be resumed afterwards.
    void Beenden();
    bool Pausiert() const;
    bool Beendet() const;

    // Moves a waiting proposal out and frees the record; false when none waits.
    // The thread then waits for the next copy, which holds the executed move.
    bool VorschlagNehmen(tmussmalen& ziel);
    // Drops a waiting proposal (the window's reset); the window sends its copy
    // again so that the thread decides anew.
    void UebergabeLeeren();

    // The worker runs under the idle scheduling class.
    bool MitLeerlaufPrioritaet();

private:
    void Execute();
    void Warten(std::unique_lock<std::mutex>& sperre, TComputerWarten grund,
                const std::function<bool()>& weiter);
    // Decides for the boards of one copy, starting after the board of the last
    // proposal; true when a proposal went into the record.
    bool Durchgang(const std::shared_ptr<const TComputerKopie>& kopie, uint64_t sequenz);

    std::atomic<int32_t>& suchTiefe_;
    const TComputerUmgebung umgebung_;
    const TWarteHaken warteHaken_;

    mutable std::mutex mutex_;
    std::condition_variable signal_;
    std::atomic<bool> abbruch_{false};  // the search's stop flag; set under the lock
    bool pausiert_ = true;
    bool beenden_ = false;
    std::shared_ptr<const TComputerKopie> kopie_;
    uint64_t kopieSequenz_ = 0;     // counts the copies sent
    uint64_t erledigtSequenz_ = 0;  // the newest copy fully decided on
    int32_t naechstesBrett_ = 0;    // the worker's own: boards take turns in index order
    tmussmalen uebergabe_;
    std::thread thread_;  // last: starts once everything above exists
};

// Sends the thread an immutable copy of the match with the own player index
// and the window's game generation.
void ComputerKopieSenden(TComputerZieht& thread, const TTandemBrett& spiel,
                         uint8_t eigenerSpieler, uint64_t generation);

}  // namespace zorvan
