/*
 * The worker loop of the computer thread and the window's calls into it. Every call takes the
 * mutex, changes the shared state (paused, ended, newest copy and its sequence number, the
 * hand-over record) and wakes the worker. Execute sleeps until a copy newer than the last decided
 * one has a computer to move, then runs Durchgang outside the lock, so the window can send copies,
 * pause or take proposals meanwhile. Durchgang hands a proposal over only if, back under the lock,
 * no stop came and the generation is unchanged.
 */
#include "engine/computerthread.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <utility>

namespace zorvan {

TComputerZieht::TComputerZieht(std::atomic<int32_t>& suchTiefe, TComputerUmgebung umgebung,
                               TWarteHaken warteHaken)
    : suchTiefe_(suchTiefe),
      umgebung_(std::move(umgebung)),
      warteHaken_(std::move(warteHaken)),
      thread_([this] { Execute(); }) {
    // Only otherwise idle processor time; a refusal leaves the normal class.
    if (umgebung_.leerlauf) {
        sched_param parameter{};
        // SCHED_IDLE accepts only priority 0. The worker already runs here, but it starts paused,
        // so it only waits until then.
        parameter.sched_priority = 0;
        pthread_setschedparam(thread_.native_handle(), SCHED_IDLE, &parameter);
    }
}

TComputerZieht::~TComputerZieht() {
    Beenden();
}

void TComputerZieht::KopieSenden(std::shared_ptr<const TComputerKopie> kopie) {
    if (!kopie) return;
    const std::lock_guard sperre(mutex_);
    // Only a change of generation against the previous copy stops the search; the first copy and
    // copies of the same game leave it running.
    if (kopie_ && kopie_->generation != kopie->generation) {
        // A new game: what is being searched or waits belongs to the old one.
        abbruch_.store(true);
        // A waiting proposal of the new copy's generation stays in the record.
        if (uebergabe_.bereit && uebergabe_.generation != kopie->generation) {
            uebergabe_ = tmussmalen{};
        }
    }
    kopie_ = std::move(kopie);
    // Grows with every copy, even of the same generation; the worker decides again whenever it
    // exceeds erledigtSequenz_.
    ++kopieSequenz_;
    signal_.notify_all();
}

void TComputerZieht::Fortsetzen() {
    const std::lock_guard sperre(mutex_);
    if (beenden_) return;
    pausiert_ = false;
    signal_.notify_all();
}

void TComputerZieht::Pausieren() {
    const std::lock_guard sperre(mutex_);
    if (beenden_) return;
    pausiert_ = true;
    abbruch_.store(true);
    signal_.notify_all();
}

void TComputerZieht::Beenden() {
    {
        const std::lock_guard sperre(mutex_);
        beenden_ = true;
        abbruch_.store(true);
        signal_.notify_all();
    }
    // Joined after the lock is released, since the worker needs the mutex to see beenden_. A
    // second call, as from the destructor, finds the thread no longer joinable.
    if (thread_.joinable()) thread_.join();
}

bool TComputerZieht::Pausiert() const {
    const std::lock_guard sperre(mutex_);
    return pausiert_;
}

bool TComputerZieht::Beendet() const {
    const std::lock_guard sperre(mutex_);
    return beenden_;
}

bool TComputerZieht::VorschlagNehmen(tmussmalen& ziel) {
    const std::lock_guard sperre(mutex_);
    if (!uebergabe_.bereit) return false;
    ziel = std::move(uebergabe_);
    uebergabe_ = tmussmalen{};
    // No copy sent so far holds what the window makes of the proposal: the next
    // decision waits for the copy sent after this.
    erledigtSequenz_ = kopieSequenz_;
    signal_.notify_all();
    return true;
}

void TComputerZieht::UebergabeLeeren() {
    const std::lock_guard sperre(mutex_);
    uebergabe_ = tmussmalen{};
    signal_.notify_all();
}

bool TComputerZieht::MitLeerlaufPrioritaet() {
    if (!thread_.joinable()) return false;
    int politik = 0;
    sched_param parameter{};
    if (pthread_getschedparam(thread_.native_handle(), &politik, &parameter) != 0) return false;
    return politik == SCHED_IDLE;
}

void TComputerZieht::Warten(std::unique_lock<std::mutex>& sperre, TComputerWarten grund,
                            const std::function<bool()>& weiter) {
    if (warteHaken_) warteHaken_(grund);
    // The predicate is checked before sleeping and after each wake, so spurious wakeups loop back
    // to sleep.
    signal_.wait(sperre, weiter);
}

void TComputerZieht::Execute() {
    std::unique_lock sperre(mutex_);
    while (!beenden_) {
        if (pausiert_) {
            Warten(sperre, TComputerWarten::Pausiert, [this] { return beenden_ || !pausiert_; });
            continue;
        }
        if (uebergabe_.bereit) {
            Warten(sperre, TComputerWarten::UebergabeBelegt,
                   [this] { return beenden_ || pausiert_ || !uebergabe_.bereit; });
            continue;
        }
        // Example: five copies sent and the fifth decided (5 <= 5), so the worker sleeps until a
        // sixth arrives.
        if (!kopie_ || kopieSequenz_ <= erledigtSequenz_) {
            Warten(sperre, TComputerWarten::KopieErwartet,
                   [this] { return beenden_ || pausiert_ || kopieSequenz_ > erledigtSequenz_; });
            continue;
        }
        if (!ComputerArbeitDa(kopie_->spiel)) {
            // Paused or ended match, or only people to move: sleep until it changes.
            erledigtSequenz_ = kopieSequenz_;
            continue;
        }
        // Holding its own pointer keeps this copy alive while the window replaces kopie_ during
        // the search.
        const std::shared_ptr<const TComputerKopie> kopie = kopie_;
        const uint64_t sequenz = kopieSequenz_;
        // Cleared under the lock before searching; any stop set after this point reaches the
        // search.
        abbruch_.store(false);
        sperre.unlock();
        Durchgang(kopie, sequenz);
        sperre.lock();
    }
}

bool TComputerZieht::Durchgang(const std::shared_ptr<const TComputerKopie>& kopie,
                               uint64_t sequenz) {
    const TTandemBrett& spiel = kopie->spiel;
    const int32_t anzahl = spiel.brettAnzahl;
    for (int32_t i = 0; i < anzahl; ++i) {
        // Rotation example: with two boards and naechstesBrett_ 1, board 1 is tried before board
        // 0.
        const int32_t brett = (naechstesBrett_ + i) % anzahl;
        tmussmalen vorschlag;
        if (!ComputerEntscheiden(spiel, kopie->eigenerSpieler, brett, umgebung_, suchTiefe_,
                                 &abbruch_, vorschlag)) {
            // Stopped: the copy stays undecided and is taken up again after resuming.
            if (abbruch_.load()) return false;
            continue;
        }
        const std::lock_guard sperre(mutex_);
        // Only the generation is compared: a newer copy of the same game still lets this proposal
        // through.
        if (beenden_ || pausiert_ || abbruch_.load() || kopie_->generation != kopie->generation) {
            return false;
        }
        vorschlag.generation = kopie->generation;
        vorschlag.bereit = true;
        uebergabe_ = std::move(vorschlag);
        // The next decision waits for the copy that holds this move.
        erledigtSequenz_ = sequenz;
        naechstesBrett_ = (brett + 1) % anzahl;
        signal_.notify_all();
        return true;
    }
    const std::lock_guard sperre(mutex_);
    // Every board was tried without a proposal or a stop, so the copy counts as decided. max keeps
    // a higher value set meanwhile by VorschlagNehmen. After a stop the copy stays undecided and
    // is tried again.
    if (!abbruch_.load()) erledigtSequenz_ = std::max(erledigtSequenz_, sequenz);
    return false;
}

void ComputerKopieSenden(TComputerZieht& thread, const TTandemBrett& spiel,
                         uint8_t eigenerSpieler, uint64_t generation) {
    thread.KopieSenden(
        std::make_shared<const TComputerKopie>(TComputerKopie{spiel, eigenerSpieler, generation}));
}

}  // namespace zorvan
