#include "rules/legalitaet.h"

#include <gtest/gtest.h>

#include <limits>

#include "regeltest.h"
#include "rules/figuren.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

// One position, one move, one mode. Player 0 (white, pawns up) moves first.
struct TFall {
    const char* name;
    const char* weiss;  // pieces of player 0; nullptr: the standard start
    const char* schwarz;
    const char* vorher;  // user moves played first
    const char* von;
    const char* nach;
    uint8_t modus;
    bool legal;
    void (*optionen)(TSpielOptionen&) = nullptr;
};

class Legalitaet : public ::testing::TestWithParam<TFall> {};

TEST_P(Legalitaet, Fall) {
    const TFall& f = GetParam();
    TTandemBrett spiel = Schachspiel();
    if (f.weiss != nullptr) Aufstellen(spiel, 0, {{0, f.weiss}, {1, f.schwarz}});
    if (f.optionen != nullptr) f.optionen(spiel.optionen);
    Spielen(spiel, f.vorher);
    const TZug zug = Zug(spiel, 0, f.von, f.nach);
    const TFigur figur = FigurAufFeld(spiel, 0, Feld(f.von), false);
    EXPECT_EQ(ZugPruefen(spiel, figur, zug, f.modus), f.legal);
    // The enumeration makes its trials on one scratch copy and leaves out those
    // that cannot expose the king: it must judge user moves alike.
    if (f.modus != ModusSpieler) return;
    bool aufgezaehlt = false;
    LegaleZuegeAufzaehlen(spiel, [&](const TFigur& e, const TZug& z) {
        aufgezaehlt = aufgezaehlt ||
                      (e.slot == figur.slot && z.nach.x == zug.nach.x && z.nach.y == zug.nach.y);
    });
    EXPECT_EQ(aufgezaehlt, f.legal) << "enumerated";
}

