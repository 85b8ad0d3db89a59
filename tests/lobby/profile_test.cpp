// Profiles: list rows, creating one, requiring one and choosing one.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "lobby/profile.h"

namespace zorvan {
namespace {

// Answers the questions in order and records what was asked.
struct Antworten {
    std::deque<std::optional<std::string>> antworten;
    std::vector<std::string> vorschlaege;
    std::vector<std::string> titel;

    TEingabeFrage frage() {
        return [this](std::string_view t, std::string_view, std::string_view vorschlag) {
            titel.emplace_back(t);
            vorschlaege.emplace_back(vorschlag);
            if (antworten.empty()) return std::optional<std::string>();
            auto a = antworten.front();
            antworten.pop_front();
            return a;
        };
    }

    std::vector<std::string> meldungen;
    TMeldung melden() {
        return [this](std::string_view text) { meldungen.emplace_back(text); };
    }
};

TEST(Profile, ZeilenRundenHalbeZurGeradenZahl) {
    const TProfile profile{
        {"Anna", "A", 3, 1234.5}, {"Bert", "B", 12, 1235.5}, {"Cleo", "C", 0, 999.49}};
    const std::vector<TProfilZeile> erwartet{
        {"Anna", "3", "1234"}, {"Bert", "12", "1236"}, {"Cleo", "0", "999"}};
    EXPECT_EQ(ProfilZeilen(profile), erwartet);
}

TEST(Profile, ErsterStartSchlaegtSpieler1VorUndMachtDasProfilAktuell) {
    TAnwendungsKontext k;
    Antworten a;
    a.antworten = {std::string("Anna")};
    ASSERT_TRUE(profilueberwachung(k, a.frage(), a.melden()));
    ASSERT_EQ(a.vorschlaege, (std::vector<std::string>{"Spieler1"}));
    EXPECT_EQ(a.titel.front(), "Neues Profil");
    ASSERT_EQ(k.Profilliste.size(), 1u);
    EXPECT_EQ(k.ProfilIndex, 0);
    const TSpielerProfil& p = k.Profilliste[0];
    EXPECT_EQ(p.name, "Anna");
    EXPECT_EQ(p.spiele, 0);
    EXPECT_EQ(p.wertung, 1000.0);
    EXPECT_EQ(p.code.size(), 32u);

    // With a profile the question is not asked again; a missing choice takes the first.
    k.ProfilIndex = -1;
    EXPECT_TRUE(profilueberwachung(k, a.frage(), a.melden()));
    EXPECT_EQ(k.ProfilIndex, 0);
    EXPECT_EQ(a.vorschlaege.size(), 1u);
}

TEST(Profile, EnglischerVorschlagZaehltDieProfile) {
    TAnwendungsKontext k;
    k.ProgrammOptionen.sprache = 1;
    k.Profilliste.resize(2);
    EXPECT_EQ(ProfilVorschlag(k), "Player3");
}

// An empty or blank name is refused with a word on why, and the question
// comes again with the proposal.
TEST(Profile, LeererNameWirdAbgelehntUndErneutGefragt) {
    struct Fall {
        uint8_t sprache;
        std::string meldung;
        std::string vorschlag;
    };
    const Fall faelle[] = {
        {0, "Bitte geben Sie einen Namen ein.", "Spieler1"},
        {1, "Please enter a name.", "Player1"},
    };
    for (const Fall& f : faelle) {
        TAnwendungsKontext k;
        k.ProgrammOptionen.sprache = f.sprache;
        Antworten a;
        // A non-breaking space looks as empty as a plain one.
        a.antworten = {std::string(""), std::string("   "), std::string(" \t "),
                       std::string("\u00A0"), std::string(" \u00A0\t"), std::string("Bert")};
        ASSERT_TRUE(NeuesProfil(k, a.frage(), a.melden()));
        EXPECT_EQ(a.meldungen, std::vector<std::string>(5, f.meldung));
        EXPECT_EQ(a.vorschlaege, std::vector<std::string>(6, f.vorschlag));
        ASSERT_EQ(k.Profilliste.size(), 1u);
        EXPECT_EQ(k.Profilliste[0].name, "Bert");
    }
}

TEST(Profile, AbbrechenLegtNichtsAn) {
    TAnwendungsKontext k;
    Antworten a;
    a.antworten = {std::string(""), std::nullopt};
    EXPECT_FALSE(profilueberwachung(k, a.frage(), a.melden()));
    EXPECT_TRUE(k.Profilliste.empty());
    EXPECT_EQ(k.ProfilIndex, -1);
}

std::string Mal(std::string_view zeichen, int anzahl) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) text += zeichen;
    return text;
}

