/*
 * Builds the options dialog's seven tabs in code and moves the program options between its
 * controls and the context. A table pairs each of eighteen check boxes with a boolean switch, so
 * copying in either direction is one loop. The constructor builds the widgets, fills the design
 * and language lists, then shows the current options. Each non-spontaneous show shows the options
 * again and refills the profile list. Fertig writes the controls back before accepting, while
 * Abbrechen only rejects. An event filter turns mouse and key releases on the profile list into a
 * row passed to profilGewaehlt.
 */
#include "app/form3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/fensterhilfe.h"
#include "lobby/profile.h"

namespace zorvan {

namespace {

// One row per language, chosen by Sprache. The position of a name is the brettDesign value, so
// both rows must keep the same order and length.
constexpr std::array<std::array<std::string_view, 8>, 2> Designs{{
    {"Metall", "Ozean", "Erde", "Kamin", "Wald", "Beige", "Experiment", "Ruine"},
    {"Metal", "Ocean", "Earth", "Fireplace", "Forest", "Beige", "Experiment", "Ruin"},
}};

// Each check box and the switch of the program options it edits.
struct THaken {
    // Member pointer to the TForm3 field that holds the box, so the table can be constexpr and is
    // resolved for each dialog through this->*feld.
    QCheckBox* TForm3::*feld;
    // Member pointer to the switch in TProgrammOptionen that Abgeben reads and Aufnehmen writes.
    bool TProgrammOptionen::*schalter;
};

// Read in both directions by Abgeben and Aufnehmen. Adding a check box needs one entry here, and
// its widget must already exist after Aufbauen, because both loops dereference it.
constexpr std::array<THaken, 18> Haken{{
    {&TForm3::CheckBox1, &TProgrammOptionen::markierungen},
    {&TForm3::CheckBox2, &TProgrammOptionen::vollbild},
    {&TForm3::CheckBox9, &TProgrammOptionen::informationenLinks},
    {&TForm3::CheckBox13, &TProgrammOptionen::bewertungAusblenden},
    {&TForm3::CheckBox14, &TProgrammOptionen::zeitanzeigeOben},
    {&TForm3::CheckBox18, &TProgrammOptionen::uhrAmRand},
    {&TForm3::CheckBox17, &TProgrammOptionen::uhrAmBrett},
    {&TForm3::CheckBox16, &TProgrammOptionen::figurensimulation},
    {&TForm3::CheckBox5, &TProgrammOptionen::eigenerReiterBeimZug},
    {&TForm3::CheckBox8, &TProgrammOptionen::letztenZugMarkieren},
    {&TForm3::CheckBox10, &TProgrammOptionen::moeglicheZuegeAnzeigen},
    {&TForm3::CheckBox4, &TProgrammOptionen::geraeusche},
    {&TForm3::CheckBox12, &TProgrammOptionen::stimme},
    {&TForm3::CheckBox7, &TProgrammOptionen::automatischSpeichern},
    {&TForm3::CheckBox11, &TProgrammOptionen::kurzeNotation},
    {&TForm3::CheckBox15, &TProgrammOptionen::kiSichererModus},
    {&TForm3::CheckBox6, &TProgrammOptionen::alsZuschauer},
    {&TForm3::CheckBox3, &TProgrammOptionen::zumLetztenZugSpringen},
}};

// Tab positions follow the order in which Aufbauen adds the pages: Spieler first, Netzwerk sixth.
// Reordering the tabs means changing these.
constexpr int ReiterSpieler = 0;
constexpr int ReiterNetzwerk = 5;

// The picture in the first column of a profile row: a small figure.
QIcon ProfilBild() {
    QPixmap bild(16, 16);
    // A new QPixmap holds uninitialised pixels, so it is cleared to transparent before the figure
    // is drawn.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QColor(0x30, 0x40, 0x70));
    maler.setBrush(QColor(0x60, 0x80, 0xC0));
    maler.drawEllipse(QRectF(5, 1, 6, 6));
    maler.drawRoundedRect(QRectF(2.5, 8, 11, 7), 3, 3);
    return QIcon(bild);
}

}  // namespace

TForm3::TForm3(TAnwendungsKontext& kontext, QWidget* parent) : QDialog(parent), kontext_(kontext) {
    // The default handler makes the chosen row the context's profile. It is set before anything
    // can emit a choice, and callers may replace it.
    profilGewaehlt = [this](int32_t zeile) { ProfilWaehlen(kontext_, zeile); };
    Aufbauen();
    // The window's creation.
    Vorbereiten();
    // Abgeben follows Vorbereiten because it clamps brettDesign against ComboBox1's count, which
    // is zero until the design list is filled.
    Abgeben();
}

void TForm3::Aufbauen() {
    setObjectName("Form3");
    setWindowTitle("Optionen");
    auto* spalte = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    spalte->addWidget(PageControl1, 1);

    // Creates one page with a top-aligned grid and adds it as a tab. The call order here fixes the
    // tab indices that ReiterSpieler and ReiterNetzwerk rely on.
    auto reiter = [this](const char* name, const char* titel) {
        auto* seite = new QWidget(PageControl1);
        seite->setObjectName(name);
        PageControl1->addTab(seite, Utf8(titel));
        auto* raster = new QGridLayout(seite);
        raster->setAlignment(Qt::AlignTop);
        return std::pair{seite, raster};
    };
    // Puts each widget on its own row across both columns from zeile and returns the next free
    // row, e.g. eight boxes from row 2 fill rows 2 to 9 and return 10.
    auto untereinander = [](QGridLayout* raster, int zeile, std::initializer_list<QWidget*> liste) {
        for (QWidget* w : liste) raster->addWidget(w, zeile++, 0, 1, 2);
        return zeile;
    };

    {
        auto [s, r] = reiter("TabSheet1", "Spieler");
        Label2 = NeueBeschriftung(s, "Label2", "Sprache");
        ComboBox2 = new QComboBox(s);
        ComboBox2->setObjectName("ComboBox2");
        ListView2 = new QTreeWidget(s);
        ListView2->setObjectName("ListView2");
        ListView2->setColumnCount(3);
        ListView2->setHeaderLabels({"Spieler", "Spiele", "ELO"});
        ListView2->setRootIsDecorated(false);
        // One whole row at a time and no editing, so a click or an arrow key always stands for one
        // profile row.
        ListView2->setSelectionMode(QAbstractItemView::SingleSelection);
        ListView2->setSelectionBehavior(QAbstractItemView::SelectRows);
        ListView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ListView2->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        ListView2->header()->setStretchLastSection(false);
        SpeedButton1 = new QPushButton(Utf8("Profil hinzufügen"), s);
        SpeedButton1->setObjectName("SpeedButton1");
        r->addWidget(Label2, 0, 0);
        r->addWidget(ComboBox2, 0, 1);
        r->addWidget(ListView2, 1, 0, 1, 2);
        r->addWidget(SpeedButton1, 2, 0, 1, 2);
    }
    {
        auto [s, r] = reiter("TabSheet2", "Oberfläche");
        Label1 = NeueBeschriftung(s, "Label1", "Design");
        ComboBox1 = new QComboBox(s);
        ComboBox1->setObjectName("ComboBox1");
        Label3 = NeueBeschriftung(s, "Label3", "Maximale Anzahl Bretter pro Reiter");
        SpinEdit1 = new QSpinBox(s);
        SpinEdit1->setObjectName("SpinEdit1");
        // Abgeben's setValue clamps a stored board count outside 1 to 4 into this range.
        SpinEdit1->setRange(1, 4);
        CheckBox1 = NeuerHaken(s, "CheckBox1", "Markierungen anzeigen");
        CheckBox2 = NeuerHaken(s, "CheckBox2", "Vollbild");
        CheckBox9 = NeuerHaken(s, "CheckBox9", "Informationen nach links");
        CheckBox13 = NeuerHaken(s, "CheckBox13", "Bewertung ausblenden");
        CheckBox14 = NeuerHaken(s, "CheckBox14", "Zeitanzeige oben im Menü");
        CheckBox18 = NeuerHaken(s, "CheckBox18", "Uhr am Rand");
        CheckBox17 = NeuerHaken(s, "CheckBox17", "Uhr am Brett");
        CheckBox16 = NeuerHaken(s, "CheckBox16", "Figurensimulation");
        r->addWidget(Label1, 0, 0);
        r->addWidget(ComboBox1, 0, 1);
        r->addWidget(Label3, 1, 0);
        r->addWidget(SpinEdit1, 1, 1);
        untereinander(r, 2,
                      {CheckBox1, CheckBox2, CheckBox9, CheckBox13, CheckBox14, CheckBox18,
                       CheckBox17, CheckBox16});
    }
    {
        auto [s, r] = reiter("TabSheet3", "Spiel");
        CheckBox5 = NeuerHaken(s, "CheckBox5", "Zum eigenen Reiter zurückkehren, sobald man am Zug ist");
        CheckBox8 = NeuerHaken(s, "CheckBox8", "Den letzten Zug markieren");
        CheckBox10 = NeuerHaken(s, "CheckBox10", "Mögliche Züge und Hilfen auf dem Brett anzeigen");
        untereinander(r, 0, {CheckBox5, CheckBox8, CheckBox10});
    }
    {
        auto [s, r] = reiter("TabSheet4", "Geräusche");
        CheckBox4 = NeuerHaken(s, "CheckBox4", "An");
        CheckBox12 = NeuerHaken(s, "CheckBox12", "Stimme");
        untereinander(r, 0, {CheckBox4, CheckBox12});
    }
    {
        auto [s, r] = reiter("TabSheet5", "Extras");
        CheckBox7 = NeuerHaken(s, "CheckBox7", "Alle Partien automatisch speichern");
        CheckBox11 = NeuerHaken(s, "CheckBox11", "Kurze Notation");
        CheckBox15 = NeuerHaken(s, "CheckBox15", "Computer-KI im sicheren Modus ausführen");
        // The box stays in the Haken table although hidden, so its switch is shown and taken back
        // unchanged.
        CheckBox15->setVisible(false);
        untereinander(r, 0, {CheckBox7, CheckBox11, CheckBox15});
    }
    {
        auto [s, r] = reiter("TabSheet6", "Netzwerk");
        CheckBox6 = NeuerHaken(s, "CheckBox6", "Als Zuschauer einklinken");
        untereinander(r, 0, {CheckBox6});
    }
    {
        auto [s, r] = reiter("TabSheet7", "Analyse");
        CheckBox3 = NeuerHaken(s, "CheckBox3", "Zum Brett springen, wo der letzte Zug getan wurde");
        untereinander(r, 0, {CheckBox3});
    }

    auto* knoepfe = new QHBoxLayout;
    BitBtn1 = new QPushButton("Fertig", this);
    BitBtn1->setObjectName("BitBtn1");
    // The default button, so Enter finishes the dialog through BitBtn1Click.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton("Abbrechen", this);
    BitBtn2->setObjectName("BitBtn2");
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    spalte->addLayout(knoepfe);
    resize(580, 420);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm3::SpeedButton1Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm3::PageControl1Change);
    // Mouse events reach the list's viewport and key events reach the list itself, so the filter
    // is installed on both.
    ListView2->viewport()->installEventFilter(this);
    ListView2->installEventFilter(this);
}

