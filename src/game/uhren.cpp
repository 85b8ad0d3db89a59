/*
 * Plain routines over the match state for the clock widgets. UhrenVerteilen maps the widgets to
 * board seats; UhrText, ZeitMenueText and UhrHinweis build the texts they show; UhrenTicken
 * advances the clocks by one second. Each call reads or changes only the TTandemBrett it is given.
 */
#include "game/uhren.h"

#include <algorithm>

#include "rules/gueltigkeit.h"
#include "rules/vokabular.h"
#include "rules/zustaende.h"
#include "util/texte.h"

namespace zorvan {

TUhrZuordnung UhrenVerteilen(const TTandemBrett& spiel, int32_t eigenesBrett) {
    TUhrZuordnung uhren{};
    if (eigenesBrett < 0 || eigenesBrett >= spiel.brettAnzahl ||
        !BrettIndexGueltig(spiel, eigenesBrett)) {
        return uhren;
    }
    int32_t k = 0;
    auto brettBelegen = [&](int32_t b) {
        for (const int32_t spieler : spiel.bretter[static_cast<size_t>(b)].sitze) {
            // Seats beyond the last clock get none.
            if (k >= UhrAnzahl) return;
            uhren[static_cast<size_t>(k)] = {static_cast<uint8_t>(b),
                                             static_cast<uint8_t>(spieler & 0xFF), true};
            ++k;
        }
    };
    brettBelegen(eigenesBrett);
    // The loop stops at the first board index that is not valid.
    for (int32_t b = 0; b < spiel.brettAnzahl && BrettIndexGueltig(spiel, b) && k < UhrAnzahl; ++b) {
        if (b == eigenesBrett) continue;
        // An odd count means a half-filled row of two, so the next board starts a new row: an own
        // board with 3 seats leaves k = 3, and the next board begins at clock 4.
        if (k % 2 == 1) ++k;
        brettBelegen(b);
    }
    return uhren;
}

std::string UhrText(int32_t sekunden) {
    return ZeitText(static_cast<uint32_t>(std::max(sekunden, 0)), 2);
}

std::string ZeitMenueText(const TTandemBrett& spiel, int32_t eigenesBrett) {
    std::string text;
    auto anhaengen = [&](const TSpieler& s) { text += s.name + ": " + UhrText(s.uhr) + "  "; };
    if (spiel.spieler.size() > 4) {
        if (!BrettIndexGueltig(spiel, eigenesBrett)) return text;
        for (const int32_t i : spiel.bretter[static_cast<size_t>(eigenesBrett)].sitze) {
            if (SpielerIndexGueltig(spiel, i)) anhaengen(spiel.spieler[static_cast<size_t>(i)]);
        }
    } else {
        for (const TSpieler& s : spiel.spieler) anhaengen(s);
    }
    return text;
}

std::string UhrHinweis(const TSpieler& spieler, uint8_t sprache) {
    const size_t l = sprache == 1 ? 1 : 0;
    const std::string farbe = spieler.farbe >= 0 && spieler.farbe < 4
                                  ? std::string(FarbName[l][static_cast<size_t>(spieler.farbe)])
                                  : std::string();
    return spieler.name + "\n" + "Team: " + std::to_string(spieler.team) + "\n" +
           (l == 1 ? "Board: " : "Brett: ") + std::to_string(spieler.brett + 1) + "\n" +
           (l == 1 ? "Color: " : "Farbe: ") + farbe;
}

bool UhrenTicken(TTandemBrett& spiel) {
    bool abgelaufen = false;
    for (int32_t b = 0; BrettIndexGueltig(spiel, b); ++b) {
        // A forfeit may have ended the match: later boards keep their time.
        if (spiel.phase != PhaseLaeuft) break;
        const TBrett& brett = spiel.bretter[static_cast<size_t>(b)];
        if (!brett.laeuft || brett.beendet || !SpielerIndexGueltig(spiel, brett.amZug)) continue;
        TSpieler& s = spiel.spieler[static_cast<size_t>(brett.amZug)];
        if (s.zustand != ZustandSpielt) continue;
        // A clock at 0 goes to −1 on this tick and the player loses on time; his changed state
        // then skips him on later ticks.
        if (s.uhr >= 0) --s.uhr;
        if (s.uhr < 0) {
            SpielerZustandSetzen(spiel, brett.amZug, ZustandZeitAbgelaufen);
            abgelaufen = true;
        }
    }
    return abgelaufen;
}

}  // namespace zorvan
