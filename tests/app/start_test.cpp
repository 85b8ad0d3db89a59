// Program start and close of the main window: folders, record files,
// "benutzer.ini", the order of the windows.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <cmath>

#include "app/fenster.h"
#include "apptest.h"
#include "game/form2.h"
#include "game/form5.h"
#include "game/form7.h"
#include "platform/datenordner.h"
#include "rules/satzdateien.h"

namespace zorvan {
namespace {

using test::Datenordner;

// The inner block ends with close(), which writes the record files. The context built after the
// block therefore meets a folder that is no longer fresh.
TEST(Programmstart, ErsterStartImLeerenOrdnerUndZweiterStart) {
    // The Datenordner test below expects DatenordnerBestimmen to return this object's schach()
    // path, so the program reads and writes there.
    Datenordner ordner;
    {
        TAnwendungsKontext k;
        TForm1 f(k);
        ASSERT_TRUE(f.gestartet()) << f.startFehler().toStdString();
        // The empty string checks the data folder itself, and the other entries check its four
        // subfolders.
        for (const char* o : {"", "/internet", "/temporaer", "/partien", "/benutzer"}) {
            EXPECT_TRUE(QFileInfo(ordner.schach() + o).isDir()) << o;
        }
        // The options are compared through their written form, so every field, the random
        // generator too, must equal a fresh default.
        EXPECT_EQ(SpielOptionenSchreiben(k.SpielOptionen),
                  SpielOptionenSchreiben(SpielOptionenStandard()))
            << "the defaults, their generator included";
        EXPECT_EQ(k.ProgrammOptionen, TProgrammOptionen{});
        EXPECT_TRUE(k.Profilliste.empty());
        // An index of -1 means no profile is chosen while the list is empty.
        EXPECT_EQ(k.ProfilIndex, -1);
        EXPECT_TRUE(k.ErsterStart);
        // The code made on this first start must reappear as the ID in the ini file after closing.
        EXPECT_TRUE(CodeGueltig(k.StandardCode));
        EXPECT_EQ(f.Edit1->text(), "127.0.0.1");
        EXPECT_EQ(f.Edit3->text(), "Neues Spiel");
        EXPECT_EQ(f.SpinEdit1->value(), 4);
        // The password field starts with a preset text, shown hidden, limited to 256 characters
        // and disabled.
        EXPECT_EQ(f.Edit2->text(), "Gkfliqtw");
        EXPECT_EQ(f.Edit2->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f.Edit2->maxLength(), 256);
        EXPECT_FALSE(f.Edit2->isEnabled());
        EXPECT_EQ(f.windowTitle(), "Zorvan");
        // The window is centred on the available area of its own screen.
        EXPECT_EQ(f.geometry().center(), f.screen()->availableGeometry().center());
        EXPECT_TRUE(f.statusText().contains("Zorvan"));
        f.show();
        EXPECT_EQ(f.sichtbareSeite(), f.GroupBox1);
        // Closing writes the files checked below. The two sizes are the exact record lengths of
        // option and einstellung, and an empty profile list still leaves an existing, empty file.
        f.close();
        EXPECT_EQ(QFileInfo(ordner.benutzer("option")).size(), 277);
        EXPECT_EQ(QFileInfo(ordner.benutzer("einstellung")).size(), 88);
        EXPECT_TRUE(QFileInfo(ordner.benutzer("profile")).exists());
        EXPECT_EQ(QFileInfo(ordner.benutzer("profile")).size(), 0);
        QSettings ini(ordner.benutzer("benutzer.ini"), QSettings::IniFormat);
        // The first-start flag is stored as the text 0, which is what the second context reads as
        // no longer a first start.
        EXPECT_EQ(ini.value("Allgemein/Erster Start").toString(), "0");
        EXPECT_EQ(ini.value("Einstellung/ID").toString().toStdString(), k.StandardCode);
    }
    // A new context and window in the same folder read back what the close above wrote.
    TAnwendungsKontext k;
    TForm1 f(k);
    EXPECT_FALSE(k.ErsterStart) << "no language question on the next start";
}

// Every change made before closing must come back after a restart in the same folder, both context
// fields and the texts of the start window.
TEST(Programmstart, GeschriebeneDatenKommenZurueck) {
    Datenordner ordner;
    std::string code;
    {
        TAnwendungsKontext k;
        TForm1 f(k);
        k.Profilliste = {{"Anna", "ANNACODE0123456789abcdefghijklmn", 4, 1100.0},
                         {"Bert", "BERTCODE0123456789abcdefghijklmn", 0, 1000.0}};
        // Index 1 checks that the chosen profile is restored, not simply the first one.
        k.ProfilIndex = 1;
        k.ProgrammOptionen.sprache = 1;
        k.SpielOptionen.Breite = 10;
        f.Edit1->setText("10.1.2.3");
        f.Edit3->setText("Bert's Spiel");
        f.SpinEdit1->setValue(9);
        f.Edit2->setText("anders");
        // The code is kept so the restart can be shown to read it back instead of making a new
        // one.
        code = k.StandardCode;
        f.close();
    }
    TAnwendungsKontext k;
    TForm1 f(k);
    EXPECT_EQ(k.Profilliste.size(), 2u);
    EXPECT_EQ(k.ProfilIndex, 1);
    EXPECT_EQ(k.ProgrammOptionen.sprache, 1);
    EXPECT_EQ(k.SpielOptionen.Breite, 10);
    EXPECT_EQ(k.StandardCode, code);
    EXPECT_EQ(f.Edit1->text(), "10.1.2.3");
    EXPECT_EQ(f.Edit3->text(), "Bert's Spiel");
    EXPECT_EQ(f.SpinEdit1->value(), 9);
    EXPECT_EQ(f.Edit2->text(), "anders");
    // The width of 10 set in the options appears in SpinEdit3 on the next start.
    EXPECT_EQ(f.SpinEdit3->value(), 10);
}

TEST(Programmstart, UnlesbareDateienGebenVorgaben) {
    Datenordner ordner;
    ASSERT_TRUE(QDir().mkpath(ordner.schach() + "/benutzer"));
    // A 100-byte "option" is too short for a record, "einstellung" is a folder.
    QFile option(ordner.benutzer("option"));
    ASSERT_TRUE(option.open(QIODevice::WriteOnly));
    option.write(QByteArray(100, '\x07'));
    option.close();
    // A folder under the record file's name cannot be read as a file at all.
    ASSERT_TRUE(QDir().mkpath(ordner.benutzer("einstellung")));
    TAnwendungsKontext k;
    TForm1 f(k);
    ASSERT_TRUE(f.gestartet());
    EXPECT_EQ(k.ProgrammOptionen, TProgrammOptionen{});
    EXPECT_EQ(SpielOptionenSchreiben(k.SpielOptionen),
              SpielOptionenSchreiben(SpielOptionenStandard()));
}

TEST(Programmstart, UngueltigeProfileBleibenErhalten) {
    // A profile with a rating that is no number cannot be read; closing writes
    // the empty list, but the old file's bytes stay beside it.
    Datenordner ordner;
    ASSERT_TRUE(QDir().mkpath(ordner.schach() + "/benutzer"));
    // A NaN rating is written without complaint but rejected on reading.
    TProfile profile{{"Anna", "ANNACODE0123456789abcdefghijklmn", 1, std::nan("")}};
    std::string fehler;
    ASSERT_TRUE(ProfileSchreiben(profile, ordner.benutzer("profile").toStdString(), fehler));
    QFile alt(ordner.benutzer("profile"));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    const QByteArray bytes = alt.readAll();
    alt.close();
    {
        TAnwendungsKontext k;
        TForm1 f(k);
        EXPECT_TRUE(k.Profilliste.empty());
        f.close();
    }
    // The unreadable file is set aside under profile.unlesbar with its bytes unchanged, while
    // profile itself now holds the empty list.
    QFile beiseite(ordner.benutzer("profile.unlesbar"));
    ASSERT_TRUE(beiseite.open(QIODevice::ReadOnly));
    EXPECT_EQ(beiseite.readAll(), bytes);
    EXPECT_EQ(QFileInfo(ordner.benutzer("profile")).size(), 0);
}

// A width and length of 10 from the settings file must reach SpinEdit3 and SpinEdit4 instead of
// defaults.
TEST(Programmstart, ZehnMalZehnAusEinstellungWirdAngezeigt) {
    Datenordner ordner;
    ASSERT_TRUE(QDir().mkpath(ordner.schach() + "/benutzer"));
    TSpielOptionen o = SpielOptionenStandard();
    o.Breite = 10;
    o.Laenge = 10;
    std::string fehler;
    ASSERT_TRUE(EinstellungDateiSchreiben(o, ordner.benutzer("einstellung").toStdString(), fehler));
    TAnwendungsKontext k;
    TForm1 f(k);
    EXPECT_EQ(f.SpinEdit3->value(), 10);
    EXPECT_EQ(f.SpinEdit4->value(), 10);
}

// When the data folder cannot be made, FensterErzeugen returns false but still creates form1,
// which carries the error text naming the folder.
TEST(Programmstart, OrdnerNichtAnlegbarMeldetUndSchreibtNichts) {
    Datenordner ordner;
    // "schach" exists as a file: no folder can be made there.
    QFile hindernis(ordner.schach());
    ASSERT_TRUE(hindernis.open(QIODevice::WriteOnly));
    hindernis.close();
    TProgramm programm;
    EXPECT_FALSE(FensterErzeugen(programm));
    ASSERT_NE(programm.form1, nullptr);
    EXPECT_TRUE(programm.form1->startFehler().contains("schach"))
        << programm.form1->startFehler().toStdString();
    programm.form1->close();
    // The blocking file is still zero bytes long, so the failed start wrote nothing into it.
    EXPECT_EQ(QFileInfo(ordner.schach()).size(), 0);
}

// Window creation on a first start must get past the language chooser and keep its windows in the
// order of FensterReihenfolge.
TEST(Programmstart, FensterInDerFestenReihenfolge) {
    Datenordner ordner;
    TProgramm programm;
    test::Dialoge dialoge;
    dialoge.Abbrechen();  // the language chooser of a first start
    ASSERT_TRUE(FensterErzeugen(programm));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    ASSERT_FALSE(programm.fenster.empty());
    EXPECT_EQ(programm.fenster.front().first, "TForm1");
    EXPECT_EQ(programm.Fenster("TForm1"), programm.form1);
    // Every window made stands in the fixed order.
    size_t letzte = 0;
    for (const auto& [name, fenster] : programm.fenster) {
        const auto it = std::find(FensterReihenfolge.begin(), FensterReihenfolge.end(), name);
        ASSERT_NE(it, FensterReihenfolge.end());
        // Positions must not fall from one window to the next. Gaps are allowed for windows of the
        // fixed order that were not made.
        const auto stelle = static_cast<size_t>(it - FensterReihenfolge.begin());
        EXPECT_GE(stelle, letzte);
        letzte = stelle;
    }
}

// The two windows that the game window returns through Form7() and Form5() must be the very
// objects the program lists, made after it in that order.
TEST(Programmstart, LadedialogUndSchnellchatGehoerenZumSpielfenster) {
    Datenordner ordner;
    TProgramm programm;
    test::Dialoge sprachwahl;
    sprachwahl.Abbrechen();  // the language chooser of a first start
    ASSERT_TRUE(FensterErzeugen(programm));
    auto* spielfenster = qobject_cast<TForm2*>(programm.Fenster("TForm2"));
    ASSERT_NE(spielfenster, nullptr);
    ASSERT_NE(programm.Fenster("TForm7"), nullptr);
    ASSERT_NE(programm.Fenster("TForm5"), nullptr);
    EXPECT_EQ(&spielfenster->Form7(), programm.Fenster("TForm7"));
    EXPECT_EQ(&spielfenster->Form5(), programm.Fenster("TForm5"));
    std::vector<std::string_view> namen;
    for (const auto& eintrag : programm.fenster) namen.push_back(eintrag.first);
    // This gives a name's position in creation order. A missing name yields the list's size.
    const auto stelle = [&](std::string_view n) { return std::find(namen.begin(), namen.end(), n) - namen.begin(); };
    EXPECT_LT(stelle("TForm2"), stelle("TForm7"));
    EXPECT_LT(stelle("TForm7"), stelle("TForm5"));
}

// Starting a local game hides the start window and shows the game window. Closing the game window
// brings the start window back and resets the network mode and the seed.
TEST(Programmstart, EinzelspielOeffnetDasSpielfensterUndSchliessenFuehrtZurueck) {
    Datenordner ordner;
    TProgramm programm;
    {
        // An empty data folder is a first start: the language chooser comes first.
        test::Dialoge wahl;
        test::DeutschWaehlen(wahl);
        ASSERT_TRUE(FensterErzeugen(programm));
        ASSERT_TRUE(wahl.alleBeantwortet());
    }
    QWidget* spielfenster = programm.Fenster("TForm2");
    ASSERT_NE(spielfenster, nullptr);
    TForm1& f = *programm.form1;
    TAnwendungsKontext& k = programm.kontext;
    test::AnnaEintragen(k);
    // With no computer players in either the spin box or the options, the players come only from
    // the answer 2 given to the dialog that SpeedButton1 opens.
    f.SpinEdit5->setValue(0);
    k.SpielOptionen.ComputerAnzahl = 0;
    f.show();
    test::Dialoge d;
    d.Eingabe("2");
    QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(d.alleBeantwortet());
    EXPECT_TRUE(spielfenster->isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(programm.Fenster("TForm5")->isVisible()) << "no quick chat in a local game";
    EXPECT_EQ(k.Spiel.spieler.size(), 2u);
    EXPECT_EQ(k.EigeneIdentitaet.spielerIndex == KeinSpieler, false);

    const TZufallsGenerator vorher = k.SpielOptionen.Zufall;
    // The network mode is set by hand so the close can be seen to set it back to local.
    k.Netzmodus = NetzSpiel;
    spielfenster->close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(k.Netzmodus, NetzLokal);
    EXPECT_NE(k.SpielOptionen.Zufall, vorher) << "a new match seed";
    // After the game, the memo shows its prompt text again.
    EXPECT_EQ(f.Memo1->toPlainText(), "Klicke hier, um deine IP anzuzeigen.");
}

// The folder comes from the test setup. Making it a second time must also succeed.
TEST(Datenordner, VorgabeUndUnterordner) {
    Datenordner ordner;
    EXPECT_EQ(DatenordnerBestimmen(), ordner.schach());
    QString fehler;
    ASSERT_TRUE(DatenordnerAnlegen(ordner.schach(), fehler));
    ASSERT_TRUE(DatenordnerAnlegen(ordner.schach(), fehler)) << "existing folders are fine";
    // With the variable unset, the folder falls back to schach beside the executable.
    qunsetenv("ZORVAN_DATA");
    // Without the variable: beside the executable (writable here) .
    EXPECT_TRUE(DatenordnerBestimmen().endsWith("/schach"));
}

}  // namespace
}  // namespace zorvan
