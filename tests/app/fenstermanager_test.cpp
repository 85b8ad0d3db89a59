// Network games on a display with a real window manager, which places and
// frames every window later than the program shows it. Run under
// mit_openbox.sh (xvfb-run, openbox, the xcb platform); pictures of the whole
// screen, frames included, go into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>

#include "fenstermanager.h"
#include "fensterprogramm.h"
#include "game/beifenster.h"
#include "game/form2.h"
#include "game/form5.h"
#include "network/netztexte.h"
#include "platform/fensterrahmen.h"
#include "rules/zustaende.h"

namespace zorvan {
namespace {

using test::Bildschirmfoto;
using test::Datenordner;
using test::Fenstermanager;
using test::FreierPortEingetragen;
using test::Gerahmt;
using test::InDerLobby;
using test::Rahmen;
using test::Starten;
using test::Text;
using test::TFensterProgramm;
using test::Warten;

// The quick chat lies beside its game window, frames included, and wholly on
// the screen's available area.
bool Daneben(const QWidget& spiel, const QWidget& chat) {
    return Gerahmt(spiel) && Gerahmt(chat) && !Rahmen(chat).intersects(Rahmen(spiel)) &&
           spiel.screen()->availableGeometry().contains(Rahmen(chat));
}

// Both game windows with their quick chats beside them, and still so once
// the window manager has had time to move anything again.
void BeideDaneben(TFensterProgramm& host, TFensterProgramm& gast) {
    for (TFensterProgramm* w : {&host, &gast}) {
        QWidget& spiel = *w->p.Fenster("TForm2");
        QWidget& chat = *w->p.Fenster("TForm5");
        const bool daneben = Warten([&] { return Daneben(spiel, chat); }, 5000);
        EXPECT_TRUE(daneben) << "game " << Text(Rahmen(spiel)).toStdString() << ", chat "
                             << Text(Rahmen(chat)).toStdString() << ", screen "
                             << Text(spiel.screen()->availableGeometry()).toStdString();
    }
    QTest::qWait(500);
    for (TFensterProgramm* w : {&host, &gast}) {
        QWidget& spiel = *w->p.Fenster("TForm2");
        QWidget& chat = *w->p.Fenster("TForm5");
        EXPECT_TRUE(Daneben(spiel, chat)) << "later: game " << Text(Rahmen(spiel)).toStdString()
                                          << ", chat " << Text(Rahmen(chat)).toStdString();
    }
}

// Closing the game window closes its quick chat and shows the lobby.
void SpieleSchliessen(TFensterProgramm& host, TFensterProgramm& gast) {
    for (TFensterProgramm* w : {&host, &gast}) {
        w->p.Fenster("TForm2")->close();
        EXPECT_FALSE(w->p.Fenster("TForm5")->isVisible());
    }
    ASSERT_TRUE(Warten([&] { return Gerahmt(host.f()) && Gerahmt(gast.f()); }));
    QTest::qWait(300);
    for (TFensterProgramm* w : {&host, &gast}) {
        EXPECT_FALSE(w->p.Fenster("TForm5")->isVisible());
        EXPECT_EQ(w->p.kontext.Netzmodus, NetzLobby);
    }
}

// Host and guest on one display play a first and a second game from the
// same lobby; each time every quick chat opens beside its own game window.
// The chat menu shows it there again, unless the user dragged it away; the
// next game opens it beside the game again.
TEST_F(Fenstermanager, QuickChatBesideItsGameInTwoGamesFromOneLobby) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    TFensterProgramm host("Host");
    TFensterProgramm gast("Gast");
    ASSERT_NO_FATAL_FAILURE(InDerLobby(host, gast));

    ASSERT_NO_FATAL_FAILURE(Starten(host, gast));
    BeideDaneben(host, gast);
    Bildschirmfoto("fenstermanager_erstes_spiel");

    // The guest closes his quick chat and shows it again from the chat menu.
    auto& gastSpiel = *qobject_cast<TForm2*>(gast.p.Fenster("TForm2"));
    auto& gastChat = *qobject_cast<TForm5*>(gast.p.Fenster("TForm5"));
    gastChat.SpeedButton6Click();
    ASSERT_TRUE(Warten([&] { return !gastChat.isVisible(); }));
    gastSpiel.Chatfenstereinblenden1Click();
    EXPECT_TRUE(Warten([&] { return Daneben(gastSpiel, gastChat); }));
    EXPECT_FALSE(gastSpiel.SchnellchatPlatz().VomNutzerVerschoben());

    // The host drags his quick chat away; the chat menu leaves it there.
    auto& hostSpiel = *qobject_cast<TForm2*>(host.p.Fenster("TForm2"));
    auto& hostChat = *qobject_cast<TForm5*>(host.p.Fenster("TForm5"));
    const QPoint gezogen(700, 1000);
    hostChat.windowHandle()->setFramePosition(gezogen);
    ASSERT_TRUE(Warten([&] { return Rahmen(hostChat).topLeft() == gezogen; }));
    QTest::qWait(1200);
    hostSpiel.Chatfenstereinblenden1Click();
    QTest::qWait(300);
    EXPECT_EQ(Rahmen(hostChat).topLeft(), gezogen);
    EXPECT_TRUE(hostSpiel.SchnellchatPlatz().VomNutzerVerschoben());
    ASSERT_NO_FATAL_FAILURE(SpieleSchliessen(host, gast));
    Bildschirmfoto("fenstermanager_lobby");

