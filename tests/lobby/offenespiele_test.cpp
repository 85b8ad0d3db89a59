/*
 * Tests announcements of open games. An announcement (THochladeSpiel) is built here by Spiel() or
 * from host inputs by Findehochladespieler, then written to a file or turned into raw bytes with
 * HochladeSpielBild. OffeneSpieleAktualisieren reads a folder of such files back under given
 * names. It skips bad names, unreadable files and entries that AnkuendigungAktuell finds outdated,
 * and formats the rest with SpielZeile. Language 0 yields German texts and 1 yields English.
 */
#include "lobby/offenespiele.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../rules/dateitest.h"

namespace zorvan {
namespace {

// The write time every test announcement carries; "now" in the filter checks is derived from it.
constexpr TDatumZeit Geschrieben{2026, 12, 12, 22, 59};

// A complete announcement with 2 of 4 players, tandem, 300 s thinking time and a 32-letter code.
// Its date fields come from Geschrieben, so it counts as current near that hour.
THochladeSpiel Spiel(const std::string& name = "Neues Spiel") {
    THochladeSpiel h;
    h.adresse = "203.0.113.7";
    h.spielerJetzt = 2;
    h.spielerMaximal = 4;
    h.tandem = true;
    h.spielName = name;
    h.tag = Geschrieben.tag;
    h.monat = Geschrieben.monat;
    h.jahr = Geschrieben.jahr;
    h.stunde = Geschrieben.stunde;
    h.minute = Geschrieben.minute;
    h.code = std::string(32, 'A');
    h.bedenkzeit = 300;
    return h;
}

// Only names of exactly 32 ASCII letters or digits pass. Cases: off by one in length, empty, path
// separators, a dot, a high byte and an embedded NUL.
TEST(Ankuendigungsname, OnlyThirtyTwoLettersAndDigits) {
    const struct {
        std::string name;
        bool gut;
    } faelle[] = {
        {"a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P6", true},
        {std::string(32, 'z'), true},
        {std::string(31, 'z'), false},
        {std::string(33, 'z'), false},
        {"", false},
        {"../" + std::string(29, 'x'), false},
        {std::string(31, 'x') + "/", false},
        {std::string(31, 'x') + "\\", false},
        {std::string(31, 'x') + ".", false},
        {std::string(31, 'x') + "\xC3", false},
        {std::string(31, 'x') + std::string(1, '\0'), false},
    };
    for (const auto& f : faelle) EXPECT_EQ(IstAnkuendigungsName(f.name), f.gut) << f.name;
}

TEST(Filter, WrittenAt2259IsListedAtHours21To23OfThatDayOnly) {
    const THochladeSpiel spiel = Spiel();
    // At minute 0, only hours 21 to 23 are listed. Hour 20 is two hours from the written 22, which
    // is already too far.
    for (uint8_t stunde = 0; stunde < 24; ++stunde) {
        TDatumZeit jetzt = Geschrieben;
        jetzt.stunde = stunde;
        jetzt.minute = 0;
        EXPECT_EQ(AnkuendigungAktuell(spiel, jetzt), stunde >= 21) << int(stunde);
    }
    // Never on another day, not even at the same hour or one hour after
    // midnight, where the hours alone are less than two apart.
    const TDatumZeit andere[] = {
        {2026, 12, 13, 22, 59}, {2026, 12, 11, 22, 0}, {2026, 11, 12, 22, 0},
        {2025, 12, 12, 22, 0},  {2026, 12, 13, 0, 10},
    };
    for (const TDatumZeit& jetzt : andere) {
        EXPECT_FALSE(AnkuendigungAktuell(spiel, jetzt)) << int(jetzt.tag) << "." << int(jetzt.monat)
                                                         << "." << jetzt.jahr;
    }
}

// The wrap works one way only. Written 23, now 0: 0+24-23 = 1, listed. Written 0, now 23: 23 and
// 47, not listed.
TEST(Filter, HoursCountRoundTheClockButTheDateStillRules) {
    // min(|h - hr|, |h + 24 - hr|) < 2 for (hour written, hour now).
    const struct {
        uint8_t geschrieben, jetzt;
        bool gelistet;
    } faelle[] = {
        {0, 0, true},  {0, 1, true},   {0, 2, false},  {0, 23, false},
        {23, 0, true}, {22, 23, true}, {22, 20, false}, {5, 3, false}, {5, 4, true},
    };
    for (const auto& f : faelle) {
        THochladeSpiel spiel = Spiel();
        spiel.stunde = f.geschrieben;
        TDatumZeit jetzt = Geschrieben;
        jetzt.stunde = f.jetzt;
        EXPECT_EQ(AnkuendigungAktuell(spiel, jetzt), f.gelistet)
            << int(f.geschrieben) << " -> " << int(f.jetzt);
    }
}

// Under an hour the time prints as mm:ss, from an hour up as hh:mm:ss. Hours are not capped at two
// digits: 362439 s is 100:40:39. The password field reads Ja/Nein for 0 and Yes/No for 1.
TEST(Zeilen, RowTextsInBothLanguages) {
    const struct {
        int32_t bedenkzeit;
        bool passwort;
        uint8_t sprache;
        TSpielZeile zeile;
    } faelle[] = {
        {300, false, 0, {"Neues Spiel", "2/4", "05:00", "Nein"}},
        {3600, true, 0, {"Neues Spiel", "2/4", "01:00:00", "Ja"}},
        {0, true, 1, {"Neues Spiel", "2/4", "00:00", "Yes"}},
        {59, false, 1, {"Neues Spiel", "2/4", "00:59", "No"}},
        {99 * 3600 + 99 * 60 + 99, false, 0, {"Neues Spiel", "2/4", "100:40:39", "Nein"}},
    };
    for (const auto& f : faelle) {
        THochladeSpiel spiel = Spiel();
        spiel.bedenkzeit = f.bedenkzeit;
        spiel.passwort = f.passwort;
        EXPECT_EQ(SpielZeile(spiel, f.sprache), f.zeile) << f.bedenkzeit;
    }
    // A count above 255 must print in full.
    THochladeSpiel gross = Spiel();
    gross.spielerJetzt = 256;
    gross.spielerMaximal = 256;
    EXPECT_EQ(SpielZeile(gross, 0).spieler, "256/256");
}

// The details give name, address, tandem and vierer as yes/no in the chosen language. Any index
// below 0 or past the end, including INT64_MIN and 2^40, gives no value, as does an empty list.
TEST(Details, ChosenRowOrNothingForAnIndexOutside) {
    THochladeSpiel zweites = Spiel("Zweites");
    zweites.adresse = "198.51.100.1";
    zweites.tandem = false;
    zweites.viererschach = true;
    const std::vector<THochladeSpiel> spiele{Spiel(), zweites};
    EXPECT_EQ(SpielDetails(spiele, 0, 0), (TSpielDetails{"Neues Spiel", "203.0.113.7", "Ja", "Nein"}));
    EXPECT_EQ(SpielDetails(spiele, 1, 1), (TSpielDetails{"Zweites", "198.51.100.1", "No", "Yes"}));
    for (int64_t zeile : {int64_t{-1}, int64_t{2}, int64_t{1} << 40, INT64_MIN}) {
        EXPECT_FALSE(SpielDetails(spiele, zeile, 0).has_value()) << zeile;
    }
    EXPECT_FALSE(SpielDetails({}, 0, 0).has_value());
    EXPECT_EQ(TandemVorsatz, "Tandem: ");
    EXPECT_EQ(ViererVorsatz, "Vierer: ");
}

// Each test gets a fresh temporary folder with an "internet" subfolder. schreiben fails the test
// and shows the writer's error text.
class Liste : public testing::Test {
  protected:
    void SetUp() override { std::filesystem::create_directory(internet); }
    void schreiben(const std::string& name, const THochladeSpiel& spiel) {
        std::string fehler;
        ASSERT_TRUE(HochladeSpielSchreiben(spiel, internet + "/" + name, fehler)) << fehler;
    }
    test::TempOrdner ordner;
    const std::string internet = ordner.datei("internet");
};

// Of the seven names, only e and a survive. b was written at 18 and is stale at 22. c is one byte
// short and d has month 13, so the reader refuses both. "../x" is not a valid name, and f does not
// exist. The result puts "256 Spieler" before "A", which is not file name order.
TEST_F(Liste, KeepsCurrentReadableAnnouncementsInNameOrder) {
    const std::string a(32, 'a'), b(32, 'b'), c(32, 'c'), d(32, 'd'), e(32, 'e'), f(32, 'f');
    schreiben(a, Spiel("A"));
    THochladeSpiel alt = Spiel("alt");
    alt.stunde = 18;
    schreiben(b, alt);
    // Refused by the reader: one byte short, and a month 13.
    std::vector<uint8_t> bild = HochladeSpielBild(Spiel("kurz"));
    bild.pop_back();
    test::BytesSchreiben(internet + "/" + c, bild);
    bild = HochladeSpielBild(Spiel("Monat"));
    bild[531] = 13;
    test::BytesSchreiben(internet + "/" + d, bild);
    THochladeSpiel gross = Spiel("256 Spieler");
    gross.spielerMaximal = 256;
    schreiben(e, gross);
    // A valid file outside the folder, reachable only through a crafted name.
    schreiben("../x", Spiel("draussen"));
    ASSERT_TRUE(std::filesystem::exists(ordner.datei("x")));

    TDatumZeit jetzt = Geschrieben;
    jetzt.stunde = 22;
    const TAktualisierung a1 =
        OffeneSpieleAktualisieren(internet, {e, "../x", a, b, c, d, f /* missing */}, jetzt, 0);
    EXPECT_FALSE(a1.keineSpiele);
    ASSERT_EQ(a1.spiele.size(), 2u);
    EXPECT_EQ(a1.spiele[0].spielName, "256 Spieler");
    EXPECT_EQ(a1.spiele[1].spielName, "A");
    ASSERT_EQ(a1.zeilen.size(), 2u);
    // The maximum of 256 prints in full in the row.
    EXPECT_EQ(a1.zeilen[0], (TSpielZeile{"256 Spieler", "2/256", "05:00", "Nein"}));
}

// keineSpiele is true only when the fetched name list is empty. Language 7 falls back to the
// German text.
TEST_F(Liste, NoGamesTextOnlyWhenNothingWasFetched) {
    schreiben(std::string(32, 'a'), Spiel());
    TDatumZeit spaeter = Geschrieben;
    spaeter.stunde = 3;
    const TAktualisierung leer = OffeneSpieleAktualisieren(internet, {}, Geschrieben, 1);
    EXPECT_TRUE(leer.keineSpiele);
    EXPECT_TRUE(leer.zeilen.empty());
    // Files fetched but none current: the label stays hidden, the list empty.
    const TAktualisierung alt =
        OffeneSpieleAktualisieren(internet, {std::string(32, 'a')}, spaeter, 1);
    EXPECT_FALSE(alt.keineSpiele);
    EXPECT_TRUE(alt.zeilen.empty());
    EXPECT_EQ(KeineSpieleText(0),
              "Es wurden keine Spiele gefunden. Geben Sie die IP des Servers ein und klicken Sie "
              "auf \"Verbinden\".");
    EXPECT_EQ(KeineSpieleText(1),
              "No games were found. Enter the IP of the server and click on \"connect\".");
    EXPECT_EQ(KeineSpieleText(7), KeineSpieleText(0));
}

TEST(Ankuendigung, FilledFieldByFieldFromPlainInputs) {
    THostEingaben e;
    e.passwort = true;
    e.offeneVerbindungen = 1;
    e.spielerMaximal = 256;
    e.tandem = true;
    e.viererschach = true;
    e.spielName = "Jörgs Runde";
    e.jetzt = Geschrieben;
    e.code = std::string(32, 'Q');
    e.bedenkzeit = 8100;
    // One open connection yields spielerJetzt 2. The other fields are copied unchanged, and the
    // version is set to 3.
    const THochladeSpiel h = Findehochladespieler(e, "203.0.113.7");
    EXPECT_EQ(h.version, 3);
    EXPECT_EQ(h.adresse, "203.0.113.7");
    EXPECT_TRUE(h.passwort);
    EXPECT_EQ(h.spielerJetzt, 2);
    EXPECT_EQ(h.spielerMaximal, 256);
    EXPECT_TRUE(h.tandem);
    EXPECT_TRUE(h.viererschach);
    EXPECT_EQ(h.spielName, "Jörgs Runde");
    EXPECT_EQ((std::array<int, 5>{h.tag, h.monat, h.jahr, h.stunde, h.minute}),
              (std::array<int, 5>{12, 12, 2026, 22, 59}));
    EXPECT_EQ(h.code, std::string(32, 'Q'));
    EXPECT_EQ(h.bedenkzeit, 8100);

    // The host address: the lookup's text, whatever it says, or "unknown"
    // when the lookup broke down.
    EXPECT_EQ(HochladeAdresse(std::string("IP address not found"), 0), "IP address not found");
    // With no lookup result, the text depends on the language: German for 0, English for 1.
    EXPECT_EQ(HochladeAdresse(std::nullopt, 0), "unbekannt");
    EXPECT_EQ(HochladeAdresse(std::nullopt, 1), "unknown");
}

}  // namespace
}  // namespace zorvan