void Reichweite2(TSpielOptionen& o) {
    o.Reichweite = 2;
}
void Reichweite1(TSpielOptionen& o) {
    o.Reichweite = 1;
}
void EigeneSchlagbar(TSpielOptionen& o) {
    o.EigeneSchlagbar = true;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, Legalitaet, ::testing::Values(
    // Pawns.
    TFall{"BauerEinSchritt", "Ke1 Pe2", "Ke8", "", "e2", "e3", 2, true},
    TFall{"BauerDoppelschritt", "Ke1 Pe2", "Ke8", "", "e2", "e4", 2, true},
    TFall{"BauerDoppelschrittUeberFigur", "Ke1 Pe2", "Ke8 Ne3", "", "e2", "e4", 2, false},
    TFall{"BauerDreiFelder", "Ke1 Pe2", "Ke8", "", "e2", "e5", 2, false},
    TFall{"BauerGezogenKeinDoppelschritt", "Ke1 Pe2", "Ke8", "e2-e3 e8-d8", "e3", "e5", 2, false},
    TFall{"BauerGezogenEinSchritt", "Ke1 Pe2", "Ke8", "e2-e3 e8-d8", "e3", "e4", 2, true},
    TFall{"BauerSchlaegtNichtGeradeaus", "Ke1 Pe2", "Ke8 Pe3", "", "e2", "e3", 2, false},
    TFall{"BauerSchraegAufsLeereFeld", "Ke1 Pe2", "Ke8", "", "e2", "d3", 2, false},
    TFall{"BauerSchlaegtSchraeg", "Ke1 Pe2", "Ke8 Nd3", "", "e2", "d3", 2, true},
    TFall{"BauerSchlaegtNichtRueckwaerts", "Ke1 Pe2", "Ke8 Nd1", "", "e2", "d1", 2, false},
    TFall{"BauerAngriffAufLeeresFeld", "Ke1 Pe2", "Ke8", "", "e2", "d3", 3, true},
    TFall{"BauerGreiftNichtGeradeausAn", "Ke1 Pe2", "Ke8", "", "e2", "e3", 3, false},
    // En passant: after a double step, after a single step (this program's
    // rule), not one move later, and never the mover's own pawn.
    TFall{"EnPassantNachDoppelschritt", "Ke1 Pe5", "Ke8 Pd7", "e1-f1 d7-d5", "e5", "d6", 2, true},
    TFall{"EnPassantNachEinfachschritt", "Ke1 Pe5", "Ke8 Pd6", "e1-f1 d6-d5", "e5", "d6", 2, true},
    TFall{"EnPassantZuSpaet", "Ke1 Pe5", "Ke8 Pd7", "e1-f1 d7-d5 f1-g1 e8-f8", "e5", "d6", 2, false},
    TFall{"EnPassantEigenerBauer", nullptr, nullptr, "d2-d3 a7-a6 e2-e3 a6-a5", "d3", "e4", 2, false},
    TFall{"EnPassantEigenerBauerProbe", nullptr, nullptr, "d2-d3 a7-a6 e2-e3 a6-a5", "d3", "e4", 1,
          false},
    // Modes: the turn counts only for user moves; kings are taken only in the
    // capture and attack tests; a trial may not leave the own king attacked.
    TFall{"NichtAmZugProbe", nullptr, nullptr, "", "e7", "e5", 1, true},
    TFall{"NichtAmZugSpieler", nullptr, nullptr, "", "e7", "e5", 2, false},
    TFall{"KoenigSchlagenModus0", "Ke1 Qe2", "Ke8", "", "e2", "e8", 0, true},
    TFall{"KoenigSchlagenModus1", "Ke1 Qe2", "Ke8", "", "e2", "e8", 1, false},
    TFall{"KoenigSchlagenModus2", "Ke1 Qe2", "Ke8", "", "e2", "e8", 2, false},
    TFall{"KoenigAngreifenModus3", "Ke1 Qe2", "Ke8", "", "e2", "e8", 3, true},
    TFall{"EigeneFigurNicht", "Ke1 Qd1 Nd2", "Ke8", "", "d1", "d2", 2, false},
    TFall{"EigeneFigurMitOption", "Ke1 Qd1 Nd2", "Ke8", "", "d1", "d2", 2, true,
          EigeneSchlagbar},
    TFall{"GefesselterLaeuferModus0", "Ke1 Be2", "Kh8 Re8", "", "e2", "d3", 0, true},
    TFall{"GefesselterLaeuferModus1", "Ke1 Be2", "Kh8 Re8", "", "e2", "d3", 1, false},
    TFall{"GefesselterLaeuferModus2", "Ke1 Be2", "Kh8 Re8", "", "e2", "d3", 2, false},
    TFall{"GefesselterTurmBleibtAufDerLinie", "Ke1 Re2", "Kh8 Re8", "", "e2", "e5", 2, true},
    TFall{"GefesselterTurmSchlaegt", "Ke1 Re2", "Kh8 Re8", "", "e2", "e8", 2, true},
    TFall{"HinterDerFesselungFrei", "Ke1 Be2 Nh1", "Kh8 Re8 Pe7", "", "h1", "g3", 2, true},
    TFall{"HinterDemLaeuferEigenerTurm", "Ke1 Be2 Re4", "Kh8 Re8", "", "e2", "d3", 2, true},
    TFall{"HinterDemLaeuferFernerBauer", "Ke1 Be2", "Kh8 Pe7", "", "e2", "d3", 2, true},
    TFall{"HinterDemLaeuferDame", "Ke1 Be2", "Kh8 Qe6", "", "e2", "d3", 2, false},
    TFall{"HinterDemSpringerLaeufer", "Ke1 Nd2", "Kh8 Ba5", "", "d2", "f3", 2, false},
    TFall{"ImSchachAndererZug", "Ke1 Pa2", "Kh8 Re8", "", "a2", "a3", 2, false},
    TFall{"ImSchachDazwischen", "Ke1 Rd2", "Kh8 Re8", "", "d2", "e2", 2, true},
    // Taking en passant empties two squares of the king's row: the rook behind
    // them gives check, though neither pawn was pinned alone.
    TFall{"EnPassantOeffnetDieReihe", "Ka5 Pd5 Ph2", "Kh8 Rh5 Pc7", "h2-h3 c7-c5", "d5", "c6", 2,
          false},
    TFall{"EnPassantOhneFesselung", "Ka4 Pd5 Ph2", "Kh8 Rh5 Pc7", "h2-h3 c7-c5", "d5", "c6", 2,
          true},
    TFall{"KoenigInsSchach", "Ke1", "Kh8 Rd8", "", "e1", "d1", 2, false},
    TFall{"KoenigNebenSchach", "Ke1", "Kh8 Rd8", "", "e1", "f1", 2, true},
    // Pieces.
    TFall{"Springer", "Ke1 Nb1", "Ke8", "", "b1", "c3", 2, true},
    TFall{"SpringerGerade", "Ke1 Nb1", "Ke8", "", "b1", "b3", 2, false},
    TFall{"LaeuferVersperrt", "Ke1 Bf1 Pe2", "Ke8", "", "f1", "d3", 2, false},
    TFall{"LaeuferGerade", "Ke1 Bf1", "Ke8", "", "f1", "f3", 2, false},
    TFall{"DameSchraeg", "Ke1 Qd1", "Ke8", "", "d1", "h5", 2, true},
    TFall{"DameGerade", "Ke1 Qd1", "Ke8", "", "d1", "d7", 2, true},
    TFall{"DameSpringerschritt", "Ke1 Qd1", "Ke8", "", "d1", "e3", 2, false},
    TFall{"TurmReichweite2DreiFelder", "Ke1 Ra1", "Ke8", "", "a1", "a4", 2, false,
          Reichweite2},
    TFall{"TurmReichweite2ZweiFelder", "Ke1 Ra1", "Ke8", "", "a1", "a3", 2, true,
          Reichweite2},
    TFall{"SpringerOhneReichweite", "Ke1 Nb1", "Ke8", "", "b1", "c3", 2, true,
          Reichweite1},
    // Castling: every square between king and partner must be safe, the
    // partner may be any unmoved piece.
    TFall{"RochadeKurz", "Ke1 Rh1", "Ke8", "", "e1", "g1", 2, true},
    TFall{"RochadeLang", "Ke1 Ra1", "Ke8", "", "e1", "c1", 2, true},
    TFall{"RochadeVersperrt", "Ke1 Rh1 Bf1", "Ke8", "", "e1", "g1", 2, false},
    TFall{"RochadeMitSpringer", "Ke1 Nh1", "Ke8", "", "e1", "g1", 2, true},
    TFall{"RochadeKoenigGezogen", "Ke1 Rh1", "Ke8", "e1-f1 e8-d8 f1-e1 d8-e8", "e1", "g1", 2, false},
    TFall{"RochadeTurmGezogen", "Ke1 Rh1", "Ke8", "h1-h2 e8-d8 h2-h1 d8-e8", "e1", "g1", 2, false},
    TFall{"RochadeFeldAngegriffen", "Ke1 Rh1", "Ke8 Rf8", "", "e1", "g1", 2, false},
    TFall{"RochadeImSchach", "Ke1 Rh1", "Ka8 Re7", "", "e1", "g1", 2, false},
    TFall{"RochadeB1Angegriffen", "Ke1 Ra1", "Ke8 Rb8", "", "e1", "c1", 2, false},
    TFall{"RochadeDreiFelder", "Ke1 Rh1", "Ke8", "", "e1", "h1", 2, false},
    // Two unmoved kings on one row, each the other's castling partner: testing
    // their castlings against each other must end (it would recurse for ever).
    // No castling counts as an attack on the squares a castling king passes;
    // g1 is attacked by the king on h1 itself.
    TFall{"RochadeKoenigeAufEinerReihe", "Ke1", "Kh1 Pa7", "", "e1", "g1", 2, false},
    TFall{"RochadeKoenigeAufEinerReiheAngriff", "Ke1", "Kh1 Pa7", "", "e1", "g1", 3, false}
), [](const ::testing::TestParamInfo<TFall>& info) { return std::string(info.param.name); });
// clang-format on

