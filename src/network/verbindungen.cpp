// The sockets: hosting, connecting, accepting and closing connections, reading
// and sending, and the network mode.

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "lobby/eintraege.h"
#include "network/netztexte.h"
#include "network/netzwerk.h"
#include "protocol/nachrichten.h"
#include "rules/neuesspiel.h"

namespace zorvan {

TNetzwerk::TNetzwerk(TAnwendungsKontext& kontext, TNetzAnzeige& anzeige, QObject* parent)
    : QObject(parent), kontext_(kontext), anzeige_(anzeige) {
    server_ = new QTcpServer(this);
    client_ = new QTcpSocket(this);
    connect(server_, &QTcpServer::newConnection, this, &TNetzwerk::ClientVerbindet);
    connect(client_, &QTcpSocket::connected, this, &TNetzwerk::ClientVerbunden);
    connect(client_, &QTcpSocket::readyRead, this, &TNetzwerk::ServerSendet);
    connect(client_, &QTcpSocket::disconnected, this, &TNetzwerk::ServerTrennt);
    connect(client_, &QTcpSocket::errorOccurred, this, &TNetzwerk::ClientFehler);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TNetzwerk::Timer1Timer);
    anmeldeUhr_.setSingleShot(true);
    connect(&anmeldeUhr_, &QTimer::timeout, this, &TNetzwerk::AnmeldungAbgelaufen);
    stauUhr_.setSingleShot(true);
    stauUhr_.setTimerType(Qt::PreciseTimer);  // a coarse one may fire before the bound
    connect(&stauUhr_, &QTimer::timeout, this, &TNetzwerk::StauAbgelaufen);
    // A client holds one piece unread: more stays with the server, which then
    // reads no further until this client has caught up.
    client_->setReadBufferSize(LeseStueck);
}

TNetzwerk::~TNetzwerk() {
    Timer1.stop();
    anmeldeUhr_.stop();
    stauUhr_.stop();
    client_->disconnect(this);
    client_->abort();
    server_->close();
    for (auto& v : verbindungen_) {
        if (v->socket) {
            v->socket->disconnect(this);
            v->socket->abort();
        }
    }
}

bool TNetzwerk::serverOffen() const {
    return server_->isListening();
}

bool TNetzwerk::clientOffen() const {
    return client_->state() != QAbstractSocket::UnconnectedState;
}

bool TNetzwerk::clientVerbunden() const {
    return client_->state() == QAbstractSocket::ConnectedState;
}

uint16_t TNetzwerk::serverPort() const {
    return server_->serverPort();
}

size_t TNetzwerk::empfangsBytes() const {
    size_t summe = 0;
    for (const auto& v : verbindungen_) summe += v->puffer.groesse();
    return summe;
}

void TNetzwerk::NetzModusSetzen(uint8_t modus) {
    TTiefe tiefe(*this);
    anzeige_.einfrieren(modus != NetzLokal);
    if (modus != NetzLobby) {
        // A countdown must not send GO into a later lobby.
        Timer1.stop();
        zaehlerLaeuft_ = false;
        StartZaehler = -1;
    }
    if (modus == NetzLokal) {
        anmeldeUhr_.stop();
        ServerSchliessen();
        if (clientOffen()) {
            client_->flush();  // a LEAV written just before still leaves
            client_->disconnectFromHost();
        }
    }
    if (modus == NetzLobby && kontext_.Netzmodus != NetzLobby) {
        einstellungen.bereit = false;
        anzeige_.bereitAbwaehlen();
    }
    kontext_.Netzmodus = modus;
}

bool TNetzwerk::Hosten() {
    NetzModusSetzen(NetzLobby);
    kontext_.LobbyListe.clear();
    const QHostAddress adresse =
        nurLoopback ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::Any);
    const bool portGueltig = einstellungen.port >= 0 && einstellungen.port <= 65535;
    // Up to 256 players may knock at once while the GUI thread is busy.
    server_->setListenBacklogSize(256);
    if (!portGueltig || !server_->listen(adresse, static_cast<quint16>(einstellungen.port))) {
        anzeige_.meldung(PortFehlerText(einstellungen.port, kontext_.ProgrammOptionen.sprache));
        NetzModusSetzen(NetzLokal);
        return false;
    }
    Verbinden("127.0.0.1", server_->serverPort());
    istGastgeber_ = true;
    anzeige_.gastgeberSteuerung(true);
    anzeige_.optionenFreigeben(true);
    return true;
}

void TNetzwerk::Verbinden(const std::string& adresse, int32_t port) {
    if (adresse.find('.') == std::string::npos) return;
    if (clientOffen()) {
        client_->abort();
    }
    NetzModusSetzen(NetzLobby);
    istGastgeber_ = false;
    anzeige_.optionenFreigeben(false);
    anzeige_.gastgeberSteuerung(false);
    Clientpuffer.leeren();
    clientWarVerbunden_ = false;
    const int32_t ziel = port >= 0 ? port : einstellungen.port;
    if (ziel < 0 || ziel > 65535) {
        anzeige_.meldung(std::string(VerbindungFehlerText));
        NetzModusSetzen(NetzLokal);
        return;
    }
    // A new lobby starts empty: the server sends all of its entries, and a
    // NAME for an id still held from an earlier lobby would keep the old name.
    kontext_.LobbyListe.clear();
    anzeige_.lobbyGeaendert();
    client_->connectToHost(QString::fromStdString(adresse), static_cast<quint16>(ziel));
    anmeldeUhr_.start(anmeldeFrist);
}

