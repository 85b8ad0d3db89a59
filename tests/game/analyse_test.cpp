// Replay of a loaded game: filling the store, jumps with their sound, charts
// and notation, the gauge and label, refused moves, the size limit and the
// buttons outside editor mode.

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include "partietest.h"
#include "platform/klang.h"
#include "rules/ausfuehrung.h"

namespace zorvan::test {
namespace {

// Each case pairs a position and a move count with the label in language 0 (German) or 1 (English)
// and the gauge percentage. The percentage rounds halves to the even integer: 1 of 8 is 12.5 and
// gives 12, 3 of 8 is 37.5 and gives 38, and 19 of 39 is about 48.7 and gives 49. An empty game, 0
// of 0, gives 0.
TEST(Analyse, LabelAndGaugeTexts) {
    struct TFall {
        int32_t position;
        int32_t n;
        uint8_t sprache;
        std::string text;
        int32_t prozent;
    };
    const std::vector<TFall> faelle{
        {19, 39, 0, "Zug 19 von 39", 49}, {19, 39, 1, "Move 19 of 39", 49},
        {0, 0, 0, "Zug 0 von 0", 0},      {1, 8, 0, "Zug 1 von 8", 12},  // 12.5 goes to the even 12
        {3, 8, 1, "Move 3 of 8", 38},                                    // 37.5 goes to the even 38
        {8, 8, 0, "Zug 8 von 8", 100},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(AnalyseText(f.position, f.n, f.sprache), f.text);
        EXPECT_EQ(AnalyseProzent(f.position, f.n), f.prozent) << f.text;
    }
}

// Anna against Bert after `zuege` moves, loaded for replay in editor mode.
struct TReplay {
    // The window under test; after construction it shows a fresh, unplayed game in editor mode.
    TPartieFenster p;
    // The saved game, possibly changed by `aendern`, that the tests load for replay.
    TPartie partie;
    // Points into the recorder whose ownership passes to the form in the constructor, so the tests
    // can count the sounds played.
    TKlangAufzeichnung* klang = nullptr;

    // Plays `zuege` opening moves and saves the game with its date, then lets `aendern` change the
    // saved copy. It starts the same options again so that the live game holds none of those
    // moves, and switches to editor mode, where the replay buttons act.
    explicit TReplay(size_t zuege, const std::function<void(TPartie&)>& aendern = {}) {
        p.Starten(Schach(), {1, 2});
        p.Benennen({"Anna", "Bert"});
        // `zuege` may not exceed the number of opening moves; the tests here use at most ten.
        for (size_t i = 0; i < zuege; ++i) p.Ziehen(Eroeffnung()[i].first, Eroeffnung()[i].second);
        partie = p.PartieMitDatum();
        if (aendern) aendern(partie);
        // Starting again discards the played moves, which is why the live game's move list is
        // empty after a load.
        p.Starten(Schach(), {1, 2});
        p.kontext->Netzmodus = NetzEditor;
        p.Zeigen();
        // The raw pointer is taken before the move; once moved, `aufzeichnung` no longer holds the
        // recorder.
        auto aufzeichnung = std::make_unique<TKlangAufzeichnung>();
        klang = aufzeichnung.get();
        p.form->KlangAusgabeSetzen(std::move(aufzeichnung));
    }

