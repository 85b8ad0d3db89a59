// The main window's controls and pages, German captions as in the layout.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/fensterhilfe.h"
#include "app/form1.h"
#include "game/notationsmemo.h"
#include "lobby/lobbytexte.h"
#include "protocol/nachrichten.h"

namespace zorvan {

namespace {

// The widget is built with the given arguments followed by the parent as its last constructor
// argument. For example, Neu<QLineEdit>(g, "Edit3", QString("x")) calls QLineEdit(QString("x"),
// g). The object name is set afterwards, and findChild looks controls up by it in
// HinweiseVerbinden.
template <typename W, typename... A>
W* Neu(QWidget* eltern, const char* name, A&&... argumente) {
    auto* w = new W(std::forward<A>(argumente)..., eltern);
    w->setObjectName(name);
    return w;
}

// A control with a caption given as UTF-8 text.
template <typename W>
W* MitText(QWidget* eltern, const char* name, const char* text) {
    // The caption is converted from UTF-8, so captions such as "Zurück" or "Über" keep their
    // umlauts.
    return Neu<W>(eltern, name, QString::fromUtf8(text));
}

// All buttons get at least 28 pixels of height here. KnopfSpalte raises this to 44 for the start
// and network pages.
QPushButton* Knopf(QWidget* eltern, const char* name, const char* text) {
    auto* k = MitText<QPushButton>(eltern, name, text);
    k->setMinimumHeight(28);
    return k;
}

QGroupBox* Seite(QWidget* eltern, const char* name, const char* titel) {
    return MitText<QGroupBox>(eltern, name, titel);
}

// The field takes at most two characters and is kept narrow. The hours field widens its limit to
// three afterwards.
QLineEdit* Zeitfeld(QWidget* eltern, const char* name, const char* text) {
    auto* feld = Neu<QLineEdit>(eltern, name, QString::fromUtf8(text));
    feld->setMaxLength(2);
    feld->setMaximumWidth(40);
    // Only the digits 0 to 9 (and deleting) pass.
    feld->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), feld));
    return feld;
}

// The list is flat, with no expand decoration, selects whole rows and cannot be edited in place.
// Its column count follows the number of header labels.
QTreeWidget* Liste(QWidget* eltern, const char* name, const QStringList& spalten) {
    auto* liste = Neu<QTreeWidget>(eltern, name);
    liste->setColumnCount(static_cast<int>(spalten.size()));
    liste->setHeaderLabels(spalten);
    liste->setRootIsDecorated(false);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return liste;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent, int minimum, int maximum, int wert, bool tippbar)
    : QSpinBox(parent) {
    setRange(minimum, maximum);
    setValue(wert);
    // When tippbar is false, typing into the number is blocked, but the arrows still step the
    // value within the range.
    lineEdit()->setReadOnly(!tippbar);
}

void TForm1::Aufbauen() {
    setObjectName("Form1");
    setWindowTitle("Zorvan");
    auto* mitte = new QWidget(this);
    mitte->setObjectName("Mitte");
    auto* raster = new QGridLayout(mitte);
    setCentralWidget(mitte);
    // All six builders run, and assign their GroupBox members, before the loop body starts, so
    // GroupBox1 is already set when compared. Every page shares cell (0,0) of the same grid, and
    // only the start page starts out visible.
    for (QWidget* seite : {StartseiteAufbauen(), NetzseiteAufbauen(), GastgeberseiteAufbauen(),
                           Teilnahmeseite(), LobbyAufbauen(), OptionenseiteAufbauen()}) {
        raster->addWidget(seite, 0, 0);
        seite->setVisible(seite == GroupBox1);
    }
    MenueAufbauen();
    // Plain text keeps status texts that contain angle brackets from being read as rich text.
    statusPanel_ = Neu<QLabel>(this, "StatusPanel");
    statusPanel_->setTextFormat(Qt::PlainText);
    statusBar()->setObjectName("StatusBar1");
    statusBar()->addWidget(statusPanel_, 1);
    statusBar()->setSizeGripEnabled(false);
    resize(720, 540);
    // The window may have no screen yet, and then the default position is kept. Otherwise the
    // window's centre is moved onto the centre of the available screen area.
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());  // centred on the screen
    // This runs last because it finds controls by object name, so every page and control must
    // already exist.
    HinweiseVerbinden();
}

