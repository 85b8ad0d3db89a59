// A chat flood against a lobby: a host and a guest, each with its real
// windows, and a raw peer logged in by hand, all in one process over
// loopback. The peer writes 300 lines of 60,000 characters, or 40,000 short
// lines, in one go; the guest then says one line. Counters:
//   lobby        1 when host and guest are still in the lobby afterwards
//   guest_ms     from the flood's start until the guest's line is back at the guest
//   flood_ms     until every flood line has reached the guest (or the lobby ended)
//   gap_ms       longest gap between two ticks of a 10 ms timer meanwhile
//   rss_*_mb     the process's resident memory before and after the flood
// Run: build/release/bench/network/network_flut_bench

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>

#include "../../tests/network/warten.h"
#include "app/fenster.h"
#include "app/form1.h"
#include "app/netzfenster.h"
#include "lobby/eintraege.h"
#include "protocol/befehle.h"

namespace zorvan {
namespace {

using test::Warten;

constexpr int Grenze = 120000;  // ms any wait may take

double RssMb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmRSS:")) return zeile.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    }
    return -1;
}

std::string Code(const std::string& name) {
    std::string code = name;
    code.resize(32, 'q');
    return code;
}

// One program with its windows; counts the chat lines its client receives.
struct TFenster {
    TProgramm p;
    TNetzwerk* netz = nullptr;
    size_t flutZeilen = 0;
    bool gastZeile = false;

    explicit TFenster(const std::string& name) {
        p.kontext.Profilliste = {{name, Code(name), 0, 1000.0}};
        FensterErzeugen(p);
        p.kontext.Profilliste = {{name, Code(name), 0, 1000.0}};
        p.kontext.ProfilIndex = 0;
        netz = &qobject_cast<TNetzFenster*>(p.netz.get())->netz();
        netz->nurLoopback = true;
        netz->echterTakt = false;
        netz->einstellungen.port = 0;
        netz->mitschnitt = [this](const TNachricht& n) {
            if (n.nummer != BefehlSAY) return;
            if (n.zeile(1) == "weiter") {
                gastZeile = true;
            } else {
                ++flutZeilen;
            }
        };
    }
    bool inDerLobby() const { return netz->clientVerbunden() && p.kontext.Netzmodus == NetzLobby; }
};

// Notes the longest interval between two ticks of a 10 ms timer.
struct TTakt {
    QTimer uhr;
    QElapsedTimer seit;
    qint64 laengste = 0;
    TTakt() {
        uhr.setInterval(10);
        uhr.setTimerType(Qt::PreciseTimer);
        QObject::connect(&uhr, &QTimer::timeout, [this] {
            laengste = std::max(laengste, seit.restart());
        });
        seit.start();
        uhr.start();
    }
};

void Flut(benchmark::State& state, const std::string& flut, size_t zeilen) {
    QTemporaryDir ordner;
    qputenv("ZORVAN_DATA", ordner.path().toUtf8());
    QDir().mkpath(ordner.path() + "/schach/benutzer");
    {
        QSettings ini(ordner.path() + "/schach/benutzer/benutzer.ini", QSettings::IniFormat);
        ini.setValue("Allgemein/Erster Start", false);
    }
    for (auto _ : state) {
        TFenster host("Host");
        TFenster gast("Gast");
        QTcpSocket zed;
        if (!host.netz->Hosten()) {
            state.SkipWithError("hosting failed");
            return;
        }
        gast.netz->Verbinden("127.0.0.1", host.netz->serverPort());
        zed.connectToHost("127.0.0.1", host.netz->serverPort());
        const std::string anmeldung = "PW\r\r3\r\rZed\rNAME\r-1\rZed\rRDY\r0\r-1\r1\r1000\r" +
                                      Code("Zed") + "\r0\r\r-1\r";
        if (!zed.waitForConnected(5000)) {
            state.SkipWithError("no connection");
            return;
        }
        zed.write(anmeldung.data(), static_cast<qint64>(anmeldung.size()));
        const auto lobbyVoll = [&] {
            return SpielerAnzahlBestimmen(host.p.kontext.LobbyListe) == 3 &&
                   SpielerAnzahlBestimmen(gast.p.kontext.LobbyListe) == 3;
        };
        if (!Warten(lobbyVoll, Grenze)) {
            state.SkipWithError("lobby not complete");
            return;
        }
        Warten([] { return false; }, 200);
        const double rssVorher = RssMb();

        TTakt takt;
        QElapsedTimer uhr;
        uhr.start();
        zed.write(flut.data(), static_cast<qint64>(flut.size()));
        zed.flush();
        gast.netz->SpeedButton10Click("weiter");
        Warten([&] { return gast.gastZeile || !host.inDerLobby() || !gast.inDerLobby(); }, Grenze);
        const qint64 gastMs = gast.gastZeile ? uhr.elapsed() : -1;
        Warten([&] { return gast.flutZeilen >= zeilen || !host.inDerLobby() || !gast.inDerLobby(); },
               Grenze);
        const qint64 flutMs = uhr.elapsed();
        const qint64 luecke = takt.laengste;
        Warten([] { return false; }, 200);

        state.SetIterationTime(static_cast<double>(flutMs) / 1000);
        state.counters["lobby"] = host.inDerLobby() && gast.inDerLobby() ? 1 : 0;
        state.counters["guest_ms"] = static_cast<double>(gastMs);
        state.counters["flood_ms"] = static_cast<double>(flutMs);
        state.counters["flood_lines_at_guest"] = static_cast<double>(gast.flutZeilen);
        state.counters["gap_ms"] = static_cast<double>(luecke);
        state.counters["rss_before_mb"] = rssVorher;
        state.counters["rss_after_mb"] = RssMb();
        state.counters["host_memo_lines"] = host.p.form1->Memo1->blockCount();
    }
    qunsetenv("ZORVAN_DATA");
}

void BM_LangeZeilen(benchmark::State& state) {
    const std::string lang(60000, 'x');
    std::string flut;
    for (int i = 0; i < 300; ++i) flut += "SAY\r" + lang + "\r-1\r0\r-1\r";
    Flut(state, flut, 300);
}

void BM_KurzeZeilen(benchmark::State& state) {
    std::string flut;
    for (int i = 0; i < 40000; ++i) flut += "SAY\rz" + std::to_string(i) + "\r-1\r0\r-1\r";
    Flut(state, flut, 40000);
}

BENCHMARK(BM_LangeZeilen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KurzeZeilen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvan
