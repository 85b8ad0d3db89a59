#include "rules/ausfuehrung.h"

#include <gtest/gtest.h>

#include "regeltest.h"
#include "rules/figuren.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

// Executes a legal user move and returns it with its flags.
TZug Ausfuehren(TTandemBrett& spiel, const std::string& von, const std::string& nach,
                int32_t umwandlung = -1) {
    TZug zug = Zug(spiel, 0, von, nach);
    zug.umwandlungsArt = umwandlung;
    EXPECT_TRUE(ZugMoeglichAmFeld(spiel, zug)) << von << "-" << nach;
    TFigur figur;
    EXPECT_TRUE(ZugAusfuehrenAmFeld(spiel, zug, AusfuehrenSpieler, figur));
    return zug;
}

char Auf(const TTandemBrett& spiel, const std::string& feld) {
    const TPunkt p = Feld(feld);
    return Bild(spiel.bretter[0])[static_cast<size_t>(7 - p.y)][static_cast<size_t>(p.x)];
}

TEST(Ausfuehrung, FlagsUndWirkungen) {
    struct TFall {
        const char* name;
        const char* weiss;
        const char* schwarz;
        const char* vorher;
        const char* von;
        const char* nach;
        int32_t umwandlung;
        TZugFlags flags;
        // Squares (x from the left as the board reads) and what stands there after.
        std::vector<std::pair<const char*, char>> danach;
    };
    // clang-format off
    const TFall faelle[] = {
        {"Zug", "Ke1 Pe2", "Ke8", "", "e2", "e4", -1, FlagNeueRunde, {{"e2", '.'}, {"e4", 'P'}}},
        {"Schlag", "Ke1 Qd1", "Ke8 Nd5", "", "d1", "d5", -1, FlagSchlag | FlagNeueRunde,
         {{"d1", '.'}, {"d5", 'Q'}}},
        {"EnPassant", "Ke1 Pe5", "Ke8 Pd7", "e1-f1 d7-d5", "e5", "d6", -1, FlagEnPassant | FlagNeueRunde,
         {{"d5", '.'}, {"d6", 'P'}, {"e5", '.'}}},
        {"RochadeKurz", "Ke1 Rh1", "Ke8", "", "e1", "g1", -1, FlagRochade | FlagNeueRunde,
         {{"e1", '.'}, {"f1", 'R'}, {"g1", 'K'}, {"h1", '.'}}},
        {"RochadeLang", "Ke1 Ra1", "Ke8", "", "e1", "c1", -1, FlagRochade | FlagNeueRunde,
         {{"a1", '.'}, {"b1", '.'}, {"c1", 'K'}, {"d1", 'R'}}},
        {"RochadeMitSpringer", "Ke1 Nh1", "Ke8", "", "e1", "g1", -1, FlagRochade | FlagNeueRunde,
         {{"f1", 'N'}, {"g1", 'K'}}},
        {"Umwandlung", "Ke1 Pb7", "Kh8", "", "b7", "b8", Springer, FlagUmwandlung | FlagNeueRunde,
         {{"b8", 'N'}, {"b7", '.'}}},
        {"UmwandlungMitSchlag", "Ke1 Pb7", "Kh8 Ra8", "", "b7", "a8", Dame,
         FlagUmwandlung | FlagSchlag | FlagSchach | FlagNeueRunde, {{"a8", 'Q'}}},
        {"OhneUmwandlungsart", "Ke1 Pb7", "Kh8", "", "b7", "b8", -1, FlagNeueRunde, {{"b8", 'P'}}},
        {"Schach", "Ke1 Ra1", "Kh8", "", "a1", "a8", -1, FlagSchach | FlagNeueRunde, {{"a8", 'R'}}},
        {"Matt", "Kg6 Ra1", "Kh8", "", "a1", "a8", -1, FlagSchach | FlagMatt | FlagNeueRunde,
         {{"a8", 'R'}}},
        {"Schwarz", "Ke1 Pa2", "Ke8 Pa7", "e1-d1", "e8", "e7", -1, 0, {{"e7", 'k'}}},
    };
    // clang-format on
    for (const TFall& f : faelle) {
        TTandemBrett spiel = Schachspiel();
        Aufstellen(spiel, 0, {{0, f.weiss}, {1, f.schwarz}});
        Spielen(spiel, f.vorher);
        const TZug zug = Ausfuehren(spiel, f.von, f.nach, f.umwandlung);
        EXPECT_EQ(zug.flags, f.flags) << f.name;
        for (const auto& [feld, stein] : f.danach)
            EXPECT_EQ(Auf(spiel, feld), stein) << f.name << " " << feld;
    }
}

