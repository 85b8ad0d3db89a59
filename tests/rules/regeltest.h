#pragma once
// Helpers for the rules tests: a standard match, moves named by squares in
// notation, and scripted play through the legality test and the execution.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/abfragen.h"
#include "rules/ausfuehrung.h"
#include "rules/figuren.h"
#include "rules/koordinaten.h"
#include "rules/legalitaet.h"
#include "rules/neuesspiel.h"
#include "rules/zugfolgen.h"
#include "rules/zugliste.h"
#include "testspiele.h"

namespace zorvan::test {

// Plain chess: two players in teams 1 and 2 on one 8x8 board.
inline TTandemBrett Schachspiel(TSpielOptionen optionen = {}) {
    return Spiel(optionen, Spieler({1, 2}));
}

// "e2" on a board of the given width: columns run from the right (x = 0 is h
// on a board 8 wide).
inline TPunkt Feld(const std::string& name, int32_t breite = 8) {
    return {breite - 1 - (name[0] - 'a'), std::stoi(name.substr(1)) - 1};
}

// A board move of the piece on `von` to `nach`.
inline TZug Zug(const TTandemBrett& spiel, int32_t brett, const std::string& von,
                const std::string& nach) {
    const int32_t breite = spiel.bretter[static_cast<size_t>(brett)].breite;
    const TFigur figur = FigurAufFeld(spiel, brett, Feld(von, breite), false);
    TZug zug;
    ZugAusFigur(zug, figur);
    zug.von.brett = static_cast<int8_t>(brett);
    zug.von.x = Feld(von, breite).x;
    zug.von.y = Feld(von, breite).y;
    zug.nach.brett = static_cast<int8_t>(brett);
    zug.nach.x = Feld(nach, breite).x;
    zug.nach.y = Feld(nach, breite).y;
    return zug;
}

// A drop of the first piece of that kind in the hand of the board's player to move.
inline TZug Einsetzen(const TTandemBrett& spiel, int32_t brett, TFigurArt art,
                      const std::string& nach) {
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    const TSpieler& s = spiel.spieler[static_cast<size_t>(b.amZug)];
    const TFigur figur = FigurAufFeld(spiel, brett, HandPosition(s.farbe, art), true);
    TZug zug;
    ZugAusFigur(zug, figur);
    zug.von.brett = static_cast<int8_t>(brett);
    zug.nach.brett = static_cast<int8_t>(brett);
    zug.nach.x = Feld(nach, b.breite).x;
    zug.nach.y = Feld(nach, b.breite).y;
    return zug;
}

// Tests the move in user mode and, when legal, executes it as a user move.
inline bool Ziehen(TTandemBrett& spiel, TZug& zug) {
    if (!ZugMoeglichAmFeld(spiel, zug)) return false;
    TFigur figur;
    return ZugAusfuehrenAmFeld(spiel, zug, AusfuehrenSpieler, figur);
}

inline bool Ziehen(TTandemBrett& spiel, int32_t brett, const std::string& von,
                   const std::string& nach) {
    TZug zug = Zug(spiel, brett, von, nach);
    return Ziehen(spiel, zug);
}

// Plays "e2-e4 e7-e5 ..." on board 0; fails the test at the first illegal move.
inline void Spielen(TTandemBrett& spiel, const std::string& zuege, int32_t brett = 0) {
    size_t pos = 0;
    while (pos < zuege.size()) {
        const size_t ende = std::min(zuege.find(' ', pos), zuege.size());
        const std::string zug = zuege.substr(pos, ende - pos);
        pos = ende + 1;
        if (zug.empty()) continue;
        const size_t strich = zug.find('-');
        ASSERT_TRUE(Ziehen(spiel, brett, zug.substr(0, strich), zug.substr(strich + 1))) << zug;
    }
}

// Empties the board, then sets up pieces per player: {player, "Ke1 Qd1 Pe2"}
// with the letters P N B R Q K. New pieces have not moved; kings record their square.
inline void Aufstellen(TTandemBrett& spiel, int32_t brett,
                       const std::vector<std::pair<int32_t, std::string>>& stuecke) {
    TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    for (int32_t slot = 0; slot < b.figurAnzahl; ++slot) {
        if (b.figuren[static_cast<size_t>(slot)].existiert) FigurVomBrettNehmen(spiel, brett, slot);
    }
    for (const auto& [spieler, liste] : stuecke) {
        spiel.spieler[static_cast<size_t>(spieler)].koenigsFeld = {-1, -1};
        size_t pos = 0;
        while (pos < liste.size()) {
            const size_t ende = std::min(liste.find(' ', pos), liste.size());
            const std::string stueck = liste.substr(pos, ende - pos);
            pos = ende + 1;
            if (stueck.empty()) continue;
            const auto art = static_cast<TFigurArt>(std::string("PNBRQK").find(stueck[0]));
            const TPunkt feld = Feld(stueck.substr(1), b.breite);
            EXPECT_GE(FigurErzeugenAufFeld(spiel, art, brett, spieler, feld), 0) << stueck;
            if (art == Koenig) spiel.spieler[static_cast<size_t>(spieler)].koenigsFeld = feld;
        }
    }
}

// The first legal pawn move of the players to move, in enumeration order.
inline bool ErsterBauernzug(const TTandemBrett& spiel, TFigur& figur, TZug& zug) {
    bool gefunden = false;
    LegaleZuegeAufzaehlen(spiel, [&](const TFigur& f, const TZug& z) {
        if (!gefunden && f.art == Bauer) {
            gefunden = true;
            figur = f;
            zug = z;
        }
    });
    return gefunden;
}

// The first legal board move of a pawn of that player, in enumeration order.
inline bool ErsterBauernzugVon(const TTandemBrett& spiel, int32_t spieler, TZug& zug) {
    bool gefunden = false;
    LegaleZuegeAufzaehlen(spiel, [&](const TFigur& f, const TZug& z) {
        if (!gefunden && f.art == Bauer && !f.inHand && f.besitzer == spieler) {
            gefunden = true;
            zug = z;
        }
    });
    return gefunden;
}

// The player loses his queen and rooks on that board.
inline void DameUndTuermeNehmen(TTandemBrett& spiel, int32_t brett, int32_t spieler) {
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    for (int32_t slot = 0; slot < b.figurAnzahl; ++slot) {
        const TFigur& f = b.figuren[static_cast<size_t>(slot)];
        if (f.existiert && !f.geschlagen && f.besitzer == spieler && (f.art == Dame || f.art == Turm))
            FigurVomBrettNehmen(spiel, brett, slot);
    }
}

inline const TSpieler& SpielerVon(const TTandemBrett& spiel, int32_t index) {
    return spiel.spieler[static_cast<size_t>(index)];
}

// Hand pieces of a player on his board.
inline std::vector<TFigur> Hand(const TTandemBrett& spiel, int32_t spieler) {
    std::vector<TFigur> hand;
    const TBrett& b = spiel.bretter[static_cast<size_t>(SpielerVon(spiel, spieler).brett)];
    for (const TFigur& f : b.figuren) {
        if (f.existiert && !f.geschlagen && f.inHand && f.besitzer == spieler) hand.push_back(f);
    }
    return hand;
}

}  // namespace zorvan::test
