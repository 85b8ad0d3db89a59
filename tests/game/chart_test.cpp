// The evaluation charts on a real 190 x 61 image: plot area, zero marker,
// ticks, points in the team colour, the last 20 values, the y range, which
// chart a move feeds, hiding and the click.

#include <cmath>
#include <regex>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "../app/apptest.h"

#include "engine/suche.h"
#include "game/farbtabellen.h"
#include "partietest.h"
#include "rules/abfragen.h"

namespace zorvan::test {
namespace {

constexpr int32_t Schwarz = 0x000000;
constexpr int32_t Weiss = 0xFFFFFF;

TChart Reihe(const std::vector<double>& werte, int32_t spieler = -1) {
    TChart r;
    for (double w : werte) ChartAnhaengen(r, w);
    r.spieler = spieler;
    return r;
}

TBitmap Gezeichnet(const std::vector<double>& werte, int32_t farbe = TeamFarbe(1)) {
    TBitmap b;
    ChartZeichnen(b, ChartDiagramm(), Reihe(werte), farbe);
    return b;
}

int32_t Px(const TBitmap& b, int32_t x, int32_t y) {
    return b.Canvas().Pixel(x, y);
}

// Centre column of point k of 20 slots over columns 20..170.
int32_t Spalte(int32_t k) {
    return 20 + static_cast<int32_t>(std::nearbyint(k * 150.0 / 19.0));
}

TEST(Chart, DiagramDefaults) {
    const TDiagramm d = ChartDiagramm();
    EXPECT_TRUE(d.Verbinden);
    EXPECT_TRUE(d.Beschriftung);
    EXPECT_EQ(d.TrennungAnzahl, 1);
    ASSERT_EQ(d.Trennungen.size(), 1u);
    EXPECT_EQ(d.Trennungen[0].Art, 1);
    EXPECT_EQ(d.Trennungen[0].Position, 0.0);
    EXPECT_FALSE(d.XMinFest);
    EXPECT_FALSE(d.XMaxFest);
    EXPECT_TRUE(d.YMinFest);
    EXPECT_TRUE(d.YMaxFest);
    EXPECT_EQ(d.XMax, 20.0);
    EXPECT_EQ(d.Punktfarbe, 0x00CCFF);
    EXPECT_EQ(d.Stellen, (TPunkt{0, 2}));
    EXPECT_EQ(d.PunktStufe, 1);
    EXPECT_EQ(d.Fadenkreuz, (TWertepaar{-20.0, 0.0}));
}

TEST(Chart, PixelRowsOfFiveValues) {
    const TBitmap b = Gezeichnet({0.5, -0.3, 0.2, 0.0, -0.1});
    ASSERT_EQ(b.Width(), 190);
    ASSERT_EQ(b.Height(), 61);
    const int32_t rot = TeamFarbe(1);
    // The frame around the image takes the team colour as well.
    for (int32_t x = 0; x < 190; ++x) {
        EXPECT_EQ(Px(b, x, 0), rot) << x;
        EXPECT_EQ(Px(b, x, 60), rot) << x;
    }
    for (int32_t y = 0; y < 61; ++y) {
        EXPECT_EQ(Px(b, 0, y), rot) << y;
        EXPECT_EQ(Px(b, 189, y), rot) << y;
    }
    // First point: 0.5 of the range -1..1 over rows 41..20 is row 25.
    EXPECT_EQ(Px(b, 16, 25), Schwarz);
    EXPECT_EQ(Px(b, 15, 25), Weiss);
    for (auto [x, y] : {std::pair{17, 22}, {23, 22}, {17, 28}, {19, 28}})
        EXPECT_EQ(Px(b, x, y), rot);
    EXPECT_EQ(Px(b, 20, 21), Schwarz);
    EXPECT_EQ(Px(b, 20, 29), Schwarz);
    EXPECT_EQ(Px(b, 20, 30), Weiss);
    // Zero marker: dashes on row 31 from column 16 on.
    EXPECT_EQ(Px(b, 15, 31), Weiss);
    EXPECT_EQ(Px(b, 16, 31), Schwarz);
    int32_t luecken = 0;
    for (int32_t x = 60; x < 170; ++x)
        luecken += Px(b, x, 31) == Weiss && Px(b, x - 1, 31) == Schwarz;
    EXPECT_GE(luecken, 4);
    // X ticks from row 44 to 50 at the 8 scale columns, nothing between them.
    for (int32_t x : {20, 41, 63, 84, 106, 127, 149, 170}) {
        for (int32_t y = 44; y <= 50; ++y) EXPECT_EQ(Px(b, x, y), Schwarz) << x << "," << y;
    }
    for (int32_t x : {30, 52, 95, 160}) EXPECT_EQ(Px(b, x, 45), Weiss) << x;
    // Y ticks (-1, -0.71, -0.43, -0.14 at rows 41, 38, 35, 32; up to 1 at 20),
    // their marks from column 12 to 20; between the marks the rows stay empty
    // (the zero marker on row 31 starts at column 16).
    for (int32_t y = 29; y <= 33; ++y) {
        EXPECT_EQ(Px(b, 14, y), y == 29 || y == 32 ? Schwarz : Weiss) << y;
    }
}

TEST(Chart, OnlyTheEndsOfTheYScaleAreNumbered) {
    // Eight numbers 13 rows high on ticks 3 rows apart would pile up into a
    // smudge; the two ends, 21 rows apart, stay readable.
    TBitmap b;
    std::vector<TSkalenZahl> zahlen;
    ChartZeichnen(b, ChartDiagramm(), Reihe({0.5, -0.3, 0.2, 0.0, -0.1}), TeamFarbe(1), &zahlen);
    std::vector<std::pair<int32_t, std::string>> y;
    std::vector<std::string> x;
    for (const TSkalenZahl& z : zahlen) {
        if (z.xAchse)
            x.push_back(z.text);
        else
            y.emplace_back(z.tick, z.text);
    }
    EXPECT_EQ(y, (std::vector<std::pair<int32_t, std::string>>{{0, "-1"}, {7, "1"}}));
    // The x numbers, 21 pixels apart, are all written.
    EXPECT_EQ(x, (std::vector<std::string>{"1", "4", "6", "9", "12", "15", "17", "20"}));
    for (const TSkalenZahl& z : zahlen) {
        if (z.xAchse) continue;
        int32_t dunkel = 0;
        for (int32_t py = z.ort.Top; py < z.ort.Bottom; ++py) {
            for (int32_t px = z.ort.Left; px < z.ort.Right; ++px)
                dunkel += Px(b, px, py) == Schwarz;
        }
        EXPECT_GT(dunkel, 4) << z.text;
    }
}

TEST(Chart, ShortSeriesTakeTwentySlots) {
    const int32_t rot = TeamFarbe(2);
    const TBitmap b = Gezeichnet({0.0, 0.0, 0.0, 0.0, 0.0}, rot);
    for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(Px(b, Spalte(k) - 3, 28), rot) << k;
    EXPECT_EQ(Px(b, Spalte(5), 28), Weiss);
    EXPECT_EQ(Px(b, Spalte(19), 28), Weiss);
}

TEST(Chart, AnEmptySeriesLeavesTheBareBackground) {
    // The diagram paints nothing for no points; drawn over an earlier chart,
    // an empty series must not leave that chart standing.
    TBitmap b = Gezeichnet({0.5, -0.3, 0.2, 0.9});
    ChartZeichnen(b, ChartDiagramm(), Reihe({}), TeamFarbe(1));
    for (int32_t y = 0; y < ChartHoehe; ++y) {
        for (int32_t x = 0; x < ChartBreite; ++x) ASSERT_EQ(Px(b, x, y), Weiss) << x << "," << y;
    }
}

TEST(Chart, TheLastTwentyOfTwentyFiveAreDrawn) {
    // The first five values would widen the range to 3 if they were drawn.
    std::vector<double> werte(5, 3.0);
    werte.resize(25, 0.0);
    const int32_t rot = TeamFarbe(1);
    const TBitmap b = Gezeichnet(werte);
    for (int32_t k = 0; k < 20; ++k) EXPECT_EQ(Px(b, Spalte(k) - 3, 28), rot) << k;
    for (int32_t y = 1; y < 27; ++y) {
        for (int32_t x = 16; x < 175; ++x) ASSERT_NE(Px(b, x, y), rot) << x << "," << y;
    }
}

TEST(Chart, RangeIsSymmetricAndAtLeastOne) {
    struct TFall {
        std::vector<double> werte;
        int32_t zeileErsterPunkt;  // centre row of the first point
    };
    const std::vector<TFall> faelle{
        {{0.5, -0.3, 0.2}, 25},  // range 1.0
        {{-4.2, 0.5, 0.0}, 41},  // range 4.2: -4.2 at the bottom
        {{4.2, 0.5, 0.0}, 20},   // and 4.2 at the top
        {{2.1, -4.2}, 25},       // 2.1 of 4.2: a quarter below the top
    };
    for (const TFall& f : faelle) {
        const TBitmap b = Gezeichnet(f.werte);
        EXPECT_EQ(Px(b, 17, f.zeileErsterPunkt - 3), TeamFarbe(1)) << f.werte[0];
        EXPECT_EQ(Px(b, 17, f.zeileErsterPunkt + 3), TeamFarbe(1)) << f.werte[0];
        EXPECT_NE(Px(b, 17, f.zeileErsterPunkt - 6), TeamFarbe(1)) << f.werte[0];
        // The zero marker stays on row 31.
        EXPECT_EQ(Px(b, 64, 31), Schwarz) << f.werte[0];
    }
}

// A tandem game of two boards, P0 (team 1) own on board 0, charts bound to it.
struct TChartFenster {
    TPartieFenster p;
    TChartFenster() {
        p.Starten(TSpielOptionen{}, {1, 2, 1, 2});
        p.EigeneFarbe(0);
        p.Zeigen();
        p.form->ResetChart();
        p.form->ChartFestlegen(p.kontext->EigeneIdentitaet.brett);
    }
    // The move goes through the window's after-move update, as a played one does.
    void Ziehen(const std::string& von, const std::string& nach, int32_t brett) {
        const TFigur figur = FigurAufFeld(p.Spiel(), brett, p.Feld(von, brett), false);
        p.Ziehen(von, nach, brett);
        p.form->nachzugoberflaecheneu(figur, p.Spiel().mitschrift.zuege.back(), true);
    }
    const TChart& Reihe(int32_t i) { return p.form->Anzeigechart(i).reihe; }
};

TEST(Chart, AMoveOnAnotherBoardFeedsOnlyTheTeamChart) {
    TChartFenster f;
    const int32_t ich = f.p.Spiel().bretter[0].sitze[0];
    EXPECT_EQ(f.Reihe(0).spieler, ich);
    EXPECT_EQ(f.Reihe(1).spieler, ich);
    f.Ziehen("e2", "e4", 1);
    EXPECT_EQ(f.Reihe(0).anzahl, 0);
    EXPECT_EQ(f.Reihe(1).anzahl, 1);
    f.Ziehen("e2", "e4", 0);
    EXPECT_EQ(f.Reihe(0).anzahl, 1);
    EXPECT_EQ(f.Reihe(1).anzahl, 2);
    EXPECT_EQ(f.Reihe(1).x, (std::vector<double>{1.0, 2.0}));
    // Player chart: his own value; team chart: the sum over his team.
    const TTandemBrett& s = f.p.Spiel();
    EXPECT_EQ(f.Reihe(0).y[0], Bewertung(s, ich, 0));
    double team = 0.0;
    for (size_t i = 0; i < s.spieler.size(); ++i) {
        if (s.spieler[i].team == s.spieler[static_cast<size_t>(ich)].team) {
            team += Bewertung(s, static_cast<int32_t>(i), 0);
        }
    }
    EXPECT_EQ(f.Reihe(1).y[1], team);
    // The window's image is the drawing of the series in the team colour.
    TBitmap erwartet;
    ChartZeichnen(erwartet, ChartDiagramm(), f.Reihe(1), TeamFarbe(1));
    EXPECT_TRUE(GleicheBilder(f.p.form->Anzeigechart(1).bitmap, erwartet));
    EXPECT_FALSE(f.p.form->Anzeigechart(1).bild->pixmap().isNull());
}

TEST(Chart, HiddenEvaluationStillGrowsTheSeries) {
    TChartFenster f;
    f.p.Optionen().bewertungAusblenden = true;
    const QImage vorher = f.p.form->Anzeigechart(0).bitmap.Image();
    f.Ziehen("e2", "e4", 0);
    f.Ziehen("e7", "e5", 0);
    EXPECT_EQ(f.Reihe(0).anzahl, 2);
    EXPECT_EQ(f.Reihe(1).anzahl, 2);
    EXPECT_EQ(f.p.form->Anzeigechart(0).bitmap.Image(), vorher);
    EXPECT_TRUE(f.p.form->Anzeigechart(0).bild->pixmap().isNull());
}

TEST(Chart, AClickShowsOneLinePerSeat) {
    TPartieFenster p;
    p.Zweierpartie(Schach(), 0);
    p.Zeigen();
    TMeldungen meldungen;
    QTest::mouseClick(p.form->Anzeigechart(0).bild, Qt::LeftButton);
    ASSERT_EQ(meldungen.texte.size(), 1);
    const std::string text = meldungen.texte[0].toStdString();
    EXPECT_EQ(text, ChartKlickText(p.Spiel(), 0));
    const std::regex zeile(R"(P[01]: -?\d+([.,]\d{1,2})?\n)");
    std::smatch m;
    std::string rest = text;
    int zeilen = 0;
    while (std::regex_search(rest, m, zeile) && m.position() == 0) {
        rest = m.suffix();
        ++zeilen;
    }
    EXPECT_EQ(zeilen, 2) << text;
    EXPECT_TRUE(rest.empty()) << text;
    // Without an own board there is nothing to show.
    p.kontext->EigeneIdentitaet.brett = 5;
    QTest::mouseClick(p.form->Anzeigechart(1).bild, Qt::LeftButton);
    EXPECT_EQ(meldungen.texte.size(), 1);
}

// The message names the players as typed. Before, a name that looks like
// markup was read as such: a bold x, the picture an <img> name points to
// drawn, and the lines run into one.
TEST(Chart, TheClickMessageShowsTheNamesAsTyped) {
    QTemporaryDir bilder;
    const std::vector<std::string> namen = MarkupNamen(BildDatei(bilder));
    TPartieFenster p;
    p.Zweierpartie(Schach(), 0);
    p.Benennen({namen[0], namen[2]});
    p.Zeigen();
    bool bild = true;
    Dialoge d;
    d.Antwort([&](QWidget* w) {
        bild = ZeigtBild(*w);
        qobject_cast<QDialog*>(w)->accept();
    });
    QTest::mouseClick(p.form->Anzeigechart(0).bild, Qt::LeftButton);
    ASSERT_TRUE(d.alleBeantwortet());
    ASSERT_EQ(d.gesehen().size(), 1u);
    const QString text = QString::fromStdString(ChartKlickText(p.Spiel(), 0));
    EXPECT_TRUE(text.startsWith(QString::fromStdString(namen[0] + ": "))) << text.toStdString();
    EXPECT_EQ(d.gesehen()[0].gezeigt, text);
    EXPECT_FALSE(bild) << "the picture was drawn";
}

TEST(Chart, ResetSetsTheDefaultsAndTheScopeToEverybody) {
    TPartieFenster p;
    p.Zweierpartie(Schach(), 0);
    p.Zeigen();
    p.form->SpeedButton4Click();
    p.form->NeueMarkierung(0, 1, false, 1);
    p.form->show();
    p.form->hide();
    p.form->show();  // every show resets
    QCoreApplication::processEvents();
    EXPECT_EQ(p.kontext->EigeneIdentitaet.chatBereich, 0);
    EXPECT_FALSE(p.form->Auswahl().aktiv);
    EXPECT_EQ(p.form->Diagramm(), ChartDiagramm());
}

}  // namespace
}  // namespace zorvan::test
