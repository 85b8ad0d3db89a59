#include "rules/sitzordnung.h"

#include <gtest/gtest.h>

#include "rules/abfragen.h"
#include "rules/neuesspiel.h"
#include "testspiele.h"

namespace zorvan {
namespace {

using test::Spiel;
using test::Spieler;

std::vector<std::string> Namen(const TSpielerListe& liste) {
    std::vector<std::string> namen;
    for (const TSpieler& s : liste) namen.push_back(s.name);
    return namen;
}

std::vector<int> Teams(const TSpielerListe& liste) {
    std::vector<int> teams;
    for (const TSpieler& s : liste) teams.push_back(s.team);
    return teams;
}

TEST(SpielerMischen, SmallGeneratorGivesHandWorkedOrder) {
    // Keys 5, 3, 1 (x runs 5, 3, 1): ascending order is player 2, 1, 0.
    TZufallsGenerator g{0, 1, 5, 7};
    TSpielerListe liste = Spieler({0, 0, 0});
    SpielerMischen(g, liste);
    EXPECT_EQ(Namen(liste), (std::vector<std::string>{"P2", "P1", "P0"}));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(liste[static_cast<size_t>(k)].sitzNummer, k);
    EXPECT_EQ(g.x, 1u);
}

TEST(SpielerMischen, EqualKeysKeepListOrder) {
    // m = 1: every key is 0.
    TZufallsGenerator g{0, 1, 5, 1};
    TSpielerListe liste = Spieler({0, 0, 0, 0});
    SpielerMischen(g, liste);
    EXPECT_EQ(Namen(liste), (std::vector<std::string>{"P0", "P1", "P2", "P3"}));
}

TEST(SpielerMischen, OnePlayerStaysButGeneratorAdvancesOnce) {
    TZufallsGenerator g{0, 1, 5, 7};
    TSpielerListe liste = Spieler({3});
    SpielerMischen(g, liste);
    EXPECT_EQ(Namen(liste), (std::vector<std::string>{"P0"}));
    EXPECT_EQ(g.x, 5u);
    TSpielerListe leer;
    SpielerMischen(g, leer);
    EXPECT_EQ(g.x, 5u);
}

struct TAusgleich {
    const char* name;
    std::vector<int> teams;
    std::vector<bool> computer;
    bool nurComputer;
    std::vector<int> danach;
};

class TeamsAusgleichenTabelle : public testing::TestWithParam<TAusgleich> {};

TEST_P(TeamsAusgleichenTabelle, BalancesByMovingFirstPlayers) {
    const TAusgleich& fall = GetParam();
    TSpielerListe liste = Spieler(fall.teams, fall.computer);
    TeamsAusgleichen(liste, fall.nurComputer);
    EXPECT_EQ(Teams(liste), fall.danach);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TeamsAusgleichenTabelle,
    testing::Values(
        // 4, 1, 1 -> 2, 2, 2: the first team-1 player to team 2, the next to team 3.
        TAusgleich{"VierEinsEins", {1, 1, 1, 1, 2, 3}, {}, false, {2, 3, 1, 1, 2, 3}},
        // Players without a team are never moved.
        TAusgleich{"OhneTeamBleibt", {0, 1, 1, 1, 0, 2}, {}, false, {0, 2, 1, 1, 0, 2}},
        // Computers only: the first computer of the large team moves.
        TAusgleich{"NurComputer", {1, 1, 1, 2}, {false, false, true, false}, true, {1, 1, 2, 2}},
        TAusgleich{"KeinComputer", {1, 1, 1, 2}, {}, true, {1, 1, 1, 2}},
        // One team only, or a difference below 2: nothing happens.
        TAusgleich{"EinTeam", {1, 1, 1}, {}, false, {1, 1, 1}},
        TAusgleich{"Knapp", {1, 1, 2}, {}, false, {1, 1, 2}},
        // 5, 1, 1: d runs 4, 3, 1.
        TAusgleich{"FuenfEinsEins", {1, 1, 1, 1, 1, 2, 3}, {}, false, {2, 3, 1, 1, 1, 2, 3}}),
    [](const testing::TestParamInfo<TAusgleich>& info) { return std::string(info.param.name); });

TEST(TeamsVerzahnen, TeamZeroFirstThenRoundAndRound) {
    TSpielerListe liste = Spieler({1, 0, 2, 1, 0, 1});
    TeamsVerzahnen(liste);
    // t0: P1, t1: P0, t2: P2, t3 empty, t0: P4, t1: P3, t2 out, t1: P5.
    EXPECT_EQ(Namen(liste), (std::vector<std::string>{"P1", "P0", "P2", "P4", "P3", "P5"}));
}

TEST(TeamsBilden, GroupsByTeamInListOrder) {
    TTeamListe teams;
    EXPECT_EQ(TeamsBilden(teams, Spieler({2, 0, 2, -1})), 2);
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(Namen(teams[0]), (std::vector<std::string>{"P1", "P3"}));  // -1 counts as no team
    EXPECT_TRUE(teams[1].empty());
    EXPECT_EQ(Namen(teams[2]), (std::vector<std::string>{"P0", "P2"}));
}

struct TSitz {
    int brett;
    int farbe;
};

std::vector<TSitz> Sitze(const TTandemBrett& spiel) {
    std::vector<TSitz> sitze;
    for (const TSpieler& s : spiel.spieler) sitze.push_back({s.brett, s.farbe});
    return sitze;
}

bool operator==(const TSitz& a, const TSitz& b) {
    return a.brett == b.brett && a.farbe == b.farbe;
}

TEST(SpielerVerteilen, TwoTeamsOnTwoSeatBoards) {
    const TTandemBrett spiel = Spiel(TSpielOptionen{}, Spieler({1, 1, 2, 2}));
    // Interleaved P0, P2, P1, P3: partners play opposite colours on neighbouring boards.
    EXPECT_EQ(spiel.bretter[0].sitze, (TSpielerIndexListe{0, 2}));
    EXPECT_EQ(spiel.bretter[1].sitze, (TSpielerIndexListe{1, 3}));
    EXPECT_EQ(Sitze(spiel), (std::vector<TSitz>{{0, 0}, {1, 1}, {0, 1}, {1, 0}}));
    EXPECT_EQ(spiel.spieler[1].richtung, (TPunkt{0, -1}));
    EXPECT_EQ(spiel.bretter[1].amZug, 3);  // colour 0 opens
}

TEST(SpielerVerteilen, FivePlayersGiveSeatsTwoTwoOne) {
    const TTandemBrett spiel = Spiel(TSpielOptionen{}, Spieler({0, 0, 0, 0, 0}));
    ASSERT_EQ(spiel.bretter.size(), 3u);
    EXPECT_EQ(spiel.bretter[0].sitzAnzahl, 2);
    EXPECT_EQ(spiel.bretter[1].sitzAnzahl, 2);
    EXPECT_EQ(spiel.bretter[2].sitzAnzahl, 1);
    // The lone player has colour 0 here; the colour count covers his colour.
    EXPECT_EQ(spiel.bretter[2].farbAnzahl, 1);
    EXPECT_EQ(spiel.bretter[2].sitzPunkte.size(), 1u);
}

TEST(SpielerVerteilen, ExchangedColoursButNotOnOneSeatBoards) {
    TSpielOptionen o;
    o.FarbenUmkehren = 1;
    const TTandemBrett spiel = Spiel(o, Spieler({0, 0, 0}));
    EXPECT_EQ(Sitze(spiel), (std::vector<TSitz>{{0, 1}, {0, 0}, {1, 1}}));
    EXPECT_EQ(spiel.bretter[0].amZug, 1);
}

TEST(SpielerVerteilen, SeatNumbersFromElsewhereAreRenumbered) {
    TSpielerListe liste = Spieler({0, 0, 0, 0});
    liste[0].sitzNummer = 99;
    liste[1].sitzNummer = -4;
    liste[3].sitzNummer = 0;
    const TTandemBrett spiel = Spiel(TSpielOptionen{}, liste);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(spiel.spieler[static_cast<size_t>(k)].sitzNummer, k);
    EXPECT_EQ(spiel.bretter[0].sitze, (TSpielerIndexListe{0, 1}));
    EXPECT_EQ(spiel.bretter[1].sitze, (TSpielerIndexListe{2, 3}));
}

TSpielOptionen Vierer(uint8_t aufstellung = 0) {
    TSpielOptionen o;
    o.Viererschach = true;
    o.Aufstellung = aufstellung;
    o.Breite = 12;
    o.Laenge = 12;
    return o;
}

TEST(SpielerVerteilen, SevenPlayersFourPerBoardLeaveAColourGap) {
    const TTandemBrett spiel = Spiel(Vierer(), Spieler({1, 2, 1, 2, 1, 2, 1}));
    ASSERT_EQ(spiel.bretter.size(), 2u);
    // Board 0: colours 0, 1, 2, 3. Board 1 (three seats): team 1 has used colours 0
    // and 2, team 2 colours 1 and 3, so P4 takes 1, P5 takes 0, P6 takes 3.
    EXPECT_EQ(Sitze(spiel),
              (std::vector<TSitz>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 0}, {1, 3}}));
    const TBrett& brett = spiel.bretter[1];
    EXPECT_EQ(brett.sitzAnzahl, 3);
    EXPECT_EQ(brett.farbAnzahl, 4);
    EXPECT_EQ(brett.amZug, 5);
    EXPECT_EQ(brett.rundenFarbe, 0);
    EXPECT_EQ(SpielerMitFarbe(spiel, 1, 2), -1);
    // Every seated army is on the board: three armies of sixteen.
    EXPECT_EQ(test::Steine(brett).size(), 48u);
    for (int i = 4; i < 7; ++i) {
        EXPECT_NE(spiel.spieler[static_cast<size_t>(i)].koenigsFeld, (TPunkt{-1, -1})) << i;
    }
}

