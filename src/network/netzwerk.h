#pragma once
// The sockets of network play and the dispatcher `BefehlBehandeln`. One
// object per running instance holds the host's server with a state and a
// receive buffer per connection, the client socket with `Clientpuffer`, and
// the start countdown, so a test can run a host and two clients in one
// process. Everything runs on the GUI thread.

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/kontext.h"
#include "network/anzeige.h"
#include "protocol/annahme.h"
#include "protocol/empfang.h"

namespace zorvan {

class TNetzwerk : public QObject {
    Q_OBJECT

  public:
    TNetzwerk(TAnwendungsKontext& kontext, TNetzAnzeige& anzeige, QObject* parent = nullptr);
    ~TNetzwerk() override;

    TNetzEinstellungen einstellungen;
    // Off in tests: the countdown then moves only by `Timer1Timer` calls.
    bool echterTakt = true;
    // The server listens on 127.0.0.1 only (tests); else on every address.
    bool nurLoopback = false;
    // How long "Verbinden" waits for the server's first word (AUTH or OUT)
    // before it gives the connection up; shorter in tests.
    std::chrono::milliseconds anmeldeFrist{10000};
    // How long the server leaves a connection that has not logged in (the
    // password box included) before it closes it; shorter in tests.
    std::chrono::milliseconds beitrittsFrist{std::chrono::minutes(2)};
    // How long a guest's unread relays may keep the server from reading
    // before his connection is closed; shorter in tests.
    std::chrono::milliseconds staufrist{std::chrono::seconds(20)};
    // Sees every message from the server before the client part acts on it.
    std::function<void(const TNachricht&)> mitschnitt;

    // --- Connections ---
    // The only setter of `Netzmodus` (but for the lost connection): mode 0
    // closes the server and the client socket.
    void NetzModusSetzen(uint8_t modus);
    // "Einleiten" on the host panel: mode 1, an empty lobby, the server on the
    // "Port" setting (0: any free port) and the own client connected to it.
    // False, with a message naming the setting, when it cannot listen.
    bool Hosten();
    // "Verbinden": the client socket to the address on the "Port" setting
    // (`port` overrides it when not negative), from an empty lobby; nothing
    // without a "." in it.
    void Verbinden(const std::string& adresse, int32_t port = -1);
    // Position of the socket among the server's connections, -1 when none.
    int32_t FindeClientIndex(const QTcpSocket* socket) const;
    // The text to every logged-in connection.
    void BroadCast(std::string_view text);

    bool serverOffen() const;
    bool clientOffen() const;  // connected or connecting
    bool clientVerbunden() const;
    uint16_t serverPort() const;
    size_t verbindungsAnzahl() const { return verbindungen_.size(); }
    const TVerbindungsZustand& verbindungsZustand(size_t i) const {
        return verbindungen_[i]->zustand;
    }
    QTcpSocket* verbindungsSocket(size_t i) const { return verbindungen_[i]->socket; }
    QTcpSocket* clientSocket() const { return client_; }
    // Received but unframed bytes held by the server, over all connections.
    size_t empfangsBytes() const;

    // --- Sending ---
    // One whole message on the client socket; false when it is not connected.
    bool ClientSenden(std::string_view text);
    // Lobby chat ("Senden", Enter in `Edit4`).
    void SpeedButton10Click(const std::string& text);
    // The own RDY from the lobby controls.
    void SpielerEinstellungSenden();
    // The game window's seam: a move, an action, a chat line; whether the link is up.
    bool ZugSenden(const TZug& zug);
    bool AktionSenden(int32_t spieler, int32_t art, int32_t argument);
    bool ChatSenden(const std::string& text, int32_t bereich, int32_t ziel);

    // --- Start and leaving ---
    void SendeSpieleinstellung();
    // "Spiel starten": false when the checks or the host stopped it.
    bool SpeedButton9Click();
    void Timer1Timer();
    void StarteSpiel();
    bool zaehlerLaeuft() const { return zaehlerLaeuft_; }
    int32_t StartZaehler = -1;
    // The RDY of the lobby entry at this array index to all (host).
    void EintragAnAlle(int32_t index);
    // The host's order arrows: the entry shown in row `zeile` one row up
    // (richtung 0) or down (1), and the RDY of every entry that moved to all.
    void Hochrunterklick(int32_t zeile, int32_t richtung);
    // "Zurück" in the lobby.
    void SpeedButton17Click();

    // The dispatcher: server part for messages from connection `absender`,
    // client part for those from the server (-1). False: stop reading.
    bool BefehlBehandeln(TNachricht& nachricht, int32_t absender);

  private:
    // Bytes read from one socket per turn of the event loop, and what Qt holds
    // unread for it: the rest waits in the system, and TCP slows the sender.
    static constexpr qint64 LeseStueck = 4 * 1024;
    // Unsent bytes on a logged-in connection above which the server stops
    // reading, and below which every connection must be before it reads again.
    static constexpr qint64 Hochwasser = 16 * 1024;
    static constexpr qint64 Niedrigwasser = 4 * 1024;

