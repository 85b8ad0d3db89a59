// The variant rules as tables: legality in every mode with each option, the
// sources of check, and what executing a move does under each variant.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "regeltest.h"
#include "rules/ausfuehrung.h"
#include "rules/figuren.h"
#include "rules/legalitaet.h"
#include "rules/partieende.h"
#include "rules/zugriff.h"
#include "rules/zustaende.h"

namespace zorvan::test {
namespace {

using THaken = void (*)(TTandemBrett&);

TFigur& An(TTandemBrett& spiel, const std::string& feld) {
    const int32_t slot = FigurIndexAufFeld(spiel, 0, Feld(feld), false);
    EXPECT_GE(slot, 0) << feld;
    return spiel.bretter[0].figuren[static_cast<size_t>(slot < 0 ? 0 : slot)];
}

// A one-board match (player 0 white, to move) with the options and pieces.
TTandemBrett Stellung(void (*optionen)(TSpielOptionen&), const char* weiss, const char* schwarz,
                      THaken haken) {
    TSpielOptionen o;
    if (optionen != nullptr) optionen(o);
    TTandemBrett spiel = Schachspiel(o);
    // Options the new game cleans (tandem on one board) are set again.
    if (optionen != nullptr) optionen(spiel.optionen);
    Aufstellen(spiel, 0, {{0, weiss}, {1, schwarz}});
    if (haken != nullptr) haken(spiel);
    return spiel;
}

char Auf(const TTandemBrett& spiel, const std::string& feld) {
    const TPunkt p = Feld(feld);
    return Bild(spiel.bretter[0])[static_cast<size_t>(7 - p.y)][static_cast<size_t>(p.x)];
}

// ---------------------------------------------------------------------------
// Legality per mode.

// A position and the move of a table row.
struct TStellungsZug {
    const char* name;
    void (*optionen)(TSpielOptionen&);
    const char* weiss;
    const char* schwarz;
    THaken haken;
    const char* von;
    const char* nach;
    TZugArt typ;
};

struct TLegal : TStellungsZug {
    const char* modi;  // results of modes 0, 1, 2, 3
};

class LegalitaetVarianten : public ::testing::TestWithParam<TLegal> {};

TEST_P(LegalitaetVarianten, JederModus) {
    const TLegal& f = GetParam();
    const TTandemBrett spiel = Stellung(f.optionen, f.weiss, f.schwarz, f.haken);
    TZug zug = Zug(spiel, 0, f.von, f.nach);
    zug.typ = f.typ;
    const TFigur figur = FigurAufFeld(spiel, 0, Feld(f.von), false);
    std::string modi;
    for (uint8_t modus = 0; modus <= 3; ++modus) modi += ZugPruefen(spiel, figur, zug, modus) ? '1' : '0';
    EXPECT_EQ(modi, f.modi);
}

void Ohne(TSpielOptionen&) {}
void Reichweite2(TSpielOptionen& o) { o.Reichweite = 2; }
void Eigene(TSpielOptionen& o) { o.EigeneSchlagbar = true; }
void OhneSchach(TSpielOptionen& o) { o.OhneSchach = true; }
void Zauber(TSpielOptionen& o) { o.Zauberschach = true; }
void ZauberRollen(TSpielOptionen& o) {
    o.Zauberschach = true;
    o.Rollenspiel = true;
}
void Rollen(TSpielOptionen& o) { o.Rollenspiel = true; }
void Zylinder(TSpielOptionen& o) { o.Zylinder = true; }
void ZylinderEigene(TSpielOptionen& o) { o.Zylinder = o.EigeneSchlagbar = true; }
void Explodieren(TSpielOptionen& o) { o.Explodieren = true; }

void VersteinertA1(TTandemBrett& s) { An(s, "a1").zauberZustand = 1; }
void VersteinertA5(TTandemBrett& s) { An(s, "a5").zauberZustand = 1; }
void SchwarzerKoenigEinPunkt(TTandemBrett& s) { An(s, "d8").lebenspunkte = 1; }
void KoenigOhneBauern(TTandemBrett& s) { An(s, "e1").bauernUebrig = 0; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, LegalitaetVarianten, ::testing::Values(
    // Reach limits every sliding piece in every mode, never a knight.
    TLegal{"ReichweiteTurmDrei", Reichweite2, "Ke1 Ra1", "Kh8", nullptr, "a1", "a4", ZugArtBrett, "0000"},
    TLegal{"ReichweiteTurmZwei", Reichweite2, "Ke1 Ra1", "Kh8", nullptr, "a1", "a3", ZugArtBrett, "1111"},
    TLegal{"ReichweiteLaeufer", Reichweite2, "Ke1 Bc1", "Kh8", nullptr, "c1", "f4", ZugArtBrett, "0000"},
    TLegal{"ReichweiteBauerDoppelschritt", [](TSpielOptionen& o) { o.Reichweite = 1; }, "Ke1 Pe2", "Kh8", nullptr,
           "e2", "e4", ZugArtBrett, "0000"},
    TLegal{"ReichweiteSpringer", Reichweite2, "Ke1 Nb1", "Kh8", nullptr, "b1", "c3", ZugArtBrett, "1111"},
    // Own pieces: the attack test never asks who stands on the target.
    TLegal{"EigeneFigur", Ohne, "Ke1 Ra1 Pa2", "Kh8", nullptr, "a1", "a2", ZugArtBrett, "0001"},
    TLegal{"EigeneFigurSchlagbar", Eigene, "Ke1 Ra1 Pa2", "Kh8", nullptr, "a1", "a2", ZugArtBrett, "1111"},
    // Kings are taken in trials and user moves only without check.
    TLegal{"KoenigSchlagen", Ohne, "Ke1 Qd1", "Kd8", nullptr, "d1", "d8", ZugArtBrett, "1001"},
    TLegal{"KoenigSchlagenOhneSchach", OhneSchach, "Ke1 Qd1", "Kd8", nullptr, "d1", "d8", ZugArtBrett, "1111"},
    TLegal{"GefesselterTurm", Ohne, "Ke1 Re2", "Kh8 Re7", nullptr, "e2", "a2", ZugArtBrett, "1001"},
    TLegal{"GefesselterTurmOhneSchach", OhneSchach, "Ke1 Re2", "Kh8 Re7", nullptr, "e2", "a2", ZugArtBrett, "1111"},
    // Role play: a hit below the king's hit points is allowed.
    TLegal{"KoenigTreffenRollenspiel", Rollen, "Ke1 Qd1", "Kd8", nullptr, "d1", "d8", ZugArtBrett, "1111"},
    TLegal{"KoenigTreffenToedlich", Rollen, "Ke1 Qd1", "Kd8", SchwarzerKoenigEinPunkt, "d1", "d8", ZugArtBrett, "1001"},
    // Petrified pieces neither act nor can be taken.
    TLegal{"VersteinertZiehtNicht", Zauber, "Ke1 Ra1", "Kh8", VersteinertA1, "a1", "a4", ZugArtBrett, "0000"},
    TLegal{"VersteinertOhneZauberschach", Ohne, "Ke1 Ra1", "Kh8", VersteinertA1, "a1", "a4", ZugArtBrett, "1111"},
    TLegal{"VersteinertNichtSchlagbar", Zauber, "Ke1 Ra1", "Kh8 Na5", VersteinertA5, "a1", "a5", ZugArtBrett, "0001"},
    // Explosions: a capture beside the own king blows it up.
    TLegal{"SchlagNebenEigenemKoenig", Ohne, "Ke1 Qd1", "Kh8 Pd2", nullptr, "d1", "d2", ZugArtBrett, "1111"},
    TLegal{"ExplosionNebenEigenemKoenig", Explodieren, "Ke1 Qd1", "Kh8 Pd2", nullptr, "d1", "d2", ZugArtBrett, "1001"},
    // Cylinder: a rook on a1 reaches h1 across the seam, past its own pawn.
    TLegal{"ZylinderUeberDieNaht", Zylinder, "Kd3 Ra1 Pb1", "Kd6", nullptr, "a1", "h1", ZugArtBrett, "1111"},
    TLegal{"OhneZylinderVersperrt", Ohne, "Kd3 Ra1 Pb1", "Kd6", nullptr, "a1", "h1", ZugArtBrett, "0000"},
    TLegal{"ZylinderZielNebenDemBrett", Zylinder, "Kd3 Ra1 Pb1", "Kd6", nullptr, "a1", "a1", ZugArtBrett, "0000"},
    // Once round an empty row ends on the rook's own square: no move. Trying
    // a1 to a1 across the seam would find the row free and let the rook take
    // itself, leaving its emptied slot in the grid.
    TLegal{"ZylinderEinmalRundAufsEigeneFeld", ZylinderEigene, "Kd3 Ra1", "Kd6", nullptr, "a1", "a1", ZugArtBrett,
           "0000"},
    TLegal{"ZylinderDameEinmalRund", ZylinderEigene, "Kd3 Qa1", "Kd6", nullptr, "a1", "a1", ZugArtBrett, "0000"},
    // The tries across the seam run in the caller's mode: black's rook, not
    // to move, is seen in every mode but the user move (tried in user mode
    // only, it would be seen in none).
    TLegal{"ZylinderNichtAmZug", Zylinder, "Kd3 Pe4", "Kd6 Rh4", nullptr, "h4", "a4", ZugArtBrett, "1101"},
    // Magic actions, one per kind.
    TLegal{"ZauberBauer", Zauber, "Ke1 Pa4", "Kh8", nullptr, "a4", "a4", ZugArtZauber, "1111"},
    TLegal{"ZauberBauerOhneOption", Ohne, "Ke1 Pa4", "Kh8", nullptr, "a4", "a4", ZugArtZauber, "0000"},
    TLegal{"ZauberBauerNebenEigenemKoenig", Zauber, "Ke1 Pd2", "Kh8", nullptr, "d2", "d2", ZugArtZauber, "1001"},
    TLegal{"ZauberSpringer", Zauber, "Ke1 Na4", "Kh8 Pa6", nullptr, "a4", "a6", ZugArtZauber, "1111"},
    TLegal{"ZauberSpringerEigene", Zauber, "Ke1 Na4 Pa6", "Kh8", nullptr, "a4", "a6", ZugArtZauber, "0000"},
    TLegal{"ZauberSpringerLeer", Zauber, "Ke1 Na4", "Kh8", nullptr, "a4", "a6", ZugArtZauber, "0000"},
    TLegal{"ZauberSpringerSprung", Zauber, "Ke1 Na4", "Kh8 Pb6", nullptr, "a4", "b6", ZugArtZauber, "0000"},
    TLegal{"ZauberLaeufer", Zauber, "Ke1 Bc4", "Kh8 Nd5", nullptr, "c4", "d5", ZugArtZauber, "1111"},
    TLegal{"ZauberLaeuferWeit", Zauber, "Ke1 Bc4", "Kh8 Ne6", nullptr, "c4", "e6", ZugArtZauber, "0000"},
    TLegal{"ZauberTurm", Zauber, "Ke1 Ra4", "Kh8", nullptr, "a4", "a4", ZugArtZauber, "1111"},
    TLegal{"ZauberTurmAnderesFeld", Zauber, "Ke1 Ra4", "Kh8", nullptr, "a4", "a5", ZugArtZauber, "0000"},
    TLegal{"ZauberDame", Zauber, "Ke1 Qd4 Pd5", "Kh8", nullptr, "d4", "d5", ZugArtZauber, "1111"},
    TLegal{"ZauberDameGegner", Zauber, "Ke1 Qd4", "Kh8 Pd5", nullptr, "d4", "d5", ZugArtZauber, "0000"},
    TLegal{"ZauberKoenig", ZauberRollen, "Ke1", "Kh8", nullptr, "e1", "e2", ZugArtZauber, "1111"},
    TLegal{"ZauberKoenigOhneBauern", ZauberRollen, "Ke1", "Kh8", KoenigOhneBauern, "e1", "e2", ZugArtZauber, "0000"},
    TLegal{"ZauberKoenigNurMitRollenspielBauern", Zauber, "Ke1", "Kh8", nullptr, "e1", "e2", ZugArtZauber, "0000"}
), [](const ::testing::TestParamInfo<TLegal>& info) { return std::string(info.param.name); });
// clang-format on

// ---------------------------------------------------------------------------
// Sources of check against white.

struct TSchach {
    const char* name;
    void (*optionen)(TSpielOptionen&);
    const char* weiss;
    const char* schwarz;
    int32_t koenigLeben;  // 0: as set up
    int16_t schach;
};

class SchachQuellen : public ::testing::TestWithParam<TSchach> {};

TEST_P(SchachQuellen, Anzahl) {
    const TSchach& f = GetParam();
    TTandemBrett spiel = Stellung(f.optionen, f.weiss, f.schwarz, nullptr);
    if (f.koenigLeben > 0) An(spiel, "e1").lebenspunkte = static_cast<uint8_t>(f.koenigLeben);
    EXPECT_EQ(SchachAnzahl(spiel, 0), f.schach);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, SchachQuellen, ::testing::Values(
    TSchach{"Schlag", Ohne, "Ke1", "Kh8 Re5", 0, 1},
    TSchach{"ZweiSchlaege", Ohne, "Ke1", "Kh8 Re5 Bb4", 0, 2},
    TSchach{"ZweiKoenige", Ohne, "Ke1 Ka1", "Kh8 Re5", 0, 0},
    TSchach{"KeinKoenig", Ohne, "Pa2", "Kh8", 0, 1},
    TSchach{"OhneSchach", OhneSchach, "Ke1", "Kh8 Re5", 0, 0},
    // Across the seam of a cylinder: the rook on h4 gives check to a4 past the
    // pawn on e4 (tried in user mode only, the seam would show no check).
    TSchach{"ZylinderUeberDieNaht", Zylinder, "Ka4 Pe4", "Kd6 Rh4", 0, 1},
    TSchach{"ZylinderVersperrtOhneOption", Ohne, "Ka4 Pe4", "Kd6 Rh4", 0, 0},
    // A knight that can take the pawn beside the king would blow it up.
    TSchach{"ExplosionsDrohung", Explodieren, "Ke1 Pd2", "Kh8 Nb3", 0, 1},
    TSchach{"OhneExplosion", Ohne, "Ke1 Pd2", "Kh8 Nb3", 0, 0},
    TSchach{"ExplosionRollenspielKoenigStark", [](TSpielOptionen& o) { o.Explodieren = o.Rollenspiel = true; },
            "Ke1 Pd2", "Kh8 Nb3", 0, 0},
    TSchach{"ExplosionRollenspielKoenigSchwach", [](TSpielOptionen& o) { o.Explodieren = o.Rollenspiel = true; },
            "Ke1 Pd2", "Kh8 Nb3", 3, 1},
    // Magic: a pawn beside the king explodes, a knight hits two squares straight.
    TSchach{"ZauberBauer", Zauber, "Ke1", "Kh8 Pd1", 0, 1},
    TSchach{"OhneZauberBauer", Ohne, "Ke1", "Kh8 Pd1", 0, 0},
    TSchach{"ZauberSpringer", Zauber, "Ke1", "Kh8 Ne3", 0, 1},
    TSchach{"OhneZauberSpringer", Ohne, "Ke1", "Kh8 Ne3", 0, 0},
    TSchach{"ZauberSpringerRollenspiel", ZauberRollen, "Ke1", "Kh8 Ne3", 0, 0},
    TSchach{"ZauberSpringerRollenspielToedlich", ZauberRollen, "Ke1", "Kh8 Ne3", 1, 1},
    // Role play: a hit counts only when it would destroy the king.
    TSchach{"RollenspielSchlagSchwach", Rollen, "Ke1", "Kh8 Qd2", 0, 0},
    TSchach{"RollenspielSchlagToedlich", Rollen, "Ke1", "Kh8 Qd2", 1, 1},
    // A pawn under magic chess hits at range (3 - 1 = 2), otherwise by attack (2 - 1 = 1).
    TSchach{"RollenspielBauerFernkampf", ZauberRollen, "Ke1", "Kh8 Pd2", 2, 1},
    TSchach{"RollenspielBauerFernkampfZuSchwach", ZauberRollen, "Ke1", "Kh8 Pd2", 3, 0},
    TSchach{"RollenspielBauerNahkampf", Rollen, "Ke1", "Kh8 Pd2", 2, 0}
), [](const ::testing::TestParamInfo<TSchach>& info) { return std::string(info.param.name); });
// clang-format on

// Lifting a piece can uncover a check only when it leaves its square: a piece
// only marked as lifted still blocks the line.
TEST(SchachOhneFigur, AbhebenDecktSchachAuf) {
    const TTandemBrett spiel = Stellung(Ohne, "Ke1 Be2", "Kh8 Re7", nullptr);
    const TFigur laeufer = FigurAufFeld(spiel, 0, Feld("e2"), false);
    TTandemBrett nurMarkiert = spiel;
    nurMarkiert.bretter[0].figuren[static_cast<size_t>(laeufer.slot)].geschlagen = true;
    EXPECT_EQ(SchachAnzahl(nurMarkiert, 0), 0);      // marking alone uncovers nothing
    EXPECT_EQ(SchachOhneFigur(spiel, laeufer), 1);   // the bishop off e2 uncovers the rook
    EXPECT_EQ(SchachAnzahl(spiel, 0), 0);            // the match itself is untouched
    const TFigur turm = FigurAufFeld(spiel, 0, Feld("e7"), false);
    EXPECT_EQ(SchachOhneFigur(spiel, turm), 0);
}

// ---------------------------------------------------------------------------
// Execution effects per variant.

struct TWirkung : TStellungsZug {
    TZugFlags flags;
    std::vector<std::pair<const char*, char>> danach;
    std::vector<const char*> versteinert;  // every petrified square afterwards
};

class WirkungVarianten : public ::testing::TestWithParam<TWirkung> {};

TEST_P(WirkungVarianten, Zug) {
    const TWirkung& f = GetParam();
    TTandemBrett spiel = Stellung(f.optionen, f.weiss, f.schwarz, f.haken);
    TZug zug = Zug(spiel, 0, f.von, f.nach);
    zug.typ = f.typ;
    ASSERT_TRUE(ZugMoeglichAmFeld(spiel, zug));
    TFigur figur;
    ASSERT_TRUE(ZugAusfuehrenAmFeld(spiel, zug, AusfuehrenSpieler, figur));
    EXPECT_EQ(zug.flags, f.flags);
    for (const auto& [feld, stein] : f.danach) EXPECT_EQ(Auf(spiel, feld), stein) << feld;
    std::vector<std::string> versteinert;
    for (const TFigur& s : spiel.bretter[0].figuren) {
        if (zugriff::AufDemBrett(s) && s.zauberZustand == 1) {
            versteinert.push_back(std::string(1, static_cast<char>('a' + 7 - s.x)) +
                                  std::to_string(s.y + 1));
        }
    }
    std::sort(versteinert.begin(), versteinert.end());
    EXPECT_EQ(versteinert, std::vector<std::string>(f.versteinert.begin(), f.versteinert.end()));
}

void VersteinertC5(TTandemBrett& s) { An(s, "c5").zauberZustand = 1; }
void OhneSchachExplodieren(TSpielOptionen& o) {
    o.OhneSchach = o.Explodieren = true;
    o.Verwandlung = 1;
}

constexpr TZugFlags N = FlagNeueRunde;
constexpr TZugFlags S = FlagSchlag;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, WirkungVarianten, ::testing::Values(
    // Role play: pawn (attack 2) on rook (armour 1, 4 points) does not destroy;
    // the pawn stays, the move counts as a capture.
    TWirkung{"RollenspielTrifft", Rollen, "Ke1 Pc4", "Kh8 Rd5", nullptr, "c4", "d5", ZugArtBrett, S | N,
             {{"c4", 'P'}, {"d5", 'r'}}, {}},
    TWirkung{"RollenspielZerstoert", Rollen, "Ke1 Rd1", "Kh8 Nd5", nullptr, "d1", "d5", ZugArtBrett, S | N,
             {{"d1", '.'}, {"d5", 'R'}}, {}},
    // Own pieces may be taken.
    TWirkung{"EigeneFigurGeschlagen", Eigene, "Ke1 Ra1 Pa2", "Kh8", nullptr, "a1", "a2", ZugArtBrett, S | N,
             {{"a1", '.'}, {"a2", 'R'}}, {}},
    // Explosion: the captured piece, the capturer and every neighbour, own
    // pawns included; two squares away nothing.
    TWirkung{"Explosion", Explodieren, "Ke1 Rd1 Pe4 Pf4", "Kh8 Nd5 Pc5 Pe6 Bd6", nullptr, "d1", "d5",
             ZugArtBrett, S | N,
             {{"d5", '.'}, {"c5", '.'}, {"e6", '.'}, {"d6", '.'}, {"e4", '.'}, {"f4", 'P'}, {"d1", '.'}}, {}},
    TWirkung{"KoenigExplodiertNie", Explodieren, "Ke1", "Kh8 Nd2 Bc2", nullptr, "e1", "d2", ZugArtBrett, S | N,
             {{"d2", 'K'}, {"c2", 'b'}}, {}},
    // A queen that takes the king becomes a king (kind of the captured) and so does not explode.
    TWirkung{"VerwandeltZumKoenigExplodiertNicht", OhneSchachExplodieren, "Ke1 Qd1 Pc1", "Kd2 Pe3", nullptr,
             "d1", "d2", ZugArtBrett, S | N, {{"d2", 'K'}, {"e3", 'p'}, {"c1", 'P'}}, {}},
    // Cylinder: across the seam onto the wrapped square.
    TWirkung{"ZylinderUeberDieNaht", Zylinder, "Kd3 Ra1 Pb1", "Kd6", nullptr, "a1", "h1", ZugArtBrett, N,
             {{"a1", '.'}, {"h1", 'R'}, {"b1", 'P'}}, {}},
    // En passant and castling on a cylinder take the step the shorter way
    // round: the pawn on a5 takes h5 across the seam (a step taken from the
    // wrapped target, a5 to h6 straight across the board, would leave h5
    // standing), the king finds its rook as usual.
    TWirkung{"ZylinderEnPassant", Zylinder, "Ke1 Pa5", "Ke8 Ph7", [](TTandemBrett& s) { Spielen(s, "e1-f1 h7-h5"); },
             "a5", "h6", ZugArtBrett, FlagEnPassant | N, {{"h5", '.'}, {"h6", 'P'}, {"a5", '.'}}, {}},
    TWirkung{"ZylinderRochade", Zylinder, "Ke1 Rh1", "Ke8", nullptr, "e1", "g1", ZugArtBrett, FlagRochade | N,
             {{"f1", 'R'}, {"g1", 'K'}, {"h1", '.'}}, {}},
    // Magic actions.
    TWirkung{"ZauberBauerExplodiert", Zauber, "Ke1 Pc4 Nb4", "Kh8 Rd5 Pc6", nullptr, "c4", "c4", ZugArtZauber,
             FlagZauber | N, {{"c4", '.'}, {"b4", '.'}, {"d5", '.'}, {"c6", 'p'}}, {}},
    TWirkung{"ZauberSpringerTrifft", Zauber, "Ke1 Na4", "Kh8 Ra6", nullptr, "a4", "a6", ZugArtZauber,
             FlagZauber | S | N, {{"a4", 'N'}, {"a6", '.'}}, {}},
    TWirkung{"ZauberLaeuferTrifft", Zauber, "Ke1 Bc4", "Kh8 Nd5", nullptr, "c4", "d5", ZugArtZauber,
             FlagZauber | S | N, {{"c4", 'B'}, {"d5", '.'}}, {}},
    // The rook petrifies both sides' pieces around it, never pawns or kings.
    TWirkung{"ZauberTurmVersteinert", Zauber, "Kg1 Rd4 Qe5 Pc5", "Ka8 Nd5 Pe4 Bc3", nullptr, "d4", "d4",
             ZugArtZauber, FlagZauber | N, {{"d4", 'R'}, {"d5", 'n'}}, {"c3", "d5", "e5"}},
    TWirkung{"ZauberKoenigSetztBauern", ZauberRollen, "Ke1", "Kh8", nullptr, "e1", "e2", ZugArtZauber,
             FlagZauber | N, {{"e1", 'K'}, {"e2", 'P'}}, {}},
    // A pawn stepping in front of a petrified piece frees it, on any line, not
    // only on the promotion line where nothing stands ahead.
    TWirkung{"BauerBefreit", Zauber, "Ke1 Pc3", "Kh8 Nc5", VersteinertC5, "c3", "c4", ZugArtBrett, N,
             {{"c4", 'P'}, {"c5", 'n'}}, {}},
    TWirkung{"OhneBauerBleibtVersteinert", Zauber, "Ke1 Pb3", "Kh8 Nc5", VersteinertC5, "b3", "b4", ZugArtBrett,
             N, {{"b4", 'P'}}, {"c5"}}
), [](const ::testing::TestParamInfo<TWirkung>& info) { return std::string(info.param.name); });
// clang-format on

// Role play values after the magic of a queen, a king and a capture.
TEST(WirkungVarianten, RollenspielWerte) {
    TTandemBrett spiel = Stellung(ZauberRollen, "Ke1 Qd4 Rd5", "Kh8 Nc6", nullptr);
    An(spiel, "d5").lebenspunkte = 1;
    TZug heilen = Zug(spiel, 0, "d4", "d5");
    heilen.typ = ZugArtZauber;
    ASSERT_TRUE(Ziehen(spiel, heilen));
    EXPECT_EQ(An(spiel, "d5").lebenspunkte, 2);  // + the queen's ranged damage 1
    EXPECT_EQ(heilen.flags & FlagSchlag, 0);  // the queen's magic is no capture
    // The queen never heals above the maximum.
    ASSERT_TRUE(Ziehen(spiel, 0, "h8", "g8"));
    An(spiel, "d5").lebenspunkte = 4;
    TZug voll = Zug(spiel, 0, "d4", "d5");
    voll.typ = ZugArtZauber;
    ASSERT_TRUE(Ziehen(spiel, voll));
    EXPECT_EQ(An(spiel, "d5").lebenspunkte, 4);
    // The king's pawn: counter down to 0, then the action is refused.
    ASSERT_TRUE(Ziehen(spiel, 0, "g8", "h8"));
    TZug bauer = Zug(spiel, 0, "e1", "e2");
    bauer.typ = ZugArtZauber;
    ASSERT_TRUE(Ziehen(spiel, bauer));
    EXPECT_EQ(An(spiel, "e1").bauernUebrig, 0);
    EXPECT_EQ(An(spiel, "e2").art, Bauer);
    EXPECT_EQ(An(spiel, "e2").besitzer, 0);
    ASSERT_TRUE(Ziehen(spiel, 0, "h8", "g8"));
    TZug nochmal = Zug(spiel, 0, "e1", "f1");
    nochmal.typ = ZugArtZauber;
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, nochmal));
}

