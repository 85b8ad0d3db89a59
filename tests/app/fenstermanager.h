#pragma once
// Helpers of the tests on a display with a real window manager: where a
// window and its frame are as the display has them, how the window manager
// stacks the windows, moving them as a user does, and pictures of the screen.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

#include "../network/warten.h"
#include "apptest.h"
#include "fensterprogramm.h"
#include "game/brettflaeche.h"
#include "game/form2.h"
#include "game/form5.h"
#include "platform/datenordner.h"
#include "platform/fensterrahmen.h"
#include "rules/satzdateien.h"

namespace zorvan::test {

// The screen as the window manager shows it, or the part `ausschnitt` of it.
inline void Bildschirmfoto(const QString& name, const QRect& ausschnitt = {}) {
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    const QPixmap bild = ausschnitt.isEmpty()
                             ? bildschirm->grabWindow(0)
                             : bildschirm->grabWindow(0, ausschnitt.x(), ausschnitt.y(),
                                                      ausschnitt.width(), ausschnitt.height());
    EXPECT_TRUE(bild.save(QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + name + ".png"))
        << name.toStdString();
}

inline QString Text(const QRect& r) {
    return QString("(%1, %2) %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window and its frame as the display has them; nothing while it is not on the screen.
inline std::optional<TFensterLage> Lage(const QWidget& fenster) {
    const QWindow* f = fenster.windowHandle();
    return f != nullptr && fenster.isVisible() ? FensterLage(*f) : std::nullopt;
}

// The window's frame as the display has it; empty while it is not on the screen.
inline QRect Rahmen(const QWidget& fenster) {
    const std::optional<TFensterLage> lage = Lage(fenster);
    return lage ? lage->rahmen : QRect();
}

// The window manager has framed the window: its frame reaches beyond it.
inline bool Gerahmt(const QWidget& fenster) {
    const QRect rahmen = Rahmen(fenster);
    return !rahmen.isEmpty() && rahmen.size() != fenster.size();
}

// Moves the window's frame to `ort` through the window manager, as a user's
// drag does; true once the display has it there. The program learns of it
// only from the window manager.
inline bool Verschieben(const QWidget& fenster, QPoint ort) {
    for (int versuch = 0; versuch < 3; ++versuch) {
        const std::optional<TFensterLage> lage = Lage(fenster);
        if (!lage) return false;
        if (lage->rahmen.topLeft() == ort) return true;
        const QPoint innen = lage->innen.topLeft() + (ort - lage->rahmen.topLeft());
        QProcess::execute("xdotool", {"windowmove", QString::number(fenster.winId()),
                                      QString::number(innen.x()), QString::number(innen.y())});
        Warten([&] { return Rahmen(fenster).topLeft() == ort; }, 2000);
    }
    return Rahmen(fenster).topLeft() == ort;
}

// The window's frame has stood still for `ms` milliseconds: the program has
// done placing it, as a user sees before he reaches for it.
inline bool Ruhig(const QWidget& fenster, int ms = 700) {
    QElapsedTimer seit;
    seit.start();
    QRect vorher = Rahmen(fenster);
    return Warten([&] {
        const QRect jetzt = Rahmen(fenster);
        if (jetzt != vorher || jetzt.isEmpty()) {
            vorher = jetzt;
            seit.restart();
        }
        return seit.elapsed() >= ms;
    });
}

// Drags the window by its title bar with the mouse until its frame's top left
// corner is at `ort`; true once the display has it there.
inline bool MitDerMausZiehen(const QWidget& fenster, QPoint ort) {
    const std::optional<TFensterLage> lage = Lage(fenster);
    if (!lage) return false;
    // Left of the middle of the title bar, clear of the frame's buttons.
    const QPoint griff(lage->rahmen.left() + lage->rahmen.width() / 3,
                       (lage->rahmen.top() + lage->innen.top()) / 2);
    const QPoint ziel = griff + (ort - lage->rahmen.topLeft());
    const QPoint halb = (griff + ziel) / 2;
    auto zahl = [](int z) { return QString::number(z); };
    QProcess::execute(
        "xdotool", {"mousemove", zahl(griff.x()), zahl(griff.y()), "mousedown", "1", "sleep", "0.1",
                    "mousemove", zahl(halb.x()), zahl(halb.y()), "sleep", "0.1", "mousemove",
                    zahl(ziel.x()), zahl(ziel.y()), "sleep", "0.1", "mouseup", "1"});
    return Warten([&] { return Rahmen(fenster).topLeft() == ort; }, 3000);
}

// A left click of the mouse at that point of the screen, through the display.
inline void MausKlick(QPoint punkt) {
    QProcess::execute("xdotool", {"mousemove", QString::number(punkt.x()),
                                  QString::number(punkt.y()), "click", "1"});
}

namespace x11 {

template <typename T>
using TAntwort = std::unique_ptr<T, decltype(&std::free)>;

inline xcb_connection_t* Verbindung() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

inline xcb_atom_t Atom(const char* name) {
    xcb_connection_t* c = Verbindung();
    const TAntwort<xcb_intern_atom_reply_t> a(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(strlen(name)), name),
                              nullptr),
        &std::free);
    return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values of the window.
inline std::vector<uint32_t> Werte(xcb_window_t fenster, const char* name, xcb_atom_t typ) {
    xcb_connection_t* c = Verbindung();
    if (c == nullptr) return {};
    const TAntwort<xcb_get_property_reply_t> a(
        xcb_get_property_reply(c, xcb_get_property(c, 0, fenster, Atom(name), typ, 0, 4096),
                               nullptr),
        &std::free);
    if (!a || a->format != 32) return {};
    const auto* w = static_cast<const uint32_t*>(xcb_get_property_value(a.get()));
    return {w, w + xcb_get_property_value_length(a.get()) / 4};
}

}  // namespace x11

// The windows the window manager manages, bottom first, as it announces them.
inline std::vector<uint32_t> Stapel() {
    xcb_connection_t* c = x11::Verbindung();
    if (c == nullptr) return {};
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    return x11::Werte(wurzel, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

// Where the window stands in that order, -1 when it is not managed.
inline int StapelPlatz(const QWidget& fenster) {
    const std::vector<uint32_t> stapel = Stapel();
    for (size_t i = 0; i < stapel.size(); ++i) {
        if (stapel[i] == fenster.winId()) return static_cast<int>(i);
    }
    return -1;
}

// The window manager keeps the window in its always-on-top layer.
inline bool ImmerOben(const QWidget& fenster) {
    const xcb_atom_t oben = x11::Atom("_NET_WM_STATE_ABOVE");
    for (const uint32_t z :
         x11::Werte(static_cast<xcb_window_t>(fenster.winId()), "_NET_WM_STATE", XCB_ATOM_ATOM)) {
        if (z == oben) return true;
    }
    return false;
}

// The parts of a game window a player must reach, on the screen as the display has them.
struct TTeile {
    QRect kopf;                // title bar and menu bar
    std::vector<QRect> spiel;  // boards, trays and clocks
};

inline TTeile Teile(const TForm2& fenster) {
    TTeile t;
    const std::optional<TFensterLage> lage = Lage(fenster);
    if (!lage) return t;
    // Window coordinates onto the screen, through where the display has the window.
    auto aufDemSchirm = [&](const QWidget& w, QRect r) {
        return r.translated(lage->innen.topLeft() + w.mapTo(&fenster, QPoint()));
    };
    const QRect menue = aufDemSchirm(*fenster.menuBar(), fenster.menuBar()->rect());
    t.kopf = QRect(lage->rahmen.topLeft(), QPoint(lage->rahmen.right(), menue.bottom()));
    for (int32_t v = 0; v < AnsichtenMaximum; ++v) {
        const TSpielBrett& a = fenster.Ansicht(v);
        std::vector<const TBildFeld*> felder{&a.brett};
        for (const TBildFeld& ablage : a.ablagen) felder.push_back(&ablage);
        for (const TBildFeld* f : felder) {
            if (!f->sichtbar) continue;
            const QRect r(f->ort.Left, f->ort.Top, f->ort.Width(), f->ort.Height());
            t.spiel.push_back(aufDemSchirm(*fenster.TabControl1(), r));
        }
    }
    for (const TUhr& u : fenster.Uhren()) {
        for (const QLabel* l : {u.bild, u.label}) {
            if (l->isVisible()) t.spiel.push_back(aufDemSchirm(*l, l->rect()));
        }
    }
    return t;
}

// The program started in the folder listens on a free port and speaks the
// language (0 German, 1 English).
inline void SpracheEintragen(const Datenordner& ordner, uint8_t sprache) {
    FreierPortEingetragen(ordner);
    TProgrammOptionen optionen;
    optionen.sprache = sprache;
    std::string fehler;
    ASSERT_TRUE(OptionDateiSchreiben(
        optionen, BenutzerDatei(ordner.schach(), "option").toStdString(), fehler))
        << fehler;
}

// Anna alone in a local game of `bretter` boards against computer players,
// once the window manager has framed its game window.
struct TEinzelspiel {
    TFensterProgramm allein{"Anna"};
    TForm2& spiel;
    TForm5& chat;

    TEinzelspiel(int bretter, int computer)
        : spiel(*qobject_cast<TForm2*>(allein.p.Fenster("TForm2"))),
          chat(*qobject_cast<TForm5*>(allein.p.Fenster("TForm5"))) {
        allein.p.kontext.SpielOptionen.ComputerAnzahl = computer;
        allein.f().SpinEdit5->setValue(computer);
        Dialoge dialoge;
        dialoge.Eingabe(QString::number(bretter));
        QTest::mouseClick(allein.f().SpeedButton1, Qt::LeftButton);
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_TRUE(Warten([&] { return Gerahmt(spiel); }));
    }
};

// The program names itself in every title bar, as its start does.
class Fenstermanager : public testing::Test {
  protected:
    void SetUp() override { QGuiApplication::setApplicationDisplayName("Zorvan"); }
};

}  // namespace zorvan::test
