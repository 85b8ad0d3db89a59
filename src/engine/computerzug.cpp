#include "engine/computerzug.h"

#include <algorithm>
#include <array>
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

// The thread's stop flag, not the cap, ended the search.
bool Gestoppt(const TKiSuchSteuerung& steuerung) {
    return steuerung.abbruch != nullptr && steuerung.abbruch->load(std::memory_order_relaxed);
}

// The times of the finished depths, in ticks from the start of the decision.
struct TTiefenZeiten {
    uint32_t start = 0;
    uint32_t ende = 0;                // of the last finished depth
    std::array<uint32_t, 3> dauer{};  // of the last three finished depths, the last first

    void Fertig(uint32_t jetzt) {
        dauer = {jetzt - ende, dauer[0], dauer[1]};
        ende = jetzt;
    }
    // Unsigned: the tick count wraps after 49 days.
    double Vergangen() const { return static_cast<double>(ende - start); }
    // The next depth's time: the last one's times the growth per depth.
    double Erwartet() const { return dauer[0] * Wachstum(); }
    // Alpha-beta's growth alternates between steep and flat from one depth to
    // the next. So the next depth grows by the geometric mean of the last two
    // growths, and after a flat one at least as steeply as the one before it.
    // While the depth two back took under a tick: the last growth, and while
    // the one before took under a tick too, a fixed factor.
    double Wachstum() const {
        if (dauer[2] > 0) {
            const double mittel = std::sqrt(static_cast<double>(dauer[0]) / dauer[2]);
            return std::max(mittel, static_cast<double>(dauer[1]) / dauer[2]);
        }
        if (dauer[1] > 0) return static_cast<double>(dauer[0]) / dauer[1];
        return KiWachstumUngemessen;
    }
};

// After a finished depth: the next one starts while the limit has not passed
// and, from depth 2 on, while it is expected to end by 1.5 times the limit.
// Depth 0 only scores the root moves, so depth 1 has no growth to go by; the
// cap bounds it.
bool NaechsteTiefe(int32_t tiefe, const TTiefenZeiten& zeiten, double grenze) {
    if (zeiten.Vergangen() > grenze) return false;
    return tiefe < 2 || zeiten.Vergangen() + zeiten.Erwartet() <= KiUeberziehung * grenze;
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

double ComputerKappe(double budget) {
    return 2.0 * ComputerZeitgrenze(budget) + KiKappeZuschlag;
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
    TTiefenZeiten zeiten;
    zeiten.start = zeiten.ende = Ticks(umgebung);
    const double grenze = ComputerZeitgrenze(budget);
    const auto kappeVorbei = [&umgebung, start = zeiten.start, kappe = ComputerKappe(budget)] {
        return static_cast<double>(Ticks(umgebung) - start) >= kappe;
    };
    while (true) {
        suchTiefe.store(parameter.tiefe, std::memory_order_relaxed);
        // Depth 0 always finishes, so that there is a move to choose.
        if (parameter.tiefe > 0) steuerung.frist = kappeVorbei;
        Suchen(umgebung, spiel, parameter, zuege, steuerung);
        steuerung.frist = nullptr;
        if (Gestoppt(steuerung)) return false;
        // Abandoned at the cap: the list is still the depth before's.
        if (steuerung.abgebrochen) return true;
        ++parameter.tiefe;
        if (parameter.tiefe >= KiTiefeGrenze) return true;
        zeiten.Fertig(Ticks(umgebung));
        if (!NaechsteTiefe(parameter.tiefe, zeiten, grenze)) return true;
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
