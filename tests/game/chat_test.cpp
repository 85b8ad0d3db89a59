// The chat of the game window: commands, sending SAY through the network link,
// the input line's keys and scope switch, the quick-chat window and passing
// pieces of the own hand.

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "../rules/regeltest.h"
#include "game/beifenster.h"
#include "game/brettflaeche.h"
#include "game/figurenwahl.h"
#include "game/form5.h"
#include "game/netzanbindung.h"
#include "partietest.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

QStringList Zeilen(const std::string& nachricht) {
    QStringList z = QString::fromStdString(nachricht).split('\r');
    if (!z.isEmpty() && z.back().isEmpty()) z.pop_back();
    return z;
}

// A tandem game on two tabs (one board each), P0 own on board 0, with a
// recording network link.
struct TChat {
    TPartieFenster p;
    TNetzAufzeichnung netz;

    TChat() {
        p.Starten(TSpielOptionen{}, {1, 2, 1, 2});
        p.EigeneFarbe(0);
        p.Optionen().bretterProReiter = 1;
        p.Zeigen();
        p.form->NetzAnbindungSetzen(&netz);
    }
    TForm2& F() { return *p.form; }
    QStringList Memo() { return F().Memo1()->toPlainText().split('\n', Qt::SkipEmptyParts); }
    // The line is typed (pasted when it has letters the test keyboard lacks)
    // and sent with Enter.
    void Tippen(const QString& zeile) {
        bool ascii = true;
        for (QChar z : zeile) ascii = ascii && z.unicode() < 128;
        if (ascii) {
            QTest::keyClicks(F().Edit1(), zeile);
        } else {
            F().Edit1()->insert(zeile);
        }
        QTest::keyClick(F().Edit1(), Qt::Key_Return);
    }
    int32_t Reiter() { return F().TabControl1()->Reiter()->currentIndex(); }
};

TEST(Chat, CommandTable) {
    struct TFall {
        const char* eingabe;
        QStringList memo;
        bool eigenerReiter;
    };
    const std::vector<TFall> faelle{
        {"/BACKWARDS", {}, true},
        {"/back", {}, true},
        {"/", {"Befehl \"\" existiert nicht"}, false},
        {"/ba", {"Befehl \"ba\" existiert nicht"}, false},
        {"/move e2 e4", {}, false},
        {"/Pause", {"Befehl \"paus\" existiert nicht"}, false},
        {"/Überall", {"Befehl \"über\" existiert nicht"}, false},  // four letters, not bytes
        {"/DEBU", {"Debugmodus aktiv"}, false},
    };
    for (const TFall& f : faelle) {
        TChat c;
        c.F().TabControl1()->Reiter()->setCurrentIndex(1);
        c.Tippen(QString::fromUtf8(f.eingabe));
        EXPECT_EQ(c.Memo(), f.memo) << f.eingabe;
        EXPECT_EQ(c.Reiter(), f.eigenerReiter ? 0 : 1) << f.eingabe;
        EXPECT_TRUE(c.F().Edit1()->text().isEmpty()) << f.eingabe;
        EXPECT_TRUE(c.netz.chat.empty()) << f.eingabe;
    }
}

TEST(Chat, DebugModeToggles) {
    TChat c;
    c.Tippen("/DEBU");
    EXPECT_TRUE(c.p.kontext->Debugmodus);
    c.Tippen("/debug");
    EXPECT_FALSE(c.p.kontext->Debugmodus);
    EXPECT_EQ(c.Memo(), (QStringList{"Debugmodus aktiv", "Debugmodus inaktiv"}));
}

