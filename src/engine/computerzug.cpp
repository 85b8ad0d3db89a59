#include "engine/computerzug.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/zugwahl.h"
#include "rules/partieende.h"
#include "rules/schach.h"
#include "rules/zugriff.h"

namespace zorvan {

namespace {

uint32_t SystemTicks() {
    const auto jetzt = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt).count());
}

uint32_t Ticks(const TComputerUmgebung& umgebung) {
    return umgebung.uhr ? umgebung.uhr() : SystemTicks();
}

double Suchen(const TComputerUmgebung& umgebung, const TTandemBrett& spiel,
              TKiSuchParameter& parameter, TZugAuswahl& zuege, TKiSuchSteuerung& steuerung) {
    if (umgebung.suche) return umgebung.suche(spiel, parameter, zuege, &steuerung);
    return BesterZug(spiel, parameter, zuege, &steuerung);
}

bool Gestoppt(const TKiSuchSteuerung& steuerung) {
    return steuerung.abgebrochen ||
           (steuerung.abbruch != nullptr && steuerung.abbruch->load(std::memory_order_relaxed));
}

}  // namespace

bool ComputerAmZug(const TTandemBrett& spiel, int32_t brett) {
    const TBrett* b = zugriff::Brett(spiel, brett);
    if (b == nullptr || !b->laeuft || b->beendet) return false;
    const TSpieler* s = zugriff::Spieler(spiel, b->amZug);
    return s != nullptr && s->computer && s->zustand == ZustandSpielt && s->brett == brett;
}

bool ComputerArbeitDa(const TTandemBrett& spiel) {
    if (spiel.phase != PhaseLaeuft) return false;
    for (int32_t b = 0; b < spiel.brettAnzahl; ++b) {
        if (ComputerAmZug(spiel, b)) return true;
    }
    return false;
}

double ComputerBudget(const TTandemBrett& spiel, int32_t eigenerSpieler) {
    // No own player (255 in a computers-only game) counts as "no move yet".
    const TSpieler* o = zugriff::Spieler(spiel, eigenerSpieler);
    if (o == nullptr || o->zuegeGemacht == 0) return 0.0;
    const double verbraucht = static_cast<double>(spiel.optionen.Bedenkzeit) - o->uhr;
    const double teiler =
        std::max(1.0, std::sqrt(static_cast<double>(ComputerSpielerAnzahl(spiel, -1))));
    return verbraucht / o->zuegeGemacht / teiler * 1000.0 / 20.0;
}

double ComputerZeitgrenze(double budget) {
    return std::max(budget, KiMindestZeit);
}

bool Vertiefen(const TTandemBrett& spiel, int32_t spieler, double budget,
               const TComputerUmgebung& umgebung, std::atomic<int32_t>& suchTiefe,
               TKiSuchSteuerung& steuerung, TZugAuswahl& zuege) {
    TKiSuchParameter parameter;
    parameter.spieler = static_cast<uint8_t>(spieler);
    parameter.tiefe = 0;
    parameter.unten = KiUntereGrenze;
    parameter.oben = KiObereGrenze;
    zuege.clear();
    const uint32_t start = Ticks(umgebung);
    const double grenze = ComputerZeitgrenze(budget);
    while (true) {
        suchTiefe.store(parameter.tiefe, std::memory_order_relaxed);
        Suchen(umgebung, spiel, parameter, zuege, steuerung);
        if (Gestoppt(steuerung)) return false;
        ++parameter.tiefe;
        if (parameter.tiefe >= KiTiefeGrenze) return true;
        // Unsigned: the tick count wraps after 49 days.
        const uint32_t vergangen = Ticks(umgebung) - start;
        if (static_cast<double>(vergangen) > grenze) return true;
    }
}

bool ComputerEntscheiden(const TTandemBrett& spiel, int32_t eigenerSpieler, int32_t brett,
                         const TComputerUmgebung& umgebung, std::atomic<int32_t>& suchTiefe,
                         const std::atomic<bool>* abbruch, tmussmalen& vorschlag) {
    if (!ComputerAmZug(spiel, brett)) return false;
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    const int32_t p = b.amZug;
    vorschlag = tmussmalen{};
    vorschlag.brett = brett;
    vorschlag.spieler = p;
    vorschlag.zugAnzahl = b.mitschrift.anzahl;

    const double budget = ComputerBudget(spiel, eigenerSpieler);
    // The draw answer changes the match, so it runs on a copy of its own; the
    // search then sees the match as the window will after applying it.
    std::optional<TTandemBrett> mitRemis;
    if (RemisAnbieter(spiel, brett) >= 0) {
        mitRemis.emplace(spiel);
        const uint8_t vorher = mitRemis->spieler[static_cast<size_t>(p)].remisAngebot;
        RemisAngebotBeantworten(*mitRemis, p);
        const uint8_t nachher = mitRemis->spieler[static_cast<size_t>(p)].remisAngebot;
        vorschlag.remisAnnehmen = nachher == 3 && vorher != 3;
    }
    const TTandemBrett& basis = mitRemis ? *mitRemis : spiel;

    TKiSuchSteuerung steuerung;
    steuerung.abbruch = abbruch;
    if (!Vertiefen(basis, p, budget, umgebung, suchTiefe, steuerung, vorschlag.zuege)) {
        return false;
    }
    if (vorschlag.zuege.empty()) return false;
    vorschlag.index = ZugAuswaehlen(basis, p, vorschlag.zuege);
    return vorschlag.index >= 0 && static_cast<size_t>(vorschlag.index) < vorschlag.zuege.size();
}

}  // namespace zorvan
