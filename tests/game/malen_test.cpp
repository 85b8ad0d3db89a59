/*
 * Renders the game window and checks its bitmaps pixel by pixel: board cells, tray cells, the
 * finished-board overlay and the composed tab area. Each test builds a TFenster fixture, sets
 * options or game state, and calls Zeigen. It then reads the view's board bitmap (brett.bild), the
 * tray bitmaps (ablagen) or the overlay. Results are compared with fixed colours or with reference
 * cells made by ZelleMitFigur. Changes made after Zeigen reach the bitmaps only after FelderMalen,
 * or EinzelfeldMalen for single cells, so tests call one of these before checking again.
 * TTandemHand puts board pieces into the own tray so tray painting can be tested.
 */
#include <QLabel>

#include "fenstertest.h"
#include "game/brettflaeche.h"
#include "game/farbtabellen.h"
#include "platform/uhr.h"
#include "rules/gueltigkeit.h"
#include "util/farben.h"

namespace zorvan::test {
namespace {

// Plain square colours under board design 2; AblagenFarbe and the clock test read the same table
// through FeldFarbe(2, parity).
constexpr int32_t Hell = Rgb(221, 170, 0);    // design 2, parity 1
constexpr int32_t Dunkel = Rgb(136, 68, 0);   // design 2, parity 0

// True only if every pixel equals farbe, so it proves that a cell carries no piece, frame or mark.
// A 0x0 bitmap passes, because the loops never run.
bool Einfarbig(const TBitmap& bild, int32_t farbe) {
    for (int32_t y = 0; y < bild.Height(); ++y) {
        for (int32_t x = 0; x < bild.Width(); ++x) {
            if (bild.Canvas().Pixel(x, y) != farbe) return false;
        }
    }
    return true;
}

// For each of the four colours, the view is rotated so that view 0 points along that colour's pawn
// direction. The corner pattern must still be light at the top-left and dark seven cells below it.
TEST(Malen, CornerColoursInEveryOrientation) {
    TSpielOptionen o = Schach();
    o.Viererschach = true;
    for (int farbe = 0; farbe < 4; ++farbe) {
        TFenster f;
        f.Starten(o, {1, 2, 1, 2});
        f.EigeneFarbe(farbe);
        TForm2& form = f.Zeigen();
        const TPunkt r = Bauernrichtung(farbe);
        // If the view were not rotated to the pawn direction, the corner checks below would test
        // some other orientation.
        ASSERT_EQ(form.Ansicht(0).dx, r.x);
        ASSERT_EQ(form.Ansicht(0).dy, r.y);
        const TBitmap& bild = form.Ansicht(0).brett.bild;
        const int32_t s = form.FeldGroesseABfragen();
        EXPECT_EQ(bild.Canvas().Pixel(0, 0), Hell) << farbe;
        // (0, 7 * s) is the top-left pixel of the eighth cell row; with s = 48 that is y = 336.
        EXPECT_EQ(bild.Canvas().Pixel(0, 7 * s), Dunkel) << farbe;
    }
}

// e3 lies on a dark (parity 0) square and e4 on a light (parity 1) one, so the target red is
// darker on e4 (193) than on e3 (204). e5 is not reachable and d3 is no target, so both keep their
// plain colours.
TEST(Malen, LegalTargetsDarkerOnParityOneAndSelectionFrame) {
    TFenster f;
    f.Zweierpartie(Schach(), 0);
    TForm2& form = f.Zeigen();
    const TBildschirmKoordinaten e2 = f.Zelle("e2");
    // With false, the selection is a board square; TargetsMarkSquaresNotTrayCells passes true with
    // a tray side and a piece kind instead.
    form.NeueMarkierung(e2.ansicht, e2.spalte, false, e2.zeile);
    EXPECT_EQ(f.BrettPixel(f.Zelle("e3")), Rgb(204, 0, 0));
    EXPECT_EQ(f.BrettPixel(f.Zelle("e4")), Rgb(193, 0, 0));
    EXPECT_EQ(f.BrettPixel(f.Zelle("e5")), Dunkel);
    EXPECT_EQ(f.BrettPixel(f.Zelle("d3")), Hell) << "not a target";
    // The selected cell is framed in white; inside it keeps its colour.
    EXPECT_EQ(f.BrettPixel(e2), Rgb(255, 255, 255));
    // s - 1 is the cell's last pixel column, so the frame runs along the right edge as well as
    // through the corner.
    EXPECT_EQ(f.BrettPixel(e2, form.FeldGroesseABfragen() - 1, 5), Rgb(255, 255, 255));
    EXPECT_EQ(f.BrettPixel(e2, 1, 1), Hell);
    // Without helps no target is marked.
    f.Optionen().moeglicheZuegeAnzeigen = false;
    // Changing an option alone leaves the bitmap as it was; only this repaint removes the target
    // colour from e3.
    form.FelderMalen();
    EXPECT_EQ(f.BrettPixel(f.Zelle("e3")), Dunkel);
}

// With magic chess on, selecting the queen on d1 paints her magic targets in one colour, whatever
// the parity of the square.
TEST(Malen, MagicTargetsOnBothParities) {
    TSpielOptionen o = Schach();
    o.Zauberschach = true;
    TFenster f;
    f.Zweierpartie(o, 0);
    TForm2& form = f.Zeigen();
    // The queen's magic reaches the own pieces beside her, on both parities.
    const TBildschirmKoordinaten d1 = f.Zelle("d1");
    form.NeueMarkierung(d1.ansicht, d1.spalte, false, d1.zeile);
    for (const char* feld : {"c1", "c2", "d2", "e2"}) {
        // Sampled at (1, 1), inside the cell, rather than at its corner pixel.
        EXPECT_EQ(f.BrettPixel(f.Zelle(feld), 1, 1), Rgb(255, 204, 0)) << feld;
    }
    EXPECT_EQ(f.BrettPixel(f.Zelle("d3"), 1, 1), Hell) << "no magic and no move";
}

// In dark chess, squares white cannot enter are filled with one near-black colour per parity.
// Their pieces are not drawn, while e3, which white can reach, keeps its normal colour.
TEST(Malen, DarkChessMasksSquaresAndTheirPieces) {
    TSpielOptionen o = Schach();
    o.NurBetretbareSichtbar = true;
    TFenster f;
    f.Zweierpartie(o, 0);
    TForm2& form = f.Zeigen();
    (void)form;
    // Black's back rank is hidden from white: nearly black, no piece drawn.
    EXPECT_TRUE(Einfarbig(f.BrettZelle(f.Zelle("a8")), Rgb(33, 25, 0)));
    EXPECT_TRUE(Einfarbig(f.BrettZelle(f.Zelle("b8")), Rgb(20, 10, 0)));
    EXPECT_EQ(f.BrettPixel(f.Zelle("e3")), Dunkel) << "reachable squares stay";
}

// The target of the last move is painted grey. After the fool's mate, the white king's square e1
// turns black. Switching off letztenZugMarkieren and repainting returns h4 to the plain dark
// colour.
TEST(Malen, LastMoveAndKingInCheck) {
    TFenster f;
    f.Zweierpartie(Schach(), 0);
    f.Ziehen("f2", "f3");
    f.Ziehen("e7", "e5");
    TForm2& form = f.Zeigen();
    EXPECT_EQ(f.BrettPixel(f.Zelle("e5")), Rgb(204, 204, 204));
    // e1 is a dark square, so while white is not in check it shows plain Dunkel.
    EXPECT_EQ(f.BrettPixel(f.Zelle("e1")), Dunkel) << "not in check yet";
    f.Ziehen("g2", "g4");
    f.Ziehen("d8", "h4");
    // The two moves were made after Zeigen, so the board is repainted before e1 and h4 are read.
    form.FelderMalen();
    EXPECT_EQ(f.BrettPixel(f.Zelle("e1")), Rgb(0, 0, 0));
    EXPECT_EQ(f.BrettPixel(f.Zelle("h4")), Rgb(204, 204, 204));
    f.Optionen().letztenZugMarkieren = false;
    form.FelderMalen();
    EXPECT_EQ(f.BrettPixel(f.Zelle("h4")), Dunkel);
}

// If the king square or the last move's target lies off the board, no cell may be painted for it.
// The image must then equal the one drawn with neither mark.
TEST(Malen, KingSquareOrLastMoveOffTheBoardPaintNothing) {
    TFenster f;
    f.Zweierpartie(Schach(), 0);
    f.Ziehen("e2", "e4");
    TForm2& form = f.Zeigen();
    f.Optionen().letztenZugMarkieren = false;
    // The reference is taken with the last-move mark off, so it shows e4 unmarked; the loop turns
    // the option back on.
    form.FelderMalen();
    const QImage vorher = form.Ansicht(0).brett.bild.Image();
    f.Optionen().letztenZugMarkieren = true;
    TSpieler& ich = f.Spiel().spieler[f.kontext->EigeneIdentitaet.spielerIndex];
    // The four points lie past the right edge, left of the board, far below it, and off both axes.
    for (const TPunkt aussen : {TPunkt{8, 0}, TPunkt{-1, 3}, TPunkt{3, 40}, TPunkt{-9, -9}}) {
        // schachAnzahl = 1 makes the painter look for the king square, which is then moved off the
        // board.
        ich.schachAnzahl = 1;
        ich.koenigsFeld = aussen;
        // The target of the recorded move e2-e4 is moved off the board too, so the last-move mark
        // has no cell to land on.
        f.Spiel().bretter[0].mitschrift.zuege.back().nach.x = aussen.x;
        f.Spiel().bretter[0].mitschrift.zuege.back().nach.y = aussen.y;
        form.FelderMalen();
        EXPECT_EQ(form.Ansicht(0).brett.bild.Image(), vorher) << aussen.x << "," << aussen.y;
    }
}

// Board 0 of a tandem match with pieces put into white's hand by hand.
struct TTandemHand : TFenster {
    // Default options with own colour 0; the tests below rely on colour 0's tray lying on view 0.
    TTandemHand() {
        Starten(TSpielOptionen{}, {1, 2, 1, 2});
        EigeneFarbe(0);
    }
    // Lifts the piece on the square into the tray place (colour 0, its kind).
    void InDieHand(const std::string& feld) {
        TBrett& b = Spiel().bretter[0];
        const TPunkt p = Feld(feld);
        const int16_t slot = b.feldAn(p.x, p.y);
        ASSERT_GE(slot, 0);
        TFigur& fig = b.figuren[static_cast<size_t>(slot)];
        b.feldAn(p.x, p.y) = -1;
        fig.inHand = true;
        fig.x = 0;
        fig.y = fig.art;
        fig.besitzer = static_cast<uint8_t>(kontext->EigeneIdentitaet.spielerIndex);
    }
    // Cell i of the tray that shows colour 0 on view 0.
    TBitmap AblagenZelle(int32_t i) {
        // The index into ablagen of the tray that shows colour 0 on view 0.
        const int32_t seite = form->holeechteseite(0, false, 0);
        const int32_t s = form->FeldGroesseABfragen();
        TBitmap zelle(s, s);
        // Tray cells lie side by side in one row; for s = 48, cell 2 is copied from x = 96 to 143.
        zelle.Canvas().CopyRect(Rect(0, 0, s, s), form->Ansicht(0).ablagen[static_cast<size_t>(seite)].bild,
                                Bounds(i * s, 0, s, s));
        return zelle;
    }
    int32_t AblagenFarbe(int32_t i) {
        // Background of tray cell i for colour 0: the parity is (1 + colour + i) % 2, so cell 0
        // uses parity 1 and cell 1 parity 0. The clock test uses the same formula with its own
        // colour.
        return FeldFarbe(2, (1 + 0 + i) % 2);
    }
};

// Two pawns and one knight are put into the hand. Only the pawn cell differs from a plain piece
// cell, because a counter is drawn there. After one pawn is marked as captured and the board
// repainted, the pawn cell matches a plain cell again.
TEST(Malen, TrayCounterOnlyForTwoOfAKind) {
    TTandemHand f;
    f.InDieHand("a2");
    f.InDieHand("b2");
    f.InDieHand("b1");
    TForm2& form = f.Zeigen();
    const int32_t s = form.FeldGroesseABfragen();
    EXPECT_FALSE(GleicheBilder(f.AblagenZelle(0), ZelleMitFigur(s, f.AblagenFarbe(0), Bauer)))
        << "two pawns show the counter";
    EXPECT_TRUE(GleicheBilder(f.AblagenZelle(1), ZelleMitFigur(s, f.AblagenFarbe(1), Springer)))
        << "one knight shows none";
    TBrett& b = f.Spiel().bretter[0];
    // The break marks only the first pawn in hand as captured, which leaves one pawn counted.
    for (TFigur& fig : b.figuren) {
        if (fig.inHand && fig.art == Bauer) {
            fig.geschlagen = true;
            break;
        }
    }
    form.FelderMalen();
    EXPECT_TRUE(GleicheBilder(f.AblagenZelle(0), ZelleMitFigur(s, f.AblagenFarbe(0), Bauer)));
}

// Selecting the knight in the tray marks empty squares such as e4 as drop targets. Tray cells 2 to
// 5, which hold no pieces, keep their background; cells 0 and 1 hold the pawn and the knight.
TEST(Malen, TargetsMarkSquaresNotTrayCells) {
    TTandemHand f;
    f.InDieHand("a2");
    f.InDieHand("b1");
    TForm2& form = f.Zeigen();
    const int32_t seite = form.holeechteseite(0, false, 0);
    form.NeueMarkierung(0, seite, true, Springer);
    // Without a selected piece no targets are computed, so the colour checks below would prove
    // nothing.
    ASSERT_GE(form.Auswahl().figur, 0);
    // The knight in hand may be dropped on empty squares.
    EXPECT_EQ(f.BrettPixel(f.Zelle("e4")), Rgb(193, 0, 0));
    // Tray cells keep their colours: (colour, cell) names no square.
    for (int32_t i = 2; i < 6; ++i) {
        EXPECT_EQ(f.AblagenZelle(i).Canvas().Pixel(1, 1), f.AblagenFarbe(i)) << i;
    }
}

// Expected sprites are indexed by set * 6 + kind. The g1 knight with zauberZustand 1 (petrified,
// by the test name) uses set 2. The a1 rook handed to black is drawn with set 1, though it stands
// in white's corner. The untouched b1 knight uses set 0.
TEST(Malen, SpriteByOwnerAndPetrifiedPieces) {
    TSpielOptionen o = Schach();
    o.Zauberschach = true;
    TFenster f;
    f.Zweierpartie(o, 0);
    TBrett& b = f.Spiel().bretter[0];
    const TPunkt g1 = f.Feld("g1");
    const TPunkt a1 = f.Feld("a1");
    b.figuren[static_cast<size_t>(b.feldAn(g1.x, g1.y))].zauberZustand = 1;
    // The player seated with colour 1 on board 0.
    const int32_t schwarz = SpielerMitFarbe(f.Spiel(), 0, 1);
    b.figuren[static_cast<size_t>(b.feldAn(a1.x, a1.y))].besitzer = static_cast<uint8_t>(schwarz);
    TForm2& form = f.Zeigen();
    const int32_t s = form.FeldGroesseABfragen();
    EXPECT_TRUE(GleicheBilder(f.BrettZelle(f.Zelle("g1")), ZelleMitFigur(s, Dunkel, 2 * 6 + Springer)));
    EXPECT_TRUE(GleicheBilder(f.BrettZelle(f.Zelle("a1")), ZelleMitFigur(s, Dunkel, 1 * 6 + Turm)));
    EXPECT_TRUE(GleicheBilder(f.BrettZelle(f.Zelle("b1")), ZelleMitFigur(s, Hell, 0 * 6 + Springer)));
}

// After the fool's mate, the board shows a 52-pixel-high overlay centred on it. Its red and yellow
// rows are at y = 15 and y = 37, and its width is built from the measured texts. The team labels
// show 0 and 1, and in the composed tab area the overlay lies over the board.
TEST(Malen, FinishedBoardOverlayAndTeamPoints) {
    TFenster f;
    f.Zweierpartie(Schach(), 0);
    f.NarrenMatt();
    ASSERT_TRUE(f.Spiel().bretter[0].beendet);
    TForm2& form = f.Zeigen();
    const TBildFeld& u = form.Ansicht(0).ueberlagerung;
    ASSERT_TRUE(u.sichtbar);
    EXPECT_EQ(u.bild.Height(), 52);
    EXPECT_EQ(u.bild.Canvas().Pixel(15, 15), Rgb(255, 0, 0));
    EXPECT_EQ(u.bild.Canvas().Pixel(15, 37), Rgb(255, 255, 0));
    EXPECT_EQ(u.bild.Canvas().Pixel(0, 0), 0);
    EXPECT_EQ(u.bild.Canvas().Pixel(u.bild.Width() - 1, 51), 0);
    const TRect& brett = form.Ansicht(0).brett.ort;
    // Centring: for a board 384 pixels wide and an overlay 200 wide, Left = board Left + 92.
    EXPECT_EQ(u.ort.Left, brett.Left + (brett.Width() - u.bild.Width()) / 2);
    EXPECT_EQ(u.ort.Top, brett.Top + (brett.Height() - 52) / 2);
    // The widest line ends in the longer of the two state names.
    TBitmap mass(1, 1);
    // Measured in the same font as the overlay, so the widths below match its layout.
    mass.Canvas().Font.Name = "Georgia";
    const TCanvas& c = mass.Canvas();
    const int32_t namen = std::max(c.TextWidth("P0"), c.TextWidth("P1"));
    const int32_t zustand = std::max(c.TextWidth("Schachmatt"), c.TextWidth("Gewonnen"));
    // Fixed margins (22, 16, 8) plus the widest name, the text "9.99" and the widest state name.
    EXPECT_EQ(u.bild.Width(), 22 + 16 + namen + c.TextWidth("9.99") + zustand + 8);
    EXPECT_EQ(form.TeamLabel(0)->text(), "0");
    EXPECT_EQ(form.TeamLabel(1)->text(), "1");
    // The overlay lies in front of the board in the composed area.
    const TBitmap& flaeche = form.TabControl1()->Bild();
    EXPECT_EQ(flaeche.Canvas().Pixel(u.ort.Left + 15, u.ort.Top + 15), Rgb(255, 0, 0));
}

// A 1009x650 window with one board per tab gives 48-pixel cells. The own tray then shows a clock
// face at (x0 + 70, 22) in the player's colour, with the name and the remaining time in black from
// x0 + 2. When the clock is off, only the name is drawn.
TEST(Malen, TrayClockNameTimeAndFace) {
    TFenster f;
    f.Starten(TSpielOptionen{}, {1, 2, 1, 2});
    f.EigeneFarbe(0);
    f.Optionen().bretterProReiter = 1;
    TForm2& form = f.Zeigen(1009, 650);
    ASSERT_EQ(form.FeldGroesseABfragen(), 48);
    const int32_t farbe = form.Ansicht(0).farbseiten[0];
    const TSpieler& sp = f.Spiel().spieler[static_cast<size_t>(SpielerMitFarbe(f.Spiel(), 0, farbe))];
    const TBitmap& ablage = form.Ansicht(0).ablagen[0].bild;  // redrawn in place
    // x0 = 288, the left edge of tray cell 6 at 48 pixels per cell.
    constexpr int32_t x0 = 6 * 48;  // cells 6 and 7
    TBitmap uhr;
    uhr.Canvas().Brush = {SpielerFarbe(farbe), TBrushStyle::Solid};
    UhrMalen(uhr, {0, 300, 24, false});
    ASSERT_EQ(uhr.Width(), 24);
    int32_t gesichtsPixel = 0;
    for (int32_t y = 0; y < 24; ++y) {
        for (int32_t x = 0; x < 24; ++x) {
            const int32_t p = uhr.Canvas().Pixel(x, y);
            // Only non-white pixels of the reference face are compared, so the tray keeps its own
            // background where the face is white.
            if (p == FarbeWeiss) continue;
            EXPECT_EQ(ablage.Canvas().Pixel(x0 + 70 + x, 22 + y), p) << x << "," << y;
            // Counts face pixels in the player's colour; more than 100 of the 576 must be filled.
            gesichtsPixel += p == SpielerFarbe(farbe);
        }
    }
    EXPECT_GT(gesichtsPixel, 100) << "filled in the player colour";
    const int32_t zelle7 = FeldFarbe(2, (1 + farbe + 7) % 2);
    EXPECT_EQ(ablage.Canvas().Pixel(x0 + 48 + 20, 46), zelle7) << "two pixels in from the edge";
    // Name at (2, 2) and "05:00" under it, drawn in black.
    TBitmap text(96, 48);
    text.Canvas().Font.Name = "Georgia";
    text.Canvas().Brush.Style = TBrushStyle::Clear;
    // One text line's height: the name band runs from y = 2 to 2 + h, and the time band from h + 3
    // to 2h + 3.
    const int32_t h = text.Canvas().TextHeight("I");
    const auto dunkle = [&](int32_t oben, int32_t unten) {
        int32_t n = 0;
        for (int32_t y = oben; y < unten; ++y) {
            for (int32_t x = 0; x < 60; ++x) n += ablage.Canvas().Pixel(x0 + x, y) == 0;
        }
        return n;
    };
    EXPECT_GT(dunkle(2, 2 + h), 0) << sp.name;
    EXPECT_GT(dunkle(h + 3, 2 * h + 3), 0);
    // Rows 0 and 1 hold no black pixel, so the name starts at y = 2.
    EXPECT_EQ(dunkle(0, 2), 0);
    // Both texts exactly: drawing them again on the same cells changes nothing.
    const auto texteStimmen = [&](const std::string& zeit) {
        TBitmap gemalt(96, 48);
        gemalt.Canvas().CopyRect(Rect(0, 0, 96, 48), form.Ansicht(0).ablagen[0].bild,
                                 Bounds(x0, 0, 96, 48));
        TBitmap nochmal(96, 48);
        nochmal.Canvas().CopyRect(Rect(0, 0, 96, 48), gemalt, Rect(0, 0, 96, 48));
        nochmal.Canvas().Font.Name = "Georgia";
        nochmal.Canvas().Brush.Style = TBrushStyle::Clear;
        nochmal.Canvas().TextOut(2, 2, sp.name);
        if (!zeit.empty()) nochmal.Canvas().TextOut(2, h + 3, zeit);
        return GleicheBilder(nochmal, gemalt);
    };
    EXPECT_TRUE(texteStimmen("05:00"));
    // A clock below zero shows 0.
    f.Spiel().spieler[static_cast<size_t>(SpielerMitFarbe(f.Spiel(), 0, farbe))].uhr = -5;
    form.FelderMalen();
    EXPECT_TRUE(texteStimmen("00:00"));
    // Without "Uhr am Brett" only the name is written, and no face drawn.
    f.Optionen().uhrAmBrett = false;
    form.FelderMalen();
    EXPECT_TRUE(texteStimmen(""));
    // With the clock off, no black pixel lies in the time band.
    EXPECT_EQ(dunkle(h + 3, 2 * h + 3), 0);
    // (x0 + 73, 34) lies inside the face's 24x24 area and now shows cell 7's background.
    EXPECT_EQ(form.Ansicht(0).ablagen[0].bild.Canvas().Pixel(x0 + 70 + 3, 22 + 12),
              FeldFarbe(2, (1 + farbe + 7) % 2));
}

}  // namespace
}  // namespace zorvan::test

