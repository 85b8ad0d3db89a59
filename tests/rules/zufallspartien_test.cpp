// Random games under random variant options, the boards checked after every
// move: a move that corrupts the grid or the pieces shows up here even where
// no scripted game goes. Seeded, so a failure repeats.

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "regeltest.h"
#include "rules/gueltigkeit.h"
#include "rules/optionen.h"
#include "rules/zielfelder.h"
#include "rules/zustaende.h"

namespace zorvan {
namespace {

// Every grid entry names an existing piece standing on that square, and every
// piece on the board has its grid entry.
testing::AssertionResult BretterStimmig(const TTandemBrett& spiel) {
    // Each board is checked on its own, and the first disagreement found ends the check with a
    // message naming the board, square or slot, so later faults on the same board go unreported.
    for (const TBrett& b : spiel.bretter) {
        // The grid is a flat array with one entry per square; both sides are widened to size_t, so
        // the product is formed in size_t, e.g. 12 x 12 must give 144 entries.
        if (b.feld.size() != static_cast<size_t>(b.breite) * static_cast<size_t>(b.hoehe)) {
            return testing::AssertionFailure() << "board " << int(b.brettIndex) << ": grid size";
        }
        for (int32_t x = 0; x < b.breite; ++x) {
            for (int32_t y = 0; y < b.hoehe; ++y) {
                // A negative entry marks an empty square and is skipped; every other entry must
                // pass the checks below.
                const int16_t slot = b.feldAn(x, y);
                if (slot < 0) continue;
                // The slot is checked against the piece array first, so the indexing on the next
                // lines stays in range.
                if (!FigurIndexGueltig(b, slot)) {
                    return testing::AssertionFailure()
                           << "square " << x << "," << y << " names slot " << slot;
                }
                const TFigur& f = b.figuren[static_cast<size_t>(slot)];
                // The named piece must exist, be neither captured nor in hand, stand on exactly
                // this x,y and carry this slot number; any mismatch means grid and piece record
                // disagree.
                if (!f.existiert || f.geschlagen || f.inHand || f.x != x || f.y != y ||
                    f.slot != slot) {
                    return testing::AssertionFailure()
                           << "square " << x << "," << y << " names slot " << slot
                           << ", which stands at " << f.x << "," << f.y;
                }
            }
        }
        // The reverse direction: every piece standing on the board must be found again through the
        // grid. Captured pieces and pieces in hand have no square and are skipped.
        for (const TFigur& f : b.figuren) {
            if (!f.existiert || f.geschlagen || f.inHand) continue;
            // FeldAufBrett is tested before feldAn, so a piece with coordinates off the board is
            // reported rather than looked up.
            if (!FeldAufBrett(b, {f.x, f.y}) || b.feldAn(f.x, f.y) != f.slot) {
                return testing::AssertionFailure()
                       << "slot " << f.slot << " at " << f.x << "," << f.y << " has no grid entry";
            }
        }
        // -1 is accepted as nobody to move; any other value must name an existing player.
        if (b.amZug != -1 && !SpielerIndexGueltig(spiel, b.amZug)) {
            return testing::AssertionFailure() << "player to move " << b.amZug;
        }
    }
    return testing::AssertionSuccess();
}

// One coin from the generator: the low bit of the next draw.
bool Wurf(std::mt19937& r) {
    return r() % 2 == 1;
}

// A random setup: the options, and one team number per player in seat order, as test::Spieler
// receives them.
struct TAufbau {
    TSpielOptionen optionen;
    std::vector<int> teams;
};

// Draws the whole setup from r in a fixed order, so one generator state always gives the same
// options. Adding, removing or reordering a draw shifts every later game of each seeded test, the
// expected fingerprints included.
TAufbau ZufallsAufbau(std::mt19937& r) {
    TAufbau a;
    TSpielOptionen& o = a.optionen;
    // About a third each: a two-player single board, four players in tandem, or four-player chess
    // with tandem decided by a coin.
    switch (r() % 3) {
        case 0:
            o.Tandem = false;
            a.teams = {1, 2};
            break;
        case 1:
            o.Tandem = true;
            a.teams = {1, 2, 1, 2};
            break;
        default:
            o.Viererschach = true;
            o.Tandem = Wurf(r);
            a.teams = {1, 2, 1, 2};
            break;
    }
    // Four-player boards start at 10 squares a side, others at 5; r() % 5 adds 0 to 4, so
    // four-player sides run 10..14 and two-player sides 5..9.
    const int16_t kleinste = o.Viererschach ? 10 : 5;
    o.Breite = static_cast<int16_t>(kleinste + static_cast<int16_t>(r() % 5));
    o.Laenge = static_cast<int16_t>(kleinste + static_cast<int16_t>(r() % 5));
    o.Zauberschach = Wurf(r);
    o.Rollenspiel = Wurf(r);
    o.Explodieren = Wurf(r);
    o.Zylinder = Wurf(r);
    o.EigeneSchlagbar = Wurf(r);
    o.OhneSchach = Wurf(r);
    o.NurBetretbareSichtbar = Wurf(r);
    o.StartMischen = Wurf(r);
    o.StartVerbreitern = Wurf(r);
    o.MattEinsetzen = Wurf(r);
    o.ErhaeltSelbst = Wurf(r);
    o.ErhaeltMitspieler = Wurf(r);
    o.Teamzusammenhalt = Wurf(r);
    // Ranges drawn here: Verwandlung 0..11, BauerKommtDurch and NeueFigur 0..1, BesiegteFiguren
    // 0..2, Aufstellung 0..4.
    o.Verwandlung = static_cast<uint8_t>(r() % 12);
    // The second draw happens only when the first is a multiple of 3, so Reichweite is 0 in about
    // two games of three and 2..6 otherwise, and the number of draws taken varies with the
    // outcome.
    o.Reichweite = static_cast<int16_t>(r() % 3 == 0 ? 2 + r() % 5 : 0);
    o.BauerKommtDurch = static_cast<uint8_t>(r() % 2);
    o.NeueFigur = static_cast<uint8_t>(r() % 2);
    o.BesiegteFiguren = static_cast<uint8_t>(r() % 3);
    o.Aufstellung = static_cast<uint8_t>(r() % 5);
    // Only the first value comes from r, below 1000000000; the other three are fixed, so the
    // match's own random choices follow the test's seed.
    o.Zufall = {static_cast<uint32_t>(r() % 1000000000), 31, 7, 999999937};
    return a;
}

// Text of the main options for SCOPED_TRACE; the uint8_t fields are cast to int, so they print as
// numbers and not as characters.
std::string Beschreibung(const TSpielOptionen& o) {
    std::ostringstream s;
    s << "tandem " << o.Tandem << " vierer " << o.Viererschach << " " << o.Breite << "x" << o.Laenge
      << " zauber " << o.Zauberschach << " rolle " << o.Rollenspiel << " explo " << o.Explodieren
      << " zylinder " << o.Zylinder << " eigene " << o.EigeneSchlagbar << " ohneSchach "
      << o.OhneSchach << " dunkel " << o.NurBetretbareSichtbar << " mischen " << o.StartMischen
      << " breit " << o.StartVerbreitern << " verwandlung " << int(o.Verwandlung) << " reichweite "
      << o.Reichweite << " neueFigur " << int(o.NeueFigur);
    return s.str();
}

// Plays random legal moves under random setups and checks after each one that grid and pieces
// still agree.
TEST(Zufallspartien, BoardsStayConsistentUnderEveryVariant) {
#ifdef NDEBUG
    // Optimised builds play 300 games of up to 80 half-moves each.
    constexpr int partien = 300;
#else
    constexpr int partien = 25;  // unoptimised builds are slow
#endif
    constexpr int halbzuege = 80;
    // A fixed seed: each run plays the same setups and the same moves, so a failure repeats with
    // the same game number.
    std::mt19937 r(20261212);
    int gespielt = 0;
    for (int partie = 0; partie < partien; ++partie) {
        const TAufbau aufbau = ZufallsAufbau(r);
        ASSERT_EQ(SpielOptionenPruefen(aufbau.optionen), "");
        TTandemBrett spiel = test::Spiel(aufbau.optionen, test::Spieler(aufbau.teams));
        // The trace stays active for every assertion of this game and names its number and
        // options.
        SCOPED_TRACE("game " + std::to_string(partie) + ": " + Beschreibung(aufbau.optionen));
        ASSERT_TRUE(BretterStimmig(spiel));
        std::vector<std::pair<TFigur, TZug>> zuege;
        // A game ends at 80 half-moves, when the match is over, or below when the side to move has
        // no legal move.
        for (int zug = 0; zug < halbzuege && spiel.phase != PhaseBeendet; ++zug) {
            zuege.clear();
            // All legal moves are gathered first, together with a copy of the piece, so one can be
            // picked by index from the full list.
            LegaleZuegeAufzaehlen(
                spiel, [&](const TFigur& f, const TZug& z) { zuege.emplace_back(f, z); });
            if (zuege.empty()) break;
            // The pick takes one draw from r, so the move sequence depends on the seed and on the
            // order the enumeration reports moves in.
            auto [figur, gewaehlt] = zuege[r() % zuege.size()];
            // A move the enumeration offered must also be carried out; false fails the test at
            // this half-move.
            ASSERT_TRUE(ZugAusfuehren(spiel, figur, gewaehlt, AusfuehrenSpieler))
                << "half-move " << zug;
            ASSERT_TRUE(BretterStimmig(spiel)) << "after half-move " << zug;
            ++gespielt;
        }
    }
    // The games must really be played, not end at once for want of moves.
    EXPECT_GT(gespielt, partien * 30);
}

// FNV-1a over the fields of a match, so two runs agree exactly when every
// field, move list, point and visibility bit agrees.
class THash {
  public:
    // Feeds one value as 8 bytes, lowest first. Integers and bools are sign-extended to 64 bits,
    // so -1 hashes alike as int16_t and int32_t; doubles add their exact bit pattern, so 0.5 and
    // 0.5000001 differ.
    template <class T>
    void operator()(T wert) {
        uint64_t bits = 0;
        if constexpr (std::is_floating_point_v<T>) {
            // Only 8-byte floating types such as double are allowed; a float argument does not
            // compile.
            static_assert(sizeof(T) == 8);
            std::memcpy(&bits, &wert, 8);
        } else {
            bits = static_cast<uint64_t>(static_cast<int64_t>(wert));
        }
        for (int i = 0; i < 8; ++i) {
            // The FNV-1a step per byte: xor the byte in, then multiply by the 64-bit FNV prime,
            // wrapping modulo 2^64.
            h_ = (h_ ^ ((bits >> (8 * i)) & 0xFF)) * 1099511628211ull;
        }
    }
    uint64_t wert() const { return h_; }

