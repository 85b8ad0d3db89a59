// Mouse scripts on a shown game window: what they select, which moves reach
// the match and how often all views are repainted.

#include <map>
#include <sstream>

#include <QProgressBar>

#include "game/sichtbarkeit.h"
#include "mausfenster.h"
#include "rules/gueltigkeit.h"
#include "rules/vokabular.h"

namespace zorvan::test {
namespace {

std::string Auswahl(TForm2& form) {
    const TAuswahl& a = form.Auswahl();
    if (!a.aktiv) return "-";
    if (a.inHand) return "tray " + std::to_string(a.brettX) + "/" + std::to_string(a.brettY);
    return FeldName({a.brettX, a.brettY}, 8);
}

// Steps: "k e2" click, "d e7 e5" drag, "m e4" middle click, "r e4" right
// click, "x e2" press there and release left of the board, outside every image.
void Abspielen(TMausFenster& f, const std::vector<std::string>& schritte) {
    for (const std::string& schritt : schritte) {
        std::istringstream teile(schritt);
        std::string art;
        std::string a;
        std::string b;
        teile >> art >> a >> b;
        if (art == "k") f.Klicken(f.Punkt(a));
        if (art == "d") f.Schleppen(f.Punkt(a), f.Punkt(b));
        if (art == "m") f.Klicken(f.Punkt(a), Qt::MiddleButton);
        if (art == "r") f.Klicken(f.Punkt(a), Qt::RightButton);
        if (art == "x") {
            const QPoint p = f.Punkt(a);
            f.Druecken(p);
            f.Loslassen({f.form->Ansicht(0).brett.ort.Left - 3, p.y()});
        }
    }
}

struct TSkript {
    const char* name;
    const char* weiss;       // white's seat name
    bool weissComputer;
    const char* eigenerName;  // the own player's name
    std::vector<std::string> schritte;
    const char* auswahl;  // selected square afterwards, "-" none
    const char* notation;
    int32_t neuGemalt;  // repaints of all views
};

class Mausskript : public ::testing::TestWithParam<TSkript> {};

TEST_P(Mausskript, SelectsMovesAndRepaints) {
    const TSkript& s = GetParam();
    TMausFenster f;
    f.Anna();
    f.Benennen({{s.weiss, "Anna1"}}, s.weiss, s.eigenerName);
    f.Spiel().spieler[static_cast<size_t>(f.Index(s.weiss))].computer = s.weissComputer;
    TForm2& form = f.ZeigenMitKlang();
    ASSERT_EQ(form.Ansicht(0).dx, 0);
    ASSERT_EQ(form.Ansicht(0).dy, 1);
    form.Malprotokoll() = {};
    Abspielen(f, s.schritte);
    EXPECT_EQ(Auswahl(form), s.auswahl);
    EXPECT_EQ(f.Notation(), s.notation);
    EXPECT_EQ(form.Malprotokoll().alleAnsichten, s.neuGemalt);
    EXPECT_TRUE(form.ZiehBild()->isHidden());
}

const TSkript Skripte[] = {
    {"SelectByClick", "Anna", false, "Anna", {"k e2"}, "e2", "", 1},
    {"SecondClickOnSelectionNothing", "Anna", false, "Anna", {"k e2", "k e2"}, "e2", "", 2},
    {"ClickClickMovesAndSelectsTarget", "Anna", false, "Anna", {"k e2", "k e4"}, "e4", "1. e2-e4 ", 2},
    {"DragMovesForSecondSeat", "Anna", false, "Anna", {"k e2", "k e4", "d e7 e5"}, "e5",
     "1. e2-e4 e7-e5 ", 4},
    {"IllegalTargetNothing", "Anna", false, "Anna", {"k e2", "k e5"}, "e2", "", 1},
    {"MiddleButtonNothing", "Anna", false, "Anna", {"k e2", "m e4"}, "e2", "", 1},
    {"ReleaseLeftOfBoardNothing", "Anna", false, "Anna", {"k e2", "x e2"}, "e2", "", 2},
    {"RightClickWithoutMagicNothing", "Anna", false, "Anna", {"k e2", "r e4"}, "e2", "", 1},
    {"OtherNameNotSelectable", "Bert", false, "Anna", {"k e2", "k e4"}, "-", "", 0},
    {"ComputerSeatNeverMine", "Computer1", true, "Comp", {"k e2", "k e4"}, "-", "", 0},
    {"EmptyOwnNameMatchesNoSeat", "Anna", false, "", {"k e2", "k e4", "k e7", "k e5"}, "-", "", 0},
    // Anna holds both seats. A press on a piece the selected one may take
    // keeps the selection and the release captures; before, the press took
    // the other seat's piece as the new selection and the release did nothing.
    {"ClickClickCapturesForAnotherOwnSeat", "Anna", false, "Anna",
     {"k e2", "k e4", "k d7", "k d5", "k e4", "k d5"}, "d5", "1. e2-e4 d7-d5 2. e4xd5 ", 6},
    {"ClickOnAPieceOfTheSameSeatMovesTheSelection", "Anna", false, "Anna", {"k e2", "k d2"}, "d2",
     "", 2},
    {"ClickOnAnotherSeatsPieceThatCannotBeTakenSelectsIt", "Anna", false, "Anna",
     {"k e2", "k e4", "k d7"}, "d7", "1. e2-e4 ", 3},
    {"DragCapturesForAnotherOwnSeat", "Anna", false, "Anna", {"k e2", "k e4", "d d7 d5", "d e4 d5"},
     "d5", "1. e2-e4 d7-d5 2. e4xd5 ", 6},
};

INSTANTIATE_TEST_SUITE_P(Fenster, Mausskript, ::testing::ValuesIn(Skripte),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Maus, NoActiveSelectionNeverMoves) {
    TMausFenster f;
    f.Anna();
    TForm2& form = f.ZeigenMitKlang();
    // A record that still names e2 but is not active.
    const TBildschirmKoordinaten z = f.Zelle("e2");
    form.NeueMarkierung(z.ansicht, z.spalte, false, z.zeile);
    form.Auswahl().aktiv = false;
    f.Klicken(f.Punkt("e4"));
    EXPECT_EQ(f.Notation(), "");
    EXPECT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, 0);
}

TEST(Maus, DragImageFollowsTheMouseOnlyWithFigurensimulation) {
    for (const bool simulation : {true, false}) {
        TMausFenster f;
        f.Anna();
        f.Optionen().figurensimulation = simulation;
        TForm2& form = f.ZeigenMitKlang();
        const int32_t s = form.FeldGroesseABfragen();
        const QPoint e2 = f.Punkt("e2");
        f.Druecken(e2);
        EXPECT_EQ(form.ZiehBild()->isHidden(), !simulation);
        const QPoint weiter = e2 + QPoint(7, -30);
        QTest::mouseMove(f.Flaeche(), weiter);
        if (simulation) {
            EXPECT_EQ(form.ZiehBild()->pos(), weiter - QPoint(s / 2, s / 2));
            EXPECT_EQ(form.ZiehBild()->size(), QSize(s, s));
        }
        f.Loslassen(weiter);
        EXPECT_TRUE(form.ZiehBild()->isHidden());
        EXPECT_EQ(Auswahl(form), "e2");
    }
}

// Two tandem boards side by side; every seat is the user's.
struct TTandemFenster : TMausFenster {
    void Starten2() {
        Starten(TSpielOptionen{}, {1, 2, 2, 1});
        Benennen({{"Anna", "Anna1"}, {"Anna2", "Anna3"}}, "Anna", "Anna");
    }
};

TEST(Maus, TandemDragOntoTheOtherBoardDoesNotMove) {
    TTandemFenster f;
    f.Starten2();
    TForm2& form = f.ZeigenMitKlang();
    ASSERT_TRUE(form.Ansicht(1).brett.sichtbar);
    f.Schleppen(f.Punkt("e2", 0), f.Punkt("e4", 1));
    EXPECT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, 0);
    EXPECT_EQ(f.Spiel().bretter[1].mitschrift.anzahl, 0);
    EXPECT_EQ(Auswahl(form), "e2");
    EXPECT_EQ(form.Auswahl().brett, 0);
}