void TForm3::Vorbereiten() {
    ComboBox1->clear();
    // Design names follow the context's language, while the language list is fixed. The design
    // index is capped at 7, the last entry.
    for (std::string_view name : Designs[Sprache(kontext_)]) ComboBox1->addItem(Utf8(name));
    ComboBox2->clear();
    ComboBox2->addItems({"Deutsch", "English"});
    ComboBox1->setCurrentIndex(std::min<int>(kontext_.ProgrammOptionen.brettDesign, 7));
}

void TForm3::Abgeben() {
    const TProgrammOptionen& o = kontext_.ProgrammOptionen;
    // Any language other than 1 shows the first entry.
    ComboBox2->setCurrentIndex(o.sprache == 1 ? 1 : 0);
    ComboBox1->setCurrentIndex(std::min<int>(o.brettDesign, ComboBox1->count() - 1));
    SpinEdit1->setValue(o.bretterProReiter);
    for (const THaken& h : Haken) (this->*h.feld)->setChecked(o.*h.schalter);
}

void TForm3::Aufnehmen() {
    TProgrammOptionen& o = kontext_.ProgrammOptionen;
    o.spielerName.clear();
    // A list with nothing chosen (-1) leaves the stored value unchanged.
    if (ComboBox2->currentIndex() >= 0) o.sprache = static_cast<uint8_t>(ComboBox2->currentIndex());
    if (ComboBox1->currentIndex() >= 0)
        o.brettDesign = static_cast<uint8_t>(ComboBox1->currentIndex());
    o.bretterProReiter = static_cast<uint8_t>(SpinEdit1->value());
    // The reverse of Abgeben's loop: each switch takes its box's checked state.
    for (const THaken& h : Haken) o.*h.schalter = (this->*h.feld)->isChecked();
}

