#pragma once
// Trial moves run on a copy of the match. Copies are taken from a per-thread
// pool of scratch matches, one per nesting level (a trial may test further
// trials), so once the pool has grown no copy allocates.

#include <cstddef>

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

// Many trials on one match that stays unchanged meanwhile (the legal moves of
// a position): one scratch copy, taken at the first request, on which plain
// trial moves are made and taken back instead of copying the match each time.
// Held per thread; nested holders each keep their own copy.
class TProbeVorlage {
  public:
    explicit TProbeVorlage(const TTandemBrett& quelle);
    ~TProbeVorlage();
    TProbeVorlage(const TProbeVorlage&) = delete;
    TProbeVorlage& operator=(const TProbeVorlage&) = delete;

    // The scratch copy of `spiel` when a holder on this thread serves that
    // match, else nullptr. Whoever changes the copy restores it before the
    // next request.
    static TTandemBrett* KopieFuer(const TTandemBrett& spiel);

  private:
    const TTandemBrett* quelle_;
    TTandemBrett* kopie_ = nullptr;
    bool kopiert_ = false;
    TProbeVorlage* vorige_;
};

}  // namespace zorvan