TEST(Ausfuehrung, ZugBuchfuehrung) {
    TTandemBrett spiel = Schachspiel();
    spiel.optionen.Zeitbonus = 5;
    const int32_t uhr0 = SpielerVon(spiel, 0).uhr;
    const int32_t uhr1 = SpielerVon(spiel, 1).uhr;
    const TZug erster = Ausfuehren(spiel, "e2", "e4");
    EXPECT_EQ(spiel.bretter[0].rundenNummer, 1);
    EXPECT_EQ(spiel.bretter[0].amZug, 1);
    // The bonus goes to the player who had the turn when the move was made.
    EXPECT_EQ(SpielerVon(spiel, 0).uhr, uhr0 + 5);
    EXPECT_EQ(SpielerVon(spiel, 1).uhr, uhr1);
    EXPECT_EQ(SpielerVon(spiel, 0).zuegeGemacht, 1);
    const TZug zweiter = Ausfuehren(spiel, "e7", "e5");
    EXPECT_EQ(zweiter.flags & FlagNeueRunde, 0);
    EXPECT_EQ(spiel.bretter[0].rundenNummer, 1);
    EXPECT_EQ(erster.index, 0);
    EXPECT_EQ(zweiter.index, 1);
    EXPECT_EQ(spiel.mitschrift.anzahl, 2);
    EXPECT_EQ(spiel.bretter[0].mitschrift.anzahl, 2);
    const TFigur bauer = FigurAufFeld(spiel, 0, Feld("e4"), false);
    ASSERT_EQ(bauer.mitschrift.anzahl, 1);
    EXPECT_EQ(bauer.mitschrift.zuege[0].index, 0);
    EXPECT_EQ(spiel.bretter[0].mitschrift.zuege[1].index, 1);
    EXPECT_EQ(spiel.mitschrift.zuege[0].art, Bauer);
    EXPECT_EQ(spiel.mitschrift.zuege[0].spieler, 0);
    EXPECT_EQ(spiel.mitschrift.zuege[0].farbe, 0);  // the notation's colour letter
    // A record without player or colour (network, saved game) gets the mover.
    TZug ohne = Zug(spiel, 0, "d2", "d4");
    ohne.spieler = -1;
    ohne.farbe = -1;
    ASSERT_TRUE(Ziehen(spiel, ohne));
    EXPECT_EQ(spiel.mitschrift.zuege[2].spieler, 0);
}

TEST(Ausfuehrung, ProbeReichtDenZugNichtWeiter) {
    TTandemBrett spiel = Schachspiel();
    spiel.optionen.Zeitbonus = 3;
    TZug zug = Zug(spiel, 0, "e2", "e4");
    const TFigur figur = FigurAufFeld(spiel, 0, Feld("e2"), false);
    ASSERT_TRUE(ZugAusfuehren(spiel, figur, zug, AusfuehrenProbe));
    EXPECT_EQ(spiel.bretter[0].amZug, 0);
    EXPECT_EQ(spiel.bretter[0].rundenNummer, 0);
    EXPECT_EQ(SpielerVon(spiel, 0).zuegeGemacht, 0);
    EXPECT_EQ(zug.flags, 0);
    // Every mode adds the bonus and appends the move.
    EXPECT_EQ(SpielerVon(spiel, 0).uhr, 303);
    EXPECT_EQ(spiel.mitschrift.anzahl, 1);
    EXPECT_EQ(Auf(spiel, "e4"), 'P');
}