// A name is kept exactly when the profile record holds it; otherwise the
// user is told why and asked again with the name to correct it.
TEST(Profile, NameOhneByteOderZuLangWirdMitGrundAbgelehnt) {
    struct Fall {
        std::string name;
        std::string meldung;  // empty: kept
    };
    const std::string bitte = ".\nBitte ändern Sie den Namen.";
    const Fall faelle[] = {
        {"Zoë €", ""},
        {Mal("ÿ", 255), ""},
        // The undefined bytes' characters and control characters have their bytes.
        {"A\xC2\x81\xC2\x9D\tB\x01", ""},
        {"Жаба",
         "Der Name enthält Zeichen, die ein Profil nicht speichern kann: „Ж“, „а“, „б“" + bitte},
        {"Anna \xF0\x9F\x98\x80",
         "Der Name enthält Zeichen, die ein Profil nicht speichern kann: „😀“" + bitte},
        {Mal("a", 256), "Ein Profilname hat höchstens 255 Zeichen, dieser hat 256" + bitte},
        {Mal("€", 300), "Ein Profilname hat höchstens 255 Zeichen, dieser hat 300" + bitte},
        {Mal("Ж", 300),
         "Der Name enthält Zeichen, die ein Profil nicht speichern kann: „Ж“" + bitte},
    };
    for (const Fall& f : faelle) {
        TAnwendungsKontext k;
        Antworten a;
        a.antworten = {f.name, std::nullopt};
        const bool neu = NeuesProfil(k, a.frage(), a.melden());
        if (f.meldung.empty()) {
            ASSERT_TRUE(neu) << f.name;
            EXPECT_TRUE(a.meldungen.empty()) << f.name;
            ASSERT_EQ(k.Profilliste.size(), 1u);
            EXPECT_EQ(k.Profilliste[0].name, f.name);
            // The record image reads back as the same name.
            TSpielerProfil gelesen;
            std::string fehler;
            ASSERT_TRUE(ProfilAusBild(ProfilBild(k.Profilliste[0]), gelesen, fehler)) << fehler;
            EXPECT_EQ(gelesen.name, f.name);
        } else {
            EXPECT_FALSE(neu) << f.name;
            EXPECT_EQ(a.meldungen, std::vector<std::string>{f.meldung});
            EXPECT_EQ(a.vorschlaege, (std::vector<std::string>{"Spieler1", f.name}));
            EXPECT_TRUE(k.Profilliste.empty());
            EXPECT_EQ(k.ProfilIndex, -1);
        }
    }
}

// A combining mark named alone would sit on the quote mark before it: it is
// shown on a dotted circle. Other characters are named as they are.
TEST(Profile, EinzelnesKombinationszeichenStehtAufDemPunktiertenKreis) {
    struct Fall {
        uint8_t sprache;
        std::string name;
        std::string zeichen;  // the list of the refusal
    };
    const Fall faelle[] = {
        // No composed "x" with acute exists: the accent stays alone.
        {0, "x\u0301", "„◌\u0301“"},
        {1, "x\u0301", "\"◌\u0301\""},
        {0, "\u0301Anna", "„◌\u0301“"},
        // "ä" has its byte; the acute on it does not.
        {0, "Mä\u0301x", "„◌\u0301“"},
        {0, "Ж\u0301", "„Ж“, „◌\u0301“"},
        {0, "Zoe\u20DD", "„◌\u20DD“"},               // an enclosing mark
        {0, "\u0905\u0903", "„\u0905“, „◌\u0903“"},  // a spacing mark after its letter
        {1, "q\U000E0100", "\"◌\U000E0100\""},       // a mark beyond the first 65,536
        {0, "◌", "„◌“"},                             // the circle itself is no mark
    };
    for (const Fall& f : faelle) {
        TAnwendungsKontext k;
        k.ProgrammOptionen.sprache = f.sprache;
        const std::string erwartet =
            f.sprache == 1
                ? "The name contains characters that a profile cannot store: " + f.zeichen +
                      ".\nPlease change the name."
                : "Der Name enthält Zeichen, die ein Profil nicht speichern kann: " + f.zeichen +
                      ".\nBitte ändern Sie den Namen.";
        EXPECT_EQ(ProfilNameFehler(k, f.name), erwartet) << f.name;
    }
}

TEST(Profile, AbgelehnterNameAufEnglischUndKorrigiert) {
    TAnwendungsKontext k;
    k.ProgrammOptionen.sprache = 1;
    Antworten a;
    a.antworten = {std::string("日本"), Mal("x", 256), std::string("Nihon")};
    ASSERT_TRUE(NeuesProfil(k, a.frage(), a.melden()));
    EXPECT_EQ(a.meldungen,
              (std::vector<std::string>{
                  "The name contains characters that a profile cannot store: \"日\", \"本\".\n"
                  "Please change the name.",
                  "A profile name holds at most 255 characters, this one has 256.\n"
                  "Please change the name."}));
    EXPECT_EQ(a.vorschlaege, (std::vector<std::string>{"Player1", "日本", Mal("x", 256)}));
    ASSERT_EQ(k.Profilliste.size(), 1u);
    EXPECT_EQ(k.Profilliste[0].name, "Nihon");
}

TEST(Profile, LangerNameWirdAuf255ZeichenGekuerzt) {
    TAnwendungsKontext k;
    std::string name;
    for (int i = 0; i < 300; ++i) name += "ä";
    ProfilAnlegen(k, name);
    EXPECT_EQ(k.Profilliste[0].name.size(), 255u * 2);
}

TEST(Profile, WahlSetztIndexUndSpielnamen) {
    TAnwendungsKontext k;
    k.Profilliste = {{"Anna", "A", 0, 1000.0}, {"Bert", "B", 0, 1000.0}};
    EXPECT_EQ(ProfilWaehlen(k, 0), std::optional<std::string>("Anna's Spiel"));
    EXPECT_EQ(k.ProfilIndex, 0);
    // A click below the rows selects nothing: no profile is current.
    EXPECT_EQ(ProfilWaehlen(k, -1), std::nullopt);
    EXPECT_EQ(k.ProfilIndex, -1);
    EXPECT_EQ(ProfilWaehlen(k, 2), std::nullopt);
    EXPECT_EQ(k.ProfilIndex, -1);
    // In the editor the choice is left alone.
    k.ProfilIndex = 1;
    k.Netzmodus = NetzEditor;
    EXPECT_EQ(ProfilWaehlen(k, 0), std::nullopt);
    EXPECT_EQ(k.ProfilIndex, 1);
}

}  // namespace
}  // namespace zorvan