// Role play, explosions and tandem on one board: the knight takes the knight
// and goes up with the pawn beside it; each piece goes into white's hand,
// the pawn into the slot the knight left. Only the capturer on the board rises
// a level, not whatever holds its slot afterwards (the pawn in the hand).
TEST(WirkungVarianten, StufeNurFuerDenSchlaegerAufDemBrett) {
    TTandemBrett spiel = Stellung(
        [](TSpielOptionen& o) {
            o.Rollenspiel = o.Explodieren = o.Tandem = o.ErhaeltSelbst = true;
        },
        "Ke1 Nb4", "Kh8 Nd5 Pc6", nullptr);
    ASSERT_TRUE(Ziehen(spiel, 0, "b4", "d5"));
    int32_t inHand = 0;
    for (const TFigur& f : spiel.bretter[0].figuren) {
        if (!f.existiert || !f.inHand) continue;
        ++inHand;
        EXPECT_EQ(f.besitzer, 0);
        EXPECT_EQ(f.stufe, 1) << static_cast<int>(f.art);
    }
    EXPECT_EQ(inHand, 3);
}

// ---------------------------------------------------------------------------
// Capture transformation: a queen on d1 takes a knight on d5 (check on), a
// king on e1 takes a knight on f2 (without check, kings join the cycle).

