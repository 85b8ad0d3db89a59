// The load dialog driven by QTest: listing, the facts of the chosen game,
// opening it in the game window, and files that cannot be read.

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "game/form7.h"
#include "partietest.h"

namespace zorvan::test {
namespace {

// A window in editor mode whose data folder holds the game of Anna and Bert
// after `zuege` moves as "a.par".
struct TLadeFall {
    TPartieFenster p;
    TForm7* dialog = nullptr;

    explicit TLadeFall(size_t zuege = 3) {
        p.Starten(Schach(), {1, 2});
        p.Benennen({"Anna", "Bert"});
        // Plays the first `zuege` moves of Eroeffnung, so `zuege` must not exceed that list's
        // length.
        for (size_t i = 0; i < zuege; ++i) p.Ziehen(Eroeffnung()[i].first, Eroeffnung()[i].second);
        p.Schreiben(p.PartieMitDatum(), "a.par");
        // The window shows an unrelated game until one is loaded.
        p.Starten(Schach(), {1, 2});
        // Editor mode is set before Zeigen so the window opens in it.
        p.kontext->Netzmodus = NetzEditor;
        p.Zeigen();
        dialog = &p.form->Form7();
    }

    void Zeigen() {
        dialog->show();
        QCoreApplication::processEvents();
    }

    QTreeWidget& Liste() { return *dialog->ListView1(); }

    void Klicken(int zeile) {
        QTreeWidgetItem* eintrag = Liste().topLevelItem(zeile);
        ASSERT_NE(eintrag, nullptr);
        const QRect ort = Liste().visualItemRect(eintrag);
        // The click goes to the viewport, which receives a QTreeWidget's mouse input, at the
        // centre of the row's rectangle.
        QTest::mouseClick(Liste().viewport(), Qt::LeftButton, {}, ort.center());
    }

