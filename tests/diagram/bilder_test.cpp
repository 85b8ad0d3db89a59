// Writes a few whole diagrams as PNG files to look at: into the folder named
// by ZORVAN_TEST_BILDER, else test-images in the build folder.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <QString>

#include "zeichnen_hilfe.h"

namespace zorvan {
namespace {

using namespace test;

// The environment variable is used when set and non-empty, otherwise the build-time default.
// create_directories makes any missing parents and does nothing if the folder already exists.
std::filesystem::path Ordner() {
    const char* umgebung = std::getenv("ZORVAN_TEST_BILDER");
    std::filesystem::path p = umgebung && *umgebung ? umgebung : ZORVAN_TEST_BILDER_STANDARD;
    std::filesystem::create_directories(p);
    return p;
}

void Speichern(const TBitmap& bild, const char* name) {
    const std::filesystem::path datei = Ordner() / name;
    // A failed save fails the test and prints the path.
    EXPECT_TRUE(bild.Image().save(QString::fromStdString(datei.string()), "PNG")) << datei;
}

// Shared setup for title, colours and coefficient names. It sets Stellen to 1, 1 in place of the
// default 3, 3.
TDiagramm Beschriftet(const std::string& titel, const std::string& xTitel,
                      const std::string& yTitel) {
    TDiagramm d = StandardDiagramm(false, true, false, xTitel, yTitel);
    d.Titel = titel;
    d.Linienfarbe = 0x803000;
    d.Punktfarbe = 0x2020E0;
    d.Namen = {"t", "s", "", ""};
    d.Stellen = Punkt(1, 1);
    return d;
}

TEST(DiagrammBilder, LinearFitWithErrorBars) {
    // Eleven roughly linear points. Modell 1 fits a straight line, and x and y errors of 0.2 and
    // 0.8 are drawn as bars.
    const V x{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const V y{1.4, 2.6, 5.3, 6.8, 9.1, 10.7, 13.4, 14.8, 17.2, 18.9, 21.3};
    TDiagramm d = Beschriftet("Messreihe 1", "Zeit t / s", "Weg s / m");
    d.Fehlerbalken = true;
    d.Anpassung.Modell = 1;
    d.Anpassung.XFehler = 0.2;
    d.Anpassung.YFehler = 0.8;
    d.FormelZeigen = true;
    d.ErgebnisKastenZeigen = true;
    d.QuadratZeigen = true;
    d.Fadenkreuz = WertepaarErzeugen(0.3, 21);
    d.Trennungen = {{0, 7.5, "t = 7.5", true}};
    d.TrennungAnzahl = 1;
    TBitmap bild(480, 360);
    Zeichnen(bild, x, y, d);
    Speichern(bild, "gerade_mit_fehlerbalken.png");
}

TEST(DiagrammBilder, LogarithmicAxes) {
    V x, y;
    // Powers of two from 1 to 512 give ten points, since 1024 exceeds 1000. With y = 3 v^1.5, the
    // points lie on a straight line on base-10 log axes.
    for (double v = 1; v <= 1000; v *= 2) {
        x.push_back(v);
        y.push_back(3 * std::pow(v, 1.5));
    }
    TDiagramm d = Beschriftet("Potenzgesetz", "lg n", "lg T");
    d.Verbinden = true;
    d.LogBasis = WertepaarErzeugen(10, 10);
    d.Anpassung.Modell = 1;
    d.FormelZeigen = true;
    d.Namen = {"lg n", "lg T", "", ""};
    d.Fadenkreuz = WertepaarErzeugen(1, 2);
    TBitmap bild(480, 360);
    Zeichnen(bild, x, y, d);
    Speichern(bild, "logarithmische_achsen.png");
}

TEST(DiagrammBilder, SineFitWithTangent) {
    V x, y;
    // The 41 samples run t from 0 to 10 in steps of 0.25: a sine plus a small fast wobble. Modell
    // 6 with given start values fits the sine.
    for (int i = 0; i <= 40; ++i) {
        const double t = i * 0.25;
        x.push_back(t);
        y.push_back(1 + 2 * std::sin(1.3 * t + 0.4) + 0.15 * std::sin(7.7 * i));
    }
    TDiagramm d = Beschriftet("Schwingung", "t", "y");
    d.Namen = {"t", "y", "", ""};
    d.Anpassung.Modell = 6;
    d.Anpassung.StartwerteVorgeben = true;
    d.Anpassung.StartKoeffizienten = {1, 2, 1.2, 0.5};
    d.TangenteZeigen = true;
    d.TangentenX = 3;
    d.FormelZeigen = true;
    d.OhnePunkte = false;
    d.PunktStufe = 4;
    d.Fadenkreuz = WertepaarErzeugen(3, 2);
    TBitmap bild(480, 360);
    Zeichnen(bild, x, y, d);
    Speichern(bild, "sinus_mit_tangente.png");
}

TEST(DiagrammBilder, EvaluationChart) {
    const V x{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const V y{0.2, 0.1, 0.4, -0.3, -0.8, -0.2, 0.6, 1.4, 1.1, 2.3, 3.0, 2.6};
    TDiagramm d = StandardDiagramm(true, true, false, "Zug", "Bewertung");
    // A single marker at 0, labelled 0, with its last flag off.
    d.Trennungen = {{1, 0.0, "0", false}};
    d.TrennungAnzahl = 1;
    TBitmap bild(300, 200);
    Zeichnen(bild, x, y, d);
    Speichern(bild, "bewertung.png");
}

}  // namespace
}  // namespace zorvan
