#pragma once
// Square linear systems of the fit: Gaussian elimination with partial
// pivoting on an 8x8 block without allocation, and the dynamic forms.

#include <array>
#include <cstdint>
#include <vector>

#include "fit/modelle.h"

namespace zorvan {

using TVektor = std::vector<double>;
using TLinearesSystem = std::vector<TVektor>;  // k rows of k entries, A[i][j] row i column j

inline constexpr int MaxSystemGroesse = 8;
using TMatrix8 = std::array<std::array<double, MaxSystemGroesse>, MaxSystemGroesse>;
using TVektor8 = std::array<double, MaxSystemGroesse>;

// Solves the leading k x k block of a * v = g (k <= 8; a and g are worked
// on). An unknown whose column has no pivot left gets 0.
TVektor8 LoeseBlock(TMatrix8& a, TVektor8& g, int k);

// Solves A v = g for the first k unknowns and writes v into the first k
// Werte of the cleared result. A and g stay as they are; k beyond the size
// of A or g, or beyond 8, is cut to what is there.
void LoeseLinearesSystem(const TLinearesSystem& a, const TVektor& g, uint8_t k,
                         TKoeffizienten& ergebnis);

// Swaps rows i and j (modus 0) or columns i and j (other modes); indices
// outside the system change nothing.
void ZeilenSpaltenTauschen(TLinearesSystem& a, int groesse, int i, int j, uint8_t modus);

}  // namespace zorvan