    ASSERT_NO_FATAL_FAILURE(Starten(host, gast));
    BeideDaneben(host, gast);
    Bildschirmfoto("fenstermanager_zweites_spiel");

    // Maximised, the game window leaves no room beside it: the quick chat
    // moves onto the screen where it covers none of the boards, trays and clocks.
    hostSpiel.showMaximized();
    const QRect flaeche = hostSpiel.screen()->availableGeometry();
    auto keinBrettBedeckt = [&] {
        if (!flaeche.contains(Rahmen(hostChat))) return false;
        for (const QRect& brett : test::Teile(hostSpiel).spiel) {
            if (brett.intersects(Rahmen(hostChat))) return false;
        }
        return Rahmen(hostSpiel).width() >= flaeche.width() - 10;
    };
    EXPECT_TRUE(Warten(keinBrettBedeckt)) << "chat " << Text(Rahmen(hostChat)).toStdString();
    QTest::qWait(500);
    EXPECT_TRUE(keinBrettBedeckt()) << "later: chat " << Text(Rahmen(hostChat)).toStdString();
    hostSpiel.raise();
    hostSpiel.activateWindow();
    QTest::qWait(300);
    Bildschirmfoto("fenstermanager_spiel_maximiert");
    ASSERT_NO_FATAL_FAILURE(SpieleSchliessen(host, gast));
    Bildschirmfoto("fenstermanager_lobby_danach");
}

// The title as the window manager shows it: with the program's name appended.
QString GezeigterTitel(const QWidget& fenster) {
    const QString name = QGuiApplication::applicationDisplayName();
    const QString titel = fenster.windowTitle();
    return titel.endsWith(name) ? titel : titel + QString::fromUtf8(" \u2014 ") + name;
}

// Runs `oeffnen`, which opens a modal dialog; once the window manager has
// framed it, checks that its title bar holds the whole title and takes its
// picture, then closes it with No or Cancel.
void DialogAnsehen(const std::function<void()>& oeffnen, const QString& foto) {
    bool gesehen = false;
    QElapsedTimer uhr;
    uhr.start();
    qint64 gerahmtSeit = -1;
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        const bool zeitUm = uhr.elapsed() > 5000;
        if (!Gerahmt(*dialog) && !zeitUm) return;
        // The window manager draws the title a moment after framing.
        if (gerahmtSeit < 0) gerahmtSeit = uhr.elapsed();
        if (uhr.elapsed() - gerahmtSeit < 300 && !zeitUm) return;
        takt.stop();
        gesehen = true;
        // The title in a bold title font, and on either side room for three
        // buttons about as wide as the title bar is high: a window manager
        // that centres the title keeps it as clear of the icon as of the buttons.
        const std::optional<TFensterLage> lage = FensterLage(*dialog->windowHandle());
        if (!lage) {
            ADD_FAILURE() << "the dialog is not on the screen";
            dialog->reject();
            return;
        }
        const int leiste = lage->Raender().top();
        QFont schrift = QApplication::font();
        schrift.setBold(true);
        const int noetig =
            QFontMetrics(schrift).horizontalAdvance(GezeigterTitel(*dialog)) + 6 * leiste;
        EXPECT_GE(lage->rahmen.width(), noetig)
            << GezeigterTitel(*dialog).toStdString() << ", title bar " << leiste;
        Bildschirmfoto(foto, lage->rahmen.adjusted(-20, -20, 20, 20));
        if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->button(QMessageBox::No)) {
            box->button(QMessageBox::No)->click();
        } else {
            dialog->reject();
        }
    });
    takt.start();
    oeffnen();
    EXPECT_TRUE(gesehen) << foto.toStdString();
}

// The single-player, password and resignation questions show their whole
// titles in the window manager's title bar.
TEST_F(Fenstermanager, SmallDialogsShowTheirWholeTitle) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    TFensterProgramm host("Host");
    TFensterProgramm gast("Gast");
    ASSERT_TRUE(Warten([&] { return Gerahmt(host.f()) && Gerahmt(gast.f()); }));

    host.p.kontext.ProgrammOptionen.sprache = 1;
    DialogAnsehen([&] { host.f().SpeedButton1Click(); }, "dialog_spieleranzahl_englisch");
    host.p.kontext.ProgrammOptionen.sprache = 0;
    EXPECT_EQ(host.p.kontext.Netzmodus, NetzLokal) << "cancelled: no game";

    DialogAnsehen([&] { gast.netz->passwortFragen(NetzText(0, NetzPasswortTitel)); },
                  "dialog_passwort");

    ASSERT_NO_FATAL_FAILURE(InDerLobby(host, gast));
    ASSERT_NO_FATAL_FAILURE(Starten(host, gast));
    auto* spiel = qobject_cast<TForm2*>(gast.p.Fenster("TForm2"));
    ASSERT_NE(spiel, nullptr);
    ASSERT_TRUE(Warten([&] { return Gerahmt(*spiel); }));
    DialogAnsehen([&] { spiel->Aufgeben1Click(); }, "dialog_aufgeben");
    EXPECT_EQ(gast.p.kontext.Spiel.spieler[gast.p.kontext.EigeneIdentitaet.spielerIndex].zustand,
              ZustandSpielt)
        << "answered No";
    ASSERT_NO_FATAL_FAILURE(SpieleSchliessen(host, gast));
}

}  // namespace
}  // namespace zorvan