TEST(Maus, TrayCellThenEmptySquareDrops) {
    TTandemFenster f;
    f.Starten2();
    const int32_t anna = f.Index("Anna");
    ASSERT_GE(FigurInHandErzeugen(f.Spiel(), Springer, anna), 0);
    TForm2& form = f.ZeigenMitKlang();
    // White's tray lies at the bottom (side 1) of view 0; cell = kind.
    const int32_t seite = form.holeechteseite(0, false, 0);
    ASSERT_EQ(seite, 1);
    ASSERT_TRUE(form.Ansicht(0).ablagen[1].sichtbar);

    // An empty cell drops nothing.
    f.Klicken(f.AblagePunkt(0, seite, Laeufer));
    EXPECT_EQ(Auswahl(form), "tray 0/2");
    f.Klicken(f.Punkt("e4"));
    EXPECT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, 0);

    f.Klicken(f.AblagePunkt(0, seite, Springer));
    EXPECT_EQ(Auswahl(form), "tray 0/1");
    f.Klicken(f.Punkt("e4"));
    ASSERT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, 1);
    const TZug& zug = f.Spiel().bretter[0].mitschrift.zuege.back();
    EXPECT_EQ(zug.typ, ZugArtEinsetzen);
    EXPECT_TRUE(zug.von.inHand);
    EXPECT_EQ(FigurAufFeld(f.Spiel(), 0, f.Feld("e4"), false).art, Springer);
}

