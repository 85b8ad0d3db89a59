// Qt's own buttons and dialogs speak the program's language: German from the
// stored language or the first start's choice, and again after the options
// dialog switched it; English stays English.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>

#include "app/form10.h"
#include "app/form3.h"
#include "game/form2.h"
#include "programmtest.h"

namespace zorvan::test {
namespace {

// Texts supplied by Qt in three dialogs; the defaulted == lets EXPECT_EQ compare all seven at
// once.
struct TQtTexte {
    QString ja, nein;             // the reset question
    QString ok, abbrechen;        // the new-profile input box
    QString suchenIn, dateiname;  // the save dialog's labels
    QString speichern;            // and its accept button
    bool operator==(const TQtTexte&) const = default;
};

// Lets gtest print all seven texts, quoted, when a comparison fails.
void PrintTo(const TQtTexte& t, std::ostream* aus) {
    for (const QString& s : {t.ja, t.nein, t.ok, t.abbrechen, t.suchenIn, t.dateiname, t.speichern})
        *aus << '"' << s.toStdString() << "\" ";
}

// "&" marks each button's mnemonic letter and is kept because the texts are compared exactly as
// the widgets return them.
const TQtTexte Deutsch{"&Ja",        "&Nein",       "OK",        "Abbrechen",
                       "Suchen in:", "Datei&name:", "S&peichern"};
const TQtTexte Englisch{"&Yes", "&No", "OK", "Cancel", "Look in:", "File &name:", "&Save"};

// Returns "(none)" when the dialog has no button box or not this button, so a missing button shows
// up as a text mismatch.
QString Knopf(QWidget* dialog, QDialogButtonBox::StandardButton knopf) {
    auto* leiste = dialog->findChild<QDialogButtonBox*>();
    return leiste != nullptr && leiste->button(knopf) != nullptr ? leiste->button(knopf)->text()
                                                                 : QString("(none)");
}

QString Beschriftung(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString("(none)");
}

// Opens the main window's reset question, the new-profile box of
// "Einzelspiel" and the game window's save dialog, reads them and declines each.
TQtTexte Ablesen(TTestProgramm& t) {
    // The three answers are used in the order the dialogs open, so they must match the order of
    // the calls below: reset question, new-profile box, save dialog.
    TQtTexte texte;
    Dialoge d;
    d.Antwort([&](QWidget* w) {
        // An ASSERT inside an answer returns only from that answer, leaving the dialog open.
        ASSERT_NE(qobject_cast<QMessageBox*>(w), nullptr) << "the reset question";
        texte.ja = Knopf(w, QDialogButtonBox::Yes);
        texte.nein = Knopf(w, QDialogButtonBox::No);
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
    });
    d.Antwort([&](QWidget* w) {
        ASSERT_NE(qobject_cast<QInputDialog*>(w), nullptr) << "the new-profile box";
        texte.ok = Knopf(w, QDialogButtonBox::Ok);
        texte.abbrechen = Knopf(w, QDialogButtonBox::Cancel);
        qobject_cast<QDialog*>(w)->reject();
    });
    d.Antwort([&](QWidget* w) {
        ASSERT_NE(qobject_cast<QFileDialog*>(w), nullptr) << "the save dialog";
        texte.suchenIn = Beschriftung(w, "lookInLabel");
        texte.dateiname = Beschriftung(w, "fileNameLabel");
        texte.speichern = Knopf(w, QDialogButtonBox::Save);
        qobject_cast<QDialog*>(w)->reject();
    });
    t.form1().SpeedButton18->click();  // "Zurücksetzen"
    t.form1().SpeedButton1->click();   // "Einzelspiel" without a profile asks for one
    t.Form<TForm2>("TForm2").Mitschriftspeichern1Click();
    EXPECT_TRUE(d.alleBeantwortet());
    EXPECT_EQ(d.unerwartet(), 0);
    return texte;
}

// On a first start the stored language is the opposite of the button chosen, so the expected texts
// show that the choice wins over the file.
TEST(QtDialoge, FollowTheStoredLanguageAndTheFirstStartChoice) {
    struct Fall {
        const char* fall;
        TStart start;
        const char* wahl;  // the chooser's button on a first start
        const TQtTexte& erwartet;
    };
    const std::vector<Fall> faelle{
        {"stored German", {.sprache = 0}, nullptr, Deutsch},
        {"stored English", {.sprache = 1}, nullptr, Englisch},
        {"first start, Deutsch chosen",
         {.sprache = 1, .ersterStart = true},
         "SpeedButton1",
         Deutsch},
        {"first start, English chosen",
         {.sprache = 0, .ersterStart = true},
         "SpeedButton2",
         Englisch},
    };
    for (const Fall& f : faelle) {
        // Created before the program so that its answer is ready for the chooser that opens while
        // TTestProgramm is being built.
        Dialoge wahl;
        if (f.wahl != nullptr) {
            wahl.Antwort([&](QWidget* w) {
                QTest::mouseClick(w->findChild<QToolButton*>(f.wahl), Qt::LeftButton);
            });
        }
        TTestProgramm t(f.start);
        ASSERT_TRUE(wahl.alleBeantwortet()) << f.fall;
        EXPECT_EQ(Ablesen(t), f.erwartet) << f.fall;
    }
}

TEST(QtDialoge, FollowTheLanguageChosenInTheOptionsDialog) {
    TTestProgramm t({.sprache = 0});
    // Switches the same running program to English and then back to German, reading the dialogs
    // after each "Fertig".
    for (const auto& [sprache, erwartet] : {std::pair{1, Englisch}, std::pair{0, Deutsch}}) {
        Dialoge d;
        d.Antwort([sprache](QWidget* w) {
            auto* optionen = qobject_cast<TForm3*>(w);
            ASSERT_NE(optionen, nullptr) << "the options dialog";
            optionen->ComboBox2->setCurrentIndex(sprache);
            QTest::mouseClick(optionen->BitBtn1, Qt::LeftButton);  // "Fertig"
        });
        t.form1().optionenZeigen();
        ASSERT_TRUE(d.alleBeantwortet());
        ASSERT_EQ(t.kontext().ProgrammOptionen.sprache, sprache);
        EXPECT_EQ(Ablesen(t), erwartet) << "language " << sprache;
    }
}

}  // namespace
}  // namespace zorvan::test
