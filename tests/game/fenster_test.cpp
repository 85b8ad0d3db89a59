/*
 * Tests of the game window TForm2 as the TFenster helper builds it. Each test starts a match with
 * chosen options and teams, opens the window at 814x585 through Zeigen, and then checks one area
 * against fixed numbers: board and tray geometry, tabs, orientation, coordinate lookups, team
 * markers, hit testing or painting. Option changes made after Zeigen take effect only once
 * Angleichen, FormShow, a resize or a tab change lays the window out again, so several tests
 * change an option and then force a relayout.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTabBar>

#include "fenstertest.h"
#include "game/brettflaeche.h"
#include "platform/ressourcen.h"
#include "rules/gueltigkeit.h"

namespace zorvan::test {
namespace {

TEST(Fenster, RealWindowWithDefaultsLaysOutTwoTandemBoards) {
    TFenster f;
    // Four players in teams 1, 2, 1, 2 under default options give the two boards this test
    // measures.
    f.Starten(TSpielOptionen{}, {1, 2, 1, 2});
    TForm2& form = f.Zeigen();
    EXPECT_EQ(form.windowTitle(), "Neues Spiel");
    EXPECT_EQ(form.TabControl1()->width(), 605);
    EXPECT_EQ(form.FeldGroesseABfragen(), 32);
    EXPECT_EQ(form.Ansicht(0).brett.ort, Bounds(46, 82, 256, 256));
    // The second board starts 10 pixels right of the first: 46 + 256 + 10 = 312, where 256 = 8
    // squares of 32.
    EXPECT_EQ(form.Ansicht(1).brett.ort, Bounds(312, 82, 256, 256));
    for (int32_t v = 0; v < 2; ++v) {
        EXPECT_EQ(form.Ansicht(v).ablagen[0].ort.Top, 40);
        // The bottom tray starts 10 pixels under the board (82 + 256 + 10 = 348). That gap is the
        // strip whose centre, 343, holds the column labels.
        EXPECT_EQ(form.Ansicht(v).ablagen[1].ort.Top, 348);
        EXPECT_TRUE(form.Ansicht(v).ablagen[0].sichtbar);
        // Tray 2 is hidden because only the two sides of a two-player board are in use.
        EXPECT_FALSE(form.Ansicht(v).ablagen[2].sichtbar);
    }
    EXPECT_FALSE(form.Ansicht(2).brett.sichtbar);
    // The window lays out by the formulas on its board area's size.
    TAnordnungsEingabe e{form.TabControl1()->width(), form.TabControl1()->height(), 2, 2, true,
                         false, 8, 8};
    // Ties the placed rectangle to GeometrieBestimmen, so a change to the formulas is caught here
    // as well as by the fixed numbers above.
    EXPECT_EQ(form.Ansicht(1).brett.ort, BrettOrt(GeometrieBestimmen(e), 1));
    // Row labels centred in the 10 pixels left of each board, columns below it.
    for (int32_t i = 0; i < 8; ++i) {
        const TKoordinatenLabel& zeile = form.Ansicht(0).labels[1][static_cast<size_t>(i)];
        EXPECT_TRUE(zeile.sichtbar);
        // The strip runs from 46 - 10 = 36 to 46, so its centre is 41. The 1-pixel tolerance
        // absorbs rounding of odd label widths.
        EXPECT_NEAR(zeile.ort.Left + zeile.ort.Width() / 2.0, 36 + 5, 1.0);
        const TKoordinatenLabel& spalte = form.Ansicht(0).labels[0][static_cast<size_t>(i)];
        // For example, column 0 is centred at 46 + 16 = 62 and column 7 at 46 + 224 + 16 = 286.
        EXPECT_NEAR(spalte.ort.Left + spalte.ort.Width() / 2.0, 46 + 32 * i + 16, 1.0);
        EXPECT_NEAR(spalte.ort.Top + spalte.ort.Height() / 2.0, 82 + 256 + 5, 1.0);
    }
    // Label index 8 and the third label group go unused on an 8x8 board and stay hidden.
    EXPECT_FALSE(form.Ansicht(0).labels[1][8].sichtbar);
    EXPECT_FALSE(form.Ansicht(0).labels[2][0].sichtbar);
}

TEST(Fenster, ResizeRelayoutsUnlessClosing) {
    TFenster f;
    f.Starten(TSpielOptionen{}, {1, 2, 1, 2});
    TForm2& form = f.Zeigen();
    form.resize(1100, 800);
    // Delivers the resize so the window lays itself out again before the checks.
    QCoreApplication::processEvents();
    // The board area is 209 pixels narrower than the central widget.
    EXPECT_EQ(form.TabControl1()->width(), form.centralWidget()->width() - 209);
    // The bigger area raises the square size from 32 to 48, so the board is 384 pixels wide.
    EXPECT_EQ(form.FeldGroesseABfragen(), 48);
    EXPECT_EQ(form.Ansicht(0).brett.ort.Width(), 8 * 48);
    // A relayout would now show one board per tab.
    f.Optionen().bretterProReiter = 1;
    form.close();
    // After close the window is flagged as closing, so this resize must leave the two-per-tab
    // layout in place.
    form.FormResize();
    EXPECT_TRUE(form.Ansicht(1).brett.sichtbar) << "no relayout while closing";
    // FormShow clears the flag and lays out with the new option, so view 1 goes hidden.
    form.FormShow();
    EXPECT_FALSE(form.Ansicht(1).brett.sichtbar) << "showing clears the flag";
}

TEST(Fenster, TabsForFiveBoards) {
    struct Fall {
        uint8_t proReiter;
        uint8_t sprache;
        std::vector<QString> texte;
    };
    // Two boards per tab turn five boards into three tabs, and the last tab holds a single board.
    const Fall faelle[] = {
        {2, 0, {"Brett 1-2", "Brett 3-4", "Brett 5"}},
        {2, 1, {"Board 1-2", "Board 3-4", "Board 5"}},
        {1, 0, {"Brett 1", "Brett 2", "Brett 3", "Brett 4", "Brett 5"}},
    };
    for (const Fall& fall : faelle) {
        TFenster f;
        TSpielOptionen o = Schach();
        o.BrettAnzahl = 5;
        f.Starten(o, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2});
        ASSERT_EQ(f.Spiel().brettAnzahl, 5);
        // The options are set before Zeigen, so the first layout and the tab texts already use
        // them.
        f.Optionen().bretterProReiter = fall.proReiter;
        f.Optionen().sprache = fall.sprache;
        TForm2& form = f.Zeigen();
        QTabBar* reiter = form.TabControl1()->Reiter();
        ASSERT_EQ(reiter->count(), static_cast<int>(fall.texte.size()));
        for (int i = 0; i < reiter->count(); ++i) EXPECT_EQ(reiter->tabText(i), fall.texte[i]);
        // The last tab shows board 5 alone.
        reiter->setCurrentIndex(reiter->count() - 1);
        EXPECT_TRUE(form.Ansicht(0).brett.sichtbar);
        EXPECT_EQ(form.WirklichesBrett(0, true), 4);
        EXPECT_FALSE(form.Ansicht(1).brett.sichtbar);
        EXPECT_TRUE(form.Brettsichtbar(4));
        EXPECT_FALSE(form.Brettsichtbar(0));
        // Board 300 is out of range and reads as not visible.
        EXPECT_FALSE(form.Brettsichtbar(300));
    }
}

TEST(Fenster, OwnTabAndBoardLookups) {
    TFenster f;
    TSpielOptionen o = Schach();
    f.Starten(o, {1, 2, 1, 2, 1, 2});
    f.Optionen().bretterProReiter = 2;
    f.EigenerSpieler(5);
    const int32_t brett = f.kontext->EigeneIdentitaet.brett;
    TForm2& form = f.Zeigen();
    // The own tab is the own board divided by boards per tab; for example, board 3 at two per tab
    // is tab 1.
    EXPECT_EQ(form.DeinReiter(), brett / 2);
    EXPECT_EQ(form.Reiterindex(), brett / 2);
    // 5 / 2 = 2: board 5 falls on tab 2.
    EXPECT_EQ(form.ReiterZuBrett(5), 2);
    // With false, WirklichesBrett gives the view index of a real board within its tab, here brett
    // % 2.
    EXPECT_EQ(form.WirklichesBrett(brett, false), brett % 2);
    // At two boards per tab only view indices 0 and 1 exist.
    EXPECT_FALSE(form.BrettExistiert(2)) << "only two views per tab";
    EXPECT_FALSE(form.BrettExistiert(-1));
    EXPECT_FALSE(form.Brettwechsel(0)) << "nothing selected";
}

TEST(Fenster, SpectatorSeesWhitesSideAndLabels) {
    TFenster f;
    // No player is named "P255", so the own identity keeps KeinSpieler, as a spectator's does.
    f.Starten(Schach(), {1, 2}, 255);
    TForm2& form = f.Zeigen();
    EXPECT_EQ(form.DeinReiter(), 0);
    EXPECT_EQ(form.Ansicht(0).dx, 0);
    // A spectator gets white's view: the top-left screen cell is a8, as the labels and the lookup
    // below show.
    EXPECT_EQ(form.Ansicht(0).dy, 1);
    EXPECT_EQ(form.Ansicht(0).labels[1][0].text, "8");
    EXPECT_EQ(form.Ansicht(0).labels[0][0].text, "a");
    const TInterneKoordinaten k = form.Holeinternekoors(0, false, 0, 0);
    EXPECT_EQ(FeldName({k.x, k.y}, 8), "a8");
}

TEST(Fenster, EditorShowsBoardsAsPlayerZeroSeesThem) {
    for (int farbe = 0; farbe < 2; ++farbe) {
        TFenster f;
        f.Zweierpartie(Schach(), farbe);
        // The net mode is set before Zeigen so the first layout already orients the boards by
        // player 0.
        f.kontext->Netzmodus = NetzEditor;
        f.EigenerSpieler(255);
        TForm2& form = f.Zeigen();
        // The expected direction is player 0's pawn direction, for either colour of the own
        // player.
        const TPunkt r = Bauernrichtung(f.Spiel().spieler[0].farbe);
        EXPECT_EQ(form.Ansicht(0).dx, r.x);
        EXPECT_EQ(form.Ansicht(0).dy, r.y);
    }
}

TEST(Fenster, TraySidesMapBothWays) {
    TFenster f;
    f.Starten(TSpielOptionen{}, {1, 2, 1, 2});
    f.EigeneFarbe(0);
    TForm2& form = f.Zeigen();
    for (int32_t seite = 0; seite < 4; ++seite) {
        // On a tray, the screen column is a side index that maps to that side's colour, and the
        // row passes through unchanged.
        const TInterneKoordinaten k = form.Holeinternekoors(0, true, seite, 3);
        EXPECT_EQ(k.x, form.Ansicht(0).farbseiten[static_cast<size_t>(seite)]);
        EXPECT_EQ(k.y, 3);
        // HoleKoorsZurueck inverts the lookup, giving back the same view, column and row.
        const TBildschirmKoordinaten z = form.HoleKoorsZurueck(k.brett, k.x, k.y, true);
        EXPECT_EQ(z.ansicht, 0);
        EXPECT_EQ(z.spalte, seite);
        EXPECT_EQ(z.zeile, 3);
    }
    // An index outside the ranges used above gives -1: side 9, tray side 4, view 7 and board 40
    // each do.
    EXPECT_EQ(form.holeechteseite(0, false, 9), -1);
    EXPECT_EQ(form.holeechteseite(0, true, 4), -1);
    EXPECT_EQ(form.holeechteseite(7, true, 0), -1);
    EXPECT_EQ(form.HoleKoorsZurueck(40, 0, 0, false).ansicht, -1);
}

TEST(Fenster, TeamMarkerNamesTheTeamItShows) {
    TFenster f;
    f.Starten(TSpielOptionen{}, {1, 2, 1, 2});
    TForm2& form = f.Zeigen();
    // Marker 0 shows team 1 and counts its players, not those of team 0.
    ASSERT_EQ(TeamSpielerAnzahl(f.Spiel(), 1), 2);
    ASSERT_EQ(TeamSpielerAnzahl(f.Spiel(), 0), 0);
    EXPECT_EQ(form.TeamBild(0)->toolTip(), "Team 1\nSpieler: 2");
    EXPECT_EQ(form.TeamBild(1)->toolTip(), "Team 2\nSpieler: 2");
    f.Optionen().sprache = 1;
    // The language switch takes effect only once Angleichen has run again.
    form.Angleichen();
    // Marker 3 shows team 4, which has no players in this match.
    EXPECT_EQ(form.TeamBild(3)->toolTip(), "Team 4\nNumber of players: 0");
    EXPECT_EQ(form.TeamChatBild(), BildIndexZuTeam(f.kontext->EigeneIdentitaet.team));
}

TEST(Fenster, OnlyAlliedTraysStay) {
    TFenster f;
    TSpielOptionen o;
    o.NurVerbuendetesMaterial = true;
    f.Starten(o, {1, 2, 1, 2});
    f.EigeneFarbe(0);
    TForm2& form = f.Zeigen();
    const TTandemBrett& spiel = f.Spiel();
    const int32_t ich = f.kontext->EigeneIdentitaet.spielerIndex;
    for (int32_t v = 0; v < 2; ++v) {
        for (int32_t seite = 0; seite < 2; ++seite) {
            const int32_t farbe = form.Ansicht(v).farbseiten[static_cast<size_t>(seite)];
            const int32_t p = SpielerMitFarbe(spiel, v, farbe);
            // A tray stays visible only when the player of that side's colour on this board is the
            // own player or a team mate.
            const bool verbuendet = p == ich || GleichesTeamSpieler(spiel, p, ich);
            EXPECT_EQ(form.Ansicht(v).ablagen[static_cast<size_t>(seite)].sichtbar, verbuendet)
                << v << " " << seite;
        }
    }
    // A spectator sees every tray.
    f.EigenerSpieler(255);
    // Angleichen applies the new identity. With no own player, nothing is filtered.
    form.Angleichen();
    for (int32_t v = 0; v < 2; ++v) {
        EXPECT_TRUE(form.Ansicht(v).ablagen[0].sichtbar);
        EXPECT_TRUE(form.Ansicht(v).ablagen[1].sichtbar);
    }
}

TEST(Fenster, NoBoardsNothingLaidOut) {
    TFenster f;
    TForm2& form = f.Zeigen();
    // Zeigen without Starten leaves no boards, so the square size is 0 and no view or tab is set
    // up.
    EXPECT_EQ(form.BEstimmeFeldGroesse(), 0);
    for (int32_t v = 0; v < AnsichtenMaximum; ++v) EXPECT_FALSE(form.Ansicht(v).brett.sichtbar);
    EXPECT_EQ(form.TabControl1()->Reiter()->count(), 0);
}

TEST(Fenster, HitTestFindsShownBoardsAndTraysOnly) {
    TFenster f;
    f.Starten(TSpielOptionen{}, {1, 2, 1, 2});
    f.Optionen().bretterProReiter = 1;
    TForm2& form = f.Zeigen();
    const TRect brett = form.Ansicht(0).brett.ort;
    // One board per tab puts view 0 alone on the tab. Treffer gives the hit relative to the
    // board's corner: (Left + 5, Top + 7) becomes x 5, y 7, with tray -1.
    const TTreffer t = form.TabControl1()->Treffer(brett.Left + 5, brett.Top + 7);
    EXPECT_EQ(t.ansicht, 0);
    EXPECT_EQ(t.ablage, -1);
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, 7);
    const TRect unten = form.Ansicht(0).ablagen[1].ort;
    const TTreffer a = form.TabControl1()->Treffer(unten.Left + 1, unten.Top + 2);
    EXPECT_EQ(a.ansicht, 0);
    // A point inside the bottom tray reports tray 1 of view 0.
    EXPECT_EQ(a.ablage, 1);
    // View 1 is hidden: its off-screen place takes nothing.
    EXPECT_FALSE(form.Ansicht(1).brett.sichtbar);
    EXPECT_EQ(form.TabControl1()->Treffer(1, form.TabControl1()->height() - 1).ansicht, -1);
    // A point outside the widget hits nothing.
    EXPECT_EQ(form.TabControl1()->Treffer(-5, -5).ansicht, -1);
}

// Counts the events it receives.
class TZaehler : public QObject {
  public:
    int anzahl = 0;
    // Counts only QEvent::User and passes every event on to QObject::event.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) ++anzahl;
        return QObject::event(e);
    }
};

TEST(Fenster, RepaintRunsNoPendingEvents) {
    TFenster f;
    f.Starten(TSpielOptionen{}, {1, 2, 1, 2});
    TForm2& form = f.Zeigen();
    TZaehler zaehler;
    // The posted User event stays pending until the event loop runs.
    QCoreApplication::postEvent(&zaehler, new QEvent(QEvent::User));
    form.FelderMalen();
    form.BrettMalen(0);
    // Painting a board must not run the event loop, so the posted event is still undelivered here.
    EXPECT_EQ(zaehler.anzahl, 0);
    QCoreApplication::processEvents();
    // Only the explicit processEvents delivers it.
    EXPECT_EQ(zaehler.anzahl, 1);
}

}  // namespace
}  // namespace zorvan::test
