// Pictures of every page of the main window, in the build folder, to be
// looked at. Under xvfb-run with QT_QPA_PLATFORM=xcb they show real windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

#include "app/fenster.h"
#include "apptest.h"
#include "lobby/eintraege.h"

namespace zorvan {
namespace {

// Waits 50 ms so that pending paint events reach the window, then grabs it into an image and
// expects it to be non-null and to save as name.png in ZORVAN_BILDER_ORDNER; the name goes into
// the failure message so a failed save shows which page it was.
void Speichern(QWidget& fenster, const QString& name) {
    QTest::qWait(50);
    const QImage bild = fenster.grab().toImage();
    EXPECT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.save(QString(ZORVAN_BILDER_ORDNER) + "/" + name + ".png"))
        << name.toStdString();
}

TEST(Bilder, JedeSeiteDesHauptfensters) {
    test::Datenordner ordner;
    TAnwendungsKontext k;
    TForm1 f(k);
    ASSERT_TRUE(f.gestartet());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Moves the pointer onto point (10, 10) of SpeedButton2 before the first picture, so the start
    // page is photographed with the mouse over that button.
    QTest::mouseMove(f.SpeedButton2, QPoint(10, 10));
    Speichern(f, "form1_spielauswahl");
    // Each SeiteZeigen call switches the window to the page of the given group box, and the
    // picture after it shows that page.
    f.SeiteZeigen(f.GroupBox2);
    Speichern(f, "form1_netzwerkspiel");
    f.SeiteZeigen(f.GroupBox5);
    Speichern(f, "form1_einleiten");
    // Ticks CheckBox1 on the page that starts a game, so the second picture of that page shows it
    // with the box checked.
    test::Anklicken(f.CheckBox1);
    Speichern(f, "form1_einleiten_passwort");
    f.SeiteZeigen(f.GroupBox3);
    Speichern(f, "form1_teilnehmen");
    // Each name is added with the list's current size as its index, so Anna to Dora get 0 to 3;
    // the fourth entry is then made a spectator and namenaktualisieren redraws the names from
    // LobbyListe before the lobby page is shown.
    for (const char* name : {"Anna", "Bert", "Cleo", "Dora"}) {
        namehinzufuegen(k.LobbyListe, name, static_cast<int32_t>(k.LobbyListe.size()));
    }
    k.LobbyListe[3].zuschauer = true;
    f.namenaktualisieren();
    f.SeiteZeigen(f.GroupBox6);
    f.SpinEdit2->setValue(2);
    Speichern(f, "form1_lobby");
    f.SeiteZeigen(f.GroupBox7);
    // One picture per tab of PageControl1, numbered from 1: with three tabs the files end in _1,
    // _2 and _3.
    for (int i = 0; i < f.PageControl1->count(); ++i) {
        f.PageControl1->setCurrentIndex(i);
        Speichern(f, QString("form1_optionen_%1").arg(i + 1));
    }
}

TEST(Bilder, SpielfensterNachEinzelspiel) {
    test::Datenordner ordner;
    TProgramm programm;
    {
        // An empty data folder is a first start: the language chooser comes first.
        test::Dialoge wahl;
        // The chooser is answered inside its own block, so that wahl is gone before the next
        // Dialoge is set up.
        test::DeutschWaehlen(wahl);
        ASSERT_TRUE(FensterErzeugen(programm));
        ASSERT_TRUE(wahl.alleBeantwortet());
    }
    test::AnnaEintragen(programm.kontext);
    // No computer players, set both in the options and in SpinEdit5.
    programm.kontext.SpielOptionen.ComputerAnzahl = 0;
    programm.form1->SpinEdit5->setValue(0);
    programm.form1->show();
    test::Dialoge d;
    // Answers the input box that SpeedButton1 opens with "2".
    d.Eingabe("2");
    QTest::mouseClick(programm.form1->SpeedButton1, Qt::LeftButton);
    // The game window is looked up by its class name and must be visible before its picture is
    // taken.
    QWidget* spielfenster = programm.Fenster("TForm2");
    ASSERT_TRUE(spielfenster != nullptr && spielfenster->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spielfenster));
    Speichern(*spielfenster, "form2_nach_einzelspiel");
}

}  // namespace
}  // namespace zorvan
