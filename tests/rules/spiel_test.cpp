/*
 * Tests the match record routines: clearing a match, deep-copying it, and the init routines that
 * give figures, players, moves, boards, filters and move logs their start values. KleinesSpiel
 * builds a one-board, two-player match with one piece and one logged move. It is the source for
 * the clearing and copy tests and the dirty board for the board init test. Whole records are
 * compared with ==, so a field that a routine skips shows up as a mismatch. The dark grid is
 * copied only when NurBetretbareSichtbar is set.
 */
#include "rules/spiel.h"

#include <gtest/gtest.h>

#include "rules/gueltigkeit.h"

namespace zorvan {
namespace {

// Sets many fields away from their defaults (moves made, code, tandem and four-player bytes, a
// logged move) so a clear, copy or init that misses a field fails an equality check.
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
    // 20 squares = width 5 × height 4; -1 marks an empty square, as Bild in the shared builders
    // reads it.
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
    // Square (2, 3) holds slot 0, so the grid agrees with the piece's x and y.
    brett.feldAn(2, 3) = 0;
    spiel.bretter.push_back(brett);
    return spiel;
}

// The rating values are set to 1 and 2 first, so the 30 and 400 checked below prove SpielLeeren
// resets them. Options and the dark grid survive the clear.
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
    // 40 = 2 × 5 × 4 from the DunkelAnlegen call, so the grid kept its full size.
    EXPECT_EQ(spiel.dunkel.sichtbar.size(), 40u);
}

TEST(SpielKopieren, CopyCarriesEveryFieldAndIsIndependent) {
    const TTandemBrett quelle = KleinesSpiel();
    TTandemBrett kopie;
    SpielKopieren(kopie, quelle);
    EXPECT_EQ(kopie, quelle);  // colour count, option bytes and moves made included
    EXPECT_EQ(kopie.bretter[0].farbAnzahl, 2);
    EXPECT_EQ(kopie.spieler[0].zuegeGemacht, 7);

    // Each change reaches into a nested container (grid, a piece's move log, the board's log, a
    // player name). The source must still equal a fresh KleinesSpiel, so storage shared between
    // copy and source would fail here.
    kopie.bretter[0].feldAn(2, 3) = -1;
    kopie.bretter[0].feldAn(0, 0) = 0;
    kopie.bretter[0].figuren[0].mitschrift.zuege[0].index = 5;
    kopie.bretter[0].mitschrift.zuege.push_back(TZug{});
    kopie.spieler[1].name = "Bert";
    EXPECT_EQ(quelle, KleinesSpiel());
}

// The source has a dark grid in both halves. Without NurBetretbareSichtbar the copy's grid is left
// empty.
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
    // The cell set to 1 proves the grid's values come across, not just its size.
    EXPECT_EQ(mit.dunkel.an(1, 4, 3), 1);
}

// A default figure does not exist, so FigurStatus gives 2. After FigurFilterInit the filter
// accepts a living piece and rejects a captured one, because the init switches the captured check
// on with value 0.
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


// Pairs (use, value) of a search pattern: all switched off with value -1.
void AlleAusMitMinusEins(std::initializer_list<std::pair<bool, int32_t>> paare) {
    for (const auto& [benutzen, wert] : paare) {
        EXPECT_FALSE(benutzen);
        EXPECT_EQ(wert, -1);
    }
}

