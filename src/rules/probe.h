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

}  // namespace zorvan
