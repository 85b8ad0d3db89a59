/*
 * Tests move notation in three ways. `ZugText` gets a hand-built move and `TNotationKontext`
 * through a table of cases. `FeldName` turns columns and rows into square names. `ZugNotation`
 * builds the context from a match: board count, round, tandem options, board width, and the
 * mover's colour when the move carries none. The helpers `Feld`, `Zug`, `Umwandlung` and `K` keep
 * each table row on one line. In the expected texts, the round prefix comes from the move's index
 * plus one on several boards, and from the given round on one board.
 */
#include "rules/notation.h"

#include <gtest/gtest.h>

#include <string>

#include "testspiele.h"

namespace zorvan {
namespace {

// A move in the notation's terms; columns and rows as on the board (x = 0 is
// "h" on a board 8 wide).
struct TNotationsFall {
    const char* name;
    TZug zug;
    TNotationKontext kontext;
    const char* erwartet;
};

// A square on a board, with the trailing flag always false in these cases.
TZugFeld Feld(int brett, int x, int y) { return TZugFeld{static_cast<int8_t>(brett), x, y, false}; }

// Player 0, board move. `index` is zero-based and printed plus one, so index 2 shows as "3.".
TZug Zug(int art, TZugFeld von, TZugFeld nach, TZugFlags flags, int farbe = 0, int index = 0) {
    TZug z;
    z.index = index;
    z.art = static_cast<int8_t>(art);
    z.farbe = static_cast<int8_t>(farbe);
    z.spieler = 0;
    z.typ = ZugArtBrett;
    z.von = von;
    z.nach = nach;
    z.flags = flags;
    return z;
}

// A pawn promoting from x 3, y 6 to x 3, y 7, which is e7-e8 on a board 8 wide. `anderesBrett` -1
// means the piece came from no other board.
TZug Umwandlung(int art, int anderesBrett, int ax, int ay, TZugFlags mehr = 0) {
    TZug z = Zug(Bauer, Feld(0, 3, 6), Feld(0, 3, 7), FlagUmwandlung | mehr);
    z.umwandlungsArt = art;
    z.anderesBrett = static_cast<int8_t>(anderesBrett);
    z.anderesX = ax;
    z.anderesY = ay;
    return z;
}

// By default: short form, German, one board 8 × 8, round 0, no tandem. Promotions show
// "{board/square}" only with tandem and `neueFigur` set, with "<" added when `bauerKommtDurch` is
// 0.
TNotationKontext K(bool lang, int sprache, bool mehrere = false, int runde = 0, int tandem = 0,
                   int bauer = 0, int neu = 0, int breite = 8, int hoehe = 8) {
    TNotationKontext k;
    k.langform = lang;
    k.sprache = static_cast<uint8_t>(sprache);
    k.mehrereBretter = mehrere;
    k.breite = breite;
    k.hoehe = hoehe;
    k.runde = runde;
    k.tandem = static_cast<uint8_t>(tandem);
    k.bauerKommtDurch = static_cast<uint8_t>(bauer);
    k.neueFigur = static_cast<uint8_t>(neu);
    return k;
}

// Squares on a board 8 wide: e = x 3, d = 4, f = 2, g = 1, c = 5.
const TNotationsFall NotationsFaelle[] = {
    {"new round prefix", Zug(Bauer, Feld(0, 3, 1), Feld(0, 3, 3), FlagNeueRunde), K(false, 0, false, 5), "5. e4"},
    {"no prefix without new round", Zug(Bauer, Feld(0, 3, 3), Feld(0, 3, 4), 0), K(false, 0, false, 5), "e5"},
    {"two boards, long, German", Zug(Springer, Feld(1, 1, 0), Feld(1, 2, 2), FlagSchlag, 1, 2), K(true, 0, true), "3. [2s]Sg1xf3"},
    {"two boards, long, English", Zug(Springer, Feld(1, 1, 0), Feld(1, 2, 2), FlagSchlag, 1, 2), K(true, 1, true), "3. [2b]Ng1xf3"},
    {"two boards, short, gold", Zug(Turm, Feld(0, 0, 0), Feld(0, 0, 5), 0, 2, 40), K(false, 0, true), "41. [1g]Th6"},
    {"two boards beat the round prefix", Zug(Bauer, Feld(0, 3, 1), Feld(0, 3, 3), FlagNeueRunde, 3, 0), K(false, 1, true, 7), "1. [1s]e4"},
    {"long plain", Zug(Springer, Feld(0, 1, 0), Feld(0, 2, 2), 0), K(true, 0), "Sg1-f3"},
    {"long plain English", Zug(Springer, Feld(0, 1, 0), Feld(0, 2, 2), 0), K(true, 1), "Ng1-f3"},
    {"long pawn capture", Zug(Bauer, Feld(0, 3, 1), Feld(0, 4, 2), FlagSchlag), K(true, 0), "e2xd3"},
    {"short pawn capture", Zug(Bauer, Feld(0, 3, 1), Feld(0, 4, 2), FlagSchlag), K(false, 0), "d3x"},
    {"short knight", Zug(Springer, Feld(0, 1, 0), Feld(0, 2, 2), 0), K(false, 0), "Sf3"},
    {"short check", Zug(Dame, Feld(0, 4, 0), Feld(0, 0, 4), FlagSchach), K(false, 1), "Qh5+"},
    {"mate wins over check", Zug(Dame, Feld(0, 4, 0), Feld(0, 2, 6), FlagSchach | FlagMatt | FlagSchlag), K(false, 0), "Df7x#"},
    {"magic action short", Zug(Laeufer, Feld(0, 5, 0), Feld(0, 3, 2), FlagZauber | FlagSchlag), K(false, 0), "Le3*"},
    {"magic action long", Zug(Laeufer, Feld(0, 5, 0), Feld(0, 3, 2), FlagZauber), K(true, 1), "Bc1*e3"},
    {"drop queen mate German", Zug(Dame, Feld(0, 4, 0), Feld(0, 2, 6), FlagEinsetzen | FlagMatt), K(true, 0), "D~f7#"},
    {"drop pawn", Zug(Bauer, Feld(0, 0, 0), Feld(0, 3, 3), FlagEinsetzen), K(false, 0), "~e4"},
    {"drop knight English on two boards", Zug(Springer, Feld(1, 1, 1), Feld(1, 3, 3), FlagEinsetzen | FlagSchach, 1, 9), K(false, 1, true), "10. [2b]N~e4+"},
    {"castling long (king to x 5)", Zug(Koenig, Feld(0, 3, 0), Feld(0, 5, 0), FlagRochade), K(false, 0), "0-0-0"},
    {"castling short (king to x 1)", Zug(Koenig, Feld(0, 3, 0), Feld(0, 1, 0), FlagRochade), K(true, 1), "0-0"},
    {"castling with check", Zug(Koenig, Feld(0, 3, 7), Feld(0, 1, 7), FlagRochade | FlagSchach), K(false, 0), "0-0+"},
    {"castling along y, far half", Zug(Koenig, Feld(0, 0, 3), Feld(0, 0, 5), FlagRochade), K(false, 0), "0-0-0"},
    {"castling along y, near half", Zug(Koenig, Feld(0, 0, 3), Feld(0, 0, 1), FlagRochade), K(false, 0), "0-0"},
    {"promotion free choice", Umwandlung(Dame, -1, -1, -1), K(false, 0), "e8D"},
    {"promotion from other board", Umwandlung(Dame, 1, 5, 2), K(false, 0, false, 0, 1, 1, 1), "e8D{2/c3}"},
    {"promotion from other board English", Umwandlung(Springer, 1, 5, 2, FlagSchach), K(false, 1, false, 0, 1, 1, 1), "e8N{2/c3}+"},
    {"tandem pawn stands still", Umwandlung(Turm, 1, 5, 2), K(false, 0, false, 0, 1, 0, 1), "e8T<{2/c3}"},
    {"tandem, free choice: no board", Umwandlung(Turm, 1, 5, 2), K(false, 0, false, 0, 1, 1, 0), "e8T"},
    {"without tandem no board", Umwandlung(Laeufer, 1, 5, 2), K(true, 1, false, 0, 0, 0, 1), "e7-e8B"},
    {"16 wide: x 0 is p", Zug(Turm, Feld(0, 15, 0), Feld(0, 0, 15), 0), K(true, 0, false, 0, 0, 0, 0, 16, 16), "Ta1-p16"},
    {"kind out of range: no letter", Zug(9, Feld(0, 1, 0), Feld(0, 2, 2), 0), K(false, 0), "f3"},
    {"colour out of range: no letter", Zug(Bauer, Feld(0, 3, 1), Feld(0, 3, 3), 0, 7, 0), K(false, 0, true), "1. [1]e4"},
};

// gtest prints a failing case as its name and expected text instead of raw bytes.
void PrintTo(const TNotationsFall& f, std::ostream* os) { *os << f.name << " -> " << f.erwartet; }

class NotationsTabelle : public testing::TestWithParam<TNotationsFall> {};

TEST_P(NotationsTabelle, PrintsTheText) {
    const TNotationsFall& f = GetParam();
    EXPECT_EQ(ZugText(f.zug, f.kontext), f.erwartet);
}

// Names become the case's index plus its text, with every non-alphanumeric character turned into
// '_'. The index keeps names unique.
INSTANTIATE_TEST_SUITE_P(Faelle, NotationsTabelle, testing::ValuesIn(NotationsFaelle),
                         [](const testing::TestParamInfo<TNotationsFall>& info) {
                             std::string n;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // The cast to `unsigned char` keeps `isalnum` defined for
                                 // characters above 127.
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return std::to_string(info.index) + "_" + n;
                         });

// The column letter is counted from the right edge: 'a' + width − 1 − x. So x 0 is h on 8 wide, p
// on 16 wide, and x 2 on 5 wide is c. The row shows as y + 1.
TEST(FeldName, ColumnsRunFromTheRight) {
    EXPECT_EQ(FeldName({0, 0}, 8), "h1");
    EXPECT_EQ(FeldName({7, 7}, 8), "a8");
    EXPECT_EQ(FeldName({0, 15}, 16), "p16");
    EXPECT_EQ(FeldName({15, 0}, 16), "a1");
    EXPECT_EQ(FeldName({2, 0}, 5), "c1");
    // A column off the board has no letter rather than a stray character.
    EXPECT_EQ(FeldName({8, 0}, 8), "?1");
    EXPECT_EQ(FeldName({-1, 0}, 8), "?1");
}

// Index 2'000'000'000 prints as 2000000001, and board 100 as 101. The off-board column gets '?',
// and row 2'000'000'000 prints as 2000000001. The whole text must still fit within
// `NotationMaxLaenge`.
TEST(ZugText, ExtremeFieldsStayReadable) {
    TZug z = Zug(Dame, Feld(0, 0, 0), Feld(0, 1, 1), FlagUmwandlung);
    z.index = 2'000'000'000;
    z.anderesBrett = 100;
    z.anderesX = -2'000'000'000;
    z.anderesY = 2'000'000'000;
    const std::string text = ZugText(z, K(true, 0, true, 0, 1, 0, 1));
    EXPECT_LE(text.size(), NotationMaxLaenge);
    EXPECT_EQ(text, "2000000001. [1w]Dh1-g2<{101/?2000000001}");
}

// Two boards, four players; the move as it arrives from the network or a saved
// game: no colour.
class ZugNotationSpiel : public testing::Test {
  protected:
    // Default options with four players in teams 1, 2, 1, 2 give two boards.
    void SetUp() override { spiel = test::Spiel(TSpielOptionen{}, test::Spieler({1, 2, 1, 2})); }

