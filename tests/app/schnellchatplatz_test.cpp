// The quick chat where there is no room beside its game window, as on a
// laptop's screen: wherever the user moves the game window, the chat stays on
// the free area and leaves the title bar, the menu bar, the boards, the trays
// and the clocks within reach, or covers as little of them as the screen
// allows. Run under mit_openbox.sh on a large and on a 1366x768 display; the
// game window is moved through the window manager, as a user's drag moves it.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <algorithm>
#include <limits>
#include <vector>

#include "fenstermanager.h"
#include "fensterprogramm.h"
#include "game/form2.h"
#include "game/form5.h"
#include "platform/datenordner.h"
#include "rules/satzdateien.h"

namespace zorvan {
namespace {

using test::Bildschirmfoto;
using test::Datenordner;
using test::Fenstermanager;
using test::FreierPortEingetragen;
using test::Gerahmt;
using test::InDerLobby;
using test::Lage;
using test::Rahmen;
using test::Starten;
using test::Teile;
using test::TEinzelspiel;
using test::Text;
using test::TFensterProgramm;
using test::TTeile;
using test::Verschieben;
using test::Warten;

int64_t Bedeckt(const QRect& chat, const std::vector<QRect>& teile) {
    int64_t summe = 0;
    for (const QRect& t : teile) {
        const QRect schnitt = chat.intersected(t);
        if (!schnitt.isEmpty()) summe += int64_t{schnitt.width()} * schnitt.height();
    }
    return summe;
}

// The least that a window of `groesse` wholly on `frei` must cover of the
// boards, trays and clocks while it leaves the title bar and menu bar clear,
// found by trying every place.
int64_t WenigstesMuss(const QRect& frei, const QSize& groesse, const TTeile& t) {
    int64_t wenigstes = std::numeric_limits<int64_t>::max();
    for (int y = frei.top(); y + groesse.height() <= frei.bottom() + 1; ++y) {
        for (int x = frei.left(); x + groesse.width() <= frei.right() + 1; ++x) {
            const QRect platz(QPoint(x, y), groesse);
            if (!platz.intersects(t.kopf)) wenigstes = std::min(wenigstes, Bedeckt(platz, t.spiel));
        }
    }
    return wenigstes;
}

// Places across the free area for a frame of `groesse`: those where users met
// the chat over the menu bar, the corners and the middle.
std::vector<QPoint> Orte(const QRect& frei, const QSize& groesse) {
    const int rechts = std::max(frei.left(), frei.right() + 1 - groesse.width());
    const int unten = std::max(frei.top(), frei.bottom() + 1 - groesse.height());
    return {{199, 130}, {399, 100},      {275, 79},
            {499, 80},  frei.topLeft(),  {rechts, frei.top()},
            {0, unten}, {rechts, unten}, {(frei.left() + rechts) / 2, (frei.top() + unten) / 2}};
}

// The name of a picture: the free area's size, then what it shows.
QString Foto(const QWidget& fenster, const QString& was) {
    const QRect frei = fenster.screen()->availableGeometry();
    return QString("schnellchat_%1x%2_%3").arg(frei.width()).arg(frei.height()).arg(was);
}

QString Ort(QPoint p) {
    return QString("%1_%2").arg(p.x()).arg(p.y());
}

// In German and in English, whose captions make the quick chat wider.
class InBeidenSprachen : public Fenstermanager, public testing::WithParamInterface<uint8_t> {
  protected:
    // The programs started in the folder speak the language of the test.
    void Eintragen(const Datenordner& ordner) {
        FreierPortEingetragen(ordner);
        TProgrammOptionen optionen;
        optionen.sprache = GetParam();
        std::string fehler;
        ASSERT_TRUE(OptionDateiSchreiben(
            optionen, BenutzerDatei(ordner.schach(), "option").toStdString(), fehler))
            << fehler;
    }
    QString Sprache() const { return GetParam() == 1 ? "englisch" : "deutsch"; }
};

INSTANTIATE_TEST_SUITE_P(Fenstermanager, InBeidenSprachen, testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "English" : "German"; });

// The host moves his network game across the screen; at every place his
// quick chat stays on the free area and covers none of the title bar, the
// menu bar, the boards, the trays and the clocks.
TEST_P(InBeidenSprachen, QuickChatKeepsTheNetworkGameInReachWhereverItsWindowGoes) {
    Datenordner ordner;
    ASSERT_NO_FATAL_FAILURE(Eintragen(ordner));
    TFensterProgramm host("Host");
    TFensterProgramm gast("Gast");
    ASSERT_NO_FATAL_FAILURE(InDerLobby(host, gast));
    ASSERT_NO_FATAL_FAILURE(Starten(host, gast));
    auto& spiel = *qobject_cast<TForm2*>(host.p.Fenster("TForm2"));
    QWidget& chat = *host.p.Fenster("TForm5");
    ASSERT_TRUE(Warten([&] { return Gerahmt(spiel) && Gerahmt(chat); }));
    const QRect frei = spiel.screen()->availableGeometry();

    int fotos = 0;
    for (const QPoint ort : Orte(frei, Rahmen(spiel).size())) {
        ASSERT_TRUE(Verschieben(spiel, ort)) << Text(Rahmen(spiel)).toStdString();
        auto inReichweite = [&] {
            const QRect c = Rahmen(chat);
            const TTeile t = Teile(spiel);
            return frei.contains(c) && !c.intersects(t.kopf) && Bedeckt(c, t.spiel) == 0;
        };
        EXPECT_TRUE(Warten(inReichweite, 5000))
            << "game " << Text(Rahmen(spiel)).toStdString() << ", chat "
            << Text(Rahmen(chat)).toStdString() << ", free " << Text(frei).toStdString();
        QTest::qWait(300);
        EXPECT_TRUE(inReichweite()) << "later: game " << Text(Rahmen(spiel)).toStdString()
                                    << ", chat " << Text(Rahmen(chat)).toStdString();
        if (fotos++ < 3) Bildschirmfoto(Foto(spiel, Sprache() + "_netz_" + Ort(ort)));
    }
}

// The quick chat of a local game, shown from the chat menu wherever the game
// window is: it covers none of the title bar and the menu bar, and no more
// of the boards, trays and clocks than the best place on the free area must.
void ChatMussWenigstDecken(TForm2& spiel, QWidget& chat, const QString& was) {
    const QRect frei = spiel.screen()->availableGeometry();
    std::optional<int64_t> muss;
    auto wenigBedeckt = [&] {
        const QRect c = Rahmen(chat);
        const TTeile t = Teile(spiel);
        if (c.isEmpty()) return false;
        if (!muss) muss = WenigstesMuss(frei, c.size(), t);
        return frei.contains(c) && !c.intersects(t.kopf) && Bedeckt(c, t.spiel) <= *muss;
    };
    EXPECT_TRUE(Warten(wenigBedeckt, 5000))
        << was.toStdString() << ": game " << Text(Rahmen(spiel)).toStdString() << ", chat "
        << Text(Rahmen(chat)).toStdString() << " covers "
        << Bedeckt(Rahmen(chat), Teile(spiel).spiel) << " px of boards and clocks, "
        << muss.value_or(-1) << " must";
    QTest::qWait(300);
    EXPECT_TRUE(wenigBedeckt()) << "later: " << was.toStdString() << ", chat "
                                << Text(Rahmen(chat)).toStdString();
}

// A local game against one computer player: the chat menu shows the quick
// chat, and it keeps out of the way wherever the user moves the game window.
TEST_P(InBeidenSprachen, QuickChatKeepsTheLocalGameInReachWhereverItsWindowGoes) {
    Datenordner ordner;
    ASSERT_NO_FATAL_FAILURE(Eintragen(ordner));
    TEinzelspiel e(1, 1);
    TForm2& spiel = e.spiel;
    const QRect frei = spiel.screen()->availableGeometry();

    int fotos = 0;
    for (const QPoint ort : Orte(frei, Rahmen(spiel).size())) {
        ASSERT_TRUE(Verschieben(spiel, ort)) << Text(Rahmen(spiel)).toStdString();
        e.chat.close();
        spiel.Chatfenstereinblenden1Click();
        ChatMussWenigstDecken(spiel, e.chat, "game at " + Ort(ort));
        if (fotos++ < 3) Bildschirmfoto(Foto(spiel, Sprache() + "_lokal_" + Ort(ort)));
    }
}

// A local game on two boards, maximised: the quick chat finds the place that
// covers least of both boards, their trays and the clocks.
TEST_P(InBeidenSprachen, QuickChatKeepsAMaximisedTwoBoardGameInReach) {
    Datenordner ordner;
    ASSERT_NO_FATAL_FAILURE(Eintragen(ordner));
    TEinzelspiel e(2, 2);
    TForm2& spiel = e.spiel;
    spiel.showMaximized();
    const QRect frei = spiel.screen()->availableGeometry();
    ASSERT_TRUE(Warten([&] { return Rahmen(spiel).width() >= frei.width() - 10; }));
    spiel.Chatfenstereinblenden1Click();
    ChatMussWenigstDecken(spiel, e.chat, "maximised");
    Bildschirmfoto(Foto(spiel, Sprache() + "_zwei_bretter_maximiert"));
}

}  // namespace
}  // namespace zorvan
