/*
 * Checks candidate move generation, geometric and turn-aware legality, and making and taking back
 * moves on the compact board. Table cases fix the exact order and count of candidates per figure
 * kind. These include off-board targets and illegal pawn steps that only the legality test
 * rejects. A second table runs pawn, castling and team-capture rules through both ZugGueltigKi and
 * the short form KandidatGueltigKi. Random sequences of moves made and then taken back must return
 * the board exactly, for two and four seats and with drops.
 */
#include "engine/kizuege.h"

#include <gtest/gtest.h>

#include "kitest.h"

namespace zorvan {
namespace {

using test::Ki;
using test::Setze;
using test::Ziele;

// One candidate case: a figure of kind art for the player of colour farbe on feld, with gezogen
// earlier moves, enemy rooks as blockers, and the exact candidate list expected.
struct TKandidatFall {
    const char* name;
    TFigurArt art;
    int farbe;  // colour of the figure's owner (pawn direction)
    TPunkt feld;
    int gezogen;
    std::vector<TPunkt> blocker;  // figures of the other player
    std::vector<TPunkt> ziele;    // expected candidates, in order
};

class Kandidaten : public ::testing::TestWithParam<TKandidatFall> {};

TEST_P(Kandidaten, OrderAndCount) {
    const TKandidatFall& f = GetParam();
    // Colours 0..3 seated so every pawn direction can be asked for.
    TTandemBrett spiel = test::LeeresBrett(8, 8, {{0, 1}, {1, 2}, {2, 1}, {3, 2}});
    // Player i sits at colour i here, so the colour doubles as the player index.
    const int spieler = f.farbe;
    const int16_t slot = Setze(spiel, f.art, spieler, f.feld.x, f.feld.y, f.gezogen);
    // Blockers belong to the next player round the table, so they are never the mover's own.
    for (const TPunkt b : f.blocker) Setze(spiel, Turm, (spieler + 1) % 4, b.x, b.y);
    const TKiBrett ki = Ki(spiel);
    // The dummy first entry also shows that the returned count covers only the new entries; it is
    // erased before the targets are compared.
    TZugListe liste{TKiZug{}};  // appended behind what is there
    const int32_t n = FigurZuege(ki, slot, liste);
    ASSERT_EQ(n, static_cast<int32_t>(f.ziele.size()));
    liste.erase(liste.begin());
    EXPECT_EQ(Ziele(liste), f.ziele);
    for (const TKiZug& z : liste) {
        EXPECT_EQ(z.figur, slot);
        EXPECT_EQ(z.vonX, f.feld.x);
        EXPECT_EQ(z.vonY, f.feld.y);
        EXPECT_EQ(z.typ, ZugArtBrett);
        // geschlagen must name whatever active figure stands on the target.
        EXPECT_EQ(z.geschlagen, AktiveFigurAuf(ki, {z.nachX, z.nachY}));
        // Both legality forms must agree on every candidate, accepted or refused.
        EXPECT_EQ(KandidatGueltigKi(ki, ki.figuren[static_cast<size_t>(slot)], {z.nachX, z.nachY},
                                    z.geschlagen),
                  ZugGueltigKi(ki, z, KiNurGeometrie));
    }
}

// Candidate lists are purely geometric: they keep off-board squares such as (0,8) or (-2,-1) and
// pawn diagonals without a victim. Each ray ends with its first blocker included. The queen lists
// bishop rays before rook rays, and the king lists eight neighbours and then four two-square
// castling targets.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Kandidaten,
    ::testing::Values(
        TKandidatFall{"PawnUnmoved", Bauer, 0, {3, 1}, 0, {}, {{3, 2}, {4, 2}, {2, 2}, {3, 3}}},
        // Blocked straight ahead: no double step, three candidates.
        TKandidatFall{"PawnBlocked", Bauer, 0, {3, 1}, 0, {{3, 2}}, {{3, 2}, {4, 2}, {2, 2}}},
        // A moved pawn still gets the double step candidate; the test refuses it.
        TKandidatFall{"PawnMoved", Bauer, 0, {3, 3}, 1, {}, {{3, 4}, {4, 4}, {2, 4}, {3, 5}}},
        TKandidatFall{"PawnDown", Bauer, 1, {3, 6}, 0, {}, {{3, 5}, {4, 5}, {2, 5}, {3, 4}}},
        // Sideways pawns step to the side along y.
        TKandidatFall{"PawnSideways", Bauer, 2, {3, 4}, 0, {}, {{4, 4}, {4, 5}, {4, 3}, {5, 4}}},
        TKandidatFall{"PawnOnEdge", Bauer, 0, {0, 7}, 0, {}, {{0, 8}, {1, 8}, {-1, 8}, {0, 9}}},
        TKandidatFall{"KnightCorner",
                      Springer,
                      0,
                      {0, 0},
                      0,
                      {},
                      {{-2, -1}, {-2, 1}, {2, 1}, {2, -1}, {1, 2}, {-1, 2}, {-1, -2}, {1, -2}}},
        TKandidatFall{"BishopCorner", Laeufer, 0, {0, 0}, 0, {{3, 3}}, {{1, 1}, {2, 2}, {3, 3}}},
        TKandidatFall{
            "BishopCentre",
            Laeufer,
            0,
            {3, 3},
            0,
            {{5, 5}, {1, 1}},
            {{4, 4}, {5, 5}, {2, 4}, {1, 5}, {0, 6}, {4, 2}, {5, 1}, {6, 0}, {2, 2}, {1, 1}}},
        TKandidatFall{"Rook",
                      Turm,
                      0,
                      {0, 5},
                      0,
                      {{0, 6}, {2, 5}},
                      {{0, 6}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 5}, {2, 5}}},
        TKandidatFall{"QueenBishopRaysFirst",
                      Dame,
                      0,
                      {0, 0},
                      0,
                      {{1, 1}, {0, 1}, {1, 0}},
                      {{1, 1}, {0, 1}, {1, 0}}},
        TKandidatFall{"KingCorner",
                      Koenig,
                      0,
                      {0, 0},
                      0,
                      {},
                      {{-1, -1},
                       {0, -1},
                       {1, -1},
                       {1, 0},
                       {1, 1},
                       {0, 1},
                       {-1, 1},
                       {-1, 0},
                       {0, -2},
                       {2, 0},
                       {0, 2},
                       {-2, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// From the standard start, seat 0 gets 73 candidates, but only 20 pass KiAmZug: the 16 pawn moves
// and 4 knight moves.
TEST(Kandidaten, CountsPerKindFromTheStart) {
    TTandemBrett spiel = test::ZweiSpieler();
    test::Aufstellen(spiel, {"rnbqkbnr", "pppppppp", "........", "........", "........", "........",
                             "PPPPPPPP", "RNBQKBNR"});
    const TKiBrett ki = Ki(spiel);
    // Kind -> candidates of all figures of that kind of seat 0.
    std::array<int32_t, 6> proArt{};
    TZugListe liste;
    for (int32_t k = 0; k < ki.figurAnzahl; ++k) {
        // Only seat 0's figures count; the list just grows across calls, and the return gives each
        // call's share.
        if (ki.figuren[static_cast<size_t>(k)].sitz != 0) continue;
        proArt[ki.figuren[static_cast<size_t>(k)].art] += FigurZuege(ki, k, liste);
    }
    // Pawns 8 x 4, knights 2 x 8, king 12; every ray that stays on the board
    // appends its first blocker, an own figure here: bishops 2 x 2, rooks 2 x 2,
    // queen 2 diagonal + 3 straight.
    EXPECT_EQ(proArt, (std::array<int32_t, 6>{32, 16, 4, 4, 5, 12}));
    TZugListe alle;
    const int32_t n = ZuegeErzeugen(ki, alle, 0);
    EXPECT_EQ(n, 73);
    EXPECT_EQ(static_cast<int32_t>(alle.size()), n);
    int32_t legal = 0;
    for (const TKiZug& z : alle) legal += ZugGueltigKi(ki, z, KiAmZug) ? 1 : 0;
    EXPECT_EQ(legal, 20);
}

// The pawn on (3,1) is blocked by the enemy pawn on (3,2), so it has three candidates: the step
// and two diagonals. The knight's eight follow at index 3, first of them (4,-1), two left and one
// down from (6,0).
TEST(Kandidaten, BlockedPawnIsFollowedDirectlyByTheNextFigure) {
    TTandemBrett spiel = test::ZweiSpieler();
    Setze(spiel, Bauer, 0, 3, 1);
    Setze(spiel, Springer, 0, 6, 0);
    Setze(spiel, Bauer, 1, 3, 2);
    const TKiBrett ki = Ki(spiel);
    TZugListe liste;
    EXPECT_EQ(ZuegeErzeugen(ki, liste, 0), 3 + 8);
    EXPECT_EQ(liste[3].figur, 1);
    EXPECT_EQ(Ziele(liste)[3], (TPunkt{4, -1}));
}

// On a tandem 3x2 board with the enemy king on (0,1), the hand pawn gets the five free squares,
// listed x by x and then y, none capturing.
TEST(Kandidaten, DropsColumnByColumnOnEveryFreeSquare) {
    TTandemBrett spiel = test::LeeresBrett(3, 2, {{0, 1}, {1, 2}}, true);
    Setze(spiel, Koenig, 1, 0, 1);
    const int16_t hand = FigurInHandErzeugen(spiel, Bauer, 0);
    const TKiBrett ki = Ki(spiel);
    ASSERT_EQ(ki.figuren[static_cast<size_t>(hand)].status, KiInHand);
    TZugListe liste;
    EXPECT_EQ(ZuegeErzeugen(ki, liste, 0), 5);
    EXPECT_EQ(Ziele(liste), (std::vector<TPunkt>{{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    for (const TKiZug& z : liste) {
        EXPECT_EQ(z.typ, ZugArtEinsetzen);
        EXPECT_EQ(z.geschlagen, -1);
        // A pawn may be dropped anywhere free, even on the last line.
        EXPECT_TRUE(ZugGueltigKi(ki, z, KiAmZug));
    }
}

// One legality case: a figure of player 0 going from von to nach with gezogen earlier moves, and
// whether the geometric test must accept it.
struct TGueltigFall {
    const char* name;
    TFigurArt art;
    TPunkt von;
    TPunkt nach;
    int gezogen;
    std::vector<TPunkt> fremde;  // other player's figures (unmoved rooks)
    std::vector<TPunkt> eigene;  // own figures (unmoved rooks)
    bool gueltig;
};

class Gueltigkeit : public ::testing::TestWithParam<TGueltigFall> {};

TEST_P(Gueltigkeit, Table) {
    const TGueltigFall& f = GetParam();
    TTandemBrett spiel = test::ZweiSpieler();
    const int16_t slot = Setze(spiel, f.art, 0, f.von.x, f.von.y, f.gezogen);
    for (const TPunkt p : f.fremde) Setze(spiel, Turm, 1, p.x, p.y);
    for (const TPunkt p : f.eigene) Setze(spiel, Turm, 0, p.x, p.y);
    const TKiBrett ki = Ki(spiel);
    // geschlagen is read from the board, so the move states truthfully what it captures.
    TKiZug zug{slot, AktiveFigurAuf(ki, f.nach), f.von.x, f.von.y, f.nach.x, f.nach.y, ZugArtBrett};
    EXPECT_EQ(ZugGueltigKi(ki, zug, KiNurGeometrie), f.gueltig);
    // The evaluation's short form, given what stands on the target, agrees.
    EXPECT_EQ(KandidatGueltigKi(ki, ki.figuren[static_cast<size_t>(slot)], f.nach, zug.geschlagen),
              f.gueltig);
}

// With the king on (3,0) and the pawn direction along y, castling goes two squares sideways toward
// a partner rook, which may be an enemy and 3 or 4 squares away. A moved king, no partner, a step
// along the pawn direction, a knight-shaped step or three squares all refuse, and so does a target
// occupied by the own rook.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Gueltigkeit,
    ::testing::Values(
        TGueltigFall{"PawnStep", Bauer, {3, 1}, {3, 2}, 0, {}, {}, true},
        TGueltigFall{"PawnDoubleUnmoved", Bauer, {3, 1}, {3, 3}, 0, {}, {}, true},
        TGueltigFall{"PawnDoubleMoved", Bauer, {3, 2}, {3, 4}, 1, {}, {}, false},
        TGueltigFall{"PawnDiagonalEmpty", Bauer, {3, 1}, {4, 2}, 0, {}, {}, false},
        TGueltigFall{"PawnDiagonalCapture", Bauer, {3, 1}, {4, 2}, 0, {{4, 2}}, {}, true},
        TGueltigFall{"PawnStraightCapture", Bauer, {3, 1}, {3, 2}, 0, {{3, 2}}, {}, false},
        TGueltigFall{"PawnBackwardsCapture", Bauer, {3, 3}, {4, 2}, 1, {{4, 2}}, {}, false},
        TGueltigFall{"PawnOffBoard", Bauer, {0, 7}, {0, 8}, 1, {}, {}, false},
        TGueltigFall{"OwnFigureWithTeams", Springer, {1, 0}, {2, 2}, 0, {}, {{2, 2}}, false},
        TGueltigFall{"KingStep", Koenig, {3, 0}, {4, 1}, 0, {}, {}, true},
        // Castling: exactly 90 degrees to the pawn direction and length exactly 2.0.
        TGueltigFall{"CastleShort", Koenig, {3, 0}, {1, 0}, 0, {}, {{0, 0}}, true},
        TGueltigFall{"CastleLong", Koenig, {3, 0}, {5, 0}, 0, {}, {{7, 0}}, true},
        TGueltigFall{"CastleWithEnemyPartner", Koenig, {3, 0}, {5, 0}, 0, {{7, 0}}, {}, true},
        TGueltigFall{"CastleKingMoved", Koenig, {3, 0}, {5, 0}, 1, {}, {{7, 0}}, false},
        TGueltigFall{"CastleOneSquareBetween", Koenig, {3, 0}, {5, 0}, 0, {}, {{5, 0}}, false},
        TGueltigFall{"CastleNoPartner", Koenig, {3, 0}, {5, 0}, 0, {}, {}, false},
        TGueltigFall{"CastleAlongPawnDirection", Koenig, {3, 0}, {3, 2}, 0, {}, {{3, 7}}, false},
        TGueltigFall{"KingKnightStep", Koenig, {3, 0}, {5, 1}, 0, {}, {{7, 1}}, false},
        TGueltigFall{"KingThreeSideways", Koenig, {3, 0}, {6, 0}, 0, {}, {{7, 0}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A partner rook with one recorded move refuses castling even though the king is unmoved.
TEST(Gueltigkeit, CastlingPartnerThatHasMovedRefuses) {
    TTandemBrett spiel = test::ZweiSpieler();
    const int16_t k = Setze(spiel, Koenig, 0, 3, 0);
    Setze(spiel, Turm, 0, 7, 0, 1);
    const TKiBrett ki = Ki(spiel);
    EXPECT_FALSE(ZugGueltigKi(ki, {k, -1, 3, 0, 5, 0, ZugArtBrett}, KiNurGeometrie));
}

// Colour 2 moves along +x: the pawn on (3,4) steps to (4,4) and (5,4), captures diagonally forward
// on (4,5), and is refused on the empty diagonal (4,3).
TEST(Gueltigkeit, SidewaysPawnCapturesAlongY) {
    TTandemBrett spiel = test::LeeresBrett(8, 8, {{2, 1}, {3, 2}});
    const int16_t b = Setze(spiel, Bauer, 0, 3, 4);
    Setze(spiel, Turm, 1, 4, 5);
    const TKiBrett ki = Ki(spiel);
    EXPECT_TRUE(ZugGueltigKi(ki, {b, AktiveFigurAuf(ki, {4, 5}), 3, 4, 4, 5, ZugArtBrett}, 1));
    EXPECT_FALSE(ZugGueltigKi(ki, {b, -1, 3, 4, 4, 3, ZugArtBrett}, 1));
    EXPECT_TRUE(ZugGueltigKi(ki, {b, -1, 3, 4, 5, 4, ZugArtBrett}, 1));
}

// With team 0 for both players, a knight may take its own rook.
TEST(Gueltigkeit, WithoutTeamsOwnFiguresMayBeTaken) {
    TTandemBrett spiel = test::ZweiSpieler(8, 8, 0, 0);
    const int16_t s = Setze(spiel, Springer, 0, 1, 0);
    const int16_t t = Setze(spiel, Turm, 0, 2, 2);
    const TKiBrett ki = Ki(spiel);
    EXPECT_TRUE(ZugGueltigKi(ki, {s, t, 1, 0, 2, 2, ZugArtBrett}, KiAmZug));
}

// KiNurGeometrie ignores whose turn it is, while KiAmZug also wants the mover's seat to equal
// amZug. The same knight move therefore passes only once amZug is 1. Slot 99 fails even
// geometrically.
TEST(Gueltigkeit, ModeTwoWantsTheSeatToMove) {
    TTandemBrett spiel = test::ZweiSpieler();
    const int16_t s = Setze(spiel, Springer, 1, 1, 7);
    TKiBrett ki = Ki(spiel);
    const TKiZug zug{s, -1, 1, 7, 2, 5, ZugArtBrett};
    EXPECT_TRUE(ZugGueltigKi(ki, zug, KiNurGeometrie));
    EXPECT_FALSE(ZugGueltigKi(ki, zug, KiAmZug));
    ki.amZug = 1;
    EXPECT_TRUE(ZugGueltigKi(ki, zug, KiAmZug));
    EXPECT_FALSE(ZugGueltigKi(ki, {99, -1, 1, 7, 2, 5, ZugArtBrett}, KiNurGeometrie));
}

// Makes random sequences of moves and takes them back: the board must come back
// exactly, every figure's status, square and move count and the seat to move.
void ZufallsFolgen(const TTandemBrett& spiel, int folgen, uint8_t modus) {
    // The generator has a fixed seed and carries on across sequences, so every run draws the same
    // moves.
    const TKiBrett start = Ki(spiel);
    TKiBrett ki = start;
    test::TTestZufall zufall;
    for (int folge = 0; folge < folgen; ++folge) {
        std::vector<std::pair<TKiZug, bool>> gemacht;
        // Sequences are 1 to 14 moves long, since zufall(14) gives 0 to 13.
        const uint32_t laenge = 1 + zufall(14);
        for (uint32_t i = 0; i < laenge; ++i) {
            TZugListe liste;
            // In KiAmZug mode the mover is the seat to move. Otherwise seat 0 or 1 is drawn, and
            // whether the turn advances is drawn as well.
            const int32_t sitz = modus == KiAmZug ? ki.amZug : static_cast<int32_t>(zufall(2));
            ZuegeErzeugen(ki, liste, sitz);
            // Candidates are geometric, so those the mode's own legality test refuses are removed
            // before one is drawn.
            std::erase_if(liste, [&](const TKiZug& z) { return !ZugGueltigKi(ki, z, modus); });
            if (liste.empty()) break;
            const TKiZug zug = liste[zufall(static_cast<uint32_t>(liste.size()))];
            const bool weiter = modus == KiAmZug || zufall(2) == 0;
            const TKiBrett vorher = ki;
            ZugMachenKi(ki, zug, weiter);
            // Every legal move must change the board, or the round trip would prove nothing.
            ASSERT_NE(ki, vorher);
            gemacht.emplace_back(zug, weiter);
        }
        // Moves are taken back newest first, each with the same advance flag it was made with.
        for (auto it = gemacht.rbegin(); it != gemacht.rend(); ++it) {
            ZugZuruecknehmenKi(ki, it->first, it->second);
        }
        ASSERT_EQ(ki, start) << "sequence " << folge;
    }
}

// Runs 2000 turn-respecting and 1000 geometry-only sequences from the standard start.
TEST(MachenZuruecknehmen, RestoresExactlyFromTheStart) {
    TTandemBrett spiel = test::ZweiSpieler();
    test::Aufstellen(spiel, {"rnbqkbnr", "pppppppp", "........", "........", "........", "........",
                             "PPPPPPPP", "RNBQKBNR"});
    ZufallsFolgen(spiel, 2000, KiAmZug);
    ZufallsFolgen(spiel, 1000, KiNurGeometrie);
}

// A tandem four-player board with a king per seat, one rook and hand figures for players 0 to 2.
// Drops mix with board moves while the turn passes round four seats.
TEST(MachenZuruecknehmen, RestoresDropsAndFourSeats) {
    TTandemBrett spiel = test::LeeresBrett(8, 8, {{0, 1}, {1, 2}, {2, 1}, {3, 2}}, true, true);
    Setze(spiel, Koenig, 0, 3, 0);
    Setze(spiel, Koenig, 1, 4, 7);
    Setze(spiel, Koenig, 2, 0, 3);
    Setze(spiel, Koenig, 3, 7, 4);
    Setze(spiel, Turm, 1, 3, 3);
    FigurInHandErzeugen(spiel, Springer, 0);
    FigurInHandErzeugen(spiel, Bauer, 1);
    FigurInHandErzeugen(spiel, Dame, 2);
    ZufallsFolgen(spiel, 1500, KiAmZug);
}

// Dropping the knight from its stored hand square to (2,2) puts it on the grid and passes the turn
// to seat 1. Taking it back restores its hand status and the whole board.
TEST(MachenZuruecknehmen, DropComesBackToTheHand) {
    TTandemBrett spiel = test::LeeresBrett(4, 4, {{0, 1}, {1, 2}}, true);
    const int16_t s = FigurInHandErzeugen(spiel, Springer, 0);
    TKiBrett ki = Ki(spiel);
    const TKiBrett start = ki;
    const TKiZug zug{s,
                     -1,
                     ki.figuren[static_cast<size_t>(s)].x,
                     ki.figuren[static_cast<size_t>(s)].y,
                     2,
                     2,
                     ZugArtEinsetzen};
    ZugMachenKi(ki, zug, true);
    EXPECT_EQ(ki.figuren[static_cast<size_t>(s)].status, KiAufBrett);
    EXPECT_EQ(ki.feldAn(2, 2), s);
    EXPECT_EQ(ki.amZug, 1);
    ZugZuruecknehmenKi(ki, zug, true);
    EXPECT_EQ(ki, start);
    EXPECT_EQ(ki.figuren[static_cast<size_t>(s)].status, KiInHand);
}

// An off-board target, a capture naming slot 7 on the empty (0,1), slot -1 and an off-board source
// each leave the board untouched, both when made and when taken back.
TEST(MachenZuruecknehmen, MovesOutsideTheBoardAreLeftAlone) {
    TTandemBrett spiel = test::ZweiSpieler();
    const int16_t t = Setze(spiel, Turm, 0, 0, 0);
    TKiBrett ki = Ki(spiel);
    const TKiBrett start = ki;
    for (const TKiZug& zug :
         {TKiZug{t, -1, 0, 0, 0, 8, ZugArtBrett}, TKiZug{t, 7, 0, 0, 0, 1, ZugArtBrett},
          TKiZug{-1, -1, 0, 0, 0, 1, ZugArtBrett}, TKiZug{t, -1, -1, 0, 0, 1, ZugArtBrett}}) {
        ZugMachenKi(ki, zug, true);
        EXPECT_EQ(ki, start);
        ZugZuruecknehmenKi(ki, zug, true);
        EXPECT_EQ(ki, start);
    }
}

}  // namespace
}  // namespace zorvan

namespace zorvan {
namespace {

TEST(Gueltigkeit, APawnWithoutDirectionNeverTakesItself) {
    // A colour nobody sits at has no pawn direction: its pawn's "forward" is its
    // own square, which it would otherwise capture.
    TTandemBrett spiel = test::LeeresBrett(8, 8, {{0, 1}, {1, 2}, {3, 2}});
    const int16_t b = test::Setze(spiel, Bauer, 0, 3, 3, 1);
    TKiBrett ki = test::Ki(spiel);
    // Reassigning the pawn to seat 2, where nobody sits, removes its direction without rebuilding
    // the board.
    ki.figuren[static_cast<size_t>(b)].sitz = 2;
    TZugListe liste;
    FigurZuege(ki, b, liste);
    // The first candidate is the pawn's own square, recorded as capturing itself, and the
    // geometric test must refuse it.
    ASSERT_EQ(test::Ziele(liste)[0], (TPunkt{3, 3}));
    EXPECT_EQ(liste[0].geschlagen, b);
    EXPECT_FALSE(ZugGueltigKi(ki, liste[0], KiNurGeometrie));
}

}  // namespace
}  // namespace zorvan