struct TVerwandlung {
    uint8_t art;
    bool ohneSchach;
    const char* von;
    const char* nach;
    TFigurArt ergebnis;
};

class Verwandlung : public ::testing::TestWithParam<TVerwandlung> {};

TEST_P(Verwandlung, Art) {
    const TVerwandlung& f = GetParam();
    TSpielOptionen o;
    o.Verwandlung = f.art;
    o.OhneSchach = f.ohneSchach;
    o.Zufall = {1, 5, 3, 16};  // next x = 1 * 5 + 3 = 8: 8 mod 5 = 3, 8 mod 6 = 2
    TTandemBrett spiel = Schachspiel(o);
    Aufstellen(spiel, 0, {{0, "Ke1 Qd1"}, {1, "Kh8 Nd5 Nf2"}});
    ASSERT_TRUE(Ziehen(spiel, 0, f.von, f.nach));
    EXPECT_EQ(FigurAufFeld(spiel, 0, Feld(f.nach), false).art, f.ergebnis);
    const uint32_t x = f.art == 11 ? 8u : 1u;  // one draw for the random kind only
    EXPECT_EQ(spiel.optionen.Zufall.x, x);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, Verwandlung, ::testing::Values(
    TVerwandlung{0, false, "d1", "d5", Dame},
    TVerwandlung{1, false, "d1", "d5", Springer},
    TVerwandlung{2, false, "d1", "d5", Dame},     // already the highest
    TVerwandlung{3, false, "d1", "d5", Turm},
    TVerwandlung{4, false, "d1", "d5", Bauer},    // (4 + 1) mod 5
    TVerwandlung{5, false, "d1", "d5", Turm},
    TVerwandlung{6, false, "d1", "d5", Bauer},
    TVerwandlung{7, false, "d1", "d5", Springer},
    TVerwandlung{8, false, "d1", "d5", Laeufer},
    TVerwandlung{9, false, "d1", "d5", Turm},
    TVerwandlung{10, false, "d1", "d5", Dame},
    TVerwandlung{11, false, "d1", "d5", Turm},    // 8 mod 5 = 3
    TVerwandlung{11, true, "d1", "d5", Laeufer},  // 8 mod 6 = 2
    TVerwandlung{4, false, "e1", "f2", Koenig},   // with check kings never change
    TVerwandlung{4, true, "e1", "f2", Bauer},     // (5 + 1) mod 6
    TVerwandlung{2, true, "e1", "f2", Koenig},    // already the highest of six
    TVerwandlung{3, true, "e1", "f2", Dame},
    TVerwandlung{2, true, "d1", "d5", Koenig}     // (4 + 1) mod 6
));
// clang-format on

