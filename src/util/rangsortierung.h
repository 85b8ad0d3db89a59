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

// Scratch space of the sort; a caller that sorts in a hot loop keeps one so
// that sorting allocates nothing once the buffers have grown.
template <typename Paar>
struct TRangPuffer {
    std::vector<size_t> rang;
    std::vector<Paar> kopie;
    std::vector<uint8_t> belegt;
};

// Sorts the first min(n, size) pairs; the rest stay where they are.
template <typename Paar>
void RangSortieren(bool aufsteigend, int32_t n, std::span<Paar> paare, TRangPuffer<Paar>& puffer) {
    const size_t m = n <= 0 ? 0 : std::min(static_cast<size_t>(n), paare.size());
    auto& rang = puffer.rang;
    rang.assign(m, 0);
    for (size_t i = 0; i < m; ++i) {
        for (size_t j = 0; j < m; ++j) {
            const bool vorher = aufsteigend ? paare[j].schluessel < paare[i].schluessel
                                            : paare[j].schluessel > paare[i].schluessel;
            if (vorher) ++rang[i];
        }
    }
    puffer.kopie.assign(paare.begin(), paare.begin() + static_cast<std::ptrdiff_t>(m));
    auto& belegt = puffer.belegt;
    belegt.assign(m, 0);
    for (size_t i = 0; i < m; ++i) {
        size_t ziel = rang[i];
        while (ziel < m && belegt[ziel]) ++ziel;
        // Keys that compare false both ways (NaN) could in principle push a
        // rank off the end; take the first free place then.
        if (ziel == m)
            ziel = static_cast<size_t>(std::find(belegt.begin(), belegt.end(), 0) - belegt.begin());
        paare[ziel] = puffer.kopie[i];
        belegt[ziel] = 1;
    }
}

template <typename Paar>
void RangSortieren(bool aufsteigend, int32_t n, std::span<Paar> paare) {
    TRangPuffer<Paar> puffer;
    RangSortieren(aufsteigend, n, paare, puffer);
}

inline void RangSortierenInt(bool aufsteigend, int32_t n, std::span<TIntPaar> paare) {
    RangSortieren(aufsteigend, n, paare);
}

inline void RangSortierenReal(bool aufsteigend, int32_t n, std::span<TRealPaar> paare) {
    RangSortieren(aufsteigend, n, paare);
}

inline void RangSortierenReal(bool aufsteigend, int32_t n, std::span<TRealPaar> paare,
                              TRangPuffer<TRealPaar>& puffer) {
    RangSortieren(aufsteigend, n, paare, puffer);
}

inline void RangSortierenPaare(bool aufsteigend, int32_t n, std::span<TRealPaar> paare) {
    RangSortieren(aufsteigend, n, paare);
}

}  // namespace zorvan
