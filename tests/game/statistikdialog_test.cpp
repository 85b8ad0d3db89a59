// The statistics dialog: one row per player with rounded rating and signed
// changes, the team image, the resize formulas and the "Fertig" button.

#include <gtest/gtest.h>

#include <QTest>

#include "game/statistikdialog.h"
#include "platform/ressourcen.h"
#include "spielerfall.h"

namespace zorvan {
namespace {

using test::StatistikSpieler;

struct Statistik : testing::Test {
    TAnwendungsKontext kontext;
    TForm8 form{kontext};

    QStringList Zeile(int r) const {
        QStringList texte;
        const QTreeWidgetItem* zeile = form.ListView1->topLevelItem(r);
        for (int s = 0; s < 5; ++s) texte << zeile->text(s);
        return texte;
    }
};

TEST_F(Statistik, Spalten) {
    const QTreeWidgetItem* kopf = form.ListView1->headerItem();
    ASSERT_EQ(form.ListView1->columnCount(), 5);
    const QStringList titel = {"Spieler", "ELO", "Einzel", "Team", "Gesamt"};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(kopf->text(s), titel[s]);
    EXPECT_EQ(form.ListView1->columnWidth(0), 120);
    EXPECT_EQ(form.ListView1->columnWidth(1), 65);
    EXPECT_EQ(form.BitBtn1->text(), "Fertig");
    EXPECT_EQ(form.ListView1->selectionBehavior(), QAbstractItemView::SelectRows);
}

// Rounding halves to even, for the rating and each change; the sum of the
// changes is rounded as a whole (12.5 - 3.5 = 9, while the rounded parts would
// give 12 - 4 = 8); a change rounding to zero from below still shows "+0".
TEST_F(Statistik, ZeilenGerundetMitVorzeichen) {
    struct Fall {
        TSpieler spieler;
        QStringList zeile;
    };
    const Fall faelle[] = {
        {StatistikSpieler("Anna", 1, 1000.0, 12.5, -3.5), {"Anna", "1000", "+12", "-4", "+9"}},
        {StatistikSpieler("Bert", 2, 1234.5, 0.4, 0.4), {"Bert", "1234", "+0", "+0", "+1"}},
        {StatistikSpieler("Cleo", 3, 1235.5, -0.4, -0.4), {"Cleo", "1236", "+0", "+0", "-1"}},
        {StatistikSpieler("Dora", 4, 970.0, -15.0, -15.0), {"Dora", "970", "-15", "-15", "-30"}},
        {StatistikSpieler("Emil", 0, 999.49, 2.5, 0.0), {"Emil", "999", "+2", "+0", "+2"}},
        {StatistikSpieler("Jörg", 1, -1.5, -2.5, 1.5),
         {QString::fromUtf8("Jörg"), "-2", "-2", "+2", "-1"}},
    };
    for (const Fall& f : faelle) kontext.Spiel.spieler.push_back(f.spieler);
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 0);  // empty until shown
    form.show();
    ASSERT_EQ(form.ListView1->topLevelItemCount(), static_cast<int>(std::size(faelle)));
    for (int r = 0; r < static_cast<int>(std::size(faelle)); ++r)
        EXPECT_EQ(Zeile(r), faelle[r].zeile) << r;
    // Shown again, the list is built anew, not appended to.
    form.hide();
    kontext.Spiel.spieler.resize(2);
    form.show();
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 2);
}

TEST_F(Statistik, TeambildJeSpieler) {
    for (const int8_t team : {-1, 0, 1, 2, 3, 4, 5})
        kontext.Spiel.spieler.push_back(StatistikSpieler("S", team, 1000, 0, 0));
    form.aktualisieren();
    for (int r = 0; r < form.ListView1->topLevelItemCount(); ++r) {
        const int team = kontext.Spiel.spieler[static_cast<size_t>(r)].team;
        const QIcon icon = form.ListView1->topLevelItem(r)->icon(0);
        const int index = BildIndexZuTeam(team);
        if (index < 0) {
            EXPECT_TRUE(icon.isNull()) << team;
            continue;
        }
        ASSERT_FALSE(icon.isNull()) << team;
        const QImage gezeigt = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(gezeigt, ListenBild(index)) << team;
    }
}

// List width = client width - 2 x list left; button 8 from the right and
// bottom edges; list height = button top - 2 x list top.
TEST_F(Statistik, GroesseAendern) {
    const QSize groessen[] = {{483, 236}, {640, 480}, {300, 150}, {483, 600}};
    for (const QSize g : groessen) {
        form.resize(g);
        form.FormResize();
        const QRect liste = form.ListView1->geometry();
        const QRect knopf = form.BitBtn1->geometry();
        EXPECT_EQ(liste.topLeft(), QPoint(8, 8));
        EXPECT_EQ(liste.width(), g.width() - 16) << g.width();
        EXPECT_EQ(knopf.size(), QSize(75, 25));
        EXPECT_EQ(knopf.topLeft(), QPoint(g.width() - 75 - 8, g.height() - 25 - 8))
            << g.width() << "x" << g.height();
        EXPECT_EQ(liste.height(), knopf.top() - 16);
    }
}

TEST_F(Statistik, FertigSchliesst) {
    form.show();
    ASSERT_TRUE(form.isVisible());
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace zorvan
