// Pictures of both dialogs as shown, written into the build folder's
// screenshots to be looked at; run under xvfb-run for a real display.

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>

#include "game/figurenwahl.h"
#include "game/statistikdialog.h"
#include "spielerfall.h"

namespace zorvan {
namespace {

using test::StatistikSpieler;

// Creates the screenshot folder when it is missing, so each picture can be saved under the given
// name with a .png ending.
QString Foto(const QString& name) {
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    return QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + name + ".png";
}

TEST(DialogBilder, FigurenwahlFuerSchwarz) {
    TAnwendungsKontext kontext;
    kontext.Spiel.optionen.NeueFigur = 0;
    TForm6 form(kontext);
    QImage bild;
    // The zero-delay timer fires only once Waehlen is running the event loop, so the shown dialog
    // is grabbed; closing it then lets Waehlen return.
    QTimer::singleShot(0, &form, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        bild = form.grab().toImage();
        form.close();
    });
    EXPECT_EQ(form.Waehlen(1, 0), 4);
    // Dividing by the device pixel ratio compares logical size, so the check also holds on
    // high-density displays.
    ASSERT_EQ(bild.size() / bild.devicePixelRatio(), QSize(324, 91));
    EXPECT_TRUE(bild.save(Foto("figurenwahl_schwarz")));
}

TEST(DialogBilder, Statistik) {
    TAnwendungsKontext kontext;
    kontext.Spiel.spieler = {StatistikSpieler("Anna", 1, 970.0, -15.0, -15.0),
                             StatistikSpieler("Anna1", 2, 1030.0, 15.0, 15.0),
                             StatistikSpieler("Computer1", 3, 1234.5, 12.5, -3.5),
                             StatistikSpieler("Bert", 4, 1000.0, 0.4, 0.4),
                             StatistikSpieler("Zuschauer", 0, 1000.0, 0.0, 0.0)};
    TForm8 form(kontext);
    form.show();
    // Waiting for exposure keeps the grab from catching a window not yet painted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage bild = form.grab().toImage();
    EXPECT_TRUE(bild.save(Foto("statistik")));
}

}  // namespace
}  // namespace zorvan
