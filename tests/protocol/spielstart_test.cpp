/*
 * Tests the start countdown and the options message for a lobby. StartZaehlerTakt is called once
 * per tick with a counter it counts down in place, and returns the lines to send plus a flag. In
 * any mode other than the lobby it sends nothing and leaves the counter as it was.
 * SpieleinstellungBauen sets BrettAnzahl from the lobby before building the SET text. That text is
 * then framed with Zerlegt and read back with SetLesen to show nothing is lost.
 */
#include "protocol/spielstart.h"

#include <gtest/gtest.h>

#include "lobby/kontext.h"
#include "nachrichttest.h"
#include "protocol/spieleinstellung.h"

namespace zorvan {
namespace {

// From 5, six ticks send 5 down to 0. The flag stays true until the tick that sends "0.", and that
// tick alone adds GO. Eight ticks are taken so the two after the end can be checked.
TEST(Spielstart, CountdownSendsSixLinesThenGo) {
    int32_t zaehler = 5;
    std::vector<TZaehlerTakt> takte;
    for (int i = 0; i < 8; ++i) takte.push_back(StartZaehlerTakt(zaehler, NetzLobby));
    const std::vector<TZaehlerTakt> erwartet{
        {{"SAY\r5...\r-3\r0\r-1\r"}, true},
        {{"SAY\r4...\r-3\r0\r-1\r"}, true},
        {{"SAY\r3...\r-3\r0\r-1\r"}, true},
        {{"SAY\r2...\r-3\r0\r-1\r"}, true},
        {{"SAY\r1...\r-3\r0\r-1\r"}, true},
        {{"SAY\r0.\r-3\r0\r-1\r", "GO\r"}, false},
        {{}, false},  // a tick after the end sends nothing
        {{}, false},
    };
    EXPECT_EQ(takte, erwartet);
}

// Leaving the lobby while the countdown runs must not let a GO reach the
// host's next lobby.
TEST(Spielstart, CountdownStopsWhenTheHostLeavesTheLobby) {
    int32_t zaehler = 5;
    StartZaehlerTakt(zaehler, NetzLobby);
    StartZaehlerTakt(zaehler, NetzLobby);
    // Each mode gets a copy of the counter, so every case starts from the same value left by the
    // two lobby ticks.
    for (uint8_t modus : {NetzLokal, NetzSpiel, NetzEditor}) {
        int32_t rest = zaehler;
        EXPECT_EQ(StartZaehlerTakt(rest, modus), TZaehlerTakt{}) << int(modus);
        EXPECT_EQ(rest, zaehler);
    }
}

TEST(Spielstart, OptionsGoOutWithTheBoardsForTheLobby) {
    TLobbySpieler host;
    host.benutzt = true;
    host.name = "Host";
    TLobbySpieler zuschauer = host;
    zuschauer.name = "Zoe";
    zuschauer.zuschauer = true;
    TLobbySpieler weg = host;
    weg.benutzt = false;

    struct Fall {
        TLobbyListe lobby;
        bool vierer;
        int8_t bretter;
    };
    // The spectator and the unused entry are not counted, so that lobby needs one board like the
    // host alone. Three players give two boards, the last one alone. Five players in four-player
    // mode also give two.
    const Fall faelle[] = {
        {{}, false, 0},
        {{host}, false, 1},
        {{host, zuschauer, weg}, false, 1},
        {{host, host, host}, false, 2},
        {{host, host, host, host, host}, true, 2},
    };
    for (const Fall& f : faelle) {
        TSpielOptionen optionen = SpielOptionenStandard();
        optionen.Viererschach = f.vierer;
        const std::string text = SpieleinstellungBauen(optionen, f.lobby, "Neues Spiel");
        // SpieleinstellungBauen writes the board count into the caller's options, so it is checked
        // on optionen itself.
        EXPECT_EQ(optionen.BrettAnzahl, f.bretter);
        TSpielOptionen gelesen;
        std::string name, fehler;
        ASSERT_TRUE(SetLesen(Zerlegt(text), gelesen, name, fehler)) << fehler;
        EXPECT_EQ(gelesen, optionen);
    }
}

}  // namespace
}  // namespace zorvan
