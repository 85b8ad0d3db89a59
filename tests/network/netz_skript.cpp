// Test-only program: one instance of network play that follows a scripted
// action list, for the test that runs host and players as separate processes.
//   netz_skript host <port> <name> <players>          hosts, watches, starts
//   netz_skript spieler <port> <name> <team> <moves>  joins and plays its moves
// <moves> is "f2-f3,e7-e5,..." for board 0; each instance plays the moves of
// its own colour when it is its turn. After every move of the match the
// instance prints one line describing the match; it ends after the last one.

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "lobby/eintraege.h"
#include "network/netzwerk.h"
#include "rules/abfragen.h"

using namespace zorvan;

namespace {

std::vector<std::string> Teilen(const std::string& text) {
    std::vector<std::string> teile;
    size_t pos = 0;
    while (pos <= text.size() && !text.empty()) {
        const size_t komma = std::min(text.find(',', pos), text.size());
        teile.push_back(text.substr(pos, komma - pos));
        pos = komma + 1;
    }
    return teile;
}

TPunkt Feld(const std::string& name) {
    return {7 - (name[0] - 'a'), name[1] - '1'};
}

// Pieces of board 0 and the players' states.
std::string Beschreibung(const TTandemBrett& spiel) {
    std::string text;
    for (const TFigur& f : spiel.bretter[0].figuren) {
        if (!f.existiert) continue;
        text += std::to_string(f.art) + ":" + std::to_string(f.besitzer) + "@" +
                std::to_string(f.x) + std::to_string(f.y) + " ";
    }
    for (const TSpieler& s : spiel.spieler) text += "Z" + std::to_string(s.zustand) + " ";
    return text;
}

// Executes relayed moves like the plain version and describes the match after each.
struct TBeschreibendeAnzeige : TNetzAnzeige {
    int gezeigt = 0;
    void zugEmpfangen(TAnwendungsKontext& kontext, const TFigur& figur, const TZug& zug) override {
        TNetzAnzeige::zugEmpfangen(kontext, figur, zug);
        const TTandemBrett& spiel = kontext.Spiel;
        if (spiel.bretter[0].mitschrift.anzahl == gezeigt) return;
        gezeigt = spiel.bretter[0].mitschrift.anzahl;
        std::printf("%d %s\n", gezeigt, Beschreibung(spiel).c_str());
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 5) return 2;
    const std::string rolle = argv[1];
    const int port = std::stoi(argv[2]);
    const std::string name = argv[3];
    const bool host = rolle == "host";
    const int spieler = host ? std::stoi(argv[4]) : 0;
    const std::vector<std::string> zuege =
        host ? std::vector<std::string>{} : Teilen(argc > 5 ? argv[5] : "");

    TAnwendungsKontext kontext;
    std::string code = name;
    code.resize(32, 'x');
    kontext.Profilliste.push_back({name, code, 0, 1000.0});
    kontext.ProfilIndex = 0;
    kontext.StandardCode = code;
    TBeschreibendeAnzeige anzeige;
    TNetzwerk netz(kontext, anzeige);
    netz.nurLoopback = true;
    netz.echterTakt = false;
    netz.einstellungen.port = port;
    netz.einstellungen.zuschauer = host;
    if (!host) netz.einstellungen.team = std::stoi(argv[4]);

    int gesendet = -1;
    bool gestartet = false;
    QTimer takt;
    takt.setInterval(5);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (host && !gestartet && kontext.Netzmodus == NetzLobby) {
            int bereit = 0;
            for (const auto& e : kontext.LobbyListe)
                bereit += e.benutzt && !e.zuschauer && !e.code.empty() && e.reihenfolge >= 0;
            if (bereit == spieler && netz.SpeedButton9Click()) {
                gestartet = true;
                for (int i = 0; i < 6; ++i) netz.Timer1Timer();
            }
        }
        if (kontext.Netzmodus != NetzSpiel) return;
        const TTandemBrett& spiel = kontext.Spiel;
        const int anzahl = spiel.bretter[0].mitschrift.anzahl;
        const int gesamt = 4;
        if (anzahl >= gesamt) {
            // The host stays until the players have left, so the last relay reaches them.
            if (!host || netz.verbindungsAnzahl() <= 1) app.quit();
            return;
        }
        const uint8_t eigen = kontext.EigeneIdentitaet.spielerIndex;
        if (host || eigen >= spiel.spieler.size() || spiel.bretter[0].amZug != eigen) return;
        if (gesendet == anzahl || static_cast<size_t>(anzahl) >= zuege.size()) return;
        const std::string& z = zuege[static_cast<size_t>(anzahl)];
        const TPunkt von = Feld(z.substr(0, 2));
        const TPunkt nach = Feld(z.substr(3, 2));
        const TFigur figur = FigurAufFeld(spiel, 0, von, false);
        TZug zug;
        zug.art = figur.art;
        zug.spieler = eigen;
        zug.typ = ZugArtBrett;
        zug.von = {0, von.x, von.y, false};
        zug.nach = {0, nach.x, nach.y, false};
        if (netz.ZugSenden(zug)) gesendet = anzahl;
    });
    takt.start();
    if (host) {
        if (!netz.Hosten()) return 3;
        std::fprintf(stderr, "lauscht\n");  // the players may knock now
        std::fflush(stderr);
    } else {
        netz.Verbinden("127.0.0.1", port);
    }
    QTimer::singleShot(30000, &app, [&] { app.exit(4); });
    return app.exec();
}
