// The game window's menus and their enabling by network mode and phase, the
// side panels (chat, replay, role play, draw offer) and their distribution
// into a column on the left or a strip under the boards, and the role-play
// values of the piece under the mouse.

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

#include "game/aktionen.h"
#include "game/brettflaeche.h"
#include "game/form2.h"
#include "game/knopfbreite.h"
#include "game/statistikdialog.h"
#include "platform/ressourcen.h"
#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"
#include "util/farben.h"

namespace zorvan {

namespace {

// The width of the left column (`panel2_`) and of the info panel `panel4_`. The strip layouts give
// `panel1_` the window's width minus this, or the full width.
constexpr int32_t SpalteBreite = 209;
// The height of the strip under the boards (`panel1_`) and of the chat panel; the chat box inside
// it leaves Abstand above and below.
constexpr int32_t StreifenHoehe = 137;
// The gap between neighbouring panels. Placements are chained as Rechts or Unten of the previous
// widget plus this gap.
constexpr int32_t Abstand = 4;
// The draw-offer panel is never narrower than this, however short its button captions are.
constexpr int32_t RemisPanelMindestbreite = 145;

// The view is converted with its explicit size, so the text need not end in a null character.
QString Qt8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every label made here is 16 pixels high; only its position and width vary.
QLabel* NeuesLabel(QWidget* eltern, const char* name, int32_t x, int32_t y, int32_t breite,
                   const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setGeometry(x, y, breite, 16);
    return l;
}

// A 16 x 16 icon with its hint, left of the value it names.
void RollenspielSymbol(QWidget* eltern, const char* name, TRollenspielWert wert,
                       const char* hinweis, int32_t x, int32_t y) {
    auto* bild = new QLabel(eltern);
    bild->setObjectName(name);
    bild->setGeometry(x, y, 16, 16);
    bild->setPixmap(QPixmap::fromImage(RollenspielBild(wert)));
    bild->setToolTip(hinweis);
}

// The first x past the widget's right edge, in its parent's coordinates.
int32_t Rechts(const QWidget* w) {
    return w->x() + w->width();
}

// The first y below the widget, in its parent's coordinates.
int32_t Unten(const QWidget* w) {
    return w->y() + w->height();
}

// Health in percent of the maximum; a maximum of 0 counts as 1.
int GesundheitProzent(const TFigur& figur) {
    // For example, 30 of 40 points gives 0.75, rounded to 75; 2 of 3 gives 66.67, rounded to 67.
    // Values below 0 or above the maximum are clamped to 0..100.
    const double anteil =
        figur.lebenspunkte / std::max(1.0, static_cast<double>(figur.maxLebenspunkte));
    return std::clamp(static_cast<int>(std::nearbyint(anteil * 100.0)), 0, 100);
}

}  // namespace

// Builds the chat, info, role-play and draw-offer panels and the hidden `panel9_`. A panel
// parented to `panel9_` is out of sight, and informationenverteilen parks unused panels there.
// `zentral_`, `panel1_`, `panel2_`, `memo1_`, both chat buttons, `label1_` and `gauge1_` must
// exist before this runs, since they are used or moved here.
void TForm2::PanelsEinrichten() {
    panel9_ = new QWidget(zentral_);
    panel9_->setObjectName("Panel9");
    panel9_->hide();

    panel3_ = new QWidget(panel1_);
    panel3_->setObjectName("Panel3");
    panel3_->resize(260, StreifenHoehe);
    memo1_->setParent(panel3_);
    // 137 - 8 = 129 pixels high, starting Abstand from the top, so the same gap is left at the
    // bottom.
    memo1_->setGeometry(0, Abstand, 226, StreifenHoehe - 2 * Abstand);
    allenButton_->setParent(panel3_);
    // The two chat buttons sit right of the box, one under the other, 30 pixels apart.
    allenButton_->setGeometry(230, Abstand, 26, 26);
    teamButton_->setParent(panel3_);
    teamButton_->setGeometry(230, Abstand + 30, 26, 26);

    panel4_ = new QWidget(panel1_);
    panel4_->setObjectName("Panel4");
    panel4_->resize(SpalteBreite, 110);
    label1_->setParent(panel4_);
    label1_->setGeometry(8, 44, SpalteBreite - 16, 16);
    gauge1_->setParent(panel4_);
    gauge1_->setGeometry(8, 64, SpalteBreite - 16, 12);

    // Role play: the piece, attack, armour, health with its gauge, level and
    // the pawns a king may still create.
    panel7_ = new QWidget(panel2_);
    panel7_->setObjectName("Panel7");
    panel7_->resize(145, 100);
    image1_ = new QLabel(panel7_);
    image1_->setObjectName("Image1");
    image1_->setGeometry(4, 4, 32, 32);
    RollenspielSymbol(panel7_, "AngriffBild", TRollenspielWert::Angriff, "Angriff", 44, 4);
    labels_[2] = NeuesLabel(panel7_, "Label2", 62, 4, 26);
    labels_[2]->setToolTip("Angriff");
    RollenspielSymbol(panel7_, "PanzerungBild", TRollenspielWert::Panzerung, "Panzerung", 92, 4);
    labels_[3] = NeuesLabel(panel7_, "Label3", 110, 4, 30);
    labels_[3]->setToolTip("Panzerung");
    gauge2_ = new QProgressBar(panel7_);
    gauge2_->setObjectName("Gauge2");
    gauge2_->setTextVisible(false);
    gauge2_->setRange(0, 100);
    gauge2_->setGeometry(44, 26, 96, 10);
    gauge2_->setToolTip("Gesundheit");
    RollenspielSymbol(panel7_, "GesundheitBild", TRollenspielWert::Gesundheit, "Gesundheit", 44,
                      40);
    labels_[4] = NeuesLabel(panel7_, "Label4", 62, 40, 78);
    labels_[4]->setToolTip("Gesundheit");
    // Label5 shows the pawns a king may still create and Label6 the level, as
    // zeigerollenspieldaten sets them.
    labels_[5] = NeuesLabel(panel7_, "Label5", 4, 60, 60);
    labels_[6] = NeuesLabel(panel7_, "Label6", 70, 60, 60);

    // The draw offer made to the user; both buttons alike, as wide as the
    // wider caption needs, and the panel wide enough for them.
    panel8_ = new QWidget(panel9_);
    panel8_->setObjectName("Panel8");
    panel8_->setAutoFillBackground(true);
    labels_[7] = NeuesLabel(panel8_, "Label7", 4, 4, 137, "Remisangebot von");
    // The name of the player offering the draw goes here; it stays empty until then.
    labels_[8] = NeuesLabel(panel8_, "Label8", 4, 22, 137);
    labels_[8]->setTextFormat(Qt::PlainText);  // a player's name, as typed
    speedButton1_ = new QToolButton(panel8_);
    speedButton1_->setObjectName("SpeedButton1");
    speedButton1_->setText("Annehmen");
    connect(speedButton1_, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    speedButton2_ = new QToolButton(panel8_);
    speedButton2_->setObjectName("SpeedButton2");
    speedButton2_->setText("Ablehnen");
    connect(speedButton2_, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    // For example, captions needing 58 and 72 pixels give both buttons a width of 72; short
    // captions still get 66.
    const int32_t knopf =
        std::max({66, BeschriftungsBreite(*speedButton1_), BeschriftungsBreite(*speedButton2_)});
    speedButton1_->setGeometry(Abstand, 42, knopf, 20);
    speedButton2_->setGeometry(Rechts(speedButton1_) + Abstand, 42, knopf, 20);
    // With knopf = 66, the second button ends at 4 + 66 + 4 + 66 = 140, so RemisPanelBreite gives
    // max(145, 140 + 4 + 1) = 145.
    panel8_->resize(RemisPanelBreite(), 66);
}

int32_t TForm2::RemisPanelBreite() const {
    // Shared with the strip layout of informationenverteilen, so the panel keeps room for both
    // buttons wherever it is placed.
    return std::max(RemisPanelMindestbreite, Rechts(speedButton2_) + Abstand + 1);
}

void TForm2::MenuesEinrichten() {
    // Adds a named entry to the menu and returns it. Its handler is connected only when one is
    // given; a null handler leaves the entry unconnected.
    auto eintrag = [this](QMenu* menue, const char* name, const QString& text,
                          void (TForm2::*handler)()) {
        QAction* a = menue->addAction(text);
        a->setObjectName(name);
        if (handler != nullptr) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    // The menus "Spiel1", "Partie1" and "Aktion1" must already be in the menu bar; findChild gives
    // null for a missing one.
    QMenu* spiel = menuBar()->findChild<QMenu*>("Spiel1");
    beenden1_ = eintrag(spiel, "Beenden1", "Einstellungen", &TForm2::Beenden1Click);
    schlieen1_ = eintrag(spiel, "Schlieen1", "Beenden", &TForm2::Schlieen1Click);
    QMenu* partie = menuBar()->findChild<QMenu*>("Partie1");
    // Loading belongs to the saving part of the window; here only its enabling.
    laden1_ = eintrag(partie, "LadePartie1", "Laden", nullptr);
    statistik1_ = eintrag(partie, "Statistik1", "Statistik", &TForm2::Statistik1Click);
    aktion1_ = menuBar()->findChild<QMenu*>("Aktion1");
    // Names, handlers, AktionsEintraege and `aktionen_` pair up by index. The order must match the
    // Eintrag constants that Menueauswahlangleichen and MenuAngleichen use to index `aktionen_`.
    constexpr std::array<const char*, 6> namen{"Aufgeben1",       "Remisanbieten1",
                                               "Remisangebotzurckziehen1", "Spielpausieren1",
                                               "Partieneustarten1", "Brettermalen1"};
    constexpr std::array<void (TForm2::*)(), 6> handler{
        &TForm2::Aufgeben1Click,        &TForm2::Remisanbieten1Click,
        &TForm2::Remisangebotzurckziehen1Click, &TForm2::Spielpausieren1Click,
        &TForm2::Partieneustarten1Click, &TForm2::Brettermalen1Click};
    for (size_t i = 0; i < namen.size(); ++i) {
        aktionen_[i] = eintrag(aktion1_, namen[i], Qt8(AktionsEintraege[i]), handler[i]);
    }
}

// Panel numbers 1 to 9; any other number gives null.
QWidget* TForm2::Panel(int32_t nummer) const {
    switch (nummer) {
        case 1: return panel1_;
        case 2: return panel2_;
        case 3: return panel3_;
        case 4: return panel4_;
        case 5: return panel5_;
        case 6: return panel6_;
        case 7: return panel7_;
        case 8: return panel8_;
        case 9: return panel9_;
        default: return nullptr;
    }
}

QLabel* TForm2::Label(int32_t nummer) const {
    // Only Label2 to Label8 are kept in `labels_`; any other number gives null.
    return nummer >= 2 && nummer <= 8 ? labels_[static_cast<size_t>(nummer)] : nullptr;
}

void TForm2::Menueauswahlangleichen() {
    const uint8_t modus = kontext_.Netzmodus;
    laden1_->setEnabled(modus == NetzEditor);
    // Depends on the order of the mode constants: every mode up to NetzSpiel enables the action
    // menu.
    aktion1_->menuAction()->setEnabled(modus <= NetzSpiel);
    if (modus == NetzEditor) {
        // The editor always turns full screen off and passes the options on, if a receiver for
        // them is set.
        kontext_.ProgrammOptionen.vollbild = false;
        if (optionenAbgeben) optionenAbgeben();
    } else {
        AktionsAnzeigeAngleichen();
    }
    // A running game enables giving up and sets the draw entries through Remisanzeigeangleichen.
    // Before the start, after the end, and after the server is lost, every entry from
    // EintragAufgeben to EintragPause is off. Other phases leave the entries as they are.
    switch (kontext_.Spiel.phase) {
        case PhaseLaeuft:
            aktionen_[EintragAufgeben]->setEnabled(true);
            Remisanzeigeangleichen();
            break;
        case PhaseNichtGestartet:
        case PhaseBeendet:
        case PhaseServerVerloren:
            for (int32_t i = EintragAufgeben; i <= EintragPause; ++i) {
                aktionen_[static_cast<size_t>(i)]->setEnabled(false);
            }
            break;
        default:
            break;
    }
}

void TForm2::MenuAngleichen() {
    // A restart is offered only in a local game.
    aktionen_[EintragNeustart]->setEnabled(kontext_.Netzmodus == NetzLokal);
}

// Moves the side panels between the strip `panel1_`, the left column `panel2_` and the hidden
// `panel9_`, depending on the network mode and the "informationenLinks" option. It then sizes the
// strip and column from the central widget's size and places the panels one after another with
// Abstand between them. The local mode, the lobby and network-game modes, and every other mode
// each have their own set of visible panels.
void TForm2::informationenverteilen() {
    const TProgrammOptionen& po = kontext_.ProgrammOptionen;
    const uint8_t modus = kontext_.Netzmodus;
    const bool spalte = po.informationenLinks;
    const bool rollenspiel = kontext_.Spiel.optionen.Rollenspiel;
    const int32_t cw = zentral_->width();
    const int32_t ch = zentral_->height();
    auto setzen = [](QWidget* w, int32_t x, int32_t y) { w->move(x, y); };
    auto mittig = [this](QWidget* w, int32_t y) {
        // Centres horizontally within the column's width, whatever the widget's parent.
        w->move((panel2_->width() - w->width()) / 2, y);
    };

    panel1_->move(0, panel1_->y());
    if (modus == NetzLokal) {
        Einhaengen(panel3_, panel9_);
        Einhaengen(panel4_, panel9_);
        QWidget* ziel = spalte ? panel2_ : panel1_;
        for (QWidget* w : {panel5_, panel6_, static_cast<QWidget*>(memo2_)}) Einhaengen(w, ziel);
        // The role-play panel goes to the same place as the others only when role play is on;
        // otherwise it is parked out of sight.
        Einhaengen(panel7_, rollenspiel ? ziel : panel9_);
        if (spalte) {
            // In the column layout the strip is collapsed to height 0. The column runs from its
            // top to the bottom of the central widget, and the strip's width leaves room for it.
            panel1_->resize(panel1_->width(), 0);
            panel2_->resize(SpalteBreite, ch - panel2_->y());
            panel1_->resize(cw - SpalteBreite, 0);
            setzen(panel5_, panel5_->x(), 20);
            setzen(memo2_, 4, Unten(panel5_) + Abstand);
            setzen(panel6_, 0, Unten(memo2_) + Abstand);
            mittig(panel7_, Unten(panel6_) + Abstand);
            panel8_->resize(panel2_->width(), panel8_->height());
            mittig(panel8_, panel7_->y());
        } else {
            // In the strip layout the column gets width 0. The strip holds, left to right, the
            // clocks, the notation, `panel6_` and the role-play panel.
            panel1_->resize(panel1_->width(), StreifenHoehe);
            panel2_->resize(0, panel2_->height());
            setzen(panel5_, panel5_->x(), 0);
            setzen(panel6_, panel6_->x(), 0);
            setzen(memo2_, Rechts(panel5_) + Abstand, 4);
            setzen(panel6_, Rechts(memo2_) + Abstand, 0);
            setzen(panel7_, Rechts(panel6_) + Abstand, 4);
            panel1_->resize(cw, StreifenHoehe);
            // The draw panel starts at the role-play panel's x and is as wide as RemisPanelBreite.
            panel8_->setGeometry(panel7_->x(), panel8_->y(), RemisPanelBreite(), panel8_->height());
        }
    } else if (modus == NetzLobby || modus == NetzSpiel) {
        // In the lobby and in a network game, the info panel and the draw panel are parked and the
        // chat sits in the strip.
        Einhaengen(panel4_, panel9_);
        Einhaengen(panel8_, panel9_);
        Einhaengen(memo2_, panel1_);
        Einhaengen(panel3_, panel1_);
        // The strip always holds the notation and the chat.
        panel1_->resize(panel1_->width(), StreifenHoehe);
        if (spalte) {
            Einhaengen(panel5_, panel2_);
            Einhaengen(panel7_, rollenspiel ? panel2_ : panel9_);
            // `panel6_` is parked in both layouts of these modes.
            Einhaengen(panel6_, panel9_);
            panel2_->resize(SpalteBreite, ch - panel2_->y());
            panel1_->resize(cw - SpalteBreite, StreifenHoehe);
            setzen(panel5_, panel5_->x(), 20);
            setzen(memo2_, 4, 4);
            setzen(panel3_, Rechts(memo2_) + Abstand, 0);
            panel7_->resize(panel7_->width(), 100);
            mittig(panel7_, Unten(panel5_) + Abstand);
            mittig(panel8_, panel7_->y());
        } else {
            Einhaengen(panel6_, panel9_);
            Einhaengen(panel7_, rollenspiel ? panel2_ : panel9_);
            Einhaengen(panel5_, panel1_);
            setzen(panel5_, panel5_->x(), 0);
            setzen(panel6_, panel6_->x(), 0);
            setzen(memo2_, Rechts(panel5_) + Abstand, 4);
            setzen(panel3_, Rechts(memo2_) + Abstand, 0);
            panel4_->setGeometry(panel3_->x(), panel3_->y(), panel4_->width(), panel1_->height());
            panel7_->setGeometry(Rechts(panel3_) + Abstand, 4, panel7_->width(), StreifenHoehe);
            // The strip takes the whole width here too; a column kept from an
            // earlier layout would narrow the boards.
            panel2_->resize(0, panel2_->height());
            panel1_->resize(cw, StreifenHoehe);
            setzen(panel8_, panel7_->x(), 0);
        }
    } else {
        // Every other mode parks the chat, the clocks and the draw panel, and puts the notation,
        // `panel6_` and the info panel into the column or the strip.
        Einhaengen(panel3_, panel9_);
        Einhaengen(panel5_, panel9_);
        Einhaengen(panel8_, panel9_);
        if (spalte) {
            for (QWidget* w : {static_cast<QWidget*>(memo2_), panel6_, panel4_}) Einhaengen(w, panel2_);
            Einhaengen(panel7_, rollenspiel ? panel2_ : panel9_);
            panel1_->resize(panel1_->width(), 0);
            panel2_->resize(SpalteBreite, panel2_->height());
            panel1_->resize(cw - SpalteBreite, 0);
            panel2_->resize(SpalteBreite, ch - panel2_->y());
            setzen(memo2_, 4, 8);
            setzen(panel6_, 0, Unten(memo2_) + Abstand);
            panel4_->setGeometry(0, Unten(panel6_) + Abstand, panel2_->width(), 110);
            mittig(panel7_, Unten(panel4_) + Abstand);
        } else {
            for (QWidget* w : {static_cast<QWidget*>(memo2_), panel6_, panel4_}) Einhaengen(w, panel1_);
            Einhaengen(panel7_, rollenspiel ? panel2_ : panel9_);
            panel1_->resize(cw, StreifenHoehe);
            setzen(memo2_, 8, memo2_->y());
            panel2_->resize(0, panel2_->height());
            setzen(panel5_, Rechts(memo2_) + Abstand, 0);
            panel4_->setGeometry(Rechts(memo2_) + Abstand, 0, panel4_->width(), panel1_->height());
            setzen(panel6_, Rechts(panel4_) + Abstand, 0);
            setzen(panel7_, Rechts(panel6_) + Abstand, 4);
        }
    }
    // Dark chess hides the notation except in the editor; "Uhr am Rand" shows the clocks.
    memo2_->setVisible(memo2_->parentWidget() != panel9_ &&
                       (!kontext_.Spiel.optionen.NurBetretbareSichtbar || modus == NetzEditor));
    // A parked clock panel keeps its own visibility but stays unseen inside the hidden `panel9_`.
    if (panel5_->parentWidget() != panel9_) panel5_->setVisible(po.uhrAmRand);
}

void TForm2::zeigerollenspieldaten(const TFigur& figur) {
    labels_[2]->setText(QString::number(figur.angriff));
    // Label3 carries the "Panzerung" hint and shows the piece's `verteidigung`.
    labels_[3]->setText(QString::number(figur.verteidigung));
    labels_[4]->setText(QString::number(figur.lebenspunkte) + "/" +
                        QString::number(figur.maxLebenspunkte));
    gauge2_->setValue(GesundheitProzent(figur));
    labels_[6]->setText(QString::number(figur.stufe));
    labels_[5]->setText(QString::number(figur.bauernUebrig));
}

// Shows the role-play values and a health bar for the piece on square (x, y) of view `ansicht`. It
// returns with nothing changed for a missing board, a negative coordinate, or a slot that
// FigurIndexGueltig rejects; a masked square passes slot -1.
void TForm2::RollenSpielDingeNeu(int32_t ansicht, int32_t x, bool ablage, int32_t y) {
    if (!BrettExistiert(ansicht) || x < 0 || y < 0) return;
    const TInterneKoordinaten k = Holeinternekoors(ansicht, ablage, x, y);
    const TTandemBrett& spiel = kontext_.Spiel;
    // A square masked in dark chess counts as empty: its piece stays hidden.
    const bool maskiert = !ablage && !FeldSichtbarFuerBetrachter(k.brett, {k.x, k.y});
    const int32_t slot = maskiert ? -1 : FigurIndexAufFeld(spiel, k.brett, {k.x, k.y}, ablage);
    if (!BrettIndexGueltig(spiel, k.brett) ||
        !FigurIndexGueltig(spiel.bretter[static_cast<size_t>(k.brett)], slot)) {
        return;
    }
    const TFigur& figur = spiel.bretter[static_cast<size_t>(k.brett)].figuren[static_cast<size_t>(slot)];
    // The piece at 32 pixels, whatever the board's square size.
    const int32_t index = feldGroessenIndex_;
    // The size index is set only for this one drawing and put back at once, so the boards keep
    // their square size.
    feldGroessenIndex_ = 1;
    TBitmap bild;
    bildmalen2(bild, k.brett, FarbeWeiss, slot);
    feldGroessenIndex_ = index;
    image1_->setPixmap(QPixmap::fromImage(bild.Image()));

    // The bar is centred on the square horizontally and on its top edge vertically. For example, s
    // = 40, x = 2 and a bar width of 30 give Left + 80 + 5.
    const int32_t s = FeldGroesseABfragen();
    const TRect& brett = ansichten_[static_cast<size_t>(ansicht)].brett.ort;
    // The same 0..100 scale as GesundheitProzent.
    lebensAnzeige_->setRange(0, 100);
    lebensAnzeige_->move(brett.Left + x * s + (s - lebensAnzeige_->width()) / 2,
                         brett.Top + y * s - lebensAnzeige_->height() / 2);
    lebensAnzeige_->setValue(GesundheitProzent(figur));
    // Raised so that the bar is drawn above the board.
    lebensAnzeige_->raise();
    lebensAnzeige_->show();
    zeigerollenspieldaten(figur);
}

void TForm2::TabControl1Exit() {
    // The health bar is hidden only when role play is on.
    if (kontext_.Spiel.optionen.Rollenspiel) lebensAnzeige_->hide();
}

void TForm2::Statistik1Click() {
    // A modal statistics dialog on the stack; it is destroyed when exec returns.
    TForm8 dialog(kontext_, this);
    dialog.exec();
}

void TForm2::Brettermalen1Click() {
    // The boards are drawn again first, then the tab control is asked to repaint them.
    FelderMalen();
    tabControl1_->update();
}

}  // namespace zorvan
