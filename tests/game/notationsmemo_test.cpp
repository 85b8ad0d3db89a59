// The notation memo `Memo2` as a person sees it: a game played by mouse and
// the same game replayed in the editor wrap their lines only between moves,
// at the window's width and at others; a copy gives the notation as written.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <set>

#include "mausfenster.h"
#include "rules/partie.h"

namespace zorvan::test {
namespace {

// Twenty plies of the long form, with captures and pieces, on one board.
const std::vector<std::pair<std::string, std::string>> Partie{
    {"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "c4"},
    {"f8", "c5"}, {"b1", "c3"}, {"g8", "f6"}, {"d2", "d3"}, {"d7", "d6"},
    {"c1", "g5"}, {"c8", "g4"}, {"d1", "d2"}, {"d8", "d7"}, {"a2", "a3"},
    {"a7", "a6"}, {"h2", "h3"}, {"h7", "h6"}, {"g5", "f6"}, {"g7", "f6"}};

// The lines of the memo that do not begin where a move begins: each visual
// line's start is taken as an offset into the notation and looked up among
// the moves' starts.
std::vector<std::string> ZeilenImZug(QPlainTextEdit& memo, const std::set<qsizetype>& anfaenge) {
    std::vector<std::string> geteilt;
    qsizetype blockAnfang = 0;
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
        memo.document()->documentLayout()->blockBoundingRect(b);  // lays the block out
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine zeile = layout->lineAt(i);
            const qsizetype anfang =
                blockAnfang + NotationAusAnzeige(b.text().left(zeile.textStart())).size();
            if (anfaenge.count(anfang) == 0) {
                geteilt.push_back(
                    NotationAusAnzeige(b.text().mid(zeile.textStart(), zeile.textLength()))
                        .toStdString());
            }
        }
        blockAnfang += NotationAusAnzeige(b.text()).size() + 1;
    }
    return geteilt;
}

// The lines a text takes in a layout of the memo's wrap mode one pixel wide:
// every place where a line may break is used.
QStringList Zeilen(const QString& text) {
    QTextLayout layout(text);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList zeilen;
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLineWidth(1);
        zeilen << NotationAusAnzeige(text.mid(zeile.textStart(), zeile.textLength()));
    }
    layout.endLayout();
    return zeilen;
}

TEST(Notationsmemo, EveryFormOfAMoveIsOneUnitThatReadsBackAsWritten) {
    // Without help, a line may break after a hyphen, a slash or the blank of
    // a round number.
    const std::vector<std::string> zuege{"1. e2-e4",
                                         "Sg1xf3",
                                         "5. e4",
                                         "d3x",
                                         "0-0-0+",
                                         "S~e4",
                                         "Dd8-h4#",
                                         "Lc1*g5",
                                         "e7-e8D<{2/c3}",
                                         "12. [2s]Sg1xf3",
                                         "127. [4f]p16-p15D{3/a1}#"};
    for (const std::string& zug : zuege) {
        const QString text = QString::fromStdString(zug);
        const QString gezeigt = ZugUnteilbar(text);
        EXPECT_EQ(NotationAusAnzeige(gezeigt), text);
        EXPECT_EQ(Zeilen(gezeigt), QStringList{text}) << zug;
        // The blank after a move still parts it from the next.
        EXPECT_EQ(Zeilen(ZugUnteilbar(text + " ") + ZugUnteilbar(text + " ")),
                  (QStringList{text + " ", text + " "}))
            << zug;
    }
}

TEST(Notationsmemo, LinesBreakOnlyBetweenMovesPlayedAndReplayed) {
    TMausFenster f;
    f.Anna();
    TForm2& form = f.ZeigenMitKlang();
    QPlainTextEdit& memo = *form.Memo2();
    std::set<qsizetype> anfaenge;
    for (const auto& [von, nach] : Partie) {
        anfaenge.insert(static_cast<qsizetype>(f.Notation().size()));
        // Dragged: both colours are the user's, so a click on the black
        // piece taken would select it.
        f.Schleppen(f.Punkt(von), f.Punkt(nach));
    }
    ASSERT_EQ(f.Spiel().mitschrift.anzahl, static_cast<int32_t>(Partie.size()));
    const std::string notation = f.Notation();
    ASSERT_EQ(notation.substr(0, 31), "1. e2-e4 e7-e5 2. Sg1-f3 Sb8-c6");
    // The window's width first, then narrower and wider ones.
    const int fensterBreite = memo.width();
    auto pruefen = [&](const char* wie) {
        for (const int breite : {fensterBreite, 150, 170, 230, 260}) {
            memo.resize(breite, memo.height());
            EXPECT_EQ(ZeilenImZug(memo, anfaenge), std::vector<std::string>{})
                << wie << " at width " << breite;
        }
        memo.resize(fensterBreite, memo.height());
    };
    pruefen("played");
    Foto(form, "notation_zeilen");
    // A copy gives the notation as written.
    memo.selectAll();
    memo.copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), notation);

    TPartie partie;
    PartieAusSpiel(f.Spiel(), partie);
    f.kontext->Netzmodus = NetzEditor;
    ASSERT_TRUE(form.startegeladenesSpiel(partie));
    QTest::mouseClick(form.findChild<QToolButton*>("SpeedButton8"), Qt::LeftButton);
    ASSERT_EQ(f.kontext->EigeneIdentitaet.analysePosition, static_cast<int32_t>(Partie.size()));
    EXPECT_EQ(f.Notation(), notation);
    pruefen("replayed");
}

}  // namespace
}  // namespace zorvan::test
