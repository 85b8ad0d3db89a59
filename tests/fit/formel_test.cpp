/*
 * Checks the two ways a model kind becomes text: ModellFormel fills a fixed template with the
 * variable names, and ModellFormelMitWerten writes the fitted coefficients into it in the given
 * number format. The first name in TKoeffizientenNamen is used as the independent variable and the
 * second as the left-hand side. The value tests show that a coefficient of zero drops its term or
 * a whole group, and that any other value is written with an explicit sign.
 */
#include "fit/formel.h"

#include <gtest/gtest.h>

#include "modell_beispiele.h"

namespace zorvan {
namespace {

using testdaten::Modell;

// Only the first two names appear in the expected texts, so the empty third and fourth entries are
// not exercised.
const TKoeffizientenNamen xy{"x", "y", "", ""};
// With this format, 1234.5 prints as 1.23e3, 0.0004 as 4e-4 and the error 0.2236 as 0.22.
const TZahlenformat standard{3, 2, false};

TEST(ModellFormel, Templates) {
    // Kind 0 and an unknown kind such as 99 give only the left side and the equals sign.
    EXPECT_EQ(ModellFormel(0, xy), "y = ");
    EXPECT_EQ(ModellFormel(1, {"t", "s", "", ""}), "s = b + a * t");
    EXPECT_EQ(ModellFormel(3, xy), "y = d + a * exp(- (x - b)² / c)");
    EXPECT_EQ(ModellFormel(5, xy), "y = a + bx + cx^2 + dx^3 + ex^4");
    // Kinds 9 to 12 keep the letter x even when another variable name is given; the other kinds
    // take the name.
    EXPECT_EQ(ModellFormel(9, {"t", "y", "", ""}),
              "y = a * exp(bx) * sin(cx + d) + e");  // fixed letter x
    EXPECT_EQ(ModellFormel(12, xy), "y = c + d * a^(bx) * exp(-a) / (bx)!");
    EXPECT_EQ(ModellFormel(13, xy), "y = g + a * exp(- (x - b)² / c) + d * exp(- (x - e)² / f)");
    EXPECT_EQ(ModellFormel(14, xy), "y = d + sqrt(a + b/x^2 + c/x^4)");
    EXPECT_EQ(ModellFormel(15, xy), "y = d + c * cos²(ax + b)");
    EXPECT_EQ(ModellFormel(99, xy), "y = ");
    const TKoeffizientenNamen ts{"t", "s", "", ""};
    EXPECT_EQ(ModellFormel(2, ts), "s = c + a * exp(b * t)");
    EXPECT_EQ(ModellFormel(4, ts), "s = a * t + b / t + c");
    EXPECT_EQ(ModellFormel(5, ts), "s = a + bt + ct^2 + dt^3 + et^4");
    EXPECT_EQ(ModellFormel(6, ts), "s = a + b * sin(c * t + d)");
    EXPECT_EQ(ModellFormel(7, ts), "s = a + b * ln(c * t + d)");
    EXPECT_EQ(ModellFormel(8, ts), "s = d + a * b ^ (c * t)");
    EXPECT_EQ(ModellFormel(10, ts), "s = a * exp(bx) + c * exp(dx) + e");  // fixed letters
    EXPECT_EQ(ModellFormel(11, ts), "s = d + a * Sqrt(b + cx)");
    EXPECT_EQ(ModellFormel(12, ts), "s = c + d * a^(bx) * exp(-a) / (bx)!");
    EXPECT_EQ(ModellFormel(13, ts), "s = g + a * exp(- (t - b)² / c) + d * exp(- (t - e)² / f)");
    EXPECT_EQ(ModellFormel(14, ts), "s = d + sqrt(a + b/t^2 + c/t^4)");
    EXPECT_EQ(ModellFormel(15, ts), "s = d + c * cos²(at + b)");
}

// Expected texts include their trailing spaces, since these are compared exactly.
TEST(ModellFormelMitWerten, EveryKind) {
    struct Fall {
        TAnpassungsErgebnis modell;
        const char* text;
    };
    // Magnitudes as small as 1e-19 count as zero, as kind 8 shows: a b of 1e-19 leaves only "-1 ".
    // Kind 12 writes c without a sign, so 0.1 appears as "0.1" and zero as "0".
    const Fall faelle[] = {
        {Modell(0, {1, 2}), "y = "},
        {Modell(1, {2, 1}), "y = +1 +2x"},
        {Modell(2, {1.5, 0.4, -1}), "y = -1 +1.5 * Exp(+0.4x)"},
        {Modell(2, {1.5, 0, -1}), "y = -1 +1.5 * "},
        {Modell(3, {2, 0.3, 1.7, 0.5}), "y = +0.5 +2 * Exp(- (x -0.3)² / 1.7)"},
        {Modell(3, {2, 0, 1.7, 0}), "y = +2 * Exp(- (x)² / 1.7)"},
        {Modell(3, {0, 0.3, 1.7, 0.5}), "y = +0.5 "},
        {Modell(4, {2, 0, 1.5}), "y = +2x +1.5"},
        {Modell(4, {1.2, 0.8, -0.5}), "y = +1.2x +0.8 / x -0.5"},
        {Modell(5, {1, -2, 0, 0.3, 0}), "y = +1 -2x +0.3x^3 "},
        {Modell(6, {1, 2, 1.5, 0.3}), "y = +1 +2 * Sin(+1.5x +0.3)"},
        {Modell(7, {1, 2, 1.5, 0.3}), "y = +1 +2 * Ln(+1.5x +0.3)"},
        {Modell(8, {2, 1.7, 0.6, -1}), "y = -1 +2 * 1.7 ^ (+0.6 * x)"},
        {Modell(8, {2, 1e-19, 0.6, -1}), "y = -1 "},
        {Modell(9, {2, -0.3, 1.5, 0.2, 1}), "y = +2 * Exp(-0.3x) * Sin(+1.5x +0.2)+1"},
        {Modell(10, {2, -0.3, 1, 0.5, -1}), "y = +2 * Exp(-0.3x)+1 * Exp(+0.5x)-1"},
        {Modell(11, {2, 1, 0.5, 0.2}), "y = +2 * Sqrt(+1+0.5x)+0.2"},
        {Modell(12, {2.5, 1.3, 0.1, 3}), "y = 0.1 +3 * +2.5^(+1.3x) * Exp(-2.5) / (+1.3x)!"},
        {Modell(12, {0, 1.3, 0.1, 3}), "y = 0.1 "},
        {Modell(13, {2, 0.3, 1.7, 1, -1, 0.8, 0.5}),
         "y = +0.5 +2 * Exp(- (x -0.3)² / +1.7)+1 * Exp(- (x +1)² / +0.8)"},
        {Modell(14, {1.5, 0.3, 0.02, 0.1}), "y = +0.1  + Sqrt(+1.5 +0.3/x^2+0.02/x^4)"},
        {Modell(15, {1.1, 0.2, 2, 0.5}), "y = +0.5 +2 * Cos²(+1.1 x+0.2)"},
        {Modell(5, {1234.5, 0.0004}), "y = +1.23e3 +4e-4x "},
        // Groups that drop out with their coefficient.
        {Modell(2, {0, 0.4, 0}), "y = Exp(+0.4x)"},
        {Modell(3, {-2, -1, 0.5, 0}), "y = -2 * Exp(- (x +1)² / 0.5)"},
        {Modell(4, {0, 0, 0}), "y = "},
        {Modell(6, {0, 2, 0, 0.3}), "y = +2 * Sin(+0.3)"},
        {Modell(6, {1, 0, 1.5, 0.3}), "y = +1 "},
        {Modell(7, {-1, 2, 1.5, 0}), "y = -1 +2 * Ln(+1.5x )"},
        {Modell(8, {1, -2, 1, 0}), "y = +1 * -2 ^ (+1 * x)"},
        {Modell(8, {-1e-19, 2, 1, 0}), "y = "},
        {Modell(9, {2, 0, 1.5, 0, 0}), "y = +2 * Sin(+1.5x )"},
        {Modell(9, {0, 1, 1, 1, -3}), "y = -3"},
        {Modell(10, {0, 1, 2, 0, 0}), "y = +2"},
        {Modell(11, {2, 0, 0.5, -1}), "y = +2 * Sqrt(+0.5x)-1"},
        {Modell(11, {2, 0, 0, 1}), "y = +1"},
        {Modell(12, {2, -1, 0, 1}), "y = 0 +1 * +2^(-1x) * Exp(-2) / (-1x)!"},
        {Modell(13, {0, 0.3, 1.7, 1, 0, 0.8, 0}), "y = +1 * Exp(- (x)² / +0.8)"},
        {Modell(14, {0, 0.3, 0, 0}), "y =  + Sqrt(+0.3/x^2)"},
        {Modell(15, {0, 0.2, 2, 0}), "y = +2 * Cos²(+0.2)"},
        {Modell(15, {1, 1, 0, 0.5}), "y = +0.5 "},
    };
    // The message names the kind, so a failing row can be found among the many cases.
    for (const auto& f : faelle) {
        EXPECT_EQ(ModellFormelMitWerten(f.modell.Koeffizienten, f.modell.Modell, xy, standard),
                  f.text)
            << "kind " << int(f.modell.Modell);
    }
}

// Non-zero errors put each coefficient in brackets with its error after ±.
TEST(ModellFormelMitWerten, StraightLineWithErrors) {
    auto gerade = Modell(1, {2, 1});
    gerade.Koeffizienten.Fehler = {0.2236, 0.4183};
    EXPECT_EQ(ModellFormelMitWerten(gerade.Koeffizienten, 1, xy, standard),
              "y = (+1 ± 0.42) + (+2 ± 0.22)x");
    // With an intercept of 0, its group drops and only the slope group remains.
    gerade.Koeffizienten.Werte = {2, 0};
    gerade.Koeffizienten.Fehler = {0.1, 0.3};
    EXPECT_EQ(ModellFormelMitWerten(gerade.Koeffizienten, 1, xy, standard), "y = + (+2 ± 0.1)x");
    gerade.Koeffizienten.Werte = {2, 1};
    // An error of 1e-19 on the slope, and 0 on the intercept, both count as zero, so the plain
    // form without brackets comes back.
    gerade.Koeffizienten.Fehler = {1e-19, 0};
    EXPECT_EQ(ModellFormelMitWerten(gerade.Koeffizienten, 1, xy, standard), "y = +1 +2x");
}

}  // namespace
}  // namespace zorvan