namespace {

// Large buttons one below the other, centred in the height of the page.
void KnopfSpalte(QWidget* seite, std::initializer_list<QPushButton*> knoepfe) {
    // The stretches above and below the buttons share the spare height equally, which centres the
    // buttons vertically.
    auto* spalte = new QVBoxLayout(seite);
    spalte->addStretch();
    for (QPushButton* k : knoepfe) {
        k->setMinimumHeight(44);
        spalte->addWidget(k);
    }
    spalte->addStretch();
}

}  // namespace

QWidget* TForm1::StartseiteAufbauen() {
    GroupBox1 = Seite(this, "GroupBox1", "Spielauswahl");
    SpeedButton1 = Knopf(GroupBox1, "SpeedButton1", "Einzelspiel");
    SpeedButton2 = Knopf(GroupBox1, "SpeedButton2", "Netzwerkspiel");
    SpeedButton15 = Knopf(GroupBox1, "SpeedButton15", "Editor und Analyse");
    SpeedButton16 = Knopf(GroupBox1, "SpeedButton16", "Spieleinstellungen");
    KnopfSpalte(GroupBox1, {SpeedButton1, SpeedButton2, SpeedButton15, SpeedButton16});
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton15, &QPushButton::clicked, this, &TForm1::SpeedButton15Click);
    connect(SpeedButton16, &QPushButton::clicked, this, [this] { SeiteZeigen(GroupBox7); });
    return GroupBox1;
}

QWidget* TForm1::NetzseiteAufbauen() {
    GroupBox2 = Seite(this, "GroupBox2", "Netzwerkspiel");
    SpeedButton3 = Knopf(GroupBox2, "SpeedButton3", "Einleiten");
    SpeedButton4 = Knopf(GroupBox2, "SpeedButton4", "Teilnehmen");
    SpeedButton12 = Knopf(GroupBox2, "SpeedButton12", "Zurück");
    KnopfSpalte(GroupBox2, {SpeedButton3, SpeedButton4, SpeedButton12});
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SeiteZeigen(GroupBox5); });
    // When a refresh function is set, the open-games list is refreshed before the join page
    // appears. SpieleAktualisieren shows "Bitte warten..." while it loads.
    connect(SpeedButton4, &QPushButton::clicked, this, [this] {
        if (spieleAktualisieren) spieleAktualisieren();
        SeiteZeigen(GroupBox3);
    });
    connect(SpeedButton12, &QPushButton::clicked, this, [this] { SeiteZeigen(GroupBox1); });
    return GroupBox2;
}

QWidget* TForm1::GastgeberseiteAufbauen() {
    GroupBox5 = Seite(this, "GroupBox5", "Netzwerkspiel einleiten");
    auto* raster = new QGridLayout(GroupBox5);
    Edit3 = Neu<QLineEdit>(GroupBox5, "Edit3", QString("Neues Spiel"));
    // The name and password lengths are capped by the shared limits SpielnameMaximum and
    // PasswortMaximum.
    Edit3->setMaxLength(SpielnameMaximum);
    CheckBox1 = NeuerHaken(GroupBox5, "CheckBox1", "Passwort");
    Edit2 = Neu<QLineEdit>(GroupBox5, "Edit2", QString("Gkfliqtw"));
    Edit2->setEchoMode(QLineEdit::Password);
    // A star for each character, not the style's bullet.
    Edit2->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
    Edit2->setMaxLength(PasswortMaximum);
    // The password field starts disabled.
    Edit2->setEnabled(false);
    // The player count ranges from 2 to 256, starts at 4 and can be typed.
    SpinEdit1 = new TSpinEdit(GroupBox5, 2, 256, 4, true);
    SpinEdit1->setObjectName("SpinEdit1");
    SpeedButton7 = Knopf(GroupBox5, "SpeedButton7", "Einleiten");
    SpeedButton14 = Knopf(GroupBox5, "SpeedButton14", "Zurück");
    raster->addWidget(NeueBeschriftung(GroupBox5, "Label1", "Name der Runde"), 0, 0);
    raster->addWidget(Edit3, 0, 1);
    raster->addWidget(CheckBox1, 1, 0);
    raster->addWidget(Edit2, 1, 1);
    raster->addWidget(NeueBeschriftung(GroupBox5, "Label2", "Spieleranzahl"), 2, 0);
    raster->addWidget(SpinEdit1, 2, 1);
    // The empty row 3 takes the spare height and pushes the two buttons to the bottom of the page.
    raster->setRowStretch(3, 1);
    // Both buttons span the label and field columns.
    raster->addWidget(SpeedButton7, 4, 0, 1, 2);
    raster->addWidget(SpeedButton14, 5, 0, 1, 2);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(SpeedButton7, &QPushButton::clicked, this, [this] {
        if (einleiten) einleiten();
    });
    connect(SpeedButton14, &QPushButton::clicked, this, [this] { SeiteZeigen(GroupBox2); });
    return GroupBox5;
}