TEST(NaechsteFarbe, SkipsTheUnseatedColour) {
    TTandemBrett spiel = Spiel(Vierer(), Spieler({1, 2, 1, 2, 1, 2, 1}));
    // The turn goes 0 -> 1 -> 3 -> 0; (colour + 1) mod 3 would give 0 -> 1 -> 2
    // (nobody) and colour 3 would never move.
    struct {
        int amZug;
        int naechste;
    } const tabelle[] = {{5, 1}, {4, 3}, {6, 0}};
    for (const auto& zeile : tabelle) {
        spiel.bretter[1].amZug = zeile.amZug;
        EXPECT_EQ(NaechsteFarbe(spiel, 1), zeile.naechste) << zeile.amZug;
    }
    // A full board and a two-player board count on as before.
    spiel.bretter[0].amZug = 3;
    EXPECT_EQ(NaechsteFarbe(spiel, 0), 0);
    spiel.bretter[0].amZug = 1;
    EXPECT_EQ(NaechsteFarbe(spiel, 0), 2);
}

struct TNebeneinander {
    int spielerAnzahl;
    std::vector<int> positionen;
};

TEST(RichtungenSetzen, SideBySideSharesTheLongSides) {
    const TNebeneinander tabelle[] = {{4, {1, 1, 2, 2}}, {3, {1, 0, 2}}, {2, {0, 0}}, {1, {0}}};
    for (const TNebeneinander& fall : tabelle) {
        TSpielOptionen o = Vierer(3);
        o.Laenge = 8;
        o.Breite = 16;
        const TTandemBrett spiel =
            Spiel(o, Spieler(std::vector<int>(static_cast<size_t>(fall.spielerAnzahl), 0)));
        for (size_t k = 0; k < spiel.spieler.size(); ++k) {
            const TSpieler& s = spiel.spieler[k];
            EXPECT_EQ(s.armeePosition, fall.positionen[k]) << fall.spielerAnzahl << " seat " << k;
            EXPECT_EQ(s.richtung, (k % 2 == 0 ? TPunkt{0, 1} : TPunkt{0, -1}));
        }
    }
}

