// Screenshots of a window showing charts of one size over awkward series: a
// flat one, a tiny range, a huge range, negative values and a single point.
// Written into the build folder's screenshots to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "skalen_faelle.h"

namespace zorvan::test {
namespace {

// The window's picture, and for small charts a copy three times larger,
// pixel for pixel, to see the numbers.
void Foto(QWidget& fenster, const std::string& name, bool gross) {
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    const QString datei = QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + QString::fromStdString(name);
    const QImage bild = fenster.grab().toImage();
    EXPECT_TRUE(bild.save(datei + ".png")) << datei.toStdString();
    if (!gross) return;
    const QImage x3 = bild.scaled(bild.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_TRUE(x3.save(datei + "_x3.png")) << datei.toStdString();
}

TEST(SkalenBilder, ChartsOfEachSizeOverAwkwardSeries) {
    for (const TGroesse& g : SkalenGroessen()) {
        QWidget fenster;
        auto* raster = new QGridLayout(&fenster);
        int32_t n = 0;
        for (const TSkalenReihe& r : SkalenReihen()) {
            TBitmap bild(g.breite, g.hoehe);
            TZeichenbereich bereich;
            DiagrammZeichnen(bild, r.x, r.y, SkalenDiagramm(r), bereich);
            auto* titel = new QLabel(QString::fromStdString(r.name), &fenster);
            auto* chart = new QLabel(&fenster);
            chart->setPixmap(QPixmap::fromImage(bild.Image()));
            raster->addWidget(titel, 2 * (n / 3), n % 3);
            raster->addWidget(chart, 2 * (n / 3) + 1, n % 3);
            ++n;
        }
        fenster.show();
        QApplication::processEvents();
        Foto(fenster, "charts_" + std::to_string(g.breite) + "x" + std::to_string(g.hoehe),
             g.breite * g.hoehe <= 250 * 150);
    }
}

}  // namespace
}  // namespace zorvan::test