// Role play: a capture that does not destroy changes nothing; one that does
// raises the values to the new kind's.
TEST(Verwandlung, RollenspielNurWennZerstoert) {
    TSpielOptionen o;
    o.Rollenspiel = true;
    o.Verwandlung = 9;  // rook
    TTandemBrett spiel = Schachspiel(o);
    Aufstellen(spiel, 0, {{0, "Ke1 Pc4 Nb1"}, {1, "Kh8 Rd5 Pa3"}});
    ASSERT_TRUE(Ziehen(spiel, 0, "c4", "d5"));
    EXPECT_EQ(FigurAufFeld(spiel, 0, Feld("c4"), false).art, Bauer);
    ASSERT_TRUE(Ziehen(spiel, 0, "h8", "g8"));
    ASSERT_TRUE(Ziehen(spiel, 0, "b1", "a3"));
    const TFigur turm = FigurAufFeld(spiel, 0, Feld("a3"), false);
    EXPECT_EQ(turm.art, Turm);
    EXPECT_EQ(turm.angriff, 3);
    EXPECT_EQ(turm.verteidigung, 1);
    EXPECT_EQ(turm.maxLebenspunkte, 4);
    EXPECT_EQ(turm.lebenspunkte, 3);  // kept, only the maximum rises
    EXPECT_EQ(turm.stufe, 2);
}

