#pragma once
// Builders shared by the computer player's tests: hand-made boards of one match
// and small helpers to read the compact board.

#include <string>
#include <vector>

#include "../rules/testspiele.h"
#include "engine/kibrett.h"
#include "rules/schach.h"

namespace zorvan::test {

struct TSitzAngabe {
    int farbe;
    int team;
};

// A running match of one board: one player per entry, seated in this order,
// with his colour's pawn direction; the first seat is to move.
inline TTandemBrett LeeresBrett(int breite, int hoehe, const std::vector<TSitzAngabe>& sitze,
                                bool tandem = false, bool vierer = false) {
    TTandemBrett spiel;
    spiel.optionen.Tandem = tandem;
    spiel.optionen.Viererschach = vierer;
    spiel.optionen.Breite = static_cast<int16_t>(breite);
    spiel.optionen.Laenge = static_cast<int16_t>(hoehe);
    spiel.spielerAnzahl = static_cast<int8_t>(sitze.size());
    spiel.brettAnzahl = 1;
    spiel.teamPunkte.assign(5, 0.0);
    spiel.phase = PhaseLaeuft;
    TBrett brett;
    brett.benutzt = brett.laeuft = true;
    brett.brettIndex = 0;
    brett.breite = breite;
    brett.hoehe = hoehe;
    brett.tandem = tandem ? 1 : 0;
    brett.viererschach = vierer ? 1 : 0;
    brett.sitzAnzahl = static_cast<int8_t>(sitze.size());
    brett.feld.assign(static_cast<size_t>(breite * hoehe), -1);
    brett.amZug = 0;
    int farben = 0;
    for (size_t i = 0; i < sitze.size(); ++i) {
        TSpieler s;
        s.name.assign("P").append(std::to_string(i));
        s.brett = 0;
        s.farbe = static_cast<int8_t>(sitze[i].farbe);
        s.team = static_cast<int8_t>(sitze[i].team);
        s.richtung = Bauernrichtung(sitze[i].farbe);
        s.sitzNummer = static_cast<int32_t>(i);
        s.zustand = ZustandSpielt;
        s.wertung = 1000.0;
        s.computer = true;
        spiel.spieler.push_back(s);
        brett.sitze.push_back(static_cast<int32_t>(i));
        brett.sitzPunkte.push_back(0.0);
        farben = std::max(farben, sitze[i].farbe + 1);
    }
    brett.farbAnzahl = static_cast<uint8_t>(std::max<int>(farben, static_cast<int>(sitze.size())));
    spiel.bretter.push_back(brett);
    return spiel;
}

// Two players, colour 0 (team 1) against colour 1 (team 2), 8x8 unless given.
inline TTandemBrett ZweiSpieler(int breite = 8, int hoehe = 8, int team0 = 1, int team1 = 2) {
    return LeeresBrett(breite, hoehe, {{0, team0}, {1, team1}});
}

inline int16_t Setze(TTandemBrett& spiel, TFigurArt art, int spieler, int x, int y,
                     int gezogen = 0) {
    const int32_t brett = spiel.spieler[static_cast<size_t>(spieler)].brett;
    const int16_t slot = FigurErzeugenAufFeld(spiel, art, brett, spieler, {x, y});
    if (slot >= 0 && gezogen > 0) {
        TMitschrift& m =
            spiel.bretter[static_cast<size_t>(brett)].figuren[static_cast<size_t>(slot)].mitschrift;
        m.anzahl = gezogen;
        m.zuege.assign(static_cast<size_t>(gezogen), TZug{});
    }
    return slot;
}

// Pieces from a picture, the top line first (row hoehe - 1): kind letters
// P N B R Q K, upper case for player 0, lower case for player 1, '.' empty.
// Pawns off their starting row count as moved.
inline void Aufstellen(TTandemBrett& spiel, const std::vector<std::string>& bild) {
    const int hoehe = static_cast<int>(bild.size());
    for (int zeile = 0; zeile < hoehe; ++zeile) {
        const int y = hoehe - 1 - zeile;
        for (int x = 0; x < static_cast<int>(bild[static_cast<size_t>(zeile)].size()); ++x) {
            const char c = bild[static_cast<size_t>(zeile)][static_cast<size_t>(x)];
            const std::string arten = "PNBRQK";
            const auto pos = arten.find(static_cast<char>(std::toupper(c)));
            if (pos == std::string::npos) continue;
            const int spieler = std::isupper(c) ? 0 : 1;
            const bool bauer = pos == 0;
            const int start = spieler == 0 ? 1 : hoehe - 2;
            Setze(spiel, static_cast<TFigurArt>(pos), spieler, x, y, bauer && y != start ? 1 : 0);
        }
    }
}

inline TKiBrett Ki(const TTandemBrett& spiel, int brett = 0) {
    TKiBrett ki;
    KiBrettBauen(spiel, ki, brett);
    return ki;
}

inline std::vector<TPunkt> Ziele(const TZugListe& liste) {
    std::vector<TPunkt> z;
    for (const TKiZug& zug : liste) z.push_back({zug.nachX, zug.nachY});
    return z;
}

// A small deterministic generator for random sequences in tests.
struct TTestZufall {
    uint64_t x = 88172645463325252ull;
    uint32_t operator()(uint32_t n) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return n == 0 ? 0 : static_cast<uint32_t>(x % n);
    }
};

}  // namespace zorvan::test