QWidget* TForm1::Teilnahmeseite() {
    GroupBox3 = Seite(this, "GroupBox3", "An Netzwerkspiel teilnehmen");
    auto* raster = new QGridLayout(GroupBox3);
    ListView1 = Liste(GroupBox3, "ListView1", {"Spiel", "Spieler", "Bedenkzeit", "Passwort"});
    GroupBox4 = Seite(GroupBox3, "GroupBox4", "Information");
    auto* info = new QGridLayout(GroupBox4);
    info->addWidget(NeueBeschriftung(GroupBox4, "Label20", "Tandem: "), 0, 0);
    // Both value labels start empty and are filled by ListView1Change from the chosen game's
    // details.
    Label23 = NeueBeschriftung(GroupBox4, "Label23", "");
    Label24 = NeueBeschriftung(GroupBox4, "Label24", "");
    info->addWidget(Label23, 0, 1);
    info->addWidget(NeueBeschriftung(GroupBox4, "Label26", "Vierer: "), 1, 0);
    info->addWidget(Label24, 1, 1);
    info->setColumnStretch(1, 1);
    // This label is shown by SpieleAktualisieren and hidden again by OffeneSpieleZeigen. Label33
    // carries the no-games text.
    Label25 = NeueBeschriftung(GroupBox3, "Label25", "Bitte warten...");
    Label25->hide();
    Label33 = NeueBeschriftung(GroupBox3, "Label33", "");
    Label33->setWordWrap(true);
    Label33->hide();
    // These labels show texts taken from downloaded game data, so they are set to plain text to
    // keep markup from being interpreted.
    for (QLabel* l : {Label23, Label24, Label33}) l->setTextFormat(Qt::PlainText);
    Edit1 = Neu<QLineEdit>(GroupBox3, "Edit1", QString("127.0.0.1"));
    // Typing stops at 15 characters; a chosen game's address text (an error
    // text of the lookup, say) is shown whole, which a length limit would cut.
    Edit1->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString(".{0,%1}").arg(AdresseMaximum)), Edit1));
    SpeedButton6 = Knopf(GroupBox3, "SpeedButton6", "Verbinden");
    SpeedButton5 = Knopf(GroupBox3, "SpeedButton5", "Aktualisieren");
    SpeedButton13 = Knopf(GroupBox3, "SpeedButton13", "Zurück");
    raster->addWidget(ListView1, 0, 0, 1, 3);
    raster->addWidget(Label25, 1, 0, 1, 3);
    raster->addWidget(Label33, 2, 0, 1, 3);
    raster->addWidget(GroupBox4, 3, 0, 1, 3);
    raster->addWidget(NeueBeschriftung(GroupBox3, "Label14", "IP"), 4, 0);
    raster->addWidget(Edit1, 4, 1, 1, 2);
    raster->addWidget(SpeedButton6, 5, 0);
    raster->addWidget(SpeedButton5, 5, 1);
    raster->addWidget(SpeedButton13, 5, 2);
    raster->setRowStretch(0, 1);
    connect(SpeedButton6, &QPushButton::clicked, this, [this] {
        if (verbinden) verbinden();
    });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] {
        if (spieleAktualisieren) spieleAktualisieren();
    });
    connect(SpeedButton13, &QPushButton::clicked, this, [this] { SeiteZeigen(GroupBox2); });
    // Both signals call ListView1Change. Clicking the row that is already current emits no
    // currentItemChanged, so the click connection still refreshes its details.
    connect(ListView1, &QTreeWidget::currentItemChanged, this, &TForm1::ListView1Change);
    connect(ListView1, &QTreeWidget::itemClicked, this, &TForm1::ListView1Change);
    return GroupBox3;
}

