#pragma once
// Stable rank sort: orders players in the shuffle, moves in the computer
// player and lobby entries. Equal keys keep their input order, which the
// determinism of a match relies on; O(n^2) is fine for these short lists.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace zorvan {

struct TIntPaar {
    int32_t index = 0;
    int32_t schluessel = 0;
};

// 16-byte pair whose key is the f64 in the second half.
struct TRealPaar {
    int64_t index = 0;
    double schluessel = 0.0;
};

// Sorts the first min(n, size) pairs; the rest stay where they are.
template <typename Paar>
void RangSortieren(bool aufsteigend, int32_t n, std::span<Paar> paare) {
    const size_t m = n <= 0 ? 0 : std::min(static_cast<size_t>(n), paare.size());
    std::vector<size_t> rang(m, 0);
    for (size_t i = 0; i < m; ++i) {
        for (size_t j = 0; j < m; ++j) {
            const bool vorher = aufsteigend ? paare[j].schluessel < paare[i].schluessel
                                            : paare[j].schluessel > paare[i].schluessel;
            if (vorher) ++rang[i];
        }
    }
    const std::vector<Paar> kopie(paare.begin(), paare.begin() + static_cast<std::ptrdiff_t>(m));
    std::vector<bool> belegt(m, false);
    for (size_t i = 0; i < m; ++i) {
        size_t ziel = rang[i];
        while (ziel < m && belegt[ziel]) ++ziel;
        // Keys that compare false both ways (NaN) could in principle push a
        // rank off the end; take the first free place then.
        if (ziel == m) ziel = static_cast<size_t>(std::find(belegt.begin(), belegt.end(), false) - belegt.begin());
        paare[ziel] = kopie[i];
        belegt[ziel] = true;
    }
}

inline void RangSortierenInt(bool aufsteigend, int32_t n, std::span<TIntPaar> paare) {
    RangSortieren(aufsteigend, n, paare);
}

inline void RangSortierenReal(bool aufsteigend, int32_t n, std::span<TRealPaar> paare) {
    RangSortieren(aufsteigend, n, paare);
}

inline void RangSortierenPaare(bool aufsteigend, int32_t n, std::span<TRealPaar> paare) {
    RangSortieren(aufsteigend, n, paare);
}

}  // namespace zorvan