  private:
    // Starts from the 64-bit FNV offset basis; each game gets a fresh THash, so its value covers
    // that game alone.
    uint64_t h_ = 1469598103934665603ull;
};

void Hashen(THash& h, const TZugFeld& f) {
    // A square of a move: board, coordinates and whether it names a place in hand.
    h(f.brett), h(f.x), h(f.y), h(f.inHand);
}

void Hashen(THash& h, const TZug& z) {
    // The order of these calls is part of the hash: the same values in another order give another
    // result, so the expected fingerprints fix it.
    h(z.index), h(z.art), h(z.spieler), h(z.farbe), h(z.typ);
    Hashen(h, z.von);
    Hashen(h, z.nach);
    h(z.flags), h(z.anderesBrett), h(z.umwandlungsArt), h(z.anderesX), h(z.anderesY);
}

void Hashen(THash& h, const TMitschrift& m) {
    // The count goes in before the stored moves, so it counts even where it differs from the
    // number of entries in zuege.
    h(m.anzahl);
    for (const TZug& z : m.zuege) Hashen(h, z);
}

// Covers each board's counters, flags, seats, points, grid and log, then every slot of its piece
// array, then each player, the team points, the match log, the phase and every visibility bit.
void Hashen(THash& h, const TTandemBrett& spiel) {
    for (const TBrett& b : spiel.bretter) {
        h(b.rundenFarbe), h(b.rundenNummer), h(b.figurAnzahl), h(b.sitzAnzahl), h(b.farbAnzahl);
        h(b.breite), h(b.hoehe), h(b.tandem), h(b.viererschach), h(b.benutzt), h(b.laeuft);
        h(b.beendet), h(b.brettIndex), h(b.amZug);
        for (const int32_t s : b.sitze) h(s);
        for (const double p : b.sitzPunkte) h(p);
        for (const int16_t f : b.feld) h(f);
        Hashen(h, b.mitschrift);
        // All slots are hashed, also those whose piece does not exist or is captured, so any field
        // left behind there changes the value.
        for (const TFigur& f : b.figuren) {
            h(f.existiert), h(f.slot), h(f.art), h(f.farbe), h(f.brett), h(f.besitzer), h(f.x);
            h(f.y), h(f.geschlagen), h(f.inHand), h(f.angriff), h(f.verteidigung);
            h(f.lebenspunkte), h(f.maxLebenspunkte), h(f.stufe), h(f.bauernUebrig);
            h(f.zauberZustand);
            Hashen(h, f.mitschrift);
        }
    }
    for (const TSpieler& s : spiel.spieler) {
        h(s.uhr), h(s.richtung.x), h(s.richtung.y), h(s.armeePosition), h(s.brett), h(s.farbe);
        h(s.team), h(s.wertung), h(s.zustand), h(s.remisAngebot), h(s.wertungsAenderung);
        h(s.teamAnteil), h(s.schachAnzahl), h(s.koenigsFeld.x), h(s.koenigsFeld.y);
        h(s.zuegeGemacht);
    }
    for (const double p : spiel.teamPunkte) h(p);
    Hashen(h, spiel.mitschrift);
    h(spiel.phase);
    for (const uint8_t v : spiel.dunkel.sichtbar) h(v);
}

// Every few half-moves: the verdict of each mode for each piece on every
// square, the pieces of the players not to move included.
void UrteileHashen(THash& h, const TTandemBrett& spiel) {
    // Asks ModusSchlag and ModusProbe about every square for each piece on the board: on 8x8 with
    // 32 pieces that is 32 * 64 * 2 = 4096 verdicts.
    for (int32_t b = 0; b < static_cast<int32_t>(spiel.bretter.size()); ++b) {
        const TBrett& brett = spiel.bretter[static_cast<size_t>(b)];
        for (const TFigur& f : brett.figuren) {
            // Captured pieces and pieces in hand have no board square and are left out here.
            if (!f.existiert || f.geschlagen || f.inHand) continue;
            for (int32_t x = 0; x < brett.breite; ++x) {
                for (int32_t y = 0; y < brett.hoehe; ++y) {
                    h(FigurKannZiehen(spiel, b, f, ModusSchlag, ZugArtBrett, {x, y}));
                    h(FigurKannZiehen(spiel, b, f, ModusProbe, ZugArtBrett, {x, y}));
                }
            }
        }
    }
    // Then each player's check count and derived state, all players included, not only those to
    // move.
    for (int32_t s = 0; s < static_cast<int32_t>(spiel.spieler.size()); ++s) {
        h(SchachAnzahl(spiel, s));
        h(SpielerZustandErmitteln(spiel, s));
    }
}

// Random games under random variant options, everything the rules produce
// hashed per game: the legal moves in order, every verdict sampled, the whole
// match after each move. With `schlicht` the options that make a move reach
// beyond its board (wrap, explosion, transformation, role play, magic, dark
// visibility) stay off. Faster rules must give these values exactly.
std::vector<uint64_t> Fingerabdruecke(uint32_t saat, size_t partien, bool schlicht) {
    // 60 half-moves per game here, against 80 in the consistency test above.
    constexpr int halbzuege = 60;
    std::mt19937 r(saat);
    std::vector<uint64_t> ergebnis;
    for (size_t partie = 0; partie < partien; ++partie) {
        // The setup is drawn in full even with schlicht, so r takes the same draws before play;
        // only the options named below are then overwritten.
        TAufbau aufbau = ZufallsAufbau(r);
        if (schlicht) {
            TSpielOptionen& o = aufbau.optionen;
            o.Zylinder = o.Explodieren = o.Rollenspiel = o.Zauberschach = false;
            o.NurBetretbareSichtbar = false;
            o.Verwandlung = 0;
        }
        TTandemBrett spiel = test::Spiel(aufbau.optionen, test::Spieler(aufbau.teams));
        THash h;
        Hashen(h, spiel);
        std::vector<std::pair<TFigur, TZug>> zuege;
        for (int zug = 0; zug < halbzuege && spiel.phase != PhaseBeendet; ++zug) {
            zuege.clear();
            LegaleZuegeAufzaehlen(
                spiel, [&](const TFigur& f, const TZug& z) { zuege.emplace_back(f, z); });
            // The number of legal moves goes in before the moves, so the hash separates lists that
            // differ in length.
            h(zuege.size());
            for (const auto& [f, z] : zuege) {
                h(f.slot);
                Hashen(h, z);
            }
            // Verdicts are sampled at half-moves 7, 22, 37 and 52 only, as each sample asks every
            // piece about every square.
            if (zug % 15 == 7) UrteileHashen(h, spiel);
            if (zuege.empty()) break;
            auto [figur, gewaehlt] = zuege[r() % zuege.size()];
            // The success of the move is hashed, then the chosen move and the whole match after
            // it.
            h(ZugAusfuehren(spiel, figur, gewaehlt, AusfuehrenSpieler));
            Hashen(h, gewaehlt);
            Hashen(h, spiel);
        }
        // One fingerprint per game, so a mismatch names the game where the output changed.
        ergebnis.push_back(h.wert());
    }
    return ergebnis;
}

// Unoptimised builds are slow: they play the first few games only.
size_t Partien(size_t alle) {
#ifdef NDEBUG
    return alle;
#else
    // Games run in sequence from one generator, so the first six fingerprints here equal the first
    // six of the full run and compare against the same table.
    return std::min<size_t>(alle, 6);
#endif
}

template <size_t N>
void Vergleichen(uint32_t saat, const uint64_t (&erwartet)[N], bool schlicht) {
    // Only as many values as were played are compared; each mismatch prints the new value in hex.
    const std::vector<uint64_t> ergebnis = Fingerabdruecke(saat, Partien(N), schlicht);
    for (size_t i = 0; i < ergebnis.size(); ++i) {
        EXPECT_EQ(ergebnis[i], erwartet[i]) << "game " << i << ": " << std::hex << ergebnis[i];
    }
}

// A legal move as the comparison below keys it: board, piece (a tray place for
// a piece in hand, where one piece of a kind stands for all), target square.
using TZugSchluessel = std::tuple<int32_t, bool, int32_t, int32_t, int32_t, int32_t>;

// A board piece is keyed by its slot with 0 in the fourth place; a piece in hand by its tray
// coordinates, so two pieces of one kind on one tray place give a single key.
TZugSchluessel Schluessel(const TFigur& f, TPunkt ziel) {
    return {f.brett, f.inHand, f.inHand ? f.x : f.slot, f.inHand ? f.y : 0, ziel.x, ziel.y};
}

// The user-mode verdict of every piece of the players to move on every square,
// each asked alone, so that every trial runs on a fresh copy of the match.
std::set<TZugSchluessel> EinzelnGeprueft(const TTandemBrett& spiel) {
    std::set<TZugSchluessel> legal;
    for (int32_t b = 0; b < static_cast<int32_t>(spiel.bretter.size()); ++b) {
        const TBrett& brett = spiel.bretter[static_cast<size_t>(b)];
        for (const TFigur& f : brett.figuren) {
            // Only pieces of the player to move on each board are tried.
            if (!f.existiert || f.geschlagen || f.besitzer != brett.amZug) continue;
            // An in-hand piece counts only if it is the one the tray lookup returns for its place,
            // so each tray place is tried once.
            if (f.inHand && FigurIndexAufFeld(spiel, b, {f.x, f.y}, true) != f.slot) continue;
            for (int32_t x = 0; x < brett.breite; ++x) {
                for (int32_t y = 0; y < brett.hoehe; ++y) {
                    TZug zug;
                    // ZugAusFigur fills the move from the piece; only the target is then set, over
                    // every square of the board.
                    ZugAusFigur(zug, f);
                    zug.nach.x = x;
                    zug.nach.y = y;
                    // Each trial receives the unchanged const match, so one trial cannot affect
                    // the next.
                    if (ZugPruefen(spiel, f, zug, ModusSpieler))
                        legal.insert(Schluessel(f, {x, y}));
                }
            }
        }
    }
    return legal;
}

// Whether the player has a trial-mode move, every square asked alone.
bool EinzelnHatZug(const TTandemBrett& spiel, int32_t spieler) {
    const TSpieler& s = spiel.spieler[static_cast<size_t>(spieler)];
    // A player whose board index lies outside the list has no move.
    if (s.brett < 0 || static_cast<size_t>(s.brett) >= spiel.bretter.size()) return false;
    const TBrett& brett = spiel.bretter[static_cast<size_t>(s.brett)];
    for (const TFigur& f : brett.figuren) {
        if (!f.existiert || f.geschlagen || f.besitzer != spieler) continue;
        for (int32_t x = 0; x < brett.breite; ++x) {
            for (int32_t y = 0; y < brett.hoehe; ++y) {
                // Pieces in hand are tried as drops, board pieces as board moves; the first
                // accepted square ends the search.
                if (FigurKannZiehen(spiel, s.brett, f, ModusProbe,
                                    f.inHand ? ZugArtEinsetzen : ZugArtBrett, {x, y})) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The enumeration tries a position's moves on one scratch copy, skips squares
// behind a blocking piece and leaves out the trial of a move that cannot
// expose the king; the stand-alone test copies the match for every trial.
// Both must accept the same moves, also for a player without a team, whose
// own pieces are not his team's, and with own pieces capturable.
TEST(Zufallspartien, EnumerationAcceptsTheMovesTheStandAloneTestAccepts) {
    constexpr int partien = 16;
    constexpr int halbzuege = 40;
    // Team number 0 appears in the second and third lists of each size, besides the usual 1/2
    // pairing and, for four players, four separate teams.
    const std::vector<std::vector<int>> zweierTeams = {{1, 2}, {0, 1}, {2, 0}};
    const std::vector<std::vector<int>> viererTeams = {{1, 2, 1, 2}, {1, 0, 2, 0}, {0, 1, 2, 3}};
    std::mt19937 r(4711);
    int verglichen = 0;
    for (int partie = 0; partie < partien; ++partie) {
        TAufbau aufbau = ZufallsAufbau(r);
        TSpielOptionen& o = aufbau.optionen;
        // The same options as with schlicht stay off, so only plain variants are compared.
        o.Zylinder = o.Explodieren = o.Rollenspiel = o.Zauberschach = false;
        o.NurBetretbareSichtbar = false;
        o.Verwandlung = 0;
        // Two-player setups draw from the two-player lists, four-player ones from the others; the
        // draw replaces the teams from ZufallsAufbau.
        const auto& teams = aufbau.teams.size() == 2 ? zweierTeams : viererTeams;
        aufbau.teams = teams[r() % teams.size()];
        TTandemBrett spiel = test::Spiel(o, test::Spieler(aufbau.teams));
        SCOPED_TRACE("game " + std::to_string(partie) + ": " + Beschreibung(o));
        std::vector<std::pair<TFigur, TZug>> zuege;
        // Runs only while the match is PhaseLaeuft, where the other loops stop only at
        // PhaseBeendet.
        for (int zug = 0; zug < halbzuege && spiel.phase == PhaseLaeuft; ++zug) {
            zuege.clear();
            std::set<TZugSchluessel> aufgezaehlt;
            LegaleZuegeAufzaehlen(spiel, [&](const TFigur& f, const TZug& z) {
                zuege.emplace_back(f, z);
                aufgezaehlt.insert(Schluessel(f, {z.nach.x, z.nach.y}));
            });
            // Sets are compared, so the enumeration's order and any repeats do not matter here,
            // only which keys it produces.
            ASSERT_EQ(aufgezaehlt, EinzelnGeprueft(spiel)) << "half-move " << zug;
            for (int32_t s = 0; s < static_cast<int32_t>(spiel.spieler.size()); ++s) {
                // HatZug is compared for every player, including those not to move.
                ASSERT_EQ(HatZug(spiel, s), EinzelnHatZug(spiel, s))
                    << "half-move " << zug << ", player " << s;
            }
            ++verglichen;
            if (zuege.empty()) break;
            auto [figur, gewaehlt] = zuege[r() % zuege.size()];
            ASSERT_TRUE(ZugAusfuehren(spiel, figur, gewaehlt, AusfuehrenSpieler));
        }
    }
    // At least 20 compared positions per game on average, so games do not all end early.
    EXPECT_GT(verglichen, partien * 20);
}

TEST(Zufallspartien, EveryVariantKeepsItsMovesAndVerdicts) {
    // One fingerprint per game in play order; the array length sets how many games Vergleichen
    // plays in optimised builds. A change to rule output, to the draw order of ZufallsAufbau or to
    // what Hashen covers changes these values.
    static constexpr uint64_t erwartet[] = {
        0x2753c3b7d92e3529ull, 0x80270edf22cfdc84ull, 0x7e7bb980cf4bcd0bull,
        0x4aa60c75134d2499ull, 0xfb6122688d20ba1cull, 0xbc26c3c605f38da7ull,
        0x72bf84332d0a66caull, 0x8145a6c66642e2e8ull, 0x242c644783c94a85ull,
        0x288455d94fba438eull, 0xb8d7f6cc23094de8ull, 0x588aaf21ea2df38ull,
        0x4e480541eae92661ull, 0xaed9a888f487fc58ull, 0xfff0b25e577d173eull,
        0x6d8514b1988aacbfull, 0x80aa4009e8b4e778ull, 0x62984cf924fb7d0aull,
        0x36fae427ad1361b4ull, 0x4293918cfc226eeeull, 0xa6aeb303cb5cd0aeull,
        0x305a1cd130a9d9adull, 0x932beac240daaffeull, 0xc9789d67577a50edull,
        0xbb2ca0afbcaa4944ull, 0x499aab313519e3e3ull, 0x6825096b3e800b9cull,
        0xd14bf37242368ad1ull, 0x92e72c2cf289194aull, 0x963944a69b03dc8eull,
        0x8a1b7fe84a611c98ull, 0xa0ab504e094b8628ull, 0x2ff0f9a59394d11cull,
        0x5fede3fc06d15db5ull, 0x7f8c7ef3db8963d3ull, 0x831746e553ff519ull,
        0x805a97c48af4471dull, 0x4304d8173dc379eull, 0xfa5867cc85567699ull,
        0x7afdb143bf8325e9ull, 0x3cd3bed6ff8e9927ull, 0x3700dc1381c54b9dull,
        0x159a60c783fd2eb5ull, 0xe7bb14fa5e0a5367ull, 0xd56ef257cba20c9ull,
        0x5ab5d725e0c200d9ull, 0x6ca60ff3f11cbf0cull, 0x3fd7b1c3e6a4c6d9ull,
        0xb7fd8806b19551c3ull, 0xcd22bb62d5e5855eull, 0x863ad09bf50ff6a0ull,
        0x86ef809d337fe72bull, 0xe61ca167d7b60e3ull, 0x9aa9953a2e78415eull,
        0x540496c52e3b276cull, 0xc026afd2cefce2feull, 0x50d6f1b45eb9311bull,
        0x2463a525efc7b97bull, 0xe1477afaf9beb645ull, 0xd28cb52c5b742b7dull,
        0x8a41a15919ed9bedull, 0x7121c49b3005be43ull, 0xa001d355d8c0c4a1ull,
        0x6f46b062c007004ull, 0xde58178c69c96943ull, 0x762661055995b359ull,
        0x46ccd31a9140599full, 0xc98ff52eb9d676f1ull, 0x8bfa22a3f61f9af0ull,
        0x5b75efffa6be1f49ull, 0x6a327d7f97f10d5ull, 0x381bcb295b45a922ull,
        0xdd16d79a1b3ef461ull, 0x86a8bc0404c50947ull, 0xa5cde49184ab61full,
        0x2022b4735377ff22ull, 0xddf8489b2603ad23ull, 0xd751b5c15daae5c8ull,
        0xaf576264caee91d8ull, 0x76faa95e3b920ad0ull,
    };
    // Seed 7061 with every option as drawn.
    Vergleichen(7061, erwartet, false);
}

TEST(Zufallspartien, PlainVariantsKeepTheirMovesAndVerdicts) {
    // One fingerprint per game of the plain run, compared the same way as the table above.
    static constexpr uint64_t erwartet[] = {
        0x29f91fc7f2462785ull, 0x204e1b2e9930f486ull, 0x684a47c5fa562404ull,
        0x5f724e4fae590da7ull, 0xac7c4c5adb6f7b01ull, 0xe3fdebd1d9edc055ull,
        0x80b679c8146168b0ull, 0x539166836990ee04ull, 0x6292ffdf77a56a8eull,
        0xd2614af683a9703eull, 0x1c251634b3c02e0aull, 0x25d6b3da8cff6874ull,
        0xcec215acfa7c24ceull, 0xde55244ec4a1777full, 0xe632fa49a70cfbf2ull,
        0x3ccabb3026411988ull, 0xc39039e5c687038dull, 0xab11d3377b5e5e90ull,
        0x259b3b344a17683eull, 0x2c727638b6998301ull, 0x6025c1deebe0d2faull,
        0xaf698a0e32f4adc3ull, 0x7fba10a128453142ull, 0xffe8dcd1ac56ea20ull,
        0x50ffae4c2986a859ull, 0xf0ac6c0bb6367973ull, 0xc405118e3f9bda70ull,
        0x5b60b56c48ea6d8eull, 0xe664fd9712171f52ull, 0x75d9abb4bb1d16e7ull,
        0xb4619e29dd826992ull, 0x8d3f02b185d27697ull, 0xcf303f6cdac2f6fdull,
        0xdc8446fca55f1dcull, 0x621dd66e8172b4feull, 0xca09874e1c6175ecull,
        0xd822af00f620a620ull, 0xc647993fd563db95ull, 0x8d452968927b27dcull,
        0xc27d0ee94a482c9ull, 0x9acaa08cbe17de72ull, 0xa4e7063580530a57ull,
        0x21a0ad3c12d6aa8cull, 0x80e0c2bfcf9509c2ull, 0x855fffac1915fe89ull,
        0x445786f15f485eacull, 0xeb82e964f1d550b1ull, 0x5f2d620d9c584abfull,
        0x7045e823e67368b8ull, 0x863104117ae8732ull, 0x4001c81ab7448f57ull,
        0xaffbce52f5eeed16ull, 0x6fbd70c205115870ull, 0x934c5fac47d62be7ull,
        0x49be8fbe265e1097ull, 0x50e036ce6d83a53aull, 0x9d25426fb7173ac7ull,
        0xc7865aafeeab36c7ull, 0x6079d55893b8f903ull, 0xc913261483055370ull,
    };
    // Seed 1207 with schlicht, so the options reaching beyond a move's board stay off.
    Vergleichen(1207, erwartet, true);
}

}  // namespace
}  // namespace zorvan