// 1.d3 a6 2.e3 a5: the victim square of d3-e4 holds the mover's own pawn, which
// is never taken (so the rows EnPassantEigenerBauer above are illegal).
TEST(Legalitaet, EnPassantNieDieEigeneFigur) {
    TTandemBrett spiel = Schachspiel();
    Spielen(spiel, "d2-d3 a7-a6 e2-e3 a6-a5");
    EXPECT_EQ(EnPassantFeld(spiel, spiel.bretter[0], Feld("d3"), Feld("e4"), {0, 1}), Feld("e3"));
    const TFigur bauer = FigurAufFeld(spiel, 0, Feld("d3"), false);
    EXPECT_EQ(EnPassantOpfer(spiel, spiel.bretter[0], bauer, Feld("d3"), Feld("e4"), {0, 1}, 2),
              nullptr);
}

TEST(Legalitaet, NurImLaufendenSpiel) {
    for (const TSpielPhase phase :
         {PhaseNichtGestartet, PhasePausiert, PhaseBeendet, PhaseKeinSpiel}) {
        TTandemBrett spiel = Schachspiel();
        spiel.phase = phase;
        const TZug zug = Zug(spiel, 0, "e2", "e4");
        const TFigur figur = FigurAufFeld(spiel, 0, Feld("e2"), false);
        for (uint8_t modus = 0; modus <= 3; ++modus) {
            EXPECT_FALSE(ZugPruefen(spiel, figur, zug, modus)) << int(phase) << " " << int(modus);
        }
    }
    TTandemBrett spiel = Schachspiel();
    spiel.bretter[0].beendet = true;
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, Zug(spiel, 0, "e2", "e4")));
}

