#include "fit/anpassung.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "fit/fehlerbalken.h"

namespace zorvan {
namespace {

using V = std::vector<double>;

TAnpassungsEinstellungen Gerade(double yFehler = 0.0, uint8_t modus = 0) {
    TAnpassungsEinstellungen e;
    e.Modell = 1;
    e.YFehler = yFehler;
    e.FehlerModus = modus;
    return e;
}

TEST(Anpassen, StraightLineInClosedForm) {
    const V x{0, 1, 2, 3, 4}, y{1, 3, 5, 7, 9};
    TAnpassungsErgebnis e;
    AnpassenStandard(x, y, e, Gerade());
    EXPECT_EQ(e.Modell, 1);
    EXPECT_EQ(e.Koeffizienten.Werte[0], 2.0);
    EXPECT_EQ(e.Koeffizienten.Werte[1], 1.0);
    EXPECT_EQ(e.Koeffizienten.Fehler[0], 0.0);
    EXPECT_EQ(e.Koeffizienten.Fehler[1], 0.0);
}

TEST(Anpassen, StraightLineStandardErrors) {
    // x = 0..3 (n 4, mean 1.5, sum of squared deviations 5), y = 1 + 2x.
    // sigma_a = delta / sqrt(n Var x), sigma_b = sqrt(delta^2/n + mean^2 sigma_a^2);
    // delta / sqrt(Var x) alone would leave out the point count.
    const V x{0, 1, 2, 3}, y{1, 3, 5, 7};
    const double wurzelMittel = (1 + std::sqrt(3.0) + std::sqrt(5.0) + std::sqrt(7.0)) / 4;
    struct Fall {
        double yFehler;
        uint8_t modus;
        double delta;
    };
    const Fall faelle[] = {
        {0.5, 0, 0.5},         // the setting itself
        {10, 1, 0.4},          // mean of 10% of y
        {1, 2, wurzelMittel},  // mean of sqrt(y)
        {0.5, 3, 0.5},         // the setting itself
        {-0.5, 0, -0.5},       // a negative setting gives the same bars
    };
    for (const auto& f : faelle) {
        TAnpassungsErgebnis e;
        AnpassenStandard(x, y, e, Gerade(f.yFehler, f.modus));
        const double sigmaA = std::fabs(f.delta) / std::sqrt(5.0);
        const double sigmaB = std::sqrt(f.delta * f.delta / 4 + 2.25 * sigmaA * sigmaA);
        EXPECT_NEAR(e.Koeffizienten.Fehler[0], sigmaA, 1e-12) << "mode " << int(f.modus);
        EXPECT_NEAR(e.Koeffizienten.Fehler[1], sigmaB, 1e-12) << "mode " << int(f.modus);
    }
    // Written out for the first row: 0.2236068 and 0.4183300.
    TAnpassungsErgebnis e;
    AnpassenStandard(x, y, e, Gerade(0.5));
    EXPECT_NEAR(e.Koeffizienten.Fehler[0], 0.22360679775, 1e-10);
    EXPECT_NEAR(e.Koeffizienten.Fehler[1], 0.41833001327, 1e-10);
}

TEST(Anpassen, AllEqualXGivesTheMean) {
    // The slope's quotient is 0/0 here: the fit gives the mean with no slope.
    const V x{0.1, 0.1, 0.1}, y{1, 2, 6};
    TAnpassungsErgebnis e;
    AnpassenStandard(x, y, e, Gerade(0.3));
    EXPECT_EQ(e.Koeffizienten.Werte[0], 0.0);
    EXPECT_EQ(e.Koeffizienten.Werte[1], 3.0);
    EXPECT_EQ(e.Koeffizienten.Fehler[0], 0.0);
    EXPECT_NEAR(e.Koeffizienten.Fehler[1], 0.3 / std::sqrt(3.0), 1e-15);
    // A spread whose squares underflow counts as no spread.
    AnpassenStandard(V{1e-200, 2e-200}, V{1, 3}, e, Gerade(0.3));
    EXPECT_EQ(e.Koeffizienten.Werte[0], 0.0);
    EXPECT_EQ(e.Koeffizienten.Werte[1], 2.0);
}

TEST(Anpassen, FixedCoefficientGoesIterative) {
    const V x{0, 1, 2, 3}, y{1, 3, 5, 7};
    auto einstellungen = Gerade(0.5);
    einstellungen.FesteKoeffizienten.set(1);
    einstellungen.StartwerteVorgeben = true;
    einstellungen.StartKoeffizienten = {0, 1};
    TAnpassungsErgebnis e;
    AnpassenStandard(x, y, e, einstellungen);
    EXPECT_EQ(e.Modell, 1);
    EXPECT_NEAR(e.Koeffizienten.Werte[0], 2.0, 1e-12);
    EXPECT_EQ(e.Koeffizienten.Werte[1], 1.0);
    EXPECT_EQ(e.Koeffizienten.Fehler[0], 0.0);  // no standard errors from the iterative fit
    EXPECT_EQ(e.Koeffizienten.Fest, einstellungen.FesteKoeffizienten);
}

TEST(Anpassen, EmptyAndShortSeries) {
    TAnpassungsErgebnis e;
    e.Modell = 4;
    e.Koeffizienten.Werte.fill(3);
    AnpassenStandard(V{}, V{}, e, Gerade());
    EXPECT_EQ(e.Koeffizienten, TKoeffizienten{});
    // Y shorter than X: the shorter length counts, nothing is read beyond it.
    AnpassenStandard(V{0, 1, 2, 50}, V{1, 3, 5}, e, Gerade());
    EXPECT_EQ(e.Koeffizienten.Werte[0], 2.0);
    EXPECT_EQ(e.Koeffizienten.Werte[1], 1.0);
}

TEST(Anpassen, RemovesOutliersOnceAndRefits) {
    V x, y;
    for (int i = 0; i < 10; ++i) {
        x.push_back(i);
        y.push_back(2 * i + 1 + (i % 2 ? 0.1 : -0.1));
    }
    y[5] += 5;
    auto einstellungen = Gerade();
    einstellungen.AusreisserFiltern = true;
    einstellungen.AusreisserProzent = 100;
    TAnpassungsErgebnis e;
    Anpassen(x, y, e, {10, 5, 1e-9}, einstellungen);
    // One refit, on the nine kept points, that removes nothing more (a second
    // removal would drop about half of the noisy points).
    V xk = x, yk = y;
    xk.erase(xk.begin() + 5);
    yk.erase(yk.begin() + 5);
    TAnpassungsErgebnis vergleich;
    AnpassenStandard(xk, yk, vergleich, Gerade());
    EXPECT_EQ(e, vergleich);
    EXPECT_EQ(y[5], 2 * 5 + 1 + 0.1 + 5);  // the caller's series stay
}

TEST(AusreisserEntfernen, Table) {
    TAnpassungsErgebnis gerade;
    gerade.Modell = 1;
    gerade.Koeffizienten.Werte = {1, 0};  // y = x
    struct Fall {
        const char* name;
        V x, y;
        double prozent;
        int32_t behalten;
        V xDanach;
    };
    const Fall faelle[] = {
        {"one point", {3}, {9}, 100, 1, {3}},
        {"perfect fit", {1, 2, 3}, {1, 2, 3}, 0, 3, {1, 2, 3}},
        // Residuals 0, 3, 0, 1: mean square 2.5; 9/2.5 = 360%, 1/2.5 = 40%.
        {"one above the mean", {0, 1, 2, 3}, {0, 4, 2, 4}, 100, 3, {0, 2, 3}},
        {"threshold 30%", {0, 1, 2, 3}, {0, 4, 2, 4}, 30, 2, {0, 2}},
        {"threshold 400%", {0, 1, 2, 3}, {0, 4, 2, 4}, 400, 4, {0, 1, 2, 3}},
        {"Y shorter", {0, 1, 2, 3}, {0, 4}, 10, 1, {0}},
    };
    for (const auto& f : faelle) {
        V x = f.x, y = f.y;
        EXPECT_EQ(AusreisserEntfernen(f.prozent, x, y, gerade), f.behalten) << f.name;
        EXPECT_EQ(V(x.begin(), x.begin() + f.behalten), f.xDanach) << f.name;
        EXPECT_EQ(x.size(), f.x.size()) << f.name;
    }
}

TEST(FehlerQuadratSumme, SumsSquaredResiduals) {
    TAnpassungsErgebnis gerade;
    gerade.Modell = 1;
    gerade.Koeffizienten.Werte = {1, 0};
    EXPECT_EQ(FehlerQuadratSumme(gerade, V{}, V{}), 0.0);
    EXPECT_EQ(FehlerQuadratSumme(gerade, V{0, 1, 2, 3}, V{0, 4, 2, 4}), 10.0);
    EXPECT_EQ(FehlerQuadratSumme(gerade, V{0, 1, 2, 3}, V{1}), 1.0);
}

TEST(FehlerBalken, Modes) {
    EXPECT_EQ(FehlerBalken(0, 50, 2), 2.0);
    EXPECT_EQ(FehlerBalken(1, 50, 2), 1.0);
    EXPECT_EQ(FehlerBalken(2, -16, -2), 8.0);
    EXPECT_EQ(FehlerBalken(3, 50, 2), 100.0);
    EXPECT_EQ(FehlerBalken(7, 50, 2), 2.0);
    EXPECT_EQ(MittlererFehlerBalken(V{10, 30}, 1, 10), 2.0);
    EXPECT_EQ(MittlererFehlerBalken(V{4, 16}, 2, 1), 3.0);
    EXPECT_EQ(MittlererFehlerBalken(V{10, 30}, 3, 7), 7.0);
    EXPECT_EQ(MittlererFehlerBalken(V{}, 0, 7), 0.0);
    // The names the chart options list, one per mode above.
    const std::array<std::string_view, 4> namen{"Absolut", "Relativ in %", "Wurzel",
                                                "XY-Individuell"};
    EXPECT_EQ(Fehlermodi, namen);
}

}  // namespace
}  // namespace zorvan
