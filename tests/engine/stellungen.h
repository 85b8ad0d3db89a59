#pragma once
// Positions the search and evaluation tests share: the 8x8 start, a middle
// game, tandem with figures in hand, four-player boards, castling.

#include <vector>

#include "kitest.h"

namespace zorvan::test::stellung {

inline TTandemBrett Neu(TSpielOptionen optionen, const std::vector<int>& teams) {
    return test::Spiel(optionen, test::Spieler(teams));
}

inline TTandemBrett Start8() {
    TSpielOptionen o;
    o.Tandem = false;
    return Neu(o, {1, 2});
}

inline TTandemBrett Mitte() {
    TTandemBrett spiel = test::ZweiSpieler();
    test::Aufstellen(spiel, {"r..qk..r", "ppp..ppp", "..n.bn..", "...pp...", "..B.P...", "..N..N..",
                             "PPPP.PPP", "R.BQK..R"});
    return spiel;
}

inline TTandemBrett Tandem() {
    TSpielOptionen o;
    o.Tandem = true;
    TTandemBrett spiel = Neu(o, {1, 2, 1, 2});
    const int32_t p = spiel.bretter[0].amZug;
    FigurInHandErzeugen(spiel, Springer, p);
    FigurInHandErzeugen(spiel, Bauer, p);
    const int32_t q =
        spiel.bretter[0].sitze[0] == p ? spiel.bretter[0].sitze[1] : spiel.bretter[0].sitze[0];
    FigurInHandErzeugen(spiel, Laeufer, q);
    return spiel;
}

inline TTandemBrett Vierer12() {
    TSpielOptionen o;
    o.Tandem = false;
    o.Viererschach = true;
    o.Breite = 12;
    o.Laenge = 12;
    return Neu(o, {1, 2, 1, 2});
}

inline TTandemBrett Breit16() {
    TSpielOptionen o;
    o.Tandem = false;
    o.Breite = 16;
    o.Laenge = 16;
    o.StartVerbreitern = true;
    return Neu(o, {1, 2});
}

inline TTandemBrett Endspiel() {
    TTandemBrett spiel = test::ZweiSpieler();
    Setze(spiel, Koenig, 0, 3, 2, 5);
    Setze(spiel, Turm, 0, 0, 6, 3);
    Setze(spiel, Bauer, 0, 5, 5, 4);
    Setze(spiel, Koenig, 1, 4, 7, 6);
    Setze(spiel, Springer, 1, 6, 2, 2);
    return spiel;
}

inline TTandemBrett OhneTeams() {
    TSpielOptionen o;
    o.Tandem = false;
    return Neu(o, {0, 0});
}

// Three players on a four-colour board: colour 2 has nobody.
inline TTandemBrett DreiVonVier() {
    TTandemBrett spiel = test::LeeresBrett(8, 8, {{0, 1}, {1, 2}, {3, 2}}, false, true);
    Setze(spiel, Koenig, 0, 3, 0);
    Setze(spiel, Turm, 0, 0, 0);
    Setze(spiel, Bauer, 0, 3, 1);
    Setze(spiel, Bauer, 0, 4, 1);
    Setze(spiel, Koenig, 1, 4, 7);
    Setze(spiel, Dame, 1, 3, 7);
    Setze(spiel, Bauer, 1, 4, 6);
    Setze(spiel, Koenig, 2, 7, 3);
    Setze(spiel, Springer, 2, 7, 4);
    Setze(spiel, Bauer, 2, 6, 3);
    return spiel;
}

inline TTandemBrett Rochade() {
    TTandemBrett spiel = test::ZweiSpieler();
    test::Aufstellen(spiel, {"r...k..r", "ppp.qppp", "..np.n..", "..b.p...", "..B.P.b.", "..NP.N..",
                             "PPP.QPPP", "R...K..R"});
    return spiel;
}

// Ten colours of ten teams on 12x12, each with a king: every colour has
// more enemy kings than an evaluation keeps at hand, and the last two lie
// beyond the colours it remembers.
inline TTandemBrett ZehnFarben() {
    std::vector<test::TSitzAngabe> sitze;
    for (int farbe = 0; farbe < 10; ++farbe) sitze.push_back({farbe, farbe + 1});
    TTandemBrett spiel = test::LeeresBrett(12, 12, sitze);
    for (int farbe = 0; farbe < 10; ++farbe) Setze(spiel, Koenig, farbe, farbe, (farbe * 5) % 12);
    Setze(spiel, Springer, 9, 2, 3);
    Setze(spiel, Bauer, 8, 5, 5);
    Setze(spiel, Turm, 0, 11, 11);
    return spiel;
}

}  // namespace zorvan::test::stellung
