#pragma once
// Network tests in one process: instances with their own context, a
// recording stand-in for the windows, and bounded waits on the event loop.
// Everything stays on 127.0.0.1 with ports the system hands out.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lobby/eintraege.h"
#include "network/netzwerk.h"
#include "protocol/empfang.h"
#include "warten.h"

namespace zorvan::test {

// Runs the event loop for a while, for checks that nothing happens.
inline void Ruhen(int ms = 100) {
    Warten([] { return false; }, ms);
}

// Records what the windows would show.
struct TAufzeichnung : TNetzAnzeige {
    std::vector<std::string> chat;
    std::vector<std::string> meldungen;
    std::vector<std::string> fragen;
    std::vector<std::string> passwortTitel;
    std::vector<TNetzSeite> seiten;
    std::string passwort;  // typed into the password question
    bool antwort = true;   // Yes to every question
    int spielStarts = 0;
    int startZeilen = 0;
    int aktionen = 0;
    int verloren = 0;
    std::string spielname;

    void chatZeile(const std::string& text, uint8_t) override { chat.push_back(text); }
    std::string passwortFragen(const std::string& titel) override {
        passwortTitel.push_back(titel);
        return passwort;
    }
    void meldung(const std::string& text) override { meldungen.push_back(text); }
    bool frage(const std::string& titel, const std::string&) override {
        fragen.push_back(titel);
        return antwort;
    }
    void seiteZeigen(TNetzSeite seite) override { seiten.push_back(seite); }
    void optionenErhalten(const std::string& name) override { spielname = name; }
    void startZeileErhalten() override { ++startZeilen; }
    void spielBeginnen(TAnwendungsKontext& kontext) override {
        ++spielStarts;
        TNetzAnzeige::spielBeginnen(kontext);
    }
    void aktionsAnzeigen() override { ++aktionen; }
    void verbindungVerloren() override { ++verloren; }
};

// A 32-character identity code made of the name.
inline std::string CodeAus(const std::string& name) {
    std::string code;
    for (char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) code += c;
    }
    while (code.size() < 32) code += 'x';
    return code.substr(0, 32);
}

// One running program: context, stand-in windows, network.
struct TInstanz {
    TAnwendungsKontext kontext;
    TAufzeichnung anzeige;
    std::unique_ptr<TNetzwerk> netz;
    std::vector<TNachricht> empfangen;  // every message from the server

    explicit TInstanz(const std::string& name) {
        kontext.Profilliste.push_back({name, CodeAus(name), 0, 1000.0});
        kontext.ProfilIndex = 0;
        kontext.StandardCode = CodeAus(name);
        netz = std::make_unique<TNetzwerk>(kontext, anzeige);
        netz->nurLoopback = true;
        netz->echterTakt = false;
        netz->einstellungen.port = 0;
        netz->mitschnitt = [this](const TNachricht& n) { empfangen.push_back(n); };
    }

    size_t Anzahl(uint8_t nummer) const {
        size_t n = 0;
        for (const auto& m : empfangen) n += m.nummer == nummer;
        return n;
    }
    // Used entries as (id, name, team, ready, code, spectator, order), in array order.
    std::vector<std::string> Lobby() const {
        std::vector<std::string> zeilen;
        for (const TLobbySpieler& e : kontext.LobbyListe) {
            if (!e.benutzt) continue;
            zeilen.push_back(std::to_string(e.id) + "|" + e.name + "|" + std::to_string(e.team) +
                             "|" + std::to_string(e.bereit) + "|" + e.code + "|" +
                             std::to_string(e.zuschauer) + "|" + std::to_string(e.reihenfolge));
        }
        return zeilen;
    }
    // The rows of the lobby list view: names in list order.
    std::vector<std::string> Zeilen() const {
        std::vector<std::string> namen;
        for (int32_t i : ListenReihenfolge(kontext.LobbyListe)) {
            const TLobbySpieler& e = kontext.LobbyListe[static_cast<size_t>(i)];
            if (e.benutzt) namen.push_back(e.name);
        }
        return namen;
    }
};

// A PW message as a hand-made client writes it.
inline std::string Pw(const std::string& passwort, const std::string& version,
                      const std::string& name) {
    return "PW\r" + passwort + "\r" + version + "\r\r" + name + "\r";
}

// What a hand-made client writes to log in as `name`: PW, NAME and its RDY.
inline std::string Anmeldung(const std::string& name) {
    return Pw("", "3", name) + "NAME\r-1\r" + name + "\rRDY\r0\r-1\r1\r1000\r" + CodeAus(name) +
           "\r0\r\r-1\r";
}

// A plain socket that speaks the protocol by hand.
struct TRohClient {
    QTcpSocket socket;
    std::string erhalten;

