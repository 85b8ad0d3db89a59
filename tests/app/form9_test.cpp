// The help window: titles per language, texts on click and arrow keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/form9.h"
#include "app/hilfetexte.h"

namespace zorvan::test {
namespace {

QString Q(std::string_view t) {
    // Built from pointer and length, so the string_view needs no terminating null.
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QStringList Titel(const TForm9& f) {
    QStringList titel;
    // Titles are collected in list order.
    for (int i = 0; i < f.ListBox1->count(); ++i) titel << f.ListBox1->item(i)->text();
    return titel;
}

// The text topic `thema` shows in `sprache`, lines broken as in the box.
QString Erwartet(size_t sprache, size_t thema) {
    // Help texts separate lines with '\r', while the memo's plain text uses '\n', so the expected
    // text swaps them.
    return Q(Hilfetexte[sprache][thema]).replace('\r', '\n');
}

void Anklicken(TForm9& f, int zeile) {
    // The row's centre is in viewport coordinates, so the click goes to the viewport.
    const QRect rechteck = f.ListBox1->visualItemRect(f.ListBox1->item(zeile));
    QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {}, rechteck.center());
}

// Language 9 is neither 0 nor 1 and gets the German titles.
TEST(Hilfe, TitlesFollowTheLanguageAtCreation) {
    struct Fall {
        uint8_t sprache;
        QStringList titel;
    };
    const Fall faelle[] = {
        {0,
         {"Performance", "Material im Tandem", "Zauberschach", "Grafikfehler",
          QString::fromUtf8("Über Netzwerk/Internet spielen"), "Rollenspielschach"}},
        {1,
         {"Performance", "Reserver for Bughouse", "Enchantment chess", "Graphical errors",
          "Play on network/internet", "Roleplay chess"}},
        {9,
         {"Performance", "Material im Tandem", "Zauberschach", "Grafikfehler",
          QString::fromUtf8("Über Netzwerk/Internet spielen"), "Rollenspielschach"}},
    };
    for (const Fall& fall : faelle) {
        TAnwendungsKontext k;
        k.ProgrammOptionen.sprache = fall.sprache;
        TForm9 f(k);
        EXPECT_EQ(Titel(f), fall.titel) << int(fall.sprache);
        // No topic is chosen at construction, so the memo is empty. The title, font and read-only
        // state do not depend on the language.
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
        EXPECT_EQ(f.windowTitle(), "Hilfe");
        EXPECT_EQ(f.font().family(), "Georgia");
        EXPECT_TRUE(f.Memo1->isReadOnly());
    }
}

TEST(Hilfe, EveryTopicShowsItsTextLineByLine) {
    for (uint8_t sprache : {0, 1}) {
        TAnwendungsKontext k;
        k.ProgrammOptionen.sprache = sprache;
        TForm9 f(k);
        f.show();
        // The block count is one more than the number of '\r' characters: a text with six '\r' has
        // seven blocks. Every topic has between one and seven lines.
        for (int thema = 0; thema < 6; ++thema) {
            Anklicken(f, thema);
            const std::string_view roh = Hilfetexte[sprache][static_cast<size_t>(thema)];
            const int zeilen = 1 + static_cast<int>(std::count(roh.begin(), roh.end(), '\r'));
            EXPECT_EQ(f.Memo1->toPlainText(), Erwartet(sprache, static_cast<size_t>(thema)));
            EXPECT_EQ(f.Memo1->document()->blockCount(), zeilen) << int(sprache) << " " << thema;
            EXPECT_GE(zeilen, 1);
            EXPECT_LE(zeilen, 7);
        }
        // The network topic names the program and the VPN tool.
        const QString netz = Q(Hilfetexte[sprache][4]);
        EXPECT_TRUE(netz.contains("Zorvan"));
        EXPECT_TRUE(netz.contains("Hamachi"));
        EXPECT_TRUE(netz.contains("80"));
        // Magic chess: the opening line, then one line for each of the six piece kinds.
        Anklicken(f, 2);
        EXPECT_EQ(f.Memo1->document()->blockCount(), 7);
    }
}

// Titles are set once at construction, but each click looks up the text in the current language.
// After switching to 1, the German title therefore shows the English text of topic 2.
TEST(Hilfe, LanguageChangedAfterStartKeepsTitlesButShowsNewTexts) {
    TAnwendungsKontext k;
    TForm9 f(k);
    f.show();
    k.ProgrammOptionen.sprache = 1;
    EXPECT_EQ(f.ListBox1->item(2)->text(), "Zauberschach");
    Anklicken(f, 2);
    EXPECT_EQ(f.Memo1->toPlainText(), Erwartet(1, 2));
    // The next creation follows the language.
    TForm9 neu(k);
    EXPECT_EQ(neu.ListBox1->item(2)->text(), "Enchantment chess");
}

TEST(Hilfe, ClickOnNoEntryLeavesTheText) {
    TAnwendungsKontext k;
    TForm9 f(k);
    f.show();
    // Before any choice the text stays empty.
    const QRect letzte = f.ListBox1->visualItemRect(f.ListBox1->item(5));
    // The point lies 20 pixels under the last row; the ASSERT keeps it inside the viewport so the
    // click reaches the list.
    const QPoint darunter(letzte.center().x(), letzte.bottom() + 20);
    ASSERT_LT(darunter.y(), f.ListBox1->viewport()->height());
    QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {}, darunter);
    EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());