TEST(Chat, ALineGoesOutAsSayWithScopeAndTeam) {
    TChat c;
    c.p.kontext->EigeneIdentitaet.team = 1;
    c.Tippen("Hallo Welt");
    ASSERT_EQ(c.netz.chat.size(), 1u);
    EXPECT_EQ(Zeilen(c.netz.chat[0]), (QStringList{"SAY", "Hallo Welt", "-1", "0", "1"}));
    EXPECT_TRUE(c.Memo().isEmpty());  // shown when the host relays it
    EXPECT_TRUE(c.F().Edit1()->text().isEmpty());

    c.F().SpeedButton4Click();
    c.F().Edit1()->setText("nur Team");
    QTest::mouseClick(c.F().findChild<QToolButton*>("SpeedButton10"), Qt::LeftButton);
    ASSERT_EQ(c.netz.chat.size(), 2u);
    EXPECT_EQ(Zeilen(c.netz.chat[1]), (QStringList{"SAY", "nur Team", "-1", "1", "1"}));

    // An empty line sends nothing; without a link nothing goes out.
    c.Tippen("");
    c.netz.clientVerbunden = false;
    c.Tippen("niemand hoert das");
    EXPECT_EQ(c.netz.chat.size(), 2u);
    c.F().NetzAnbindungSetzen(nullptr);
    c.Tippen("lokal");
    EXPECT_EQ(c.netz.chat.size(), 2u);
    EXPECT_TRUE(c.Memo().isEmpty());
}

// The input takes at most 256 characters, as many as a received chat line
// shows: a longer line would reach the others cut.
TEST(Chat, TheInputTakesAsManyCharactersAsAReceivedLineShows) {
    TChat c;
    c.Tippen(QString(300, 'x'));
    ASSERT_EQ(c.netz.chat.size(), 1u);
    EXPECT_EQ(Zeilen(c.netz.chat[0])[1], QString(256, 'x'));
}

TEST(Chat, EnterIsSwallowed) {
    TChat c;
    bool geschluckt = false;
    c.F().Edit1()->setText("x");
    c.F().Edit1KeyPress(QChar('a'), geschluckt);
    EXPECT_FALSE(geschluckt);
    EXPECT_EQ(c.F().Edit1()->text(), "x");
    c.F().Edit1KeyPress(QChar(13), geschluckt);
    EXPECT_TRUE(geschluckt);
    EXPECT_TRUE(c.F().Edit1()->text().isEmpty());
    EXPECT_EQ(c.netz.chat.size(), 1u);
}

TEST(Chat, ALoneCtrlSwitchesTheScope) {
    TChat c;
    QLineEdit* edit = c.F().Edit1();
    auto bereich = [&] { return c.p.kontext->EigeneIdentitaet.chatBereich; };
    auto erhaben = [&] {  // the raised button shows the scope in force
        return std::pair{!c.F().AllenButton()->autoRaise(), !c.F().TeamButton()->autoRaise()};
    };
    EXPECT_EQ(bereich(), 0);
    EXPECT_EQ(erhaben(), std::pair(true, false));
    QTest::keyClick(edit, Qt::Key_Control);
    EXPECT_EQ(bereich(), 1);
    EXPECT_EQ(erhaben(), std::pair(false, true));
    QTest::keyClick(edit, Qt::Key_Control);
    EXPECT_EQ(bereich(), 0);
    EXPECT_EQ(erhaben(), std::pair(true, false));
    // Ctrl+V pastes; releasing Ctrl after it must not turn the line public or private.
    QTest::keyPress(edit, Qt::Key_Control);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(edit, Qt::Key_Control);
    EXPECT_EQ(bereich(), 0);
}

TEST(Chat, CommandHelp) {
    TChat c;
    TMeldungen meldungen;
    // Through the menu "Chat" > "Chatbefehle".
    QMenu* menue = c.F().menuBar()->findChild<QMenu*>("Hilfe1");
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->title(), "Chat");
    QAction* befehle = c.F().findChild<QAction*>("Chatbefehle1");
    ASSERT_NE(befehle, nullptr);
    EXPECT_EQ(befehle->text(), "Chatbefehle");
    befehle->trigger();
    ASSERT_EQ(meldungen.texte.size(), 1);
    const QStringList zeilen = meldungen.texte[0].split('\n');
    ASSERT_EQ(zeilen.size(), 7);
    EXPECT_EQ(zeilen[0], "Jeder Befehl beginnt mit einem Schrägstrich: /");
    EXPECT_EQ(zeilen[1], "Es gibt folgende Befehle:");
    EXPECT_TRUE(zeilen[2].isEmpty());
    EXPECT_EQ(zeilen[3], "back: Kehre zu deinem eigenen Brett zurück");
    EXPECT_TRUE(zeilen[5].isEmpty());
    EXPECT_TRUE(zeilen[6].startsWith("Drücke Steuerung (Strg)"));
    c.p.Optionen().sprache = 1;
    c.F().Chatbefehle1Click();
    EXPECT_EQ(meldungen.texte[1].split('\n')[6],
              "Press Control (Ctrl) to switch teamsay and chat with everyone.");
}