    // The handshake is the kernel's: waiting for it does not need the server's loop.
    bool Verbinden(uint16_t port) {
        socket.connectToHost("127.0.0.1", port);
        return socket.waitForConnected(5000);
    }
    void Schreiben(const std::string& text) {
        socket.write(text.data(), static_cast<qint64>(text.size()));
        socket.flush();
    }
    // Waits until the received bytes contain the text.
    bool Erwarten(const std::string& text, int ms = 5000) {
        return Warten(
            [&] {
                erhalten += socket.readAll().toStdString();
                return erhalten.find(text) != std::string::npos;
            },
            ms);
    }
    bool Getrennt(int ms = 5000) {
        return Warten(
            [&] {
                erhalten += socket.readAll().toStdString();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            ms);
    }
};

// A server of the test's own in place of a host, writing what it likes.
struct TFremderServer {
    QTcpServer server;
    QTcpSocket* s = nullptr;

    // Listens and waits until the client of `c` has connected.
    bool Annehmen(TInstanz& c) {
        if (!server.listen(QHostAddress::LocalHost, 0)) return false;
        c.netz->Verbinden("127.0.0.1", server.serverPort());
        if (!Warten([&] { return server.hasPendingConnections(); })) return false;
        s = server.nextPendingConnection();
        return true;
    }
    void Senden(const std::string& text) {
        s->write(text.data(), static_cast<qint64>(text.size()));
        s->flush();
    }
};

// A host and clients joined to it.
class NetzTest : public ::testing::Test {
  protected:
    std::unique_ptr<TInstanz> host = std::make_unique<TInstanz>("Host");

    void Hosten() {
        ASSERT_TRUE(host->netz->Hosten());
        ASSERT_TRUE(Warten([&] { return LobbyGroesse(*host) == 1 && Eingeloggt(*host); }));
    }
    static size_t LobbyGroesse(const TInstanz& i) { return i.Lobby().size(); }
    static bool Eingeloggt(const TInstanz& i) { return i.Anzahl(BefehlRDY) > 0; }

    // Connects a client and waits until every instance shows it in its lobby.
    std::unique_ptr<TInstanz> Beitreten(const std::string& name,
                                        std::vector<TInstanz*> andere = {}) {
        auto c = std::make_unique<TInstanz>(name);
        Anmelden(*c, std::move(andere));
        return c;
    }
    // "Verbinden" of a client that may have been in a lobby before; waits until
    // the host and `andere` list one entry more than the host had.
    void Anmelden(TInstanz& c, std::vector<TInstanz*> andere = {}) {
        c.netz->Verbinden("127.0.0.1", host->netz->serverPort());
        const size_t soll = LobbyGroesse(*host) + 1;
        andere.push_back(host.get());
        andere.push_back(&c);
        EXPECT_TRUE(Warten([&] {
            for (TInstanz* i : andere) {
                if (LobbyGroesse(*i) != soll) return false;
                // the RDY list has arrived: every entry has its order
                for (const auto& e : i->kontext.LobbyListe) {
                    if (e.benutzt && e.code.empty()) return false;
                }
            }
            return true;
        })) << c.kontext.Profilliste[0].name;
    }

    // A hand-made client, connected and greeted with `gruss`.
    std::unique_ptr<TRohClient> Roh(const std::string& gruss) {
        auto roh = std::make_unique<TRohClient>();
        EXPECT_TRUE(roh->Verbinden(host->netz->serverPort()));
        EXPECT_TRUE(roh->Erwarten(gruss));
        return roh;
    }

    // A hand-made client logged in as `name` (PW, NAME and RDY by hand);
    // waits until the host and `andere` list it.
    std::unique_ptr<TRohClient> RohAngemeldet(const std::string& name,
                                              std::vector<TInstanz*> andere = {}) {
        auto roh = Roh("AUTH\r2\r");
        const size_t soll = LobbyGroesse(*host) + 1;
        roh->Schreiben(Anmeldung(name));
        andere.push_back(host.get());
        EXPECT_TRUE(Warten([&] {
            for (TInstanz* i : andere) {
                if (LobbyGroesse(*i) != soll) return false;
            }
            return true;
        })) << name;
        return roh;
    }

    // Waits until all listed instances hold the host's lobby.
    static bool Gleich(const std::vector<TInstanz*>& alle, int ms = 5000) {
        return Warten(
            [&] {
                for (TInstanz* i : alle) {
                    if (i->Lobby() != alle[0]->Lobby() || i->Zeilen() != alle[0]->Zeilen())
                        return false;
                }
                return true;
            },
            ms);
    }
};

}  // namespace zorvan::test
