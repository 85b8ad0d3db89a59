#pragma once
// Helpers shared by the computer thread's tests: matches with computer seats,
// a clock the tests move, a shallow search, and a log of the thread's waits.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "../rules/testspiele.h"
#include "engine/computerthread.h"
#include "rules/schach.h"

namespace zorvan::test {

inline constexpr uint8_t OhneEigenenSpieler = 255;

// A new match: one board per two players (tandem when there are two boards),
// computers where `computer` says so, strength 1000.
inline TTandemBrett ComputerSpiel(const std::vector<int>& teams, const std::vector<bool>& computer,
                                  int breite = 8, int hoehe = 8, bool vierer = false) {
    TSpielOptionen optionen;
    optionen.Breite = static_cast<int16_t>(breite);
    optionen.Laenge = static_cast<int16_t>(hoehe);
    optionen.Viererschach = vierer;
    const size_t bretter = teams.size() / (vierer ? 4 : 2);
    optionen.Tandem = bretter > 1;
    optionen.BrettAnzahl = static_cast<int8_t>(bretter);
    TSpielerListe liste = Spieler(teams, computer);
    for (TSpieler& s : liste) s.wertung = 1000.0;
    return Spiel(optionen, liste);
}

// Searches as `BesterZug` at most to `tiefe` and moves a shared clock on by
// `schritt` ms per search, so a decision ends after a few shallow depths.
struct TFlacheSuche {
    int32_t tiefe = 1;
    uint32_t schritt = 60;
    std::shared_ptr<std::atomic<uint32_t>> zeit = std::make_shared<std::atomic<uint32_t>>(0);
    std::shared_ptr<std::atomic<int32_t>> suchen = std::make_shared<std::atomic<int32_t>>(0);

    TComputerUmgebung Umgebung() const {
        TComputerUmgebung u;
        // Normal class: on a busy machine an idle-class thread can wait seconds
        // for a processor; the waits under test are the same in both.
        u.leerlauf = false;
        u.uhr = [z = zeit] { return z->load(); };
        u.suche = [*this](const TTandemBrett& spiel, TKiSuchParameter& parameter,
                          TZugAuswahl& zuege, TKiSuchSteuerung* steuerung) {
            suchen->fetch_add(1);
            zeit->fetch_add(schritt);
            TKiSuchParameter flach = parameter;
            flach.tiefe = std::min(parameter.tiefe, tiefe);
            const double wert = BesterZug(spiel, flach, zuege, steuerung);
            parameter.spieler = flach.spieler;
            return wert;
        };
        return u;
    }
};

// Every wait the thread enters, in order; the test waits for the n-th of a kind.
class TWarteLog {
public:
    TComputerZieht::TWarteHaken Haken() {
        return [this](TComputerWarten grund) {
            const std::lock_guard sperre(mutex_);
            log_.push_back(grund);
            signal_.notify_all();
        };
    }
    int32_t Anzahl(TComputerWarten grund) const {
        const std::lock_guard sperre(mutex_);
        return Zaehlen(grund);
    }
    // Blocks until the thread has entered at least n waits of this kind. The
    // bound only keeps a broken thread from hanging the test run.
    bool Erwarten(TComputerWarten grund, int32_t n) {
        std::unique_lock sperre(mutex_);
        return signal_.wait_for(sperre, std::chrono::seconds(120),
                                [&] { return Zaehlen(grund) >= n; });
    }
    TComputerWarten Letzter() const {
        const std::lock_guard sperre(mutex_);
        return log_.back();
    }

private:
    int32_t Zaehlen(TComputerWarten grund) const {
        int32_t n = 0;
        for (const TComputerWarten g : log_) n += g == grund ? 1 : 0;
        return n;
    }
    mutable std::mutex mutex_;
    std::condition_variable signal_;
    std::vector<TComputerWarten> log_;
};

}  // namespace zorvan::test
