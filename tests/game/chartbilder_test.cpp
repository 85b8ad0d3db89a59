// Screenshots of the evaluation charts in the real window over awkward
// series: flat, a tiny and a huge range, negative values, a single point and
// more values than are drawn. Run under xvfb-run to see them as the desktop
// draws them.

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include "partietest.h"

namespace zorvan::test {
namespace {

TChart Reihe(const std::vector<double>& werte, int32_t spieler) {
    TChart r;
    for (double w : werte) ChartAnhaengen(r, w);
    r.spieler = spieler;
    return r;
}

TEST(ChartBilder, AwkwardSeriesInTheWindow) {
    struct TPaar {
        const char* name;
        std::vector<double> spieler;
        std::vector<double> team;
    };
    std::vector<double> viele;
    for (int i = 0; i < 27; ++i) viele.push_back(0.37 * i - 4.0);
    const std::vector<TPaar> paare{
        {"flach_winzig", {0, 0, 0, 0, 0}, {0.0012, 0.0009, 0.0014, 0.001}},
        {"riesig_negativ", {-125.5, 3400.25, 98765.4321}, {-2.5, -7.75, -9.125, -3.0}},
        {"einpunkt_viele", {0.42}, viele},
    };
    TPartieFenster p;
    p.Zweierpartie(Schach(), 0);
    TForm2& form = p.Zeigen();
    QWidget* tafel = form.findChild<QWidget*>("Panel6");
    ASSERT_NE(tafel, nullptr);
    for (const TPaar& paar : paare) {
        form.chartaktualisieren2(0, Reihe(paar.spieler, 0));
        form.chartaktualisieren2(1, Reihe(paar.team, 1));
        QCoreApplication::processEvents();
        const std::string name = std::string("charts_fenster_") + paar.name;
        Foto(*tafel, name.c_str());
        // Four times larger, pixel for pixel, to see the numbers.
        const QString gross =
            QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + QString::fromStdString(name) + "_x4.png";
        const QImage bild = tafel->grab().toImage();
        EXPECT_TRUE(bild.scaled(bild.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .save(gross));
    }
    Foto(form, "charts_fenster_ganz");
}

}  // namespace
}  // namespace zorvan::test
