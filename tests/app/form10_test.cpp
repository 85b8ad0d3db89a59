// The language chooser on the first start and the captions at every start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "app/form10.h"
#include "app/form3.h"
#include "programmtest.h"

namespace zorvan::test {
namespace {

// The answer that clicks one of the chooser's buttons.
std::function<void(QWidget*)> Klicken(const char* knopf) {
    // The closure keeps only the pointer, so `knopf` must outlive the answer, as a string literal
    // does. ASSERT_NE inside this void lambda only leaves the closure, so a missing button fails
    // the test without any click.
    return [knopf](QWidget* modal) {
        auto* k = modal->findChild<QToolButton*>(knopf);
        ASSERT_NE(k, nullptr) << knopf;
        QTest::mouseClick(k, Qt::LeftButton);
    };
}

// The stored language is 0 and SpeedButton2 is clicked. The test expects language 1 and English
// captions in the main window and the options dialog, and no chooser after a restart.
TEST(Sprachwahl, FirstStartEnglishSwitchesCaptionsAtOnceAndIsNotAskedAgain) {
    QString gezeigt;
    Dialoge dialoge;
    // The answer records which modal it received, so the test can check that the chooser opened
    // and not some other dialog.
    dialoge.Antwort([&](QWidget* modal) {
        gezeigt = modal->objectName();
        Klicken("SpeedButton2")(modal);
    });
    // Constructing the test program runs the first start, so the answer must already be queued
    // when this line runs.
    TTestProgramm t({.sprache = 0, .ersterStart = true});
    ASSERT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(gezeigt, "Form10");
    // The chooser's window title does not depend on the language.
    EXPECT_EQ(dialoge.gesehen().front().titel, "Schach");
    EXPECT_EQ(t.kontext().ProgrammOptionen.sprache, 1);
    EXPECT_EQ(t.form1().SpeedButton1->text(), "Single Player");
    EXPECT_EQ(t.form1().GroupBox7->title(), "Options");
    EXPECT_EQ(t.Form<TForm3>("TForm3").PageControl1->tabText(0), "Player");

    // Closing the program records that the chooser was seen.
    t.form1().close();
    // The user file is read from disk after the close, so the cleared first-start flag can only
    // come from what closing wrote.
    const TBevorzugteEinstellungen ini =
        BevorzugteEinstellungenLesen(BenutzerDatei(t.schach(), "benutzer.ini"), 0);
    EXPECT_FALSE(ini.ErsterStart);

    // This is created before Neustart so it records whatever the restart opens; an empty record
    // shows the chooser is not asked again.
    Dialoge keine;
    t.Neustart({});
    EXPECT_EQ(keine.unerwartet(), 0);
    EXPECT_TRUE(keine.gesehen().empty());
    EXPECT_EQ(t.kontext().ProgrammOptionen.sprache, 1);
    EXPECT_EQ(t.form1().SpeedButton1->text(), "Single Player");
}

// This mirrors the English case: stored language 1, SpeedButton1 clicked, and the result is
// language 0 with German captions.
TEST(Sprachwahl, FirstStartGermanKeepsTheLayoutCaptions) {
    Dialoge dialoge;
    dialoge.Antwort(Klicken("SpeedButton1"));
    TTestProgramm t({.sprache = 1, .ersterStart = true});
    ASSERT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(t.kontext().ProgrammOptionen.sprache, 0);
    EXPECT_EQ(t.form1().SpeedButton1->text(), "Einzelspiel");
    EXPECT_EQ(t.Form<TForm3>("TForm3").PageControl1->tabText(0), "Spieler");
}

// Abbrechen closes the chooser without pressing either button, so the stored language 1 and its
// English captions stay.
TEST(Sprachwahl, ClosingWithoutAChoiceKeepsTheLanguageFromTheOptionFile) {
    Dialoge dialoge;
    dialoge.Abbrechen();
    TTestProgramm t({.sprache = 1, .ersterStart = true});
    ASSERT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(t.kontext().ProgrammOptionen.sprache, 1);
    EXPECT_EQ(t.form1().SpeedButton1->text(), "Single Player");
}

// The greeting is put up before the chooser asks; it and the hints are in
// the language chosen, not the one the option file held.
TEST(Sprachwahl, GreetingAndHintsFollowTheFirstStartChoice) {
    // Each case pairs a button with the opposite stored language, so the texts can only match if
    // the click, not the stored value, decided them.
    struct Fall {
        const char* knopf;
        uint8_t gespeichert;
        const char* gruss;
        const char* tandem;
    };
    for (const Fall& fall : {
             Fall{"SpeedButton2", 0, "Welcome to Zorvan!",
                  "Bughouse - captured pieces may be used by teammates"},
             Fall{"SpeedButton1", 1, "Willkommen bei Zorvan!",
                  "Tandem - geschlagene Figuren kann der Partner einsetzen"},
         }) {
        Dialoge dialoge;
        dialoge.Antwort(Klicken(fall.knopf));
        TTestProgramm t({.sprache = fall.gespeichert, .ersterStart = true});
        ASSERT_TRUE(dialoge.alleBeantwortet());
        TForm1& f = t.form1();
        // The greeting is read from the status bar right after start, before the window is shown.
        EXPECT_EQ(f.statusText(), QString(fall.gruss)) << fall.knopf;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        // CheckBox3's hint is checked with its page and tab visible; the loop finds the tab whose
        // page holds the box.
        f.SeiteZeigen(f.GroupBox7);
        for (int i = 0; i < f.PageControl1->count(); ++i) {
            if (f.PageControl1->widget(i)->isAncestorOf(f.CheckBox3))
                f.PageControl1->setCurrentIndex(i);
        }
        // Moving the pointer over the box is expected to put its hint in the status bar.
        QTest::mouseMove(f.CheckBox3, QPoint(5, 5));
        QTest::mouseMove(f.CheckBox3, QPoint(8, 6));
        EXPECT_EQ(f.statusText(), QString(fall.tandem)) << fall.knopf;
        f.hide();
    }
}

// A default program is enough, since the chooser's title, label and buttons are the same in both
// languages.
TEST(Sprachwahl, ChooserLayout) {
    TTestProgramm t;
    auto& f = t.Form<TForm10>("TForm10");
    EXPECT_EQ(f.windowTitle(), "Schach");
    EXPECT_EQ(f.Label1->text(),
              QString::fromUtf8("Bitte wählen Sie ihre Sprache Please chose your language"));
    EXPECT_EQ(f.SpeedButton2->text(), "English");
    EXPECT_EQ(f.SpeedButton1->text(), "Deutsch");
    f.show();
    // The English button's right edge lies before the German button's left edge, so they do not
    // overlap.
    EXPECT_LT(f.SpeedButton2->geometry().right(), f.SpeedButton1->geometry().left());
    EXPECT_FALSE(f.SpeedButton1->icon().isNull());
    EXPECT_FALSE(f.SpeedButton2->icon().isNull());
    f.hide();
}

TEST(Sprachwahl, FlagColours) {
    // Points are sampled at the horizontal centre. With a height of 36, y = 5, 18 and 30 fall in
    // the bands 0–11, 12–23 and 24–35.
    const QImage de = FlaggeDeutsch(QSize(60, 36)).toImage();
    EXPECT_EQ(de.pixelColor(30, 5), QColor(Qt::black));
    EXPECT_EQ(de.pixelColor(30, 18), QColor(0xDD, 0x00, 0x00));
    EXPECT_EQ(de.pixelColor(30, 30), QColor(0xFF, 0xCE, 0x00));
    // The 60×30 English flag is sampled at its centre (30,15) and at two points near the top edge.
    const QImage en = FlaggeEnglisch(QSize(60, 30)).toImage();
    EXPECT_EQ(en.pixelColor(30, 15), QColor(0xC8, 0x10, 0x2E));  // centre of the cross
    EXPECT_EQ(en.pixelColor(26, 3), QColor(Qt::white));          // edge of the upright
    EXPECT_EQ(en.pixelColor(18, 1), QColor(0x01, 0x21, 0x69));   // blue field
}

}  // namespace
}  // namespace zorvan::test
