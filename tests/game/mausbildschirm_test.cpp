// Fool's mate played by mouse on the shown window, and a promotion by the
// chooser, with screenshots to look at. Run under xvfb-run
// (QT_QPA_PLATFORM=xcb) to see them as the desktop draws them.

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "mausfenster.h"

namespace zorvan::test {
namespace {

// The whole screen, where the desktop shows dialogs over the window.
void Bildschirmfoto(const char* name) {
    QScreen* schirm = QGuiApplication::primaryScreen();
    if (schirm == nullptr) return;
    const QPixmap bild = schirm->grabWindow(0);
    if (!bild.isNull()) bild.save(QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + name + ".png");
}

TEST(MausBildschirm, FoolsMateByMouse) {
    TMausFenster f;
    f.Anna();
    TForm2& form = f.ZeigenMitKlang();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    // f2 pressed and held: the selection and the dragged piece.
    const QPoint f2 = f.Punkt("f2");
    f.Druecken(f2);
    QTest::mouseMove(f.Flaeche(), f2 + QPoint(10, -20));
    QCoreApplication::processEvents();
    Foto(form, "maus_auswahl");
    f.Loslassen(f2 + QPoint(10, -20));
    f.Klicken(f.Punkt("f3"));
    f.MausZug("e7", "e5");
    f.Schleppen(f.Punkt("g2"), f.Punkt("g4"));
    f.MausZug("d8", "h4");
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Notation(), "1. f2-f3 e7-e5 2. g2-g4 Dd8-h4# ");
    EXPECT_EQ(f.Spiel().phase, PhaseBeendet);
    Foto(form, "maus_narrenmatt");
}

TEST(MausBildschirm, ChooserOverTheWindow) {
    TMausFenster f;
    f.Anna();
    Aufstellen(f.Spiel(), 0, {{f.Index("Anna"), "Ke1 Pb7"}, {f.Index("Anna1"), "Kh8"}});
    TForm2& form = f.ZeigenMitKlang();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    bool gezeigt = false;
    QTimer::singleShot(100, [&] {
        TForm6& wahl = form.Figurenwahl();
        gezeigt = wahl.isVisible();
        QCoreApplication::processEvents();
        Foto(wahl, "maus_figurenwahl");
        Bildschirmfoto("maus_figurenwahl_schirm");
        QTest::mouseClick(wahl.Bild(1), Qt::LeftButton);
    });
    f.MausZug("b7", "b8");
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(FigurAufFeld(f.Spiel(), 0, f.Feld("b8"), false).art, Springer);
    Foto(form, "maus_umgewandelt");
}

}  // namespace
}  // namespace zorvan::test
