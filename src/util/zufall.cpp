/*
 * Implements the match generator's step, its seeding from a process-wide Mersenne Twister, a
 * 256-bit byte set with a draw of one member, and random texts. ZufallsZahl only advances and
 * reduces the four-field state, so equal states give equal sequences. LaufzeitZufall alone touches
 * the run-time engine, under a mutex; it seeds the match generator and builds the texts.
 */
#include "util/zufall.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <random>

namespace zorvan {

int32_t ZufallsZahl(TZufallsGenerator& g, int32_t n) {
    g.x = g.x * g.a + g.c;  // unsigned: wraps modulo 2^32
    if (g.m != 0) g.x %= g.m;
    if (n < 2) return 0;
    // The state is stepped even for n < 2, so every call moves the sequence on in the same way.
    return static_cast<int32_t>(g.x % static_cast<uint32_t>(n));
}

namespace {

// Seeding codes from the clock at every call gave equal codes within one tick;
// one engine per run, seeded from the entropy source, does not.
std::mutex laufzeitMutex;

std::mt19937& Laufzeitgenerator() {
    // A function-local static is initialised once, on the first call, even with several threads;
    // the mutex then serialises the draws.
    static std::mt19937 engine = [] {
        std::random_device quelle;
        std::seed_seq seed{quelle(), quelle(), quelle(), quelle(), quelle(), quelle()};
        return std::mt19937(seed);
    }();
    return engine;
}

}  // namespace

int32_t LaufzeitZufall(int32_t k) {
    if (k < 1) return 0;
    std::lock_guard lock(laufzeitMutex);
    std::uniform_int_distribution<int32_t> verteilung(0, k - 1);
    return verteilung(Laufzeitgenerator());
}

void ZufallsGeneratorStarten(TZufallsGenerator& g) {
    g.x = static_cast<uint32_t>(LaufzeitZufall(1000000000));
    g.a = static_cast<uint32_t>(LaufzeitZufall(31623));
    g.c = static_cast<uint32_t>(LaufzeitZufall(1000000000));
    // m lands in 500000000..999999999, so a seeded generator never has the invalid m = 0.
    g.m = static_cast<uint32_t>(LaufzeitZufall(500000000)) + 500000000u;
}

bool MengeEnthaelt(const TByteMenge& menge, uint8_t wert) {
    return (menge[wert / 8] >> (wert % 8)) & 1u;
}

void MengeHinzufuegen(TByteMenge& menge, uint8_t wert) {
    menge[wert / 8] = static_cast<uint8_t>(menge[wert / 8] | (1u << (wert % 8)));
}

int32_t Mengenanzahl(const TByteMenge& menge) {
    int32_t anzahl = 0;
    for (uint8_t b : menge) anzahl += std::popcount(b);
    return anzahl;
}

uint8_t ZufallAusMenge(const TByteMenge& menge, TZufallsGenerator& g) {
    // The count is taken as a byte: a full set counts as 0.
    const auto anzahl = static_cast<uint8_t>(Mengenanzahl(menge));
    if (Mengenanzahl(menge) == 0) return 0;
    // k picks the k-th member in ascending order: for {3, 7, 9}, a draw of 1 gives k = 2 and
    // returns 7.
    int32_t k = ZufallsZahl(g, anzahl) + 1;
    for (int wert = 0; wert < 256; ++wert) {
        if (MengeEnthaelt(menge, static_cast<uint8_t>(wert)) && --k == 0) {
            return static_cast<uint8_t>(wert);
        }
    }
    return 0;
}

std::string ZufallsText(int32_t lo, int32_t hi) {
    static constexpr char alphabet[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int32_t unten = std::max(lo, 1);
    const int32_t oben = std::max(unten, hi);
    int32_t laenge = unten;
    // lo = 4 and hi = 8 give 4 plus 0..3 characters; hi <= lo gives exactly max(lo, 1) characters.
    if (unten < oben) laenge += LaufzeitZufall(oben - unten);
    std::string text;
    text.reserve(static_cast<size_t>(laenge));
    for (int32_t i = 0; i < laenge; ++i) text.push_back(alphabet[LaufzeitZufall(62)]);
    return text;
}

}  // namespace zorvan