// ---------------------------------------------------------------------------
// Tandem: four players, board 0 player 0 (team 1, white) against player 1,
// board 1 player 3 (team 2, white) against player 2 (team 1, black).

TTandemBrett Tandemspiel(TSpielOptionen o = {}, bool computer = false) {
    TTandemBrett spiel = Spiel(o, Spieler({1, 2, 1, 2}, {computer, false, false, false}));
    EXPECT_EQ(spiel.bretter[0].sitze, (TSpielerIndexListe{0, 1}));
    EXPECT_EQ(spiel.bretter[1].sitze, (TSpielerIndexListe{2, 3}));
    return spiel;
}

// The owner of the piece of that colour and kind in a hand on the board, or -1.
int32_t HandBesitzer(const TTandemBrett& spiel, int32_t brett, int32_t farbe, TFigurArt art) {
    const int32_t slot = FigurIndexAufFeld(spiel, brett, HandPosition(farbe, art), true);
    return slot < 0 ? -1 : spiel.bretter[static_cast<size_t>(brett)].figuren[static_cast<size_t>(slot)].besitzer;
}

struct TUebergabe {
    bool selbst;
    bool mitspieler;
    uint8_t farbRegel;
    int32_t farbe;      // colour of the captured knight
    int32_t empfaenger;  // -1 nobody
};

