// Network play through the real windows: the host panel, "Verbinden", the
// lobby list and chat, the start and the game window's link, over loopback.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "../network/netztest.h"
#include "../network/warten.h"
#include "app/fenster.h"
#include "app/netzfenster.h"
#include "apptest.h"
#include "fensterprogramm.h"
#include "game/form2.h"
#include "game/spielende.h"
#include "lobby/eintraege.h"
#include "rules/partieende.h"
#include "rules/zustaende.h"

namespace zorvan {
namespace {

using test::Datenordner;
using test::Einleiten;
using test::FreierPortEingetragen;
using test::InDerLobby;
using test::TRohClient;
using test::Starten;
using test::TFensterProgramm;
using test::Warten;

// Hands every event of the objects it filters to a function, and lets it pass.
class TZaehler : public QObject {
  public:
    explicit TZaehler(std::function<void(QEvent*)> sehen) : sehen_(std::move(sehen)) {}

  protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        sehen_(ereignis);
        return false;
    }

  private:
    std::function<void(QEvent*)> sehen_;
};

// The host alone, watching, leaves and closes: the options he set survive the
// restart although his lobby had no board.
TEST(Netzfenster, HostAloneLeavesAndTheOptionsSurviveTheRestart) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    {
        TFensterProgramm host("Host");
        host.p.kontext.ProgrammOptionen.alsZuschauer = true;
        host.p.kontext.SpielOptionen.Breite = 10;
        host.f().SeiteZeigen(host.f().GroupBox5);
        QTest::mouseClick(host.f().SpeedButton7, Qt::LeftButton);
        ASSERT_TRUE(Warten([&] { return host.Zeilen().size() == 1; }));
        EXPECT_EQ(host.f().sichtbareSeite(), host.f().GroupBox6);
        EXPECT_TRUE(host.f().SpeedButton9->isEnabled());
        EXPECT_EQ(host.p.kontext.SpielOptionen.BrettAnzahl, 0);
        QTest::mouseClick(host.f().SpeedButton17, Qt::LeftButton);
        EXPECT_EQ(host.p.kontext.Netzmodus, NetzLokal);
        EXPECT_EQ(host.f().sichtbareSeite(), host.f().GroupBox5);
        host.f().close();
    }
    TAnwendungsKontext k;
    TForm1 f(k);
    EXPECT_EQ(k.SpielOptionen.Breite, 10);
    EXPECT_EQ(k.SpielOptionen.BrettAnzahl, 1);
}

// "Einleiten" puts the own address into the join page's address field, in
// place of the one typed before, and the close stores it in "benutzer.ini".
TEST(Netzfenster, HostingPutsTheLoopbackAddressIntoTheJoinField) {
    Datenordner ordner;
    const uint16_t port = FreierPortEingetragen(ordner);
    {
        TFensterProgramm host("Host");
        host.f().SeiteZeigen(host.f().GroupBox3);
        host.f().Edit1->selectAll();
        QTest::keyClicks(host.f().Edit1, "10.0.0.7");
        ASSERT_EQ(host.f().Edit1->text(), "10.0.0.7");
        host.f().SeiteZeigen(host.f().GroupBox5);
        ASSERT_NO_FATAL_FAILURE(Einleiten(host));
        EXPECT_EQ(host.f().Edit1->text(), "127.0.0.1");
        QTcpSocket* client = host.netz->netz().clientSocket();
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(client->peerAddress(), QHostAddress(QHostAddress::LocalHost));
        EXPECT_EQ(client->peerPort(), port);
        host.f().close();
    }
    QSettings ini(ordner.benutzer("benutzer.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Einstellung/IP").toString(), "127.0.0.1");
    EXPECT_EQ(ini.value("Einstellung/Port").toInt(), port);
}

