// Lobby entries: adding, renaming on a clash, dropping by connection and by
// code, reordering and the match's player list.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "lobby/eintraege.h"

namespace zorvan {
namespace {

std::vector<std::string> SichtbareNamen(const TLobbyListe& liste) {
    std::vector<std::string> namen;
    for (int32_t i : ListenReihenfolge(liste)) {
        if (liste[static_cast<size_t>(i)].benutzt)
            namen.push_back(liste[static_cast<size_t>(i)].name);
    }
    return namen;
}

TLobbyListe Liste(const std::vector<std::string>& namen) {
    TLobbyListe liste;
    for (size_t i = 0; i < namen.size(); ++i)
        namehinzufuegen(liste, namen[i], static_cast<int32_t>(i));
    return liste;
}

TEST(LobbyEintraege, NeuerEintragIstVollstaendigUndTeamsWechseln) {
    TLobbyListe liste;
    EXPECT_EQ(namehinzufuegen(liste, "Anna", 0), 0);
    EXPECT_EQ(namehinzufuegen(liste, "Bert", 1), 1);
    EXPECT_EQ(namehinzufuegen(liste, "Cleo", 2), 2);
    ASSERT_EQ(liste.size(), 3u);
    const std::vector<int32_t> teams{1, 2, 1};
    for (size_t i = 0; i < liste.size(); ++i) {
        const TLobbySpieler& e = liste[i];
        EXPECT_TRUE(e.benutzt);
        EXPECT_EQ(e.team, teams[i]);
        EXPECT_EQ(e.reihenfolge, static_cast<int32_t>(i));
        EXPECT_FALSE(e.bereit || e.zuschauer || e.computer);
        EXPECT_EQ(e.wertung, 0.0);
        ASSERT_EQ(e.code.size(), 32u);
        for (char c : e.code) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << e.code;
    }
    EXPECT_NE(liste[0].code, liste[1].code);
}

TEST(LobbyEintraege, AbgewieseneEintraegeAendernNichts) {
    struct Fall {
        const char* was;
        std::string name;
        int32_t id;
    };
    const std::vector<Fall> faelle{
        {"negative id", "Dora", -1},
        {"id taken by a used entry", "Dora", 1},
        {"same name at position id", "Bert", 1},
    };
    for (const Fall& f : faelle) {
        TLobbyListe liste = Liste({"Anna", "Bert"});
        const TLobbyListe vorher = liste;
        EXPECT_EQ(namehinzufuegen(liste, f.name, f.id), -1) << f.was;
        EXPECT_EQ(liste, vorher) << f.was;
    }
}

TEST(LobbyEintraege, GleicherNameBekommtTildeDavor) {
    TLobbyListe liste = Liste({"Anna", "Anna", "Anna"});
    EXPECT_EQ(SichtbareNamen(liste), (std::vector<std::string>{"Anna", "~Anna", "~~Anna"}));
    // Case matters: "anna" is another name.
    namehinzufuegen(liste, "anna", 3);
    EXPECT_EQ(liste.back().name, "anna");
}

TEST(LobbyEintraege, VerbindungsendeSenktDieHoeherenIds) {
    TLobbyListe liste = Liste({"Host", "Bert", "Cleo"});
    EinerWEnigerBehandeln(liste, 1);
    EXPECT_FALSE(IndexVorhanden(liste, 2));
    EXPECT_EQ(Nameliefern(liste, 1), "Cleo");
    EXPECT_EQ(Nameliefern(liste, 0), "Host");
    EXPECT_EQ(IndexZuCI(liste, 1), 2);
    EXPECT_EQ(SpielerAnzahlBestimmen(liste), 2);
    // An id nobody has changes nothing.
    const TLobbyListe vorher = liste;
    EinerWEnigerBehandeln(liste, 7);
    EXPECT_EQ(liste, vorher);
}

TEST(LobbyEintraege, RueckkehrNachAbbruchUnterAlterIdUndAltemNamen) {
    // Bert (id 1) loses his connection; the next connection is again index 1 and
    // he comes back as "Bert". His old, unused entry at position 1 must not refuse
    // him, and he gets his plain name back.
    TLobbyListe liste = Liste({"Host", "Bert"});
    EinerWEnigerBehandeln(liste, 1);
    const int32_t index = namehinzufuegen(liste, "Bert", 1);
    ASSERT_GE(index, 0);
    EXPECT_EQ(liste[static_cast<size_t>(index)].name, "Bert");
    EXPECT_EQ(Nameliefern(liste, 1), "Bert");
    EXPECT_EQ(SichtbareNamen(liste), (std::vector<std::string>{"Host", "Bert"}));
}

TEST(LobbyEintraege, UnbenutzteEintraegeFallenBeimHinzufuegenWeg) {
    // A lobby with many departures keeps only the used entries, in their order.
    TLobbyListe liste = Liste({"Host", "A", "B", "C"});
    for (int runde = 0; runde < 50; ++runde) {
        EinerWEnigerBehandeln(liste, 2);
        ASSERT_GE(namehinzufuegen(liste, "Neu" + std::to_string(runde), 3), 0);
    }
    EXPECT_EQ(liste.size(), 4u);
    EXPECT_EQ(SichtbareNamen(liste), (std::vector<std::string>{"Host", "A", "Neu48", "Neu49"}));
    std::set<int32_t> reihenfolgen;
    for (const TLobbySpieler& e : liste) reihenfolgen.insert(e.reihenfolge);
    EXPECT_EQ(reihenfolgen.size(), liste.size()) << "every entry keeps its own place";
}

TEST(LobbyEintraege, LoeschenNachCodeMachtNameUndCodeUnkenntlich) {
    TLobbyListe liste = Liste({"Anna", "Bert"});
    const std::string code = liste[1].code;
    spielerloeschen(liste, code);
    EXPECT_FALSE(liste[1].benutzt);
    EXPECT_NE(liste[1].code, code);
    EXPECT_NE(liste[1].name, "Bert");
    EXPECT_FALSE(codevorhanden(liste, code));
    EXPECT_FALSE(namevorhanden(liste, "Bert"));
    EXPECT_TRUE(nameexaktvorhanden(liste, 0, "Anna"));
    EXPECT_FALSE(nameexaktvorhanden(liste, 2, "Anna"));
    EXPECT_FALSE(nameexaktvorhanden(liste, -1, "Anna"));
    // A new player with the old name gets the plain name.
    const int32_t index = namehinzufuegen(liste, "Bert", 2);
    EXPECT_EQ(liste[static_cast<size_t>(index)].name, "Bert");
}

TEST(LobbyEintraege, VerschiebenTabelle) {
    struct Fall {
        int32_t zeile;
        int32_t richtung;
        std::vector<std::string> danach;
        bool bewegt;
    };
    const std::vector<Fall> faelle{
        {0, 0, {"A", "B", "C", "D"}, false},  // first entry up
        {3, 1, {"A", "B", "C", "D"}, false},  // last entry down
        {1, 0, {"B", "A", "C", "D"}, true},
        {1, 1, {"A", "C", "B", "D"}, true},
        {2, 1, {"A", "B", "D", "C"}, true},
        {2, 0, {"A", "C", "B", "D"}, true},   // one row, not over the whole run above
        {4, 0, {"A", "B", "C", "D"}, false},  // no such row
        {-1, 1, {"A", "B", "C", "D"}, false},
        {1, 2, {"A", "B", "C", "D"}, false},  // no such direction
    };
    for (const Fall& f : faelle) {
        TLobbyListe liste = Liste({"A", "B", "C", "D"});
        const std::vector<int32_t> bewegt = EintragVerschieben(liste, f.zeile, f.richtung);
        EXPECT_EQ(!bewegt.empty(), f.bewegt) << f.zeile << "/" << f.richtung;
        EXPECT_EQ(SichtbareNamen(liste), f.danach) << f.zeile << "/" << f.richtung;
    }
}

TEST(LobbyEintraege, VerschiebenUeberGleicheReihenfolgeHaeltAlleVerschieden) {
    // B and C share an order (as RDY from a host may set it); moving A down past
    // them must leave every order distinct.
    TLobbyListe liste = Liste({"A", "B", "C", "D"});
    liste[1].reihenfolge = 1;
    liste[2].reihenfolge = 1;
    EXPECT_EQ(SichtbareNamen(liste), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(EintragVerschieben(liste, 1, 1).front(), 1);  // B below C
    EXPECT_EQ(SichtbareNamen(liste), (std::vector<std::string>{"A", "C", "B", "D"}));
    std::set<int32_t> reihenfolgen;
    for (const TLobbySpieler& e : liste) reihenfolgen.insert(e.reihenfolge);
    EXPECT_EQ(reihenfolgen.size(), 4u);
}

TEST(LobbyEintraege, VerschiebenUeberspringtUnbenutzte) {
    TLobbyListe liste = Liste({"A", "B", "C"});
    EinerWEnigerBehandeln(liste, 1);  // B gone; rows are A, C
    EXPECT_EQ(EintragInZeile(liste, 1), 2);
    ASSERT_EQ(EintragVerschieben(liste, 1, 0), (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(SichtbareNamen(liste), (std::vector<std::string>{"C", "A"}));
}

TEST(LobbyEintraege, ComputerSpielerTeamsUndIds) {
    TLobbyListe liste = Liste({"Anna", "Anna1", "Anna2"});
    computereinfuegen(liste, 3, 800.0, 2);
    ASSERT_EQ(liste.size(), 6u);
    struct Erwartet {
        const char* name;
        int32_t id;
        int32_t team;
    };
    const std::vector<Erwartet> erwartet{
        {"Computer1", 4, 2}, {"Computer2", 5, 1}, {"Computer3", 6, 2}};
    for (size_t i = 0; i < erwartet.size(); ++i) {
        const TLobbySpieler& e = liste[3 + i];
        EXPECT_EQ(e.name, erwartet[i].name);
        EXPECT_EQ(e.id, erwartet[i].id);
        EXPECT_EQ(e.team, erwartet[i].team);
        EXPECT_TRUE(e.computer);
        EXPECT_EQ(e.wertung, 800.0);
    }
    // With no team count the computers still get a team instead of a division by zero.
    TLobbyListe zwei;
    computereinfuegen(zwei, 2, 1000.0, 0);
    EXPECT_EQ(zwei[0].team, 1);
    EXPECT_EQ(zwei[1].team, 1);
}

TEST(LobbyEintraege, SpielerlisteInListenreihenfolgeOhneZuschauer) {
    TLobbyListe liste = Liste({"A", "B", "C", "D"});
    liste[0].reihenfolge = 10;  // A last
    liste[2].zuschauer = true;  // C only watches
    liste[3].benutzt = false;   // D gone
    liste[1].wertung = 1234.0;
    liste[1].team = 3;
    liste[1].computer = true;
    TSpielerListe spieler(5);
    erstellespielerliste(liste, spieler);
    ASSERT_EQ(spieler.size(), 2u);
    EXPECT_EQ(spieler[0].name, "B");
    EXPECT_EQ(spieler[1].name, "A");
    EXPECT_EQ(spieler[0].sitzNummer, 0);
    EXPECT_EQ(spieler[1].sitzNummer, 1);
    EXPECT_EQ(spieler[0].uhr, -1);
    EXPECT_EQ(spieler[0].farbe, -1);
    EXPECT_EQ(spieler[0].brett, -1);
    EXPECT_EQ(spieler[0].team, 3);
    EXPECT_EQ(spieler[0].lobbyId, 1);
    EXPECT_EQ(spieler[0].wertung, 1234.0);
    EXPECT_EQ(spieler[0].code, liste[1].code);
    EXPECT_TRUE(spieler[0].computer);
    EXPECT_EQ(SpielerAnzahlBestimmen(liste), 2);
}

TEST(LobbyEintraege, EloUndCodeFolgenDemProfil) {
    TAnwendungsKontext k;
    k.StandardCode = "S";
    EXPECT_EQ(HoleELO(k), 1000.0);
    EXPECT_EQ(FindeCode(k), "S");
    k.Profilliste.push_back({"Anna", "AC", 3, 1234.5});
    k.ProfilIndex = 0;
    EXPECT_EQ(HoleELO(k), 1234.5);
    EXPECT_EQ(FindeCode(k), "AC");
    k.ProfilIndex = 4;  // stale index: treated as no profile
    EXPECT_EQ(FindeCode(k), "S");
}

}  // namespace
}  // namespace zorvan