    // Closed connections stay alive while any handler runs, since a handler
    // may close the connection whose bytes it is reading; the outermost frees them.
    struct TTiefe {
        explicit TTiefe(TNetzwerk& n) : netz(n) { ++netz.tiefe_; }
        ~TTiefe() {
            if (--netz.tiefe_ == 0) netz.AlteFreigeben();
        }
        TTiefe(const TTiefe&) = delete;
        TTiefe& operator=(const TTiefe&) = delete;
        TNetzwerk& netz;
    };

    struct TVerbindung {
        QPointer<QTcpSocket> socket;
        TEmpfangspuffer puffer;  // `Empfangspuffer` entry of this connection
        TVerbindungsZustand zustand;
        bool begruesst = false;
        bool schliesst = false;     // closing; nothing more is read from it
        bool lesenGeplant = false;  // a later turn reads on
        QTimer beitrittsUhr;        // runs until it has logged in
        // Since when its unsent bytes keep the server from reading.
        std::optional<std::chrono::steady_clock::time_point> gestautSeit;
    };

    TServerLage Lage() const;
    TVerbindung* VerbindungVon(const QTcpSocket* socket) const;
    bool Senden(TVerbindung& v, std::string_view text);
    void Schliessen(TVerbindung& v, bool sofort);
    void Begruessen();
    void ServerSchliessen();
    void AlteFreigeben();

    void ClientVerbindet();
    void ClientTrennt(QTcpSocket* socket);
    void ClientSendet(QTcpSocket* socket);
    void ServerSendet();
    // Reading in turns: one piece of a connection's bytes per call, the rest in
    // a later turn of the event loop, so the windows, the host's own client and
    // the other connections get theirs in between.
    void Lesen(TVerbindung& v);
    void WeiterLesen(TVerbindung& v);
    void ClientWeiterLesen();
    // The server reads from nobody while a logged-in connection has too much
    // unsent, and again once every one has little; a guest that keeps it so
    // beyond `staufrist` is closed. The host's own client is never closed.
    void StauPruefen();
    void StauAbgelaufen();
    // The login deadline of the connection passed.
    void BeitrittAbgelaufen(QTcpSocket* socket);
    void ServerTrennt();
    void ClientFehler();
    void ClientVerbunden();
    // The login deadline passed with no word from the server.
    void AnmeldungAbgelaufen();

    bool ServerTeil(TNachricht& n, TVerbindung& v);
    void ServerPw(TNachricht& n, TVerbindung& v);
    void NamenAnAlle();
    void RdyAnAlle();
    void ServerLeav(const TNachricht& n);
    // An ACT from a connection, its line 1 holding that connection's id, to all.
    void AktionWeiterleiten(const TNachricht& n);
    void GehalteneWeitergeben();

    bool ClientTeil(TNachricht& n);
    void ClientAuth(const TNachricht& n);
    bool ClientOut(const TNachricht& n);
    void ClientName(const TNachricht& n);
    void ClientRdy(const TNachricht& n);
    void ClientSet(const TNachricht& n);
    void ClientSay(const TNachricht& n);
    void ClientLeav(const TNachricht& n);
    void ClientGo();
    void ClientMove(const TNachricht& n);
    // A relayed ACT: resignation, draw action, pause or pass on the own match.
    void AktionAnwenden(const TNachricht& n);
    std::string SpielerName() const;

    TAnwendungsKontext& kontext_;
    TNetzAnzeige& anzeige_;
    QTcpServer* server_ = nullptr;
    QTcpSocket* client_ = nullptr;
    TEmpfangspuffer Clientpuffer;
    std::vector<std::unique_ptr<TVerbindung>> verbindungen_;
    // Closed connections, freed once no handler of theirs is running.
    std::vector<std::unique_ptr<TVerbindung>> alte_;
    int32_t tiefe_ = 0;
    bool clientWarVerbunden_ = false;
    bool istGastgeber_ = false;  // "Spiel starten" enabled: this instance hosts
    // GO went out and the host's own client has not taken it yet: game
    // messages from connections wait here, in arrival order.
    bool spielBeginnt_ = false;
    struct TGehalten {
        QPointer<QTcpSocket> socket;
        TNachricht nachricht;
    };
    std::deque<TGehalten> gehalten_;
    QTimer Timer1;
    bool zaehlerLaeuft_ = false;
    // Runs from "Verbinden" until the server's AUTH or OUT arrives.
    QTimer anmeldeUhr_;
    bool clientLesenGeplant_ = false;
    bool angehalten_ = false;  // the server reads from no connection
    QTimer stauUhr_;
};

}  // namespace zorvan