TEST(Netzfenster, HostAndClientWindowsShareLobbyChatAndGame) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    TFensterProgramm host("Host");
    TFensterProgramm gast("Gast");
    ASSERT_NO_FATAL_FAILURE(InDerLobby(host, gast));

    gast.f().Edit4->setText("Hallo");
    QTest::mouseClick(gast.f().SpeedButton10, Qt::LeftButton);
    EXPECT_TRUE(gast.f().Edit4->text().isEmpty());
    ASSERT_TRUE(Warten([&] { return host.f().Memo1->toPlainText().endsWith("Gast: Hallo"); }));

    ASSERT_NO_FATAL_FAILURE(Starten(host, gast));

    // White moves through his game window's link; both windows' matches take it.
    TFensterProgramm* weiss = nullptr;
    for (TFensterProgramm* w : {&host, &gast}) {
        const uint8_t e = w->p.kontext.EigeneIdentitaet.spielerIndex;
        if (e < w->p.kontext.Spiel.spieler.size() && w->p.kontext.Spiel.spieler[e].farbe == 0)
            weiss = w;
    }
    ASSERT_NE(weiss, nullptr);
    const TTandemBrett& spiel = weiss->p.kontext.Spiel;
    TZug zug;
    zug.art = 0;
    zug.spieler = weiss->p.kontext.EigeneIdentitaet.spielerIndex;
    zug.typ = ZugArtBrett;
    zug.von = {0, 3, 1, false};  // e2-e4
    zug.nach = {0, 3, 3, false};
    ASSERT_TRUE(weiss->netz->ClientVerbunden());
    weiss->netz->ZugSenden(zug);
    ASSERT_TRUE(Warten([&] {
        return host.p.kontext.Spiel.bretter[0].mitschrift.anzahl == 1 &&
               gast.p.kontext.Spiel.bretter[0].mitschrift.anzahl == 1;
    }));
    EXPECT_EQ(gast.p.kontext.Spiel, host.p.kontext.Spiel);
    EXPECT_EQ(spiel.bretter[0].mitschrift.anzahl, 1);

    // The guest resigns through his window's link; both game windows redraw
    // their action displays.
    const int32_t p = gast.p.kontext.EigeneIdentitaet.spielerIndex;
    ASSERT_LT(p, static_cast<int32_t>(gast.p.kontext.Spiel.spieler.size()));
    gast.netz->AktionSenden(p, 1, -1);
    ASSERT_TRUE(Warten([&] {
        return host.p.kontext.Spiel.spieler[static_cast<size_t>(p)].zustand == ZustandAufgegeben &&
               gast.p.kontext.Spiel.spieler[static_cast<size_t>(p)].zustand == ZustandAufgegeben;
    }));
}

// A network game started from the lobby opens the quick-chat window with the
// game window on every instance; the lobby shows none.
TEST(Netzfenster, ANetworkGameOpensTheQuickChatOnBothSides) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    TFensterProgramm host("Host");
    TFensterProgramm gast("Gast");
    ASSERT_NO_FATAL_FAILURE(InDerLobby(host, gast));
    for (TFensterProgramm* w : {&host, &gast}) {
        QWidget* schnellchat = w->p.Fenster("TForm5");
        ASSERT_NE(schnellchat, nullptr);
        EXPECT_FALSE(schnellchat->isVisible());
    }
    ASSERT_NO_FATAL_FAILURE(Starten(host, gast));
    EXPECT_TRUE(host.p.Fenster("TForm5")->isVisible());
    EXPECT_TRUE(gast.p.Fenster("TForm5")->isVisible());

    // The guest's screen: his game window, the quick chat in front at its place.
    QCoreApplication::processEvents();
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    QPixmap bild(bildschirm.size());
    bild.fill(Qt::darkCyan);
    QPainter maler(&bild);
    for (const char* name : {"TForm2", "TForm5"}) {
        QWidget* fenster = gast.p.Fenster(name);
        maler.drawPixmap(fenster->geometry().topLeft() - bildschirm.topLeft(), fenster->grab());
    }
    maler.end();
    QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
    EXPECT_TRUE(bild.save(QString(ZORVAN_BILDSCHIRMFOTOS) + "/netz_schnellchat_gast.png"));
}

