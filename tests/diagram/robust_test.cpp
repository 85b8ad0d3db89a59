// Drawing odd data with every part of the diagram switched on completes,
// reads no array past its end and leaves the image its size.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zeichnen_hilfe.h"

namespace zorvan {
namespace {

using namespace test;

// gross is the largest finite double, so a range from -gross to gross overflows when its span is
// taken.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double gross = std::numeric_limits<double>::max();

// x and y may differ in length, and either may be empty.
struct Daten {
    const char* name;
    V x, y;
};

const Daten datensaetze[] = {
    {"empty", {}, {}},
    {"empty y", {1, 2, 3}, {}},
    {"one point", {2}, {3}},
    {"x longer", {1, 2, 3, 4}, {1, 2}},
    {"y longer", {1, 2}, {1, 2, 3, 4}},
    {"all equal", {1, 1, 1}, {5, 5, 5}},
    {"nan", {0, nan, 2, 3}, {1, 2, nan, 4}},
    {"all nan", {nan, nan}, {nan, nan}},
    {"infinite", {0, inf, -inf, 3}, {inf, 1, 2, -inf}},
    {"huge", {-gross, 0, gross}, {gross, -gross, 1e300}},
    {"tiny and huge", {1e-300, 1e300}, {-1e-300, 1e300}},
    {"negative for logarithms", {-1, 0, 1}, {-5, 0, 5}},
};

// Returns 23 diagrams: one per fit model 0..16, then six more that build on one another. Every
// diagram has joining lines, error bars, markers and a cross-hair switched on.
std::vector<TDiagramm> Varianten() {
    std::vector<TDiagramm> v;
    TDiagramm d = Testdiagramm(true);
    d.Verbinden = true;
    d.Fehlerbalken = true;
    d.Anpassung.XFehler = 1;
    d.Anpassung.YFehler = 2;
    // Kind 7 falls outside the marker kinds used elsewhere, and the count of 255 exceeds the three
    // entries.
    d.Trennungen = {{0, 1, "a", true}, {1, 2, "b", true}, {7, 0, "c", true}};
    d.TrennungAnzahl = 255;  // more than the list
    d.Fadenkreuz = WertepaarErzeugen(1, 1);
    // The moduli differ, so the switches combine differently from model to model: model 5 hides
    // the tangent, shows the result box, uses error mode 0 and filters outliers.
    for (uint8_t modell = 0; modell < 17; ++modell) {
        d.Anpassung.Modell = modell;
        d.TangenteZeigen = modell % 2 == 0;
        d.FormelZeigen = true;
        d.ErgebnisKastenZeigen = modell % 3 != 0;
        d.QuadratZeigen = true;
        d.Anpassung.FehlerModus = static_cast<uint8_t>(modell % 5);
        d.Anpassung.AusreisserFiltern = modell % 4 == 1;
        d.Anpassung.AusreisserProzent = 50;
        d.Optionen.MaxIterationen = 20;
        v.push_back(d);
    }
    // e starts from the last model's settings, and each change below carries over into every later
    // variant.
    TDiagramm e = d;
    e.Anpassung.Modell = 3;
    e.LogBasis = WertepaarErzeugen(10, 2);
    v.push_back(e);
    // The log bases are cleared so that thousands scaling is drawn without them.
    e.LogBasis = {};
    e.Tausenderskalierung = true;
    e.DatenOrdnung = 2;
    v.push_back(e);
    e.DatenOrdnung = -3;
    e.PunktStufe = -128;
    v.push_back(e);
    e.PunktStufe = 127;
    e.XMinFest = e.XMaxFest = e.YMinFest = e.YMaxFest = true;
    e.XMin = 5;
    e.XMax = -5;  // reversed range
    e.YMin = nan;
    e.YMax = inf;
    v.push_back(e);
    e.XMin = e.XMax = 3;  // empty range
    e.YMin = e.YMax = 1;
    e.Fadenkreuz = WertepaarErzeugen(nan, inf);
    v.push_back(e);
    e.Stellen = Punkt(300, -1);
    e.Zahlenformat = TZahlenformat{255, 255, false};
    v.push_back(e);
    return v;
}

TEST(DiagrammZeichnen, OddDataCompletesInEverySize) {
    const std::vector<TDiagramm> varianten = Varianten();
    for (const Daten& daten : datensaetze) {
        for (size_t i = 0; i < varianten.size(); ++i) {
            // At 45 x 30 and 1 x 1 the plot width and height come out zero or negative.
            for (const auto& [w, h] : {std::pair{300, 200}, std::pair{45, 30}, std::pair{1, 1}}) {
                SCOPED_TRACE(testing::Message()
                             << daten.name << " variant " << i << " " << w << "x" << h);
                TBitmap bild(w, h);
                TZeichenbereich b;
                // A per-point error list with a NaN and a negative entry is passed for both axes.
                // It is shorter than several of the data sets, so its indices run past its end.
                const V einzeln{0.5, nan, -1};
                DiagrammZeichnenIntern(bild, daten.x, daten.y, einzeln, einzeln, varianten[i], b);
                EXPECT_EQ(bild.Width(), w);
                EXPECT_EQ(bild.Height(), h);
            }
        }
    }
}

// The expected plot width of -20 is a width of 0 less the margin of 20.
TEST(DiagrammZeichnen, EmptyImageIsNoProblem) {
    TBitmap bild;
    TZeichenbereich b;
    DiagrammZeichnen(bild, V{1, 2}, V{3, 4}, Testdiagramm(true), b);
    EXPECT_EQ(b.FeldBreite, -20);
}

}  // namespace
}  // namespace zorvan