TEST(Chat, QuickChatSendsEachPhraseAlone) {
    TChat c;
    TForm5& schnell = c.F().Form5();
    c.F().Memo1Click();
    EXPECT_TRUE(schnell.isVisible());
    EXPECT_EQ(schnell.windowTitle(), "Chat");
    EXPECT_TRUE(schnell.windowFlags() & Qt::WindowStaysOnTopHint);
    QTest::mouseClick(schnell.findChild<QToolButton*>("SpeedButton9"), Qt::LeftButton);
    QTest::mouseClick(schnell.findChild<QToolButton*>("SpeedButton19"), Qt::LeftButton);
    ASSERT_EQ(c.netz.chat.size(), 2u);
    EXPECT_EQ(Zeilen(c.netz.chat[0])[1], "Ich brauche ");
    EXPECT_EQ(Zeilen(c.netz.chat[1])[1], "Dame");
    c.p.Optionen().sprache = 1;
    QTest::mouseClick(schnell.findChild<QToolButton*>("SpeedButton4"), Qt::LeftButton);
    EXPECT_EQ(Zeilen(c.netz.chat[2])[1], "Acceptable");
    EXPECT_EQ(schnell.findChild<QToolButton*>("SpeedButton17")->text(), "Läufer");
    QTest::mouseClick(schnell.SpeedButton6(), Qt::LeftButton);
    EXPECT_FALSE(schnell.isVisible());
    c.F().Chatfenstereinblenden1Click();
    EXPECT_TRUE(schnell.isVisible());
}

// Both colours capture once on each board, so every player holds a piece;
// a piece may go to any team-mate whatever his colour.
struct TPassen : TChat {
    int32_t ich = -1;
    TPassen() {
        p.Spiel().optionen.FarbRegel = 1;
        for (int32_t brett : {0, 1}) {
            p.Ziehen("e2", "e4", brett);
            p.Ziehen("d7", "d5", brett);
            p.Ziehen("e4", "d5", brett);
            p.Ziehen("d8", "d5", brett);
        }
        ich = p.kontext->EigeneIdentitaet.spielerIndex;
    }
    void TrayWaehlen(int32_t farbe, int32_t zelle) {
        TAuswahl& a = F().Auswahl();
        a = TAuswahl{};
        a.aktiv = true;
        a.inHand = true;
        a.brett = 0;
        a.brettX = farbe;
        a.brettY = zelle;
    }
    int32_t Fremder() {
        const TBrett& b = p.Spiel().bretter[0];
        for (int32_t s : b.sitze) {
            if (s != ich && !Hand(p.Spiel(), s).empty()) return s;
        }
        return -1;
    }
};

// A game window as the display showed it on a laptop's screen: the size of
// its frame, where the window lies inside the frame, and what the quick chat
// should leave clear, in the window's coordinates.
struct TSpielfenster {
    QSize rahmen;
    QPoint innen;
    TSchutzflaechen schutz;

    QRect Rahmen(QPoint ort) const { return {ort, rahmen}; }
    // On the screen with the frame at `ort`; the title bar joins the first group.
    TSchutzflaechen Schutz(QPoint ort) const {
        TSchutzflaechen aufDemSchirm = schutz;
        for (auto& gruppe : aufDemSchirm) {
            for (QRect& r : gruppe) r.translate(ort + innen);
        }
        aufDemSchirm.front().emplace_back(ort, QSize(rahmen.width(), innen.y()));
        return aufDemSchirm;
    }
};

// clang-format off
// A network game on one board: the menu bar; the board and two clocks; the
// tab, the notation, the chat with its input and buttons, the team counters.
const TSpielfenster NetzEinBrett{
    {816, 610},
    {1, 20},
    {{{0, 0, 814, 19}},
     {{179, 59, 256, 256}, {609, 47, 20, 20}, {631, 47, 70, 20}, {703, 47, 70, 20},
      {773, 47, 20, 20}},
     {{0, 19, 67, 26}, {209, 452, 226, 101}, {439, 452, 26, 26}, {439, 482, 26, 26},
      {209, 557, 200, 24}, {411, 557, 24, 24}, {4, 452, 201, 120}, {617, 149, 12, 12},
      {633, 148, 8, 14}, {667, 149, 12, 12}, {683, 148, 8, 14}, {717, 149, 12, 12},
      {733, 148, 8, 14}, {767, 149, 12, 12}, {783, 148, 8, 14}}}};