TEST(RichtungenSetzen, FourPlayerDirectionsFollowColours) {
    const TTandemBrett spiel = Spiel(Vierer(), Spieler({0, 0, 0, 0}));
    const TPunkt erwartet[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(spiel.spieler[k].richtung, erwartet[spiel.spieler[k].farbe]);
        EXPECT_EQ(spiel.spieler[k].armeePosition, 0);
    }
}

}  // namespace
}  // namespace zorvan

namespace zorvan {
namespace {

TEST(FarbenTauschen, ColourCountFollowsTheExchangedColours) {
    // Three seats with colours 0, 1, 2 become 1, 0, 3: the colour count grows to
    // 4, since at 3 colour 3 would lie outside it.
    TSpielOptionen o = Vierer();
    o.FarbenUmkehren = 1;
    const TTandemBrett drei = Spiel(o, Spieler({0, 0, 0}));
    EXPECT_EQ(Sitze(drei), (std::vector<TSitz>{{0, 1}, {0, 0}, {0, 3}}));
    EXPECT_EQ(drei.bretter[0].farbAnzahl, 4);
    EXPECT_EQ(drei.bretter[0].amZug, 1);  // colour 0 opens, colour 1 and 3 follow
    EXPECT_EQ(NaechsteFarbe(drei, 0), 1);
    // Seven players: board 1 had colours 1, 0, 3 and now has 0, 1, 2.
    const TTandemBrett sieben = Spiel(o, Spieler({1, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(sieben.bretter[1].farbAnzahl, 3);
}

}  // namespace
}  // namespace zorvan
