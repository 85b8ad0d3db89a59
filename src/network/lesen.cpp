// Reading in turns: each connection's bytes and the client socket's are taken
// one piece per turn of the event loop; the server stops reading while a
// logged-in connection has too much unsent, and closes connections that stay
// silent or never read.

#include <QTcpSocket>
#include <algorithm>

#include "network/netzwerk.h"

namespace zorvan {

void TNetzwerk::ClientSendet(QTcpSocket* socket) {
    TTiefe tiefe(*this);
    TVerbindung* v = VerbindungVon(socket);
    if (v == nullptr) {
        socket->readAll();  // not (or no longer) a connection of the server
        return;
    }
    Lesen(*v);
}

void TNetzwerk::Lesen(TVerbindung& v) {
    TTiefe tiefe(*this);
    StauPruefen();
    // A handler of this connection is still running (a modal box turns the
    // loop): it reads on once it has finished.
    if (v.schliesst || !v.socket || angehalten_ || v.puffer.beschaeftigt()) return;
    QTcpSocket* socket = v.socket;
    const QByteArray daten = socket->read(LeseStueck);
    if (!daten.isEmpty()) {
        const TEmpfangsStatus status = v.puffer.empfangen(
            std::string_view(daten.constData(), static_cast<size_t>(daten.size())),
            FindeClientIndex(socket), [this, &v](TNachricht& n, int32_t) { return ServerTeil(n, v); });
        // Over the cap: closed at once. A handler that closed it after a reply
        // (OUT) lets that reply leave first.
        if (status == TEmpfangsStatus::Schliessen) {
            if (!v.schliesst) Schliessen(v, true);
            return;
        }
    }
    StauPruefen();
    // Qt signals only bytes that arrive later, not those left unread.
    if (!v.schliesst && v.socket && socket->bytesAvailable() > 0) WeiterLesen(v);
}

void TNetzwerk::WeiterLesen(TVerbindung& v) {
    if (v.lesenGeplant || angehalten_) return;
    v.lesenGeplant = true;
    QMetaObject::invokeMethod(
        this,
        [this, socket = v.socket] {
            if (!socket) return;
            TTiefe tiefe(*this);
            TVerbindung* w = VerbindungVon(socket);
            if (w == nullptr) return;
            w->lesenGeplant = false;
            Lesen(*w);
        },
        Qt::QueuedConnection);
}

void TNetzwerk::ServerSendet() {
    TTiefe tiefe(*this);
    // As for the server's connections: a message still being handled reads
    // on when it is done.
    if (!clientVerbunden() || Clientpuffer.beschaeftigt()) return;
    const QByteArray daten = client_->read(LeseStueck);
    if (!daten.isEmpty()) {
        const TEmpfangsStatus status = Clientpuffer.empfangen(
            std::string_view(daten.constData(), static_cast<size_t>(daten.size())), AbsenderServer,
            [this](TNachricht& n, int32_t) { return ClientTeil(n); });
        if (status == TEmpfangsStatus::Schliessen) {
            client_->abort();
            return;
        }
    }
    if (clientVerbunden() && client_->bytesAvailable() > 0) ClientWeiterLesen();
}

void TNetzwerk::ClientWeiterLesen() {
    if (clientLesenGeplant_) return;
    clientLesenGeplant_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            clientLesenGeplant_ = false;
            ServerSendet();
        },
        Qt::QueuedConnection);
}

void TNetzwerk::StauPruefen() {
    const auto jetzt = std::chrono::steady_clock::now();
    // Hysteresis: once paused, every connection must be down to the low mark.
    const qint64 grenze = angehalten_ ? Niedrigwasser : Hochwasser;
    bool gestaut = false;
    std::optional<std::chrono::steady_clock::time_point> fruehester;
    for (auto& v : verbindungen_) {
        QTcpSocket* s = v->socket;
        const bool zaehlt = s != nullptr && !v->schliesst && v->zustand.angemeldet;
        if (zaehlt && s->bytesToWrite() > grenze) s->flush();
        if (!zaehlt || s->bytesToWrite() <= grenze) {
            v->gestautSeit.reset();
            continue;
        }
        gestaut = true;
        if (!v->gestautSeit) v->gestautSeit = jetzt;
        if (!v->zustand.eigenerClient && (!fruehester || *v->gestautSeit < *fruehester)) {
            fruehester = v->gestautSeit;
        }
    }
    const bool warAngehalten = angehalten_;
    angehalten_ = gestaut;
    if (fruehester) {
        const auto rest = staufrist - (jetzt - *fruehester);
        stauUhr_.start(std::max(std::chrono::milliseconds(0),
                                std::chrono::duration_cast<std::chrono::milliseconds>(rest)));
    } else {
        stauUhr_.stop();
    }
    if (!warAngehalten || angehalten_) return;
    // Reading goes on where it stopped, for every connection with bytes waiting.
    for (auto& v : verbindungen_) {
        if (v->socket && !v->schliesst && v->socket->bytesAvailable() > 0) WeiterLesen(*v);
    }
}

void TNetzwerk::StauAbgelaufen() {
    TTiefe tiefe(*this);
    const auto jetzt = std::chrono::steady_clock::now();
    std::vector<TVerbindung*> zuLange;
    for (auto& v : verbindungen_) {
        if (!v->zustand.eigenerClient && v->gestautSeit && jetzt - *v->gestautSeit >= staufrist) {
            zuLange.push_back(v.get());
        }
    }
    for (TVerbindung* v : zuLange) Schliessen(*v, true);
    StauPruefen();
}

void TNetzwerk::BeitrittAbgelaufen(QTcpSocket* socket) {
    TTiefe tiefe(*this);
    if (socket == nullptr) return;
    TVerbindung* v = VerbindungVon(socket);
    if (v != nullptr && !v->zustand.angemeldet && !v->schliesst) Schliessen(*v, false);
}

}  // namespace zorvan