void TForm3::Aktualisieren() {
    ListView2->clear();
    const QIcon bild = ProfilBild();
    // The list is rebuilt from scratch, and all rows share one icon. A ProfilIndex outside the
    // rows leaves no row current.
    for (const TProfilZeile& z : ProfilZeilen(kontext_.Profilliste)) {
        auto* zeile = new QTreeWidgetItem(ListView2, {Utf8(z.name), Utf8(z.spiele), Utf8(z.elo)});
        zeile->setIcon(0, bild);
    }
    if (kontext_.ProfilIndex >= 0 && kontext_.ProfilIndex < ListView2->topLevelItemCount())
        ListView2->setCurrentItem(ListView2->topLevelItem(kontext_.ProfilIndex));
}

bool TForm3::NeuesProfil() {
    // The list is refreshed only when a profile was actually made.
    const bool neu = zorvan::NeuesProfil(kontext_, NamensFrage(this), MeldungUeber(this));
    if (neu) Aktualisieren();
    return neu;
}

bool TForm3::profilueberwachung() {
    const bool da = zorvan::profilueberwachung(kontext_, NamensFrage(this), MeldungUeber(this));
    if (da) Aktualisieren();
    return da;
}

void TForm3::Einfrieren(bool eingefroren) {
    // Disabling a page disables every widget on it, but its tab can still be opened.
    PageControl1->widget(ReiterSpieler)->setEnabled(!eingefroren);
    PageControl1->widget(ReiterNetzwerk)->setEnabled(!eingefroren);
}

