#pragma once
// Trial moves run on a copy of the match. Copies are taken from a per-thread
// pool of scratch matches, one per nesting level (a trial may test further
// trials), so once the pool has grown no copy allocates.

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/spiel.h"

namespace zorvan {

class TProbeSpiel {
  public:
    // A scratch match holding a deep copy of `quelle`.
    explicit TProbeSpiel(const TTandemBrett& quelle);
    ~TProbeSpiel();
    TProbeSpiel(const TProbeSpiel&) = delete;
    TProbeSpiel& operator=(const TProbeSpiel&) = delete;

    TTandemBrett& spiel() { return *spiel_; }

  private:
    TTandemBrett* spiel_;
};

// What the check count of one player found in the unchanged match, noted
// once for all its trials: whether he stands in check, and the squares on the
// lines from his king whose piece covers him (at most one per line).
struct TSchachNotiz {
    int32_t spieler = -1;  // -1: nothing noted
    bool ohneSchach = false;
    int32_t deckAnzahl = 0;
    std::array<TPunkt, 8> deckt{};
};

// Many trials on one match that stays unchanged meanwhile (the legal moves of
// a position): one scratch copy, taken at the first request, on which plain
// trial moves are made and taken back instead of copying the match each time,
// and the check notes of the players who try moves.
// Held per thread; nested holders each keep their own copy.
class TProbeVorlage {
  public:
    explicit TProbeVorlage(const TTandemBrett& quelle);
    ~TProbeVorlage();
    TProbeVorlage(const TProbeVorlage&) = delete;
    TProbeVorlage& operator=(const TProbeVorlage&) = delete;

    // The holder on this thread that serves `spiel`, else nullptr.
    static TProbeVorlage* Fuer(const TTandemBrett& spiel);

    // The scratch copy of the match. Whoever changes the copy restores it
    // before the next request.
    TTandemBrett& kopie();
    // The player's note; a fresh one (spieler -1) when none is held for him.
    TSchachNotiz& notiz(int32_t spieler);

  private:
    const TTandemBrett* quelle_;
    TTandemBrett* kopie_ = nullptr;
    bool kopiert_ = false;
    TProbeVorlage* vorige_;
    // Boards have up to four players to move; more evict the oldest note.
    std::array<TSchachNotiz, 4> notizen_{};
    size_t naechsteNotiz_ = 0;
};

}  // namespace zorvan