TEST(Ausfuehrung, UngueltigeAngabenAendernNichts) {
    const TTandemBrett vorher = Schachspiel();
    const TFigur bauer = FigurAufFeld(vorher, 0, Feld("e2"), false);
    const TZug gut = Zug(vorher, 0, "e2", "e4");
    void (*aenderungen[])(TZug&, TFigur&) = {
        [](TZug& z, TFigur&) { z.nach.brett = 4; },
        [](TZug& z, TFigur&) { z.nach.brett = -1; },
        [](TZug& z, TFigur&) { z.von.brett = 1; },
        [](TZug& z, TFigur&) { z.nach.y = 40; },
        [](TZug& z, TFigur&) { z.von.x = -3; },
        [](TZug&, TFigur& f) { f.slot = 99; },
        [](TZug&, TFigur& f) { f.besitzer = 77; },
        [](TZug&, TFigur& f) { f.brett = 2; },
        [](TZug& z, TFigur&) { z.typ = ZugArtEinsetzen; },
        // The move starts on d2, where another pawn stands: moving the e2
        // pawn from there cleared d2's grid entry, leaving that pawn off the grid.
        [](TZug& z, TFigur&) { z.von.x = Feld("d2").x; },
        [](TZug& z, TFigur&) {
            z.von.x = Feld("d2").x;
            z.typ = ZugArtZauber;
        },
        // A copy that claims to lie in the hand: the pawn stood on e2 and e4 at once.
        [](TZug& z, TFigur& f) {
            f.inHand = true;
            z.typ = ZugArtEinsetzen;
        },
        // An unset or unknown type passed the turn without a move.
        [](TZug& z, TFigur&) { z.typ = ZugArtUnbestimmt; },
        [](TZug& z, TFigur&) { z.typ = 4; },
    };
    for (auto aendern : aenderungen) {
        TTandemBrett spiel = vorher;
        TZug zug = gut;
        TFigur figur = bauer;
        aendern(zug, figur);
        EXPECT_FALSE(ZugAusfuehren(spiel, figur, zug, AusfuehrenSpieler));
        EXPECT_EQ(spiel, vorher);
    }
    TTandemBrett spiel = vorher;
    TZug zug = Zug(vorher, 0, "e4", "e5");
    TFigur figur;
    EXPECT_FALSE(ZugAusfuehrenAmFeld(spiel, zug, AusfuehrenSpieler, figur));
    EXPECT_FALSE(ZugAusfuehrenWennErlaubt(spiel, zug));
    EXPECT_EQ(spiel, vorher);
}

// On a cylinder with own pieces capturable, a rook's lap round an empty row
// ends on its own square. Executed, the rook took itself (flag 4) and a4
// still named its emptied slot; the move is refused and nothing changes.
TEST(Ausfuehrung, RundeAufsEigeneFeld) {
    TSpielOptionen o;
    o.Zylinder = true;
    o.EigeneSchlagbar = true;
    TTandemBrett spiel = Schachspiel(o);
    Aufstellen(spiel, 0, {{0, "Ke1 Ra4"}, {1, "Ke8"}});
    const TTandemBrett vorher = spiel;
    for (const int32_t runde : {0, 8, -8}) {
        TZug zug = Zug(spiel, 0, "a4", "a4");
        zug.nach.x += runde;
        TFigur figur;
        EXPECT_FALSE(ZugAusfuehrenAmFeld(spiel, zug, AusfuehrenSpieler, figur)) << runde;
        EXPECT_EQ(spiel, vorher) << runde;
    }
}

// The king square after a king's move. In role play a hit that does not
// destroy leaves the king where he stood, not on the target.
TEST(Ausfuehrung, KoenigsFeld) {
    struct TFall {
        const char* name;
        bool rollenspiel;
        const char* schwarz;
        const char* nach;
        TZugArt typ;
        const char* feld;
    };
    // clang-format off
    const TFall faelle[] = {
        {"Zug", false, "Kh8", "e2", ZugArtBrett, "e2"},
        {"Rochade", false, "Kh8", "g1", ZugArtBrett, "g1"},
        {"Schlag", false, "Kh8 Rd2", "d2", ZugArtBrett, "d2"},
        {"RollenspielZerstoert", true, "Kh8 Pd2", "d2", ZugArtBrett, "d2"},
        {"RollenspielTrifftNur", true, "Kh8 Rd2", "d2", ZugArtBrett, "e1"},
        {"ZauberSetztBauern", true, "Kh8", "e2", ZugArtZauber, "e1"},
    };
    // clang-format on
    for (const TFall& f : faelle) {
        TSpielOptionen o;
        o.Rollenspiel = f.rollenspiel;
        o.Zauberschach = f.typ == ZugArtZauber;
        TTandemBrett spiel = Schachspiel(o);
        Aufstellen(spiel, 0, {{0, "Ke1 Rh1"}, {1, f.schwarz}});
        TZug zug = Zug(spiel, 0, "e1", f.nach);
        zug.typ = f.typ;
        ASSERT_TRUE(Ziehen(spiel, zug)) << f.name;
        EXPECT_EQ(SpielerVon(spiel, 0).koenigsFeld, Feld(f.feld)) << f.name;
    }
}

TEST(Ausfuehrung, ComputerWandeltInDameUm) {
    TTandemBrett spiel = Spiel({}, Spieler({1, 2}, {true, false}));
    Aufstellen(spiel, 0, {{0, "Ke1 Pb7"}, {1, "Kh8"}});
    TZug zug = Zug(spiel, 0, "b7", "b8");
    ASSERT_TRUE(ZugAusfuehrenWennErlaubt(spiel, zug));
    EXPECT_EQ(zug.umwandlungsArt, Dame);
    EXPECT_EQ(Auf(spiel, "b8"), 'Q');
}

