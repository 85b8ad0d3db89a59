// Every small question, input and message box of the program is wide enough
// for a window manager to show its whole title, and never wider than the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <functional>

#include "app/fensterhilfe.h"
#include "app/form1.h"
#include "app/netzfenster.h"
#include "apptest.h"
#include "game/meldung.h"

namespace zorvan::test {
namespace {

// Each case opens one small dialog through the program's own helpers; the handler notes its width
// and title and closes it, so the width can be checked against the title's width and the screen.
TEST(Dialogbreite, EverySmallDialogIsWideEnoughForItsTitle) {
    Datenordner ordner;
    TAnwendungsKontext k;
    TForm1 form1(k);
    ASSERT_TRUE(form1.gestartet());
    form1.show();
    TNetzFenster netz(k, form1, nullptr);
    // Seventy capital W make a title wider than the screen, so the last two cases test the upper
    // bound.
    const QString lang(70, 'W');
    const struct {
        const char* name;
        std::function<void()> oeffnen;
    } faelle[] = {
        {"question of the main window",
         [&] { form1.Wirklich("Spieleinstellungen zurücksetzen", "Wirklich?"); }},
        {"question of the game window",
         [&] { FrageStellen(&form1, "Spiel Aufgeben", "Möchten Sie wirklich aufgeben?"); }},
        {"the lobby's question", [&] { netz.frage("Spiel starten", "Ja?"); }},
        {"input box",
         [&] {
             EingabeFragen(&form1, "Number of Players", "How many boards do you want to play?",
                           "1");
         }},
        {"password box", [&] { netz.passwortFragen("Passwort erforderlich"); }},
        {"message of the lobby", [&] { netz.meldung("Ok"); }},
        {"message of the game window", [&] { MeldungZeigen(&form1, "Ok"); }},
        {"a question with a title wider than the screen", [&] { FrageStellen(&form1, lang, "?"); }},
        {"an input box with a title wider than the screen",
         [&] { EingabeFragen(&form1, lang, "?", ""); }},
    };
    // The screen's free width is the most any dialog may take.
    const int bildschirm = form1.screen()->availableGeometry().width();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        int breite = 0;
        QString titel;
        Dialoge d;
        // A message box with a "No" button is answered "No", and any other dialog is rejected, so
        // each opening call returns before the checks.
        d.Antwort([&](QWidget* w) {
            breite = w->width();
            titel = w->windowTitle();
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box != nullptr && box->button(QMessageBox::No) != nullptr) {
                box->button(QMessageBox::No)->click();
            } else {
                qobject_cast<QDialog*>(w)->reject();
            }
        });
        fall.oeffnen();
        ASSERT_TRUE(d.alleBeantwortet());
        // The lower bound is the smaller of the title's width and the screen: a title that needs
        // 1500 pixels on a 1280-pixel screen asks for exactly 1280, since the next line forbids
        // more.
        EXPECT_GE(breite, std::min(TitelBreite(titel), bildschirm)) << titel.toStdString();
        EXPECT_LE(breite, bildschirm);
    }
}

// The width counts the program's name that the title bar appends, the title
// in bold, and room for the frame's buttons on both sides of it.
TEST(Dialogbreite, TheTitleWidthCountsTheProgramNameAndTheButtons) {
    // The display name is set for the test and set back at the end, so that later tests see the
    // old one.
    const QString vorher = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Zorvan");
    QFont fett = QApplication::font();
    fett.setBold(true);
    const QFontMetrics mass(fett);
    // Whatever TitelBreite adds beyond the bold name alone is the room for the frame's buttons.
    const int knoepfe = TitelBreite("Zorvan") - mass.horizontalAdvance("Zorvan");
    EXPECT_GE(knoepfe, 4 * mass.height()) << "room for an icon and three buttons";
    EXPECT_EQ(TitelBreite(""), TitelBreite("Zorvan")) << "an empty title shows the name";
    // A title is measured as the title, an em dash and the program's name in bold, plus that
    // button room.
    EXPECT_EQ(TitelBreite("Spiel Aufgeben"),
              mass.horizontalAdvance(QString::fromUtf8("Spiel Aufgeben \u2014 Zorvan")) + knoepfe);
    EXPECT_GT(TitelBreite("Passwort erforderlich"), TitelBreite("Spiel Aufgeben"));
    QGuiApplication::setApplicationDisplayName(vorher);
}

}  // namespace
}  // namespace zorvan::test
