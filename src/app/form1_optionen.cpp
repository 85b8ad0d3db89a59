// The game options page: the lists, the mapping between `SpielOptionen` and
// the controls, and the board-size limits.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

#include "app/form1.h"
#include "lobby/lobbytexte.h"
#include "rules/vokabular.h"

namespace zorvan {

namespace {

// Index in ComboBox2's arrangement list that Groessengrenzen treats as side by side, the one
// arrangement that lets a four-player board be shorter than 12.
inline constexpr int AufstellungNebeneinander = 3;

// Clears the box before adding, so calling it again replaces the entries instead of appending to
// them; each entry is turned from UTF-8 bytes with its explicit length.
template <size_t N>
void ListeFuellen(QComboBox* box, const std::array<TText, N>& eintraege) {
    box->clear();
    for (TText t : eintraege)
        box->addItem(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
}

// currentIndex is -1 when the box is empty or nothing is chosen; the max turns that into 0, so the
// option then takes the first entry.
uint8_t Auswahl(const QComboBox* box) {
    return static_cast<uint8_t>(std::max(box->currentIndex(), 0));
}

// A stored index at or past the end of the list falls back to the first entry, e.g. 5 in a
// four-entry list selects entry 0.
void AuswahlSetzen(QComboBox* box, int index) {
    box->setCurrentIndex(index < box->count() ? index : 0);
}

// A time field as a whole number; 0 when it is empty or no number.
int32_t Zahl(const QLineEdit* feld) {
    // toInt fails on empty or non-numeric text and leaves ok false; negative numbers are also read
    // as 0, e.g. "abc" and "-5" give 0, "90" gives 90.
    bool ok = false;
    const int32_t wert = feld->text().toInt(&ok);
    return ok && wert >= 0 ? wert : 0;
}

}  // namespace

// Any language value other than 1 uses text set 0. Of the five refilled boxes, only ComboBox1 and
// ComboBox2 are put back on their first entry here.
void TForm1::ListenFuellen() {
    const int s = kontext_.ProgrammOptionen.sprache == 1 ? 1 : 0;
    ListeFuellen(ComboBox1, BauerKommtDurchText[s]);
    ListeFuellen(ComboBox3, NeueFigurText[s]);
    ListeFuellen(ComboBox2, AufstellungText[s]);
    ListeFuellen(ComboBox5, BesiegteFigurenText[s]);
    ListeFuellen(ComboBox4, VerwandlungText[s]);
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
}

// Copies every control into the context's SpielOptionen; SpielOptionenAbgeben is its counterpart
// and must be kept in step when a control is added.
void TForm1::SpielOptionenAufnehmen() {
    TSpielOptionen& o = kontext_.SpielOptionen;
    o.Tandem = CheckBox3->isChecked();
    o.Viererschach = CheckBox5->isChecked();
    o.Zauberschach = CheckBox4->isChecked();
    o.Rollenspiel = CheckBox18->isChecked();
    o.FarbenUmkehren = CheckBox7->isChecked() ? 1 : 0;
    o.Breite = static_cast<int16_t>(SpinEdit3->value());
    o.Laenge = static_cast<int16_t>(SpinEdit4->value());
    o.MattEinsetzen = CheckBox6->isChecked();
    o.NurVerbuendetesMaterial = CheckBox8->isChecked();
    o.BauerKommtDurch = Auswahl(ComboBox1);
    o.NeueFigur = Auswahl(ComboBox3);
    o.ErhaeltSelbst = CheckBox11->isChecked();
    o.ErhaeltMitspieler = CheckBox12->isChecked();
    // With neither radio button checked, FarbRegel keeps the value it already had.
    if (RadioButton1->isChecked()) o.FarbRegel = 0;
    if (RadioButton2->isChecked()) o.FarbRegel = 1;
    o.Aufstellung = Auswahl(ComboBox2);
    o.BesiegteFiguren = Auswahl(ComboBox5);
    o.Teamzusammenhalt = CheckBox16->isChecked();
    o.Spielstaerke = static_cast<int16_t>(ScrollBar1->value());
    o.ComputerAnzahl = SpinEdit5->value();
    o.TeamAnzahl = static_cast<uint8_t>(SpinEdit6->value());
    o.Ausgleichen = CheckBox9->isChecked() ? 1 : 0;
    o.Durchmischen = CheckBox21->isChecked();
    // Bedenkzeitaufnehmen has already capped the sum at BedenkzeitMaximum.
    o.Bedenkzeit = Bedenkzeitaufnehmen();
    // At the largest time (typed hours past it are lowered to it) the fields
    // show what was taken.
    if (o.Bedenkzeit == BedenkzeitMaximum) BedenkzeitEinfuellen(o.Bedenkzeit);
    o.Zeitbonus = Zahl(Edit8);
    o.EigeneSchlagbar = CheckBox10->isChecked();
    o.NurBetretbareSichtbar = CheckBox13->isChecked();
    o.OhneSchach = CheckBox14->isChecked();
    o.Explodieren = CheckBox15->isChecked();
    o.StartVerbreitern = CheckBox17->isChecked();
    o.Zylinder = CheckBox19->isChecked();
    o.StartMischen = CheckBox20->isChecked();
    o.Reichweite = static_cast<int16_t>(SpinEdit7->value());
    o.Verwandlung = Auswahl(ComboBox4);
    o.Startwert = o.Zufall.x;
}

// Writes SpielOptionen into the controls. The order matters: the four-player switch and the
// arrangement are set before Groessengrenzen, and the limits are set before width and length.
void TForm1::SpielOptionenAbgeben() {
    const TSpielOptionen& o = kontext_.SpielOptionen;
    CheckBox3->setChecked(o.Tandem);
    CheckBox5->setChecked(o.Viererschach);
    CheckBox4->setChecked(o.Zauberschach);
    CheckBox18->setChecked(o.Rollenspiel);
    CheckBox7->setChecked(o.FarbenUmkehren != 0);
    CheckBox6->setChecked(o.MattEinsetzen);
    CheckBox8->setChecked(o.NurVerbuendetesMaterial);
    AuswahlSetzen(ComboBox1, o.BauerKommtDurch);
    AuswahlSetzen(ComboBox3, o.NeueFigur);
    CheckBox11->setChecked(o.ErhaeltSelbst);
    CheckBox12->setChecked(o.ErhaeltMitspieler);
    if (o.FarbRegel == 0) RadioButton1->setChecked(true);
    if (o.FarbRegel == 1) RadioButton2->setChecked(true);
    // Enables or disables the two colour-rule buttons to match the CheckBox12 state just set.
    CheckBox12Click();
    AuswahlSetzen(ComboBox2, o.Aufstellung);
    AuswahlSetzen(ComboBox5, o.BesiegteFiguren);
    CheckBox16->setChecked(o.Teamzusammenhalt);
    ScrollBar1->setValue(o.Spielstaerke);
    SpinEdit5->setValue(o.ComputerAnzahl);
    SpinEdit6->setValue(o.TeamAnzahl);
    CheckBox9->setChecked(o.Ausgleichen != 0);
    CheckBox21->setChecked(o.Durchmischen);
    BedenkzeitEinfuellen(o.Bedenkzeit);
    Edit8->setText(QString::number(o.Zeitbonus));
    CheckBox10->setChecked(o.EigeneSchlagbar);
    CheckBox13->setChecked(o.NurBetretbareSichtbar);
    CheckBox14->setChecked(o.OhneSchach);
    CheckBox15->setChecked(o.Explodieren);
    CheckBox17->setChecked(o.StartVerbreitern);
    CheckBox19->setChecked(o.Zylinder);
    CheckBox20->setChecked(o.StartMischen);
    SpinEdit7->setValue(o.Reichweite);
    AuswahlSetzen(ComboBox4, o.Verwandlung);
    // Sets the width and length ranges for the four-player switch and arrangement just shown,
    // leaving the values alone, so the next two calls clamp against the right limits.
    Groessengrenzen(false);
    SpinEdit3->setValue(o.Breite);  // brought into the limits by the field
    SpinEdit4->setValue(o.Laenge);
    // Caps SpinEdit2 at the team count just put into SpinEdit6.
    SpinEdit6Change();
}

int32_t TForm1::Bedenkzeitaufnehmen() const {
    // Hours, minutes and seconds become seconds, e.g. 1, 30 and 15 give 3600 + 1800 + 15 = 5415,
    // then the result is capped at BedenkzeitMaximum.
    return std::min(Zahl(Edit5) * 3600 + Zahl(Edit6) * 60 + Zahl(Edit7), BedenkzeitMaximum);
}

void TForm1::BedenkzeitEinfuellen(int32_t sekunden) {
    // Negative times are shown as zero. For 5415 the fields get 1, 1815 / 60 = 30, and 15.
    const int32_t s = std::max(sekunden, 0);
    Edit5->setText(QString::number(s / 3600));
    Edit6->setText(QString::number(s % 3600 / 60));
    Edit7->setText(QString::number(s % 60));
}

// Width and length limits for the four-player switch and the arrangement.
// With four players the armies stand on all four sides: the length keeps the
// switch's minimum of 12 except side by side, where two rows of 6 suffice.
void TForm1::Groessengrenzen(bool feldwerteSetzen) {
    if (CheckBox5->isChecked()) {
        const bool nebeneinander = ComboBox2->currentIndex() == AufstellungNebeneinander;
        // With four players side by side the width runs 12 to 16 and the length 6 to 16; any other
        // arrangement gives a width of 8 to 16 and a length of 12 to 16.
        SpinEdit3->setRange(nebeneinander ? 12 : 8, 16);
        SpinEdit4->setRange(nebeneinander ? 6 : 12, 16);
    } else {
        SpinEdit3->setRange(4, 16);
        SpinEdit4->setRange(4, 12);
    }
    // The starting values (12 × 12 with four players, 8 × 8 without) lie inside every range set
    // above, so they are not clamped.
    if (feldwerteSetzen) {
        const int wert = CheckBox5->isChecked() ? 12 : 8;
        SpinEdit3->setValue(wert);
        SpinEdit4->setValue(wert);
    }
}

void TForm1::CheckBox5Click() {
    // Turning the switch on sets the general four-player ranges and 12 × 12. Then ComboBox2Change
    // narrows the ranges for the current arrangement without changing the values.
    if (CheckBox5->isChecked()) {
        SpinEdit3->setRange(8, 16);
        SpinEdit4->setRange(12, 16);
        SpinEdit3->setValue(12);
        SpinEdit4->setValue(12);
        ComboBox2Change();
    } else {
        Groessengrenzen(true);
    }
}

void TForm1::ComboBox2Change() {
    // Without four players the arrangement does not affect the limits, so nothing is done.
    if (CheckBox5->isChecked()) Groessengrenzen(false);
}

void TForm1::SpinEdit6Change() {
    SpinEdit2->setMaximum(SpinEdit6->value());  // lowers the value when above
}

void TForm1::CheckBox12Click() {
    // A disabled radio button keeps its checked state, so SpielOptionenAufnehmen still reads the
    // colour rule while CheckBox12 is off.
    RadioButton1->setEnabled(CheckBox12->isChecked());
    RadioButton2->setEnabled(CheckBox12->isChecked());
}

void TForm1::Aktivieren(bool an) {
    // Enables or disables every page of PageControl1 together, along with all widgets on them.
    for (int i = 0; i < PageControl1->count(); ++i) PageControl1->widget(i)->setEnabled(an);
}

void TForm1::SpeedButton11Click() {
    // The options are taken before anything is sent, so a lobby receives the values now in the
    // controls.
    SpielOptionenAufnehmen();
    GroupBox7->hide();
    if (kontext_.Netzmodus == NetzLobby) {
        SeiteZeigen(GroupBox6);
        CheckBox2->setEnabled(true);
        SpinEdit2->setEnabled(true);
        if (spieleinstellungSenden) spieleinstellungSenden();
    } else {
        SeiteZeigen(GroupBox1);
    }
}

void TForm1::SpeedButton18Click() {
    // If the question is declined, both the options and the controls stay as they are.
    if (!Wirklich(Text(TextZuruecksetzenTitel), Text(TextZuruecksetzenFrage))) return;
    kontext_.SpielOptionen = SpielOptionenStandard();
    SpielOptionenAbgeben();
}

}  // namespace zorvan
