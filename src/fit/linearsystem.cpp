/*
 * Solves the fit's small square systems by copying at most an 8x8 block into fixed arrays and
 * eliminating there. LoeseLinearesSystem trims the size and copies the block, and LoeseBlock
 * pivots by rows and then back-substitutes. ZeilenSpaltenTauschen permutes a dynamic system in
 * place.
 */
#include "fit/linearsystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvan {

TVektor8 LoeseBlock(TMatrix8& a, TVektor8& g, int k) {
    TVektor8 v{};
    for (int i = 0; i < k; ++i) {
        int pivot = i;
        for (int r = i + 1; r < k; ++r) {
            if (std::fabs(a[r][i]) > std::fabs(a[pivot][i])) pivot = r;
        }
        // When a column holds only zeros from row i down, it is skipped. Its unknown then gets 0
        // in back-substitution instead of causing a division by zero.
        if (a[pivot][i] == 0.0) continue;
        std::swap(a[pivot], a[i]);
        std::swap(g[pivot], g[i]);
        for (int r = i + 1; r < k; ++r) {
            const double q = a[r][i] / a[i][i];
            if (q == 0.0) continue;
            a[r][i] = 0.0;
            for (int j = i + 1; j < k; ++j) a[r][j] -= q * a[i][j];
            g[r] -= q * g[i];
        }
    }
    for (int i = k - 1; i >= 0; --i) {
        double s = g[i];
        for (int j = i + 1; j < k; ++j) s -= a[i][j] * v[j];
        v[i] = a[i][i] == 0.0 ? 0.0 : s / a[i][i];
    }
    return v;
}

void LoeseLinearesSystem(const TLinearesSystem& a, const TVektor& g, uint8_t k,
                         TKoeffizienten& ergebnis) {
    KoeffizientenLeeren(ergebnis);
    int n = std::min<int>(
        {k, MaxSystemGroesse, static_cast<int>(a.size()), static_cast<int>(g.size())});
    // A row shorter than n shrinks n further, so the copy below never reads past a row. For
    // example, k = 5 with a row of 3 entries gives a 3x3 block.
    for (int i = 0; i < n; ++i) n = std::min(n, static_cast<int>(a[i].size()));
    TMatrix8 block{};
    TVektor8 rechts{};
    for (int i = 0; i < n; ++i) {
        rechts[i] = g[i];
        for (int j = 0; j < n; ++j) block[i][j] = a[i][j];
    }
    const TVektor8 v = LoeseBlock(block, rechts, n);
    std::copy_n(v.begin(), n, ergebnis.Werte.begin());
}

void ZeilenSpaltenTauschen(TLinearesSystem& a, int groesse, int i, int j, uint8_t modus) {
    const int n = std::min(groesse, static_cast<int>(a.size()));
    if (i < 0 || j < 0 || i >= n || j >= n) return;
    if (modus == 0) {
        std::swap(a[i], a[j]);
        return;
    }
    for (int r = 0; r < n; ++r) {
        if (i < static_cast<int>(a[r].size()) && j < static_cast<int>(a[r].size()))
            std::swap(a[r][i], a[r][j]);
    }
}

}  // namespace zorvan