// Every field of each record after its init routine, written from the records'
// tables; the init routines also reset a record that was in use.
TEST(Records, InitRoutinesGiveEveryFieldItsStartValue) {
    // Each record is dirtied before its init, so the init must reset fields rather than rely on
    // member defaults.
    TFigur figur;
    figur.existiert = true;
    figur.angriff = 9;
    FigurInit(figur);
    TFigur f;
    f.existiert = false;
    f.slot = -1;
    f.art = 255;
    f.farbe = 255;
    f.brett = 255;
    f.besitzer = 255;
    f.x = -1;
    f.y = -1;
    f.geschlagen = false;
    f.inHand = false;
    f.mitschrift = TMitschrift{0, {}};
    f.angriff = f.verteidigung = f.lebenspunkte = f.maxLebenspunkte = f.stufe = 0;
    f.bauernUebrig = 0;
    f.zauberZustand = 0;
    EXPECT_EQ(figur, f);

    TSpieler spieler;
    spieler.name = "X";
    spieler.zustand = ZustandSpielt;
    SpielerInit(spieler);
    TSpieler s;
    s.name = "";
    s.uhr = 0;
    s.richtung = {0, 0};
    s.armeePosition = 0;
    s.brett = -1;
    s.farbe = -1;
    s.team = -1;
    s.sitzNummer = -1;
    s.lobbyId = -1;
    s.wertung = -1.0;
    s.code = "";
    s.zustand = ZustandPassiv;
    s.remisAngebot = 0;
    s.computer = false;
    s.wertungsAenderung = 0.0;
    s.teamAnteil = 0.0;
    s.schachAnzahl = 0;
    s.koenigsFeld = {-1, -1};
    s.zuegeGemacht = 0;
    EXPECT_EQ(spieler, s);

    TZug zug;
    zug.typ = ZugArtBrett;
    zug.umwandlungsArt = 4;
    ZugInit(zug);
    TZug z;
    z.index = -1;
    z.art = 0;
    z.spieler = -1;
    z.farbe = -1;
    z.typ = 0;
    z.von = TZugFeld{-1, -1, -1, false};
    z.nach = TZugFeld{-1, -1, -1, false};
    z.flags = 0;
    z.anderesBrett = -1;
    z.umwandlungsArt = -1;
    z.anderesX = -1;
    z.anderesY = -1;
    EXPECT_EQ(zug, z);

    // The board from KleinesSpiel is in use, with a piece, a move log and a filled grid. BrettInit
    // must empty all of these.
    TBrett brett = KleinesSpiel().bretter[0];
    BrettInit(brett);
    TBrett b;
    b.benutzt = b.laeuft = b.beendet = false;
    b.rundenFarbe = 255;
    b.rundenNummer = 0;
    b.figurAnzahl = 0;
    b.sitzAnzahl = 0;
    b.farbAnzahl = 0;
    b.breite = b.hoehe = 0;
    b.tandem = b.viererschach = 0;
    b.brettIndex = -1;
    b.sitze.clear();
    b.figuren.clear();
    b.amZug = 0;
    b.sitzPunkte.clear();
    b.mitschrift = TMitschrift{0, {}};
    b.feld.clear();
    EXPECT_EQ(brett, b);

    TBewerteterZug bewertet;
    bewertet.bewertung = 2.5;
    bewertet.zug.index = 3;
    // The embedded move must end up equal to z, the ZugInit result built above, and the score must
    // return to 0.
    BewerteterZugInit(bewertet);
    EXPECT_EQ(bewertet.zug, z);
    EXPECT_EQ(bewertet.bewertung, 0.0);

    TSpielerFilter spielerFilter;
    spielerFilter.aktiv = false;
    spielerFilter.teamBenutzen = true;
    SpielerFilterInit(spielerFilter);
    EXPECT_TRUE(spielerFilter.aktiv);
    AlleAusMitMinusEins({{spielerFilter.teamBenutzen, spielerFilter.team},
                         {spielerFilter.zustandBenutzen, spielerFilter.zustand},
                         {spielerFilter.brettBenutzen, spielerFilter.brett},
                         {spielerFilter.farbeBenutzen, spielerFilter.farbe}});

    // After init, mussExistieren and the captured check (value 0) are on, and all other criteria
    // are off. This matches the rejection of the captured piece in InitValues.
    TFigurFilter figurFilter;
    figurFilter.geschlagenBenutzen = false;
    figurFilter.besitzerBenutzen = true;
    FigurFilterInit(figurFilter);
    EXPECT_TRUE(figurFilter.mussExistieren);
    AlleAusMitMinusEins({{figurFilter.besitzerBenutzen, figurFilter.besitzer},
                         {figurFilter.artBenutzen, figurFilter.art},
                         {figurFilter.brettBenutzen, figurFilter.brett},
                         {figurFilter.inHandBenutzen, figurFilter.inHand}});
    EXPECT_FALSE(figurFilter.feldBenutzen);
    EXPECT_EQ(figurFilter.feld, (TPunkt{-1, -1}));
    EXPECT_TRUE(figurFilter.geschlagenBenutzen);
    EXPECT_EQ(figurFilter.geschlagen, 0);

    TMitschrift mitschrift = KleinesSpiel().bretter[0].figuren[0].mitschrift;
    MitschriftLeeren(mitschrift);
    EXPECT_EQ(mitschrift.anzahl, 0);
    EXPECT_TRUE(mitschrift.zuege.empty());
}

// Status 0 is on the board, 1 is in hand, and 2 is captured or nonexistent. Captured wins over
// inHand ({true, true, true} gives 2), and a nonexistent piece gives 2 whatever its other flags.
TEST(FigurStatus, OnTheBoardInHandOrGone) {
    struct {
        bool existiert, geschlagen, inHand;
        uint8_t status;
    } const tabelle[] = {{true, false, false, 0}, {true, false, true, 1}, {true, true, false, 2},
                         {true, true, true, 2},   {false, false, false, 2}, {false, false, true, 2}};
    for (const auto& z : tabelle) {
        TFigur f;
        f.existiert = z.existiert;
        f.geschlagen = z.geschlagen;
        f.inHand = z.inHand;
        EXPECT_EQ(FigurStatus(f), z.status) << z.existiert << z.geschlagen << z.inHand;
    }
}

}  // namespace
}  // namespace zorvan
