#include "rules/probe.h"

#include <memory>
#include <vector>

namespace zorvan {

namespace {

struct TPool {
    std::vector<std::unique_ptr<TTandemBrett>> spiele;
    size_t tiefe = 0;
};

thread_local TPool pool;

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

}  // namespace zorvan
