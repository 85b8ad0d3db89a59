#pragma once
// Helpers of the tests on a display with a real window manager: where a
// window and its frame are as the display has them, and pictures of the screen.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <vector>

#include "game/brettflaeche.h"
#include "game/form2.h"
#include "platform/fensterrahmen.h"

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

// The program names itself in every title bar, as its start does.
class Fenstermanager : public testing::Test {
  protected:
    void SetUp() override { QGuiApplication::setApplicationDisplayName("Zorvan"); }
};

}  // namespace zorvan::test