TEST(Ausfuehrung, SchlagVerwandlungZyklisch) {
    TTandemBrett spiel = Schachspiel();
    Aufstellen(spiel, 0, {{0, "Ke1 Qd1"}, {1, "Ke8 Nd5"}});
    spiel.optionen.Verwandlung = 4;
    Ausfuehren(spiel, "d1", "d5");
    EXPECT_EQ(Auf(spiel, "d5"), 'P');  // (4 + 1) mod 5
}

TEST(Ausfuehrung, TandemUmwandlungInDieHand) {
    TSpielOptionen o;
    o.ErhaeltSelbst = true;  // tandem stays on one board
    o.NeueFigur = 0;
    o.BauerKommtDurch = 0;
    TTandemBrett spiel = Schachspiel(o);
    ASSERT_TRUE(spiel.optionen.Tandem);
    Aufstellen(spiel, 0, {{0, "Ke1 Pb7"}, {1, "Kh8"}});
    const TZug zug = Ausfuehren(spiel, "b7", "b8", Turm);
    EXPECT_NE(zug.flags & FlagUmwandlung, 0);
    EXPECT_EQ(Auf(spiel, "b8"), 'P');
    const TFigur turm = FigurAufFeld(spiel, 0, HandPosition(0, Turm), true);
    EXPECT_TRUE(turm.existiert);
    EXPECT_EQ(turm.besitzer, 0);
}

// Six players in three boards, team 1 on colours 0, 1, 0: with any team-mate
// allowed, a capture goes to the one with the fewest pieces in hand, and a
// team-mate in check counts three pieces fewer.
TEST(Ausfuehrung, TandemUebergabeBevorzugtSchach) {
    TSpielOptionen o;
    o.FarbRegel = 1;
    TTandemBrett spiel = Spiel(o, Spieler({1, 2, 1, 2, 1, 2}));
    ASSERT_EQ(spiel.bretter.size(), 3u);
    std::vector<int32_t> team1;
    for (int32_t i = 0; i < 6; ++i) {
        if (SpielerVon(spiel, i).team == 1) team1.push_back(i);
    }
    ASSERT_EQ(team1.size(), 3u);
    const int32_t geber = team1[0];
    const int32_t b = SpielerVon(spiel, geber).brett;
    // Both team-mates hold two pieces; the second one is in check.
    for (const int32_t i : {team1[1], team1[2]}) {
        FigurInHandErzeugen(spiel, Springer, i);
        FigurInHandErzeugen(spiel, Springer, i);
    }
    spiel.spieler[static_cast<size_t>(team1[2])].schachAnzahl = 1;
    TFigur opfer = spiel.bretter[static_cast<size_t>(b)].figuren[20];  // a piece of the opponent
    ASSERT_NE(opfer.besitzer, geber);
    GeschlageneFigurWeitergeben(spiel, b, opfer, 1, geber);
    const TBrett& ziel = spiel.bretter[static_cast<size_t>(SpielerVon(spiel, team1[2]).brett)];
    const int32_t slot =
        FigurIndexAufFeld(spiel, SpielerVon(spiel, team1[2]).brett,
                          HandPosition(SpielerVon(spiel, team1[2]).farbe, opfer.art), true);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(ziel.figuren[static_cast<size_t>(slot)].besitzer, team1[2]);
    EXPECT_FALSE(spiel.bretter[static_cast<size_t>(b)].figuren[20].existiert);
    // Without the check the earlier team-mate (list order) receives.
    spiel.spieler[static_cast<size_t>(team1[2])].schachAnzahl = 0;
    TFigur zweites = spiel.bretter[static_cast<size_t>(b)].figuren[21];
    GeschlageneFigurWeitergeben(spiel, b, zweites, 1, geber);
    EXPECT_GE(FigurIndexAufFeld(spiel, SpielerVon(spiel, team1[1]).brett,
                                HandPosition(SpielerVon(spiel, team1[1]).farbe, zweites.art), true),
              0);
    // With team-mates not allowed to receive, nobody does.
    spiel.optionen.ErhaeltMitspieler = false;
    const TTandemBrett vorher = spiel;
    GeschlageneFigurWeitergeben(spiel, b, spiel.bretter[static_cast<size_t>(b)].figuren[22], 1,
                                geber);
    EXPECT_EQ(spiel, vorher);
}

}  // namespace
}  // namespace zorvan::test
