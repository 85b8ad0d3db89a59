#include "protocol/spieleinstellung.h"

#include <gtest/gtest.h>

#include <vector>

#include "../rules/optionen_beispiel.h"
#include "nachrichttest.h"

namespace zorvan {
namespace {

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    for (size_t ende; (ende = text.find('\r', anfang)) != std::string::npos; anfang = ende + 1) {
        zeilen.push_back(text.substr(anfang, ende - anfang));
    }
    EXPECT_EQ(anfang, text.size()) << "text after the last CR";
    return zeilen;
}

// What a second client receives right after joining a host who is alone in
// his lobby with the default options: the board count recomputed to 1.
TEST(SetNachricht, DefaultOptionsLineByLine) {
    TSpielOptionen optionen = SpielOptionenStandard();
    optionen.BrettAnzahl = 1;
    const std::vector<std::string> erwartet{
        "SET",
        "1",            // Tandem
        "0",            // Viererschach
        "0",            // Zauberschach
        "0",            // MattEinsetzen
        "0",            // BauerKommtDurch
        "Neues Spiel",  // game name
        "1",            // BrettAnzahl
        "300",          // Bedenkzeit
        "0",            // Zeitbonus
        "8",            // Breite
        "8",            // Laenge
        "0",            // Aufstellung
        "1",            // NeueFigur
        "0",            // FarbenUmkehren
        "1000",         // Spielstaerke
        "3",            // ComputerAnzahl
        "2",            // TeamAnzahl
        "0",            // NurVerbuendetesMaterial
        "1",            // Ausgleichen
        "0",            // EigeneSchlagbar
        "0",            // ErhaeltSelbst
        "1",            // ErhaeltMitspieler
        "0",            // FarbRegel
        "0",            // NurBetretbareSichtbar
        "0",            // OhneSchach
        "0",            // Verwandlung
        "0",            // Explodieren
        "0",            // Startwert
        "485938",       // Zufall.x
        "85943",        // Zufall.a
        "593827",       // Zufall.c
        "38492834",     // Zufall.m
        "1",            // BesiegteFiguren
        "1",            // Teamzusammenhalt
        "0",            // Rollenspiel
        "0",            // StartVerbreitern
        "0",            // Zylinder
        "0",            // Reichweite
        "0",            // StartMischen
        "0",            // Durchmischen
        // clang-format off
        "test", "test", "test", "test", "test",
        // clang-format on
    };
    EXPECT_EQ(Zeilen(SetBauen(optionen, "Neues Spiel")), erwartet);

    TSpielOptionen gelesen;
    gelesen.Breite = 12;
    std::string name, fehler;
    ASSERT_TRUE(SetLesen(Zerlegt(SetBauen(optionen, "Neues Spiel")), gelesen, name, fehler))
        << fehler;
    EXPECT_EQ(gelesen, optionen);
    EXPECT_EQ(name, "Neues Spiel");
}

TEST(SetNachricht, UnreadableLinesGiveTheReadDefaults) {
    TNachricht n{BefehlSET, std::vector<std::string>(45, "?")};
    TSpielOptionen erwartet = SpielOptionenStandard();
    erwartet.Tandem = false;
    erwartet.BrettAnzahl = 1;
    erwartet.Bedenkzeit = 0;
    erwartet.NeueFigur = 0;
    erwartet.ComputerAnzahl = 0;
    erwartet.Ausgleichen = 0;
    erwartet.ErhaeltMitspieler = true;
    erwartet.BesiegteFiguren = 0;
    erwartet.Teamzusammenhalt = false;
    erwartet.Startwert = 498345;
    erwartet.Zufall = {498345, 45832, 4389234, 84938213};

    TSpielOptionen gelesen = SpielOptionenStandard();
    gelesen.Breite = 14;
    gelesen.Rollenspiel = true;
    std::string name, fehler;
    ASSERT_TRUE(SetLesen(n, gelesen, name, fehler)) << fehler;
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_EQ(name, "?");
}

TEST(SetNachricht, EveryFieldTravels) {
    // The generator words lie above 2^31: sent unsigned, they must neither
    // come back negative nor be refused.
    const TSpielOptionen s = test::AlleFelderVerschieden();
    TSpielOptionen gelesen;
    std::string name, fehler;
    ASSERT_TRUE(SetLesen(Zerlegt(SetBauen(s, "Große Runde")), gelesen, name, fehler)) << fehler;
    EXPECT_EQ(gelesen, s);
    EXPECT_EQ(name, "Große Runde");
}

// One field out of range refuses the whole SET and leaves the options as they
// were. Taking the low byte would let TeamAnzahl 258 pass as 2.
TEST(SetNachricht, FieldOutOfRangeRefusesTheWholeSet) {
    struct Fall {
        size_t zeile;
        const char* text;
    };
    const Fall faelle[] = {
        {5, "2"},    {7, "-1"},     {7, "128"},  {7, "256"},    {8, "-1"},     {8, "2147483647"},
        {9, "100"},  {10, "30000"}, {10, "3"},   {11, "17"},    {11, "65540"}, {12, "5"},
        {13, "2"},   {14, "2"},     {15, "499"}, {15, "70000"}, {16, "257"},   {17, "0"},
        {17, "1"},   {17, "5"},     {17, "258"}, {19, "2"},     {23, "2"},     {26, "12"},
        {26, "267"}, {28, "-5"},    {29, "-1"},  {32, "0"},     {33, "3"},     {38, "17"},
        {38, "-1"},
    };
    TSpielOptionen vorher = SpielOptionenStandard();
    vorher.Breite = 10;
    const std::string text = SetBauen(vorher, "alt");
    for (const Fall& f : faelle) {
        TNachricht n = Zerlegt(text);
        n.zeileSetzen(f.zeile, f.text);
        TSpielOptionen optionen = vorher;
        std::string name = "bleibt", fehler;
        EXPECT_FALSE(SetLesen(n, optionen, name, fehler)) << "line " << f.zeile << " = " << f.text;
        EXPECT_NE(fehler, "");
        EXPECT_EQ(optionen, vorher);
        EXPECT_EQ(name, "bleibt");
    }
}

// The host's first SET goes out before anybody has an entry, with no boards.
TEST(SetNachricht, NoBoardsIsCheckedAsOneAndStoredAsRead) {
    TSpielOptionen s = SpielOptionenStandard();
    s.BrettAnzahl = 0;
    TNachricht n = Zerlegt(SetBauen(s, "x"));
    n.zeileSetzen(41, "beliebig");
    n.zeileSetzen(45, "");
    TSpielOptionen gelesen;
    std::string name, fehler;
    ASSERT_TRUE(SetLesen(n, gelesen, name, fehler)) << fehler;
    EXPECT_EQ(gelesen.BrettAnzahl, 0);
    EXPECT_EQ(gelesen, s);
}

}  // namespace
}  // namespace zorvan
