#include "util/ziffern.h"

#include <algorithm>
#include <string>

namespace zorvan {

namespace {

bool GueltigeBasis(int32_t basis) {
    return basis >= 2 && basis <= 36;
}

TZiffernfolge LeereFolge(uint8_t basis) {
    TZiffernfolge folge;
    folge.basis = basis;
    return folge;
}

}  // namespace

int64_t ZiffernZuZahl(const TZiffernfolge& folge) {
    uint64_t summe = 0;
    uint64_t gewicht = 1;
    for (uint8_t ziffer : folge.ziffern) {
        summe += ziffer * gewicht;
        gewicht *= folge.basis;
    }
    return static_cast<int64_t>(summe);
}

uint8_t StellenIndex(int32_t basis, int64_t wert) {
    // Counted in integers: the logarithm quotient fell just below whole
    // numbers for exact powers such as 125 in base 5.
    if (!GueltigeBasis(basis) || wert <= 0) return 0;
    uint8_t index = 0;
    for (; wert >= basis; wert /= basis) ++index;
    return index;
}

void ZahlZuZiffern(const TZiffernfolge& ein, uint8_t basis, TZiffernfolge& aus) {
    int64_t wert = ZiffernZuZahl(ein);
    aus = LeereFolge(basis);
    // A negative sum (only from a garbage record) or a base outside 2..36 has
    // no digits here; it is left as zero instead of writing digits beyond 35.
    if (!GueltigeBasis(basis) || wert <= 0) return;
    const int k = StellenIndex(basis, wert);
    int64_t gewicht = 1;
    for (int i = 0; i < k; ++i) gewicht *= basis;
    for (int i = k; i >= 0; --i, gewicht /= basis) {
        aus.ziffern[static_cast<size_t>(i)] = static_cast<uint8_t>(wert / gewicht);
        wert %= gewicht;
    }
}

void TextZuZiffern(std::string_view text, uint8_t basis, TZiffernfolge& aus) {
    aus = LeereFolge(basis);
    // The record holds 256 digits; characters beyond them are ignored.
    const size_t anzahl = std::min(text.size(), aus.ziffern.size());
    for (size_t k = 0; k < anzahl; ++k) {
        const size_t pos = Ziffernalphabet.find(text[text.size() - 1 - k]);
        aus.ziffern[k] = pos == std::string_view::npos ? 255 : static_cast<uint8_t>(pos);
    }
}

void ZahlAlsZiffern(uint8_t basis, TZiffernfolge& aus, int64_t wert) {
    TextZuZiffern(std::to_string(wert), basis, aus);
    aus.basis = basis;
}

}  // namespace zorvan