// A local game against the computer: 64-pixel squares, the information
// column on the right with the clocks, the counters, the notation and charts.
const TSpielfenster LokalEinBrett{
    {816, 610},
    {1, 20},
    {{{0, 0, 814, 19}},
     {{51, 59, 512, 512}, {609, 47, 20, 20}, {631, 47, 70, 20}, {703, 47, 70, 20},
      {773, 47, 20, 20}},
     {{0, 19, 67, 26}, {617, 149, 12, 12}, {633, 148, 8, 14}, {667, 149, 12, 12},
      {683, 148, 8, 14}, {717, 149, 12, 12}, {733, 148, 8, 14}, {767, 149, 12, 12},
      {783, 148, 8, 14}, {613, 305, 190, 61}, {613, 367, 190, 61}, {609, 173, 201, 120}}}};

// Two boards with their trays in a window maximised on a 1366-pixel wide
// screen, four clocks at the top of the information column.
TSpielfenster ZweiBretterMaximiert(int32_t hoehe) {
    return {{1366, hoehe},
            {0, 19},
            {{{0, 0, 1366, 19}},
             {{66, 133, 512, 512}, {66, 59, 512, 64}, {66, 655, 512, 64}, {588, 133, 512, 512},
              {588, 59, 512, 64}, {588, 655, 512, 64}, {1161, 47, 20, 20}, {1183, 47, 70, 20},
              {1325, 47, 20, 20}, {1255, 47, 70, 20}, {1161, 71, 20, 20}, {1183, 71, 70, 20},
              {1325, 71, 20, 20}, {1255, 71, 70, 20}},
             {{0, 19, 79, 26}, {1169, 149, 12, 12}, {1185, 148, 8, 14}, {1219, 149, 12, 12},
              {1235, 148, 8, 14}, {1269, 149, 12, 12}, {1285, 148, 8, 14}, {1319, 149, 12, 12},
              {1335, 148, 8, 14}, {1165, 305, 190, 61}, {1165, 367, 190, 61},
              {1161, 173, 201, 120}}}};
}
// clang-format on