    QStringList Werte() {
        QStringList w;
        // Reads the nine value labels in order, to compare with ErwarteteWerte.
        for (int i = 0; i < 9; ++i) w << dialog->Wert(i)->text();
        return w;
    }
};

// The first value is the tandem flag (see EnglishYesNo). The "3" matches the three moves TLadeFall
// plays by default. The last value stays "?", as it shows before any game is chosen.
const QStringList ErwarteteWerte{"Nein", "Nein", "2", "2", "8x8", "05.03.2024", "09:07", "3", "?"};

TEST(Ladedialog, Layout) {
    TLadeFall f;
    QAction* laden = f.p.form->findChild<QAction*>("LadePartie1");
    ASSERT_NE(laden, nullptr);
    EXPECT_EQ(laden->text(), "Laden");
    QAction* speichern = f.p.form->findChild<QAction*>("Mitschriftspeichern1");
    ASSERT_NE(speichern, nullptr);
    EXPECT_EQ(speichern->text(), "Speichern");
    EXPECT_EQ(f.dialog->windowTitle(), "Partie laden");
    EXPECT_EQ(f.dialog->size(), QSize(583, 256));
    EXPECT_EQ(f.Liste().headerItem()->text(0), "Dateiname");
    EXPECT_EQ(f.Liste().headerItem()->text(1), "Größe");
    EXPECT_EQ(f.Liste().headerItem()->text(2), "Spieler");
    EXPECT_EQ(f.Liste().columnWidth(0), 180);
    EXPECT_EQ(f.Liste().columnWidth(1), 75);
    EXPECT_EQ(f.Liste().columnWidth(2), 85);
    EXPECT_EQ(f.dialog->BitBtn2()->text(), "Diese Partie laden");
    EXPECT_EQ(f.dialog->BitBtn1()->text(), "Zurück");
    EXPECT_EQ(f.dialog->Wert(8)->text(), "?");
}

TEST(Ladedialog, ListsReadableGamesOnly) {
    TLadeFall f;
    f.p.Schreiben(f.p.PartieMitDatum(), "b.par");
    // A .par file that fails to read and a file of another extension must both stay out of the
    // list.
    std::ofstream(f.p.Partien() + "/kaputt.par") << "keine Partie";
    std::ofstream(f.p.Partien() + "/notiz.txt") << "x";
    f.Zeigen();
    ASSERT_EQ(f.Liste().topLevelItemCount(), 2);
    const QTreeWidgetItem* a = f.Liste().topLevelItem(0);
    EXPECT_EQ(a->text(0), "a.par");
    // 87 + 2 players of 546 + 3 moves of 45 bytes.
    EXPECT_EQ(a->text(1), "1314 Byte");
    EXPECT_EQ(a->text(2), "2");
    EXPECT_EQ(f.Liste().topLevelItem(1)->text(0), "b.par");
}

TEST(Ladedialog, AClickOrAnArrowKeyShowsTheGame) {
    {
        TLadeFall f;
        f.Zeigen();
        f.Klicken(0);
        EXPECT_EQ(f.Werte(), ErwarteteWerte);
    }
    {
        TLadeFall f;
        // "0.par" sorts before "a.par", so the Down key then selects a.par.
        f.p.Schreiben(f.p.PartieMitDatum(), "0.par");  // listed first
        f.Zeigen();
        f.Liste().setFocus();
        f.Liste().setCurrentItem(f.Liste().topLevelItem(0));
        // Setting the current item this way does not fill the values, so only the key press below
        // fills them.
        EXPECT_EQ(f.dialog->Wert(0)->text(), "");
        QTest::keyClick(&f.Liste(), Qt::Key_Down);
        EXPECT_EQ(f.Liste().currentItem()->text(0), "a.par");
        EXPECT_EQ(f.Werte(), ErwarteteWerte);
    }
}

TEST(Ladedialog, EnglishYesNo) {
    TLadeFall f;
    f.p.Optionen().sprache = 1;
    TPartie p = f.p.PartieMitDatum();
    p.optionen.Tandem = true;
    // "t.par" sorts after "a.par" and is clicked as row 1. Its tandem flag shows "Yes" and the
    // second value "No".
    f.p.Schreiben(p, "t.par");
    f.Zeigen();
    f.Klicken(1);
    EXPECT_EQ(f.dialog->Wert(0)->text(), "Yes");
    EXPECT_EQ(f.dialog->Wert(1)->text(), "No");
}

TEST(Ladedialog, EmptyFolderListsNothingAndLoadsNothing) {
    TLadeFall f;
    std::filesystem::remove(f.p.Partien() + "/a.par");
    const TTandemBrett vorher = f.p.Spiel();
    f.Zeigen();
    EXPECT_EQ(f.Liste().topLevelItemCount(), 0);
    // With nothing listed, the load button keeps the dialog open and leaves the match equal to the
    // copy taken before.
    QTest::mouseClick(f.dialog->BitBtn2(), Qt::LeftButton);
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_EQ(f.p.Spiel(), vorher);
}

TEST(Ladedialog, LoadingOpensTheGameForReplay) {
    TLadeFall f;
    f.Zeigen();
    f.Klicken(0);
    const uint64_t generation = f.p.form->Generation();
    TMeldungen meldungen;
    QTest::mouseClick(f.dialog->BitBtn2(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join("\n").toStdString();
    EXPECT_FALSE(f.dialog->isVisible());
    // Loading raises the window's generation by exactly one.
    EXPECT_EQ(f.p.form->Generation(), generation + 1);  // proposals for the old match are dropped
    EXPECT_EQ(f.p.form->Label1()->text(), "Zug 0 von 3");
    // A loaded game opens for replay with no own player. Its three moves sit in the analysis
    // store, while the live record stays empty.
    EXPECT_EQ(f.p.kontext->EigeneIdentitaet.spielerIndex, KeinSpieler);
    EXPECT_EQ(f.p.form->AnalyseSpeicher().Zuege(), 3);
    EXPECT_EQ(f.p.Spiel().mitschrift.anzahl, 0);
    EXPECT_EQ(f.p.Spiel().spieler.size(), 2u);
}

// A saved game whose fourth move, b8-c6, now leads the knight to c4: the
// rules refuse it and white's next move, as black is still to move. The
// message says so once the dialog has closed over the replay.
TEST(Ladedialog, ADamagedGameSaysSoAndOpensForReplay) {
    for (uint8_t sprache : {0, 1}) {
        TLadeFall f(6);
        f.p.Optionen().sprache = sprache;
        TPartie partie;
        std::string fehler;
        ASSERT_TRUE(PartieLaden(partie, f.p.Partien() + "/a.par", fehler)) << fehler;
        // Move index 3 is the fourth move. Its target row drops from 5 (c6) to 3 (c4), since rows
        // count from 0 at rank 1.
        partie.zuege.zuege[3].nach.y -= 2;
        f.p.Schreiben(partie, "a.par");
        f.Zeigen();
        f.Klicken(0);
        TMeldungen meldungen;
        QTest::mouseClick(f.dialog->BitBtn2(), Qt::LeftButton);
        EXPECT_FALSE(f.dialog->isVisible());
        QCoreApplication::processEvents();
        // The message arrives only after the event loop runs, once the dialog has closed.
        ASSERT_EQ(meldungen.texte.size(), 1) << int(sprache);
        EXPECT_EQ(meldungen.texte[0].toStdString(),
                  sprache == 1
                      ? "The game is damaged: only 4 of 6 moves could be replayed. The first move "
                        "refused is move 4 (b8-c4)."
                      : "Die Partie ist beschädigt: Nur 4 von 6 Zügen ließen sich nachspielen. Der "
                        "erste abgewiesene Zug ist Zug 4 (b8-c4).");
        EXPECT_EQ(f.p.form->Label1()->text(), sprache == 1 ? "Move 0 of 6" : "Zug 0 von 6");
        // The replay still holds all six moves, including those after the refused one.
        EXPECT_EQ(f.p.form->AnalyseSpeicher().Zuege(), 6);
        QCoreApplication::processEvents();
        // A second run of the event loop must not repeat the message.
        EXPECT_EQ(meldungen.texte.size(), 1) << "once per load";
    }
}

TEST(Ladedialog, AFileGoneSinceListingOpensNothing) {
    TLadeFall f;
    f.p.Schreiben(f.p.PartieMitDatum(), "b.par");
    f.Zeigen();
    f.Klicken(0);  // a.par is read and shown
    // Row 1 is b.par, selected after a.par was read by the click, and then deleted from the
    // folder.
    f.Liste().setCurrentItem(f.Liste().topLevelItem(1));
    std::filesystem::remove(f.p.Partien() + "/b.par");
    const TTandemBrett vorher = f.p.Spiel();
    TMeldungen meldungen;
    QTest::mouseClick(f.dialog->BitBtn2(), Qt::LeftButton);
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte[0].startsWith("Die Partie kann nicht geladen werden"));
    // The failed load keeps the dialog open for another choice.
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_EQ(f.p.Spiel(), vorher);  // not the game read before
}

TEST(Ladedialog, BackClosesWithoutLoading) {
    TLadeFall f;
    f.Zeigen();
    f.Klicken(0);
    const TTandemBrett vorher = f.p.Spiel();
    // The back button closes the dialog and leaves the match as it was.
    QTest::mouseClick(f.dialog->BitBtn1(), Qt::LeftButton);
    EXPECT_FALSE(f.dialog->isVisible());
    EXPECT_EQ(f.p.Spiel(), vorher);
}

}  // namespace
}  // namespace zorvan::test