    // A knight g1-f3 on the mover's own board, colour -1, index 4, so each expected text starts
    // "5.".
    TZug ZugVon(int32_t spieler) {
        const TSpieler& s = spiel.spieler[static_cast<size_t>(spieler)];
        TZug z = Zug(Springer, Feld(s.brett, 1, 0), Feld(s.brett, 2, 2), 0, -1, 4);
        z.spieler = spieler;
        return z;
    }

    TTandemBrett spiel;
};

TEST_F(ZugNotationSpiel, ColourLetterComesFromTheMoverWhenTheMoveHasNone) {
    // Board 1 seats the second team-1 player with colour 1.
    const int32_t spieler = spiel.bretter[1].sitze[0];
    ASSERT_EQ(spiel.spieler[static_cast<size_t>(spieler)].farbe, 1);
    // The move's colour -1 would index the colour letter table outside it.
    EXPECT_EQ(ZugNotation(spiel, ZugVon(spieler), 0, true), "5. [2s]Sg1-f3");
    EXPECT_EQ(ZugNotation(spiel, ZugVon(spieler), 1, false), "5. [2b]Nf3");
    // A colour the move carries is kept.
    TZug mitFarbe = ZugVon(spieler);
    // An explicit colour 0 shows as "w" even though the mover plays colour 1.
    mitFarbe.farbe = 0;
    EXPECT_EQ(ZugNotation(spiel, mitFarbe, 0, false), "5. [2w]Sf3");
}

// Player 99 does not exist, so no colour letter is shown. The board label still comes from the
// move's own board plus one.
TEST_F(ZugNotationSpiel, UnknownPlayerOrBoardGivesNoLetterAndNoCrash) {
    TZug z = ZugVon(0);
    z.spieler = 99;
    EXPECT_EQ(ZugNotation(spiel, z, 0, false), "5. [" + std::to_string(z.von.brett + 1) + "]Sf3");
    z.von.brett = 50;  // no such board: width 0, so the squares have no letter
    EXPECT_EQ(ZugNotation(spiel, z, 0, false), "5. [51]S?3");
}

// On a single board the prefix comes from the board's `rundenNummer` (12), not from the move's
// index 0, which would give "1.".
TEST(ZugNotation, SingleBoardUsesTheBoardsRoundAndOptions) {
    TSpielOptionen o;
    o.Tandem = false;
    TTandemBrett spiel = test::Spiel(o, test::Spieler({1, 2}));
    spiel.bretter[0].rundenNummer = 12;
    // Colour -1 here too, as a loaded move would carry.
    TZug z = Zug(Bauer, Feld(0, 3, 6), Feld(0, 3, 7), FlagNeueRunde | FlagUmwandlung, -1);
    z.umwandlungsArt = Dame;
    z.anderesBrett = 1;
    z.anderesX = 5;
    z.anderesY = 2;
    // Without tandem the other board is never shown.
    EXPECT_EQ(ZugNotation(spiel, z, 0, false), "12. e8D");
    EXPECT_EQ(ZugNotation(spiel, z, 1, true), "12. e7-e8Q");
    // Any language byte other than 1 is German.
    EXPECT_EQ(ZugNotation(spiel, z, 7, false), "12. e8D");
}

}  // namespace
}  // namespace zorvan
