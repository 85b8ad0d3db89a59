// The whole program as a new user meets it: the windows made and shown by the
// program's own start routine over an empty data folder, then a local game
// played by mouse on the game window to its end.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "app/fenster.h"
#include "app/form1.h"
#include "app/testskript.h"
#include "apptest.h"
#include "game/ansicht.h"
#include "game/brettflaeche.h"
#include "engine/computerzug.h"
#include "game/form2.h"
#include "rules/gueltigkeit.h"
#include "rules/vokabular.h"

namespace zorvan {
namespace {

using test::Dialoge;

using test::Warten;

class NeuerBenutzer : public testing::Test {
  protected:
    void SetUp() override {
        // The first start asks for the language before the main window shows.
        Dialoge d;
        test::DeutschWaehlen(d);
        ASSERT_TRUE(ProgrammOeffnen(p_));
        ASSERT_TRUE(d.alleBeantwortet()) << "the language chooser was shown";
        EXPECT_EQ(d.unerwartet(), 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p_.form1));
        spielfenster_ = dynamic_cast<TForm2*>(p_.Fenster("TForm2"));
        ASSERT_NE(spielfenster_, nullptr);
    }
    void TearDown() override { QApplication::setQuitOnLastWindowClosed(true); }

    TAnwendungsKontext& k() { return p_.kontext; }
    TTandemBrett& spiel() { return p_.kontext.Spiel; }

    // "Einzelspiel" with the given answers and computer count.
    void Einzelspiel(const std::vector<QString>& antworten, int computer) {
        // The computer count is set on the game settings page and taken by "Fertig".
        QTest::mouseClick(p_.form1->SpeedButton16, Qt::LeftButton);
        ASSERT_TRUE(p_.form1->GroupBox7->isVisible());
        p_.form1->SpinEdit5->setValue(computer);
        QTest::mouseClick(p_.form1->SpeedButton11, Qt::LeftButton);
        ASSERT_EQ(k().SpielOptionen.ComputerAnzahl, computer);
        Dialoge d;
        for (const QString& a : antworten) d.Eingabe(a);
        QTest::mouseClick(p_.form1->SpeedButton1, Qt::LeftButton);
        ASSERT_TRUE(d.alleBeantwortet());
        EXPECT_EQ(d.unerwartet(), 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(spielfenster_));
        EXPECT_FALSE(p_.form1->isVisible());
    }

    // Clicks a square of the board, then another, as a person moves a piece.
    void Zug(const char* von, const char* nach, int32_t brett = 0) {
        for (const char* feld : {von, nach}) {
            const std::optional<QPoint> p = FeldPunkt(*spielfenster_, spiel(), brett, feld);
            ASSERT_TRUE(p.has_value()) << feld;
            QTest::mouseClick(spielfenster_->TabControl1(), Qt::LeftButton, {}, *p);
        }
    }

    const TSpieler* Spieler(const std::string& name) {
        for (const TSpieler& s : spiel().spieler) {
            if (s.name == name) return &s;
        }
        return nullptr;
    }

    bool EigenerZug() {
        const TEigeneIdentitaet& ich = k().EigeneIdentitaet;
        if (spiel().phase != PhaseLaeuft || !SpielerIndexGueltig(spiel(), ich.spielerIndex)) return false;
        const TSpieler& s = spiel().spieler[ich.spielerIndex];
        return spiel().bretter[static_cast<size_t>(s.brett)].amZug == ich.spielerIndex;
    }

    std::string Notation() { return spielfenster_->Memo2()->Notation().toStdString(); }

    void PartieMitKurven();
    void LeereKurvenErwarten();

    // The window's picture, into the build folder's screenshots.
    static void Foto(QWidget& fenster, const QString& name) {
        QDir().mkpath(ZORVAN_BILDSCHIRMFOTOS);
        const QString datei = QString(ZORVAN_BILDSCHIRMFOTOS) + "/" + name + ".png";
        EXPECT_TRUE(fenster.grab().save(datei)) << datei.toStdString();
    }

