// "Einzelspiel" and "Editor und Analyse" from the main window, with the real
// input boxes answered.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "../game/meldungen.h"
#include "apptest.h"
#include "lobby/eintraege.h"
#include "rules/optionen.h"

namespace zorvan {
namespace {

using test::Dialoge;

// One lobby entry reduced to what the cases compare: name and team.
struct Eintrag {
    std::string name;
    int32_t team;
};

// Copies LobbyListe in its order, so positions match the expected lists.
std::vector<Eintrag> Eintraege(const TAnwendungsKontext& k) {
    std::vector<Eintrag> e;
    for (const TLobbySpieler& s : k.LobbyListe) e.push_back({s.name, s.team});
    return e;
}

// Counts each time the game window would be shown instead of showing it, so the tests can check
// how often a game started.
class Einzelspiel : public test::MitHauptfenster {
  protected:
    void SetUp() override {
        MitHauptfenster::SetUp();
        form_->spielfensterZeigen = [this] { ++spielfenster_; };
    }
    int spielfenster_ = 0;
};

TEST_F(Einzelspiel, BretterTeamsUndComputerTabelle) {
    struct Fall {
        QString antwort;
        int computer;
        std::vector<Eintrag> erwartet;
        int brettAnzahl;
    };
    // "3" with no computers makes Anna and two copies, Anna1 and Anna2, whose teams run 1, 2, 1
    // over two teams, on 2 boards; with two computers all three copies are in team 1, the
    // computers in teams 2 and 1, on 3 boards; "abc" leaves Anna alone on 1 board, and " 2 " is
    // read as 2.
    const std::vector<Fall> faelle{
        {"3", 0, {{"Anna", 1}, {"Anna1", 2}, {"Anna2", 1}}, 2},
        {"3", 2, {{"Anna", 1}, {"Anna1", 1}, {"Anna2", 1}, {"Computer1", 2}, {"Computer2", 1}}, 3},
        {"abc", 0, {{"Anna", 1}}, 1},
        {" 2 ", 0, {{"Anna", 1}, {"Anna1", 2}}, 1},
    };
    for (const Fall& fall : faelle) {
        // Each case enters Anna again and sets the computer count both in the options and in
        // SpinEdit5.
        test::AnnaEintragen(k_);
        k_.SpielOptionen.ComputerAnzahl = fall.computer;
        k_.SpielOptionen.TeamAnzahl = 2;
        f().SpinEdit5->setValue(fall.computer);
        f().show();
        Dialoge d;
        d.Eingabe(fall.antwort);
        QTest::mouseClick(f().SpeedButton1, Qt::LeftButton);
        // Each case shows exactly one input box: the board count, suggesting "1".
        ASSERT_TRUE(d.alleBeantwortet()) << fall.antwort.toStdString();
        ASSERT_EQ(d.gesehen().size(), 1u);
        EXPECT_EQ(d.gesehen()[0].titel, "Spieleranzahl");
        EXPECT_EQ(d.gesehen()[0].text, "An wie vielen Brettern willst du ziehen?");
        EXPECT_EQ(d.gesehen()[0].vorschlag, "1");
        const std::vector<Eintrag> e = Eintraege(k_);
        ASSERT_EQ(e.size(), fall.erwartet.size()) << fall.antwort.toStdString();
        for (size_t i = 0; i < e.size(); ++i) {
            EXPECT_EQ(e[i].name, fall.erwartet[i].name);
            EXPECT_EQ(e[i].team, fall.erwartet[i].team) << e[i].name;
            const TLobbySpieler& s = k_.LobbyListe[i];
            // Computer entries get their position plus 1 as id and a rating of 1000, human entries
            // carry Anna's code.
            if (s.computer) {
                EXPECT_EQ(s.id, static_cast<int32_t>(i) + 1) << s.name;
                EXPECT_EQ(s.wertung, 1000.0);
            } else {
                EXPECT_EQ(s.code, "ANNACODE0123456789abcdefghijklmn");
            }
        }
        EXPECT_EQ(k_.SpielOptionen.BrettAnzahl, fall.brettAnzahl);
        EXPECT_EQ(k_.Spiel.brettAnzahl, fall.brettAnzahl) << "the match was started";
        EXPECT_EQ(k_.Spiel.spieler.size(), fall.erwartet.size());
        EXPECT_EQ(k_.EigeneIdentitaet.name, "Anna");
        EXPECT_EQ(k_.Netzmodus, NetzLokal);
    }
    // The game window was shown once per case, and the main window hides itself.
    EXPECT_EQ(spielfenster_, static_cast<int>(faelle.size()));
    EXPECT_FALSE(f().isVisible()) << "the game window takes over";
}

// Cancelling the board count leaves every option except the random seed unchanged.
TEST_F(Einzelspiel, AbbrechenAendertNurDieSaat) {
    test::AnnaEintragen(k_);
    TLobbySpieler alt;
    alt.benutzt = true;
    alt.name = "Alt";
    k_.LobbyListe = {alt};
    const TSpielOptionen vorher = k_.SpielOptionen;
    Dialoge d;
    d.Abbrechen();
    QTest::mouseClick(f().SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(d.alleBeantwortet());
    // The seed must differ from before and Startwert must equal its x; once both are put back, the
    // options must equal the old ones.
    TSpielOptionen nachher = k_.SpielOptionen;
    EXPECT_NE(nachher.Zufall, vorher.Zufall);
    EXPECT_EQ(nachher.Startwert, nachher.Zufall.x);
    nachher.Zufall = vorher.Zufall;
    nachher.Startwert = vorher.Startwert;
    EXPECT_EQ(nachher, vorher);
    // The old lobby list of one entry is kept, and no game window is shown.
    EXPECT_EQ(k_.LobbyListe.size(), 1u);
    EXPECT_EQ(spielfenster_, 0);
    EXPECT_TRUE(f().isVisible());
}

// Without a profile the first question asks for one, suggesting "Spieler1"; an empty or blank name
// is refused with an information message and the question comes back.
TEST_F(Einzelspiel, ErstesProfilWirdVorgeschlagenUndLeererNameAbgelehnt) {
    k_.SpielOptionen.ComputerAnzahl = 0;
    f().SpinEdit5->setValue(0);
    Dialoge d;
    d.Eingabe("");             // refused
    d.Knopf(QMessageBox::Ok);  // with a word on why
    d.Eingabe("  ");           // refused as well
    d.Knopf(QMessageBox::Ok);
    d.Eingabe("Anna");  // the profile
    d.Eingabe("1");     // boards
    QTest::mouseClick(f().SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(d.alleBeantwortet());
    EXPECT_EQ(d.unerwartet(), 0);
    // Six dialogs in order: profile, message, profile, message, profile and board count.
    ASSERT_EQ(d.gesehen().size(), 6u);
    EXPECT_EQ(d.gesehen()[0].titel, "Neues Profil");
    EXPECT_EQ(d.gesehen()[0].text, "Bitte geben sie einen Namen ein für ein neues Profil.");
    EXPECT_EQ(d.gesehen()[0].vorschlag, "Spieler1");
    // The refusals are at 1 and 3, and each is followed by the profile question with the same
    // suggestion.
    for (size_t i : {1u, 3u}) {
        EXPECT_EQ(d.gesehen()[i].text, "Bitte geben Sie einen Namen ein.") << i;
        EXPECT_EQ(d.gesehen()[i].symbol, QMessageBox::Information) << i;
        EXPECT_EQ(d.gesehen()[i + 1].titel, "Neues Profil") << i;
        EXPECT_EQ(d.gesehen()[i + 1].vorschlag, "Spieler1") << i;
    }
    EXPECT_EQ(d.gesehen()[5].titel, "Spieleranzahl");
    ASSERT_EQ(k_.Profilliste.size(), 1u);
    EXPECT_EQ(k_.Profilliste[0].name, "Anna");
    EXPECT_EQ(k_.ProfilIndex, 0);
    EXPECT_EQ(k_.EigeneIdentitaet.name, "Anna");
    EXPECT_EQ(spielfenster_, 1);
}

// A first name the profile file cannot hold is refused with a message and
// offered again; the corrected one makes the profile the game is played with.
TEST_F(Einzelspiel, ProfilnameOhneByteImProfilWirdAbgelehntUndKorrigiert) {
    k_.SpielOptionen.ComputerAnzahl = 0;
    f().SpinEdit5->setValue(0);
    test::TMeldungen meldungen;
    Dialoge d;
    // The refusal comes as a message caught by meldungen, not as a dialog of d, so d sees three
    // input boxes.
    d.Eingabe(QString::fromUtf8("Жора"));  // refused
    d.Eingabe("Zhora");                    // corrected
    d.Eingabe("1");                        // boards
    QTest::mouseClick(f().SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(d.alleBeantwortet());
    ASSERT_EQ(d.gesehen().size(), 3u);
    EXPECT_EQ(d.gesehen()[1].titel, "Neues Profil");
    // The question asked again suggests the refused name, so the user can correct it.
    EXPECT_EQ(d.gesehen()[1].vorschlag, QString::fromUtf8("Жора"));
    EXPECT_EQ(d.gesehen()[2].titel, "Spieleranzahl");
    ASSERT_EQ(meldungen.texte.size(), 1);
    // The message names each character the profile file cannot hold, in „“ quotes and separated by
    // commas.
    EXPECT_TRUE(meldungen.texte[0].contains(QString::fromUtf8("„Ж“, „о“, „р“, „а“")))
        << meldungen.texte[0].toStdString();
    ASSERT_EQ(k_.Profilliste.size(), 1u);
    EXPECT_EQ(k_.Profilliste[0].name, "Zhora");
    EXPECT_EQ(k_.EigeneIdentitaet.name, "Zhora");
    EXPECT_EQ(spielfenster_, 1);
}

// An input method that sends "é" as "e" and the combining accent: the name is
// composed to the "é" the profile file holds, and the game is played with it.
TEST_F(Einzelspiel, ProfilnameMitGetrenntemAkzentWirdZusammengesetzt) {
    k_.SpielOptionen.ComputerAnzahl = 0;
    f().SpinEdit5->setValue(0);
    test::TMeldungen meldungen;
    Dialoge d;
    // EingabeMethode types the text as an input method would, with the accent as a separate
    // character after the "e".
    d.EingabeMethode(QString::fromUtf8("Rene\u0301"));
    d.Eingabe("1");
    QTest::mouseClick(f().SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(d.alleBeantwortet());
    EXPECT_EQ(d.unerwartet(), 0);
    // The composed name needs no refusal, so no message appears.
    EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join("|").toStdString();
    ASSERT_EQ(k_.Profilliste.size(), 1u);
    EXPECT_EQ(k_.Profilliste[0].name, "René");
    EXPECT_EQ(k_.EigeneIdentitaet.name, "René");
    ASSERT_EQ(k_.Spiel.spieler.size(), 1u);
    EXPECT_EQ(k_.Spiel.spieler[0].name, "René");
    EXPECT_EQ(spielfenster_, 1);
}

TEST_F(Einzelspiel, FragenAufEnglisch) {
    // With language 1 the questions are in English and the suggested name is "Player1".
    k_.ProgrammOptionen.sprache = 1;
    k_.SpielOptionen.ComputerAnzahl = 0;
    f().SpinEdit5->setValue(0);
    Dialoge d;
    d.Eingabe("Ann");
    d.Eingabe("1");
    QTest::mouseClick(f().SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(d.alleBeantwortet());
    ASSERT_EQ(d.gesehen().size(), 2u);
    EXPECT_EQ(d.gesehen()[0].titel, "New profile");
    EXPECT_EQ(d.gesehen()[0].text, "Please enter a name for a new profile.");
    EXPECT_EQ(d.gesehen()[0].vorschlag, "Player1");
    EXPECT_EQ(d.gesehen()[1].titel, "Number of Players");
    EXPECT_EQ(d.gesehen()[1].text, "How many boards do you want to play?");
}

TEST_F(Einzelspiel, OhneEintragKeinSpiel) {
    test::AnnaEintragen(k_);
    k_.SpielOptionen.ComputerAnzahl = 0;
    f().SpinEdit5->setValue(0);
    Dialoge d;
    // Zero boards leaves no player in the match, so a message is shown instead of the game window.
    d.Eingabe("0");
    d.Knopf(QMessageBox::Ok);
    QTest::mouseClick(f().SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(d.alleBeantwortet());
    ASSERT_EQ(d.gesehen().size(), 2u);
    EXPECT_EQ(d.gesehen()[1].text,
              "Das Spiel kann nicht gestartet werden, weil sich keine Spieler im Spiel befinden.");
    EXPECT_EQ(spielfenster_, 0);
    EXPECT_TRUE(k_.Spiel.spieler.empty());
}

// The editor ends a running game, switches to editor mode, freezes the options through
// optionenEinfrieren, shows the game window once and sets Startwert to the seed's x.
TEST_F(Einzelspiel, EditorOhneSpiel) {
    k_.Spiel.phase = PhaseLaeuft;
    bool eingefroren = false;
    f().optionenEinfrieren = [&](bool e) { eingefroren = e; };
    QTest::mouseClick(f().SpeedButton15, Qt::LeftButton);
    EXPECT_EQ(k_.Spiel.phase, PhaseKeinSpiel);
    EXPECT_EQ(k_.Netzmodus, NetzEditor);
    EXPECT_TRUE(eingefroren);
    EXPECT_TRUE(f().eingefroren());
    EXPECT_EQ(spielfenster_, 1);
    EXPECT_EQ(k_.SpielOptionen.Startwert, k_.SpielOptionen.Zufall.x);
}

}  // namespace
}  // namespace zorvan
