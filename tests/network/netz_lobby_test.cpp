// Login, lobby lists, chat, hostile messages and the start countdown with a
// host and clients in one process over loopback.

#include <gtest/gtest.h>

#include "netztest.h"
#include "protocol/nachrichten.h"
#include "protocol/spieleinstellung.h"

#include <QTimer>

namespace zorvan::test {
namespace {

TEST_F(NetzTest, OwnClientNeedsNoPasswordOthersAreAsked) {
    host->netz->einstellungen.passwortNoetig = true;
    Hosten();
    ASSERT_FALSE(host->empfangen.empty());
    EXPECT_EQ(NachrichtBauen(host->empfangen[0]), "AUTH\r2\r");
    EXPECT_TRUE(host->anzeige.passwortTitel.empty());

    auto anna = std::make_unique<TInstanz>("Anna");
    anna->anzeige.passwort = "Gkfliqtw";
    anna->netz->Verbinden("127.0.0.1", host->netz->serverPort());
    ASSERT_TRUE(Warten([&] { return anna->Lobby().size() == 2 && host->Lobby().size() == 2; }));
    EXPECT_EQ(NachrichtBauen(anna->empfangen[0]), "AUTH\r0\r");
    EXPECT_EQ(anna->anzeige.passwortTitel, std::vector<std::string>{"Passwort erforderlich"});
    EXPECT_EQ(anna->anzeige.seiten.back(), TNetzSeite::Lobby);
}

// A stranger who connects before the host's own client is not taken for it.
TEST_F(NetzTest, StrangerConnectingFirstIsAskedForThePassword) {
    host->netz->einstellungen.passwortNoetig = true;
    host->netz->einstellungen.port = 0;
    // Listen first, let the stranger in, then the own client.
    TRohClient fremd;
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const uint16_t port = probe.serverPort();
    probe.close();
    host->netz->einstellungen.port = port;
    ASSERT_TRUE(host->netz->Hosten());
    ASSERT_TRUE(fremd.Verbinden(port));
    ASSERT_TRUE(fremd.Erwarten("AUTH\r"));
    EXPECT_EQ(fremd.erhalten, "AUTH\r0\r");
    ASSERT_TRUE(Warten([&] { return host->Lobby().size() == 1; }));
    EXPECT_EQ(NachrichtBauen(host->empfangen[0]), "AUTH\r2\r");
}

struct TAblehnung {
    const char* fall;
    std::string pw;
    std::string antwort;
};

TEST_F(NetzTest, RefusedLoginsGetTheirCodeAndAreClosed) {
    host->netz->einstellungen.passwortNoetig = true;
    Hosten();
    const std::vector<TAblehnung> faelle = {
        {"password of other case", Pw("gkfliqtw", "3", "Bert"), "OUT\r0\r"},
        {"version 2", Pw("Gkfliqtw", "2", "Bert"), "OUT\r3\r"},
        {"name taken", Pw("Gkfliqtw", "3", "Host"), "OUT\r5\r"},
        {"empty name", Pw("Gkfliqtw", "3", ""), "OUT\r5\r"},
        {"name of 256 bytes", Pw("Gkfliqtw", "3", std::string(256, 'a')), "OUT\r5\r"},
    };
    for (const TAblehnung& f : faelle) {
        SCOPED_TRACE(f.fall);
        auto roh = Roh("AUTH\r0\r");
        roh->erhalten.clear();
        roh->Schreiben(f.pw);
        ASSERT_TRUE(roh->Getrennt());
        EXPECT_EQ(roh->erhalten, f.antwort);
        EXPECT_EQ(host->Lobby().size(), 1u);
    }
    // A name that differs only in case is another name.
    host->netz->einstellungen.passwortNoetig = false;
    auto anna = Beitreten("Anna");
    auto anna2 = Beitreten("anna", {anna.get()});
    EXPECT_EQ(host->Zeilen(), (std::vector<std::string>{"Host", "Anna", "anna"}));
}

TEST_F(NetzTest, OutTextIsShownAndTheClientCloses) {
    host->netz->einstellungen.passwortNoetig = true;
    Hosten();
    auto bert = std::make_unique<TInstanz>("Bert");
    bert->anzeige.passwort = "falsch";
    bert->netz->Verbinden("127.0.0.1", host->netz->serverPort());
    ASSERT_TRUE(Warten([&] { return !bert->anzeige.meldungen.empty(); }));
    EXPECT_EQ(bert->anzeige.meldungen[0], "Das Passwort ist nicht korrekt.");
    EXPECT_EQ(bert->anzeige.seiten.front(), TNetzSeite::Teilnahme);
    EXPECT_EQ(bert->kontext.Netzmodus, NetzLokal);
    EXPECT_TRUE(Warten([&] { return !bert->netz->clientOffen(); }));
    EXPECT_EQ(host->Lobby().size(), 1u);
}

TEST_F(NetzTest, FifthConnectionFindsTheGameFull) {
    host->netz->einstellungen.maxSpieler = 4;
    Hosten();
    auto a = Beitreten("Anna");
    auto b = Beitreten("Bert", {a.get()});
    auto c = Beitreten("Cleo", {a.get(), b.get()});
    TRohClient fuenfter;
    ASSERT_TRUE(fuenfter.Verbinden(host->netz->serverPort()));
    ASSERT_TRUE(fuenfter.Getrennt());
    EXPECT_EQ(fuenfter.erhalten, "OUT\r1\r");
    EXPECT_EQ(host->Lobby().size(), 4u);
    EXPECT_TRUE(Gleich({host.get(), a.get(), b.get(), c.get()}));
}

TEST_F(NetzTest, EachLoginGivesEveryInstanceOneNameAndRdyPerEntryAndOneSet) {
    Hosten();
    auto a = Beitreten("Anna");
    Ruhen(150);  // Anna's lists reach the host's own client too
    host->empfangen.clear();
    a->empfangen.clear();
    auto b = Beitreten("Bert", {a.get()});
    Ruhen(150);  // nothing more may follow
    for (TInstanz* i : {host.get(), a.get(), b.get()}) {
        SCOPED_TRACE(i->kontext.Profilliste[0].name);
        EXPECT_EQ(i->Anzahl(BefehlNAME), 3u);
        EXPECT_EQ(i->Anzahl(BefehlRDY), 3u);
        EXPECT_EQ(i->Anzahl(BefehlSET), 1u);
    }
    EXPECT_EQ(b->Anzahl(BefehlAUTH), 2u);  // AUTH 2, then AUTH 1
}

// The SET a newcomer receives with default options while only the host has an
// entry: one board for the one player.
TEST_F(NetzTest, SecondClientReceivesTheDefaultSet) {
    host->netz->einstellungen.spielname = "Neues Spiel";
    Hosten();
    auto a = Beitreten("Anna");
    ASSERT_GE(a->Anzahl(BefehlSET), 1u);
    TNachricht set;
    for (const auto& n : a->empfangen) {
        if (n.nummer == BefehlSET) {
            set = n;
            break;
        }
    }
    TSpielOptionen erwartet;
    erwartet.BrettAnzahl = 1;
    EXPECT_EQ(NachrichtBauen(set), SetBauen(erwartet, "Neues Spiel"));
    EXPECT_EQ(set.zeile(6), "Neues Spiel");
    EXPECT_EQ(set.zeile(7), "1");
    EXPECT_EQ(a->anzeige.spielname, "Neues Spiel");
}

TEST_F(NetzTest, LobbyListsStayEqualThroughReadyArrowsDropLeaveAndRejoin) {
    Hosten();
    auto a = Beitreten("Anna");
    auto b = Beitreten("Bert", {a.get()});
    ASSERT_TRUE(Gleich({host.get(), a.get(), b.get()}));
    EXPECT_EQ(host->Zeilen(), (std::vector<std::string>{"Host", "Anna", "Bert"}));

    a->netz->einstellungen.bereit = true;
    a->netz->einstellungen.team = 2;
    a->netz->SpielerEinstellungSenden();
    ASSERT_TRUE(Warten([&] { return a->Lobby()[1].find("|2|1|") != std::string::npos; }));
    ASSERT_TRUE(Gleich({host.get(), a.get(), b.get()}));

    host->netz->Hochrunterklick(2, 0);  // Bert one row up
    ASSERT_TRUE(Warten([&] { return b->Zeilen()[1] == "Bert"; }));
    ASSERT_TRUE(Gleich({host.get(), a.get(), b.get()}));
    EXPECT_EQ(host->Zeilen(), (std::vector<std::string>{"Host", "Bert", "Anna"}));

    // Anna's program goes away: her entry vanishes and Bert's id moves down
    // with his connection, on every instance alike.
    a.reset();
    ASSERT_TRUE(Warten([&] { return b->Lobby().size() == 2; }));
    ASSERT_TRUE(Gleich({host.get(), b.get()}));
    EXPECT_EQ(Nameliefern(b->kontext.LobbyListe, 1), "Bert");
    ASSERT_EQ(host->netz->verbindungsAnzahl(), 2u);
    EXPECT_EQ(host->netz->verbindungsZustand(1).id, 1);

    // Bert leaves with LEAV and comes back.
    b->netz->SpeedButton17Click();
    ASSERT_TRUE(Warten([&] { return host->Lobby().size() == 1; }));
    EXPECT_EQ(b->kontext.Netzmodus, NetzLokal);
    b.reset();
    auto b2 = Beitreten("Bert");
    ASSERT_TRUE(Gleich({host.get(), b2.get()}));
    EXPECT_EQ(host->Zeilen(), (std::vector<std::string>{"Host", "Bert"}));
}

// The host leaves his lobby and hosts again, and the guests join the new
// lobby in the other order. Each joiner starts from an empty list, so every
// instance holds the host's entries: kept from the first lobby, a guest's
// entries would sit under ids that now belong to the other guest, since a
// NAME for an id already present leaves that entry and its name alone.
TEST_F(NetzTest, GuestsRejoiningInTheOtherOrderHoldTheNewLobby) {
    Hosten();
    auto anna = Beitreten("Anna");
    auto bert = Beitreten("Bert", {anna.get()});
    anna->netz->einstellungen.bereit = true;
    anna->netz->einstellungen.team = 1;
    anna->netz->SpielerEinstellungSenden();
    ASSERT_TRUE(Warten([&] { return bert->Lobby()[1].find("|1|1|") != std::string::npos; }));
    ASSERT_TRUE(Gleich({host.get(), anna.get(), bert.get()}));

    host->netz->SpeedButton17Click();
    for (TInstanz* g : {anna.get(), bert.get()}) {
        ASSERT_TRUE(Warten([&] { return g->kontext.Netzmodus == NetzLokal; }));
    }
    Hosten();
    Anmelden(*bert);
    Anmelden(*anna, {bert.get()});
    EXPECT_TRUE(Gleich({host.get(), bert.get(), anna.get()}));
    for (TInstanz* i : {host.get(), bert.get(), anna.get()}) {
        EXPECT_EQ(i->Lobby(), host->Lobby());
        EXPECT_EQ(i->Zeilen(), (std::vector<std::string>{"Host", "Bert", "Anna"}));
        EXPECT_EQ(Nameliefern(i->kontext.LobbyListe, 1), "Bert");
        EXPECT_EQ(Nameliefern(i->kontext.LobbyListe, 2), "Anna");
        // Anna's ready flag of the first lobby is gone with it.
        for (const TLobbySpieler& e : i->kontext.LobbyListe) EXPECT_FALSE(e.bereit) << e.name;
    }

    // Bert's chat line carries his name everywhere, Anna's team change shows everywhere.
    bert->netz->SpeedButton10Click("Hallo");
    for (TInstanz* i : {host.get(), bert.get(), anna.get()}) {
        ASSERT_TRUE(Warten([&] { return !i->anzeige.chat.empty(); }));
        EXPECT_EQ(i->anzeige.chat.back(), "Bert: Hallo");
    }
    anna->netz->einstellungen.team = 2;
    anna->netz->SpielerEinstellungSenden();
    ASSERT_TRUE(Warten([&] {
        const int32_t i = IndexZuCI(host->kontext.LobbyListe, 2);
        return i >= 0 && host->kontext.LobbyListe[static_cast<size_t>(i)].team == 2;
    }));
    ASSERT_TRUE(Gleich({host.get(), bert.get(), anna.get()}));

    // The match that starts from these lobbies is the same on every instance.
    ASSERT_TRUE(host->netz->SpeedButton9Click());
    for (int i = 0; i < 6; ++i) host->netz->Timer1Timer();
    for (TInstanz* i : {host.get(), bert.get(), anna.get()}) {
        ASSERT_TRUE(Warten([&] { return i->kontext.Netzmodus == NetzSpiel; }));
        EXPECT_EQ(i->kontext.Spiel, host->kontext.Spiel);
        EXPECT_EQ(i->kontext.Spiel.spieler.size(), 3u);
    }
}

// A refused connection that closes between two players moves the later
// connection down in the server's list; its lobby id must stay, or its chat
// would be shown under nobody's name.
TEST_F(NetzTest, IdsStayWhenAConnectionWithoutEntryCloses) {
    Hosten();
    auto a = Beitreten("Anna");
    auto roh = Roh("AUTH\r2\r");
    auto b = Beitreten("Bert", {a.get()});
    roh->Schreiben(Pw("", "2", "Zed"));
    ASSERT_TRUE(roh->Getrennt());
    ASSERT_TRUE(Warten([&] { return host->netz->verbindungsAnzahl() == 3; }));

    b->netz->SpeedButton10Click("Hallo");
    for (TInstanz* i : {host.get(), a.get(), b.get()}) {
        ASSERT_TRUE(Warten([&] { return !i->anzeige.chat.empty(); }));
        EXPECT_EQ(i->anzeige.chat.back(), "Bert: Hallo");
    }
    EXPECT_TRUE(Gleich({host.get(), a.get(), b.get()}));
}

TEST_F(NetzTest, ChatReachesEveryoneWithTheSendersIdAndSpectatorMark) {
    host->netz->einstellungen.zuschauer = true;
    Hosten();
    auto a = Beitreten("Anna");
    std::string relayed;
    a->netz->mitschnitt = [&](const TNachricht& n) {
        if (n.nummer == BefehlSAY) relayed = NachrichtBauen(n);
    };
    a->netz->SpeedButton10Click("Hallo");
    ASSERT_TRUE(Warten([&] { return !relayed.empty(); }));
    EXPECT_EQ(relayed, "SAY\rHallo\r1\r0\r-1\r");
    host->netz->SpeedButton10Click("Hi");
    ASSERT_TRUE(Warten([&] { return a->anzeige.chat.size() == 2; }));
    EXPECT_EQ(a->anzeige.chat, (std::vector<std::string>{"Anna: Hallo", "Host (Zuschauer): Hi"}));
    // An empty line is not sent.
    a->netz->SpeedButton10Click("");
    Ruhen(50);
    EXPECT_EQ(host->anzeige.chat.size(), 2u);
}

// A logged-in hand-made client sends what it may not; each is ignored or
// clamped, nothing else changes, and every instance keeps running.
TEST_F(NetzTest, HostileMessagesAreIgnoredOrClamped) {
    Hosten();
    auto a = Beitreten("Anna");
    auto roh = Roh("AUTH\r2\r");
    const std::string code = CodeAus("Zed");
    roh->Schreiben(Pw("", "3", "Zed") + "NAME\r-1\rZed\r" + "RDY\r0\r-1\r1\r1000\r" + code +
                   "\r0\r\r-1\r");
    ASSERT_TRUE(Warten([&] { return a->Lobby().size() == 3 && host->Lobby().size() == 3; }));
    ASSERT_TRUE(Gleich({host.get(), a.get()}));

    std::string set = "SET\r";
    for (int i = 0; i < 45; ++i) set += "0\r";
    struct TFall {
        const char* fall;
        std::string text;
        std::string zedNachher;  // Zed's entry afterwards; empty: unchanged
    };
    const std::string zed = host->Lobby()[2];
    const std::vector<TFall> faelle = {
        {"AUTH from a connection", "AUTH\r1\r", ""},
        {"OUT from a connection", "OUT\r0\r", ""},
        {"SET from a connection", set, ""},
        {"GO from a connection", "GO\r", ""},
        {"second PW", Pw("", "3", "Zed2"), ""},
        {"second NAME", "NAME\r-1\rZed\r", ""},
        {"LEAV with another's code", "LEAV\r" + CodeAus("Anna") + "\r", ""},
        {"SAY with a sender", "SAY\rfremd\r0\r0\r-1\r", ""},
        {"MOVE in the lobby", "MOVE\r0\r0\r1\r0\r3\r1\r0\r0\r3\r3\r0\r-1\r-1\r-1\r-1\r", ""},
        {"ACT in the lobby", "ACT\r-1\r0\r1\r\r", ""},
        {"RDY with a new code keeps the first",
         "RDY\r0\r-1\r1\r1000\r" + CodeAus("Neu") + "\r0\r\r-1\r", zed},
        {"RDY team 9 clamped", "RDY\r1\r-1\r9\r1000\r" + code + "\r0\r\r77\r",
         "2|Zed|2|1|" + code + "|0|2000"},
        {"RDY team 0 clamped", "RDY\r0\r-1\r0\r1000\r" + code + "\r0\r\r-1\r",
         "2|Zed|1|0|" + code + "|0|2000"},
        {"unknown keyword", "HELLO\r", ""},
    };
    int marke = 0;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto lobbyVorher = host->Lobby();
        const TSpielOptionen optionenVorher = a->kontext.SpielOptionen;
        a->empfangen.clear();
        const std::string text = "Marke" + std::to_string(++marke);
        roh->Schreiben(f.text + "SAY\r" + text + "\r-1\r0\r-1\r");
        ASSERT_TRUE(Warten(
            [&] { return !a->anzeige.chat.empty() && a->anzeige.chat.back() == "Zed: " + text; }));
        if (f.zedNachher.empty()) {
            EXPECT_EQ(host->Lobby(), lobbyVorher);
            // only the marker came through
            EXPECT_EQ(a->empfangen.size(), 1u);
        } else {
            EXPECT_EQ(host->Lobby()[2], f.zedNachher);
        }
        EXPECT_TRUE(Gleich({host.get(), a.get()}));
        EXPECT_EQ(a->kontext.SpielOptionen, optionenVorher);
        EXPECT_EQ(host->kontext.Netzmodus, NetzLobby);
        EXPECT_EQ(a->kontext.Netzmodus, NetzLobby);
        EXPECT_EQ(roh->socket.state(), QAbstractSocket::ConnectedState);
    }
    EXPECT_EQ(host->anzeige.spielStarts + a->anzeige.spielStarts, 0);
}

// Players who knock all at once are all let in, even though the host's lists
// for them pile up faster than the event loop sends them.
TEST_F(NetzTest, ManyPlayersJoiningAtOnceAllArrive) {
    host->netz->einstellungen.maxSpieler = 100;
    Hosten();
    std::vector<std::unique_ptr<TInstanz>> clients;
    for (int i = 0; i < 80; ++i) {
        clients.push_back(std::make_unique<TInstanz>("P" + std::to_string(i)));
        clients.back()->netz->Verbinden("127.0.0.1", host->netz->serverPort());
    }
    std::vector<TInstanz*> alle{host.get()};
    for (auto& c : clients) alle.push_back(c.get());
    ASSERT_TRUE(Warten([&] { return host->Lobby().size() == 81; }, 60000));
    EXPECT_TRUE(Gleich(alle, 60000));
    for (auto& c : clients) EXPECT_EQ(c->kontext.Netzmodus, NetzLobby);
}

// A line that never ends closes that connection alone, with its memory.
TEST_F(NetzTest, EndlessLineClosesOnlyThatConnection) {
    Hosten();
    auto a = Beitreten("Anna");
    TRohClient roh;
    ASSERT_TRUE(roh.Verbinden(host->netz->serverPort()));
    const std::string block(64 * 1024, 'x');
    for (int i = 0; i < 16 && roh.socket.state() == QAbstractSocket::ConnectedState; ++i) {
        roh.Schreiben(block);
        Ruhen(5);
    }
    ASSERT_TRUE(roh.Getrennt());
    EXPECT_LE(host->netz->empfangsBytes(), VerbindungsPufferGrenze);
    a->netz->SpeedButton10Click("noch da");
    ASSERT_TRUE(Warten([&] { return !host->anzeige.chat.empty(); }));
    EXPECT_EQ(host->anzeige.chat.back(), "Anna: noch da");
}

// A fake server sends what no server of ours would: the client drops it.
TEST(NetzClient, OutOfRangeFieldsFromTheServerAreDropped) {
    TInstanz c("Anna");
    TFremderServer server;
    ASSERT_TRUE(server.Annehmen(c));
    auto senden = [&](const std::string& t) { server.Senden(t); };
    const std::string code = CodeAus("Bert");
    senden("NAME\r0\rBert\r");
    ASSERT_TRUE(Warten([&] { return c.Lobby().size() == 1; }));
    const auto lobby = c.Lobby();
    const TSpielOptionen optionen = c.kontext.SpielOptionen;
    std::string setTeams0 = "SET\r";
    for (int i = 1; i <= 45; ++i)
        setTeams0 += (i == 17 ? "0" : i == 10 || i == 11 ? "8" : "1") + std::string("\r");
    std::string setBreit = "SET\r";
    for (int i = 1; i <= 45; ++i)
        setBreit += (i == 10 ? "30000" : i == 17 ? "2" : "0") + std::string("\r");
    const std::vector<std::string> faelle = {
        "RDY\r1\r0\r5\r1000\r" + code + "\r0\r\r0\r",
        "RDY\r1\r0\r0\r1000\r" + code + "\r0\r\r0\r",
        setTeams0,
        setBreit,
        "MOVE\r0\r0\r1\r0\r3\r1\r0\r0\r3\r3\r0\r-1\r-1\r-1\r-1\r",
    };
    int marke = 0;
    for (const std::string& f : faelle) {
        SCOPED_TRACE(f.substr(0, 4));
        const std::string text = "M" + std::to_string(++marke);
        senden(f + "SAY\r" + text + "\r-3\r0\r-1\r");
        ASSERT_TRUE(
            Warten([&] { return !c.anzeige.chat.empty() && c.anzeige.chat.back() == text; }));
        EXPECT_EQ(c.Lobby(), lobby);
        EXPECT_EQ(c.kontext.SpielOptionen, optionen);
    }
    // GO outside the lobby does nothing: the first starts, the second not.
    senden("GO\r");
    ASSERT_TRUE(Warten([&] { return c.kontext.Netzmodus == NetzSpiel; }));
    senden("GO\rSAY\rende\r-3\r0\r-1\r");
    ASSERT_TRUE(Warten([&] { return !c.anzeige.chat.empty() && c.anzeige.chat.back() == "ende"; }));
    EXPECT_EQ(c.anzeige.spielStarts, 1);
}

TEST_F(NetzTest, CountdownSendsSixLinesThenGoInTheTickOfZero) {
    host->netz->einstellungen.zuschauer = true;
    Hosten();
    auto a = Beitreten("Anna");
    a->netz->einstellungen.team = 2;
    a->netz->SpielerEinstellungSenden();
    auto b = Beitreten("Bert", {a.get()});
    ASSERT_TRUE(Gleich({host.get(), a.get(), b.get()}));
    ASSERT_TRUE(host->netz->SpeedButton9Click());
    EXPECT_TRUE(host->anzeige.fragen.empty());
    EXPECT_TRUE(host->netz->zaehlerLaeuft());
    const std::vector<std::string> texte = {"5...", "4...", "3...", "2...", "1...", "0."};
    for (size_t t = 0; t < texte.size(); ++t) {
        host->netz->Timer1Timer();
        for (TInstanz* i : {host.get(), a.get(), b.get()}) {
            ASSERT_TRUE(Warten(
                [&] { return !i->anzeige.chat.empty() && i->anzeige.chat.back() == texte[t]; }));
        }
        if (t + 1 < texte.size()) {
            Ruhen(20);
            EXPECT_EQ(a->Anzahl(BefehlGO), 0u);
        }
    }
    for (TInstanz* i : {host.get(), a.get(), b.get()}) {
        ASSERT_TRUE(Warten([&] { return i->kontext.Netzmodus == NetzSpiel; }));
        EXPECT_EQ(i->anzeige.spielStarts, 1);
        EXPECT_EQ(i->anzeige.startZeilen, 7);  // the start line and six counts
        std::vector<std::string> erwartet = {"Das Spiel ist gestartet."};
        erwartet.insert(erwartet.end(), texte.begin(), texte.end());
        EXPECT_EQ(i->anzeige.chat, erwartet);
        for (const TNachricht& n : i->empfangen) {
            if (n.nummer == BefehlSAY) {
                EXPECT_EQ(n.zeile(2), "-3");
            }
        }
    }
    EXPECT_FALSE(host->netz->zaehlerLaeuft());
    EXPECT_EQ(a->kontext.Spiel.spieler.size(), 2u);
    EXPECT_EQ(a->kontext.Spiel, b->kontext.Spiel);
    EXPECT_EQ(a->kontext.Spiel, host->kontext.Spiel);
}

// The host leaves during the countdown and hosts again: no GO reaches the new lobby.
TEST_F(NetzTest, CountdownStopsWhenTheHostLeaves) {
    Hosten();
    ASSERT_TRUE(host->netz->SpeedButton9Click());
    host->netz->Timer1Timer();
    host->netz->SpeedButton17Click();
    EXPECT_FALSE(host->netz->zaehlerLaeuft());
    EXPECT_EQ(host->kontext.Netzmodus, NetzLokal);
    host->empfangen.clear();
    Hosten();
    for (int i = 0; i < 6; ++i) host->netz->Timer1Timer();
    Ruhen(50);
    EXPECT_EQ(host->Anzahl(BefehlGO), 0u);
    EXPECT_EQ(host->Anzahl(BefehlSAY), 0u);
    EXPECT_EQ(host->kontext.Netzmodus, NetzLobby);
}

struct TStartFall {
    const char* fall;
    std::vector<int32_t> teams;  // of the clients; the host watches
    bool antwort;
    std::vector<std::string> fragen;
    bool startet;
};

TEST_F(NetzTest, StartChecksAskOrRefuse) {
    const std::vector<TStartFall> faelle = {
        {"nobody plays", {}, true, {}, false},
        {"two teams", {1, 2}, true, {}, true},
        {"one team", {1, 1}, true, {"Alle Spieler sind verbündet"}, true},
        {"one team, no", {1, 1}, false, {"Alle Spieler sind verbündet"}, false},
        {"one left over", {1, 2, 2}, true, {"Ungünstige Spieleranzahl"}, true},
        {"one left over, no", {1, 2, 2}, false, {"Ungünstige Spieleranzahl"}, false},
    };
    for (const TStartFall& f : faelle) {
        SCOPED_TRACE(f.fall);
        host = std::make_unique<TInstanz>("Host");
        host->netz->einstellungen.zuschauer = true;
        host->anzeige.antwort = f.antwort;
        Hosten();
        std::vector<std::unique_ptr<TInstanz>> clients;
        std::vector<TInstanz*> alle;
        for (size_t i = 0; i < f.teams.size(); ++i) {
            auto c = Beitreten("Spieler" + std::to_string(i), alle);
            c->netz->einstellungen.team = f.teams[i];
            c->netz->SpielerEinstellungSenden();
            alle.push_back(c.get());
            clients.push_back(std::move(c));
        }
        alle.push_back(host.get());
        ASSERT_TRUE(Warten([&] {
            int n = 0;
            for (size_t i = 0; i < f.teams.size(); ++i) {
                const int32_t k = IndexZuCI(host->kontext.LobbyListe, static_cast<int32_t>(i + 1));
                n += k >= 0 && host->kontext.LobbyListe[static_cast<size_t>(k)].team == f.teams[i];
            }
            return n == static_cast<int>(f.teams.size());
        }));
        EXPECT_EQ(host->netz->SpeedButton9Click(), f.startet);
        EXPECT_EQ(host->anzeige.fragen, f.fragen);
        EXPECT_EQ(host->netz->zaehlerLaeuft(), f.startet);
        if (f.teams.empty()) {
            EXPECT_EQ(host->anzeige.meldungen,
                      std::vector<std::string>{"Das Spiel kann nicht gestartet werden, weil sich "
                                               "keine Spieler im Spiel befinden."});
        }
    }
}

TEST(NetzVerbindung, ConnectAndHostFailuresLeaveModeZero) {
    TInstanz c("Anna");
    c.netz->Verbinden("127");  // no dot: nothing happens
    EXPECT_FALSE(c.netz->clientOffen());
    EXPECT_EQ(c.kontext.Netzmodus, NetzLokal);

    QTcpServer frei;
    ASSERT_TRUE(frei.listen(QHostAddress::LocalHost, 0));
    const uint16_t port = frei.serverPort();
    frei.close();  // nobody listens there now
    c.netz->Verbinden("127.0.0.1", port);
    ASSERT_TRUE(Warten([&] { return !c.anzeige.meldungen.empty(); }));
    EXPECT_EQ(c.anzeige.meldungen[0], "Verbindung kann nicht aufgebaut werden.");
    EXPECT_EQ(c.kontext.Netzmodus, NetzLokal);
    EXPECT_FALSE(c.netz->clientOffen());

    // A port already in use: a message naming the setting, no own client.
    QTcpServer belegt;
    ASSERT_TRUE(belegt.listen(QHostAddress::LocalHost, 0));
    TInstanz h("Host");
    h.netz->einstellungen.port = belegt.serverPort();
    EXPECT_FALSE(h.netz->Hosten());
    ASSERT_EQ(h.anzeige.meldungen.size(), 1u);
    EXPECT_NE(h.anzeige.meldungen[0].find("\"Port\""), std::string::npos);
    EXPECT_NE(h.anzeige.meldungen[0].find(std::to_string(belegt.serverPort())), std::string::npos);
    EXPECT_FALSE(h.netz->clientOffen());
    EXPECT_FALSE(h.netz->serverOffen());
    EXPECT_EQ(h.kontext.Netzmodus, NetzLokal);
    Ruhen(50);
    EXPECT_FALSE(belegt.hasPendingConnections());
}

// A host that takes the connection and never says a word: once the login
// deadline has passed the joiner closes the socket, says so as for a refused
// connection (the same text in both languages) and leaves networking off. A
// host that greets in time is not cut off when the deadline passes later.
TEST(NetzVerbindung, ASilentHostIsGivenUpAfterTheLoginDeadline) {
    EXPECT_EQ(TInstanz("Anna").netz->anmeldeFrist, std::chrono::seconds(10));
    const struct {
        const char* fall;
        uint8_t sprache;
        const char* gruss;  // what the host writes; none: silent
    } faelle[] = {
        {"silent, German", 0, nullptr},
        {"silent, English", 1, nullptr},
        {"greets in time", 0, "AUTH\r2\r"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        QTcpServer stumm;
        ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost, 0));
        TInstanz c("Anna");
        c.kontext.ProgrammOptionen.sprache = fall.sprache;
        c.netz->anmeldeFrist = std::chrono::milliseconds(200);
        c.netz->Verbinden("127.0.0.1", stumm.serverPort());
        ASSERT_TRUE(Warten([&] { return stumm.hasPendingConnections(); }));
        QTcpSocket* s = stumm.nextPendingConnection();
        if (fall.gruss == nullptr) {
            ASSERT_TRUE(Warten([&] { return !c.anzeige.meldungen.empty(); }));
            EXPECT_EQ(c.anzeige.meldungen,
                      std::vector<std::string>{"Verbindung kann nicht aufgebaut werden."});
            EXPECT_EQ(c.kontext.Netzmodus, NetzLokal);
            EXPECT_FALSE(c.netz->clientOffen());
            EXPECT_TRUE(Warten([&] {
                s->readAll();
                return s->state() == QAbstractSocket::UnconnectedState;
            })) << "the host's end sees the socket closed";
            continue;
        }
        s->write(fall.gruss);
        s->flush();
        std::string pw;
        ASSERT_TRUE(Warten([&] {
            pw += s->readAll().toStdString();
            return pw.find("Anna\r") != std::string::npos;
        }));
        Ruhen(600);  // three deadlines
        EXPECT_TRUE(c.anzeige.meldungen.empty());
        EXPECT_TRUE(c.netz->clientVerbunden());
        EXPECT_EQ(c.kontext.Netzmodus, NetzLobby);
    }
}