// Enter in the lobby's chat line sends it as "Senden" does and goes no
// further than the line; an empty line sends nothing, and the line takes at
// most 256 characters.
TEST(Netzfenster, EnterInTheLobbyChatSendsTheLine) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    TFensterProgramm host("Host");
    ASSERT_NO_FATAL_FAILURE(Einleiten(host));
    QLineEdit* zeile = host.f().Edit4;
    QPlainTextEdit* memo = host.f().Memo1;
    int weiter = 0;  // Return and Enter presses that reached the page or the window
    TZaehler zaehler([&](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return;
        const int taste = static_cast<QKeyEvent*>(e)->key();
        weiter += taste == Qt::Key_Return || taste == Qt::Key_Enter;
    });
    host.f().GroupBox6->installEventFilter(&zaehler);
    host.f().installEventFilter(&zaehler);

    const struct {
        Qt::Key taste;
        const char* text;
    } faelle[] = {{Qt::Key_Return, "Hallo"}, {Qt::Key_Enter, "Servus"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        QTest::keyClicks(zeile, fall.text);
        QTest::keyClick(zeile, fall.taste);
        EXPECT_TRUE(zeile->text().isEmpty());
        EXPECT_TRUE(
            Warten([&] { return memo->toPlainText().endsWith(QString("Host: ") + fall.text); }));
    }
    const int zeilen = memo->blockCount();
    QTest::keyClick(zeile, Qt::Key_Return);
    Warten([] { return false; }, 200);
    EXPECT_EQ(memo->blockCount(), zeilen) << "an empty line sends nothing";
    EXPECT_EQ(weiter, 0) << "the key is swallowed";

    QTest::keyClicks(zeile, QString(300, 'x'));
    EXPECT_EQ(zeile->text().size(), 256);
}

// The lines of a memo, first to last.
QStringList MemoZeilen(const QPlainTextEdit& memo) {
    return memo.toPlainText().split('\n');
}

// A peer logged in by hand writes 20,000 short chat lines at once. The
// lobby's chat memo of host and guest keeps the newest 1,000 of them, the
// newest last: kept whole, the memos grew by about a kilobyte a line and
// never gave the memory back.
TEST(Netzfenster, TheLobbyChatMemosKeepTheNewestThousandLines) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    TFensterProgramm host("Host");
    TFensterProgramm gast("Gast");
    ASSERT_NO_FATAL_FAILURE(InDerLobby(host, gast));
    TRohClient zed;
    ASSERT_TRUE(zed.Verbinden(host.netz->netz().serverPort()));
    ASSERT_TRUE(zed.Erwarten("AUTH\r2\r"));
    zed.Schreiben(test::Anmeldung("Zed"));
    ASSERT_TRUE(Warten([&] { return host.Zeilen().size() == 3 && gast.Zeilen().size() == 3; }));

    std::string flut;
    for (int i = 0; i < 20000; ++i) flut += "SAY\rz" + std::to_string(i) + "\r-1\r0\r-1\r";
    zed.Schreiben(flut);
    for (TFensterProgramm* w : {&host, &gast}) {
        SCOPED_TRACE(w->p.kontext.Profilliste[0].name);
        const QPlainTextEdit& memo = *w->f().Memo1;
        ASSERT_TRUE(Warten([&] { return MemoZeilen(memo).back() == "Zed: z19999"; }, 120000));
        EXPECT_EQ(memo.blockCount(), 1000);
        const QStringList zeilen = MemoZeilen(memo);
        EXPECT_EQ(zeilen.size(), 1000);
        EXPECT_EQ(zeilen.front(), "Zed: z19000");
    }
}

// In a network game the game window's chat memo keeps the newest 1,000 lines
// too, and its own lines (a chat command's answer) still follow them.
TEST(Netzfenster, TheGameChatMemoKeepsTheNewestThousandLines) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    TFensterProgramm host("Host");
    TFensterProgramm gast("Gast");
    ASSERT_NO_FATAL_FAILURE(InDerLobby(host, gast));
    ASSERT_NO_FATAL_FAILURE(Starten(host, gast));
    for (int i = 0; i < 1200; ++i) gast.netz->ChatSenden("g" + std::to_string(i), 0, -1);
    auto& spielfenster = *dynamic_cast<TForm2*>(host.p.Fenster("TForm2"));
    const QPlainTextEdit& memo = *spielfenster.Memo1();
    ASSERT_TRUE(Warten([&] { return MemoZeilen(memo).back() == "Gast: g1199"; }, 60000));
    EXPECT_EQ(memo.blockCount(), 1000);
    EXPECT_EQ(MemoZeilen(memo).front(), "Gast: g200");

    QTest::keyClicks(spielfenster.Edit1(), "/debu");
    QTest::keyClick(spielfenster.Edit1(), Qt::Key_Return);
    EXPECT_EQ(MemoZeilen(memo).back(), "Debugmodus aktiv");
    EXPECT_EQ(memo.blockCount(), 1000);
    EXPECT_EQ(MemoZeilen(memo).front(), "Gast: g201");
}

