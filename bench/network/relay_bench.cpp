// MOVE relay latency on loopback: a host (watching) and N clients in one
// process; the time from a player's send until every client has the relayed
// MOVE in its dispatcher. Reports median and worst over a run of relays.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../../tests/network/warten.h"
#include "lobby/eintraege.h"
#include "network/netzwerk.h"
#include "protocol/befehle.h"
#include "rules/abfragen.h"

namespace zorvan {
namespace {

using test::Warten;

// A participant has its own context, display and network object. netz is declared after kontext
// and anzeige, so both exist before it is built from them and are destroyed after it. zuege counts
// the MOVE messages seen by its recording hook.
struct TTeilnehmer {
    TAnwendungsKontext kontext;
    TNetzAnzeige anzeige;  // the plain version: starts the match, executes moves
    std::unique_ptr<TNetzwerk> netz;
    int64_t zuege = 0;

    // The code is the name padded with 'q' to 32 characters. For example, "P5" becomes "P5"
    // followed by 30 'q's. The same code goes into the profile and into StandardCode.
    explicit TTeilnehmer(const std::string& name) {
        std::string code = name;
        code.resize(32, 'q');
        kontext.Profilliste.push_back({name, code, 0, 1000.0});
        kontext.ProfilIndex = 0;
        kontext.StandardCode = code;
        netz = std::make_unique<TNetzwerk>(kontext, anzeige);
        netz->nurLoopback = true;
        netz->echterTakt = false;
        // Port 0 lets the operating system choose a free port. Clients read the host's actual port
        // through serverPort().
        netz->einstellungen.port = 0;
        // The comparison adds 1 for each MOVE and 0 for any other message.
        netz->mitschnitt = [this](const TNachricht& n) { zuege += n.nummer == BefehlMOVE; };
    }
};

// The state is built once and shared by every iteration: the host, the clients, the client playing
// white on board 0, and the move that client repeats.
struct TRunde {
    std::unique_ptr<TTeilnehmer> host;
    std::vector<std::unique_ptr<TTeilnehmer>> clients;
    TTeilnehmer* weiss = nullptr;
    TZug zug;
};

// Any failed step returns nullptr. Clients alternate between teams 1 and 2, and maxSpieler leaves
// room for n clients plus the host.
std::unique_ptr<TRunde> RundeAufbauen(int n) {
    auto r = std::make_unique<TRunde>();
    r->host = std::make_unique<TTeilnehmer>("Host");
    r->host->netz->einstellungen.zuschauer = true;
    r->host->netz->einstellungen.maxSpieler = n + 1;
    if (!r->host->netz->Hosten()) return nullptr;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_unique<TTeilnehmer>("P" + std::to_string(i));
        c->netz->einstellungen.team = 1 + i % 2;
        c->netz->Verbinden("127.0.0.1", r->host->netz->serverPort());
        r->clients.push_back(std::move(c));
    }
    // The lobby counts as complete only when no used slot lacks a code and exactly n players are
    // counted.
    const auto alleDa = [&] {
        for (const auto& e : r->host->kontext.LobbyListe) {
            if (e.benutzt && e.code.empty()) return false;
        }
        return SpielerAnzahlBestimmen(r->host->kontext.LobbyListe) == n;
    };
    if (!Warten(alleDa, 60000)) return nullptr;
    if (!r->host->netz->SpeedButton9Click()) return nullptr;
    // With echterTakt off, the timer handler is called by hand six times before waiting for every
    // participant to reach NetzSpiel.
    for (int i = 0; i < 6; ++i) r->host->netz->Timer1Timer();
    const auto imSpiel = [&] {
        if (r->host->kontext.Netzmodus != NetzSpiel) return false;
        return std::all_of(r->clients.begin(), r->clients.end(),
                           [](const auto& c) { return c->kontext.Netzmodus == NetzSpiel; });
    };
    if (!Warten(imSpiel, 60000)) return nullptr;
    // White of board 0 moves a pawn; later sends of the same move are refused
    // by every client's rules, but each still travels the whole relay.
    const TTandemBrett& spiel = r->host->kontext.Spiel;
    // The chosen client is one whose seat index is in range and who sits on board 0 with colour 0.
    // If several match, the last one wins; if none match, setup fails.
    for (auto& c : r->clients) {
        const uint8_t p = c->kontext.EigeneIdentitaet.spielerIndex;
        if (p < spiel.spieler.size() && spiel.spieler[p].brett == 0 &&
            spiel.spieler[p].farbe == 0) {
            r->weiss = c.get();
        }
    }
    if (r->weiss == nullptr) return nullptr;
    const int32_t p = r->weiss->kontext.EigeneIdentitaet.spielerIndex;
    const int32_t y = 1;  // White's pawns stand on the second row: e2-e3
    // The piece is read from the host's copy at column 3, row 1. The move goes from (3,1) to (3,2)
    // on board 0.
    const TFigur figur = FigurAufFeld(spiel, 0, TPunkt{3, y}, false);
    r->zug.art = figur.art;
    r->zug.spieler = p;
    r->zug.typ = ZugArtBrett;
    r->zug.von = {0, 3, y, false};
    r->zug.nach = {0, 3, y + 1, false};
    return r;
}

void BM_MoveRelay(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto runde = RundeAufbauen(n);
    if (!runde) {
        state.SkipWithError("lobby or start failed");
        return;
    }
    std::vector<double> zeiten;
    for (auto _ : state) {
        // The baseline is taken from the first client only. The wait therefore relies on all
        // clients holding equal counts when each relay starts.
        const int64_t vorher = runde->clients.front()->zuege;
        const auto start = std::chrono::steady_clock::now();
        runde->weiss->netz->ZugSenden(runde->zug);
        // Warten uses its default limit here. If it times out, the run is marked "relay lost" and
        // stops.
        const bool ok = Warten([&] {
            return std::all_of(runde->clients.begin(), runde->clients.end(),
                               [&](const auto& c) { return c->zuege > vorher; });
        });
        const auto ende = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError("relay lost");
            return;
        }
        const double s = std::chrono::duration<double>(ende - start).count();
        zeiten.push_back(s);
        // Manual time records only the span from send to the last arrival, so the wait's polling
        // after that is not counted.
        state.SetIterationTime(s);
    }
    std::sort(zeiten.begin(), zeiten.end());
    // The median is the element at size/2. With 200 samples that is index 100, the upper of the
    // two middle values.
    state.counters["median_us"] = zeiten[zeiten.size() / 2] * 1e6;
    state.counters["worst_us"] = zeiten.back() * 1e6;
    state.counters["clients"] = n;
}
BENCHMARK(BM_MoveRelay)
    ->Arg(2)
    ->Arg(16)
    ->Arg(127)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvan

int main(int argc, char** argv) {
    // The Qt application object exists for the whole run, before any benchmark creates a network
    // object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