void TNetzwerk::AnmeldungAbgelaufen() {
    TTiefe tiefe(*this);
    if (!clientOffen()) return;
    // A host that took the connection and never answers: given up as one
    // that refused it. Closed first, so nothing arrives during the message.
    client_->abort();
    NetzModusSetzen(NetzLokal);
    anzeige_.meldung(std::string(VerbindungFehlerText));
}

void TNetzwerk::ClientVerbunden() {
    clientWarVerbunden_ = true;
    Begruessen();
}

void TNetzwerk::ClientFehler() {
    TTiefe tiefe(*this);
    if (!clientWarVerbunden_) {
        // Opening failed: as when it fails at once.
        anzeige_.meldung(std::string(VerbindungFehlerText));
        NetzModusSetzen(NetzLokal);
        client_->abort();
        return;
    }
    if (client_->error() != QAbstractSocket::RemoteHostClosedError) {
        anzeige_.meldung(std::string(VerbindungFehlerText));
        client_->abort();  // ends in `ServerTrennt`
    }
}

namespace {

// Whether `neu` more bytes may wait on the socket. Many messages written in
// one go wait in the socket until the event loop runs; what the system takes
// at once is handed over first, so only a peer that does not read hits the cap.
bool Platz(QTcpSocket& socket, size_t neu) {
    if (SendenPasst(static_cast<size_t>(socket.bytesToWrite()), neu)) return true;
    socket.flush();
    return SendenPasst(static_cast<size_t>(socket.bytesToWrite()), neu);
}

}  // namespace

TNetzwerk::TVerbindung* TNetzwerk::VerbindungVon(const QTcpSocket* socket) const {
    for (const auto& v : verbindungen_) {
        if (v->socket == socket) return v.get();
    }
    return nullptr;
}

int32_t TNetzwerk::FindeClientIndex(const QTcpSocket* socket) const {
    for (size_t i = 0; i < verbindungen_.size(); ++i) {
        if (socket != nullptr && verbindungen_[i]->socket == socket) return static_cast<int32_t>(i);
    }
    return -1;
}

void TNetzwerk::ClientVerbindet() {
    TTiefe tiefe(*this);
    while (server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        auto v = std::make_unique<TVerbindung>();
        v->socket = socket;
        // Each connection keeps its id; ids move only when an entry is dropped.
        int32_t id = 0;
        for (const auto& w : verbindungen_) id = std::max(id, w->zustand.id + 1);
        v->zustand.id = id;
        socket->setReadBufferSize(LeseStueck);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ClientSendet(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { ClientTrennt(socket); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this] {
            if (angehalten_) StauPruefen();
        });
        v->beitrittsUhr.setSingleShot(true);
        connect(&v->beitrittsUhr, &QTimer::timeout, this,
                [this, s = QPointer<QTcpSocket>(socket)] { BeitrittAbgelaufen(s); });
        v->beitrittsUhr.start(beitrittsFrist);
        verbindungen_.push_back(std::move(v));
    }
    Begruessen();
}

void TNetzwerk::Begruessen() {
    TTiefe tiefe(*this);
    // The host's own client is known by its socket: the accepted connection
    // whose far end is the client socket's near end. Until the own client has
    // connected, nobody can be told apart from it, so greetings wait.
    const bool eigenerVerbindetNoch = istGastgeber_ && !clientWarVerbunden_ && clientOffen();
    bool eigenerBekannt = std::any_of(verbindungen_.begin(), verbindungen_.end(),
                                      [](const auto& v) { return v->zustand.eigenerClient; });
    std::vector<TVerbindung*> liste;
    for (auto& v : verbindungen_) liste.push_back(v.get());
    for (size_t i = 0; i < liste.size(); ++i) {
        TVerbindung& v = *liste[i];
        if (v.begruesst || !v.socket) continue;
        if (eigenerVerbindetNoch) return;
        if (!eigenerBekannt && istGastgeber_ && clientVerbunden() &&
            v.socket->peerPort() == client_->localPort() &&
            v.socket->peerAddress().isEqual(client_->localAddress())) {
            v.zustand.eigenerClient = true;
            eigenerBekannt = true;
        }
        v.begruesst = true;
        const TAntwort antwort = Begruessung(Lage(), v.zustand);
        if (antwort.text.empty()) continue;
        Senden(v, antwort.text);
        if (antwort.schliessen) Schliessen(v, false);
    }
}

