/*
 * Hands out scratch matches from thread-local pools used as stacks. Each constructor takes the
 * slot at the current depth and each destructor gives it back, so holders must end in the reverse
 * order of their creation. TProbeVorlage holders also form a linked stack through vorige_, headed
 * by oberste, which Fuer searches.
 */
#include "rules/probe.h"

#include <memory>
#include <vector>

namespace zorvan {

namespace {

// Owns the scratch matches, and tiefe counts those in use. Each slot sits behind a unique_ptr, so
// a pointer already handed out stays valid when the vector grows.
struct TPool {
    std::vector<std::unique_ptr<TTandemBrett>> spiele;
    size_t tiefe = 0;
};

thread_local TPool pool;
thread_local TPool vorlagenPool;
thread_local TProbeVorlage* oberste = nullptr;

}  // namespace

TProbeSpiel::TProbeSpiel(const TTandemBrett& quelle) {
    if (pool.tiefe == pool.spiele.size()) pool.spiele.push_back(std::make_unique<TTandemBrett>());
    spiel_ = pool.spiele[pool.tiefe++].get();
    SpielKopieren(*spiel_, quelle);
    // Like a fresh copy, the scratch keeps no grid that the copy did not carry.
    const bool dunkelKopiert = quelle.optionen.NurBetretbareSichtbar && !quelle.dunkel.leer();
    if (!dunkelKopiert && !spiel_->dunkel.leer()) spiel_->dunkel = TTandemDunkel{};
}

TProbeSpiel::~TProbeSpiel() {
    --pool.tiefe;
}

TProbeVorlage::TProbeVorlage(const TTandemBrett& quelle) : quelle_(&quelle), vorige_(oberste) {
    if (vorlagenPool.tiefe == vorlagenPool.spiele.size()) {
        vorlagenPool.spiele.push_back(std::make_unique<TTandemBrett>());
    }
    kopie_ = vorlagenPool.spiele[vorlagenPool.tiefe++].get();
    oberste = this;
}

TProbeVorlage::~TProbeVorlage() {
    oberste = vorige_;
    --vorlagenPool.tiefe;
}

TProbeVorlage* TProbeVorlage::Fuer(const TTandemBrett& spiel) {
    // The search runs from the innermost holder outward, so a nested holder for the same match is
    // found first.
    for (TProbeVorlage* v = oberste; v != nullptr; v = v->vorige_) {
        if (v->quelle_ == &spiel) return v;
    }
    return nullptr;
}

TTandemBrett& TProbeVorlage::kopie() {
    // The copy is made at the first request, not in the constructor.
    if (!kopiert_) {
        SpielKopieren(*kopie_, *quelle_);
        kopiert_ = true;
    }
    return *kopie_;
}

TSchachNotiz& TProbeVorlage::notiz(int32_t spieler) {
    for (TSchachNotiz& n : notizen_) {
        // The check spieler >= 0 keeps a request for -1 from matching an empty slot.
        if (n.spieler == spieler && spieler >= 0) return n;
    }
    TSchachNotiz& neu = notizen_[naechsteNotiz_];
    // Slots are reused round robin, so a fifth player's note replaces the oldest one.
    naechsteNotiz_ = (naechsteNotiz_ + 1) % notizen_.size();
    neu = TSchachNotiz{};
    return neu;
}

}  // namespace zorvan