QWidget* TForm1::LobbyAufbauen() {
    GroupBox6 = Seite(this, "GroupBox6", "Neues Spiel");
    auto* raster = new QGridLayout(GroupBox6);
    ListView2 = Liste(GroupBox6, "ListView2", {"Spieler", "Team"});
    // 16 x 16 matches the team pictures, whose fallback square in TeamBild is 16 pixels.
    ListView2->setIconSize(QSize(16, 16));
    Label3 = NeueBeschriftung(GroupBox6, "Label3", "Team");
    // The team can be 1 or 2 and can only be stepped, not typed.
    SpinEdit2 = new TSpinEdit(GroupBox6, 1, 2, 1, false);
    SpinEdit2->setObjectName("SpinEdit2");
    Image3 = Neu<QLabel>(GroupBox6, "Image3");
    // TeamBildMalen fills a pixmap of exactly this fixed size with the team colour.
    Image3->setFixedSize(21, 21);
    CheckBox2 = NeuerHaken(GroupBox6, "CheckBox2", "Ich bin bereit");
    CheckBox2->hide();
    // A plain widget holds the up and down arrows stacked with no margins or spacing, so they look
    // like a single spin control.
    SpinButton1 = Neu<QWidget>(GroupBox6, "SpinButton1");
    SpinButton1->setToolTip("Spieler hoch- und herunterbewegen");
    auto* pfeile = new QVBoxLayout(SpinButton1);
    pfeile->setContentsMargins(0, 0, 0, 0);
    pfeile->setSpacing(0);
    SpinButton1Hoch = Neu<QToolButton>(SpinButton1, "SpinButton1Up");
    SpinButton1Hoch->setArrowType(Qt::UpArrow);
    SpinButton1Runter = Neu<QToolButton>(SpinButton1, "SpinButton1Down");
    SpinButton1Runter->setArrowType(Qt::DownArrow);
    pfeile->addWidget(SpinButton1Hoch);
    pfeile->addWidget(SpinButton1Runter);
    Memo1 = Neu<QPlainTextEdit>(GroupBox6, "Memo1");
    Memo1->setReadOnly(true);
    // Once the chat memo holds ChatMemoZeilen blocks, the oldest ones are dropped.
    Memo1->setMaximumBlockCount(ChatMemoZeilen);
    Edit4 = Neu<QLineEdit>(GroupBox6, "Edit4");
    Edit4->setMaxLength(static_cast<int>(ChatLaenge));
    SpeedButton10 = Knopf(GroupBox6, "SpeedButton10", "Senden");
    SpeedButton8 = Knopf(GroupBox6, "SpeedButton8", "Einstellungen");
    SpeedButton9 = Knopf(GroupBox6, "SpeedButton9", "Spiel starten");
    SpeedButton17 = Knopf(GroupBox6, "SpeedButton17", "Zurück");

    auto* team = new QHBoxLayout;
    team->addWidget(Label3);
    team->addWidget(SpinEdit2);
    team->addWidget(Image3);
    team->addWidget(CheckBox2);
    team->addStretch();
    team->addWidget(SpinButton1);
    raster->addWidget(ListView2, 0, 0, 1, 3);
    raster->addLayout(team, 1, 0, 1, 3);
    raster->addWidget(Memo1, 2, 0, 1, 3);
    raster->addWidget(Edit4, 3, 0, 1, 2);
    raster->addWidget(SpeedButton10, 3, 2);
    raster->addWidget(SpeedButton8, 4, 0);
    raster->addWidget(SpeedButton9, 4, 1);
    raster->addWidget(SpeedButton17, 4, 2);
    // The player list gets twice the share of spare height that the chat memo gets.
    raster->setRowStretch(0, 2);
    raster->setRowStretch(2, 1);

    // A QPlainTextEdit receives its mouse events on its viewport, so the filter has to be
    // installed there and not on Memo1 itself.
    Memo1->viewport()->installEventFilter(this);
    Edit4->installEventFilter(this);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm1::CheckBox2Click);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &TForm1::SpinEdit2Change);
    // Direction 0 moves the chosen entry up and 1 moves it down.
    connect(SpinButton1Hoch, &QToolButton::clicked, this, [this] { Hochrunterklick(0); });
    connect(SpinButton1Runter, &QToolButton::clicked, this, [this] { Hochrunterklick(1); });
    connect(SpeedButton10, &QPushButton::clicked, this, &TForm1::SpeedButton10Click);
    connect(SpeedButton8, &QPushButton::clicked, this, [this] { SeiteZeigen(GroupBox7); });
    connect(SpeedButton9, &QPushButton::clicked, this, [this] {
        if (spielStarten) spielStarten();
    });
    connect(SpeedButton17, &QPushButton::clicked, this, [this] {
        if (lobbyVerlassen) lobbyVerlassen();
    });
    return GroupBox6;
}

