// The game options page: controls to record and back, board-size limits,
// time fields, the reset question.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "../rules/optionen_beispiel.h"
#include "apptest.h"

namespace zorvan {
namespace {

using test::Dialoge;

// Fixture that opens the options page before each test: SetUp clicks SpeedButton16 on the main
// window and stops the test if GroupBox7 is not the visible page afterwards, so no test body runs
// against another page.
class Optionenseite : public test::MitHauptfenster {
  protected:
    void SetUp() override {
        MitHauptfenster::SetUp();
        QTest::mouseClick(form_->SpeedButton16, Qt::LeftButton);
        ASSERT_EQ(form_->sichtbareSeite(), form_->GroupBox7);
    }
    // Selects a tab of PageControl1 by index; the order is the one checked in
    // BereicheUndVorgabenDerSteuerelemente, e.g. 0 is "Spiel", 3 "Computer" and 5 "Bedenkzeit".
    void Reiter(int i) { f().PageControl1->setCurrentIndex(i); }
};

// Value, minimum and maximum of SpinEdit3 (the breite fields) and SpinEdit4 (the laenge fields),
// compared as one value so that a failure shows all six numbers at once.
struct Grenzen {
    int breite, breiteMin, breiteMax, laenge, laengeMin, laengeMax;
    friend bool operator==(const Grenzen&, const Grenzen&) = default;
};

// Lets gtest print a Grenzen in failure messages, e.g. the default reads "8 in 4..16 x 8 in
// 4..12".
std::ostream& operator<<(std::ostream& aus, const Grenzen& g) {
    return aus << g.breite << " in " << g.breiteMin << ".." << g.breiteMax << " x " << g.laenge
               << " in " << g.laengeMin << ".." << g.laengeMax;
}

Grenzen Lesen(const TForm1& f) {
    return {f.SpinEdit3->value(), f.SpinEdit3->minimum(), f.SpinEdit3->maximum(),
            f.SpinEdit4->value(), f.SpinEdit4->minimum(), f.SpinEdit4->maximum()};
}

// Traces both board sizes through CheckBox5 and ComboBox2: the default is 8 in 4..16 x 8 in 4..12,
// CheckBox5 on gives 12 in 8..16 x 12 in 12..16, and position 3 only changes the minimums while
// CheckBox5 is on.
TEST_F(Optionenseite, BrettgroessenFolgenViererschachUndPosition) {
    Reiter(0);
    EXPECT_EQ(Lesen(f()), (Grenzen{8, 4, 16, 8, 4, 12}));
    test::Anklicken(f().CheckBox5);
    ASSERT_TRUE(f().CheckBox5->isChecked());
    EXPECT_EQ(Lesen(f()), (Grenzen{12, 8, 16, 12, 12, 16}));
    // "Nebeneinander" lets the length go down to 6.
    f().ComboBox2->setCurrentIndex(3);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the test sends it to trigger the page's reaction.
    emit f().ComboBox2->activated(3);
    // Position 3 raises the breite minimum from 8 to 12 and lowers the laenge minimum from 12 to
    // 6; both values stay at 12.
    EXPECT_EQ(Lesen(f()), (Grenzen{12, 12, 16, 12, 6, 16}));
    // Accepted only because the laenge minimum is now 6; with position 0 it would have been
    // clamped to 12.
    f().SpinEdit4->setValue(6);
    EXPECT_EQ(f().SpinEdit4->value(), 6);
    // Back to the centre: the length is brought up into its range again.
    f().ComboBox2->setCurrentIndex(0);
    emit f().ComboBox2->activated(0);
    // The laenge value of 6 lies below the restored minimum of 12 and comes back as 12.
    EXPECT_EQ(Lesen(f()), (Grenzen{12, 8, 16, 12, 12, 16}));
    test::Anklicken(f().CheckBox5);
    // Unchecking returns the values to 8 as well, not only the ranges.
    EXPECT_EQ(Lesen(f()), (Grenzen{8, 4, 16, 8, 4, 12}));
    // Without four players the position changes nothing.
    f().ComboBox2->setCurrentIndex(3);
    emit f().ComboBox2->activated(3);
    EXPECT_EQ(Lesen(f()), (Grenzen{8, 4, 16, 8, 4, 12}));
}

// Each case writes the h, m and s fields, expects the total in seconds, records it into the
// options and shows it again in normalised form, e.g. 99/99/99 gives 356400 + 5940 + 99 = 362439
// seconds, shown as 100 h, 40 min (2439 / 60) and 39 s.
TEST_F(Optionenseite, BedenkzeitHinUndZurueck) {
    struct Fall {
        QString h, m, s;
        int32_t sekunden;
        QString zeigtH, zeigtM, zeigtS;
    };
    const std::vector<Fall> faelle{
        {"1", "75", "0", 8100, "2", "15", "0"},
        {"0", "5", "0", 300, "0", "5", "0"},
        {"", "x", "07", 7, "0", "0", "7"},  // not a number counts as 0
        {"99", "99", "99", 362439, "100", "40", "39"},
    };
    for (const Fall& fall : faelle) {
        f().Edit5->setText(fall.h);
        f().Edit6->setText(fall.m);
        f().Edit7->setText(fall.s);
        // Bedenkzeitaufnehmen reads the three fields directly, e.g. 1 h 75 min = 3600 + 4500 =
        // 8100.
        EXPECT_EQ(f().Bedenkzeitaufnehmen(), fall.sekunden);
        f().SpielOptionenAufnehmen();
        EXPECT_EQ(k_.SpielOptionen.Bedenkzeit, fall.sekunden);
        // Writing the options back splits the stored seconds again, so 75 minutes comes back as 2
        // h 15 min and "07" comes back as "7".
        f().SpielOptionenAbgeben();
        EXPECT_EQ(f().Edit5->text(), fall.zeigtH);
        EXPECT_EQ(f().Edit6->text(), fall.zeigtM);
        EXPECT_EQ(f().Edit7->text(), fall.zeigtS);
    }
}

// Edit5 to Edit8 keep only digits: typing "a1-b 2c" drops the letters, the minus sign and the
// space and leaves "12", and Backspace then removes the last digit.
TEST_F(Optionenseite, ZeitfelderNehmenNurZiffern) {
    Reiter(5);
    for (QLineEdit* feld : {f().Edit5, f().Edit6, f().Edit7, f().Edit8}) {
        feld->clear();
        QTest::keyClicks(feld, "a1-b 2c");
        EXPECT_EQ(feld->text(), "12") << feld->objectName().toStdString();
        QTest::keyClick(feld, Qt::Key_Backspace);
        EXPECT_EQ(feld->text(), "1");
    }
}

TEST_F(Optionenseite, JedesFeldHinUndZurueck) {
    // Every field away from its default; controls then record give it back.
    TSpielOptionen o = test::AlleFelderVerschieden();
    k_.SpielOptionen = o;
    f().SpielOptionenAbgeben();
    k_.SpielOptionen = SpielOptionenStandard();
    k_.SpielOptionen.Zufall = o.Zufall;
    k_.SpielOptionen.BrettAnzahl = o.BrettAnzahl;
    // Only Zufall and BrettAnzahl are taken from o before recording; every other field must come
    // from the controls that SpielOptionenAbgeben filled.
    f().SpielOptionenAufnehmen();
    o.Startwert = o.Zufall.x;  // taken from the generator
    EXPECT_EQ(SpielOptionenSchreiben(k_.SpielOptionen), SpielOptionenSchreiben(o));
    // SpinEdit2's maximum follows SpinEdit6, as TeamanzahlBegrenztDenTeamwaehler shows, so this 4
    // comes from the options shown above.
    EXPECT_EQ(f().SpinEdit2->maximum(), 4);
}

TEST_F(Optionenseite, FarbRegelBleibtOhneWahlUndMitspielerSchaltetSie) {
    // Auto-exclusive radio buttons refuse to uncheck the checked one, so exclusivity is switched
    // off to leave both unchecked, and it is restored afterwards.
    f().RadioButton1->setAutoExclusive(false);
    f().RadioButton1->setChecked(false);
    f().RadioButton2->setChecked(false);
    k_.SpielOptionen.FarbRegel = 1;
    f().SpielOptionenAufnehmen();
    EXPECT_EQ(k_.SpielOptionen.FarbRegel, 1);
    f().RadioButton1->setAutoExclusive(true);

    Reiter(1);
    // Checked first without a click, so the first click unchecks CheckBox12 and disables both
    // colour buttons, and the second click enables them again.
    f().CheckBox12->setChecked(true);
    test::Anklicken(f().CheckBox12);
    EXPECT_FALSE(f().RadioButton1->isEnabled());
    EXPECT_FALSE(f().RadioButton2->isEnabled());
    test::Anklicken(f().CheckBox12);
    EXPECT_TRUE(f().RadioButton1->isEnabled());
}

// Lowering SpinEdit6 from 4 to 3 lowers SpinEdit2's maximum to 3, and its value of 4 is clamped
// down to 3.
TEST_F(Optionenseite, TeamanzahlBegrenztDenTeamwaehler) {
    f().SpinEdit6->setValue(4);
    f().SpinEdit2->setValue(4);
    f().SpinEdit6->setValue(3);
    EXPECT_EQ(f().SpinEdit2->maximum(), 3);
    EXPECT_EQ(f().SpinEdit2->value(), 3);
}

TEST_F(Optionenseite, FertigUndZuruecksetzen) {
    Reiter(3);
    f().SpinEdit5->setValue(7);
    // SpeedButton11 records the controls into the options and leaves the page for GroupBox1.
    QTest::mouseClick(f().SpeedButton11, Qt::LeftButton);
    EXPECT_EQ(k_.SpielOptionen.ComputerAnzahl, 7);
    EXPECT_EQ(f().sichtbareSeite(), f().GroupBox1);

    // "Zurücksetzen": No keeps everything, Yes takes the defaults with their generator.
    QTest::mouseClick(f().SpeedButton16, Qt::LeftButton);
    Dialoge d;
    // The scripted answers are used in the order the dialogs open: the first reset question gets
    // No and the second gets Yes.
    d.Knopf(QMessageBox::No);
    d.Knopf(QMessageBox::Yes);
    QTest::mouseClick(f().SpeedButton18, Qt::LeftButton);
    // Only the first click has happened so far, so exactly one question has been seen, and the No
    // answer has kept ComputerAnzahl at 7.
    ASSERT_EQ(d.gesehen().size(), 1u);
    EXPECT_EQ(d.gesehen()[0].titel, "Spieleinstellungen zurücksetzen");
    EXPECT_EQ(d.gesehen()[0].text, "Wollen Sie wirklich die Spieleinstellungen zurücksetzen?");
    EXPECT_EQ(d.gesehen()[0].symbol, QMessageBox::Question);
    EXPECT_EQ(d.gesehen()[0].standard, QMessageBox::No);
    EXPECT_EQ(k_.SpielOptionen.ComputerAnzahl, 7);
    QTest::mouseClick(f().SpeedButton18, Qt::LeftButton);
    EXPECT_EQ(SpielOptionenSchreiben(k_.SpielOptionen),
              SpielOptionenSchreiben(SpielOptionenStandard()));
    // 3 is SpinEdit5's default, as BereicheUndVorgabenDerSteuerelemente also expects; the page
    // stays on GroupBox7.
    EXPECT_EQ(f().SpinEdit5->value(), 3);
    EXPECT_EQ(f().sichtbareSeite(), f().GroupBox7);
}

TEST_F(Optionenseite, ListenInBeidenSprachen) {
    struct Fall {
        QComboBox* box;
        QStringList deutsch;
        QStringList englisch;
    };
    const std::vector<Fall> faelle{
        {f().ComboBox1, {"Bauer bleibt stehen", "Umwandeln"}, {"Pawn stands still", "Promote"}},
        {f().ComboBox3,
         {"Frei wählbar", "Vom anderen Brett nehmen"},
         {"Free choice", "Take from other board"}},
        {f().ComboBox2,
         {"Mitte", "Links", "Rechts", "Nebeneinander", "Kreuz"},
         {"Center", "Left", "Right", "Side by side", "Cross"}},
        {f().ComboBox5,
         {"vom Brett nehmen", "stehenlassen", "konvertieren"},
         {"take away from board", "leave alone", "promote"}},
    };
    // Collects the item texts of a box in index order.
    auto Eintraege = [](QComboBox* box) {
        QStringList l;
        for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
        return l;
    };
    for (const Fall& fall : faelle) EXPECT_EQ(Eintraege(fall.box), fall.deutsch);
    EXPECT_EQ(f().ComboBox4->count(), 12);
    EXPECT_EQ(f().ComboBox4->itemText(11), "Zufällige");

    // An English "option" fills the lists in English at start.
    k_.ProgrammOptionen.sprache = 1;
    f().close();
    TAnwendungsKontext englisch;
    TForm1 g(englisch);
    // Same order as faelle, so index i pairs each box of the new window with its English list.
    const std::vector<QComboBox*> boxen{g.ComboBox1, g.ComboBox3, g.ComboBox2, g.ComboBox5};
    for (size_t i = 0; i < boxen.size(); ++i) EXPECT_EQ(Eintraege(boxen[i]), faelle[i].englisch);
    EXPECT_EQ(g.ComboBox4->itemText(4), "Cyclic High-Order");
}

TEST_F(Optionenseite, BereicheUndVorgabenDerSteuerelemente) {
    struct Fall {
        QSpinBox* feld;
        int min, max, wert;
        bool tippbar;
    };
    const std::vector<Fall> faelle{
        {f().SpinEdit5, 0, 256, 3, true}, {f().SpinEdit6, 2, 4, 2, false},
        {f().SpinEdit7, 0, 16, 0, false}, {f().SpinEdit1, 2, 256, 4, true},
        {f().SpinEdit2, 1, 2, 1, false},
    };
    for (const Fall& fall : faelle) {
        const std::string name = fall.feld->objectName().toStdString();
        EXPECT_EQ(fall.feld->minimum(), fall.min) << name;
        EXPECT_EQ(fall.feld->maximum(), fall.max) << name;
        EXPECT_EQ(fall.feld->value(), fall.wert) << name;
        // The spin box's inner line edit; tippbar means it is not read-only, so the value can be
        // typed as well as stepped.
        EXPECT_EQ(!fall.feld->findChild<QLineEdit*>()->isReadOnly(), fall.tippbar) << name;
    }
    EXPECT_EQ(f().ScrollBar1->minimum(), 500);
    EXPECT_EQ(f().ScrollBar1->maximum(), 1200);
    EXPECT_EQ(f().ScrollBar1->singleStep(), 100);
    EXPECT_EQ(f().ScrollBar1->value(), 1000);
    EXPECT_EQ(f().PageControl1->count(), 7);
    const QStringList reiter{"Spiel",        "Tandem",     "Viererschach", "Computer",
                             "Mannschaften", "Bedenkzeit", "Variationen"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f().PageControl1->tabText(i), reiter[i]);
    // Aktivieren switches every one of the seven tab pages off and then on again.
    f().Aktivieren(false);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(f().PageControl1->widget(i)->isEnabled());
    f().Aktivieren(true);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(f().PageControl1->widget(i)->isEnabled());
}

}  // namespace
}  // namespace zorvan