    Anklicken(f, 3);
    ASSERT_EQ(f.Memo1->toPlainText(), Erwartet(0, 3));
    QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {}, darunter);
    // A click on empty space keeps the text that was last shown.
    EXPECT_EQ(f.Memo1->toPlainText(), Erwartet(0, 3));
}

TEST(Hilfe, ArrowKeysMoveAndShowOtherKeysDoNot) {
    TAnwendungsKontext k;
    TForm9 f(k);
    f.show();
    f.ListBox1->setFocus();
    Anklicken(f, 0);
    struct Schritt {
        Qt::Key taste;
        int zeile;      // selection afterwards
        int textThema;  // topic whose text is shown afterwards
    };
    // Arrow keys show the topic of the row they end on, even without moving: Right on row 1 and
    // Left on row 0 both stay put. End and Home move the row but keep the earlier text, so after
    // End to row 5, Up shows topic 4.
    const Schritt schritte[] = {
        {Qt::Key_Down, 1, 1},
        {Qt::Key_Down, 2, 2},
        {Qt::Key_Up, 1, 1},
        {Qt::Key_Right, 1, 1},
        // Keys that move the selection without being arrows leave the text.
        {Qt::Key_End, 5, 1},
        {Qt::Key_Up, 4, 4},
        {Qt::Key_Home, 0, 4},
        {Qt::Key_Left, 0, 0},
        {Qt::Key_Up, 0, 0},
    };
    for (const Schritt& s : schritte) {
        QTest::keyClick(f.ListBox1, s.taste);
        EXPECT_EQ(f.ListBox1->currentRow(), s.zeile) << s.taste;
        EXPECT_EQ(f.Memo1->toPlainText(), Erwartet(0, static_cast<size_t>(s.textThema))) << s.taste;
    }
}

// A freshly opened window as a person meets it: the list has the focus and no
// topic is chosen; the first arrow key chooses the first topic, whichever it is.
TEST(Hilfe, FirstArrowKeyFromNoChoiceShowsTheFirstTopic) {
    // Every arrow, even Up and Left, starting with no current row lands on row 0 and shows topic
    // 0.
    for (const Qt::Key erste : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
        SCOPED_TRACE(erste);
        TAnwendungsKontext k;
        TForm9 f(k);
        f.show();
        // Waiting for activation makes the focus widget real; the key then goes to whatever has
        // focus, as a person's key press would.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_EQ(QApplication::focusWidget(), f.ListBox1);
        QTest::keyClick(QApplication::focusWidget(), erste);
        EXPECT_EQ(f.ListBox1->currentRow(), 0);
        EXPECT_TRUE(f.ListBox1->item(0)->isSelected());
        EXPECT_EQ(f.Memo1->toPlainText(), Erwartet(0, 0));
    }
}

TEST(Hilfe, FirstDownKeysShowTheTopicsInOrder) {
    TAnwendungsKontext k;
    TForm9 f(k);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Three presses of Down from no choice show topics 0, 1 and 2, so the first press selects row
    // 0 rather than skipping to row 1.
    for (int thema = 0; thema < 3; ++thema) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(f.ListBox1->currentRow(), thema);
        EXPECT_EQ(f.Memo1->toPlainText(), Erwartet(0, static_cast<size_t>(thema))) << thema;
    }
    // Shown again, the window goes on from the topic it kept.
    f.hide();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The current row 2 survives the hide and show, so Down moves on to row 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(f.ListBox1->currentRow(), 3);
    EXPECT_EQ(f.Memo1->toPlainText(), Erwartet(0, 3));
}

TEST(Hilfe, FertigClosesAndSelectionIsKept) {
    TAnwendungsKontext k;
    TForm9 f(k);
    f.show();
    Anklicken(f, 4);
    // BitBtn1 accepts the dialog; showing it again keeps row 4 and its text.
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    f.show();
    EXPECT_EQ(f.ListBox1->currentRow(), 4);
    EXPECT_EQ(f.Memo1->toPlainText(), Erwartet(0, 4));
}

}  // namespace
}  // namespace zorvan::test