// A move that names a board, piece, square or type that does not exist is illegal.
TEST(Legalitaet, UngueltigeAngabenSindIllegal) {
    const TTandemBrett spiel = Schachspiel();
    const TFigur bauer = FigurAufFeld(spiel, 0, Feld("e2"), false);
    const TZug gut = Zug(spiel, 0, "e2", "e4");
    ASSERT_TRUE(ZugPruefen(spiel, bauer, gut, 2));
    struct TVerdorben {
        const char* name;
        void (*aendern)(TZug&, TFigur&);
    };
    const TVerdorben faelle[] = {
        {"Brett 5", [](TZug& z, TFigur&) { z.von.brett = 5; }},
        {"Brett -1", [](TZug& z, TFigur&) { z.von.brett = -1; }},
        {"Zielbrett anders", [](TZug& z, TFigur&) { z.nach.brett = 1; }},
        {"Ziel ausserhalb", [](TZug& z, TFigur&) { z.nach.y = 8; }},
        {"Ziel negativ", [](TZug& z, TFigur&) { z.nach.x = -1; }},
        {"Zugart 0", [](TZug& z, TFigur&) { z.typ = 0; }},
        {"Zugart 9", [](TZug& z, TFigur&) { z.typ = 9; }},
        {"Slot ausserhalb", [](TZug&, TFigur& f) { f.slot = 500; }},
        {"Slot einer anderen Figur", [](TZug&, TFigur& f) { f.slot = 0; }},
        {"Besitzer ungueltig", [](TZug&, TFigur& f) { f.besitzer = 200; }},
        {"Figur auf anderem Brett", [](TZug&, TFigur& f) { f.brett = 3; }},
        {"Quelle nicht das Feld der Figur", [](TZug& z, TFigur&) { z.von.x = 0; }},
        {"Einsetzen einer Brettfigur", [](TZug& z, TFigur&) { z.typ = ZugArtEinsetzen; }},
    };
    for (const TVerdorben& f : faelle) {
        TZug zug = gut;
        TFigur figur = bauer;
        f.aendern(zug, figur);
        for (uint8_t modus = 0; modus <= 3; ++modus) {
            EXPECT_FALSE(ZugPruefen(spiel, figur, zug, modus)) << f.name << " " << int(modus);
        }
    }
    TZug leer = Zug(spiel, 0, "e4", "e5");
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, leer));
    leer.von.brett = 7;
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, leer));
}