void TForm3::BitBtn1Click() {
    // The options are written before accept closes the dialog.
    Aufnehmen();
    accept();
}

void TForm3::BitBtn2Click() {
    // Edited controls are not written back. Abgeben replaces them on the next show.
    reject();
}

void TForm3::SpeedButton1Click() {
    NeuesProfil();
}

void TForm3::ZeileWaehlen(int32_t zeile) {
    // Passes the row, or -1 for none, only when a handler is set.
    if (profilGewaehlt) profilGewaehlt(zeile);
}

// Called from eventFilter with the row under the mouse. indexAt gives row -1 in empty space, which
// the check below handles.
void TForm3::ListView2Click(int32_t zeile) {
    // A click below the rows leaves no row selected.
    if (zeile < 0 || zeile >= ListView2->topLevelItemCount()) {
        ListView2->clearSelection();
        ListView2->setCurrentItem(nullptr);
        ZeileWaehlen(-1);
        return;
    }
    ListView2->setCurrentItem(ListView2->topLevelItem(zeile));
    ZeileWaehlen(zeile);
}

void TForm3::ListView2KeyUp(int taste) {
    // On key release the arrow key has already moved the selection, so the row now selected is
    // reported, or -1 if none. Other keys are ignored.
    if (!Pfeiltaste(taste)) return;
    const QList<QTreeWidgetItem*> auswahl = ListView2->selectedItems();
    ZeileWaehlen(auswahl.isEmpty() ? -1 : ListView2->indexOfTopLevelItem(auswahl.front()));
}

void TForm3::PageControl1Change() {
    // Coming back to the Spieler tab marks the context's current profile row again, so the
    // highlight matches ProfilIndex.
    if (PageControl1->currentIndex() != ReiterSpieler) return;
    if (kontext_.ProfilIndex >= 0 && kontext_.ProfilIndex < ListView2->topLevelItemCount())
        ListView2->setCurrentItem(ListView2->topLevelItem(kontext_.ProfilIndex));
}

void TForm3::FormShow() {
    // The options are shown first, then the profile list is rebuilt with the current profile
    // marked.
    Abgeben();
    Aktualisieren();
}

void TForm3::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Spontaneous show events come from the window system, e.g. restoring a minimised window. Only
    // shows made by the program reload the controls, so such a restore keeps unsaved edits.
    if (!ereignis->spontaneous()) FormShow();
}

bool TForm3::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ListView2->viewport() && ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::LeftButton)
            ListView2Click(ListView2->indexAt(maus->position().toPoint()).row());
    } else if (objekt == ListView2 && ereignis->type() == QEvent::KeyRelease) {
        ListView2KeyUp(static_cast<QKeyEvent*>(ereignis)->key());
    }
    // The event is always passed on, so the list still handles its own clicks and keys.
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace zorvan