// The pointer is a hand over the squares and tray cells of every shown board
// and an arrow beside them and over the tab row.
TEST(Maus, HandPointerOverSquaresAndTrayCells) {
    TTandemFenster f;
    f.Starten2();
    TForm2& form = f.ZeigenMitKlang();
    ASSERT_TRUE(form.Ansicht(1).brett.sichtbar);
    ASSERT_TRUE(form.Ansicht(0).ablagen[1].sichtbar);
    const TRect& brett = form.Ansicht(0).brett.ort;
    const struct {
        const char* name;
        QPoint punkt;
        Qt::CursorShape zeiger;
    } faelle[] = {
        {"e2", f.Punkt("e2", 0), Qt::PointingHandCursor},
        {"left of the board", {brett.Left - 3, brett.Top + 5}, Qt::ArrowCursor},
        {"tray cell", f.AblagePunkt(0, 1, Springer), Qt::PointingHandCursor},
        {"below every image", {brett.Left + 5, f.Flaeche()->height() - 2}, Qt::ArrowCursor},
        {"h8 of the second board", f.Punkt("h8", 1), Qt::PointingHandCursor},
    };
    for (const auto& fall : faelle) {
        QTest::mouseMove(f.Flaeche(), fall.punkt);
        EXPECT_EQ(f.Flaeche()->cursor().shape(), fall.zeiger) << fall.name;
    }
    EXPECT_EQ(form.TabControl1()->Reiter()->cursor().shape(), Qt::ArrowCursor) << "the tab row";
}

TEST(Maus, SelectionStaysWithItsBoardAcrossTabs) {
    TMausFenster f;
    TSpielOptionen o = Schach();
    o.BrettAnzahl = 2;
    f.Starten(o, {1, 2, 1, 2});
    f.Benennen({{"Anna", "Anna1"}, {"Anna2", "Anna3"}}, "Anna", "Anna");
    f.Optionen().bretterProReiter = 1;
    TForm2& form = f.ZeigenMitKlang();
    f.Klicken(f.Punkt("e2", 0));
    ASSERT_EQ(form.Auswahl().brett, 0);
    form.TabControl1()->Reiter()->setCurrentIndex(1);
    ASSERT_EQ(form.WirklichesBrett(0, true), 1);
    // The same cell of view 0 now shows board 1: not framed, not the selection.
    const TBildschirmKoordinaten z = f.Zelle("e2", 1);
    EXPECT_FALSE(form.SchonMarkiert(z.ansicht, z.spalte, false, z.zeile));
    f.Klicken(f.Punkt("e4", 1));
    EXPECT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, 0);
    EXPECT_EQ(f.Spiel().bretter[1].mitschrift.anzahl, 0);
}