// The quick chat goes right of the window, else below, left or above it,
// always wholly on the screen. With no room beside the window it goes where
// it covers the least of the title and menu bars, then of the boards, trays
// and clocks, then of the other controls, then of the window.
TEST(Chat, QuickChatPlaceBesideTheWindow) {
    const QRect bildschirm(0, 0, 1920, 1080);
    const QSize chat(556, 132);
    // A laptop's screen, and its free area above a 40-pixel taskbar; the
    // quick chat's frame there.
    const QRect laptop(0, 0, 1366, 768);
    const QRect leiste(0, 0, 1366, 728);
    const QSize rahmen(558, 153);
    const TSpielfenster zweiBretter = ZweiBretterMaximiert(768);
    const TSpielfenster zweiBretterLeiste = ZweiBretterMaximiert(728);
    // clang-format off
    const struct {
        const char* name;
        QRect fenster;
        QRect flaeche;
        TSchutzflaechen schutz;
        QPoint platz;
        QSize groesse = {556, 132};
    } faelle[] = {
        {"right", {100, 50, 814, 585}, bildschirm, {}, {914, 50}},
        {"right at the edge", {550, 50, 814, 585}, bildschirm, {}, {1364, 50}},
        {"right, lifted onto the screen", {100, 1000, 400, 300}, bildschirm, {}, {500, 948}},
        {"below", {551, 50, 814, 585}, bildschirm, {}, {551, 635}},
        {"below at the edge", {551, 300, 814, 648}, bildschirm, {}, {551, 948}},
        {"below, moved onto the screen", {-2, -2, 404, 304}, {0, 0, 800, 600}, {}, {0, 302}},
        {"left", {1100, 400, 814, 648}, bildschirm, {}, {544, 400}},
        {"above", {500, 300, 1400, 760}, bildschirm, {}, {500, 168}},
        // A game window placed by the window manager in the lower right of
        // the screen, frames included: neither right of it nor below it is room.
        {"left of a framed window low on the screen", {784, 492, 816, 610}, {0, 0, 1600, 1200}, {},
         {226, 492}, {558, 153}},
        {"no room", {0, 0, 1920, 1080}, bildschirm, {}, {1364, 948}},
        {"no room, a board in the top left", {0, 0, 1920, 1080}, bildschirm,
         {{{101, 61, 512, 512}, {101, 1, 512, 64}}}, {1364, 948}},
        {"no room, a board in the bottom right", {0, 0, 1920, 1080}, bildschirm,
         {{{1300, 500, 600, 560}}}, {0, 948}},
        {"no room, every place covers a board", {0, 0, 800, 600}, {0, 0, 800, 600},
         {{{0, 0, 400, 600}, {400, 0, 400, 300}}}, {244, 468}},
        {"no room, larger than the screen", {0, 0, 400, 100}, {0, 0, 400, 100}, {}, {0, 0}},
        {"second screen", {2000, 0, 814, 585}, bildschirm.translated(1920, 0), {}, {2814, 0}},
        // No room beside a game window on a laptop: below the board over
        // empty parts of the window, never over its title or menu bar.
        {"laptop, one board at (199,130)", NetzEinBrett.Rahmen({199, 130}), laptop,
         NetzEinBrett.Schutz({199, 130}), {808, 615}, rahmen},
        {"laptop with taskbar, one board at (199,130)", NetzEinBrett.Rahmen({199, 130}), leiste,
         NetzEinBrett.Schutz({199, 130}), {808, 575}, rahmen},
        {"laptop, one board at (399,100): beside the board", NetzEinBrett.Rahmen({399, 100}),
         laptop, NetzEinBrett.Schutz({399, 100}), {0, 179}, rahmen},
        {"laptop with taskbar, one board at (499,80)", NetzEinBrett.Rahmen({499, 80}), leiste,
         NetzEinBrett.Schutz({499, 80}), {0, 159}, rahmen},
        {"laptop with taskbar, local game at (275,79): a strip of h1 and h2",
         LokalEinBrett.Rahmen({275, 79}), leiste, LokalEinBrett.Schutz({275, 79}), {808, 575},
         rahmen},
        {"laptop, two boards maximised: the bottom tray", zweiBretter.Rahmen({0, 0}), laptop,
         zweiBretter.Schutz({0, 0}), {808, 615}, rahmen},
        {"laptop with taskbar, two boards maximised: below the menu bar",
         zweiBretterLeiste.Rahmen({0, 0}), leiste, zweiBretterLeiste.Schutz({0, 0}), {808, 38},
         rahmen},
    };
    // clang-format on
    for (const auto& fall : faelle) {
        EXPECT_EQ(PlatzDaneben(fall.fenster, fall.groesse, fall.flaeche, fall.schutz), fall.platz)
            << fall.name;
    }
    EXPECT_EQ(PlatzDaneben({0, 0, 1920, 1080}, chat, bildschirm), QPoint(1364, 948));
}