    test::Datenordner ordner_;
    TProgramm p_;
    TForm2* spielfenster_ = nullptr;
};

TEST_F(NeuerBenutzer, NarrenmattMitDerMausUndNurPartienAbZweiZuegenZaehlen) {
    Einzelspiel({"Anna", "2"}, 0);
    ASSERT_EQ(k().Profilliste.size(), 1u);
    ASSERT_EQ(spiel().spieler.size(), 2u);
    ASSERT_EQ(spiel().phase, PhaseLaeuft);
    Zug("f2", "f3");
    Zug("e7", "e5");
    Zug("g2", "g4");
    Zug("d8", "h4");

    EXPECT_EQ(Notation(), "1. f2-f3 e7-e5 2. g2-g4 Dd8-h4# ");
    EXPECT_EQ(spiel().phase, PhaseBeendet);
    // Both players are the user's; white is the one mated.
    for (const TSpieler& s : spiel().spieler) {
        EXPECT_EQ(SpielerZustandText[0][s.zustand],
                  std::string_view(s.farbe == 0 ? "Schachmatt" : "Gewonnen"))
            << s.name;
    }
    bool ueberlagert = false;
    for (int32_t v = 0; v < AnsichtenMaximum; ++v) ueberlagert |= spielfenster_->Ansicht(v).ueberlagerung.sichtbar;
    EXPECT_TRUE(ueberlagert) << "the end of the game is drawn over the board";

    spielfenster_->close();
    EXPECT_FALSE(spielfenster_->isVisible());
    EXPECT_TRUE(p_.form1->isVisible()) << "the main window is back";
    EXPECT_EQ(k().Profilliste[0].spiele, 1);

    // A game of one move is not counted, however it ends.
    Einzelspiel({"2"}, 0);
    Zug("e2", "e4");
    ASSERT_EQ(spiel().mitschrift.anzahl, 1);
    spielfenster_->close();
    EXPECT_TRUE(p_.form1->isVisible());
    EXPECT_EQ(k().Profilliste[0].spiele, 1);
}

// Four moves, so that both charts hold curves and the menu "Zeit" the clocks.
void NeuerBenutzer::PartieMitKurven() {
    Einzelspiel({"Anna", "2"}, 0);
    for (const auto& [von, nach] :
         {std::pair{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}}) {
        Zug(von, nach);
    }
    ASSERT_EQ(spielfenster_->Anzeigechart(ChartTeam).reihe.anzahl, 4);
    ASSERT_NE(spielfenster_->Zeit1()->title(), "Zeit");
    spielfenster_->close();
    ASSERT_TRUE(p_.form1->isVisible());
}

// Both charts as their series, cleared, draws them, in the window's image too.
void NeuerBenutzer::LeereKurvenErwarten() {
    for (int32_t i : {ChartSpieler, ChartTeam}) {
        const Tanzeigechart& chart = spielfenster_->Anzeigechart(i);
        EXPECT_EQ(chart.reihe.anzahl, 0) << i;
        TBitmap leer;
        ChartZeichnen(leer, ChartDiagramm(), chart.reihe, ChartFarbe(spiel(), chart.reihe));
        EXPECT_TRUE(chart.bitmap.Image() == leer.Image()) << "chart " << i;
        EXPECT_TRUE(chart.bild->pixmap().toImage() == QPixmap::fromImage(leer.Image()).toImage())
            << "image of chart " << i;
    }
}

TEST_F(NeuerBenutzer, EinNeuesSpielBeginntMitLeerenKurven) {
    PartieMitKurven();
    Einzelspiel({"2"}, 0);
    ASSERT_EQ(spiel().mitschrift.anzahl, 0);
    EXPECT_EQ(spielfenster_->Anzeigechart(ChartSpieler).reihe.spieler,
              k().EigeneIdentitaet.spielerIndex);
    LeereKurvenErwarten();
    Foto(*spielfenster_, "neues_spiel_leere_kurven");
}

TEST_F(NeuerBenutzer, DerEditorZeigtNichtsVonDerLetztenPartie) {
    PartieMitKurven();
    QTest::mouseClick(p_.form1->SpeedButton15, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spielfenster_));
    ASSERT_EQ(spiel().phase, PhaseKeinSpiel);
    EXPECT_EQ(spielfenster_->Zeit1()->title(), QString("Zeit"));
    EXPECT_EQ(spielfenster_->Anzeigechart(ChartSpieler).reihe.spieler, -1);
    LeereKurvenErwarten();
    Foto(*spielfenster_, "editor_vor_dem_laden");
    // The plain caption follows the language.
    spielfenster_->close();
    k().ProgrammOptionen.sprache = 1;
    QTest::mouseClick(p_.form1->SpeedButton15, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spielfenster_));
    EXPECT_EQ(spielfenster_->Zeit1()->title(), QString("Time"));
}

TEST_F(NeuerBenutzer, GegenDenComputerKommtDieAntwortUeberDenTimer) {
    // Out of the idle class: on a busy machine it would get no processor time.
    TComputerUmgebung normal;
    normal.leerlauf = false;
    spielfenster_->ComputerNeuAnlegen(normal);
    Einzelspiel({"Anna", "1"}, 1);
    ASSERT_EQ(spiel().spieler.size(), 2u);
    ASSERT_TRUE(SpielerIndexGueltig(spiel(), k().EigeneIdentitaet.spielerIndex));
    const TSpieler& ich = spiel().spieler[k().EigeneIdentitaet.spielerIndex];
    EXPECT_EQ(ich.name, "Anna");
    EXPECT_FALSE(ich.computer);
    // The seats are drawn: as black the user waits for the computer's opening move.
    ASSERT_TRUE(Warten([&] { return EigenerZug(); }, 30000)) << "the user's turn comes";
    const int32_t vorher = spiel().mitschrift.anzahl;
    EXPECT_EQ(vorher, ich.farbe == 0 ? 0 : 1);
    if (ich.farbe == 0) {
        Zug("e2", "e4");
    } else {
        Zug("e7", "e5");
    }
    ASSERT_EQ(spiel().mitschrift.anzahl, vorher + 1) << "the click moved";
    ASSERT_TRUE(Warten([&] { return spiel().mitschrift.anzahl == vorher + 2; }, 30000))
        << "the computer replies";
    EXPECT_TRUE(Warten([&] { return EigenerZug(); }, 30000));
    const TZug& antwort = spiel().mitschrift.zuege[static_cast<size_t>(vorher + 1)];
    ASSERT_TRUE(SpielerIndexGueltig(spiel(), antwort.spieler));
    EXPECT_EQ(spiel().spieler[static_cast<size_t>(antwort.spieler)].name, "Computer1");
    // Every move, the user's and the computer's, is written in the memo.
    const QString memo = spielfenster_->Memo2()->Notation();
    EXPECT_TRUE(NotationZeigtZuege(memo, spiel())) << memo.toStdString();
    EXPECT_TRUE(memo.contains(ich.farbe == 0 ? "e2-e4" : "e7-e5")) << memo.toStdString();

    spielfenster_->close();
    EXPECT_TRUE(p_.form1->isVisible());
    EXPECT_EQ(k().Profilliste[0].spiele, 1);
}

}  // namespace
}  // namespace zorvan
