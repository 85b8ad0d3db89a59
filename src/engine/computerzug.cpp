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

constexpr double UhrUmlauf = 4294967296.0;  // ms after which the clock starts again at 0

// Growth of depths 2 and 3 as powers of b, the replies per root move, and the
// rise of the time per evaluation from one depth to the next; measured on
// recorded decisions of every game kind.
constexpr double KiSteigungTiefe2 = 0.7;
constexpr double KiSteigungTiefe3 = 0.4;
constexpr double KiZeitJeBewertungSteigt = 1.15;

double SystemUhr() {
    const auto jetzt = std::chrono::steady_clock::now().time_since_epoch();
    return std::fmod(std::chrono::duration<double, std::milli>(jetzt).count(), UhrUmlauf);
}

double Lesen(const TComputerUmgebung& umgebung) {
    return umgebung.uhr ? umgebung.uhr() : SystemUhr();
}

// ms from `von` to `bis`, across the clock's wrap.
double Spanne(double von, double bis) {
    const double d = bis - von;
    return d < 0.0 ? d + UhrUmlauf : d;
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

// What the finished depths cost: their times on the fine clock and their
// static evaluations.
struct TTiefenVerlauf {
    double start = 0.0;  // the clock when the decision began
    double ende = 0.0;   // the clock when the last finished depth ended
    std::array<double, KiTiefeGrenze> ms{};
    std::array<uint64_t, KiTiefeGrenze> bewertungen{};
    size_t anzahl = 0;

    void Fertig(double jetzt, uint64_t bewertet) {
        if (anzahl == ms.size()) return;
        ms[anzahl] = Spanne(ende, jetzt);
        bewertungen[anzahl] = bewertet;
        ++anzahl;
        ende = jetzt;
    }
    double Vergangen() const { return Spanne(start, ende); }
    double Erwartet() const {
        return KiTiefeErwartet(std::span(ms).first(anzahl), std::span(bewertungen).first(anzahl));
    }
};

// After a finished depth: the next one starts while the limit has not passed
// and, from depth 2 on, while it is expected to end by 1.5 times the limit.
// Depth 0 only scores the root moves, so depth 1 has no growth to go by; the
// cap bounds it.
bool NaechsteTiefe(int32_t tiefe, const TTiefenVerlauf& verlauf, double grenze) {
    if (verlauf.Vergangen() > grenze) return false;
    return tiefe < 2 || verlauf.Vergangen() + verlauf.Erwartet() <= KiUeberziehung * grenze;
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

double KiTiefeErwartet(std::span<const double> ms, std::span<const uint64_t> bewertungen) {
    const size_t n = ms.size();
    if (n == 0) return 0.0;
    const bool gezaehlt = bewertungen.size() == n &&
                          std::ranges::all_of(bewertungen, [](uint64_t b) { return b > 0; });
    const auto arbeit = [&](size_t tiefe) {
        return gezaehlt ? static_cast<double>(bewertungen[tiefe]) : ms[tiefe];
    };
    double wachstum = KiWachstumUngemessen;
    if (n >= 4) {
        if (arbeit(n - 3) > 0.0) wachstum = std::sqrt(arbeit(n - 1) / arbeit(n - 3));
    } else if (n >= 2 && arbeit(0) > 0.0) {
        const double b = arbeit(1) / arbeit(0);
        wachstum = std::pow(b, n == 2 ? KiSteigungTiefe2 : KiSteigungTiefe3);
    }
    // A growth in evaluations becomes one in time at the last depth's time per
    // evaluation, which rises a little from depth to depth.
    return ms.back() * wachstum * (gezaehlt ? KiZeitJeBewertungSteigt : 1.0);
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
    TTiefenVerlauf verlauf;
    verlauf.start = verlauf.ende = Lesen(umgebung);
    const double grenze = ComputerZeitgrenze(budget);
    const auto kappeVorbei = [&umgebung, start = verlauf.start, kappe = ComputerKappe(budget)] {
        return Spanne(start, Lesen(umgebung)) >= kappe;
    };
    while (true) {
        suchTiefe.store(parameter.tiefe, std::memory_order_relaxed);
        // Depth 0 always finishes, so that there is a move to choose.
        if (parameter.tiefe > 0) steuerung.frist = kappeVorbei;
        const uint64_t bewertetVorher = steuerung.bewertungen;
        Suchen(umgebung, spiel, parameter, zuege, steuerung);
        steuerung.frist = nullptr;
        if (Gestoppt(steuerung)) return false;
        // Abandoned at the cap: the list is still the depth before's.
        if (steuerung.abgebrochen) return true;
        ++parameter.tiefe;
        if (parameter.tiefe >= KiTiefeGrenze) return true;
        verlauf.Fertig(Lesen(umgebung), steuerung.bewertungen - bewertetVorher);
        if (!NaechsteTiefe(parameter.tiefe, verlauf, grenze)) return true;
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