namespace zorvan::test {
namespace {

// e5 is hidden from white, so black's last move onto it leaves the cell in the uniform masked
// colour. Editor mode is checked too and must give the same cell.
TEST(Malen, DarkChessHidesTheLastMoveItHides) {
    TSpielOptionen o = Schach();
    o.NurBetretbareSichtbar = true;
    TFenster f;
    f.Zweierpartie(o, 0);
    f.Ziehen("e2", "e4");
    f.Ziehen("e7", "e5");
    f.Zeigen();
    // White's pawn on e4 cannot enter e5: black's move there stays unmarked.
    EXPECT_TRUE(Einfarbig(f.BrettZelle(f.Zelle("e5")), Rgb(20, 10, 0)));
    // The editor follows the player to move (white), the same test for both.
    f.kontext->Netzmodus = NetzEditor;
    // The mode change shows only after a repaint.
    f.form->FelderMalen();
    EXPECT_TRUE(Einfarbig(f.BrettZelle(f.Zelle("e5")), Rgb(20, 10, 0)));
}

// Two-board tandem in dark chess: each board shows only what the viewer's
// team seated on it sees. The viewer's grid holds the squares of his own
// board; read on the team-mate's board it would uncover the opponent there.
TEST(Malen, DarkTandemShowsEachBoardThroughTheTeamSeatedOnIt) {
    struct Fall {
        int farbe;               // the viewer's colour on board 0
        const char* partnerZug;  // the team-mate's move on board 1 first, if any
        const char* von;         // the opponent's double step on board 1
        const char* nach;
    };
    // Colour 0 starts with the opponent's e2-e4 on board 1. For colour 1, the team-mate plays
    // white on board 1 and moves a2-a3 first, so that black's e7-e5 is legal.
    for (const Fall& fall : {Fall{0, nullptr, "e2", "e4"}, Fall{1, "a2", "e7", "e5"}}) {
        const int farbe = fall.farbe;
        SCOPED_TRACE(farbe);
        TSpielOptionen o;
        o.NurBetretbareSichtbar = true;
        TFenster f;
        f.Tandempartie(o, farbe);
        const TTandemBrett& spiel = f.Spiel();
        const int32_t ich = f.kontext->EigeneIdentitaet.spielerIndex;
        // The team-mate sits on board 1 with the opposite colour.
        const int32_t partner = SpielerMitFarbe(spiel, 1, 1 - farbe);
        ASSERT_TRUE(GleichesTeamSpieler(spiel, ich, partner));
        // The opponent on board 1 makes a double step onto a square of the
        // viewer's grid that the team-mate does not see.
        if (fall.partnerZug != nullptr) f.Ziehen(fall.partnerZug, "a3", 1);
        f.Ziehen(fall.von, fall.nach, 1);
        const TPunkt ziel = f.Feld(fall.nach, 1);
        // The target must be in the viewer's own grid but not in the team-mate's. Only then would
        // reading the wrong grid on board 1 uncover the move.
        ASSERT_NE(spiel.dunkel.an(ich, ziel.x, ziel.y), 0);
        ASSERT_EQ(spiel.dunkel.an(partner, ziel.x, ziel.y), 0);
        TForm2& form = f.Zeigen();
        const int32_t design = f.Optionen().brettDesign;
        // A masked cell is the square colour darkened by 850, one value per parity; a cell whose
        // corner has either value counts as masked.
        const int32_t maskiert[] = {FarbeAufhellen(FeldFarbe(design, 0), -850),
                                    FarbeAufhellen(FeldFarbe(design, 1), -850)};
        int32_t verdeckteFiguren = 0;  // opponent's pieces on squares of the viewer's grid
        int32_t nurPartner = 0;        // squares shown only through the team-mate
        for (int32_t brett = 0; brett < 2; ++brett) {
            const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
            for (int32_t x = 0; x < 8; ++x) {
                for (int32_t y = 0; y < 8; ++y) {
                    bool sieht = false;
                    // A square counts as visible if any seat on this board belongs to the viewer's
                    // team and that seat's grid entry is nonzero.
                    for (const int32_t sitz : b.sitze) {
                        sieht |=
                            GleichesTeamSpieler(spiel, sitz, ich) && spiel.dunkel.an(sitz, x, y);
                    }
                    const TBildschirmKoordinaten z = form.HoleKoorsZurueck(brett, x, y, false);
                    const TBitmap zelle = f.BrettZelle(z);
                    const int32_t ecke = zelle.Canvas().Pixel(0, 0);
                    const bool dunkel = ecke == maskiert[0] || ecke == maskiert[1];
                    EXPECT_EQ(dunkel, !sieht) << "board " << brett << " square " << x << "," << y;
                    // A masked square shows no piece and no last-move mark.
                    if (dunkel) {
                        EXPECT_TRUE(Einfarbig(zelle, ecke)) << brett << " " << x << "," << y;
                    }
                    const bool eigenesRaster = spiel.dunkel.an(ich, x, y) != 0;
                    // Counts occupied squares on board 1 that the viewer's own grid would show but
                    // the team-mate does not see; at least eight must stay masked.
                    if (brett == 1 && eigenesRaster && !sieht && b.feldAn(x, y) >= 0)
                        ++verdeckteFiguren;
                    // Counts squares on board 1 shown only because the team-mate sees them, which
                    // proves board 1 is not read through the viewer's grid.
                    if (brett == 1 && !eigenesRaster && sieht) ++nurPartner;
                }
            }
        }
        EXPECT_GE(verdeckteFiguren, 8) << "the opponent's pieces on board 1 stay hidden";
        EXPECT_GT(nurPartner, 0);
        const TBildschirmKoordinaten z = form.HoleKoorsZurueck(1, ziel.x, ziel.y, false);
        // The cell at the move's target is filled with its own corner colour, so neither a piece
        // nor a last-move mark is drawn there.
        EXPECT_TRUE(Einfarbig(f.BrettZelle(z), f.BrettPixel(z))) << "the last move stays hidden";
    }
}

// Repainting only g1 and f3 after the knight move must give the same image as a full repaint.
// Calls naming a column, row or view outside the range must change nothing.
TEST(Malen, SingleCellsMatchAFullRepaint) {
    TFenster f;
    f.Zweierpartie(Schach(), 0);
    // Both marks are off, so after the move only the pieces on g1 and f3 differ from the first
    // painting.
    f.Optionen().letztenZugMarkieren = false;
    f.Optionen().moeglicheZuegeAnzeigen = false;
    TForm2& form = f.Zeigen();
    // The move comes after Zeigen, so the board still shows the old position until the two cells
    // are repainted.
    f.Ziehen("g1", "f3");
    for (const char* feld : {"g1", "f3"}) {
        const TBildschirmKoordinaten z = f.Zelle(feld);
        form.EinzelfeldMalen(z.ansicht, z.spalte, z.zeile, false);
    }
    const QImage zweiZellen = form.Ansicht(0).brett.bild.Image();
    form.FelderMalen();
    EXPECT_EQ(zweiZellen, form.Ansicht(0).brett.bild.Image());
    // Cells outside the board or the view are ignored.
    form.EinzelfeldMalen(0, 8, 0, false);
    form.EinzelfeldMalen(0, -1, 0, false);
    form.EinzelfeldMalen(3, 0, 0, false);
    form.EinzelfeldMalen(0, 0, 8, true);
    EXPECT_EQ(zweiZellen, form.Ansicht(0).brett.bild.Image());
}

}  // namespace
}  // namespace zorvan::test
