/*
 * Checks LoeseLinearesSystem against small hand-solved systems, including zero, tiny and missing
 * pivots, a size that differs from the matrix, and a 7×7 system built from a known solution. It
 * also checks that ZeilenSpaltenTauschen swaps rows or columns and ignores indices outside the
 * matrix. Every table case compares all eight result slots, expecting zero beyond the solution's
 * length.
 */
#include "fit/linearsystem.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// One table case: matrix a, right-hand side g, and the expected values of the unknowns.
struct Fall {
    const char* name;
    TLinearesSystem a;
    TVektor g;
    std::vector<double> loesung;
};

TEST(LoeseLinearesSystem, Table) {
    const Fall faelle[] = {
        {"first pivot 0 in row 0, not in row 1",
         {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}},
         {8, 4, 4},
         {1, 2, 3}},
        {"zero first column (fixed first coefficient): the unknowns after it still solve",
         {{0, 0, 0}, {0, 2, 1}, {0, 1, 3}},
         {0, 3, 4},
         {0, 1, 1}},
        {"tiny pivot needs a row swap",
         {{1e-20, 1, 0}, {1, 1, 0}, {0, 0, 1}},
         {1, 2, 1},
         {1, 1, 1}},
        {"one unknown without pivot: 0, not 3 / 0", {{0}}, {3}, {0}},
        {"two unknowns, singular", {{0, 0}, {0, 2}}, {1, 4}, {0, 2}},
        {"two unknowns", {{2, 1}, {1, 3}}, {3, 5}, {0.8, 1.4}},
        {"nothing", {}, {}, {}},
    };
    for (const auto& f : faelle) {
        TKoeffizienten v;
        // Filling with 9.0 makes any slot the solver leaves unwritten show up, since every slot
        // past the solution must come back as 0 and Fehler[0] as 0.
        v.Werte.fill(9.0);
        v.Fehler.fill(9.0);
        const auto a = f.a;
        const auto g = f.g;
        LoeseLinearesSystem(f.a, f.g, static_cast<uint8_t>(f.g.size()), v);
        for (size_t i = 0; i < 8; ++i) {
            const double erwartet = i < f.loesung.size() ? f.loesung[i] : 0.0;
            EXPECT_NEAR(v.Werte[i], erwartet, 1e-12) << f.name << " [" << i << "]";
        }
        EXPECT_EQ(v.Fehler[0], 0.0);
        EXPECT_EQ(f.a, a);
        EXPECT_EQ(f.g, g);
    }
}

TEST(LoeseLinearesSystem, SizeIsCutToWhatIsThere) {
    TKoeffizienten v;
    // Size 9 is larger than the 2×2 system, yet the result is still 2/2 = 1 and 8/4 = 2.
    LoeseLinearesSystem({{2, 0}, {0, 4}}, {2, 8}, 9, v);
    EXPECT_EQ(v.Werte[0], 1.0);
    EXPECT_EQ(v.Werte[1], 2.0);
    // With size 1 only the first unknown is solved; the second stays 0.
    LoeseLinearesSystem({{2, 0}, {0, 4}}, {2, 8}, 1, v);
    EXPECT_EQ(v.Werte[0], 1.0);
    EXPECT_EQ(v.Werte[1], 0.0);
    LoeseLinearesSystem({{2, 0}, {0}}, {2, 8}, 2, v);  // a short row
    EXPECT_EQ(v.Werte[0], 1.0);
}

TEST(LoeseLinearesSystem, SevenUnknowns) {
    // Entries 1/(i+j+1) plus 1 on the diagonal; g is a·loesung, so the exact answer is loesung and
    // 1e-12 tests accuracy.
    TLinearesSystem a(7, TVektor(7));
    TVektor g(7, 0.0);
    const std::vector<double> loesung{1, -2, 3, -4, 5, -6, 7};
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) a[i][j] = 1.0 / (i + j + 1) + (i == j ? 1.0 : 0.0);
        for (int j = 0; j < 7; ++j) g[i] += a[i][j] * loesung[j];
    }
    TKoeffizienten v;
    LoeseLinearesSystem(a, g, 7, v);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(v.Werte[i], loesung[i], 1e-12);
}

TEST(ZeilenSpaltenTauschen, RowsAndColumns) {
    TLinearesSystem a{{1, 2}, {3, 4}};
    ZeilenSpaltenTauschen(a, 2, 0, 1, 0);
    EXPECT_EQ(a, (TLinearesSystem{{3, 4}, {1, 2}}));
    ZeilenSpaltenTauschen(a, 2, 0, 1, 1);
    EXPECT_EQ(a, (TLinearesSystem{{4, 3}, {2, 1}}));
    // Index 5 with size 2, and -1 with size 9, both leave the matrix as it was.
    ZeilenSpaltenTauschen(a, 2, 0, 5, 0);  // outside: nothing
    ZeilenSpaltenTauschen(a, 9, -1, 0, 1);
    EXPECT_EQ(a, (TLinearesSystem{{4, 3}, {2, 1}}));
}

}  // namespace
}  // namespace zorvan