// A network game window shown where there is room has the quick chat beside it.
TEST(Chat, QuickChatOpensBesideANetworkGame) {
    TPartieFenster p;
    p.Starten(Schach(), {1, 2});
    p.EigeneFarbe(0);
    p.kontext->Netzmodus = NetzSpiel;
    TForm2& form = p.Zeigen(400, 300);
    const TForm5& schnell = form.Form5();
    ASSERT_TRUE(schnell.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(schnell.frameGeometry().intersects(form.frameGeometry()));
    EXPECT_TRUE(form.screen()->availableGeometry().contains(schnell.frameGeometry()));
}

// A network game window and its quick chat, both on the screen.
struct TSchnellchat {
    TPartieFenster p;

    explicit TSchnellchat(int breite = 400, int hoehe = 300) {
        p.Starten(Schach(), {1, 2});
        p.EigeneFarbe(0);
        p.kontext->Netzmodus = NetzSpiel;
        p.Zeigen(breite, hoehe);
        Warten();
    }
    TForm2& F() { return *p.form; }
    TForm5& Chat() { return F().Form5(); }
    static void Warten() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    bool Daneben() {
        return Chat().isVisible() && !Chat().frameGeometry().intersects(F().frameGeometry()) &&
               F().screen()->availableGeometry().contains(Chat().frameGeometry());
    }
};

// Until the user drags it away, the quick chat stays beside its game window:
// when that one moves, and when the chat menu shows it again.
TEST(Chat, QuickChatFollowsItsGameWindowUntilDragged) {
    TSchnellchat t;
    ASSERT_TRUE(t.Daneben());
    t.F().move(300, 150);
    t.Warten();
    EXPECT_TRUE(t.Daneben()) << "after the game window moved";

    t.Chat().SpeedButton6Click();
    ASSERT_FALSE(t.Chat().isVisible());
    t.F().move(20, 250);
    t.Warten();
    t.F().Chatfenstereinblenden1Click();
    t.Warten();
    EXPECT_TRUE(t.Daneben()) << "shown again by the menu";
    EXPECT_FALSE(t.F().SchnellchatPlatz().VomNutzerVerschoben());
}

// Dragged elsewhere, the quick chat stays there while the game goes on; the
// next game opens it beside its window again.
TEST(Chat, QuickChatStaysWhereTheUserDraggedIt) {
    TSchnellchat t;
    ASSERT_TRUE(t.Daneben());
    const QPoint gezogen(420, 20);
    t.Chat().move(gezogen);
    t.Warten();
    t.F().move(300, 150);
    t.Warten();
    EXPECT_EQ(t.Chat().pos(), gezogen) << "the game window moved";
    t.Chat().SpeedButton6Click();
    t.F().Chatfenstereinblenden1Click();
    t.Warten();
    EXPECT_TRUE(t.Chat().isVisible());
    EXPECT_EQ(t.Chat().pos(), gezogen) << "shown again by the menu";
    t.F().Memo1Click();
    t.Warten();
    EXPECT_EQ(t.Chat().pos(), gezogen) << "a click into the chat memo";
    EXPECT_TRUE(t.F().SchnellchatPlatz().VomNutzerVerschoben());

    t.F().close();
    t.p.kontext->Netzmodus = NetzSpiel;
    t.F().show();
    t.Warten();
    EXPECT_TRUE(t.Daneben()) << "the next game";
}

// A new game forgets where the user dragged the quick chat, whatever its
// kind: in a local game the chat menu shows it beside the window again.
TEST(Chat, ANewLocalGameForgetsWhereTheChatWasDragged) {
    TSchnellchat t;
    // Over the game window, where the rule never puts it.
    const QPoint gezogen = t.F().frameGeometry().topLeft();
    t.Chat().move(gezogen);
    t.Warten();
    ASSERT_TRUE(t.F().SchnellchatPlatz().VomNutzerVerschoben());

    t.F().close();
    t.p.kontext->Netzmodus = NetzLokal;
    t.F().show();
    t.Warten();
    EXPECT_FALSE(t.Chat().isVisible()) << "a local game opens without it";
    t.F().Chatfenstereinblenden1Click();
    t.Warten();
    EXPECT_TRUE(t.Daneben()) << "at (" << t.Chat().x() << ", " << t.Chat().y() << ")";
    EXPECT_FALSE(t.F().SchnellchatPlatz().VomNutzerVerschoben());
}

// The chat is in the always-on-top layer, on the window and as the display
// was told.
bool ImmerOben(const TForm5& chat) {
    const QWindow* fenster = chat.windowHandle();
    return chat.windowFlags().testFlag(Qt::WindowStaysOnTopHint) && fenster != nullptr &&
           fenster->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// Runs `oeffnen`, which opens a modal dialog, and `offen` while it is open;
// then closes it.
void WaehrendOffen(const std::function<void()>& oeffnen, const std::function<void()>& offen) {
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        gesehen = true;
        offen();
        dialog->reject();
    });
    oeffnen();
    EXPECT_TRUE(gesehen) << "a modal dialog opened";
}