// The host's own client going away closes the server: nobody is left in a
// lobby without a host.
TEST_F(NetzTest, HostLosingItsOwnClientClosesTheServer) {
    Hosten();
    auto a = Beitreten("Anna");
    host->netz->clientSocket()->abort();
    ASSERT_TRUE(Warten([&] { return !host->netz->serverOffen(); }));
    EXPECT_EQ(host->kontext.Netzmodus, NetzLokal);
    ASSERT_TRUE(Warten([&] { return a->kontext.Netzmodus == NetzLokal; }));
    EXPECT_EQ(a->anzeige.seiten.back(), TNetzSeite::Teilnahme);
}

}  // namespace
}  // namespace zorvan::test

namespace zorvan::test {
namespace {

// The password question runs the event loop; what arrives meanwhile waits and
// is handled after the question, in order, not inside it.
struct TFragendeAufzeichnung : TAufzeichnung {
    std::vector<std::string> ablauf;
    std::function<void()> waehrendDerFrage;
    std::string passwortFragen(const std::string& titel) override {
        ablauf.push_back("Frage");
        if (waehrendDerFrage) waehrendDerFrage();
        Ruhen(150);
        ablauf.push_back("Antwort");
        return TAufzeichnung::passwortFragen(titel);
    }
    void chatZeile(const std::string& text, uint8_t modus) override {
        ablauf.push_back(text);
        TAufzeichnung::chatZeile(text, modus);
    }
};

TEST(NetzClient, MessagesDuringThePasswordQuestionWaitForIt) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    TAnwendungsKontext kontext;
    TFragendeAufzeichnung anzeige;
    TNetzwerk netz(kontext, anzeige);
    netz.Verbinden("127.0.0.1", server.serverPort());
    ASSERT_TRUE(Warten([&] { return server.hasPendingConnections(); }));
    QTcpSocket* s = server.nextPendingConnection();
    anzeige.waehrendDerFrage = [&] {
        QTimer::singleShot(20, s, [s] {
            s->write("SAY\rerst\r-3\r0\r-1\rSAY\rdann\r-3\r0\r-1\r");
            s->flush();
        });
    };
    s->write("AUTH\r0\r");
    s->flush();
    std::string pw;
    ASSERT_TRUE(Warten([&] {
        pw += s->readAll().toStdString();
        return anzeige.ablauf.size() == 4;
    })) << anzeige.ablauf.size()
        << " " << (anzeige.ablauf.empty() ? "" : anzeige.ablauf.back());
    EXPECT_EQ(anzeige.ablauf, (std::vector<std::string>{"Frage", "Antwort", "erst", "dann"}));
    ASSERT_TRUE(Warten([&] {
        pw += s->readAll().toStdString();
        return pw.find("Spieler\r") != std::string::npos;
    }));
    EXPECT_EQ(pw, "PW\r\r3\r\rSpieler\r");
}

}  // namespace
}  // namespace zorvan::test