class Uebergabe : public ::testing::TestWithParam<TUebergabe> {};

// Player 0 hands on a knight of board 0 (black's b8 or white's g1).
TEST_P(Uebergabe, Empfaenger) {
    const TUebergabe& f = GetParam();
    TSpielOptionen o;
    o.ErhaeltSelbst = f.selbst;
    o.ErhaeltMitspieler = f.mitspieler;
    o.FarbRegel = f.farbRegel;
    TTandemBrett spiel = Tandemspiel(o);
    const TFigur springer = FigurAufFeld(spiel, 0, Feld(f.farbe == 1 ? "b8" : "g1"), false);
    ASSERT_EQ(springer.art, Springer);
    GeschlageneFigurWeitergeben(spiel, 0, springer, 1, 0);
    int32_t empfaenger = -1;
    for (const int32_t i : {0, 2}) {
        const TSpieler& s = SpielerVon(spiel, i);
        if (HandBesitzer(spiel, s.brett, s.farbe, Springer) == i) empfaenger = i;
    }
    EXPECT_EQ(empfaenger, f.empfaenger);
    EXPECT_EQ(spiel.bretter[0].figuren[static_cast<size_t>(springer.slot)].existiert, empfaenger < 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, Uebergabe, ::testing::Values(
    TUebergabe{false, true, 0, 1, 2},     // the team-mate of the knight's colour
    TUebergabe{false, true, 0, 0, -1},    // a white knight suits no team-mate
    TUebergabe{false, true, 1, 0, 2},     // any colour
    // Team-mates may not receive: nobody, not the team-mate either.
    TUebergabe{false, false, 0, 1, -1},
    TUebergabe{false, false, 1, 0, -1},
    TUebergabe{true, false, 0, 1, 0},     // the capturer himself
    TUebergabe{true, true, 0, 1, 0}       // equal hands: the first in list order
));
// clang-format on

// The move's promotion kind and the piece it takes from a board.
void UmwandlungVon(TZug& zug, int32_t art, int32_t brett, const std::string& feld) {
    zug.umwandlungsArt = art;
    zug.anderesBrett = static_cast<int8_t>(brett);
    zug.anderesX = Feld(feld).x;
    zug.anderesY = Feld(feld).y;
}

// Promotion forms on board 0: the white pawn b7 goes to b8 (or takes a rook
// on a8); board 1 holds player 3's knight b1 and queen d1.
struct TUmwandlung {
    const char* name;
    uint8_t neueFigur;
    uint8_t bauerKommtDurch;
    bool computer;
    bool schlag;
    int32_t art;             // promotion kind of the move
    const char* anderes;     // square on board 1, nullptr none
    TZugFlags flags;
    char ziel;               // on the target square afterwards
    char b7;
    int32_t hand;            // kind in player 0's hand, -1 none
    const char* anderesDanach;  // board 1 d1 and b1 afterwards
    bool bauerBeiDrei;       // the pawn went into player 3's hand
};

class Umwandlung : public ::testing::TestWithParam<TUmwandlung> {};

TEST_P(Umwandlung, Form) {
    const TUmwandlung& f = GetParam();
    TSpielOptionen o;
    o.NeueFigur = f.neueFigur;
    o.BauerKommtDurch = f.bauerKommtDurch;
    TTandemBrett spiel = Tandemspiel(o, f.computer);
    Aufstellen(spiel, 0, {{0, "Ke1 Pb7"}, {1, f.schlag ? "Kh6 Ra8" : "Kh6"}});
    Aufstellen(spiel, 1, {{3, "Ke1 Nb1 Qd1"}, {2, "Kh8"}});
    const std::string ziel = f.schlag ? "a8" : "b8";
    TZug zug = Zug(spiel, 0, "b7", ziel);
    zug.umwandlungsArt = f.art;
    if (f.anderes != nullptr) UmwandlungVon(zug, f.art, 1, f.anderes);
    ASSERT_TRUE(Ziehen(spiel, zug));
    EXPECT_EQ(zug.flags, f.flags);
    EXPECT_EQ(Auf(spiel, ziel), f.ziel);
    EXPECT_EQ(Auf(spiel, "b7"), f.b7);
    if (f.ziel != '.' && f.ziel != 'P') {
        EXPECT_EQ(FigurAufFeld(spiel, 0, Feld(ziel), false).besitzer, 0);
    }
    for (int32_t art = Springer; art <= Dame; ++art) {
        EXPECT_EQ(HandBesitzer(spiel, 0, 0, static_cast<TFigurArt>(art)), art == f.hand ? 0 : -1) << art;
    }
    const std::vector<std::string> bild = Bild(spiel.bretter[1]);
    EXPECT_EQ(std::string() + bild[7][static_cast<size_t>(Feld("d1").x)] + bild[7][static_cast<size_t>(Feld("b1").x)],
              f.anderesDanach);
    EXPECT_EQ(HandBesitzer(spiel, 1, 0, Bauer), f.bauerBeiDrei ? 3 : -1);
    // A rook taken on board 0 goes to the team-mate of its colour.
    EXPECT_EQ(HandBesitzer(spiel, 1, 1, Turm), f.schlag ? 2 : -1);
    EXPECT_EQ(spiel.bretter[0].amZug, 1);
}

constexpr TZugFlags U = FlagUmwandlung;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, Umwandlung, ::testing::Values(
    TUmwandlung{"NeuInDieHand", 0, 0, false, false, Turm, nullptr, U | N, 'P', '.', Turm, "QN", false},
    TUmwandlung{"NeuKommtDurch", 0, 1, false, false, Turm, nullptr, U | N, 'R', '.', -1, "QN", false},
    TUmwandlung{"AnderesBrettInDieHand", 1, 0, false, false, Springer, "b1", U | N, 'P', '.', Springer, "Q.", false},
    TUmwandlung{"AnderesBrettKommtDurch", 1, 1, false, false, Springer, "b1", U | N, 'N', '.', -1, "Q.", true},
    // The rook on a8 leaves first, then the knight stands there; the pawn,
    // once in a hand, is not moved again onto a8, where the knight now stands.
    TUmwandlung{"AnderesBrettKommtDurchMitSchlag", 1, 1, false, true, Springer, "b1", U | S | N, 'N', '.', -1, "Q.",
                true},
    TUmwandlung{"AnderesBrettInDieHandMitSchlag", 1, 0, false, true, Dame, "d1", U | S | N, 'P', '.', Dame, ".N",
                false},
    // A computer takes the most valuable piece and promotes to its kind; with
    // the kind left unset the queen would stay on d1 and nothing promote.
    TUmwandlung{"ComputerNimmtDieDame", 1, 0, true, false, -1, nullptr, U | N, 'P', '.', Dame, ".N", false},
    TUmwandlung{"ComputerKommtDurch", 1, 1, true, false, -1, nullptr, U | N, 'Q', '.', -1, ".N", true},
    TUmwandlung{"ComputerFreieWahl", 0, 1, true, false, -1, nullptr, U | N, 'Q', '.', -1, "QN", false},
    // No piece to take: the pawn moves without promotion, rather than staying
    // on b7 while the turn passes.
    TUmwandlung{"OhneFigurZiehtDenBauern", 1, 1, false, false, Dame, "e4", N, 'P', '.', -1, "QN", false},
    TUmwandlung{"OhneArtKeineUmwandlung", 1, 0, false, false, -1, "d1", N, 'P', '.', -1, "QN", false}
), [](const ::testing::TestParamInfo<TUmwandlung>& info) { return std::string(info.param.name); });
// clang-format on