// While a modal dialog of the program is open the quick chat leaves the
// always-on-top layer, so that a window manager shows the dialog above it:
// questions, messages, the file, load, statistics and input dialogs and the
// promotion chooser. It keeps its place and takes the layer back once the
// dialog is closed.
TEST(Chat, QuickChatLeavesTheTopLayerWhileADialogIsOpen) {
    TSchnellchat t;
    TForm5& chat = t.Chat();
    ASSERT_TRUE(ImmerOben(chat));
    const QPoint ort = chat.pos();
    TForm2& f = t.F();
    const struct {
        const char* name;
        std::function<void()> oeffnen;
    } faelle[] = {
        {"question", [&] { f.Wirklich("Spiel Aufgeben", "Möchten Sie wirklich aufgeben?"); }},
        {"message", [&] { f.Chatbefehle1Click(); }},
        {"save", [&] { f.Mitschriftspeichern1Click(); }},
        {"load", [&] { f.LadePartie1Click(); }},
        {"statistics", [&] { f.Statistik1Click(); }},
        {"promotion", [&] { f.Figurenwahl().Waehlen(0, 0); }},
        {"input", [&] { QInputDialog::getText(&f, "Zorvan", "Name"); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        WaehrendOffen(fall.oeffnen, [&] {
            EXPECT_FALSE(chat.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_FALSE(chat.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_TRUE(chat.isVisible());
        });
        EXPECT_TRUE(ImmerOben(chat));
        EXPECT_TRUE(chat.isVisible());
        EXPECT_EQ(chat.pos(), ort);
    }
}

// A question asked from within a dialog keeps the chat below until the last
// dialog is closed, and a chat shown while a question is open comes up below it.
TEST(Chat, QuickChatStaysBelowNestedAndLaterDialogs) {
    TSchnellchat t;
    TForm5& chat = t.Chat();
    TForm2& f = t.F();
    WaehrendOffen([&] { f.Wirklich("Partie neu starten", "Wirklich?"); },
                  [&] {
                      WaehrendOffen([&] { f.Chatbefehle1Click(); },
                                    [&] { EXPECT_FALSE(ImmerOben(chat)); });
                      EXPECT_FALSE(ImmerOben(chat)) << "the question is still open";
                  });
    EXPECT_TRUE(ImmerOben(chat));

    chat.SpeedButton6Click();
    WaehrendOffen([&] { f.Wirklich("Partie neu starten", "Wirklich?"); },
                  [&] {
                      f.Chatfenstereinblenden1Click();
                      t.Warten();
                      EXPECT_TRUE(chat.isVisible());
                      EXPECT_FALSE(ImmerOben(chat));
                  });
    EXPECT_TRUE(ImmerOben(chat));
}

// The quick chat belongs to its game window: it closes with it.
TEST(Chat, QuickChatClosesWithItsGameWindow) {
    TSchnellchat t;
    ASSERT_TRUE(t.Chat().isVisible());
    t.F().close();
    EXPECT_FALSE(t.Chat().isVisible());
    t.Warten();
    EXPECT_FALSE(t.Chat().isVisible()) << "nothing shows it again later";
}

// What the quick chat should leave clear of the window, group `gruppe`, on the screen.
std::vector<QRect> AufDemSchirm(const TForm2& fenster, size_t gruppe) {
    std::vector<QRect> flaechen = fenster.Schutzflaechen().at(gruppe);
    for (QRect& r : flaechen) r.translate(fenster.geometry().topLeft());
    return flaechen;
}

// A game window that fills the screen leaves no room beside it: the quick
// chat then covers none of its boards, trays and clocks.
TEST(Chat, QuickChatOverAFullScreenGameCoversNoBoard) {
    TSchnellchat t(100, 100);
    const QRect flaeche = t.F().screen()->availableGeometry();
    t.F().setGeometry(flaeche);
    t.Warten();
    const std::vector<QRect> bretter = AufDemSchirm(t.F(), 1);
    ASSERT_FALSE(bretter.empty());
    ASSERT_TRUE(t.Chat().isVisible());
    EXPECT_TRUE(flaeche.contains(t.Chat().frameGeometry()));
    for (const QRect& brett : bretter) {
        EXPECT_FALSE(t.Chat().frameGeometry().intersects(brett))
            << brett.x() << "," << brett.y() << " " << brett.width() << "x" << brett.height();
    }
}

TEST(Chat, PassingPieces) {
    {
        TPassen t;
        ASSERT_FALSE(Hand(t.p.Spiel(), t.ich).empty());
        const int32_t fremd = t.Fremder();
        ASSERT_GE(fremd, 0);
        const TFigur fremdeFigur = Hand(t.p.Spiel(), fremd)[0];
        const TTandemBrett vorher = t.p.Spiel();
        t.TrayWaehlen(fremdeFigur.x, fremdeFigur.y);
        t.Tippen("/pass");
        EXPECT_EQ(t.p.Spiel(), vorher) << "another player's piece";
        // An empty cell passes the whole own hand to the partners.
        auto partnerHand = [&] {
            size_t n = 0;
            const TTandemBrett& s = t.p.Spiel();
            for (size_t i = 0; i < s.spieler.size(); ++i) {
                if (static_cast<int32_t>(i) != t.ich &&
                    s.spieler[i].team == s.spieler[static_cast<size_t>(t.ich)].team) {
                    n += Hand(s, static_cast<int32_t>(i)).size();
                }
            }
            return n;
        };
        const size_t eigene = Hand(t.p.Spiel(), t.ich).size();
        const size_t partner = partnerHand();
        t.TrayWaehlen(t.p.Spiel().spieler[static_cast<size_t>(t.ich)].farbe, 7);
        t.Tippen("/pass");
        EXPECT_TRUE(Hand(t.p.Spiel(), t.ich).empty());
        EXPECT_EQ(partnerHand(), partner + eigene);
    }
    {
        // The quick chat's button passes only a marked own piece.
        TPassen t;
        const TFigur meine = Hand(t.p.Spiel(), t.ich)[0];
        const size_t anzahl = Hand(t.p.Spiel(), t.ich).size();
        const TTandemBrett vorher = t.p.Spiel();
        t.TrayWaehlen(meine.x, 7);
        t.F().Form5().SpeedButton21Click();
        EXPECT_EQ(t.p.Spiel(), vorher) << "empty cell";
        t.TrayWaehlen(meine.x, meine.y);
        t.F().Form5().SpeedButton21Click();
        EXPECT_EQ(Hand(t.p.Spiel(), t.ich).size(), anzahl - 1);
    }
    {
        // In a network game a pass goes to the host as an action (kind 3: the
        // slot, or -1 for the whole hand); the own match changes only when the
        // host relays it, as on every other instance, or the copies would differ.
        TPassen t;
        t.p.kontext->Netzmodus = NetzSpiel;
        const TTandemBrett vorher = t.p.Spiel();
        t.TrayWaehlen(t.p.Spiel().spieler[static_cast<size_t>(t.ich)].farbe, 7);
        t.Tippen("/pass");
        const TFigur meine = Hand(t.p.Spiel(), t.ich)[0];
        t.TrayWaehlen(meine.x, meine.y);
        t.F().Form5().SpeedButton21Click();
        // An empty cell for the button and another player's piece send nothing.
        t.TrayWaehlen(meine.x, 7);
        t.F().Form5().SpeedButton21Click();
        const TFigur fremde = Hand(t.p.Spiel(), t.Fremder())[0];
        t.TrayWaehlen(fremde.x, fremde.y);
        t.Tippen("/pass");
        EXPECT_EQ(t.p.Spiel(), vorher);
        ASSERT_EQ(t.netz.aktionen.size(), 2u);
        for (const auto& akt : t.netz.aktionen) {
            EXPECT_EQ(akt.spieler, t.ich);
            EXPECT_EQ(akt.art, AktionWeitergabe);
        }
        EXPECT_EQ(t.netz.aktionen[0].argument, AlleHandfiguren);
        EXPECT_EQ(t.netz.aktionen[1].argument, meine.slot);
    }
    {
        // A square instead of a tray cell, and a cell outside the board, pass nothing.
        TPassen t;
        const TTandemBrett vorher = t.p.Spiel();
        t.TrayWaehlen(0, 0);
        t.F().Auswahl().inHand = false;
        t.Tippen("/pass");
        t.TrayWaehlen(0, 40);
        t.Tippen("/pass");
        t.TrayWaehlen(-1, 0);
        t.Tippen("/pass");
        EXPECT_EQ(t.p.Spiel(), vorher);
    }
}

}  // namespace
}  // namespace zorvan::test