TEST(Maus, RightClickNeedsASquareSelectionOnTheClickedBoard) {
    TTandemFenster f;
    f.Starten2();
    f.Spiel().optionen.Zauberschach = true;
    TForm2& form = f.ZeigenMitKlang();
    // Tray cell (colour 0, cell 1) read as a square is h2, where a pawn may
    // cast on its own square.
    f.Klicken(f.AblagePunkt(0, 1, 1));
    ASSERT_EQ(Auswahl(form), "tray 0/1");
    f.Klicken(f.Punkt("h2"), Qt::RightButton);
    EXPECT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, 0);
    // A square selection on another board does not act either.
    f.Klicken(f.Punkt("h2", 1));
    f.Klicken(f.Punkt("h2", 0), Qt::RightButton);
    EXPECT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, 0);
    // The pawn selected on its own board casts.
    f.Klicken(f.Punkt("h2", 0));
    f.Klicken(f.Punkt("h2", 0), Qt::RightButton);
    ASSERT_EQ(f.Spiel().bretter[0].mitschrift.anzahl, 1);
    EXPECT_EQ(f.Spiel().bretter[0].mitschrift.zuege.back().typ, ZugArtZauber);
}

// What the role-play panel and the hover gauge show after a mouse move.
struct THoverBild {
    std::vector<std::string> texte;  // attack, armour, health, magic and level labels
    int gesundheit = 0;
    QImage figur;
    bool anzeige = false;
    QPoint anzeigeOrt;
    int anzeigeWert = 0;
    bool operator==(const THoverBild&) const = default;
};

THoverBild Hover(TMausFenster& f, const std::string& feld, int32_t brett) {
    QTest::mouseMove(f.Flaeche(), f.Punkt(feld, brett));
    TForm2& form = *f.form;
    THoverBild b;
    for (int32_t i = 2; i <= 6; ++i) b.texte.push_back(form.Label(i)->text().toStdString());
    b.gesundheit = form.Gauge2()->value();
    b.figur = form.Panel(7)->findChild<QLabel*>("Image1")->pixmap().toImage();
    b.anzeige = form.Lebensanzeige()->isVisible();
    b.anzeigeOrt = form.Lebensanzeige()->pos();
    b.anzeigeWert = form.Lebensanzeige()->value();
    return b;
}

TFigur& FigurAuf(TMausFenster& f, const std::string& feld, int32_t brett) {
    TBrett& b = f.Spiel().bretter[static_cast<size_t>(brett)];
    const int32_t slot = FigurIndexAufFeld(f.Spiel(), brett, f.Feld(feld, brett), false);
    EXPECT_TRUE(FigurIndexGueltig(b, slot)) << feld;
    return b.figuren[static_cast<size_t>(slot)];
}

// Role play in dark chess: hovering a masked square reveals nothing of the
// opponent's piece on it, neither in the panel nor on the hover gauge; it
// shows what an empty square shows. On the team-mate's board the viewer's own
// grid (the squares of his own board) would uncover the opponent there.
TEST(Maus, RolePlayHoverOverAMaskedSquareRevealsNothing) {
    struct Fall {
        bool tandem;
        int farbe;             // the viewer's colour on board 0
        int32_t brett;         // the board hovered
        const char* sichtbar;  // a piece the viewer's team sees
        const char* verdeckt;  // an opponent's piece on a masked square
        const char* leer;      // an empty square
    };
    const Fall faelle[] = {{false, 0, 0, "e2", "e7", "e5"},
                           {true, 0, 1, "e7", "e2", "e4"},
                           {true, 1, 1, "e2", "e7", "e5"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.tandem ? "tandem" : "one board") + " colour " +
                     std::to_string(fall.farbe) + " board " + std::to_string(fall.brett));
        TMausFenster f;
        TSpielOptionen o = fall.tandem ? TSpielOptionen{} : Schach();
        o.NurBetretbareSichtbar = true;
        if (fall.tandem) {
            o.Rollenspiel = true;
            f.Tandempartie(o, fall.farbe);
            f.Zeigen();
        } else {
            f.RollenspielZeigen(true, o);
        }
        const int32_t ich = f.kontext->EigeneIdentitaet.spielerIndex;
        const auto sieht = [&](const char* feld) {
            return FeldSichtbar(f.Spiel(), fall.brett, f.Feld(feld, fall.brett), ich, false);
        };
        ASSERT_TRUE(sieht(fall.sichtbar));
        ASSERT_FALSE(sieht(fall.verdeckt));
        TFigur& gesehen = FigurAuf(f, fall.sichtbar, fall.brett);
        gesehen.angriff = 5;
        gesehen.verteidigung = 4;
        gesehen.lebenspunkte = 3;
        gesehen.maxLebenspunkte = 6;
        TFigur& versteckt = FigurAuf(f, fall.verdeckt, fall.brett);
        versteckt.angriff = 91;
        versteckt.verteidigung = 82;
        versteckt.lebenspunkte = 7;
        versteckt.maxLebenspunkte = 13;

        const THoverBild figur = Hover(f, fall.sichtbar, fall.brett);
        EXPECT_EQ(figur.texte[0], "5");
        EXPECT_EQ(figur.texte[1], "4");
        EXPECT_EQ(figur.texte[2], "3/6");
        EXPECT_EQ(figur.gesundheit, 50);
        EXPECT_TRUE(figur.anzeige);
        EXPECT_EQ(figur.anzeigeWert, 50);
        EXPECT_FALSE(figur.figur.isNull());

        const THoverBild leer = Hover(f, fall.leer, fall.brett);
        Hover(f, fall.sichtbar, fall.brett);
        const THoverBild verdeckt = Hover(f, fall.verdeckt, fall.brett);
        EXPECT_EQ(verdeckt.texte[0], leer.texte[0]) << "attack";
        EXPECT_EQ(verdeckt.texte[1], leer.texte[1]) << "armour";
        EXPECT_EQ(verdeckt.texte[2], leer.texte[2]) << "health";
        EXPECT_EQ(verdeckt.anzeigeOrt, leer.anzeigeOrt) << "hover gauge";
        EXPECT_TRUE(verdeckt == leer) << "sprite, gauges or counters differ";
    }
}

