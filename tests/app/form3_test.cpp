// The options dialog: settings to controls and back, profiles, locking.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <deque>

#include "../game/meldungen.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/form9.h"
#include "app/start.h"
#include "programmtest.h"

namespace zorvan::test {
namespace {

// Each switch of the program options, the check box that edits it and its tab.
struct Schalter {
    // A member pointer into TProgrammOptionen, so one table drives both writing (`o.*feld = …`)
    // and reading of each bool switch.
    bool TProgrammOptionen::*feld;
    // Object name of the check box, looked up with findChild.
    const char* haken;
    // Index of the PageControl1 tab whose page must contain the box.
    int reiter;
    // Expected caption as UTF-8, converted with fromUtf8 before comparing.
    const char* text;
};

// Each entry is tested on its own with every other switch off, so the order here only sets the
// order of checking.
const Schalter SchalterTabelle[] = {
    {&TProgrammOptionen::markierungen, "CheckBox1", 1, "Markierungen anzeigen"},
    {&TProgrammOptionen::vollbild, "CheckBox2", 1, "Vollbild"},
    {&TProgrammOptionen::informationenLinks, "CheckBox9", 1, "Informationen nach links"},
    {&TProgrammOptionen::bewertungAusblenden, "CheckBox13", 1, "Bewertung ausblenden"},
    {&TProgrammOptionen::zeitanzeigeOben, "CheckBox14", 1, "Zeitanzeige oben im Menü"},
    {&TProgrammOptionen::uhrAmRand, "CheckBox18", 1, "Uhr am Rand"},
    {&TProgrammOptionen::uhrAmBrett, "CheckBox17", 1, "Uhr am Brett"},
    {&TProgrammOptionen::figurensimulation, "CheckBox16", 1, "Figurensimulation"},
    {&TProgrammOptionen::eigenerReiterBeimZug, "CheckBox5", 2,
     "Zum eigenen Reiter zurückkehren, sobald man am Zug ist"},
    {&TProgrammOptionen::letztenZugMarkieren, "CheckBox8", 2, "Den letzten Zug markieren"},
    {&TProgrammOptionen::moeglicheZuegeAnzeigen, "CheckBox10", 2,
     "Mögliche Züge und Hilfen auf dem Brett anzeigen"},
    {&TProgrammOptionen::geraeusche, "CheckBox4", 3, "An"},
    {&TProgrammOptionen::stimme, "CheckBox12", 3, "Stimme"},
    {&TProgrammOptionen::automatischSpeichern, "CheckBox7", 4,
     "Alle Partien automatisch speichern"},
    {&TProgrammOptionen::kurzeNotation, "CheckBox11", 4, "Kurze Notation"},
    {&TProgrammOptionen::kiSichererModus, "CheckBox15", 4,
     "Computer-KI im sicheren Modus ausführen"},
    {&TProgrammOptionen::alsZuschauer, "CheckBox6", 5, "Als Zuschauer einklinken"},
    {&TProgrammOptionen::zumLetztenZugSpringen, "CheckBox3", 6,
     "Zum Brett springen, wo der letzte Zug getan wurde"},
};

// Starts from the defaults and clears only the switches listed in the table; all other fields keep
// their default values.
TProgrammOptionen AllesAus() {
    TProgrammOptionen o;
    for (const Schalter& s : SchalterTabelle) o.*(s.feld) = false;
    return o;
}

// Returns null if no child has that name; only the first test asserts against null before using
// the result.
QCheckBox* Haken(TForm3& f, const char* name) {
    return f.findChild<QCheckBox*>(name);
}

// For each switch, both directions are checked: Abgeben copies the options into the boxes, and
// Aufnehmen copies the boxes back into the options. Having exactly one on exposes any field wired
// to the wrong box.
TEST(Optionsdialog, EachSwitchHasItsOwnBoxOnItsTab) {
    TAnwendungsKontext k;
    TForm3 f(k);
    for (const Schalter& s : SchalterTabelle) {
        QCheckBox* h = Haken(f, s.haken);
        ASSERT_NE(h, nullptr) << s.haken;
        EXPECT_EQ(h->text(), QString::fromUtf8(s.text));
        EXPECT_TRUE(f.PageControl1->widget(s.reiter)->isAncestorOf(h)) << s.haken;

        // Only this switch on: only this box ticked.
        k.ProgrammOptionen = AllesAus();
        // With every other switch false, exactly one ticked box afterwards shows that Abgeben maps
        // this field to this box and no other.
        k.ProgrammOptionen.*(s.feld) = true;
        f.Abgeben();
        for (const Schalter& andere : SchalterTabelle)
            EXPECT_EQ(Haken(f, andere.haken)->isChecked(), &andere == &s)
                << s.haken << " " << andere.haken;

        // Only this box ticked: only this switch on.
        k.ProgrammOptionen = TProgrammOptionen{};
        // The options were reset to defaults just above, so a field that Aufnehmen does not write
        // keeps its default and fails the check wherever that default is true.
        for (const Schalter& andere : SchalterTabelle)
            Haken(f, andere.haken)->setChecked(&andere == &s);
        f.Aufnehmen();
        for (const Schalter& andere : SchalterTabelle)
            EXPECT_EQ(k.ProgrammOptionen.*(andere.feld), &andere == &s)
                << s.haken << " " << andere.haken;
    }
    // The safe-mode switch is never shown.
    f.show();
    // isVisible is only meaningful while the dialog is shown. CheckBox15 exists and maps its
    // switch like the others, but it stays hidden.
    EXPECT_FALSE(f.CheckBox15->isVisible());
    f.hide();
}

TEST(Optionsdialog, DefaultsAndLists) {
    TAnwendungsKontext k;
    TForm3 f(k);
    EXPECT_EQ(f.windowTitle(), "Optionen");
    const QStringList reiter{"Spieler", "Oberfläche", "Spiel",  "Geräusche",
                             "Extras",  "Netzwerk",   "Analyse"};
    // ASSERT rather than EXPECT, so the loop below never reads a tab that does not exist.
    ASSERT_EQ(f.PageControl1->count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.PageControl1->tabText(i), reiter[i]);
    EXPECT_EQ(f.ComboBox1->currentText(), "Erde");
    EXPECT_EQ(f.ComboBox2->currentText(), "Deutsch");
    EXPECT_EQ(f.SpinEdit1->value(), 2);
    EXPECT_EQ(f.SpinEdit1->minimum(), 1);
    EXPECT_EQ(f.SpinEdit1->maximum(), 4);
    EXPECT_EQ(f.Label1->text(), "Design");
    EXPECT_EQ(f.Label2->text(), "Sprache");
    EXPECT_EQ(f.Label3->text(), "Maximale Anzahl Bretter pro Reiter");
    // On a fresh dialog each box shows its switch's default value.
    for (const Schalter& s : SchalterTabelle)
        EXPECT_EQ(Haken(f, s.haken)->isChecked(), TProgrammOptionen{}.*(s.feld)) << s.haken;

    struct Fall {
        uint8_t sprache;
        QStringList designs;
    };
    // Design names follow language 0 (German) or 1 (English). Design 7 is the last of the eight,
    // so index 7 must be selected.
    const Fall faelle[] = {
        {0, {"Metall", "Ozean", "Erde", "Kamin", "Wald", "Beige", "Experiment", "Ruine"}},
        {1, {"Metal", "Ocean", "Earth", "Fireplace", "Forest", "Beige", "Experiment", "Ruin"}},
    };
    for (const Fall& fall : faelle) {
        TAnwendungsKontext kk;
        kk.ProgrammOptionen.sprache = fall.sprache;
        kk.ProgrammOptionen.brettDesign = 7;
        TForm3 ff(kk);
        QStringList designs, sprachen;
        for (int i = 0; i < ff.ComboBox1->count(); ++i) designs << ff.ComboBox1->itemText(i);
        for (int i = 0; i < ff.ComboBox2->count(); ++i) sprachen << ff.ComboBox2->itemText(i);
        EXPECT_EQ(designs, fall.designs);
        // The language list itself is not translated, and its index equals the stored language.
        EXPECT_EQ(sprachen, (QStringList{"Deutsch", "English"}));
        EXPECT_EQ(ff.ComboBox1->currentIndex(), 7);
        EXPECT_EQ(ff.ComboBox2->currentIndex(), fall.sprache);
    }
}

// BitBtn2 closes without taking the values, and BitBtn1 takes them. The same edits are made before
// each click.
TEST(Optionsdialog, FertigTakesTheValuesAbortLeavesThem) {
    TAnwendungsKontext k;
    TForm3 f(k);
    f.show();
    f.ComboBox2->setCurrentIndex(1);
    f.ComboBox1->setCurrentIndex(5);
    f.SpinEdit1->setValue(4);
    f.CheckBox4->setChecked(false);
    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    // Equality with a fresh default shows that none of the edited control values reached the
    // context.
    EXPECT_EQ(k.ProgrammOptionen, TProgrammOptionen{});

    // Showing again brings the controls back to the settings.
    f.show();
    // Showing the dialog refills the controls from the unchanged settings, so the earlier edits
    // are gone.
    EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
    EXPECT_EQ(f.SpinEdit1->value(), 2);
    EXPECT_TRUE(f.CheckBox4->isChecked());
    f.ComboBox2->setCurrentIndex(1);
    f.ComboBox1->setCurrentIndex(5);
    f.SpinEdit1->setValue(4);
    f.CheckBox4->setChecked(false);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    // Starting from defaults means every field not set below must also be unchanged.
    TProgrammOptionen erwartet;
    erwartet.spielerName = "";  // taking the dialog's values clears the player name
    erwartet.sprache = 1;
    erwartet.brettDesign = 5;
    erwartet.bretterProReiter = 4;
    erwartet.geraeusche = false;
    EXPECT_EQ(k.ProgrammOptionen, erwartet);
}

// Design 200 is clamped to the last index, 7. Nine boards are clamped to the spin maximum of 4.
// Language 5 is outside the two entries and falls back to 0, not to the nearer 1.
TEST(Optionsdialog, OutOfRangeSettingsShowTheNearestChoice) {
    TAnwendungsKontext k;
    k.ProgrammOptionen.brettDesign = 200;
    k.ProgrammOptionen.bretterProReiter = 9;
    k.ProgrammOptionen.sprache = 5;
    TForm3 f(k);
    EXPECT_EQ(f.ComboBox1->currentIndex(), 7);
    EXPECT_EQ(f.SpinEdit1->value(), 4);
    EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
}

// A rating of 1234.5 becomes 1234 and 1235.5 becomes 1236, because halves go to the even
// neighbour; 999.4 simply rounds down to 999.
TEST(Optionsdialog, ProfileRowsRoundRatingsHalfToEvenAndSelectTheCurrent) {
    TAnwendungsKontext k;
    // Each profile has a name, a 32-character string shown in no column, a number for column 1 and
    // a rating for column 2.
    k.Profilliste = {{"Anna", std::string(32, 'a'), 3, 1234.5},
                     {"Bert", std::string(32, 'b'), 12, 1235.5},
                     {"Cleo", std::string(32, 'c'), 0, 999.4}};
    k.ProfilIndex = 1;
    TForm3 f(k);
    f.show();
    ASSERT_EQ(f.ListView2->topLevelItemCount(), 3);
    const QStringList erwartet[] = {
        {"Anna", "3", "1234"}, {"Bert", "12", "1236"}, {"Cleo", "0", "999"}};
    for (int z = 0; z < 3; ++z) {
        const QTreeWidgetItem* zeile = f.ListView2->topLevelItem(z);
        EXPECT_EQ((QStringList{zeile->text(0), zeile->text(1), zeile->text(2)}), erwartet[z]);
        EXPECT_FALSE(zeile->icon(0).isNull());
    }
    EXPECT_EQ(f.ListView2->currentItem(), f.ListView2->topLevelItem(1));
    f.hide();

    // A stale index beyond the list selects nothing.
    k.ProfilIndex = 3;
    // Aktualisieren refills the list from the context. Index 3 is one past the three rows, so no
    // row is selected.
    f.Aktualisieren();
    EXPECT_TRUE(f.ListView2->selectedItems().isEmpty());
}

// visualItemRect is in viewport coordinates, so clicks must be sent to the viewport, not to the
// tree widget.
QPoint ZeilenMitte(const TForm3& f, int zeile) {
    return f.ListView2->visualItemRect(f.ListView2->topLevelItem(zeile)).center();
}

TEST(Optionsdialog, ChoosingAProfileByClickKeysAndTab) {
    // profilIndex −1 starts with no profile chosen, so the first click visibly changes it.
    TTestProgramm t({.profile = {{"Anna", std::string(32, 'a'), 0, 1000.0},
                                 {"Bert", std::string(32, 'b'), 0, 1000.0}},
                     .profilIndex = -1});
    auto& f = t.Form<TForm3>("TForm3");
    TAnwendungsKontext& k = t.kontext();
    f.show();
    QWidget* feld = f.ListView2->viewport();

    QTest::mouseClick(feld, Qt::LeftButton, {}, ZeilenMitte(f, 1));
    EXPECT_EQ(k.ProfilIndex, 1);
    // Choosing a profile sets the main window's game name from the profile name.
    EXPECT_EQ(t.form1().Edit3->text(), "Bert's Spiel");

    // A right click chooses nothing.
    QTest::mouseClick(feld, Qt::RightButton, {}, ZeilenMitte(f, 0));
    EXPECT_EQ(k.ProfilIndex, 1);

    // Below the rows: no profile.
    const QPoint darunter(ZeilenMitte(f, 1).x(), ZeilenMitte(f, 1).y() + 60);
    ASSERT_LT(darunter.y(), feld->height());
    QTest::mouseClick(feld, Qt::LeftButton, {}, darunter);
    EXPECT_EQ(k.ProfilIndex, -1);
    EXPECT_TRUE(f.ListView2->selectedItems().isEmpty());
    // Clearing the choice leaves the game name from the last chosen profile.
    EXPECT_EQ(t.form1().Edit3->text(), "Bert's Spiel");

    QTest::mouseClick(feld, Qt::LeftButton, {}, ZeilenMitte(f, 0));
    EXPECT_EQ(k.ProfilIndex, 0);
    EXPECT_EQ(t.form1().Edit3->text(), "Anna's Spiel");
    f.ListView2->setFocus();
    // Arrow keys move the current row and change the profile just as a click does.
    QTest::keyClick(f.ListView2, Qt::Key_Down);
    EXPECT_EQ(k.ProfilIndex, 1);
    QTest::keyClick(f.ListView2, Qt::Key_Up);
    EXPECT_EQ(k.ProfilIndex, 0);

    // Switching back to the tab selects the current profile again.
    f.PageControl1->setCurrentIndex(2);
    f.ListView2->clearSelection();
    f.ListView2->setCurrentItem(nullptr);
    k.ProfilIndex = 1;
    f.PageControl1->setCurrentIndex(0);
    EXPECT_EQ(f.ListView2->currentItem(), f.ListView2->topLevelItem(1));

    // In the editor the choice does not change the profile.
    k.Netzmodus = NetzEditor;
    QTest::mouseClick(feld, Qt::LeftButton, {}, ZeilenMitte(f, 0));
    EXPECT_EQ(k.ProfilIndex, 1);
    f.hide();
}

QStringList Vorschlaege(const Dialoge& d) {
    // One proposal per dialog seen, in opening order, message boxes included.
    QStringList v;
    for (const Gesehen& g : d.gesehen()) v << g.vorschlag;
    return v;
}

// The dialogs in the order they opened: an input box by its title and
// proposal, a message box by its title and text.
QStringList Verlauf(const Dialoge& d) {
    QStringList v;
    for (const Gesehen& g : d.gesehen()) {
        // Only boxes with the information icon count as messages; any other dialog is listed by
        // its proposal as an input box.
        const bool meldung = g.symbol == QMessageBox::Information;
        v << g.titel + ": " + (meldung ? g.text : g.vorschlag);
    }
    return v;
}

// An empty or blank name is refused with a message box that says a name is
// needed, and the input box comes again with the proposal.
TEST(Optionsdialog, NewProfileRefusesAnEmptyNameAndAsksAgain) {
    TAnwendungsKontext k;
    TForm3 f(k);
    f.show();
    Dialoge fragen;
    // Answers are queued in the order the dialogs are expected to open: each blank name is
    // followed by OK on the refusal, and a valid name comes last.
    for (const char* leer : {"", "   ", " \t"}) {
        fragen.Eingabe(leer);
        fragen.Knopf(QMessageBox::Ok);
    }
    fragen.Eingabe("Anna");
    QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(fragen.alleBeantwortet());
    EXPECT_EQ(fragen.unerwartet(), 0);
    // With no profiles yet the proposal is Spieler1, and it stays the same on every retry; with
    // one profile it becomes Player2 below.
    const QString eingabe = "Neues Profil: Spieler1";
    const QString meldung = "Zorvan: Bitte geben Sie einen Namen ein.";
    EXPECT_EQ(Verlauf(fragen),
              (QStringList{eingabe, meldung, eingabe, meldung, eingabe, meldung, eingabe}));
    EXPECT_EQ(fragen.gesehen().front().text,
              "Bitte geben sie einen Namen ein für ein neues Profil.");
    ASSERT_EQ(k.Profilliste.size(), 1u);
    EXPECT_EQ(k.Profilliste[0].name, "Anna");
    EXPECT_EQ(k.ProfilIndex, 0);
    ASSERT_EQ(f.ListView2->topLevelItemCount(), 1);
    // A new profile is listed with a rating of 1000.
    EXPECT_EQ(f.ListView2->topLevelItem(0)->text(2), "1000");
    EXPECT_EQ(f.ListView2->currentItem(), f.ListView2->topLevelItem(0));

    // Cancelling makes nothing; English proposes "Player" + the next number
    // and refuses a blank name in English.
    k.ProgrammOptionen.sprache = 1;
    Dialoge abbruch;
    abbruch.Eingabe(" ");
    abbruch.Knopf(QMessageBox::Ok);
    abbruch.Abbrechen();
    // NeuesProfil returns false when the input box is cancelled, and no profile is added.
    EXPECT_FALSE(f.NeuesProfil());
    EXPECT_TRUE(abbruch.alleBeantwortet());
    EXPECT_EQ(Verlauf(abbruch), (QStringList{"New profile: Player2", "Zorvan: Please enter a name.",
                                             "New profile: Player2"}));
    EXPECT_EQ(k.Profilliste.size(), 1u);
    f.hide();
}

// profilueberwachung reports whether a profile is in use afterwards. With an empty list,
// cancelling gives false and entering a name creates one. With profiles present but none chosen,
// it takes the first.
TEST(Optionsdialog, ProfileRequiredCreatesOneOrTakesTheFirst) {
    TAnwendungsKontext k;
    TForm3 f(k);
    Dialoge abbruch;
    abbruch.Abbrechen();
    EXPECT_FALSE(f.profilueberwachung());
    EXPECT_TRUE(abbruch.alleBeantwortet());
    EXPECT_TRUE(k.Profilliste.empty());

    Dialoge fragen;
    fragen.Eingabe("Anna");
    EXPECT_TRUE(f.profilueberwachung());
    EXPECT_TRUE(fragen.alleBeantwortet());
    EXPECT_EQ(k.ProfilIndex, 0);
    EXPECT_EQ(f.ListView2->currentItem(), f.ListView2->topLevelItem(0));

    // With one profile and index −1, the call chooses index 0 without adding another profile.
    k.ProfilIndex = -1;
    EXPECT_TRUE(f.profilueberwachung());
    EXPECT_EQ(k.ProfilIndex, 0);
    EXPECT_EQ(k.Profilliste.size(), 1u);
}

QStringList Zeilennamen(const TForm3& f) {
    QStringList namen;
    for (int z = 0; z < f.ListView2->topLevelItemCount(); ++z)
        namen << f.ListView2->topLevelItem(z)->text(0);
    return namen;
}

// The refusal in the program's language for the characters in order.
QString Ablehnung(uint8_t sprache, const QStringList& zeichen) {
    // Language 1 uses straight double quotes; any other value gets German low-high quotes, with
    // each character inside its own pair.
    if (sprache == 1) {
        return "The name contains characters that a profile cannot store: \"" +
               zeichen.join("\", \"") + "\".\nPlease change the name.";
    }
    return QString::fromUtf8("Der Name enthält Zeichen, die ein Profil nicht speichern kann: „") +
           zeichen.join(QString::fromUtf8("“, „")) +
           QString::fromUtf8("“.\nBitte ändern Sie den Namen.");
}

// A name with characters the profile file has no byte for is refused with
// those characters named once each, in the order typed (an emoji is one), and
// the input box comes again holding it; a name the file can hold is kept and
// reads back exactly from the written profile file. A name is composed as it
// is typed: an input method that sends "é" as "e" and the combining accent
// gets the "é" the file holds; an accent that has no letter to join stays
// alone and is named on a dotted circle, as it would sit on the quote mark.
TEST(Optionsdialog, NewProfileRefusesCharactersTheProfileFileCannotHold) {
    struct Fall {
        const char* name;
        QStringList zeichen;        // empty: kept
        const char* zusammen = "";  // the name composed, where it differs
    };
    // Letters of other scripts and the emoji are refused, while "ë" and "€" fit. Decomposed input
    // is composed first: "a" plus a diaeresis becomes "ä", but the acute that follows has no
    // letter to join and is refused on its own. "Ж" plus a diaeresis composes to one letter that
    // is still refused.
    const Fall faelle[] = {
        {"Жора", {"Ж", "о", "р", "а"}},
        {"日本", {"日", "本"}},
        {"Anna 😀", {"😀"}},
        {"Zoë €", {}},
        {"Rene\u0301", {}, "René"},
        {"A\u030Angstro\u0308m", {}, "Ångström"},
        {"x\u0301", {"◌\u0301"}},
        {"Ma\u0308\u0301x", {"◌\u0301"}, "Mä\u0301x"},
        {"Ж\u0308", {"Ӝ"}, "Ӝ"},  // composed, and still without a byte
    };
    // Each language gets a fresh program, so profiles made in one pass do not carry into the
    // other.
    for (uint8_t sprache : {0, 1}) {
        TTestProgramm t({.sprache = sprache});
        auto& f = t.Form<TForm3>("TForm3");
        TAnwendungsKontext& k = t.kontext();
        f.show();
        QStringList behalten;
        for (const Fall& fall : faelle) {
            const QString name = QString::fromUtf8(fall.name);
            // The name the file should hold: the composed form where one is given, otherwise the
            // name as typed.
            const QString gehalten = *fall.zusammen ? QString::fromUtf8(fall.zusammen) : name;
            SCOPED_TRACE(fall.name);
            TMeldungen meldungen;
            Dialoge fragen;
            // The name is fed in through the input-method path, so composition happens while
            // typing rather than on a finished string.
            fragen.EingabeMethode(name);
            // A refused name opens the input box again; cancelling that box ends the attempt
            // without a profile.
            if (!fall.zeichen.isEmpty()) fragen.Abbrechen();
            QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
            EXPECT_TRUE(fragen.alleBeantwortet());
            EXPECT_EQ(fragen.unerwartet(), 0);
            if (fall.zeichen.isEmpty()) {
                behalten << gehalten;
                EXPECT_TRUE(meldungen.texte.isEmpty());
            } else {
                EXPECT_EQ(meldungen.texte, QStringList{Ablehnung(sprache, fall.zeichen)});
                // mid(1) drops the first proposal; the second input box must hold the composed
                // name so it can be corrected.
                EXPECT_EQ(Vorschlaege(fragen).mid(1), QStringList{gehalten})
                    << "offered to correct";
            }
            // `behalten` grows across the cases, so the list must gain exactly the kept names, in
            // order, and nothing else.
            EXPECT_EQ(Zeilennamen(f), behalten);
            EXPECT_EQ(k.Profilliste.size(), static_cast<size_t>(behalten.size()));
        }
        f.hide();

        // Every listed name reads back exactly from the profile file.
        QString fehler;
        // Writing, then reading into a fresh context with the same data folder, checks the round
        // trip through the file, not just the list in memory.
        ASSERT_TRUE(DatenSchreiben(k, {}, fehler)) << fehler.toStdString();
        TAnwendungsKontext gelesen;
        gelesen.Datenordner = k.Datenordner;
        ASSERT_TRUE(DatenVorbereiten(gelesen, fehler)) << fehler.toStdString();
        QStringList namen;
        for (const TSpielerProfil& p : gelesen.Profilliste) namen << QString::fromStdString(p.name);
        EXPECT_EQ(namen, behalten);
    }
}

// Tabs 0 and 5 are disabled in lobby, network-game and editor mode, and enabled again in local
// mode.
TEST(Optionsdialog, LobbyNetworkGameAndEditorLockPlayerAndNetworkTabs) {
    TTestProgramm t;
    auto& f = t.Form<TForm3>("TForm3");
    auto gesperrt = [&] {
        std::vector<bool> aus;
        for (int i = 0; i < f.PageControl1->count(); ++i)
            aus.push_back(!f.PageControl1->widget(i)->isEnabled());
        return aus;
    };
    const std::vector<bool> frei(7, false);
    const std::vector<bool> zu{true, false, false, false, false, true, false};
    EXPECT_EQ(gesperrt(), frei);
    // Every mode is followed by a return to NetzLokal, so each mode is checked starting from all
    // tabs unlocked.
    for (uint8_t modus : {NetzLobby, NetzSpiel, NetzEditor}) {
        t.form1().NetzModusSetzen(modus);
        EXPECT_EQ(gesperrt(), zu) << int(modus);
        t.form1().NetzModusSetzen(NetzLokal);
        EXPECT_EQ(gesperrt(), frei) << int(modus);
    }
}

TEST(Optionsdialog, MainMenuOpensTheDialogsModally) {
    TTestProgramm t;
    struct Fall {
        QAction* eintrag;
        QWidget* fenster;
    };
    const Fall faelle[] = {
        {t.form1().Optionen1, &t.Form<TForm3>("TForm3")},
        {t.form1().ber1, &t.Form<TForm4>("TForm4")},
        {t.form1().Performance1, &t.Form<TForm9>("TForm9")},
    };
    t.form1().show();
    for (const Fall& fall : faelle) {
        QWidget* gezeigt = nullptr;
        Dialoge dialoge;
        // Rejecting the modal lets trigger return. The recorded widget must be the very form the
        // program holds, not a new instance.
        dialoge.Antwort([&](QWidget* modal) {
            gezeigt = modal;
            static_cast<QDialog*>(modal)->reject();
        });
        fall.eintrag->trigger();
        EXPECT_EQ(gezeigt, fall.fenster) << fall.fenster->objectName().toStdString();
    }
    EXPECT_EQ(t.Form<TForm4>("TForm4").windowTitle(), QString::fromUtf8("Über"));
    t.form1().hide();
}

}  // namespace
}  // namespace zorvan::test

namespace zorvan::test {
namespace {

// There is no expectation; reaching SUCCEED after every window is freed is the whole check.
TEST(Optionsdialog, WindowsFreedInCreationOrderWhileTheGameWindowIsOpen) {
    // Freeing the game window hides it, which gives the main window back and
    // unlocks the options dialog; by then both may be gone already.
    TTestProgramm t;
    QWidget* spielfenster = t.programm().Fenster("TForm2");
    ASSERT_NE(spielfenster, nullptr);
    t.form1().NetzModusSetzen(NetzEditor);
    spielfenster->show();
    // Clearing the program's window list frees the forms while the game window is still shown and
    // editor mode is set.
    t.programm().fenster.clear();
    SUCCEED();
}

}  // namespace
}  // namespace zorvan::test
