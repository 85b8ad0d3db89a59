// The lobby of a local game and the own seat in the match built from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/eintraege.h"
#include "lobby/einzelspiel.h"
#include "rules/neuesspiel.h"

namespace zorvan {
namespace {

// Expected view of one lobby entry, compared field by field against the entries that
// EinzelspielEintraege builds.
struct Eintrag {
    std::string name;
    int32_t id;
    int32_t team;
    bool computer;
};

// A single profile at index 0 with its own code and rating 1111. StandardCode is set to a
// different value, so each check can tell whether the profile's code or the fallback was used.
void AnnaAnlegen(TAnwendungsKontext& k) {
    k.Profilliste.push_back({"Anna", "ANNACODE0123456789abcdefghijklmn", 7, 1111.0});
    k.ProfilIndex = 0;
    k.StandardCode = "STANDARD";
}

// Human entries are named "Anna", "Anna1", "Anna2" and get ids from 0. Computers get ids after one
// gap: 3 humans give ids 4 and 5, and no humans give id 1. With computers present, all humans are
// on team 1 and the computers take 2, 1, and so on. Without computers, the humans cycle through
// the team count.
TEST(Einzelspiel, EintraegeTabelle) {
    struct Fall {
        int32_t bretter;
        int32_t computer;  // ComputerAnzahl of the options and the count field
        int32_t teams;
        std::vector<Eintrag> erwartet;
        int32_t brettAnzahl;
    };
    // In every case the expected BrettAnzahl is half the entry count rounded up: 3 entries give 2,
    // 5 give 3, 1 gives 1. A negative board count gives no entries and 0 boards.
    const std::vector<Fall> faelle{
        {3, 0, 2, {{"Anna", 0, 1, false}, {"Anna1", 1, 2, false}, {"Anna2", 2, 1, false}}, 2},
        {3,
         2,
         2,
         {{"Anna", 0, 1, false},
          {"Anna1", 1, 1, false},
          {"Anna2", 2, 1, false},
          {"Computer1", 4, 2, true},
          {"Computer2", 5, 1, true}},
         3},
        {4,
         0,
         3,
         {{"Anna", 0, 1, false},
          {"Anna1", 1, 2, false},
          {"Anna2", 2, 3, false},
          {"Anna3", 3, 1, false}},
         2},
        {1, 0, 2, {{"Anna", 0, 1, false}}, 1},
        {0, 1, 2, {{"Computer1", 1, 2, true}}, 1},  // no human entry, only the computer
        {-5, 0, 2, {}, 0},
    };
    for (const Fall& f : faelle) {
        TAnwendungsKontext k;
        AnnaAnlegen(k);
        k.SpielOptionen.ComputerAnzahl = f.computer;
        k.SpielOptionen.TeamAnzahl = static_cast<uint8_t>(f.teams);
        k.SpielOptionen.Spielstaerke = 1000;
        // The nine leftover entries must be dropped, so the size check proves the lobby was
        // rebuilt rather than appended to.
        k.LobbyListe.resize(9);  // an old lobby is replaced
        const int32_t n = EinzelspielEintraege(k, f.bretter, f.computer);
        ASSERT_EQ(k.LobbyListe.size(), f.erwartet.size()) << f.bretter << "/" << f.computer;
        EXPECT_EQ(n, static_cast<int32_t>(f.erwartet.size()));
        for (size_t i = 0; i < f.erwartet.size(); ++i) {
            const TLobbySpieler& e = k.LobbyListe[i];
            EXPECT_EQ(e.name, f.erwartet[i].name);
            EXPECT_EQ(e.id, f.erwartet[i].id) << e.name;
            EXPECT_EQ(e.team, f.erwartet[i].team) << e.name;
            EXPECT_EQ(e.computer, f.erwartet[i].computer) << e.name;
            // Computers take Spielstaerke (1000) as their rating. Humans carry the profile's code
            // and rating, not StandardCode.
            if (e.computer) {
                EXPECT_EQ(e.wertung, 1000.0);
            } else {
                EXPECT_EQ(e.code, "ANNACODE0123456789abcdefghijklmn");
                EXPECT_EQ(e.wertung, 1111.0);
            }
        }
        EXPECT_EQ(k.SpielOptionen.BrettAnzahl, f.brettAnzahl) << f.bretter << "/" << f.computer;
    }
}

// Humans are placed first and computers only fill what is left. In each case humans plus machines
// equal 127: 120 boards with 256 computers give 120 and 7, and 2 boards give 2 and 125. So
// BrettAnzahl is 64 each time.
TEST(Einzelspiel, HoechstensSoVieleEintraegeWieDasSpielSpielerFasst) {
    struct Fall {
        int32_t bretter;
        int32_t computer;
        int32_t menschen;
        int32_t maschinen;
    };
    const std::vector<Fall> faelle{
        {1000000, 3, 127, 0}, {120, 256, 120, 7}, {127, 0, 127, 0}, {2, 256, 2, 125}};
    for (const Fall& f : faelle) {
        TAnwendungsKontext k;
        AnnaAnlegen(k);
        k.SpielOptionen.ComputerAnzahl = f.computer;
        EXPECT_EQ(EinzelspielEintraege(k, f.bretter, f.computer), SpielerMaximum);
        int32_t menschen = 0;
        int32_t maschinen = 0;
        for (const TLobbySpieler& e : k.LobbyListe) (e.computer ? maschinen : menschen)++;
        EXPECT_EQ(menschen, f.menschen);
        EXPECT_EQ(maschinen, f.maschinen);
        EXPECT_EQ(k.SpielOptionen.BrettAnzahl, 64);
    }
}

TEST(Einzelspiel, EigenerPlatzIstDerProfilnameSelbst) {
    TAnwendungsKontext k;
    AnnaAnlegen(k);
    k.SpielOptionen.ComputerAnzahl = 0;
    // Because seats are shuffled, the own seat is reached through spielerIndex and never by
    // position.
    k.SpielOptionen.Durchmischen = true;  // seats may come in any order
    EinzelspielEintraege(k, 3, 0);
    LokalesSpielStarten(k);
    ASSERT_EQ(k.Spiel.spieler.size(), 3u);
    ASSERT_NE(k.EigeneIdentitaet.spielerIndex, KeinSpieler);
    const TSpieler& eigener = k.Spiel.spieler[k.EigeneIdentitaet.spielerIndex];
    EXPECT_EQ(k.EigeneIdentitaet.name, "Anna");
    EXPECT_EQ(eigener.name, "Anna");
    EXPECT_EQ(k.EigeneIdentitaet.brett, eigener.brett);
    EXPECT_EQ(k.EigeneIdentitaet.team, eigener.team);
    EXPECT_EQ(k.EigeneIdentitaet.lobbyId, 0);
    // Starting the local game copies the profile's code into StandardCode.
    EXPECT_EQ(k.StandardCode, "ANNACODE0123456789abcdefghijklmn")
        << "the fallback follows the profile";
    EXPECT_EQ(k.Spiel.optionen.ComputerAnzahl, 0);
}

// The own seat is found by code, not by name. The foreign "Anna" has another code, so index 1,
// "~Anna", is chosen.
TEST(Einzelspiel, EigenerPlatzImNetzEnthaeltDenNamen) {
    TAnwendungsKontext k;
    AnnaAnlegen(k);
    k.Netzmodus = NetzSpiel;
    TSpieler fremd;
    fremd.name = "Anna";
    fremd.code = "FREMD";
    TSpieler eigen;
    eigen.name = "~Anna";
    eigen.code = "ANNACODE0123456789abcdefghijklmn";
    eigen.team = 2;
    eigen.brett = 1;
    eigen.lobbyId = 258;
    k.Spiel.spieler = {fremd, eigen};
    lEseaktivitaet(k);
    EXPECT_EQ(k.EigeneIdentitaet.spielerIndex, 1);
    EXPECT_EQ(k.EigeneIdentitaet.name, "~Anna");
    // 258 is 0x102, so keeping only the low byte gives 2.
    EXPECT_EQ(k.EigeneIdentitaet.lobbyId, 2) << "low byte of the id";
    EXPECT_EQ(k.EigeneIdentitaet.team, 2);

    // Nobody with the own code: no seat, the other fields stay.
    k.Spiel.spieler = {fremd};
    // Searching again with no matching code sets spielerIndex to KeinSpieler, but it does not
    // clear the name found before.
    lEseaktivitaet(k);
    EXPECT_EQ(k.EigeneIdentitaet.spielerIndex, KeinSpieler);
    EXPECT_EQ(k.EigeneIdentitaet.name, "~Anna");
}

// The seed is the generator's x state, and its m must be at least 500000000.
TEST(Einzelspiel, NeueSaatSetztStartwert) {
    TSpielOptionen o;
    NeueSpielSaat(o);
    EXPECT_EQ(o.Startwert, o.Zufall.x);
    EXPECT_GE(o.Zufall.m, 500000000u);
}

}  // namespace
}  // namespace zorvan
