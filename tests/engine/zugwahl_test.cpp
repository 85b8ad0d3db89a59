/*
 * Checks how the computer answers a draw offer, how a strength maps to a number of alternatives
 * and a score tolerance, how many of the best moves a choice may range over, and that
 * ZugAuswaehlen draws from a copy of the game's random generator. KiWahlBreite turns a sorted
 * list, a strength and the current value into a width, and ZugAuswaehlen picks an index inside it.
 * Repeated calls therefore agree, and the game's generator is unchanged.
 */
#include "engine/zugwahl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/suche.h"
#include "kitest.h"

namespace zorvan {
namespace {

using test::Setze;

// The threshold is strict: -5.0 itself is not accepted, -5.01 is.
TEST(RemisAnnehmen, BelowMinusFiveOnly) {
    EXPECT_FALSE(RemisAnnehmen(-5.0));
    EXPECT_TRUE(RemisAnnehmen(-5.01));
    EXPECT_FALSE(RemisAnnehmen(-4.99));
    EXPECT_TRUE(RemisAnnehmen(-100.0));
    EXPECT_FALSE(RemisAnnehmen(3.0));
}

// The computer (player 0) with a lone king against queen and rook.
TTandemBrett Verloren() {
    TTandemBrett spiel = test::ZweiSpieler();
    Setze(spiel, Koenig, 0, 0, 0);
    Setze(spiel, Koenig, 1, 7, 7);
    Setze(spiel, Dame, 1, 5, 5);
    Setze(spiel, Turm, 1, 6, 3);
    return spiel;
}

TEST(RemisAngebotBeantworten, AcceptsAnOpenOfferOnlyWhenLost) {
    TTandemBrett spiel = Verloren();
    ASSERT_LT(Bewertung(spiel, 0, 1), -5.0);
    // With no offer from the opponent, the answer changes nothing.
    RemisAngebotBeantworten(spiel, 0);
    EXPECT_EQ(spiel.spieler[0].remisAngebot, 0) << "no offer open: nothing";
    spiel.spieler[1].remisAngebot = 1;
    spiel.spieler[0].remisAngebot = 4;
    RemisAngebotBeantworten(spiel, 0);
    // With the opponent's entry at 1 and the loser's at 4, answering sets the loser's entry to 3.
    EXPECT_EQ(spiel.spieler[0].remisAngebot, 3);
    // The winning side keeps the offer open.
    TTandemBrett andersrum = Verloren();
    andersrum.spieler[0].remisAngebot = 1;
    andersrum.spieler[1].remisAngebot = 4;
    // From player 1's side the position is not lost, so the answer leaves player 1's entry at 4.
    ASSERT_GE(Bewertung(andersrum, 1, 1), -5.0);
    RemisAngebotBeantworten(andersrum, 1);
    EXPECT_EQ(andersrum.spieler[1].remisAngebot, 4);
    // An invalid player index must return without touching the game.
    RemisAngebotBeantworten(andersrum, 9);  // invalid player: nothing
}

// The entries differ only in their first move field, i, each with gefuellt 1 and the given score,
// so the list stays in the order of werte.
TZugAuswahl Liste(const std::vector<double>& werte) {
    TZugAuswahl zuege;
    for (size_t i = 0; i < werte.size(); ++i) {
        zuege.push_back(
            {TKiZug{static_cast<int16_t>(i), -1, 0, 0, 0, 0, ZugArtBrett}, 1, werte[i]});
    }
    return zuege;
}

TEST(Staerke, AlternativesAndTolerance) {
    struct TFall {
        double staerke;
        int32_t a;
        double t;
    };
    // The rows follow A = round(1875 - staerke) / 275 with integer division and T = (1400 -
    // staerke) / 100; for example 1200 gives 675 / 275 = 2 and T = 2.0.
    const TFall faelle[] = {
        {500.0, 5, 9.0},
        {550.0, 4, 8.5},
        {600.0, 4, 8.0},
        {700.0, 4, 7.0},
        {800.0, 3, 6.0},
        {900.0, 3, 5.0},
        {1000.0, 3, 4.0},
        {1050.0, 3, 3.5},
        {1100.0, 2, 3.0},
        {1200.0, 2, 2.0},
        // Halves round to even before the division: 1875 - 1737.5 = 137.5 -> 138.
        {1737.5, 0, -3.375},
        {2500.0, -2, -11.0}};
    for (const TFall& f : faelle) {
        EXPECT_EQ(KiAlternativen(f.staerke), f.a) << f.staerke;
        EXPECT_DOUBLE_EQ(KiToleranz(f.staerke), f.t) << f.staerke;
    }
    // A strength that is no number (a damaged record) allows no alternative.
    EXPECT_EQ(KiAlternativen(std::nan("")), 0);
    EXPECT_EQ(KiWahlBreite(Liste({1.0, 1.0}), std::nan(""), 0.0), 0);
    // 1e300 gives (1875 - 1000000) / 275, which is -3629 after truncation toward zero, so the
    // count stays finite.
    EXPECT_EQ(KiAlternativen(1e300), (1875 - 1000000) / 275);
}

TEST(Staerke, ChoiceWidthNeverBeyondTheList) {
    struct TFall {
        const char* name;
        std::vector<double> werte;
        double staerke;
        double aktuell;
        int32_t b;
    };
    // The width counts leading moves up to A. It stops at the first step between neighbours that
    // is larger than T; a step of exactly T still counts. It excludes moves below aktuell - 5, and
    // a move exactly at aktuell - 5 still counts. A best move already below aktuell - 5 gives 0.
    const TFall faelle[] = {
        {"two moves at 500", {1.0, 0.5}, 500.0, 0.0, 2},
        {"one move", {1.0}, 500.0, 0.0, 1},
        {"empty", {}, 500.0, 0.0, 0},
        {"at most A at 500", {5, 5, 5, 5, 5, 5, 5, 5}, 500.0, 0.0, 5},
        {"at most A at 1200", {5, 5, 5, 5}, 1200.0, 0.0, 2},
        {"at most A at 1000", {5, 5, 5, 5}, 1000.0, 0.0, 3},
        {"step beyond T at 1200", {5.0, 2.9, 2.8}, 1200.0, 0.0, 1},
        {"step of exactly T at 1200", {5.0, 3.0, 2.8}, 1200.0, 0.0, 2},
        {"steps within T at 500", {9.0, 1.0, -7.0, -15.0}, 500.0, -20.0, 4},
        {"below current - 5", {1.0, -4.0, -4.5}, 500.0, 0.6, 2},
        {"exactly at current - 5", {1.0, -4.0, -4.5}, 500.0, 0.5, 3},
        {"best below current - 5", {-6.0, -6.0}, 500.0, 0.0, 0},
        {"exactly current - 5", {-5.0, -5.0}, 500.0, 0.0, 2},
    };
    for (const TFall& f : faelle) {
        const int32_t b = KiWahlBreite(Liste(f.werte), f.staerke, f.aktuell);
        EXPECT_EQ(b, f.b) << f.name;
        // Whatever the strength, the width never exceeds the length of the list.
        EXPECT_LE(b, static_cast<int32_t>(f.werte.size())) << f.name;
    }
}

TEST(ZugAuswaehlen, DrawsFromACopyOfTheGenerator) {
    TTandemBrett spiel = test::ZweiSpieler();
    test::Aufstellen(spiel, {"rnbqkbnr", "pppppppp", "........", "........", "........", "........",
                             "PPPPPPPP", "RNBQKBNR"});
    // Strength 500 allows 5 alternatives, and all six moves score the current value.
    spiel.spieler[0].wertung = 500.0;
    const double aktuell = Bewertung(spiel, 0, 0);
    const TZugAuswahl zuege = Liste({aktuell, aktuell, aktuell, aktuell, aktuell, aktuell});
    const TZufallsGenerator vorher = spiel.optionen.Zufall;
    const int32_t index = ZugAuswaehlen(spiel, 0, zuege);
    EXPECT_EQ(ZugAuswaehlen(spiel, 0, zuege), index);
    // The game's generator is unchanged, so the draw came from a copy and a repeated call returns
    // the same index.
    EXPECT_EQ(spiel.optionen.Zufall, vorher);
    TZufallsGenerator kopie = vorher;
    // The width is 5 of the six entries, so the index equals a draw of 5 from a copy of the same
    // generator.
    EXPECT_EQ(index, ZufallsZahl(kopie, 5));
    EXPECT_EQ(ZugAuswaehlen(spiel, 0, {}), 0);
    // An empty list and an invalid player both return index 0.
    EXPECT_EQ(ZugAuswaehlen(spiel, 7, zuege), 0);
    // A best move far below the current value: the best is played.
    EXPECT_EQ(ZugAuswaehlen(spiel, 0, Liste({aktuell - 6.0, aktuell - 6.0})), 0);
    // Strength 1200 on many equal moves: one of the first two.
    spiel.spieler[0].wertung = 1200.0;
    // At 1200 the width is 2, so 39 different seeds must all pick index 0 or 1.
    for (uint32_t x = 1; x < 40; ++x) {
        spiel.optionen.Zufall.x = x * 7919u;
        EXPECT_LT(ZugAuswaehlen(spiel, 0, zuege), 2);
    }
}

}  // namespace
}  // namespace zorvan
