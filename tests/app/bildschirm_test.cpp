// Screenshots of the dialogs in both languages for looking at; run under
// xvfb-run to see them as the desktop draws them.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

#include "app/form10.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/form9.h"
#include "game/form2.h"
#include "programmtest.h"

namespace zorvan::test {
namespace {

void Foto(QWidget& fenster, const QString& name) {
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    const QString datei = QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + name + ".png";
    EXPECT_TRUE(fenster.grab().save(datei)) << datei.toStdString();
}

TEST(Bildschirm, DialogsInBothLanguages) {
    for (uint8_t sprache : {0, 1}) {
        const QString endung = sprache == 0 ? "_deutsch" : "_englisch";
        TTestProgramm t({.sprache = sprache,
                         .profile = {{"Anna", std::string(32, 'a'), 3, 1234.5},
                                     {"Bert", std::string(32, 'b'), 12, 1235.5}},
                         .profilIndex = 0});
        auto& f3 = t.Form<TForm3>("TForm3");
        f3.show();
        for (int reiter = 0; reiter < f3.PageControl1->count(); ++reiter) {
            f3.PageControl1->setCurrentIndex(reiter);
            Foto(f3, QString("optionen_%1").arg(reiter + 1) + endung);
        }
        f3.hide();

        auto& f9 = t.Form<TForm9>("TForm9");
        f9.show();
        f9.ListBox1->setCurrentRow(2);
        f9.ListBox1Click();
        Foto(f9, "hilfe" + endung);
        f9.hide();

        auto& f10 = t.Form<TForm10>("TForm10");
        f10.show();
        Foto(f10, "sprache" + endung);
        f10.hide();

        // The main window's captions as the language window left them.
        TForm1& f1 = t.form1();
        f1.show();
        Foto(f1, "hauptfenster_start" + endung);
        f1.SeiteZeigen(f1.GroupBox7);
        Foto(f1, "hauptfenster_optionen" + endung);
        f1.hide();

        auto& f4 = t.Form<TForm4>("TForm4");
        f4.show();
        Foto(f4, "ueber" + endung);
        f4.hide();
    }
}

// The windows in one picture where they stand on the screen, the later ones on top.
void FotoUebereinander(const std::vector<QWidget*>& fenster, const QString& name) {
    QRect flaeche;
    for (QWidget* w : fenster) flaeche |= w->geometry();
    QPixmap bild(flaeche.size());
    bild.fill(Qt::darkCyan);
    QPainter maler(&bild);
    for (QWidget* w : fenster)
        maler.drawPixmap(w->geometry().topLeft() - flaeche.topLeft(), w->grab());
    maler.end();
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    const QString datei = QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + name + ".png";
    EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
}

// The refusals of a profile name over the options dialog: characters the
// profile file cannot hold, an accent left alone (shown on a dotted circle)
// and an empty name.
TEST(Bildschirm, RefusedProfileNameInBothLanguages) {
    const struct {
        QString name;
        QString bild;
    } faelle[] = {
        {QString::fromUtf8("Жора 😀"), "profil_abgelehnt"},
        {QString::fromUtf8("x\u0301"), "profil_akzent"},
        {QString(), "profil_leer"},
    };
    for (uint8_t sprache : {0, 1}) {
        const QString endung = sprache == 0 ? "_deutsch" : "_englisch";
        TTestProgramm t({.sprache = sprache,
                         .profile = {{"Anna", std::string(32, 'a'), 3, 1234.5}},
                         .profilIndex = 0});
        auto& f3 = t.Form<TForm3>("TForm3");
        f3.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f3));
        for (const auto& fall : faelle) {
            Dialoge d;
            d.Eingabe(fall.name);
            d.Antwort([&f3, bild = fall.bild + endung](QWidget* w) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
                FotoUebereinander({&f3, w}, bild);
                qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
            });
            d.Abbrechen();
            QTest::mouseClick(f3.SpeedButton1, Qt::LeftButton);
            EXPECT_TRUE(d.alleBeantwortet()) << fall.bild.toStdString();
            EXPECT_EQ(d.unerwartet(), 0);
            EXPECT_EQ(t.kontext().Profilliste.size(), 1u);
        }
        f3.hide();
    }
}

// Qt's own dialogs as the program opens them, the main window's reset
// question and the game window's save dialog, in both languages.
TEST(Bildschirm, StandardDialogsInBothLanguages) {
    for (uint8_t sprache : {0, 1}) {
        const QString endung = sprache == 0 ? "_deutsch" : "_englisch";
        TTestProgramm t({.sprache = sprache});
        Dialoge d;
        for (const QString name : {"frage_zuruecksetzen", "speichern_dialog"}) {
            d.Antwort([name, endung](QWidget* w) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
                Foto(*w, name + endung);
                qobject_cast<QDialog*>(w)->reject();
            });
        }
        t.form1().SpeedButton18->click();  // "Zurücksetzen"
        t.Form<TForm2>("TForm2").Mitschriftspeichern1Click();
        EXPECT_TRUE(d.alleBeantwortet());
        EXPECT_EQ(d.unerwartet(), 0);
    }
}

}  // namespace
}  // namespace zorvan::test
