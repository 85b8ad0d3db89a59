#pragma once
// Finished boards whose players carry names of a chosen length, for the
// end-of-game box: two players in plain chess, four in four-player chess,
// and two finished tandem boards side by side on one tab.

#include <string>
#include <vector>

#include "fenstertest.h"
#include "rules/zustaende.h"

namespace zorvan::test {

// A name of n characters, different for each seat; long ones read like names.
inline std::string LangerName(size_t n, size_t sitz) {
    static const std::vector<std::string> stamm{
        "Wolfgang Amadeus Mozart von Salzburg ", "Maximilian Graf Zeppelin ",
        "Ägidius Überall-Östermann ", "Walpurga Wilhelmine Wimmer "};
    const std::string& s = stamm[sitz % stamm.size()];
    std::string name;
    size_t i = 0;
    for (size_t zeichen = 0; zeichen < n; ++zeichen) {
        // One whole UTF-8 character: its lead byte and its continuation bytes.
        do {
            name += s[i];
            i = (i + 1) % s.size();
        } while ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80);
    }
    return name;
}

enum class TEndeArt { Zwei, Vier, TandemZwei };

struct TEndeFall {
    TEndeArt art;
    size_t laenge;    // characters of every name
    uint8_t sprache;  // 0 German, 1 English
};

inline std::string FallName(const TEndeFall& f) {
    const char* art = f.art == TEndeArt::Zwei   ? "zwei"
                      : f.art == TEndeArt::Vier ? "vier"
                                                : "tandem";
    return std::string(art) + "_" + std::to_string(f.laenge) + (f.sprache == 1 ? "_en" : "_de");
}

// Ends the board: every seat but the last gets the state given in turn, the
// last one wins.
inline void BrettBeenden(TTandemBrett& spiel, int32_t brett,
                         const std::vector<TSpielerZustand>& zustaende) {
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    for (size_t s = 0; s + 1 < b.sitze.size(); ++s) {
        spiel.spieler[static_cast<size_t>(b.sitze[s])].zustand = zustaende[s % zustaende.size()];
    }
    BrettEndePruefen(spiel, brett);
}

// The match of the case, finished on its boards, the own player on board 0.
inline void EndeAufbauen(TFenster& f, const TEndeFall& fall) {
    TSpielOptionen o = Schach();
    std::vector<int> teams{1, 2};
    if (fall.art == TEndeArt::Vier) {
        o.Viererschach = true;
        teams = {1, 2, 3, 4};
    } else if (fall.art == TEndeArt::TandemZwei) {
        o = TSpielOptionen{};
        teams = {1, 2, 1, 2};
    }
    f.Starten(o, teams);
    f.EigeneFarbe(0);
    f.Optionen().sprache = fall.sprache;
    f.Optionen().bretterProReiter = 2;
    const int32_t bretter = static_cast<int32_t>(f.Spiel().bretter.size());
    for (int32_t brett = 0; brett < bretter; ++brett) {
        const TBrett& b = f.Spiel().bretter[static_cast<size_t>(brett)];
        for (size_t s = 0; s < b.sitze.size(); ++s) {
            f.Spiel().spieler[static_cast<size_t>(b.sitze[s])].name =
                LangerName(fall.laenge, s + 2 * static_cast<size_t>(brett));
        }
        BrettBeenden(f.Spiel(), brett,
                     {ZustandZugwiederholung, ZustandAufgegeben, ZustandZeitAbgelaufen});
    }
}

}  // namespace zorvan::test