// A computer finding nothing to take on the other board moves its pawn
// without promotion.
TEST(Umwandlung, ComputerOhneKandidaten) {
    TTandemBrett spiel = Tandemspiel({}, true);
    Aufstellen(spiel, 0, {{0, "Ke1 Pb7"}, {1, "Kh8"}});
    Aufstellen(spiel, 1, {{3, "Ke1 Pb2"}, {2, "Kh8 Qd8"}});
    TZug zug = Zug(spiel, 0, "b7", "b8");
    ASSERT_TRUE(ZugAusfuehrenWennErlaubt(spiel, zug));
    EXPECT_EQ(zug.flags & FlagUmwandlung, 0);
    EXPECT_EQ(Auf(spiel, "b8"), 'P');
    EXPECT_EQ(spiel.bretter[0].amZug, 1);
}

// A promotion can take a piece from another board only. Executed without the
// legality test (as a replay does), a capture on a8 that names a8 of the
// pawn's own board takes the rook without promotion, rather than leaving the
// rook both in white's hand and on a8 as white's and the pawn in black's hand.
TEST(Umwandlung, AnderesBrettIstDasEigene) {
    TSpielOptionen o;
    o.ErhaeltSelbst = true;  // tandem on one board
    o.NeueFigur = 1;
    o.BauerKommtDurch = 1;
    TTandemBrett spiel = Schachspiel(o);
    ASSERT_TRUE(spiel.optionen.Tandem);
    Aufstellen(spiel, 0, {{0, "Ke1 Pb7"}, {1, "Kh6 Ra8"}});
    TZug zug = Zug(spiel, 0, "b7", "a8");
    UmwandlungVon(zug, Turm, 0, "a8");
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, zug));
    TFigur figur;
    ASSERT_TRUE(ZugAusfuehrenAmFeld(spiel, zug, AusfuehrenComputer, figur));
    EXPECT_EQ(zug.flags & FlagUmwandlung, 0);
    EXPECT_EQ(Auf(spiel, "a8"), 'P');
    EXPECT_EQ(HandBesitzer(spiel, 0, 0, Turm), 0);
    EXPECT_EQ(HandBesitzer(spiel, 0, 1, Bauer), -1);
    const std::vector<TStein> steine = Steine(spiel.bretter[0]);
    EXPECT_EQ(
        std::count_if(steine.begin(), steine.end(), [](const TStein& s) { return s.art == Turm; }),
        1);
}