    TForm2& F() { return *p.form; }
    // The index of the move shown, where 0 is the start before any move.
    int32_t Position() const { return p.kontext->EigeneIdentitaet.analysePosition; }
    std::string Label() { return F().Label1()->text().toStdString(); }
    int Gauge() { return F().Gauge1()->value(); }
};

// Four moves give four snapshots. Directly after the load, no jump has happened, so the label
// reads position 0 and the gauge stands at 0.
TEST(Analyse, FillingStoresOneSnapshotPerMove) {
    TReplay r(4);
    ASSERT_TRUE(r.F().startegeladenesSpiel(r.partie));
    const TAnalyseSpeicher& s = r.F().AnalyseSpeicher();
    ASSERT_EQ(s.Zuege(), 4);
    ASSERT_EQ(s.stellungen.size(), 4u);
    EXPECT_EQ(r.Label(), "Zug 0 von 4");
    EXPECT_EQ(r.Gauge(), 0);
    // The start holds the moves, none executed; the live match's list is empty.
    EXPECT_EQ(s.start.bretter[0].mitschrift.anzahl, 0);
    EXPECT_EQ(r.p.Spiel().mitschrift.anzahl, 0);
    // Every snapshot is the match after that move, as playing the moves again gives it.
    TTandemBrett nochmal;
    SpielAusPartie(nochmal, r.partie);
    MitschriftLeeren(nochmal.mitschrift);
    for (int32_t i = 0; i < 4; ++i) {
        TZug zug = r.partie.zuege.zuege[static_cast<size_t>(i)];
        ASSERT_TRUE(ZugAusfuehrenWennErlaubt(nochmal, zug));
        EXPECT_EQ(AnalyseStellung(s, i), nochmal) << i;
        EXPECT_EQ(AnalyseStellung(s, i).mitschrift.anzahl, i + 1);
        // The match's own list is kept once for all snapshots.
        EXPECT_EQ(s.stellungen[static_cast<size_t>(i)].stellung.mitschrift.anzahl, 0);
        // The chart series for snapshot i holds the first i + 1 stored values, with x running up
        // to i + 1, and belongs to the player in the first seat of board 0.
        const TChart reihe = AnalyseReihe(s, i);
        EXPECT_EQ(reihe.anzahl, i + 1);
        EXPECT_EQ(reihe.x.back(), i + 1);
        EXPECT_EQ(reihe.y, std::vector<double>(s.werte.begin(), s.werte.begin() + i + 1));
        EXPECT_EQ(reihe.spieler, s.start.bretter[0].sitze[0]);
    }
    // The notation after the first move is a prefix of the notation after the fourth: adding the
    // rest back reproduces it.
    EXPECT_EQ(AnalyseNotation(s, 0) + AnalyseNotation(s, 3).substr(AnalyseNotation(s, 0).size()),
              AnalyseNotation(s, 3));
    EXPECT_EQ(AnalyseNotation(s, 3), s.notation);
    // Each further move lengthens the notation, and every move text ends with the separator space.
    for (int32_t i = 1; i < 4; ++i) {
        EXPECT_GT(AnalyseNotation(s, i).size(), AnalyseNotation(s, i - 1).size());
        EXPECT_EQ(AnalyseNotation(s, i).back(), ' ');
    }
    EXPECT_EQ(s.notation, "1. e2-e4 e7-e5 2. Sg1-f3 Sb8-c6 ");
}

TEST(Analyse, LoadingProgressRoundsHalvesToEven) {
    TReplay r(8);
    TTandemBrett spiel;
    SpielAusPartie(spiel, r.partie);
    TAnalyseSpeicher s;
    std::vector<int32_t> stufen;
    // The notation callback writes "z" for every move with a space between them, because only the
    // progress steps matter here.
    EXPECT_TRUE(AnalyseSpeicherFuellen(
        s, spiel, [](const TTandemBrett&, const TZug&) { return std::string("z"); }, " ",
        [&](int32_t i, int32_t n) { stufen.push_back(AnalyseProzent(i, n)); }));
    EXPECT_EQ(stufen, (std::vector<int32_t>{0, 12, 25, 38, 50, 62, 75, 88}));
}

// A game without moves loads successfully and stays undamaged. No message is recorded even after
// pending events run, and the store stays empty.
TEST(Analyse, AGameWithoutMovesFillsNothing) {
    TReplay r(0);
    TMeldungen meldungen;
    ASSERT_TRUE(r.F().startegeladenesSpiel(r.partie));
    QCoreApplication::processEvents();
    EXPECT_TRUE(meldungen.texte.isEmpty()) << "a game without moves is not damaged";
    EXPECT_TRUE(r.F().AnalyseSpeicher().abgewiesen.empty());
    EXPECT_TRUE(r.F().AnalyseSpeicher().stellungen.empty());
    EXPECT_EQ(r.Label(), "Zug 0 von 0");
    EXPECT_EQ(r.Gauge(), 0);
    TTandemBrett spiel = r.p.Spiel();
    TAnalyseSpeicher s;
    // A direct fill of a game without moves reports false, even with empty callbacks.
    EXPECT_FALSE(AnalyseSpeicherFuellen(s, spiel, {}, " ", {}));
}

// Button 8 jumps to the end, 7 steps one forward, 6 steps one back and 5 jumps to the start. A
// sound is played only for a single step that actually moves. Jumps, and steps blocked at either
// end, leave the count unchanged. With ten moves the gauge is the position times 10.
TEST(Analyse, JumpsWithSoundNotationChartsAndGauge) {
    TReplay r(10);
    ASSERT_TRUE(r.F().startegeladenesSpiel(r.partie));
    const TAnalyseSpeicher& s = r.F().AnalyseSpeicher();
    struct TSchritt {
        const char* knopf;
        std::function<void(TForm2&)> druecken;
        int32_t position;
        size_t klaenge;  // sounds played so far
    };
    const std::vector<TSchritt> schritte{
        {"to the end from 0: no single step", [](TForm2& f) { f.SpeedButton8Click(); }, 10, 0},
        {"one forward at the end", [](TForm2& f) { f.SpeedButton7Click(); }, 10, 0},
        {"one back", [](TForm2& f) { f.SpeedButton6Click(); }, 9, 1},
        {"one forward to the end", [](TForm2& f) { f.SpeedButton7Click(); }, 10, 2},
        {"to the start", [](TForm2& f) { f.SpeedButton5Click(); }, 0, 2},
        {"one back at the start", [](TForm2& f) { f.SpeedButton6Click(); }, 0, 2},
        {"one forward from the start", [](TForm2& f) { f.SpeedButton7Click(); }, 1, 3},
    };
    for (const TSchritt& schritt : schritte) {
        schritt.druecken(r.F());
        EXPECT_EQ(r.Position(), schritt.position) << schritt.knopf;
        EXPECT_EQ(r.klang->gespielt.size(), schritt.klaenge) << schritt.knopf;
        EXPECT_EQ(r.Label(), AnalyseText(schritt.position, 10, 0)) << schritt.knopf;
        EXPECT_EQ(r.Gauge(), schritt.position * 10) << schritt.knopf;
        // Position 0 is the start and has no snapshot. Position p shows snapshot p - 1: the same
        // game, the same notation, and both charts drawn exactly as a fresh drawing of series p -
        // 1.
        if (schritt.position > 0) {
            const size_t k = static_cast<size_t>(schritt.position) - 1;
            EXPECT_EQ(r.p.Spiel(), AnalyseStellung(s, static_cast<int32_t>(k))) << schritt.knopf;
            EXPECT_EQ(r.F().Memo2()->Notation().toStdString(),
                      AnalyseNotation(s, schritt.position - 1));
            TBitmap erwartet;
            ChartZeichnen(erwartet, ChartDiagramm(), AnalyseReihe(s, schritt.position - 1),
                          ChartFarbe(r.p.Spiel(), AnalyseReihe(s, schritt.position - 1)));
            EXPECT_TRUE(GleicheBilder(r.F().Anzeigechart(0).bitmap, erwartet)) << schritt.knopf;
            EXPECT_TRUE(GleicheBilder(r.F().Anzeigechart(1).bitmap, erwartet)) << schritt.knopf;
        }
    }
}

// Jumping from position 4 back to 0 restores the starting game. It leaves the notation memo and
// the chart as they were at position 4.
TEST(Analyse, BackToTheStartKeepsNotationAndCharts) {
    TReplay r(6);
    ASSERT_TRUE(r.F().startegeladenesSpiel(r.partie));
    r.F().SpringeZuStellung(4);
    const QString notation = r.F().Memo2()->Notation();
    const QImage chart = r.F().Anzeigechart(0).bitmap.Image();
    ASSERT_FALSE(notation.isEmpty());
    r.F().SpringeZuStellung(0);
    EXPECT_EQ(r.p.Spiel(), r.F().AnalyseSpeicher().start);
    EXPECT_EQ(r.F().Memo2()->Notation(), notation);
    EXPECT_EQ(r.F().Anzeigechart(0).bitmap.Image(), chart);
    // Jumps outside 0..n are clamped.
    r.F().SpringeZuStellung(-5);
    EXPECT_EQ(r.Position(), 0);
    r.F().SpringeZuStellung(99);
    EXPECT_EQ(r.Position(), 6);
}

TEST(Analyse, EveryJumpShowsTheEndOfTheNotation) {
    // Two boards, ten moves each: one line per move, far more than the memo
    // shows at once. Setting the text alone leaves it at its first lines.
    TSpielOptionen zweiBretter = Schach();
    zweiBretter.BrettAnzahl = 2;
    TPartieFenster p;
    p.Starten(zweiBretter, {1, 2, 1, 2});
    p.Benennen({"Anna", "Bert", "Cleo", "Dirk"});
    // Every opening move is played on board 0 and then on board 1. This gives twenty moves, so the
    // jump to the end reaches position 20.
    for (const auto& [von, nach] : Eroeffnung()) {
        p.Ziehen(von, nach, 0);
        p.Ziehen(von, nach, 1);
    }
    const TPartie partie = p.PartieMitDatum();
    p.Starten(zweiBretter, {1, 2, 1, 2});
    p.kontext->Netzmodus = NetzEditor;
    TForm2& form = p.Zeigen();
    ASSERT_TRUE(form.startegeladenesSpiel(partie));
    QPlainTextEdit& memo = *form.Memo2();
    ASSERT_TRUE(memo.isVisible());
    struct TSprung {
        const char* knopf;
        int32_t position;
    };
    const std::vector<TSprung> spruenge{{"SpeedButton8", 20}, {"SpeedButton6", 19},
                                        {"SpeedButton6", 18}, {"SpeedButton5", 0},
                                        {"SpeedButton7", 1},  {"SpeedButton7", 2}};
    bool gerollt = false;
    for (const TSprung& sprung : spruenge) {
        // The real buttons are clicked by object name, so the check goes through the form's button
        // connections and not through direct calls.
        QTest::mouseClick(form.findChild<QToolButton*>(sprung.knopf), Qt::LeftButton);
        ASSERT_EQ(p.kontext->EigeneIdentitaet.analysePosition, sprung.position) << sprung.knopf;
        // The line of the last move shown, and the end after it, are in view.
        QTextCursor ende(memo.document());
        ende.movePosition(QTextCursor::End);
        QTextCursor letzterZug = ende;
        letzterZug.movePosition(QTextCursor::PreviousBlock);
        for (const QTextCursor& c : {ende, letzterZug}) {
            EXPECT_TRUE(memo.viewport()->rect().contains(memo.cursorRect(c)))
                << sprung.knopf << " to " << sprung.position << ": line " << c.blockNumber() + 1
                << " of " << memo.document()->blockCount() << " is out of view";
        }
        // A scroll bar value above 0 at least once shows that the memo was too short to show every
        // line at once.
        gerollt |= memo.verticalScrollBar()->value() > 0;
    }
    EXPECT_TRUE(gerollt) << "the memo had to scroll";
}

TEST(Analyse, ARefusedMoveKeepsItsSnapshot) {
    // Move 3 (white's knight) is sent to a square it cannot reach.
    TReplay r(5, [](TPartie& p) { p.zuege.zuege[2].nach.y += 3; });
    TMeldungen meldungen;
    ASSERT_TRUE(r.F().startegeladenesSpiel(r.partie));
    const TAnalyseSpeicher& s = r.F().AnalyseSpeicher();
    // A refused move still takes a snapshot slot, so five moves give five snapshots.
    ASSERT_EQ(s.stellungen.size(), 5u);
    // Black's reply is refused as well: white is still to move.
    EXPECT_EQ(s.abgewiesen, (std::vector<int32_t>{2, 3}));
    // The message comes once the load has returned, and once only.
    EXPECT_TRUE(meldungen.texte.isEmpty());
    // The message is posted during the load; the second pass of events checks that it is not shown
    // twice.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Moves 1, 2 and 5 were replayed, hence 3 of 5; the first refused move is named with its
    // damaged squares.
    EXPECT_EQ(meldungen.texte,
              QStringList{"Die Partie ist beschädigt: Nur 3 von 5 Zügen ließen sich nachspielen. "
                          "Der erste abgewiesene Zug ist Zug 3 (g1-f6)."});
    EXPECT_EQ(r.Label(), "Zug 0 von 5");
    // The refused move's snapshot repeats the one before it, game and notation alike.
    EXPECT_EQ(AnalyseStellung(s, 2), AnalyseStellung(s, 1));
    EXPECT_EQ(AnalyseNotation(s, 2), AnalyseNotation(s, 1));
    // Move by move, the texts make the notation; the refused one adds none.
    EXPECT_EQ(AnalyseZugtext(s, 2), "");
    std::string zugweise;
    for (int32_t i = 0; i < 5; ++i) zugweise += AnalyseZugtext(s, i);
    EXPECT_EQ(zugweise, AnalyseNotation(s, 4));

    TTandemBrett spiel;
    SpielAusPartie(spiel, r.partie);
    TAnalyseSpeicher zweiter;
    // Filling a fresh store from the same damaged game reports false.
    EXPECT_FALSE(AnalyseSpeicherFuellen(
        zweiter, spiel, [](const TTandemBrett&, const TZug&) { return std::string("z"); }, " ",
        {}));
}

// The store of a saved game with its moves, filled through the rules.
TAnalyseSpeicher Gefuellt(const TPartie& partie) {
    TTandemBrett spiel;
    SpielAusPartie(spiel, partie);
    TAnalyseSpeicher s;
    // The result is ignored on purpose: a damaged game reports false, yet its store still records
    // the refused moves that the message needs.
    AnalyseSpeicherFuellen(
        s, spiel, [](const TTandemBrett&, const TZug&) { return std::string("z"); }, " ", {});
    return s;
}

// Anna against Bert after five opening moves on one board, or the first two
// opening moves on each of two boards (board 1, board 2, board 1, board 2).
TPartie Gespielt(bool zweiBretter) {
    TSpielOptionen o = Schach();
    TPartieFenster p;
    if (!zweiBretter) {
        p.Starten(o, {1, 2});
        for (size_t i = 0; i < 5; ++i) p.Ziehen(Eroeffnung()[i].first, Eroeffnung()[i].second);
        return p.PartieMitDatum();
    }
    o.BrettAnzahl = 2;
    p.Starten(o, {1, 2, 1, 2});
    // The moves alternate between boards: indices 0 and 2 are on board 1, and indices 1 and 3 are
    // on board 2, so index 3 is board 2's e7-e5.
    for (size_t i = 0; i < 2; ++i) {
        p.Ziehen(Eroeffnung()[i].first, Eroeffnung()[i].second, 0);
        p.Ziehen(Eroeffnung()[i].first, Eroeffnung()[i].second, 1);
    }
    return p.PartieMitDatum();
}

// Each case damages a freshly played game and checks the damaged-game text in one language. An
// empty text means nothing was refused.
TEST(Analyse, DamagedGameTextTable) {
    struct TFall {
        const char* fall;
        bool zweiBretter;
        std::function<void(std::vector<TZug>&)> beschaedigen;
        uint8_t sprache;
        std::string text;
    };
    // Index 2 is g1-f3; three rows up makes it g1-f6, which a knight cannot reach.
    const auto springerZuWeit = [](std::vector<TZug>& z) { z[2].nach.y += 3; };
    const std::vector<TFall> faelle{
        {"a knight sent too far, and the reply refused after it", false, springerZuWeit, 0,
         "Die Partie ist beschädigt: Nur 3 von 5 Zügen ließen sich nachspielen. Der erste "
         "abgewiesene Zug ist Zug 3 (g1-f6)."},
        {"the same in English", false, springerZuWeit, 1,
         "The game is damaged: only 3 of 5 moves could be replayed. The first move refused is "
         "move 3 (g1-f6)."},
        {"a move of the wrong player: black moves first", false,
         [](std::vector<TZug>& z) { std::swap(z[0], z[1]); }, 1,
         "The game is damaged: only 3 of 5 moves could be replayed. The first move refused is "
         "move 1 (e7-e5)."},
        {"two boards: a pawn of board 2 three squares ahead", true,
         [](std::vector<TZug>& z) { z[3].nach.y -= 2; }, 0,
         "Die Partie ist beschädigt: Nur 3 von 4 Zügen ließen sich nachspielen. Der erste "
         "abgewiesene Zug ist Zug 4 (Brett 2, e7-e3)."},
        {"two boards in English", true, [](std::vector<TZug>& z) { z[3].nach.y -= 2; }, 1,
         "The game is damaged: only 3 of 4 moves could be replayed. The first move refused is "
         "move 4 (board 2, e7-e3)."},
        {"a drop from an empty hand has no source square", false,
         [](std::vector<TZug>& z) {
             // The fifth move is marked as a drop from the hand, with the drop flag set too.
             // Nothing is in hand, so it is refused, and the text shows only its target square
             // after "~".
             z[4].von.inHand = true;
             z[4].flags |= FlagEinsetzen;
         },
         0,
         "Die Partie ist beschädigt: Nur 4 von 5 Zügen ließen sich nachspielen. Der erste "
         "abgewiesene Zug ist Zug 5 (~c4)."},
        {"undamaged", false, [](std::vector<TZug>&) {}, 0, ""},
        {"without moves", false, [](std::vector<TZug>& z) { z.clear(); }, 1, ""},
    };
    for (const TFall& f : faelle) {
        TPartie partie = Gespielt(f.zweiBretter);
        f.beschaedigen(partie.zuege.zuege);
        // The count is set again after the damage, so it matches the list even when the list was
        // cleared.
        partie.zuege.anzahl = static_cast<int32_t>(partie.zuege.zuege.size());
        EXPECT_EQ(AnalyseBeschaedigtText(Gefuellt(partie), f.sprache), f.text) << f.fall;
    }
}

// A refused move whose square lies off its board (a column or a row beyond
// the board's width or length, or a board the game does not have) has no
// name: the notation would write "?" for the column and a row such as "-4".
// The message says that the square is off the board; the board number is
// given only for a board of the game.
TEST(Analyse, DamagedGameNamesASquareOffTheBoard) {
    // `anteil` is written in German ("3 von 5"); the English share is derived from it below.
    struct TFall {
        const char* fall;
        bool zweiBretter;
        size_t zug;  // the index of the move damaged
        std::function<void(TZug&)> beschaedigen;
        const char* anteil;  // "replayed of all"
        const char* deutsch;
        const char* englisch;
    };
    // On the 8-wide chess board, 8 is one past the last column or row, and -1 or -5 lies before
    // the first. A board index the game lacks removes both squares and the board number from the
    // text.
    const std::vector<TFall> faelle{
        {"a column right of the board", false, 2, [](TZug& z) { z.von.x = -1; }, "3 von 5",
         "von außerhalb des Bretts nach f3", "from off the board to f3"},
        {"a column left of the board", false, 2, [](TZug& z) { z.von.x = 8; }, "3 von 5",
         "von außerhalb des Bretts nach f3", "from off the board to f3"},
        {"a row below the board", false, 2, [](TZug& z) { z.von.y = -5; }, "3 von 5",
         "von außerhalb des Bretts nach f3", "from off the board to f3"},
        {"a row beyond the board", false, 2, [](TZug& z) { z.von.y = 8; }, "3 von 5",
         "von außerhalb des Bretts nach f3", "from off the board to f3"},
        {"column and row off", false, 2,
         [](TZug& z) {
             z.von.x = 9;
             z.von.y = -5;
         },
         "3 von 5", "von außerhalb des Bretts nach f3", "from off the board to f3"},
        {"the target off the board", false, 2, [](TZug& z) { z.nach.x = 8; }, "3 von 5",
         "von g1 nach außerhalb des Bretts", "from g1 to off the board"},
        {"a drop beyond the last row", false, 4,
         [](TZug& z) {
             z.von.inHand = true;
             z.flags |= FlagEinsetzen;
             z.nach.y = 9;
         },
         "4 von 5", "aus der Hand nach außerhalb des Bretts", "from the hand to off the board"},
        {"a board the game does not have", false, 2,
         [](TZug& z) { z.von.brett = z.nach.brett = 1; }, "3 von 5", "außerhalb des Bretts",
         "off the board"},
        {"two boards: a column off board 2", true, 3, [](TZug& z) { z.von.x = 8; }, "3 von 4",
         "Brett 2, von außerhalb des Bretts nach e5", "board 2, from off the board to e5"},
        {"two boards: a third board", true, 3, [](TZug& z) { z.von.brett = z.nach.brett = 2; },
         "3 von 4", "außerhalb des Bretts", "off the board"},
    };
    for (const TFall& f : faelle) {
        TPartie partie = Gespielt(f.zweiBretter);
        // Only the move at index `zug` is damaged, and the move number in the text is that index
        // plus one.
        f.beschaedigen(partie.zuege.zuege[f.zug]);
        const TAnalyseSpeicher s = Gefuellt(partie);
        const std::string nummer = std::to_string(f.zug + 1);
        const std::string anteil = f.anteil;
        EXPECT_EQ(AnalyseBeschaedigtText(s, 0),
                  "Die Partie ist beschädigt: Nur " + anteil +
                      " Zügen ließen sich nachspielen. Der erste abgewiesene Zug ist Zug " +
                      nummer + " (" + f.deutsch + ").")
            << f.fall;
        // "3 von 5" becomes "3 of 5" by replacing the five characters " von " with " of ".
        const std::string of = std::string(anteil).replace(anteil.find(" von "), 5, " of ");
        EXPECT_EQ(AnalyseBeschaedigtText(s, 1),
                  "The game is damaged: only " + of +
                      " moves could be replayed. The first move refused is move " + nummer + " (" +
                      f.englisch + ").")
            << f.fall;
        // Neither language may fall back to the notation's "?" for a square that has no name.
        for (uint8_t sprache : {0, 1}) {
            EXPECT_EQ(AnalyseBeschaedigtText(s, sprache).find('?'), std::string::npos) << f.fall;
        }
    }
}

// Each mode first loads the game in editor mode, where loading works, and then switches modes. The
// forward buttons leave position 0 unchanged. The position is then set to 2 directly, and the back
// buttons leave it at 2.
TEST(Analyse, ButtonsDoNothingOutsideEditorMode) {
    for (uint8_t modus : {NetzLokal, NetzLobby, NetzSpiel}) {
        TReplay r(4);
        ASSERT_TRUE(r.F().startegeladenesSpiel(r.partie));
        r.p.kontext->Netzmodus = modus;
        r.F().SpeedButton8Click();
        r.F().SpeedButton7Click();
        EXPECT_EQ(r.Position(), 0) << int(modus);
        r.p.kontext->EigeneIdentitaet.analysePosition = 2;
        r.F().SpeedButton5Click();
        r.F().SpeedButton6Click();
        EXPECT_EQ(r.Position(), 2) << int(modus);
    }
}

// Without a loaded game, neither a jump nor the button to the end changes the shown game or the
// position.
TEST(Analyse, AJumpWithoutALoadedGameDoesNothing) {
    TReplay r(4);
    const TTandemBrett vorher = r.p.Spiel();
    r.F().SpringeZuStellung(2);
    r.F().SpeedButton8Click();
    EXPECT_EQ(r.p.Spiel(), vorher);
    EXPECT_EQ(r.Position(), 0);
}

TEST(Analyse, AGameTooLongToReplayIsRefused) {
    // Snapshots hold move lists as long as the game so far: memory grows with
    // the square of its length, so a long game would take gigabytes.
    TReplay r(2, [](TPartie& p) {
        // The first move is repeated up to 6000 moves. Only the length is tested, since the game
        // is refused before any replay changes the window.
        p.zuege.zuege.resize(6000, p.zuege.zuege[0]);
        p.zuege.anzahl = 6000;
    });
    TTandemBrett start;
    SpielAusPartie(start, r.partie);
    // The limit lies between 2000 and 6000 moves for this starting game.
    EXPECT_TRUE(AnalyseZuGross(start, 6000));
    EXPECT_FALSE(AnalyseZuGross(start, 2000));
    const TTandemBrett vorher = r.p.Spiel();
    TMeldungen meldungen;
    // Loading fails and the live game is left unchanged. Exactly one message names the length.
    EXPECT_FALSE(r.F().startegeladenesSpiel(r.partie));
    EXPECT_EQ(r.p.Spiel(), vorher);
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0].toStdString(),
              "Die Partie ist zu lang zum Nachspielen: 6000 Züge.");
}

}  // namespace
}  // namespace zorvan::test