struct TNarrenmatt {
    uint8_t sprache;
    bool kurz;
    const char* notation;
};

class NarrenmattMitMaus : public ::testing::TestWithParam<TNarrenmatt> {};

TEST_P(NarrenmattMitMaus, NotationStatesAndStatistics) {
    const TNarrenmatt& p = GetParam();
    TMausFenster f;
    f.Anna();
    f.Optionen().sprache = p.sprache;
    f.Optionen().kurzeNotation = p.kurz;
    TForm2& form = f.ZeigenMitKlang();
    const int zellen[4][4] = {{5, 6, 5, 5}, {4, 1, 4, 3}, {6, 6, 6, 4}, {3, 0, 7, 4}};
    for (const auto& z : zellen) {
        f.Klicken(f.Punkt(0, z[0], z[1]));
        f.Klicken(f.Punkt(0, z[2], z[3]));
    }
    EXPECT_EQ(f.Notation(), p.notation);
    EXPECT_EQ(f.Spiel().phase, PhaseBeendet);
    const TSpieler& anna = f.Spiel().spieler[static_cast<size_t>(f.Index("Anna"))];
    const TSpieler& anna1 = f.Spiel().spieler[static_cast<size_t>(f.Index("Anna1"))];
    EXPECT_EQ(anna.zustand, ZustandSchachmatt);
    EXPECT_EQ(anna1.zustand, ZustandGewonnen);
    EXPECT_EQ(SpielerZustandText[0][anna.zustand], "Schachmatt");
    EXPECT_EQ(SpielerZustandText[0][anna1.zustand], "Gewonnen");
    EXPECT_TRUE(form.Ansicht(0).ueberlagerung.sichtbar);

    TForm8 statistik(*f.kontext);
    statistik.aktualisieren();
    ASSERT_EQ(statistik.ListView1->topLevelItemCount(), 2);
    const std::map<std::string, std::vector<std::string>> erwartet = {
        {"Anna", {"970", "-15", "-15", "-30"}}, {"Anna1", {"1030", "+15", "+15", "+30"}}};
    for (int i = 0; i < 2; ++i) {
        const QTreeWidgetItem* zeile = statistik.ListView1->topLevelItem(i);
        const std::string name = zeile->text(0).toStdString();
        ASSERT_TRUE(erwartet.count(name)) << name;
        for (int spalte = 1; spalte <= 4; ++spalte) {
            EXPECT_EQ(zeile->text(spalte).toStdString(), erwartet.at(name)[spalte - 1])
                << name << " column " << spalte;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, NarrenmattMitMaus,
                         ::testing::Values(TNarrenmatt{0, false, "1. f2-f3 e7-e5 2. g2-g4 Dd8-h4# "},
                                           TNarrenmatt{1, true, "1. f3 e5 2. g4 Qh4# "}),
                         [](const auto& info) { return info.param.kurz ? "EnglishShort" : "GermanLong"; });

}  // namespace
}  // namespace zorvan::test