// A piece whose lifting would uncover a check on its owner may be taken only
// while he is to move.
TEST(Umwandlung, GefesselteFigurNurWennDerBesitzerAmZugIst) {
    TTandemBrett spiel = Tandemspiel();
    Aufstellen(spiel, 0, {{0, "Ke1 Pb7"}, {1, "Kh8"}});
    Aufstellen(spiel, 1, {{3, "Ke1 Ne2 Qa1"}, {2, "Kh8 Re8"}});
    const int32_t springer = FigurIndexAufFeld(spiel, 1, Feld("e2"), false);
    const int32_t dame = FigurIndexAufFeld(spiel, 1, Feld("a1"), false);
    TZug zug = Zug(spiel, 0, "b7", "b8");
    UmwandlungVon(zug, Springer, 1, "e2");
    ASSERT_EQ(spiel.bretter[1].amZug, 3);
    EXPECT_TRUE(FigurVomAnderenBrett(spiel, 1, springer, 0));
    EXPECT_TRUE(ZugMoeglichAmFeld(spiel, zug));
    spiel.bretter[1].amZug = 2;
    EXPECT_FALSE(FigurVomAnderenBrett(spiel, 1, springer, 0));  // the lift uncovers check
    EXPECT_FALSE(ZugMoeglichAmFeld(spiel, zug));
    EXPECT_TRUE(FigurVomAnderenBrett(spiel, 1, dame, 0));
    TFigurEinsetzInformation info;
    BesteFigurAndererBretter(spiel, 0, info);
    EXPECT_EQ(info.kandidatenAnzahl, 1);  // the pinned knight is no candidate
    EXPECT_EQ(info.besteFeld, Feld("a1"));
}

}  // namespace
}  // namespace zorvan::test
