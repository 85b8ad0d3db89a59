// One peer against a lobby: chat floods, over-long chat lines, connections
// that never log in and a guest that never reads. The honest players stay.

#include <gtest/gtest.h>

#include <algorithm>

#include "netztest.h"
#include "protocol/nachrichten.h"

namespace zorvan::test {
namespace {

// Waits long enough for a flood to pass through, also under the thread sanitizer.
constexpr int FlutWarten = 180000;

size_t ZeilenVon(const TInstanz& i, const std::string& vorne) {
    return static_cast<size_t>(std::count_if(i.anzeige.chat.begin(), i.anzeige.chat.end(),
                                             [&](const std::string& z) { return z.starts_with(vorne); }));
}

bool Gezeigt(const TInstanz& i, const std::string& zeile) {
    return std::find(i.anzeige.chat.begin(), i.anzeige.chat.end(), zeile) != i.anzeige.chat.end();
}

// The longest chat text shown after the sender's "name: ".
size_t LaengsterText(const TInstanz& i) {
    size_t laengste = 0;
    for (const std::string& z : i.anzeige.chat) {
        const size_t doppelpunkt = z.find(": ");
        if (doppelpunkt == std::string::npos) continue;
        const QString text = QString::fromStdString(z.substr(doppelpunkt + 2));
        laengste = std::max(laengste, static_cast<size_t>(text.size()));
    }
    return laengste;
}

void ImmerNochInDerLobby(const TInstanz& host, const TInstanz& gast) {
    ASSERT_TRUE(host.netz->serverOffen());
    ASSERT_TRUE(host.netz->clientVerbunden()) << "the host's own client";
    ASSERT_EQ(host.kontext.Netzmodus, NetzLobby);
    ASSERT_TRUE(gast.netz->clientVerbunden());
    ASSERT_EQ(gast.kontext.Netzmodus, NetzLobby);
    EXPECT_TRUE(gast.anzeige.meldungen.empty());
}

// The sign `n` times.
std::string Mal(const std::string& zeichen, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += zeichen;
    return text;
}

// A long text in a failure message: its length in characters and its start.
std::string Kurz(const std::string& text) {
    const QString q = QString::fromStdString(text);
    return std::to_string(q.size()) + " characters: " + q.left(12).toStdString() + "...";
}

// Zed, logged in by hand, writes 300 chat lines of 60,000 characters at once,
// then 20,000 short ones. The host relays each line to every connection, its
// own client included, and its own client reads only when the host's loop
// turns: taking the whole flood in one go, the host piled the relays up on
// its own connection until that closed, and the lobby with it. Host and guest
// stay, the guest's next line reaches both, every line is shown at most as
// long as the chat input takes, and the newest line comes last.
TEST_F(NetzTest, AChatFloodLeavesHostAndGuestInTheLobby) {
    Hosten();
    auto anna = Beitreten("Anna");
    auto zed = RohAngemeldet("Zed", {anna.get()});

    const std::string lang(60000, 'x');
    std::string flut;
    for (int i = 0; i < 300; ++i) flut += "SAY\r" + lang + "\r-1\r0\r-1\r";
    zed->Schreiben(flut);
    const auto durch = [&](size_t anzahl) {
        return [&, anzahl] {
            if (!host->netz->serverOffen() || !anna->netz->clientVerbunden()) return true;
            return ZeilenVon(*host, "Zed: ") == anzahl && ZeilenVon(*anna, "Zed: ") == anzahl;
        };
    };
    ASSERT_TRUE(Warten(durch(300), FlutWarten));
    ASSERT_NO_FATAL_FAILURE(ImmerNochInDerLobby(*host, *anna));
    anna->netz->SpeedButton10Click("noch da");
    for (TInstanz* i : {host.get(), anna.get()}) {
        ASSERT_TRUE(Warten([&] { return Gezeigt(*i, "Anna: noch da"); }, FlutWarten));
        EXPECT_LE(LaengsterText(*i), 256u);
    }

    std::string kurz;
    for (int i = 0; i < 20000; ++i) kurz += "SAY\rz" + std::to_string(i) + "\r-1\r0\r-1\r";
    zed->Schreiben(kurz);
    ASSERT_TRUE(Warten(durch(20300), FlutWarten));
    ASSERT_NO_FATAL_FAILURE(ImmerNochInDerLobby(*host, *anna));
    for (TInstanz* i : {host.get(), anna.get()}) {
        ASSERT_FALSE(i->anzeige.chat.empty());
        EXPECT_TRUE(i->anzeige.chat.back() == "Zed: z19999") << Kurz(i->anzeige.chat.back());
    }
    anna->netz->SpeedButton10Click("immer noch da");
    for (TInstanz* i : {host.get(), anna.get()}) {
        EXPECT_TRUE(Warten([&] { return i->anzeige.chat.back() == "Anna: immer noch da"; }));
    }
    EXPECT_EQ(host->Lobby().size(), 3u);
}

// A chat line longer than the chat input takes (256 characters) reaches every
// instance cut to that length: the host relays it cut. A sign outside ASCII
// is one character on the wire and on the screen.
TEST_F(NetzTest, ALongChatLineIsRelayedCutToTheInputsLength) {
    Hosten();
    auto anna = Beitreten("Anna");
    auto zed = RohAngemeldet("Zed", {anna.get()});
    std::string weitergeleitet;
    anna->netz->mitschnitt = [&](const TNachricht& n) {
        if (n.nummer == BefehlSAY) weitergeleitet = std::string(n.zeile(1));
    };
    const struct {
        const char* fall;
        std::string leitung;  // line 1 as Zed writes it (Windows-1252)
        std::string gezeigt;  // the text shown after "Zed: "
    } faelle[] = {
        {"256 characters stay", std::string(256, 'a'), std::string(256, 'a')},
        {"257 characters", std::string(257, 'b'), std::string(256, 'b')},
        {"60,000 characters", std::string(60000, 'c'), std::string(256, 'c')},
        {"300 signs outside ASCII", std::string(300, '\xE9'), Mal("é", 256)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        weitergeleitet.clear();
        host->anzeige.chat.clear();
        anna->anzeige.chat.clear();
        zed->Schreiben("SAY\r" + f.leitung + "\r-1\r0\r-1\r");
        for (TInstanz* i : {host.get(), anna.get()}) {
            ASSERT_TRUE(Warten([&] { return !i->anzeige.chat.empty(); }));
            ASSERT_EQ(i->anzeige.chat.size(), 1u);
            EXPECT_TRUE(i->anzeige.chat[0] == "Zed: " + f.gezeigt) << Kurz(i->anzeige.chat[0]);
        }
        EXPECT_TRUE(weitergeleitet == f.leitung.substr(0, 256)) << weitergeleitet.size() << " bytes";
    }
}

// A server that does not cut: the client part shows at most 256 characters
// of a chat line all the same, counted as characters.
TEST(NetzClient, ALongLineFromTheServerIsShownCut) {
    TInstanz c("Anna");
    TFremderServer server;
    ASSERT_TRUE(server.Annehmen(c));
    server.Senden("NAME\r0\rBert\r" + ("SAY\r" + std::string(1000, '\xE9') + "\r-3\r0\r-1\r") +
                  ("SAY\r" + std::string(300, 'q') + "\r0\r0\r-1\r"));
    ASSERT_TRUE(Warten([&] { return c.anzeige.chat.size() == 2; }));
    EXPECT_TRUE(c.anzeige.chat[0] == Mal("é", 256)) << Kurz(c.anzeige.chat[0]);
    EXPECT_TRUE(c.anzeige.chat[1] == "Bert: " + std::string(256, 'q')) << Kurz(c.anzeige.chat[1]);
}

// Three connections that never log in hold no place in a lobby of four: a
// guest's "Verbinden" lets him in, and they stay connected meanwhile. Before,
// they filled the lobby and the guest read "Das Spiel ist voll".
TEST_F(NetzTest, ConnectionsThatNeverLogInHoldNoPlace) {
    host->netz->einstellungen.maxSpieler = 4;
    Hosten();
    std::vector<std::unique_ptr<TRohClient>> stumme;
    for (int i = 0; i < 3; ++i) stumme.push_back(Roh("AUTH\r2\r"));
    auto anna = std::make_unique<TInstanz>("Anna");
    Anmelden(*anna);
    EXPECT_TRUE(anna->anzeige.meldungen.empty());
    EXPECT_EQ(anna->kontext.Netzmodus, NetzLobby);
    EXPECT_EQ(host->Zeilen(), (std::vector<std::string>{"Host", "Anna"}));
    for (auto& s : stumme) EXPECT_EQ(s->socket.state(), QAbstractSocket::ConnectedState);
}

// A connection that has not logged in when the bound has passed is closed by
// the host: silent after AUTH 2, or silent at the password box. One that logs
// in within the bound stays. The bound is two minutes unless shortened.
TEST_F(NetzTest, AConnectionThatDoesNotLogInWithinTheBoundIsClosed) {
    EXPECT_EQ(host->netz->beitrittsFrist, std::chrono::minutes(2));
    host->netz->beitrittsFrist = std::chrono::milliseconds(300);
    Hosten();
    auto anna = Beitreten("Anna");
    auto zed = RohAngemeldet("Zed", {anna.get()});
    auto still = Roh("AUTH\r2\r");
    host->netz->einstellungen.passwortNoetig = true;
    auto amPasswort = Roh("AUTH\r0\r");
    ASSERT_TRUE(still->Getrennt(5000));
    ASSERT_TRUE(amPasswort->Getrennt(5000));
    EXPECT_EQ(still->erhalten, "AUTH\r2\r");
    EXPECT_EQ(amPasswort->erhalten, "AUTH\r0\r");
    Ruhen(400);
    EXPECT_EQ(zed->socket.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(anna->kontext.Netzmodus, NetzLobby);
    EXPECT_EQ(host->Zeilen(), (std::vector<std::string>{"Host", "Anna", "Zed"}));
    EXPECT_TRUE(Gleich({host.get(), anna.get()}));
}

// Places count logged-in players, again when a PW is accepted: of two
// connections greeted for the last place, the first to log in takes it and
// the second gets "full".
TEST_F(NetzTest, TheLastPlaceGoesToWhoeverLogsInFirst) {
    host->netz->einstellungen.maxSpieler = 2;
    Hosten();
    auto bert = Roh("AUTH\r2\r");
    auto cleo = Roh("AUTH\r2\r");
    bert->erhalten.clear();
    cleo->erhalten.clear();
    bert->Schreiben(Pw("", "3", "Bert"));
    ASSERT_TRUE(bert->Erwarten("AUTH\r1\r"));
    cleo->Schreiben(Pw("", "3", "Cleo"));
    ASSERT_TRUE(cleo->Getrennt());
    EXPECT_EQ(cleo->erhalten, "OUT\r1\r");
    bert->Schreiben("NAME\r-1\rBert\r");
    ASSERT_TRUE(Warten([&] { return host->Lobby().size() == 2; }));
    EXPECT_EQ(host->Zeilen(), (std::vector<std::string>{"Host", "Bert"}));
    EXPECT_EQ(bert->socket.state(), QAbstractSocket::ConnectedState);
}

// Ned, logged in, stops reading; Zed floods. The relays pile up for Ned, the
// host stops reading while they do, and once Ned has kept it so for the
// bound the host closes his connection; the others go on chatting.
TEST_F(NetzTest, AGuestThatNeverReadsIsClosedAndTheLobbyGoesOn) {
    EXPECT_EQ(host->netz->staufrist, std::chrono::seconds(20));
    host->netz->staufrist = std::chrono::milliseconds(500);
    Hosten();
    auto anna = Beitreten("Anna");
    auto ned = RohAngemeldet("Ned", {anna.get()});
    auto zed = RohAngemeldet("Zed", {anna.get()});
    ned->socket.setReadBufferSize(1);
    ned->socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    Ruhen(50);
    const std::string zeile = "SAY\r" + std::string(256, 'y') + "\r-1\r0\r-1\r";
    std::string flut;
    for (int i = 0; i < 20000; ++i) flut += zeile;
    zed->Schreiben(flut);
    // Ned's entry goes: the others see the lobby without him.
    ASSERT_TRUE(Warten(
        [&] {
            return !host->netz->serverOffen() ||
                   (anna->Lobby().size() == 3 && host->Lobby().size() == 3);
        },
        FlutWarten));
    ASSERT_NO_FATAL_FAILURE(ImmerNochInDerLobby(*host, *anna));
    EXPECT_EQ(anna->Zeilen(), (std::vector<std::string>{"Host", "Anna", "Zed"}));
    anna->netz->SpeedButton10Click("weiter");
    for (TInstanz* i : {host.get(), anna.get()}) {
        EXPECT_TRUE(Warten([&] { return Gezeigt(*i, "Anna: weiter"); }, FlutWarten));
    }
    ASSERT_NO_FATAL_FAILURE(ImmerNochInDerLobby(*host, *anna));
}

}  // namespace
}  // namespace zorvan::test