QWidget* TForm1::OptionenseiteAufbauen() {
    GroupBox7 = Seite(this, "GroupBox7", "Optionen");
    auto* spalte = new QVBoxLayout(GroupBox7);
    PageControl1 = Neu<QTabWidget>(GroupBox7, "PageControl1");
    spalte->addWidget(PageControl1, 1);
    auto* knoepfe = new QHBoxLayout;
    SpeedButton11 = Knopf(GroupBox7, "SpeedButton11", "Fertig");
    SpeedButton18 = Knopf(GroupBox7, "SpeedButton18", "Zurücksetzen");
    knoepfe->addWidget(SpeedButton11);
    knoepfe->addWidget(SpeedButton18);
    spalte->addLayout(knoepfe);

    // Each call adds a tab page with a top-aligned grid and returns the page and grid as a pair
    // for the structured bindings below.
    auto reiter = [this](const char* name, const char* titel) {
        auto* seite = Neu<QWidget>(PageControl1, name);
        PageControl1->addTab(seite, QString::fromUtf8(titel));
        auto* raster = new QGridLayout(seite);
        raster->setAlignment(Qt::AlignTop);
        raster->setColumnStretch(8, 1);  // controls keep their natural width
        return std::pair{seite, raster};
    };

    {  // Spiel
        auto [s, r] = reiter("TabSheet1", "Spiel");
        CheckBox3 = NeuerHaken(s, "CheckBox3", "Tandem", true);
        CheckBox5 = NeuerHaken(s, "CheckBox5", "Viererschach");
        CheckBox4 = NeuerHaken(s, "CheckBox4", "Zauberschach");
        CheckBox18 = NeuerHaken(s, "CheckBox18", "Rollenspiel");
        CheckBox7 = NeuerHaken(s, "CheckBox7", "Farben umkehren");
        // Width ranges from 4 to 16 and length from 4 to 12, and both start at 8.
        SpinEdit3 = new TSpinEdit(s, 4, 16, 8, false);
        SpinEdit3->setObjectName("SpinEdit3");
        SpinEdit4 = new TSpinEdit(s, 4, 12, 8, false);
        SpinEdit4->setObjectName("SpinEdit4");
        // Each check box gets its own row spanning two columns, so rows 0 to 4 hold the boxes,
        // Breite is on row 5 and Länge on row 6.
        int zeile = 0;
        for (QCheckBox* h : {CheckBox3, CheckBox5, CheckBox4, CheckBox18, CheckBox7}) {
            r->addWidget(h, zeile++, 0, 1, 2);
        }
        r->addWidget(NeueBeschriftung(s, "Label6", "Breite"), zeile, 0);
        r->addWidget(SpinEdit3, zeile++, 1);
        r->addWidget(NeueBeschriftung(s, "Label5", "Länge"), zeile, 0);
        r->addWidget(SpinEdit4, zeile, 1);
    }
    {  // Tandem
        auto [s, r] = reiter("TabSheet2", "Tandem");
        CheckBox6 = NeuerHaken(s, "CheckBox6", "Matt einsetzen");
        CheckBox8 = NeuerHaken(s, "CheckBox8", "Nur verbündetes Material sichtbar");
        ComboBox1 = Neu<QComboBox>(s, "ComboBox1");
        ComboBox3 = Neu<QComboBox>(s, "ComboBox3");
        CheckBox11 = NeuerHaken(s, "CheckBox11", "Man selbst");
        CheckBox12 = NeuerHaken(s, "CheckBox12", "Mitspieler", true);
        // Both radio buttons share a parent, so Qt makes them exclusive. RadioButton1 is the
        // default choice.
        RadioButton1 = Neu<QRadioButton>(s, "RadioButton1", QString("passender Farbe"));
        RadioButton2 = Neu<QRadioButton>(s, "RadioButton2", QString("irgendein"));
        RadioButton1->setChecked(true);
        r->addWidget(NeueBeschriftung(s, "Label21", "Tandem"), 0, 0, 1, 3);
        r->addWidget(CheckBox6, 1, 0, 1, 3);
        r->addWidget(CheckBox8, 2, 0, 1, 3);
        r->addWidget(NeueBeschriftung(s, "Label4", "Bauer kommt durch"), 3, 0);
        r->addWidget(NeueBeschriftung(s, "Label16", "Aktion"), 3, 1);
        r->addWidget(ComboBox1, 3, 2);
        r->addWidget(NeueBeschriftung(s, "Label17", "Neue Figur"), 4, 0, 1, 2);
        r->addWidget(ComboBox3, 4, 2);
        r->addWidget(NeueBeschriftung(s, "Label27", "Geschlagene Figuren erhält"), 5, 0, 1, 3);
        r->addWidget(CheckBox11, 6, 0);
        r->addWidget(CheckBox12, 6, 1);
        r->addWidget(RadioButton1, 7, 1);
        r->addWidget(RadioButton2, 7, 2);
    }
    {  // Viererschach
        auto [s, r] = reiter("TabSheet3", "Viererschach");
        ComboBox2 = Neu<QComboBox>(s, "ComboBox2");
        ComboBox5 = Neu<QComboBox>(s, "ComboBox5");
        CheckBox16 = NeuerHaken(s, "CheckBox16", "Teamzusammenhalt und -hang");
        CheckBox16->setToolTip(
            "Ist einer aus der Mannschaft draußen, so sind alle aus der Mannschaft draußen");
        r->addWidget(NeueBeschriftung(s, "Label22", "Viererschach"), 0, 0, 1, 2);
        r->addWidget(NeueBeschriftung(s, "Label13", "Position"), 1, 0);
        r->addWidget(ComboBox2, 1, 1);
        r->addWidget(NeueBeschriftung(s, "Label30", "Figuren besiegter Spieler"), 2, 0);
        r->addWidget(ComboBox5, 2, 1);
        r->addWidget(CheckBox16, 3, 0, 1, 2);
    }
    {  // Computer
        auto [s, r] = reiter("TabSheet4", "Computer");
        ScrollBar1 = Neu<QScrollBar>(s, "ScrollBar1", Qt::Horizontal);
        // The strength runs from 500 to 1200 in steps of 100 and starts at 1000.
        ScrollBar1->setRange(500, 1200);
        ScrollBar1->setSingleStep(100);
        ScrollBar1->setPageStep(100);
        ScrollBar1->setValue(1000);
        ScrollBar1->setMinimumWidth(200);
        // The computer player count ranges from 0 to 256, starts at 3 and can be typed.
        SpinEdit5 = new TSpinEdit(s, 0, 256, 3, true);
        SpinEdit5->setObjectName("SpinEdit5");
        r->addWidget(NeueBeschriftung(s, "Label15", "Spielstärke"), 0, 0);
        r->addWidget(ScrollBar1, 0, 1);
        r->addWidget(NeueBeschriftung(s, "Label18", "Anzahl der Computerspieler"), 1, 0);
        r->addWidget(SpinEdit5, 1, 1);
    }
    {  // Mannschaften
        auto [s, r] = reiter("TabSheet5", "Mannschaften");
        // The team count ranges from 2 to 4 and starts at 2.
        SpinEdit6 = new TSpinEdit(s, 2, 4, 2, false);
        SpinEdit6->setObjectName("SpinEdit6");
        CheckBox9 = NeuerHaken(s, "CheckBox9", "Teams ausgleichen", true);
        CheckBox21 = NeuerHaken(s, "CheckBox21", "Spieler durchmischen");
        r->addWidget(NeueBeschriftung(s, "Label19", "Teamanzahl"), 0, 0);
        r->addWidget(SpinEdit6, 0, 1);
        r->addWidget(CheckBox9, 1, 0, 1, 2);
        r->addWidget(CheckBox21, 2, 0, 1, 2);
    }
    {  // Bedenkzeit
        auto [s, r] = reiter("TabSheet6", "Bedenkzeit");
        Edit5 = Zeitfeld(s, "Edit5", "0");
        // 99:99:99 typed is 100 hours shown again: the hours take a third digit.
        Edit5->setMaxLength(3);
        // The default thinking time is 0 h 5 m 0 s with no bonus per move.
        Edit6 = Zeitfeld(s, "Edit6", "5");
        Edit7 = Zeitfeld(s, "Edit7", "0");
        Edit8 = Zeitfeld(s, "Edit8", "0");
        r->addWidget(NeueBeschriftung(s, "Label7", "Bedenkzeit"), 0, 0);
        r->addWidget(Edit5, 0, 1);
        r->addWidget(NeueBeschriftung(s, "Label8", "h :"), 0, 2);
        r->addWidget(Edit6, 0, 3);
        r->addWidget(NeueBeschriftung(s, "Label9", "m :"), 0, 4);
        r->addWidget(Edit7, 0, 5);
        r->addWidget(NeueBeschriftung(s, "Label10", "s"), 0, 6);
        r->addWidget(NeueBeschriftung(s, "Label11", "Zeitbonus pro Zug"), 1, 0);
        r->addWidget(Edit8, 1, 1);
        r->addWidget(NeueBeschriftung(s, "Label12", "s"), 1, 2);
    }
    {  // Variationen
        auto [s, r] = reiter("TabSheet7", "Variationen");
        CheckBox10 = NeuerHaken(s, "CheckBox10", "Eigene Figuren können geschlagen werden");
        CheckBox13 = NeuerHaken(s, "CheckBox13", "Nur betretbare Felder sind sichtbar");
        CheckBox14 = NeuerHaken(s, "CheckBox14", "Schach und Matt gibt es nicht");
        CheckBox15 = NeuerHaken(s, "CheckBox15", "Figuren explodieren beim Schlagen");
        CheckBox17 = NeuerHaken(s, "CheckBox17", "Startaufstellung verbreitern");
        CheckBox19 = NeuerHaken(s, "CheckBox19", "Das Schachbrett ist aufgerollt wie ein Zylinder");
        CheckBox20 = NeuerHaken(s, "CheckBox20", "Startaufstellung mischen");
        // Range 0 to 16, starting at 0, which the tooltip describes as unlimited.
        SpinEdit7 = new TSpinEdit(s, 0, 16, 0, false);
        SpinEdit7->setObjectName("SpinEdit7");
        SpinEdit7->setToolTip(
            "Wie weit sich die Figuren bewegen können. Null (0) bedeutet, dass "
            "sie sich unendlich weit bewegen können.");
        ComboBox4 = Neu<QComboBox>(s, "ComboBox4");
        // The seven check boxes fill rows 0 to 6. The range row is 7, the caption row 8 and the
        // piece choice row 9.
        int zeile = 0;
        for (QCheckBox* h :
             {CheckBox10, CheckBox13, CheckBox14, CheckBox15, CheckBox17, CheckBox19, CheckBox20}) {
            r->addWidget(h, zeile++, 0, 1, 3);
        }
        r->addWidget(NeueBeschriftung(s, "Label31", "Figurenreichweite"), zeile, 0);
        r->addWidget(SpinEdit7, zeile, 1);
        r->addWidget(NeueBeschriftung(s, "Label32", "Felder"), zeile++, 2);
        r->addWidget(NeueBeschriftung(s, "Label28", "Figuren verwandeln sich beim Schlagen in die"),
                     zeile++, 0, 1, 3);
        r->addWidget(ComboBox4, zeile, 0, 1, 2);
        r->addWidget(NeueBeschriftung(s, "Label29", "Figur"), zeile, 2);
    }

    connect(SpeedButton11, &QPushButton::clicked, this, &TForm1::SpeedButton11Click);
    connect(SpeedButton18, &QPushButton::clicked, this, &TForm1::SpeedButton18Click);
    connect(CheckBox5, &QCheckBox::clicked, this, &TForm1::CheckBox5Click);
    // activated fires only on a choice made by the user, not when the index is set in code.
    connect(ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    // valueChanged also fires when the value is set in code, not only on user input.
    connect(SpinEdit6, &QSpinBox::valueChanged, this, &TForm1::SpinEdit6Change);
    connect(CheckBox12, &QCheckBox::clicked, this, &TForm1::CheckBox12Click);
    return GroupBox7;
}

void TForm1::MenueAufbauen() {
    menuBar()->setObjectName("MainMenu1");
    QMenu* spiel = menuBar()->addMenu("Spiel");
    spiel->setObjectName("Spiel1");
    Optionen1 = spiel->addAction("Optionen");
    Optionen1->setObjectName("Optionen1");
    Beenden1 = spiel->addAction("Beenden");
    Beenden1->setObjectName("Beenden1");
    QMenu* information = menuBar()->addMenu("Information");
    information->setObjectName("Information1");
    ber1 = information->addAction(QString::fromUtf8("Über"));
    ber1->setObjectName("ber1");
    Homepagebesuchen1 = information->addAction("Homepage besuchen");
    Homepagebesuchen1->setObjectName("Homepagebesuchen1");
    Performance1 = information->addAction("Hilfe");
    Performance1->setObjectName("Performance1");
    // Each menu entry calls an optional function, and when that function is unset the entry does
    // nothing.
    connect(Optionen1, &QAction::triggered, this, [this] {
        if (optionenZeigen) optionenZeigen();
    });
    // Beenden closes the main window.
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);
    connect(ber1, &QAction::triggered, this, [this] {
        if (ueberZeigen) ueberZeigen();
    });
    connect(Performance1, &QAction::triggered, this, [this] {
        if (hilfeZeigen) hilfeZeigen();
    });
    connect(Homepagebesuchen1, &QAction::triggered, this, [this] {
        if (homepageOeffnen) homepageOeffnen("https://zorvan.example.org/");
    });
}

void TForm1::HinweiseVerbinden() {
    // For each hint index, the control with the matching object name is looked up, and names that
    // are not found are skipped. Mouse tracking lets move events reach the filter without a button
    // held down. Every hinted widget and its descendants map to that index in hinweise_.
    for (size_t i = 0; i < HinweisAnzahl; ++i) {
        auto* w = findChild<QWidget*>(
            QString::fromUtf8(HinweisSteuerelemente[i].data(),
                              static_cast<qsizetype>(HinweisSteuerelemente[i].size())));
        if (w == nullptr) continue;
        w->setMouseTracking(true);
        w->installEventFilter(this);
        // Indices are processed in ascending order, so a descendant that also has its own entry in
        // the table ends up with whichever index came later.
        hinweise_[w] = i;
        // A spin field's typing area covers most of it.
        for (QWidget* kind : w->findChildren<QWidget*>()) {
            kind->setMouseTracking(true);
            kind->installEventFilter(this);
            hinweise_[kind] = i;
        }
    }
}

}  // namespace zorvan