bool TNetzwerk::Senden(TVerbindung& v, std::string_view text) {
    TTiefe tiefe(*this);
    if (!v.socket || v.socket->state() != QAbstractSocket::ConnectedState) return false;
    // A peer that does not read costs bounded memory. The host's own client
    // reads whenever this loop turns: what waits for it is bounded by the
    // server pausing its reading, and closing it would end the lobby.
    if (!v.zustand.eigenerClient && !Platz(*v.socket, text.size())) {
        Schliessen(v, true);
        return false;
    }
    v.socket->write(text.data(), static_cast<qint64>(text.size()));
    return true;
}

void TNetzwerk::Schliessen(TVerbindung& v, bool sofort) {
    TTiefe tiefe(*this);
    v.zustand.angemeldet = false;
    v.schliesst = true;
    if (!v.socket || v.socket->state() == QAbstractSocket::UnconnectedState) return;
    if (sofort) {
        v.socket->abort();
    } else {
        v.socket->disconnectFromHost();  // what was written still leaves
    }
}

void TNetzwerk::BroadCast(std::string_view text) {
    TTiefe tiefe(*this);
    std::vector<TVerbindung*> liste;
    for (auto& v : verbindungen_) liste.push_back(v.get());
    for (TVerbindung* v : liste) {
        if (EmpfaengtRundruf(v->zustand)) Senden(*v, text);
    }
}

bool TNetzwerk::ClientSenden(std::string_view text) {
    if (!clientVerbunden()) return false;
    // The host's own server reads again at the latest when its pause ends.
    if (!istGastgeber_ && !Platz(*client_, text.size())) {
        client_->abort();
        return false;
    }
    client_->write(text.data(), static_cast<qint64>(text.size()));
    return true;
}

void TNetzwerk::ClientTrennt(QTcpSocket* socket) {
    TTiefe tiefe(*this);
    const int32_t index = FindeClientIndex(socket);
    if (index < 0) return;
    auto v = std::move(verbindungen_[static_cast<size_t>(index)]);
    verbindungen_.erase(verbindungen_.begin() + index);
    socket->deleteLater();
    if (v->zustand.eigenerClient) {
        // Without its own client the host cannot take part: close the server.
        alte_.push_back(std::move(v));
        ServerSchliessen();
        return;
    }
    const int32_t id = v->zustand.id;
    alte_.push_back(std::move(v));
    if (angehalten_) StauPruefen();  // it may have been the one the server waited for
    const uint8_t modus = kontext_.Netzmodus;
    if (!serverOffen() || (modus != NetzLobby && modus != NetzSpiel)) return;
    if (IndexZuCI(kontext_.LobbyListe, id) < 0) return;
    // The server keeps the shared lobby in step with its connections at once;
    // the host's own client then only redraws when this NAME comes back.
    EinerWEnigerBehandeln(kontext_.LobbyListe, id);
    for (auto& w : verbindungen_) {
        if (w->zustand.id > id) --w->zustand.id;
    }
    BroadCast(NameBauen(id, ""));
    anzeige_.lobbyGeaendert();
}

void TNetzwerk::ServerTrennt() {
    TTiefe tiefe(*this);
    anmeldeUhr_.stop();
    if (kontext_.Netzmodus == NetzSpiel) {
        PhaseSetzen(kontext_.Spiel, PhaseServerVerloren);
        anzeige_.verbindungVerloren();
    }
    kontext_.Netzmodus = NetzLokal;
    Timer1.stop();
    zaehlerLaeuft_ = false;
    StartZaehler = -1;
    Clientpuffer.leeren();
    // The host without its own client: its server closes too.
    if (serverOffen()) ServerSchliessen();
    anzeige_.seiteZeigen(istGastgeber_ ? TNetzSeite::Gastgeber : TNetzSeite::Teilnahme);
}

void TNetzwerk::ServerSchliessen() {
    TTiefe tiefe(*this);
    server_->close();
    spielBeginnt_ = false;
    gehalten_.clear();
    angehalten_ = false;
    stauUhr_.stop();
    auto liste = std::move(verbindungen_);
    verbindungen_.clear();
    for (auto& v : liste) {
        if (v->socket) {
            v->socket->disconnect(this);
            v->socket->abort();
            v->socket->deleteLater();
        }
        alte_.push_back(std::move(v));
    }
}

void TNetzwerk::AlteFreigeben() {
    alte_.clear();
}

TServerLage TNetzwerk::Lage() const {
    TServerLage lage;
    lage.netzmodus = kontext_.Netzmodus;
    lage.spielBeginnt = spielBeginnt_;
    lage.teamAnzahl = kontext_.SpielOptionen.TeamAnzahl;
    lage.lobby = &kontext_.LobbyListe;
    lage.spiel = kontext_.Netzmodus == NetzSpiel ? &kontext_.Spiel : nullptr;
    lage.passwortNoetig = einstellungen.passwortNoetig;
    lage.passwort = einstellungen.passwort;
    lage.maxSpieler = einstellungen.maxSpieler;
    lage.angemeldet = static_cast<int32_t>(std::count_if(
        verbindungen_.begin(), verbindungen_.end(), [](const auto& v) { return v->zustand.angemeldet; }));
    return lage;
}

}  // namespace zorvan