// A resignation in a network game shows on every instance as in a local one:
// each game window draws the board's end box, naming who gave up and who won
// in its own language, and the team points. Before, the relayed resignation
// changed the match only, and both windows showed no more than the banner.
TEST(Netzfenster, ANetworkResignationShowsTheResultInBothWindows) {
    Datenordner ordner;
    FreierPortEingetragen(ordner);
    TFensterProgramm host("Host");
    TFensterProgramm gast("Gast");
    gast.p.kontext.ProgrammOptionen.sprache = 1;
    ASSERT_NO_FATAL_FAILURE(InDerLobby(host, gast));
    ASSERT_NO_FATAL_FAILURE(Starten(host, gast));

    auto spielfenster = [](TFensterProgramm& w) -> TForm2& {
        return *dynamic_cast<TForm2*>(w.p.Fenster("TForm2"));
    };
    const int32_t p = gast.p.kontext.EigeneIdentitaet.spielerIndex;
    ASSERT_LT(p, static_cast<int32_t>(gast.p.kontext.Spiel.spieler.size()));
    {
        test::Dialoge d;
        d.Knopf(QMessageBox::Yes);
        spielfenster(gast).Aufgeben1Click();
        EXPECT_TRUE(d.alleBeantwortet());
    }
    auto aufgegeben = [p](TFensterProgramm& w) {
        return w.p.kontext.Spiel.spieler[static_cast<size_t>(p)].zustand == ZustandAufgegeben;
    };
    ASSERT_TRUE(Warten([&] { return aufgegeben(host) && aufgegeben(gast); }));
    EXPECT_EQ(gast.p.kontext.Spiel, host.p.kontext.Spiel);

    TBitmap mass(1, 1);
    mass.Canvas().Font.Name = "Georgia";
    mass.Canvas().Font.Size = 8;
    const struct {
        TFensterProgramm* w;
        const char *aufgegeben, *gewonnen, *foto;
    } faelle[] = {{&host, "Aufgegeben", "Gewonnen", "netz_aufgabe_gastgeber"},
                  {&gast, "Gave up", "Win", "netz_aufgabe_gast"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.foto);
        TForm2& f2 = spielfenster(*fall.w);
        const TTandemBrett& spiel = fall.w->p.kontext.Spiel;
        EXPECT_EQ(spiel.phase, PhaseBeendet);
        ASSERT_EQ(f2.WirklichesBrett(0, true), 0);
        const TSpielBrett& ansicht = f2.Ansicht(0);
        ASSERT_TRUE(ansicht.ueberlagerung.sichtbar) << "the end box is drawn";
        const TBrett& brett = spiel.bretter[0];
        const TSpielendeKasten k =
            SpielendeKasten(mass.Canvas(), spiel, brett, fall.w->p.kontext.ProgrammOptionen.sprache,
                            ansicht.brett.ort.Width());
        EXPECT_EQ(ansicht.ueberlagerung.bild.Width(), k.breite);
        EXPECT_EQ(ansicht.ueberlagerung.bild.Height(), k.hoehe);
        ASSERT_EQ(k.zeilen.size(), 2u);
        for (size_t s = 0; s < k.zeilen.size(); ++s) {
            const bool gab = brett.sitze[s] == p;
            EXPECT_EQ(k.zeilen[s].zustand, gab ? fall.aufgegeben : fall.gewonnen);
        }
        const int32_t gewinner = spiel.spieler[static_cast<size_t>(p)].team == 1 ? 2 : 1;
        EXPECT_GT(TeamPunkte(spiel, gewinner), 0.0);
        for (int32_t t = 1; t <= 4; ++t) {
            EXPECT_EQ(f2.TeamLabel(t - 1)->text().toStdString(), PunkteText(TeamPunkte(spiel, t)))
                << "team " << t;
        }
        QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
        EXPECT_TRUE(f2.grab().save(QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + fall.foto + ".png"));
    }
}

}  // namespace
}  // namespace zorvan