// On a cylinder a target column off the board is wrapped round; one beyond
// 2^30 names no square (32-bit arithmetic would overflow there, wrapping the
// column or computing the step from it).
TEST(Legalitaet, ZylinderZielspalteWeitAusserhalb) {
    TSpielOptionen o;
    o.Zylinder = true;
    const TTandemBrett spiel = Schachspiel(o);
    ASSERT_TRUE(spiel.optionen.Zylinder);
    const TFigur springer = FigurAufFeld(spiel, 0, Feld("b1"), false);
    TZug zug = Zug(spiel, 0, "b1", "c3");
    ASSERT_TRUE(ZugPruefen(spiel, springer, zug, ModusSpieler));
    for (const int32_t x : {std::numeric_limits<int32_t>::max(),
                            std::numeric_limits<int32_t>::max() - 7,
                            std::numeric_limits<int32_t>::min(), -(int32_t{1} << 30), -9}) {
        zug.nach.x = x;
        for (uint8_t modus = 0; modus <= 3; ++modus) {
            EXPECT_FALSE(ZugPruefen(spiel, springer, zug, modus)) << x << " " << int(modus);
        }
        EXPECT_FALSE(ZugMoeglichAmFeld(spiel, zug)) << x;
        EXPECT_EQ(SchachNachZug(spiel, springer, zug), 0) << x;
    }
}

TEST(Legalitaet, SiebenReihenKeinDoppelschritt) {
    TSpielOptionen o;
    o.Laenge = 7;
    const TTandemBrett spiel = Schachspiel(o);
    EXPECT_TRUE(ZugMoeglichAmFeld(spiel, Zug(spiel, 0, "e2", "e3")));
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, Zug(spiel, 0, "e2", "e4")));
}

TEST(Legalitaet, Umwandlungslinie) {
    EXPECT_EQ(Umwandlungslinie({8, 8}, {0, 1}), 7);
    EXPECT_EQ(Umwandlungslinie({8, 8}, {0, -1}), 0);
    EXPECT_EQ(Umwandlungslinie({10, 8}, {1, 0}), 9);
    EXPECT_EQ(Umwandlungslinie({10, 8}, {-1, 0}), 0);
    EXPECT_TRUE(AufUmwandlungslinie({3, 7}, {8, 8}, {0, 1}));
    EXPECT_FALSE(AufUmwandlungslinie({7, 3}, {8, 8}, {0, 1}));
    EXPECT_TRUE(AufUmwandlungslinie({9, 3}, {10, 8}, {1, 0}));
}

TEST(Legalitaet, FigurWert) {
    TBrettKopf kopf;
    EXPECT_DOUBLE_EQ(FigurWert(kopf, Dame), 9.0);
    kopf.tandem = 1;
    EXPECT_DOUBLE_EQ(FigurWert(kopf, Turm), 4.85 - 2.1);
    kopf.viererschach = 1;
    EXPECT_DOUBLE_EQ(FigurWert(kopf, Bauer), 1.0 + 0.45 - 0.1);
    EXPECT_DOUBLE_EQ(FigurWert(kopf, 9), 0.0);
}

}  // namespace
}  // namespace zorvan::test
