#include "fit/zahltext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace zorvan {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct TKlartextFall {
    double x;
    const char* text;
};

TEST(ZahlKlartext, FifteenDigitsPointAndExponent) {
    const TKlartextFall faelle[] = {
        {4.42615029219009E-5, "4.42615029219009E-5"},
        {1e100, "1E100"},
        {0.0001, "0.0001"},
        {9.9999e-5, "9.9999E-5"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {0.1 + 0.2, "0.3"},  // 15 digits hide the binary rest
        {-2.5, "-2.5"},
        {100.0, "100"},
        {1.0 / 3.0, "0.333333333333333"},
        {-1.5e-7, "-1.5E-7"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::nan(""), "NaN"},
        {inf, "Inf"},
        {-inf, "-Inf"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ZahlKlartext(f.x), f.text) << f.x;
}

TEST(ZahlKlartext, IgnoresTheLocale) {
    const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
    const std::string alt = vorher ? vorher : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(ZahlKlartext(2.5), "2.5");
    EXPECT_EQ(ZahlText(3, 2, false, 12.3456), "12.35");
    std::setlocale(LC_NUMERIC, alt.c_str());
}

struct TZahlTextFall {
    uint8_t e, d;
    bool voll;
    double x;
    const char* text;
};

TEST(ZahlText, Table) {
    const TZahlTextFall faelle[] = {
        // The examples with the default format (3, 2, false).
        {3, 2, false, 12.3456, "12.35"},
        {3, 2, false, 1000.0, "1e3"},  // the bounds are exclusive
        {3, 2, false, 123456.0, "1.23e5"},
        {3, 2, false, 0.001, "1e-3"},
        {3, 2, false, 0.0123, "0.01"},
        {3, 2, false, -0.0004567, "-4.57e-4"},
        {3, 2, false, 0.0, "0"},
        {3, 2, false, 999999.0, "10e5"},  // a mantissa rounding up to 10 stays 10
        {3, 2, false, 999.99, "999.99"},
        {3, 2, false, -1000.0, "-1e3"},
        {3, 2, false, 0.0011, "0"},  // just above 10^-e: fixed, rounded away
        // The program's rounding, scaled in extended precision: the doubles
        // 91.4814999... and 803.7725000...4 lie off the half; scaled in
        // double both land on it and would round to even (91.482, 803.772).
        {3, 3, false, 91.4815, "91.481"},
        {3, 3, false, 803.7725, "803.773"},
        {3, 2, false, -6.745, "-6.75"},
        // Exponentgrenze 0: every number but 0 takes the exponent.
        {0, 2, false, 5.0, "5e0"},
        {0, 2, false, 0.5, "5e-1"},
        // Voll: the plain text.
        {3, 2, true, 1.0 / 3.0, "0.333333333333333"},
        {3, 2, true, 1e-11, "1E-11"},
        // Rounding that overflows falls back to the plain text.
        {20, 2, false, 1e17, "1E17"},
        {255, 2, false, 1e200, "1E200"},
        {255, 2, false, 1e300, "1e300"},
        // Exact where repeated scaling by ten would drift to "10e-12".
        {3, 2, false, 1e-11, "1e-11"},
        // Exponents beyond a signed byte, where a byte counter would wrap.
        {3, 2, false, 1e-200, "1e-200"},
        {3, 3, false, 1.2345e300, "1.234e300"},  // the mantissa rounds halves to even
        // Not finite: defined texts, where scaling by ten would never end.
        {3, 2, false, std::nan(""), "NaN"},
        {3, 2, false, inf, "Inf"},
        {3, 2, false, -inf, "-Inf"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZahlText(f.e, f.d, f.voll, f.x), f.text)
            << int(f.e) << " " << int(f.d) << " " << f.x;
    }
}

TEST(ZahlText, FormatAndSigns) {
    const TZahlenformat standard{3, 2, false};
    EXPECT_EQ(ZahlTextFormat(12.3456, standard), "12.35");
    EXPECT_EQ(PlusZeichen(0.0), "+");
    EXPECT_EQ(PlusZeichen(-1.0), "");
    EXPECT_EQ(VorzeichenText(2.5), "+2.5");
    EXPECT_EQ(VorzeichenText(0.0), "+0");
    EXPECT_EQ(VorzeichenText(-2.5), "-2.5");
    EXPECT_EQ(VorzeichenZahlText(0.0, standard), "");
    EXPECT_EQ(VorzeichenZahlText(-3.0, standard), "-3");
    EXPECT_EQ(VorzeichenZahlText(3.0, standard), "+3");
    EXPECT_EQ(VorzeichenZahlText(1000.0, standard), "+1e3");
}

}  // namespace
}  // namespace zorvan
