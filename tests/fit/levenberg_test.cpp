#include "fit/levenberg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "fit/statistik.h"
#include "modell_beispiele.h"

namespace zorvan {
namespace {

using testdaten::Modell;
using V = std::vector<double>;

struct TDaten {
    V x, y;
};

TDaten Reihe(double von, double bis, double schritt, const std::function<double(double)>& f) {
    TDaten d;
    const int n = static_cast<int>(std::lround((bis - von) / schritt));
    for (int i = 0; i <= n; ++i) {
        const double x = von + i * schritt;
        d.x.push_back(x);
        d.y.push_back(f(x));
    }
    return d;
}

TAnpassungsEinstellungen Einstellungen(uint8_t modell) {
    TAnpassungsEinstellungen e;
    e.Modell = modell;
    return e;
}

double Exponentiell(double x) {
    return 1 + 2 * std::exp(0.5 * x);
}
double Glocke(double x) {
    return 0.5 + 3 * std::exp(-(x - 1) * (x - 1) / 4);
}
double Sinus(double x) {
    return 1 + 2 * std::sin(1.5 * x + 0.3);
}

struct TErholung {
    const char* name;
    TDaten daten;
    TAnpassungsEinstellungen einstellungen;
    std::vector<double> wahr;
};

TEST(LevenbergMarquardt, RecoversCleanCurves) {
    auto gerade = Einstellungen(1);
    gerade.FesteKoeffizienten.set(0);
    gerade.StartwerteVorgeben = true;
    gerade.StartKoeffizienten = {2, 0};
    const TErholung faelle[] = {
        {"1 + 2 e^(0.5x) on 0..5", Reihe(0, 5, 1, Exponentiell), Einstellungen(2), {2, 0.5, 1}},
        {"0.5 + 3 e^(-(x-1)^2/4) on -5..5",
         Reihe(-5, 5, 1, Glocke),
         Einstellungen(3),
         {3, 1, 4, 0.5}},
        // The start frequency is in radians: a start of (n/2)/range = 0.2 in
        // cycles would stop at a residual sum of about 195 with c near 0.
        {"1 + 2 sin(1.5x + 0.3) on -5..5 step 0.1",
         Reihe(-5, 5, 0.1, Sinus),
         Einstellungen(6),
         {1, 2, 1.5, 0.3}},
        {"0.5 + 2 cos^2(1.1x + 0.2) on -5..5 step 0.1",
         Reihe(
             -5, 5, 0.1,
             [](double x) { return 0.5 + 2 * std::cos(1.1 * x + 0.2) * std::cos(1.1 * x + 0.2); }),
         Einstellungen(15),
         {1.1, 0.2, 2, 0.5}},
        // Slope held at its true value: the step solves for the free intercept
        // alone, since a 2x2 Cramer step over both would divide by a zero
        // determinant until the intercept is NaN.
        {"1 + 2x, slope fixed", Reihe(0, 5, 1, [](double x) { return 1 + 2 * x; }), gerade, {2, 1}},
    };
    for (const auto& f : faelle) {
        TAnpassungsErgebnis e;
        AnpassenStandard(f.daten.x, f.daten.y, e, f.einstellungen);
        EXPECT_EQ(e.Modell, f.einstellungen.Modell) << f.name;
        for (size_t i = 0; i < f.wahr.size(); ++i)
            EXPECT_NEAR(e.Koeffizienten.Werte[i], f.wahr[i], 1e-9) << f.name << " [" << i << "]";
        EXPECT_EQ(e.Koeffizienten.Fehler, (std::array<double, 8>{})) << f.name;
        EXPECT_EQ(e.Koeffizienten.Fest, f.einstellungen.FesteKoeffizienten) << f.name;
    }
}

TEST(LevenbergMarquardt, IllConditionedQuartic) {
    const auto d = Reihe(100, 110, 1, [](double x) {
        return 2 - 3 * x + 0.5 * x * x + 0.01 * x * x * x + 0.002 * x * x * x * x;
    });
    TAnpassungsErgebnis e;
    AnpassenStandard(d.x, d.y, e, Einstellungen(5));
    // A solver without pivoting leaves a residual sum of about 7.1e10 here.
    EXPECT_LT(FehlerQuadratSumme(e, d.x, d.y), 1e-6);
}

TEST(LevenbergMarquardt, FixedCoefficientsKept) {
    // The free coefficients after a fixed one still move to their true values
    // instead of staying frozen at their start.
    struct Fall {
        const char* name;
        uint8_t modell;
        std::vector<int> fest;
        std::array<double, 8> start;
        TDaten daten;
        std::vector<double> wahr;
    };
    const Fall faelle[] = {
        {"exponential, a fixed", 2, {0}, {2, 0.4, 0.8}, Reihe(0, 5, 1, Exponentiell), {2, 0.5, 1}},
        {"bell, centre fixed", 3, {1}, {2.5, 1, 3, 1}, Reihe(-5, 5, 1, Glocke), {3, 1, 4, 0.5}},
        {"quadratic data, d and e fixed at 0",
         5,
         {3, 4},
         {0, 0, 0, 0, 0},
         Reihe(-3, 3, 0.5, [](double x) { return 1 - x + 2 * x * x; }),
         {1, -1, 2, 0, 0}},  // the fixed ones are last
        {"sine, frequency fixed",
         6,
         {2},
         {0.5, 1.5, 1.5, 0.5},
         Reihe(-5, 5, 0.1, Sinus),
         {1, 2, 1.5, 0.3}},
    };
    for (const auto& f : faelle) {
        auto einstellungen = Einstellungen(f.modell);
        for (int i : f.fest) einstellungen.FesteKoeffizienten.set(static_cast<size_t>(i));
        einstellungen.StartwerteVorgeben = true;
        einstellungen.StartKoeffizienten = f.start;
        TAnpassungsErgebnis e;
        AnpassenStandard(f.daten.x, f.daten.y, e, einstellungen);
        for (int i : f.fest)
            EXPECT_EQ(e.Koeffizienten.Werte[static_cast<size_t>(i)],
                      f.start[static_cast<size_t>(i)])
                << f.name;
        for (size_t i = 0; i < f.wahr.size(); ++i) {
            EXPECT_NEAR(e.Koeffizienten.Werte[i], f.wahr[i], 1e-9) << f.name << " [" << i << "]";
        }
    }
}

TEST(LevenbergMarquardt, KindZeroGivesTheStartRecord) {
    const auto d = Reihe(0, 5, 1, Exponentiell);
    TAnpassungsErgebnis e;
    e.Koeffizienten.Werte.fill(5);
    TAnpassungsVerlauf verlauf;
    LevenbergMarquardt(d.x, d.y, e, StandardAnpassungsOptionen, Einstellungen(0), &verlauf);
    EXPECT_EQ(e.Modell, 0);
    EXPECT_EQ(e.Koeffizienten.Werte, (std::array<double, 8>{0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(verlauf.Durchlaeufe, 0);
    TAnpassungsErgebnis ueberAnpassen;
    AnpassenStandard(d.x, d.y, ueberAnpassen, Einstellungen(0));
    EXPECT_EQ(ueberAnpassen, e);
}

TEST(LevenbergMarquardt, NoIterationsKeepsTheStartValues) {
    const auto d = Reihe(0, 5, 1, Exponentiell);
    TAnpassungsErgebnis e;
    TAnpassungsVerlauf verlauf;
    LevenbergMarquardt(d.x, d.y, e, {10, 0, 1e-9}, Einstellungen(2), &verlauf);
    EXPECT_EQ(e.Koeffizienten, Startwerte(d.x, d.y, {}, Modell(2, {})));
    EXPECT_EQ(verlauf.Durchlaeufe, 0);
}

TEST(LevenbergMarquardt, StopsAtOnceWhenTheStartFitsExactly) {
    const auto d =
        Reihe(-2, 2, 0.5, [](double x) { return 1 + x + x * x + x * x * x + x * x * x * x; });
    TAnpassungsErgebnis e;
    TAnpassungsVerlauf verlauf;
    LevenbergMarquardt(d.x, d.y, e, StandardAnpassungsOptionen, Einstellungen(5), &verlauf);
    EXPECT_EQ(verlauf.Durchlaeufe, 1);
    EXPECT_EQ(e.Koeffizienten.Werte, (std::array<double, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
}

// One accepted step by hand: raise lambda by the factor until the step
// does not make the residual worse.
TKoeffizienten EinSchritt(const TDaten& d, const TAnpassungsErgebnis& start, int& abgelehnt) {
    double lambda = 1.0;
    abgelehnt = 0;
    for (;;) {
        TAnpassungsErgebnis kandidat = start;
        ParameterSchritt(start.Koeffizienten, NormalGleichungen(d.x, d.y, start, lambda),
                         kandidat.Koeffizienten, 1.0);
        if (FehlerQuadratSumme(kandidat, d.x, d.y) <= FehlerQuadratSumme(start, d.x, d.y))
            return kandidat.Koeffizienten;
        lambda *= 10;
        ++abgelehnt;
    }
}

// Exponential data from a start with a falling exponent: the first steps
// make the residual worse.
TAnpassungsEinstellungen FalscherStart() {
    auto e = Einstellungen(2);
    e.StartwerteVorgeben = true;
    e.StartKoeffizienten = {1, -1, 1};
    return e;
}

TEST(LevenbergMarquardt, RejectedStepsAreNotCounted) {
    const auto d = Reihe(0, 5, 1, Exponentiell);
    const auto start = Modell(2, FalscherStart().StartKoeffizienten);
    int abgelehnt = 0;
    const TKoeffizienten erwartet = EinSchritt(d, start, abgelehnt);
    ASSERT_EQ(abgelehnt, 2) << "the case must start with worse steps";

    for (int32_t maxIterationen : {1, 2, 3, 5}) {
        TAnpassungsErgebnis e;
        TAnpassungsVerlauf verlauf;
        LevenbergMarquardt(d.x, d.y, e, {10, maxIterationen, 1e-9}, FalscherStart(), &verlauf);
        EXPECT_EQ(verlauf.Schritte, maxIterationen);
        EXPECT_GE(verlauf.Abgelehnt, 2);
        EXPECT_EQ(verlauf.Durchlaeufe, verlauf.Schritte + verlauf.Abgelehnt);
        // Times 10 per rejection, divided by 10 per accepted step.
        const double lambda = std::pow(10.0, verlauf.Abgelehnt - verlauf.Schritte);
        EXPECT_NEAR(verlauf.Lambda, lambda, 1e-12 * lambda);
        if (maxIterationen == 1) {
            EXPECT_EQ(verlauf.Abgelehnt, 2);
            EXPECT_EQ(e.Koeffizienten.Werte, erwartet.Werte);
        }
    }
}

TEST(LevenbergMarquardt, ResultNeverHoldsARejectedStep) {
    // A tolerance so coarse that the loop ends right after the first pass,
    // which is rejected: the result keeps the start values, not the rejected
    // candidate with its larger residual.
    const auto d = Reihe(0, 5, 1, Exponentiell);
    TAnpassungsErgebnis e;
    TAnpassungsVerlauf verlauf;
    LevenbergMarquardt(d.x, d.y, e, {10, 1000, 1e300}, FalscherStart(), &verlauf);
    EXPECT_EQ(verlauf.Durchlaeufe, 1);
    EXPECT_EQ(verlauf.Abgelehnt, 1);
    EXPECT_EQ(e.Koeffizienten.Werte, FalscherStart().StartKoeffizienten);
}

TEST(LevenbergMarquardt, AnyFactorEnds) {
    const auto d = Reihe(-5, 5, 0.1, Sinus);
    const auto start = Modell(6, Startwerte(d.x, d.y, {}, Modell(6, {})).Werte);
    const double s0 = FehlerQuadratSumme(start, d.x, d.y);
    for (int32_t faktor : {1, 0, -3, 2, 1000000}) {
        TAnpassungsErgebnis e;
        TAnpassungsVerlauf verlauf;
        LevenbergMarquardt(d.x, d.y, e, {faktor, 1000000, 1e-9}, Einstellungen(6), &verlauf);
        EXPECT_LE(verlauf.Durchlaeufe, MaxDurchlaeufe) << faktor;
        const double s = FehlerQuadratSumme(e, d.x, d.y);
        EXPECT_TRUE(std::isfinite(s)) << faktor;
        EXPECT_LE(s, s0) << faktor;
    }
}

TEST(LevenbergMarquardt, RemovesOutliersAndFitsAgain) {
    auto d = Reihe(-3, 3, 0.5, [](double x) { return 1 - x + 2 * x * x; });
    d.y[4] += 10;
    auto einstellungen = Einstellungen(5);
    einstellungen.FesteKoeffizienten.set(3).set(4);
    einstellungen.StartwerteVorgeben = true;
    einstellungen.StartKoeffizienten = {};
    einstellungen.AusreisserFiltern = true;
    einstellungen.AusreisserProzent = 300;
    TAnpassungsErgebnis e;
    LevenbergMarquardt(d.x, d.y, e, StandardAnpassungsOptionen, einstellungen);
    EXPECT_NEAR(e.Koeffizienten.Werte[0], 1, 1e-9);
    EXPECT_NEAR(e.Koeffizienten.Werte[1], -1, 1e-9);
    EXPECT_NEAR(e.Koeffizienten.Werte[2], 2, 1e-9);
    einstellungen.AusreisserFiltern = false;
    LevenbergMarquardt(d.x, d.y, e, StandardAnpassungsOptionen, einstellungen);
    EXPECT_GT(std::fabs(e.Koeffizienten.Werte[0] - 1),
              0.1);  // the outlier pulls the curve without the filter
}

TEST(ModellAbleitung, MatchesNumericPartials) {
    // Kinds 7, 8 and 12 use the exact partials of their formulas.
    for (const auto& b : testdaten::Beispiele()) {
        const int k = KoeffizientenZahl(b.modell.Modell);
        for (int i = 0; i < k; ++i) {
            for (double x : {0.7, 1.3}) {
                const auto nachKoeffizient = [&](double w) {
                    auto m = b.modell;
                    m.Koeffizienten.Werte[static_cast<size_t>(i)] = w;
                    return ModellWert(m, x);
                };
                const double w = b.modell.Koeffizienten.Werte[static_cast<size_t>(i)];
                const double numerisch = testdaten::Ableitung(nachKoeffizient, w);
                EXPECT_NEAR(ModellAbleitung(b.modell, static_cast<uint8_t>(i), x), numerisch,
                            1e-6 * (1 + std::fabs(numerisch)))
                    << "kind " << int(b.modell.Modell) << " coefficient " << i << " x " << x;
            }
        }
        auto fest = b.modell;
        fest.Koeffizienten.Fest.set(0);
        EXPECT_EQ(ModellAbleitung(fest, 0, 0.7), 0.0);
        EXPECT_EQ(ModellAbleitung(b.modell, static_cast<uint8_t>(k), 0.7), 0.0);
    }
}

TEST(ModellAbleitung, FixedValuesAndFailures) {
    EXPECT_EQ(ModellAbleitung(Modell(3, {2, 1, 0, 5}), 0, 1.0), 1.0);  // c = 0
    EXPECT_EQ(ModellAbleitung(Modell(3, {2, 1, 0, 5}), 1, 1.0), 1e9);
    EXPECT_EQ(ModellAbleitung(Modell(4, {1, 1, 1}), 1, 0.0), 1e9);
    EXPECT_EQ(ModellAbleitung(Modell(7, {1, 2, 1, -1}), 1, 0.5),
              0.0);  // model constant where c x + d <= 0
    EXPECT_EQ(ModellAbleitung(Modell(11, {1, 0, 0, 0}), 1, 1.0), 0.0);   // R = 0: failure gives 0
    EXPECT_EQ(ModellAbleitung(Modell(12, {0, 1, 0, 1}), 0, 0.5), 0.0);   // a = 0 as divisor
    EXPECT_EQ(ModellAbleitung(Modell(14, {-5, 0, 0, 0}), 0, 1.0), 0.0);  // W < 0
    EXPECT_EQ(ModellAbleitung(Modell(5, {}), 4, 2.0), 16.0);
    EXPECT_EQ(ModellAbleitung(Modell(3, {2, 1, 1e-170, 0}), 2, 1.0),
              0.0);  // c^2 underflows to a zero divisor
}

TEST(NormalMatrix, SumsOfProductsOfPartials) {
    const V x{0, 1, 2};
    auto m = Modell(1, {2, 1});
    TLinearesSystem a;
    NormalMatrix(a, m, 2, x);
    EXPECT_EQ(a, (TLinearesSystem{{5, 3}, {3, 3}}));  // sum x^2, sum x, n
    m.Koeffizienten.Fest.set(0);
    NormalMatrix(a, m, 2, x);
    EXPECT_EQ(a, (TLinearesSystem{{0, 0}, {0, 3}}));
}

TEST(NormalGleichungen, StepOfTheFreeCoefficientsOnly) {
    // y = 1 + 2x from a = 2 (fixed), b = 0: the exact step for b is 1 with
    // lambda 0 and 1/(1 + lambda) of it when damped.
    const V x{0, 1, 2, 3}, y{1, 3, 5, 7};
    auto m = Modell(1, {2, 0});
    m.Koeffizienten.Fest.set(0);
    const TKoeffizienten schritt = NormalGleichungen(x, y, m, 0.0);
    EXPECT_EQ(schritt.Werte[0], 0.0);
    EXPECT_DOUBLE_EQ(schritt.Werte[1], 1.0);
    EXPECT_EQ(schritt.Fest, m.Koeffizienten.Fest);
    EXPECT_DOUBLE_EQ(NormalGleichungen(x, y, m, 1.0).Werte[1], 0.5);
}

TEST(ParameterSchritt, FixedOnesStay) {
    TKoeffizienten aktuell, schritt, ergebnis;
    aktuell.Werte = {1, 2, 3, 4, 5, 6, 7, 8};
    aktuell.Fest.set(1);
    schritt.Werte.fill(1);
    schritt.Fest.set(6);
    ergebnis.Fehler.fill(0.5);
    ParameterSchritt(aktuell, schritt, ergebnis, 2.0);
    EXPECT_EQ(ergebnis.Werte, (std::array<double, 8>{3, 2, 5, 6, 7, 8, 7, 10}));
    EXPECT_TRUE(ergebnis.Fest.test(1) && ergebnis.Fest.test(6));
    EXPECT_EQ(ergebnis.Fehler[0], 0.5);
}

double Minimum(const V& a) {
    return *std::min_element(a.begin(), a.end());
}
double Spanne(const V& a) {
    return *std::max_element(a.begin(), a.end()) - Minimum(a);
}

TEST(Startwerte, Table) {
    const auto sinus = Reihe(-5, 5, 0.1, Sinus);  // four extrema over a range of 10
    const auto intensitaet = Reihe(-5, 5, 0.1, [](double x) {
        return 0.5 + 2 * std::cos(1.1 * x + 0.2) * std::cos(1.1 * x + 0.2);
    });
    const TDaten wenige{{0, 1, 2, 3}, {5, 1, 4, 2}};  // ymax 5 at x 0, ymin 1 at x 1
    struct Fall {
        const char* name;
        uint8_t modell;
        const TDaten& daten;
        std::vector<double> erwartet;
    };
    const double pi = std::numbers::pi;
    const Fall faelle[] = {
        {"none", 0, wenige, {0, 1, 1, 1, 1, 1, 1, 1}},
        {"line", 1, wenige, {0, 1}},
        {"root", 11, wenige, {0, 1, 1, 1}},
        {"unknown kind", 40, wenige, {0, 1}},
        {"exponential", 2, wenige, {4, -1, 1}},  // the minimum lies right of the maximum
        {"bell", 3, wenige, {5, 1.5, 0.25, 1}},
        {"hyperbola", 4, wenige, {1, 1, 1}},
        {"polynomial", 5, wenige, {1, 1, 1, 1, 1}},
        {"logarithm", 7, wenige, {1, 1, 1, 1}},
        {"power", 8, wenige, {1, 1, 1, 1}},
        {"damped", 9, wenige, {5, -1, 1, 1, 1}},
        {"decays", 10, wenige, {2.5, -1, 1, -1, 1}},
        {"poisson", 12, wenige, {4, 1, 1, 12}},
        {"refraction", 14, wenige, {1, 1, 1, 1}},
        // Radians: pi n / range, not (n/2)/range = 0.2 in cycles.
        {"sine", 6, sinus, {Mittelwert(sinus.y), Spanne(sinus.y) / 2, 4 * pi / 10, 1}},
        // pi n / (2 range) for the squared cosine, not n/2/range.
        {"squared cosine",
         15,
         intensitaet,
         {7 * pi / 20, 1, Spanne(intensitaet.y) / 2, Minimum(intensitaet.y)}},
    };
    for (const auto& f : faelle) {
        TKoeffizientenMenge fest;
        fest.set(7);
        const TKoeffizienten k = Startwerte(f.daten.x, f.daten.y, fest, Modell(f.modell, {}));
        for (size_t i = 0; i < f.erwartet.size(); ++i)
            EXPECT_NEAR(k.Werte[i], f.erwartet[i], 1e-12) << f.name << " [" << i << "]";
        EXPECT_EQ(k.Fest, fest);
    }
    // Two bells: the bell's values, then e, g, a, d and f.
    const TKoeffizienten doppel = Startwerte(wenige.x, wenige.y, {}, Modell(13, {}));
    EXPECT_EQ(doppel.Werte[0], 5.0);
    EXPECT_EQ(doppel.Werte[1], 1.5);
    EXPECT_EQ(doppel.Werte[2], 0.25);
    EXPECT_DOUBLE_EQ(doppel.Werte[3], 5 - Standardabweichung(wenige.y));
    EXPECT_DOUBLE_EQ(doppel.Werte[4], Standardabweichung(wenige.x));
    EXPECT_EQ(doppel.Werte[5], 0.125);
    EXPECT_EQ(doppel.Werte[6], 1.0);
}


// The bits of a fit: every coefficient, the pass counts and the damping.
uint64_t FitBits(const TAnpassungsErgebnis& e, const TAnpassungsVerlauf& v) {
    uint64_t h = 1469598103934665603ull;
    auto mischen = [&](uint64_t bits) {
        for (int i = 0; i < 8; ++i) h = (h ^ ((bits >> (8 * i)) & 0xFF)) * 1099511628211ull;
    };
    for (const double w : e.Koeffizienten.Werte) mischen(std::bit_cast<uint64_t>(w));
    mischen(static_cast<uint64_t>(v.Durchlaeufe));
    mischen(static_cast<uint64_t>(v.Schritte));
    mischen(static_cast<uint64_t>(v.Abgelehnt));
    mischen(std::bit_cast<uint64_t>(v.Lambda));
    return h;
}

// The bits of a fit of the kind from the given start values (the default
// ones when empty) with one coefficient fixed (none for -1).
uint64_t FitVon(uint8_t art, const std::vector<double>& x, const std::vector<double>& y,
                const std::vector<double>& start, int fest, TAnpassungsVerlauf& v) {
    TAnpassungsEinstellungen einstellungen;
    einstellungen.Modell = art;
    if (!start.empty()) {
        einstellungen.StartwerteVorgeben = true;
        std::copy(start.begin(), start.end(), einstellungen.StartKoeffizienten.begin());
    }
    if (fest >= 0) einstellungen.FesteKoeffizienten.set(static_cast<size_t>(fest));
    TAnpassungsErgebnis e;
    LevenbergMarquardt(x, y, e, StandardAnpassungsOptionen, einstellungen, &v);
    return FitBits(e, v);
}

// Every kind fitted from its default start to its example curve with a little
// noise, on points through 0 (where 1/x, logarithms and roots fail): a faster
// fit must give the same bits, failures and all.
TEST(LevenbergMarquardt, EveryKindKeepsItsBits) {
    static constexpr uint64_t erwartet[] = {
        0xd330aac0a1a5eec9ull, 0xf4457c72dca639a5ull, 0xe73e270aad86d5beull,
        0x27690ac5bcd2052ull, 0x6038323dd0bb6a96ull, 0x63ea0c9e13127d0bull,
        0x9606c4b708c3526dull, 0xe9520d7c964fc10aull, 0x769e874c66c0cc82ull,
        0xfa54d0b4dee98d7cull, 0xd4120bde0a4e44a0ull, 0x5e512694d8dd0720ull,
        0x10cdd000ccdef0a0ull, 0x25bf81159afef7c2ull, 0x9f54ec835c57e6c3ull,
    };
    const auto beispiele = testdaten::Beispiele();
    for (uint8_t art = 1; art < ModellAnzahl; ++art) {
        std::vector<double> x, y;
        for (int i = 0; i <= 100; ++i) {
            x.push_back(-2.0 + 4.0 * i / 100.0);
            // The guarded value: 0 where the curve fails.
            y.push_back(ModellWert(beispiele[art].modell, x.back()) + 0.01 * std::sin(37.0 * i));
        }
        TAnpassungsEinstellungen einstellungen;
        einstellungen.Modell = art;
        TAnpassungsErgebnis e;
        TAnpassungsVerlauf v;
        LevenbergMarquardt(x, y, e, StandardAnpassungsOptionen, einstellungen, &v);
        const uint64_t bits = FitBits(e, v);
        EXPECT_EQ(bits, erwartet[art - 1]) << "kind " << int(art) << ": " << std::hex << bits;
    }
}


// The two fits of the benchmark, 1,000 points each.
TEST(LevenbergMarquardt, BenchmarkFitsKeepTheirBits) {
    struct TFall {
        uint8_t art;
        double (*f)(double);
        std::vector<double> start;
        uint64_t erwartet;
    };
    const TFall faelle[] = {
        {9, [](double x) { return 2.0 * std::exp(-0.3 * x) * std::sin(1.5 * x + 0.3) + 1.0; },
         {1.5, -0.2, 1.4, 0.5, 0.5}, 0xfe327ab99d0a7475ull},
        {5,
         [](double x) {
             return 2.0 - 3.0 * x + 0.5 * x * x + 0.01 * x * x * x + 0.002 * x * x * x * x;
         },
         {}, 0xe562720fbf62cbc3ull},
    };
    for (const TFall& fall : faelle) {
        std::vector<double> x, y;
        for (int i = 0; i < 1000; ++i) {
            x.push_back(-5.0 + 10.0 * i / 999.0);
            y.push_back(fall.f(x.back()) + 0.01 * std::sin(37.0 * i));
        }
        TAnpassungsVerlauf v;
        const uint64_t bits = FitVon(fall.art, x, y, fall.start, -1, v);
        EXPECT_EQ(bits, fall.erwartet) << "kind " << int(fall.art) << ": " << std::hex << bits;
    }
}

// The oscillation and the quartic off the benchmark's easy path: more points
// than the fit keeps parts of between passes, a fixed coefficient (four free
// ones), a start that gets steps rejected, an overflowing exponential. Each
// must give the bits of the plain computation.
TEST(LevenbergMarquardt, OscillationAndQuarticCornersKeepTheirBits) {
    struct TFall {
        const char* name;
        uint8_t art;
        int punkte;
        std::vector<double> start;
        int fest;  // index of a fixed coefficient, -1 none
        uint64_t erwartet;
    };
    const TFall faelle[] = {
        {"oscillation on 3000 points", 9, 3000, {1.5, -0.2, 1.4, 0.5, 0.5}, -1,
         0x4986bda21873e1aaull},
        {"oscillation with d fixed", 9, 1000, {1.5, -0.2, 1.4, 0.3, 0.5}, 3,
         0x861cffc6f6dfa894ull},
        {"oscillation from far off", 9, 500, {-4.0, 0.5, 3.0, -2.0, 7.0}, -1,
         0xc338aae682a81e3ull},
        {"oscillation overflowing", 9, 400, {1.0, 200.0, 1.0, 0.0, 0.0}, -1,
         0xef633b5a5b1c8ca8ull},
        {"quartic with e fixed", 5, 1000, {}, 4, 0x76b5f8e2c0e93878ull},
    };
    for (const TFall& fall : faelle) {
        std::vector<double> x, y;
        for (int i = 0; i < fall.punkte; ++i) {
            x.push_back(-5.0 + 10.0 * i / (fall.punkte - 1));
            const double xi = x.back();
            const double kurve =
                fall.art == 9 ? 2.0 * std::exp(-0.3 * xi) * std::sin(1.5 * xi + 0.3) + 1.0
                              : 2.0 - 3.0 * xi + 0.5 * xi * xi + 0.002 * xi * xi * xi * xi;
            y.push_back(kurve + 0.01 * std::sin(37.0 * i));
        }
        TAnpassungsVerlauf v;
        const uint64_t bits = FitVon(fall.art, x, y, fall.start, fall.fest, v);
        EXPECT_EQ(bits, fall.erwartet) << fall.name << ": " << std::hex << bits << std::dec
                                       << " passes " << v.Durchlaeufe << " rejected "
                                       << v.Abgelehnt;
    }
}

}  // namespace
}  // namespace zorvan
