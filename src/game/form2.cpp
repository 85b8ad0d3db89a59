/*
 * Builds and lays out the game window: the menu bar, the board area with its tabs, the chat and
 * notation panels, clocks, charts and team markers. It also maps between on-screen views and real
 * boards. Mouse input from the board area is routed through callbacks set in Einrichten to the
 * square or tray handlers. Angleichen is the central relayout: it sizes the panels, picks a square
 * size, rebuilds the tab texts, places or hides each view and ends with a full repaint, and it
 * guards against re-entry. A view maps to a board through the current tab index times the boards
 * per tab, so most coordinate helpers depend on the selected tab.
 */
#include "game/form2.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QToolButton>

#include "engine/computerthread.h"
#include "game/brettflaeche.h"
#include "game/farbtabellen.h"
#include "game/figurenwahl.h"
#include "game/sichtbarkeit.h"
#include "platform/klang.h"
#include "platform/ressourcen.h"
#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"

namespace zorvan {

namespace {

// Fills a pixmap with one 0x00BBGGRR colour, converted through ZuQRgb. It is used for the team
// markers.
QPixmap Farbfeld(int32_t breite, int32_t hoehe, int32_t farbe) {
    QPixmap bild(breite, hoehe);
    bild.fill(QColor::fromRgb(ZuQRgb(farbe)));
    return bild;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TForm2::TForm2(TAnwendungsKontext& kontext, QWidget* eltern)
    : QMainWindow(eltern), kontext_(kontext) {
    setObjectName("Form2");
    setWindowTitle("Neues Spiel");
    setFont(QFont("Georgia"));
    resize(814, 585);
    QMenuBar* leiste = menuBar();
    leiste->addMenu("Spiel")->setObjectName("Spiel1");
    leiste->addMenu("Partie")->setObjectName("Partie1");
    leiste->addMenu("Aktion")->setObjectName("Aktion1");
    zeitMenue_ = leiste->addMenu("Zeit");
    zeitMenue_->setObjectName("Zeit1");
    zentral_ = new QWidget(this);
    // The event filter on the central widget lets its resizes reach FormResize through
    // eventFilter.
    zentral_->installEventFilter(this);
    setCentralWidget(zentral_);
    FormCreate();
}

void TForm2::FormCreate() {
    // The board area paints from ready images, so double buffering is its own.
    Einrichten();
}

void TForm2::Einrichten() {
    tabControl1_ = new TBrettFlaeche(ansichten_, zentral_);
    tabControl1_->installEventFilter(this);
    connect(tabControl1_->Reiter(), &QTabBar::currentChanged, this,
            [this](int) { TabControl1Change(); });
    // Events outside every shown image go nowhere.
    tabControl1_->mausRunter = [this](const TTreffer& t, Qt::MouseButton taste) {
        if (t.ansicht < 0) return;
        if (t.ablage < 0) {
            MausRunterAUfFeld(t.ansicht, t.x, t.y, taste);
        } else {
            MausRunterablage(t.ansicht, t.ablage, t.x, t.y, taste);
        }
    };
    tabControl1_->mausHoch = [this](const TTreffer& t, Qt::MouseButton taste) {
        // A drag ends with any release, wherever it falls.
        ziehBild_->hide();
        if (t.ansicht < 0) return;
        if (t.ablage < 0) {
            MausHochAUfFeld(t.ansicht, t.x, t.y, taste);
        } else {
            MausHochablage(t.ansicht, t.ablage, t.x, t.y, taste);
        }
    };
    tabControl1_->mausBewegt = [this](const TTreffer& t) {
        // Hover is reported only for board squares, and movement over trays is ignored.
        if (t.ansicht >= 0 && t.ablage < 0) MausUeberFeld(t.ansicht, t.x, t.y);
    };

    panel1_ = new QWidget(zentral_);
    panel1_->setObjectName("Panel1");
    panel2_ = new QWidget(zentral_);
    panel2_->setObjectName("Panel2");
    panel5_ = new QWidget(panel2_);
    panel5_->setObjectName("Panel5");
    panel5_->resize(209, 130);
    panel6_ = new QWidget(panel2_);
    panel6_->setObjectName("Panel6");
    panel6_->resize(209, 140);
    memo1_ = new QPlainTextEdit(panel1_);
    memo1_->setObjectName("Memo1");
    memo1_->setReadOnly(true);
    memo1_->setMaximumBlockCount(ChatMemoZeilen);
    memo2_ = new TNotationsMemo(panel2_);
    memo2_->setObjectName("Memo2");
    memo2_->setReadOnly(true);
    memo2_->setGeometry(4, 154, 201, 120);
    label1_ = new QLabel(panel1_);
    label1_->setObjectName("Label1");
    gauge1_ = new QProgressBar(panel1_);
    gauge1_->setObjectName("Gauge1");
    gauge1_->setTextVisible(false);

    allenButton_ = new QToolButton(panel1_);
    allenButton_->setToolTip("Mit allen sprechen");
    allenButton_->setIcon(QIcon(QPixmap::fromImage(ListenBild(12))));
    teamButton_ = new QToolButton(panel1_);
    teamButton_->setToolTip("Mit Teampartnern sprechen");
    allenButton_->hide();
    teamButton_->hide();

    // The tray filter matches pieces by board, square and in-hand state, with inHand set to 1.
    // Bildmalen fills in the board and the (colour, cell) for each cell before counting.
    FigurFilterInit(ablagenFilter_);
    ablagenFilter_.brettBenutzen = true;
    ablagenFilter_.feldBenutzen = true;
    ablagenFilter_.inHandBenutzen = true;
    ablagenFilter_.inHand = 1;

    // Eight clocks: each row holds image, label, label, image.
    for (int32_t i = 0; i < UhrAnzahl; ++i) {
        TUhr& u = uhren_[static_cast<size_t>(i)];
        u.bild = new QLabel(panel5_);
        // There are two clocks per row: even i on the left and odd i 164 pixels further right.
        // Rows step by 24 pixels, so eight clocks fill four rows.
        u.bild->setGeometry(164 * (i % 2) + 4, (i / 2) * 24 + 8, 20, 20);
        u.bild->hide();
        u.label = new QLabel(panel5_);
        QFont schrift("Georgia");
        schrift.setPointSize(10);
        u.label->setFont(schrift);
        u.label->setAlignment(Qt::AlignCenter);
        u.label->setGeometry(72 * (i % 2) + 26, (i / 2) * 24 + 8, 70, 20);
        u.label->hide();
    }
    for (int32_t i = 0; i < 2; ++i) {
        charts_[static_cast<size_t>(i)] = new QLabel(panel6_);
        charts_[static_cast<size_t>(i)]->setGeometry(8, 62 * i + 8, 190, 61);
    }
    statusBild_ = new QLabel(tabControl1_);
    statusBild_->hide();
    lebensAnzeige_ = new QProgressBar(tabControl1_);
    lebensAnzeige_->setTextVisible(false);
    lebensAnzeige_->setStyleSheet(
        "QProgressBar { background: red; border: none; } QProgressBar::chunk { background: green; }");
    lebensAnzeige_->hide();
    // Markers 0..3 show the colours of teams 1..4. Each is followed by a label placed 4 pixels to
    // its right and centred vertically on the 12-pixel marker.
    for (int32_t i = 0; i < 4; ++i) {
        QLabel* bild = new QLabel(panel5_);
        bild->setGeometry(50 * i + 12, 110, 12, 12);
        bild->setPixmap(Farbfeld(12, 12, TeamFarbe(i + 1)));
        bild->setToolTip(Text("Team " + std::to_string(i + 1)));
        QLabel* label = new QLabel("-", panel5_);
        label->adjustSize();
        label->move(bild->x() + 12 + 4, 110 + (12 - label->height()) / 2);
        teamBilder_[static_cast<size_t>(i)] = bild;
        teamLabels_[static_cast<size_t>(i)] = label;
    }
    // All views start hidden until Angleichen places those that have boards.
    for (int32_t v = 0; v < AnsichtenMaximum; ++v) AnsichtVerstecken(v);
    ziehBild_ = new QLabel(tabControl1_);
    ziehBild_->setObjectName("Figurensimulation");
    ziehBild_->setAttribute(Qt::WA_TranslucentBackground);
    // The mouse keeps reaching the board area under the dragged piece.
    ziehBild_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ziehBild_->hide();
    PanelsEinrichten();
    MenuesEinrichten();
    ComputerEinrichten();
    SicherungEinrichten();
    ChatEinrichten();
    ChartsEinrichten();
    AnalyseEinrichten();
    // A default sound object is created last. KlangAusgabeSetzen replaces it with one built on a
    // given output.
    klaenge_ = std::make_unique<TKlaenge>();
}

void TForm2::KlangAusgabeSetzen(std::unique_ptr<TKlangAusgabe> ausgabe) {
    klaenge_ = std::make_unique<TKlaenge>(std::move(ausgabe));
}

TForm6& TForm2::Figurenwahl() {
    // The chooser is created on first use with this window as parent, so Qt deletes it together
    // with the window.
    if (figurenwahl_ == nullptr) figurenwahl_ = new TForm6(kontext_, this);
    return *figurenwahl_;
}

void TForm2::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    // Only shows raised by the program, not by the window system, start a fresh game setup through
    // FormShow.
    if (!ereignis->spontaneous()) FormShow();
}

void TForm2::closeEvent(QCloseEvent* ereignis) {
    FormClose();
    QMainWindow::closeEvent(ereignis);
}

bool TForm2::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Resizes of the central widget relayout the window, and leaving the board area runs
    // TabControl1Exit. Every event is still passed on to the base class.
    if (objekt == zentral_ && ereignis->type() == QEvent::Resize) FormResize();
    if (objekt == tabControl1_ && ereignis->type() == QEvent::Leave) TabControl1Exit();
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TForm2::keyPressEvent(QKeyEvent* ereignis) {
    // Escape cancels a pending promotion choice. Any other key, or Escape with no choice pending,
    // goes to the base class.
    if (ereignis->key() == Qt::Key_Escape && auswahl_.wartet) {
        WahlAbbrechen();
        return;
    }
    QMainWindow::keyPressEvent(ereignis);
}

void TForm2::FormShow() {
    // Clearing the closing flag first lets FormResize relayout again.
    schliesst_ = false;
    PruefeComputerThread(true);
    // A new game: the quick chat goes beside this window again, wherever the
    // user dragged it in the last one; in a network game it opens at once.
    if (schnellchatPlatz_ != nullptr) schnellchatPlatz_->Vergessen();
    if (kontext_.Netzmodus == NetzSpiel) SchnellchatZeigen();
    formshowangleich();
    Gehezueigenemreiter();
}

void TForm2::formshowangleich() {
    // Menus and layout are set up before Leeren clears the selection and texts. With no game
    // running, the charts and clocks are reset to their empty state.
    Reset();
    Menueauswahlangleichen();
    Angleichen();
    Leeren();
    if (kontext_.Spiel.phase == PhaseKeinSpiel) OhneSpielZeigen();
}

void TForm2::FormResize() {
    // Resizes that arrive while the window is closing are ignored.
    if (!schliesst_) Angleichen();
}

void TForm2::TabControl1Change() {
    Angleichen();
}

void TForm2::Leeren() {
    AuswahlLeeren();
    memo1_->clear();
    memo2_->clear();
    label1_->clear();
    gauge1_->setValue(0);
    lebensAnzeige_->hide();
    ziehBild_->hide();
}

void TForm2::OhneSpielZeigen() {
    ResetChart();
    chartaktualiseren(ChartSpieler);
    chartaktualiseren(ChartTeam);
    UhrenAktualisieren();
}

void TForm2::Oberflaechezuruecksetzen() {
    statusBild_->hide();
    for (TUhr& u : uhren_) {
        u.bild->hide();
        u.label->hide();
    }
}

int32_t TForm2::Reiterindex() const {
    // With no tab selected currentIndex is -1. Clamping it to 0 maps views to the boards of the
    // first tab.
    return std::max(tabControl1_->Reiter()->currentIndex(), 0);
}

namespace {
int32_t ProReiter(const TProgrammOptionen& o) {
    // The option is clamped to 1..AnsichtenMaximum, so a setting of zero or one that is too large
    // never yields a divisor of zero or a per-tab count above the number of views.
    return std::clamp<int32_t>(o.bretterProReiter, 1, AnsichtenMaximum);
}
}  // namespace

// When richtung is true a view becomes a board, and when it is false a board becomes a view.
// Example: with three boards per tab on tab 2, view 1 is board 7 and board 7 is view 1.
int32_t TForm2::WirklichesBrett(int32_t wert, bool richtung) const {
    const int32_t erstes = Reiterindex() * ProReiter(kontext_.ProgrammOptionen);
    return richtung ? erstes + wert : wert - erstes;
}

bool TForm2::BrettExistiert(int32_t ansicht) const {
    const int32_t b = WirklichesBrett(ansicht, true);
    // A view has a board only if it lies below the per-tab count and its board index exists in the
    // game.
    return b >= 0 && b < static_cast<int32_t>(kontext_.Spiel.bretter.size()) && ansicht >= 0 &&
           ansicht < ProReiter(kontext_.ProgrammOptionen);
}

bool TForm2::Brettsichtbar(int32_t brett) const {
    // Board numbers outside 0..255 are never visible. Any other board must lie in the current
    // tab's range, for example boards 6..8 on tab 2 with three boards per tab.
    if (brett < 0 || brett > 255) return false;
    const int32_t n = ProReiter(kontext_.ProgrammOptionen);
    const int32_t erstes = Reiterindex() * n;
    return brett >= erstes && brett <= erstes + n - 1;
}

int32_t TForm2::ReiterZuBrett(int32_t brett) const {
    return brett / ProReiter(kontext_.ProgrammOptionen);
}

int32_t TForm2::EigenesBrett() const {
    return kontext_.EigeneIdentitaet.brett;
}

int32_t TForm2::DeinReiter() const {
    // A negative own board is treated as board 0, which lies on the first tab.
    return std::max(EigenesBrett(), 0) / ProReiter(kontext_.ProgrammOptionen);
}

void TForm2::Gehezueigenemreiter() {
    QTabBar* reiter = tabControl1_->Reiter();
    const int32_t ziel = DeinReiter();
    if (ziel < reiter->count()) {
        // Signals are blocked so the switch does not trigger TabControl1Change, and Angleichen
        // runs once afterwards instead.
        const bool alt = reiter->blockSignals(true);
        reiter->setCurrentIndex(ziel);
        reiter->blockSignals(alt);
    }
    Angleichen();
}

bool TForm2::Brettwechsel(int32_t brett) const {
    // A different board counts as a change only while a piece is selected.
    if (auswahl_.figur < 0) return false;
    return brett != auswahl_.brett;
}

// Maps between tray slots on screen and real sides. Forward returns farbseiten[wert], or -1 when
// wert is out of range. Backward searches for the slot holding side wert and returns -1 when no
// slot does.
int32_t TForm2::holeechteseite(int32_t ansicht, bool vorwaerts, int32_t wert) const {
    if (ansicht < 0 || ansicht >= AnsichtenMaximum) return -1;
    const auto& seiten = ansichten_[static_cast<size_t>(ansicht)].farbseiten;
    if (vorwaerts) return wert >= 0 && wert < AblagenProBrett ? seiten[static_cast<size_t>(wert)] : -1;
    for (int32_t s = 0; s < AblagenProBrett; ++s) {
        if (seiten[static_cast<size_t>(s)] == wert) return s;
    }
    return -1;
}

const TBrett* TForm2::BrettDerAnsicht(int32_t ansicht) const {
    if (!BrettExistiert(ansicht)) return nullptr;
    const int32_t b = WirklichesBrett(ansicht, true);
    return BrettIndexGueltig(kontext_.Spiel, b) ? &kontext_.Spiel.bretter[static_cast<size_t>(b)]
                                                 : nullptr;
}

// Converts a screen cell to board coordinates. A tray cell takes the real side as x and the cell
// as y. A board cell is turned by the view's dx and dy using the board's own size, falling back to
// the layout size when the board index is invalid. An out-of-range view gives a
// default-constructed result.
TInterneKoordinaten TForm2::Holeinternekoors(int32_t ansicht, bool ablage, int32_t spalte,
                                             int32_t zeile) const {
    TInterneKoordinaten k;
    if (ansicht < 0 || ansicht >= AnsichtenMaximum) return k;
    k.brett = WirklichesBrett(ansicht, true);
    if (ablage) {
        k.x = holeechteseite(ansicht, true, spalte);
        k.y = zeile;
        return k;
    }
    const TSpielBrett& a = ansichten_[static_cast<size_t>(ansicht)];
    TPunkt groesse{geometrie_.breite, geometrie_.hoehe};
    if (BrettIndexGueltig(kontext_.Spiel, k.brett)) {
        const TBrett& b = kontext_.Spiel.bretter[static_cast<size_t>(k.brett)];
        groesse = {b.breite, b.hoehe};
    }
    const TPunkt p = BildschirmZuBrett({spalte, zeile}, groesse, a.dx, a.dy);
    k.x = p.x;
    k.y = p.y;
    return k;
}

// Works as the inverse of Holeinternekoors: the board is first turned into a view. A board outside
// the current tab leaves the default result, which callers such as besonderemalungen check before
// painting.
TBildschirmKoordinaten TForm2::HoleKoorsZurueck(int32_t brett, int32_t x, int32_t y,
                                                bool ablage) const {
    TBildschirmKoordinaten s;
    const int32_t ansicht = WirklichesBrett(brett, false);
    if (ansicht < 0 || ansicht >= AnsichtenMaximum) return s;
    s.ansicht = ansicht;
    if (ablage) {
        s.spalte = holeechteseite(ansicht, false, x);
        s.zeile = y;
        return s;
    }
    const TSpielBrett& a = ansichten_[static_cast<size_t>(ansicht)];
    TPunkt groesse{geometrie_.breite, geometrie_.hoehe};
    if (BrettIndexGueltig(kontext_.Spiel, brett)) {
        const TBrett& b = kontext_.Spiel.bretter[static_cast<size_t>(brett)];
        groesse = {b.breite, b.hoehe};
    }
    const TPunkt p = BrettZuBildschirm({x, y}, groesse, a.dx, a.dy);
    s.spalte = p.x;
    s.zeile = p.y;
    return s;
}

namespace {
// Gathers the layout input from the current area size and the game options. Negative width or
// length options become 0.
TAnordnungsEingabe Eingabe(const TAnwendungsKontext& k, int32_t breite, int32_t hoehe) {
    TAnordnungsEingabe e;
    e.reiterBreite = breite;
    e.reiterHoehe = hoehe;
    e.bretterProReiter = ProReiter(k.ProgrammOptionen);
    e.brettAnzahl = k.Spiel.brettAnzahl;
    e.tandem = k.Spiel.optionen.Tandem;
    e.viererschach = k.Spiel.optionen.Viererschach;
    e.breite = std::max<int32_t>(k.Spiel.optionen.Breite, 0);
    e.hoehe = std::max<int32_t>(k.Spiel.optionen.Laenge, 0);
    return e;
}
}  // namespace

int32_t TForm2::BEstimmeFeldGroesse() {
    const TFeldGroesse g =
        FeldGroesseBestimmen(Eingabe(kontext_, tabControl1_->width(), tabControl1_->height()));
    // A non-positive index keeps the previous size index, while the pixel size returned is passed
    // on unchanged.
    if (g.index > 0) feldGroessenIndex_ = g.index;
    return g.pixel;
}

int32_t TForm2::FeldGroesseABfragen() const {
    return FeldGroesseAusIndex(feldGroessenIndex_);
}

void TForm2::holeshifts() {
    const TPunkt s = Verschiebungen(kontext_.Spiel.optionen.Tandem,
                                    kontext_.Spiel.optionen.Viererschach,
                                    kontext_.Spiel.optionen.Breite, FeldGroesseABfragen());
    schiebX_ = s.x;
    schiebY_ = s.y;
}

void TForm2::findezentrierung(int32_t groesse) {
    versatzX_ = Zentrierung(Eingabe(kontext_, tabControl1_->width(), tabControl1_->height()),
                            groesse, schiebX_);
}

void TForm2::erzeugefarbseiten(int32_t ansicht) {
    TSpielBrett& a = ansichten_[static_cast<size_t>(ansicht)];
    a.farbseiten = Farbseiten(a.dx, a.dy);
}

void TForm2::hilfen() {}

void TForm2::Angleichen() {
    // Returns at once for a central widget with zero size or on re-entry. The panels and tabs
    // resized below can raise resize events that lead back here.
    if (zentral_->width() <= 0 || zentral_->height() <= 0 || inAngleichen_) return;
    inAngleichen_ = true;
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    // Full screen collapses the bottom panel's height and the side panel's width to zero, so the
    // board area takes the whole window.
    if (po.vollbild) {
        panel1_->resize(panel1_->width(), 0);
        panel2_->resize(0, panel2_->height());
    } else {
        informationenverteilen();
    }
    zeitMenue_->menuAction()->setVisible(po.zeitanzeigeOben);
    teamChatBild_ = BildIndexZuTeam(kontext_.EigeneIdentitaet.team);
    teamButton_->setIcon(QIcon(QPixmap::fromImage(ListenBild(teamChatBild_))));

    const int32_t cw = zentral_->width();
    const int32_t ch = zentral_->height();
    // The board area fills whatever the panels leave, and the square size is chosen from that area
    // before the panels are moved into place.
    tabControl1_->setGeometry(0, 0, cw - panel2_->width(), ch - panel1_->height());
    const int32_t groesse = BEstimmeFeldGroesse();
    holeshifts();
    panel1_->setGeometry(0, ch - panel1_->height(), panel1_->width(), panel1_->height());
    panel2_->setGeometry(tabControl1_->width(), 0, panel2_->width(), panel2_->height());

    QTabBar* reiter = tabControl1_->Reiter();
    // The tabs are rebuilt with signals blocked: surplus tabs are removed from the end, existing
    // ones are relabelled and missing ones are added. The old index is restored when it is still
    // valid, so no TabControl1Change fires during the relayout.
    const bool alt = reiter->blockSignals(true);
    const int32_t vorher = reiter->currentIndex();
    const std::vector<std::string> texte =
        ReiterTexte(kontext_.Spiel.brettAnzahl, ProReiter(po), po.sprache);
    while (reiter->count() > static_cast<int32_t>(texte.size())) reiter->removeTab(reiter->count() - 1);
    for (size_t t = 0; t < texte.size(); ++t) {
        if (static_cast<int32_t>(t) < reiter->count()) {
            reiter->setTabText(static_cast<int32_t>(t), Text(texte[t]));
        } else {
            reiter->addTab(Text(texte[t]));
        }
    }
    if (vorher >= 0 && vorher < reiter->count()) reiter->setCurrentIndex(vorher);
    reiter->blockSignals(alt);
    tabControl1_->Reiter()->setGeometry(0, 0, tabControl1_->width(),
                                        std::min(reiter->sizeHint().height(), ReiterZeile));

    findezentrierung(groesse);
    // geometrie_ is rebuilt before any view is placed, because BrettOrt, AblageOrt and LabelOrt
    // all read it.
    geometrie_ = {groesse, schiebX_, schiebY_, versatzX_,
                  std::max<int32_t>(kontext_.Spiel.optionen.Breite, 0),
                  std::max<int32_t>(kontext_.Spiel.optionen.Laenge, 0)};
    for (int32_t v = 0; v < AnsichtenMaximum; ++v) {
        if (BrettExistiert(v)) {
            AnsichtAnordnen(v);
        } else {
            AnsichtVerstecken(v);
        }
    }

    // Marker i stands for team i + 1.
    for (int32_t i = 0; i < 4; ++i) {
        const std::string wort = po.sprache == 1 ? "Number of players: " : "Spieler: ";
        teamBilder_[static_cast<size_t>(i)]->setToolTip(
            Text("Team " + std::to_string(i + 1) + "\n" + wort +
                 std::to_string(TeamSpielerAnzahl(kontext_.Spiel, i + 1))));
    }
    spielstandaktualisieren(true);
    for (QLabel* chart : charts_) chart->setVisible(!po.bewertungAusblenden);
    if (kontext_.Spiel.optionen.Rollenspiel) {
        lebensAnzeige_->resize(FeldGroesseABfragen() - 8, 2 * feldGroessenIndex_ + 6);
    }
    AktionsAnzeigeAngleichen();
    inAngleichen_ = false;
    // The guard is released before the full repaint of every view that ends each relayout.
    FelderMalen();
}

// Hides the board image, all trays, all coordinate labels and the overlay of one view.
void TForm2::AnsichtVerstecken(int32_t v) {
    TSpielBrett& a = ansichten_[static_cast<size_t>(v)];
    a.brett.Verstecken();
    for (TBildFeld& ablage : a.ablagen) ablage.Verstecken();
    for (auto& seite : a.labels) {
        for (TKoordinatenLabel& l : seite) l.sichtbar = false;
    }
    a.ueberlagerung.Verstecken();
}

void TForm2::AnsichtAnordnen(int32_t v) {
    TSpielBrett& a = ansichten_[static_cast<size_t>(v)];
    const TTandemBrett& spiel = kontext_.Spiel;
    const int32_t brett = WirklichesBrett(v, true);
    // In the editor the view direction is computed as if the viewer were seat 0.
    const int32_t betrachter = Editor() ? 0 : EigenerSpieler();
    const TPunkt r = AnsichtsRichtung(spiel, brett, betrachter);
    a.dx = r.x;
    a.dy = r.y;
    erzeugefarbseiten(v);

    // A view whose board index is at or beyond the game's board count gets a hidden board image.
    const bool gezeigt = brett < spiel.brettAnzahl;
    if (gezeigt) {
        a.brett.ort = BrettOrt(geometrie_, v);
        a.brett.bild.SetSize(a.brett.ort.Width(), a.brett.ort.Height());
        a.brett.sichtbar = true;
    } else {
        a.brett.Verstecken();
    }
    for (int32_t s = 0; s < AblagenProBrett; ++s) {
        TBildFeld& ablage = a.ablagen[static_cast<size_t>(s)];
        // Trays appear only in tandem games and only on a shown board. Trays 2 and 3 also need
        // four-player chess, and AblageSichtbar can still hide a side from this viewer. Tray
        // positions are stored even for hidden trays.
        const bool zeigen = gezeigt && spiel.optionen.Tandem &&
                            (s < 2 || spiel.optionen.Viererschach) &&
                            AblageSichtbar(spiel, brett, a.farbseiten[static_cast<size_t>(s)],
                                           EigenerSpieler(), Editor());
        ablage.ort = AblageOrt(geometrie_, v, s);
        if (zeigen) {
            ablage.bild.SetSize(ablage.ort.Width(), ablage.ort.Height());
            ablage.sichtbar = true;
        } else {
            ablage.Verstecken();
        }
    }
    LabelsAnordnen(v, gezeigt && kontext_.ProgrammOptionen.markierungen);
}

// Only sides 0 and 1 get labels: side 1 counts rows and side 0 counts columns. Each hidden label
// gets empty text and a zero-size rectangle at (-1, -1). Each visible label is measured in the
// board area's label font on a 1x1 scratch bitmap, and that size places it.
void TForm2::LabelsAnordnen(int32_t v, bool zeigen) {
    TSpielBrett& a = ansichten_[static_cast<size_t>(v)];
    TBitmap mass(1, 1);
    mass.Canvas().Font = TBrettFlaeche::LabelSchrift();
    for (int32_t seite = 0; seite < AblagenProBrett; ++seite) {
        const int32_t anzahl = seite == 1 ? geometrie_.hoehe : geometrie_.breite;
        for (int32_t i = 0; i < LabelsProSeite; ++i) {
            TKoordinatenLabel& l = a.labels[static_cast<size_t>(seite)][static_cast<size_t>(i)];
            l.sichtbar = zeigen && seite < 2 && i < anzahl;
            if (!l.sichtbar) {
                l.text.clear();
                l.ort = Bounds(-1, -1, 0, 0);
                continue;
            }
            l.text = LabelText(seite, i, a.dx, a.dy, geometrie_.breite, geometrie_.hoehe);
            const TSize g = mass.Canvas().TextExtent(l.text);
            const TPunkt p = LabelOrt(geometrie_, v, seite, i, g);
            l.ort = Bounds(p.x, p.y, g.cx, g.cy);
        }
    }
}

void TForm2::Zusammensetzen() {
    // Delegates to the board area, which composes the view images for display.
    tabControl1_->Zusammensetzen();
}

}  // namespace zorvan
