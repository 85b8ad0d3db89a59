#pragma once
// Small builders shared by the rules tests.

#include <string>
#include <vector>

#include "rules/neuesspiel.h"
#include "rules/spiel.h"

namespace zorvan::test {

// Players numbered 0, 1, 2, ... in list order, as the lobby hands them over.
inline TSpielerListe Spieler(const std::vector<int>& teams,
                             const std::vector<bool>& computer = {}) {
    TSpielerListe liste;
    for (size_t i = 0; i < teams.size(); ++i) {
        TSpieler s;
        s.name = "P";
        s.name += std::to_string(i);
        s.team = static_cast<int8_t>(teams[i]);
        s.sitzNummer = static_cast<int32_t>(i);
        s.lobbyId = static_cast<int32_t>(i);
        s.computer = i < computer.size() && computer[i];
        liste.push_back(s);
    }
    return liste;
}

inline TTandemBrett Spiel(const TSpielOptionen& optionen, const TSpielerListe& liste) {
    TTandemBrett spiel;
    spiel.optionen = optionen;
    NeuesSpiel(spiel, liste);
    return spiel;
}

// One piece as the tests compare it.
struct TStein {
    int slot;
    TFigurArt art;
    int x;
    int y;
    int besitzer;
    friend bool operator==(const TStein&, const TStein&) = default;
};

inline std::vector<TStein> Steine(const TBrett& brett) {
    std::vector<TStein> steine;
    for (const TFigur& f : brett.figuren) {
        if (f.existiert) steine.push_back({f.slot, f.art, f.x, f.y, f.besitzer});
    }
    return steine;
}

// The board row by row from the top, one letter per square: kind letter
// (P N B R Q K), lower case for colours 1 and 3, '.' empty.
inline std::vector<std::string> Bild(const TBrett& brett) {
    std::vector<std::string> zeilen;
    for (int32_t y = brett.hoehe - 1; y >= 0; --y) {
        std::string zeile;
        for (int32_t x = 0; x < brett.breite; ++x) {
            const int16_t slot = brett.feldAn(x, y);
            if (slot < 0) {
                zeile += '.';
                continue;
            }
            const TFigur& f = brett.figuren[static_cast<size_t>(slot)];
            char c = "PNBRQK"[f.art];
            if (f.farbe % 2 == 1) c = static_cast<char>(c - 'A' + 'a');
            zeile += c;
        }
        zeilen.push_back(zeile);
    }
    return zeilen;
}

}  // namespace zorvan::test
