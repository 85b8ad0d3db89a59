#include "fit/modelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modell_beispiele.h"

namespace zorvan {
namespace {

using testdaten::Modell;

TEST(ModellWert, EveryKindFollowsItsFormula) {
    for (const auto& b : testdaten::Beispiele()) {
        for (double x : {0.7, 1.3, 2.1}) {
            EXPECT_NEAR(ModellWert(b.modell, x), b.formel(x), 1e-12 * (1 + std::fabs(b.formel(x))))
                << "kind " << int(b.modell.Modell) << " x " << x;
        }
    }
}

TEST(ModellWert, FirstDerivativeMatchesTheCurve) {
    // Kinds 7 and 12 use the full chain rule: a slope of b/u, or a Poisson
    // slope without the factor b, would fail here.
    for (const auto& b : testdaten::Beispiele()) {
        auto abgeleitet = b.modell;
        abgeleitet.Ordnung = -1;
        for (double x : {0.7, 1.3}) {
            const double numerisch = testdaten::Ableitung(b.formel, x);
            EXPECT_NEAR(ModellWert(abgeleitet, x), numerisch, 1e-6 * (1 + std::fabs(numerisch)))
                << "kind " << int(b.modell.Modell) << " x " << x;
        }
    }
}

TEST(ModellWert, KindZeroAndUnknownKindsAreZero) {
    for (uint8_t art : {0, 16, 200}) {
        for (double x : {-1.0, 0.0, 3.5})
            EXPECT_EQ(ModellWert(Modell(art, {1, 2, 3, 4, 5, 6, 7, 8}), x), 0.0);
    }
}

TEST(ModellWert, FixedValuesAndFailures) {
    EXPECT_EQ(ModellWert(Modell(4, {1, 2, 3}), 0.0), 1e9);
    EXPECT_EQ(ModellWert(Modell(4, {1, 2, 3}, -1), 0.0), 1e9);
    EXPECT_EQ(ModellWert(Modell(7, {1, 2, 1, -1}), 0.5), -1e9);      // c x + d <= 0
    EXPECT_EQ(ModellWert(Modell(7, {1, 2, 1, -1}, -1), 0.5), -1e9);  // sign(u) * 1e9
    EXPECT_EQ(ModellWert(Modell(7, {1, 2, 1, -1}, -1), 1.0), 1e9);  // u = 0 counts as positive sign
    EXPECT_EQ(ModellWert(Modell(3, {2, 1, 0, 5}), 1.0), 2.0);       // c = 0: a at x = b (no d)
    EXPECT_EQ(ModellWert(Modell(3, {2, 1, 0, 5}), 1.5), 0.0);
    EXPECT_EQ(ModellWert(Modell(13, {2, 1, 0, 1, 1, 1, 1}), 1.0), 0.0);
    // Floating-point failures give 0.
    EXPECT_EQ(ModellWert(Modell(2, {1, 1000, 0}), 1.0), 0.0);       // overflow
    EXPECT_EQ(ModellWert(Modell(12, {-2, 0.5, 0, 1}), 0.7), 0.0);   // negative base, broken power
    EXPECT_EQ(ModellWert(Modell(12, {2, -3, 0, 1}), 0.7), 0.0);     // Gamma 0 as divisor
    EXPECT_EQ(ModellWert(Modell(11, {1, 0, 0, 0}, -1), 1.0), 0.0);  // R = 0 as divisor
    EXPECT_EQ(ModellWert(Modell(14, {1, 1, 1, 0}), 0.0), 0.0);      // x = 0 as divisor
    EXPECT_EQ(ModellWert(Modell(2, {1, 0, 0}, 1), 1.0), 0.0);       // antiderivative with b = 0
}

TEST(ModellWert, HigherOrders) {
    const auto gerade = Modell(1, {2, 1});                                       // 1 + 2x
    EXPECT_DOUBLE_EQ(ModellWertOrdnung(gerade, 1, 3.0), 1 * 3.0 + 2 * 9.0 / 2);  // x + x^2
    EXPECT_DOUBLE_EQ(ModellWertOrdnung(gerade, 2, 3.0),
                     1 * 9.0 / 2 + 2 * 27.0 / 6);  // x^2/2 + x^3/3
    EXPECT_EQ(ModellWertOrdnung(gerade, -2, 3.0), 0.0);
    const auto expo = Modell(2, {1.5, 0.4, -1});
    EXPECT_DOUBLE_EQ(ModellWertOrdnung(expo, -2, 1.0), 1.5 * 0.16 * std::exp(0.4));
    EXPECT_DOUBLE_EQ(ModellWertOrdnung(expo, 1, 1.0), -1.0 + 1.5 * std::exp(0.4) / 0.4);
    // Polynomial derivatives of order 2..4 with their factors j!/(j-k)!;
    // without the factors, x = 2 and a..e = 1, -2, 0.5, 0.3, -0.1 would give
    // c + d x + e x^2 = 0.7, d + e x = 0.1, e = -0.1.
    const auto poly = Modell(5, {1, -2, 0.5, 0.3, -0.1});
    EXPECT_NEAR(ModellWertOrdnung(poly, -2, 2.0), 2 * 0.5 + 6 * 0.3 * 2 + 12 * -0.1 * 4,
                1e-12);                                                             // -0.2
    EXPECT_NEAR(ModellWertOrdnung(poly, -3, 2.0), 6 * 0.3 + 24 * -0.1 * 2, 1e-12);  // -3.0
    EXPECT_NEAR(ModellWertOrdnung(poly, -4, 2.0), 24 * -0.1, 1e-12);                // -2.4
    EXPECT_EQ(ModellWertOrdnung(poly, -5, 2.0), 0.0);
    EXPECT_EQ(ModellWertOrdnung(poly, 1, 2.0), 0.0);
    EXPECT_EQ(ModellWertOrdnung(Modell(6, {1, 2, 3, 4}), -2, 2.0), 0.0);
}

TEST(Gamma, WholeNumbersAndStirling) {
    struct Fall {
        double x;
        double wert;
    };
    const Fall faelle[] = {
        {5, 24},
        {1, 1},  // 0! = 1
        {2, 1},
        {13, 479001600},
        {14, 6227020800.0},  // 13! is beyond 32 bits: not 1932053504 (modulo 2^32)
        {0.5, 0},            // t = -0.5 <= 0
        {0, 0},              // pole, not a product of 255 factors
        {-249, 0},           // pole, not 6! from -250 cut to a byte
    };
    for (const auto& f : faelle) EXPECT_EQ(ElementarFunktion(6, f.x), f.wert) << f.x;
    EXPECT_TRUE(std::isinf(ElementarFunktion(6, 172)));
    // Stirling with the 1/(12t) term off the whole numbers: Gamma(4.5) = 11.6317...
    const double t = 3.5;
    const double stirling = std::exp(t * std::log(t) - t + 0.5 * std::log(t) +
                                     0.5 * std::log(2 * std::numbers::pi) + 1 / (12 * t));
    EXPECT_NEAR(ElementarFunktion(6, 4.5), stirling, 1e-12);
    EXPECT_NEAR(ElementarFunktion(6, 4.5), std::tgamma(4.5), 1e-3);
    // Its derivative is that of the same formula.
    const double h = 1e-6;
    const double numerisch =
        (ElementarFunktion(6, 4.5 + h) - ElementarFunktion(6, 4.5 - h)) / (2 * h);
    EXPECT_NEAR(ElementarFunktionOrdnung(6, -1, 4.5), numerisch, 1e-6);
    EXPECT_EQ(ElementarFunktionOrdnung(6, 1, 4.5), 0.0);
    EXPECT_EQ(ElementarFunktionOrdnung(6, -1, 0.5), 0.0);
}

TEST(ElementarFunktion, Kinds) {
    EXPECT_EQ(ElementarFunktion(0, 2.5), 2.5);
    EXPECT_EQ(ElementarFunktion(1, 0.5), std::sin(0.5));
    EXPECT_EQ(ElementarFunktion(2, 0.5), std::exp(0.5));
    EXPECT_EQ(ElementarFunktion(3, 0.5), std::log(0.5));
    EXPECT_EQ(ElementarFunktion(4, 0.5), std::sqrt(0.5));
    EXPECT_EQ(ElementarFunktion(5, 0.5), 0.5);
    EXPECT_EQ(ElementarFunktion(7, 0.5), 0.5);
    EXPECT_EQ(ElementarFunktion(128 + 1, 0.5), std::sin(0.5));  // modulo 128
    EXPECT_EQ(ElementarFunktion(128 + 6, 5), 24.0);
}

TEST(ModellUmkehrung, InverseGivesTheValueBack) {
    const TAnpassungsErgebnis faelle[] = {
        Modell(1, {2, 1}),
        Modell(2, {1.5, 0.4, -1}),
        Modell(3, {2, 0.3, 1.7, 0.5}),
        Modell(4, {1.2, 0.8, -0.5}),
        Modell(6, {1, 2, 1.5, 0.3}),
        Modell(7, {1, 2, 1.5, 0.3}),
        Modell(8, {2, 1.7, 0.6, -1}),
        Modell(11, {2, 1, 0.5, 0.2}),
        Modell(15, {1.1, 0.2, 2, 0.5}),
    };
    for (const auto& m : faelle) {
        const double y = ModellWert(m, 0.7);
        const double x = ModellUmkehrung(m, true, y);
        EXPECT_NEAR(ModellWert(m, x), y, 1e-9) << "kind " << int(m.Modell);
    }
    EXPECT_EQ(ModellUmkehrung(Modell(6, {1, 2, 1.5, 0.3}), false, 0.7),
              ModellWert(Modell(6, {1, 2, 1.5, 0.3}), 0.7));
}

TEST(ModellUmkehrung, Edges) {
    EXPECT_EQ(ModellUmkehrung(Modell(1, {0, 3}), true, 5.0), 1e9);
    EXPECT_EQ(ModellUmkehrung(Modell(5, {1, 2, 3, 4, 5}), true, 5.0), 0.0);
    EXPECT_EQ(ModellUmkehrung(Modell(6, {0, 1, 1, 0}), true, 3.0), 0.0);  // |t| > 1 gives t = 0
    EXPECT_DOUBLE_EQ(ModellUmkehrung(Modell(2, {0, 1, 0}), true, 2.0),
                     std::log(2.0 / 1e-18));                               // a = 0 -> 1e-18
    EXPECT_EQ(ModellUmkehrung(Modell(11, {0, 1, 1, 0}), true, 2.0), 0.0);  // failure gives 0
    // Squared cosine: the exact inverse arccos(sqrt((y - d)/c));
    // arccos(sqrt(y - d)/c) would give x = 1.11677 here instead of 0.5.
    const auto intensitaet = Modell(15, {1, 0, 4, 1});
    const double y = 1 + 4 * std::cos(0.5) * std::cos(0.5);
    EXPECT_NEAR(ModellUmkehrung(intensitaet, true, y), 0.5, 1e-12);
    EXPECT_EQ(ModellUmkehrung(intensitaet, true, 0.0), 0.0);  // below the curve: no x
    // Power with |b| = 1 has no logarithm: for b = -1 the inverse must not divide by ln 1 = 0.
    EXPECT_DOUBLE_EQ(ModellUmkehrung(Modell(8, {2, -1, 0.5, 0}), true, 4.0),
                     4.0);  // t/c with t = 2
}

TEST(ModellNullstellen, Table) {
    struct Fall {
        TAnpassungsErgebnis modell;
        double erste, zweite;
    };
    const Fall faelle[] = {
        {Modell(1, {2, -4}), 2, 0},
        {Modell(1, {0, 3}), 1e9, 0},
        {Modell(2, {2, 0.5, -4}), 2 * std::log(2.0), 0},
        {Modell(4, {1, -4, 0}), 2, -2},   // x + -4/x: x^2 = 4
        {Modell(5, {-6, 1, 1}), 2, -3},   // x^2 + x - 6
        {Modell(5, {1, 2, 1}), -1, 0},    // double zero
        {Modell(5, {1, 0, 1}), 0, 0},     // none
        {Modell(5, {3, 2, 0}), -1.5, 0},  // straight line
        // Quartic term set: no closed form here, so no zeros, rather than the
        // zeros of x^2 + x - 6 (2 and -3) with e ignored.
        {Modell(5, {-6, 1, 1, 0, 1}), 0, 0},
        {Modell(8, {2, 2, 1, -8}), 2, 0},
        {Modell(11, {1, 0, 1, -2}), 4, 0},
        // Sum of exponentials, numerically. e = 0: e^x - 2 has the zero ln 2;
        // the closed form ln(c/a)/(d-b) = ln(-2) would fail and give none.
        {Modell(10, {1, 1, -2, 0, 0}), std::log(2.0), 0},
        // e^x + e^-x - 3 = 0: x = +-acosh(1.5), found although e is not 0.
        {Modell(10, {1, 1, 1, -1, -3}), -std::acosh(1.5), std::acosh(1.5)},
        {Modell(10, {1, 1, 1, -1, 1}), 0, 0},  // always positive
        {Modell(10, {1e10, 1, -2e10, 0, 0}), std::log(2.0),
         0},                              // the search overflows far out: no failure
        {Modell(6, {0, 1, 1, 0}), 0, 0},  // no zeros offered
    };
    for (const auto& f : faelle) {
        TKoeffizienten z;
        z.Werte.fill(7.0);
        z.Fest.set(3);
        ModellNullstellen(f.modell, z);
        EXPECT_NEAR(z.Werte[0], f.erste, 1e-12) << "kind " << int(f.modell.Modell);
        EXPECT_NEAR(z.Werte[1], f.zweite, 1e-12) << "kind " << int(f.modell.Modell);
        EXPECT_EQ(z.Werte[2], 0.0);
        EXPECT_TRUE(z.Fest.none());
    }
}

TEST(Tangente, TouchesTheCurve) {
    for (const auto& b : testdaten::Beispiele()) {
        auto quelle = b.modell;
        quelle.Koeffizienten.Fehler[0] = 0.25;
        quelle.Koeffizienten.Fest.set(2);
        TAnpassungsErgebnis t;
        Tangente(quelle, t, 0.7);
        EXPECT_EQ(t.Modell, 1);
        EXPECT_EQ(t.Ordnung, 0);
        EXPECT_NEAR(ModellWert(t, 0.7), ModellWert(quelle, 0.7), 1e-12);
        EXPECT_NEAR(t.Koeffizienten.Werte[0], testdaten::Ableitung(b.formel, 0.7), 1e-6);
        EXPECT_EQ(t.Koeffizienten.Fehler, quelle.Koeffizienten.Fehler);
        EXPECT_EQ(t.Koeffizienten.Fest, quelle.Koeffizienten.Fest);
    }
}

TEST(Records, ClearAndMake) {
    TAnpassungsErgebnis e = Modell(5, {1, 2, 3, 4, 5, 6, 7, 8}, -2);
    e.Koeffizienten.Fehler.fill(1);
    e.Koeffizienten.Fest.set(200);
    ErgebnisLeeren(e);
    EXPECT_EQ(e, TAnpassungsErgebnis{});
    TKoeffizienten k;
    k.Fehler.fill(0.5);
    TKoeffizientenMenge fest;
    fest.set(1);
    KoeffizientenErzeugen(k, fest, 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(k.Werte, (std::array<double, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(k.Fehler[7], 0.5);
    EXPECT_EQ(k.Fest, fest);
    const auto namen = KoeffizientenNamenErzeugen("t", "s", "", "");
    EXPECT_EQ(namen[0], "t");
    EXPECT_EQ(namen[1], "s");
    EXPECT_EQ(Modellnamen[9], "Eingehüllte Schwingung");
    EXPECT_EQ(KoeffizientenZahl(13), 7);
    EXPECT_EQ(KoeffizientenZahl(16), 0);
}

}  // namespace
}  // namespace zorvan
