#include "rules/spiel.h"

#include <gtest/gtest.h>

#include "rules/gueltigkeit.h"

namespace zorvan {
namespace {

TTandemBrett KleinesSpiel() {
    TTandemBrett spiel;
    spiel.optionen.Breite = 5;
    spiel.spielerAnzahl = 2;
    spiel.brettAnzahl = 1;
    spiel.teamAnzahl = 2;
    spiel.teamPunkte.assign(5, 0.0);
    spiel.phase = PhaseLaeuft;
    TSpieler a;
    a.name = "Anna";
    a.code = std::string(32, 'A');
    a.zuegeGemacht = 7;
    spiel.spieler = {a, a};
    TBrett brett;
    brett.benutzt = true;
    brett.breite = 5;
    brett.hoehe = 4;
    brett.farbAnzahl = 2;
    brett.tandem = 1;
    brett.viererschach = 1;
    brett.feld.assign(20, -1);
    TFigur figur;
    figur.existiert = true;
    figur.slot = 0;
    figur.x = 2;
    figur.y = 3;
    figur.mitschrift.anzahl = 1;
    figur.mitschrift.zuege.push_back(TZug{});
    brett.figuren.push_back(figur);
    brett.figurAnzahl = 1;
    brett.feldAn(2, 3) = 0;
    spiel.bretter.push_back(brett);
    return spiel;
}

TEST(SpielLeeren, ClearsTheMatchButKeepsOptionsAndDarkGrid) {
    TTandemBrett spiel = KleinesSpiel();
    spiel.wertungK = 1.0;
    spiel.wertungD = 2.0;
    DunkelAnlegen(spiel.dunkel, 2, 5, 4);
    SpielLeeren(spiel);
    EXPECT_TRUE(spiel.bretter.empty());
    EXPECT_TRUE(spiel.spieler.empty());
    EXPECT_TRUE(spiel.teamPunkte.empty());
    EXPECT_EQ(spiel.spielerAnzahl, 0);
    EXPECT_EQ(spiel.phase, PhaseNichtGestartet);
    EXPECT_EQ(spiel.wertungsBasis, 1000.0);
    EXPECT_EQ(spiel.wertungK, 30.0);
    EXPECT_EQ(spiel.wertungD, 400.0);
    EXPECT_EQ(spiel.optionen.Breite, 5);
    EXPECT_EQ(spiel.dunkel.sichtbar.size(), 40u);
}

TEST(SpielKopieren, CopyCarriesEveryFieldAndIsIndependent) {
    const TTandemBrett quelle = KleinesSpiel();
    TTandemBrett kopie;
    SpielKopieren(kopie, quelle);
    EXPECT_EQ(kopie, quelle);  // colour count, option bytes and moves made included
    EXPECT_EQ(kopie.bretter[0].farbAnzahl, 2);
    EXPECT_EQ(kopie.spieler[0].zuegeGemacht, 7);

    kopie.bretter[0].feldAn(2, 3) = -1;
    kopie.bretter[0].feldAn(0, 0) = 0;
    kopie.bretter[0].figuren[0].mitschrift.zuege[0].index = 5;
    kopie.bretter[0].mitschrift.zuege.push_back(TZug{});
    kopie.spieler[1].name = "Bert";
    EXPECT_EQ(quelle, KleinesSpiel());
}

TEST(SpielKopieren, DarkGridOnlyWithDarkChess) {
    TTandemBrett quelle = KleinesSpiel();
    DunkelAnlegen(quelle.dunkel, 2, 5, 4);
    quelle.dunkel.an(1, 4, 3) = 1;

    TTandemBrett ohne;
    SpielKopieren(ohne, quelle);
    EXPECT_TRUE(ohne.dunkel.leer());

    quelle.optionen.NurBetretbareSichtbar = true;
    TTandemBrett mit;
    SpielKopieren(mit, quelle);
    EXPECT_EQ(mit.dunkel, quelle.dunkel);
    EXPECT_EQ(mit.dunkel.an(1, 4, 3), 1);
}

TEST(Records, InitValues) {
    const TFigur f{};
    EXPECT_EQ(f.slot, -1);
    EXPECT_EQ(f.art, 255);
    EXPECT_EQ(FigurStatus(f), 2);
    const TSpieler s{};
    EXPECT_EQ(s.zustand, ZustandPassiv);
    EXPECT_EQ(s.koenigsFeld, (TPunkt{-1, -1}));
    const TZug z{};
    EXPECT_EQ(z.von, (TZugFeld{-1, -1, -1, false}));
    const TBrett b{};
    EXPECT_EQ(b.rundenFarbe, 255);
    EXPECT_EQ(b.brettIndex, -1);
    EXPECT_EQ(b.amZug, 0);
    TFigurFilter filter;
    FigurFilterInit(filter);
    TFigur lebend;
    lebend.existiert = true;
    EXPECT_TRUE(FigurPasstZuFilter(lebend, filter));
    lebend.geschlagen = true;
    EXPECT_FALSE(FigurPasstZuFilter(lebend, filter));
}

}  // namespace
}  // namespace zorvan
