/*
 * Tests the saved-game file. PartieBild and PartieAusBild convert a TPartie to and from bytes,
 * PartieSpeichern and PartieLaden do the same through a file, and PartieAusSpiel and
 * SpielAusPartie copy between a running TTandemBrett and the record. A fixture game is kept both
 * as a record and as bytes written field by field, and the two must convert into each other
 * exactly. Every damaged image must be refused with a text and leave the target record untouched,
 * and a failed save must leave the old file in place with no new entry in the folder.
 */
#include "rules/partie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sys/stat.h>

#include "dateitest.h"
#include "rules/neuesspiel.h"
#include "testspiele.h"

namespace zorvan {
namespace {

using test::TBytes;

// Serves as both Startwert and the generator's current x. Its four distinct bytes make the byte
// order visible in the image.
constexpr uint32_t Saat = 0x01020304;

// The game the fixture stores, as the program holds it.
TPartie FixturPartie() {
    TPartie p;
    TSpielOptionen& o = p.optionen;
    o.BrettAnzahl = 1;
    o.BauerKommtDurch = 1;
    o.NeueFigur = 0;
    o.ErhaeltSelbst = true;
    o.ComputerAnzahl = 1;
    o.Durchmischen = true;
    o.Bedenkzeit = 600;
    o.Zeitbonus = 5;
    o.Startwert = Saat;
    o.Zufall.x = Saat;  // loading restarts the generator at the seed
    // Must match spieler.size(); the save test with 3 shows that a mismatch is refused.
    p.spielerAnzahl = 2;
    TSpieler a;
    // The record holds the name as the UTF-8 literal, while the file holds single bytes (0xFC for
    // ü), so reading and writing convert between the two.
    a.name = "Jürgen";
    a.uhr = 577;
    a.richtung = {0, 1};
    a.brett = 0;
    a.farbe = 0;
    a.team = 1;
    a.sitzNummer = 0;
    a.lobbyId = 0;
    a.wertung = 1012.25;
    a.code = "0123456789abcdefghijABCDEFGHIJkl";
    a.zustand = ZustandSpielt;
    TSpieler b = a;
    b.name = "Änne Weiß";
    b.uhr = 590;
    b.richtung = {0, -1};
    b.farbe = 1;
    b.team = 2;
    b.sitzNummer = 1;
    b.lobbyId = 1;
    b.wertung = 987.5;
    b.code = "ZYXWVUTSRQPONMLKJIHGFEDCBA987654";
    b.zustand = ZustandGewonnen;
    // Stored as the last byte of the player's 546-byte record, right after the state byte.
    b.remisAngebot = 3;
    p.spieler = {a, b};
    p.tag = 12;
    p.monat = 12;
    p.jahr = 2026;
    p.stunde = 21;
    p.minute = 5;
    // Fields not set here, such as umwandlungsArt and anderesBrett on z1 and z2, must equal what
    // -1 in the file reads as, since ZugBytes writes -1 for them.
    TZug z1;
    z1.index = 0;
    z1.art = Bauer;
    z1.spieler = 0;
    z1.typ = ZugArtBrett;
    // von and nach each become four file fields in this order: a byte, two 32-bit ints and a byte.
    z1.von = {0, 3, 1, false};
    z1.nach = {0, 3, 3, false};
    z1.flags = FlagNeueRunde;
    TZug z2 = z1;
    z2.index = 1;
    z2.art = Springer;
    z2.spieler = 1;
    z2.von = {0, 1, 7, false};
    z2.nach = {0, 2, 5, false};
    z2.flags = 0;
    TZug z3 = z1;
    z3.index = 2;
    z3.art = Dame;
    z3.typ = ZugArtEinsetzen;
    z3.von = {0, 4, 0, true};
    z3.nach = {0, 2, 6, false};
    // The three flags together make 137 in the file (128 + 8 + 1); FlagNeueRunde alone is 64.
    z3.flags = FlagEinsetzen | FlagUmwandlung | FlagSchach;
    z3.umwandlungsArt = Dame;
    z3.anderesBrett = 1;
    z3.anderesX = 5;
    z3.anderesY = 2;
    // anzahl must match the number of entries; the save test with 2 shows that a mismatch is
    // refused.
    p.zuege.anzahl = 3;
    p.zuege.zuege = {z1, z2, z3};
    return p;
}

// Appends one 45-byte move: 10 bytes of index, art, spieler and typ, 10 each for von and nach,
// then 15 for flags, promotion and the other board square. Byte fields are cast, so -1 in anderes
// becomes 0xFF.
void ZugBytes(TBytes& b, int32_t index, int art, int32_t spieler, int typ, std::array<int32_t, 8> felder,
              uint16_t flags, int32_t umw, int anderes, int32_t ax, int32_t ay) {
    b.i32(index).u8(static_cast<uint8_t>(art)).i32(spieler).u8(static_cast<uint8_t>(typ));
    b.u8(static_cast<uint8_t>(felder[0])).i32(felder[1]).i32(felder[2]).u8(static_cast<uint8_t>(felder[3]));
    b.u8(static_cast<uint8_t>(felder[4])).i32(felder[5]).i32(felder[6]).u8(static_cast<uint8_t>(felder[7]));
    b.u16(flags).i32(umw).u8(static_cast<uint8_t>(anderes)).i32(ax).i32(ay);
}

// The same game written byte by byte from the file tables.
std::vector<uint8_t> FixturBytes() {
    TBytes b;
    b.i32(3);  // version
    // Tandem, four-player, magic, role play, length, width, boards, colour swap
    b.u8(1).u8(0).u8(0).u8(0).le(8, 2).le(8, 2).u8(1).i32(0);
    // drop mate, pawn through, new piece, allied material, to self, to mate,
    // colour rule, arrangement, beaten pieces, team cohesion
    b.u8(0).u8(1).u8(0).u8(0).u8(1).u8(1).u8(0).u8(0).u8(1).u8(1);
    // strength, computers, teams, balance, shuffle, time, bonus
    b.le(1000, 2).i32(1).u8(2).i32(1).u8(1).i32(600).i32(5);
    // own capturable, dark, no check, transformation, explode, widen, cylinder,
    // reach, shuffled lines, seed start, a, c, m
    b.u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).le(0, 2).u8(0);
    b.u32(Saat).u32(85943).u32(593827).u32(38492834);
    // 73 = 4 bytes of version + 69 bytes of options. These are not the 88-byte options image, and
    // Zufall.x is not among them, only the seed start, a, c and m.
    EXPECT_EQ(b.v.size(), 73u);
    b.i32(2);
    // The name and the code each fill 256 bytes: board, colour and team sit at +269..+271, after
    // the 256-byte name plus 12 bytes of clock and direction.
    b.text("J\xFCrgen").i32(577).i32(0).i32(1).u8(0).u8(0).u8(0).u8(1).i32(0).i32(0).f64(1012.25);
    b.text("0123456789abcdefghijABCDEFGHIJkl").u8(8).u8(0);
    b.text("\xC4nne Wei\xDF").i32(590).i32(0).i32(-1).u8(0).u8(0).u8(1).u8(2).i32(1).i32(1).f64(987.5);
    b.text("ZYXWVUTSRQPONMLKJIHGFEDCBA987654").u8(10).u8(3);
    // Day, month, two-byte year, hour and minute: 6 bytes between the players and the move count.
    b.u8(12).u8(12).u16(2026).u8(21).u8(5);
    b.i32(3);
    ZugBytes(b, 0, 0, 0, 1, {0, 3, 1, 0, 0, 3, 3, 0}, 64, -1, -1, -1, -1);
    ZugBytes(b, 1, 1, 1, 1, {0, 1, 7, 0, 0, 2, 5, 0}, 0, -1, -1, -1, -1);
    ZugBytes(b, 2, 4, 0, 2, {0, 4, 0, 1, 0, 2, 6, 0}, 128 + 8 + 1, 4, 1, 5, 2);
    return b.v;
}

TEST(PartieDatei, FixtureReadsEveryFieldAndWritesBackTheSameBytes) {
    const std::vector<uint8_t> bytes = FixturBytes();
    ASSERT_EQ(bytes.size(), PartieGroesse(2, 3));
    // 87 + 1092 + 135 = 1314. The 87 are 4 version + 69 options + 4 player count + 6 date + 4 move
    // count.
    ASSERT_EQ(bytes.size(), 87u + 546u * 2 + 45u * 3);
    TPartie gelesen;
    std::string fehler;
    ASSERT_TRUE(PartieAusBild(bytes, gelesen, fehler)) << fehler;
    EXPECT_EQ(gelesen, FixturPartie());
    EXPECT_EQ(gelesen.spieler[1].name, "Änne Weiß");
    // Moves carry no colour in the file.
    EXPECT_EQ(gelesen.zuege.zuege[2].farbe, -1);

    std::vector<uint8_t> zurueck;
    ASSERT_TRUE(PartieBild(gelesen, zurueck, fehler)) << fehler;
    EXPECT_EQ(zurueck, bytes);
}

TEST(PartieDatei, GeneratorRestartsAtTheSeedStart) {
    TPartie p = FixturPartie();
    // The file keeps only the seed start, so the advanced x neither changes the image nor survives
    // loading.
    p.optionen.Zufall.x = 424242;  // advanced during the game
    std::vector<uint8_t> bild;
    std::string fehler;
    ASSERT_TRUE(PartieBild(p, bild, fehler));
    EXPECT_EQ(bild, FixturBytes());  // the current value is not stored
    TPartie gelesen;
    ASSERT_TRUE(PartieAusBild(bild, gelesen, fehler));
    EXPECT_EQ(gelesen.optionen.Zufall.x, Saat);
}

// None of these six fields are in the file, so they must come back at their defaults, and the
// loaded record must equal the untouched fixture.
TEST(PartieDatei, UnstoredPlayerFieldsAreNotRestored) {
    TPartie p = FixturPartie();
    TSpieler& s = p.spieler[0];
    s.computer = true;
    s.wertungsAenderung = 3.5;
    s.teamAnteil = 1.0;
    s.schachAnzahl = 4;
    s.koenigsFeld = {3, 0};
    s.zuegeGemacht = 9;
    std::vector<uint8_t> bild;
    std::string fehler;
    ASSERT_TRUE(PartieBild(p, bild, fehler));
    TPartie gelesen;
    ASSERT_TRUE(PartieAusBild(bild, gelesen, fehler));
    EXPECT_EQ(gelesen, FixturPartie());
}

// One damaged image each; every one is refused and leaves the record as it was.
struct TDefekt {
    const char* was;
    size_t offset;  // where the bytes go; SIZE_MAX: only the length changes
    std::vector<uint8_t> bytes;
    // Added to the image length after the bytes are written; -1314 leaves the 1314-byte image
    // empty.
    long laengeDelta;
};

// 77 = 4 version + 69 options + 4 player count.
constexpr size_t Sp0 = 77;        // first player record
constexpr size_t Sp1 = 77 + 546;  // second player record
// 1175 = 77 + 546 × 2 + 6 bytes of date.
constexpr size_t MOffset = 83 + 546 * 2;

// "ends before M" keeps 1314 - 138 = 1176 bytes, only one byte of the count at 1175. Offset 8 is
// Laenge and offset 4 is Tandem, after the 4 version bytes. Offset 69 is m, the last four option
// bytes. Sp0 + 280 is the 8-byte rating, here 0x7FF8000000000000, a NaN.
const TDefekt Defekte[] = {
    {"empty file", SIZE_MAX, {}, -1314},
    {"ends inside the options", SIZE_MAX, {}, -1314 + 40},
    {"ends before M", SIZE_MAX, {}, -(45 * 3 + 3)},
    {"one byte short", SIZE_MAX, {}, -1},
    {"one byte more", SIZE_MAX, {}, 1},
    {"N 128", 73, {128, 0, 0, 0}, 0},
    {"N -1", 73, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
    {"N 3 does not fit the size", 73, {3, 0, 0, 0}, 0},
    {"N 1 does not fit the size", 73, {1, 0, 0, 0}, 0},
    {"M 4", MOffset, {4, 0, 0, 0}, 0},
    {"M -1", MOffset, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
    {"M huge", MOffset, {0xFF, 0xFF, 0xFF, 0x7F}, 0},
    {"options: length 3", 8, {3, 0}, 0},
    {"options: tandem byte 2", 4, {2}, 0},
    {"options: modulus 0", 69, {0, 0, 0, 0}, 0},
    {"player board -1", Sp0 + 269, {0xFF}, 0},
    {"player colour 4", Sp0 + 270, {4}, 0},
    {"player colour -1", Sp1 + 270, {0xFF}, 0},
    {"player team 5", Sp1 + 271, {5}, 0},
    {"player team -1", Sp0 + 271, {0xFF}, 0},
    {"player seat number 5", Sp1 + 272, {5, 0, 0, 0}, 0},
    {"player state 12", Sp0 + 544, {12}, 0},
    {"player draw offer 5", Sp1 + 545, {5}, 0},
    {"player rating NaN", Sp0 + 280, {0, 0, 0, 0, 0, 0, 0xF8, 0x7F}, 0},
};

std::vector<uint8_t> Beschaedigt(const TDefekt& d) {
    std::vector<uint8_t> bild = FixturBytes();
    if (d.offset != SIZE_MAX) {
        std::copy(d.bytes.begin(), d.bytes.end(), bild.begin() + static_cast<std::ptrdiff_t>(d.offset));
    }
    // A positive delta pads with zero bytes; a negative one cuts the end off, after any overwrite
    // has been done.
    bild.resize(static_cast<size_t>(static_cast<long>(bild.size()) + d.laengeDelta), 0);
    return bild;
}

class PartieDefekt : public testing::TestWithParam<TDefekt> {};

TEST_P(PartieDefekt, IsRefusedWithATextAndLeavesTheRecord) {
    TPartie partie;
    partie.spielerAnzahl = 42;  // marks the record as untouched
    std::string fehler;
    EXPECT_FALSE(PartieAusBild(Beschaedigt(GetParam()), partie, fehler));
    EXPECT_FALSE(fehler.empty());
    TPartie unberuehrt;
    unberuehrt.spielerAnzahl = 42;
    EXPECT_EQ(partie, unberuehrt);
}

// Each text is unique, so replacing every non-alphanumeric character with '_' is enough for a
// valid test name.
INSTANTIATE_TEST_SUITE_P(Faelle, PartieDefekt, testing::ValuesIn(Defekte),
                         [](const testing::TestParamInfo<TDefekt>& info) {
                             std::string n;
                             for (const char* c = info.param.was; *c; ++c) {
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return n;
                         });

// Defekte[7] is "N 3" (3 players would need 87 + 1638 + 135 bytes, not 1314), and Defekte[16] is
// "player colour 4". Players are counted from 1 in the texts.
TEST(PartieDefekt, MessagesSayWhatIsWrong) {
    TPartie p;
    std::string fehler;
    EXPECT_FALSE(PartieAusBild(Beschaedigt(Defekte[7]), p, fehler));
    EXPECT_EQ(fehler, "Partie: 1314 Bytes passen nicht zu 3 Spielern");
    EXPECT_FALSE(PartieAusBild(Beschaedigt(Defekte[16]), p, fehler));
    EXPECT_EQ(fehler, "Spieler 1: Farbe = 4 liegt nicht in 0..3");
}

class PartieDateien : public testing::Test {
  protected:
    test::TempOrdner ordner;
    std::string fehler;
};

TEST_F(PartieDateien, SizeIs87Plus546NPlus45M) {
    TPartie p = FixturPartie();
    p.zuege = TMitschrift{};
    const std::string datei = ordner.datei("zwei.par");
    ASSERT_TRUE(PartieSpeichern(p, datei, fehler)) << fehler;
    // 1179 = 87 + 546 × 2 for two players and no moves.
    EXPECT_EQ(test::DateiBytes(datei).size(), 1179u);
    ASSERT_TRUE(PartieSpeichern(FixturPartie(), datei, fehler));
    EXPECT_EQ(test::DateiBytes(datei), FixturBytes());
    TPartie leer;
    ASSERT_TRUE(PartieSpeichern(leer, datei, fehler));
    EXPECT_EQ(test::DateiBytes(datei).size(), 87u);
    TPartie gelesen;
    ASSERT_TRUE(PartieLaden(gelesen, datei, fehler)) << fehler;
    EXPECT_EQ(gelesen.spielerAnzahl, 0);
}

TEST_F(PartieDateien, EmptyNameWritesNothing) {
    EXPECT_FALSE(PartieSpeichern(FixturPartie(), "", fehler));
    EXPECT_FALSE(fehler.empty());
}

// Each refused save must write nothing, which the check on ordner.namen() confirms at the end.
TEST_F(PartieDateien, RecordsThatCannotBeStoredAreRefused) {
    TPartie p = FixturPartie();
    p.spielerAnzahl = 3;
    EXPECT_FALSE(PartieSpeichern(p, ordner.datei("a.par"), fehler));
    p = FixturPartie();
    p.zuege.anzahl = 2;
    EXPECT_FALSE(PartieSpeichern(p, ordner.datei("a.par"), fehler));
    p = FixturPartie();
    // 128 players are refused, the same count the loader refuses as "N 128".
    p.spieler.resize(128, p.spieler[0]);
    p.spielerAnzahl = 128;
    EXPECT_FALSE(PartieSpeichern(p, ordner.datei("a.par"), fehler));
    // Fields the loader refuses: such a file could never be loaded again.
    p = FixturPartie();
    p.spieler[1].farbe = 4;
    EXPECT_FALSE(PartieSpeichern(p, ordner.datei("a.par"), fehler));
    EXPECT_EQ(fehler, "Spieler 2: Farbe = 4 liegt nicht in 0..3");
    p = FixturPartie();
    p.optionen.Laenge = 3;
    EXPECT_FALSE(PartieSpeichern(p, ordner.datei("a.par"), fehler));
    EXPECT_NE(fehler.find("Laenge"), std::string::npos) << fehler;
    EXPECT_TRUE(ordner.namen().empty());
}

TEST_F(PartieDateien, BadFilesLoadFalseAndStayOnDisk) {
    const std::string datei = ordner.datei("defekt.par");
    // A failed load must neither change the record nor touch the damaged file on disk.
    for (const TDefekt& d : Defekte) {
        const std::vector<uint8_t> bild = Beschaedigt(d);
        test::BytesSchreiben(datei, bild);
        TPartie p = FixturPartie();
        fehler.clear();
        EXPECT_FALSE(PartieLaden(p, datei, fehler)) << d.was;
        EXPECT_FALSE(fehler.empty()) << d.was;
        EXPECT_EQ(p, FixturPartie()) << d.was;
        EXPECT_EQ(test::DateiBytes(datei), bild) << d.was;
    }
    TPartie p;
    EXPECT_FALSE(PartieLaden(p, ordner.datei("fehlt.par"), fehler));
    std::filesystem::create_directory(ordner.datei("ordner.par"));
    EXPECT_FALSE(PartieLaden(p, ordner.datei("ordner.par"), fehler));
    // Neither the missing file nor the folder may have changed the record.
    EXPECT_EQ(p, TPartie{});
    // A named pipe: refused at once rather than waiting for a writer.
    const std::string pipe = ordner.datei("pipe.par");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(test::MitZeitgrenze(5, [&](std::string& f) {
                  TPartie q;
                  return PartieLaden(q, pipe, f);
              }),
              0);
}

// First the target is a folder, and it must stay a folder after the refused save.
TEST_F(PartieDateien, FailedWritesKeepTheOldFile) {
    const std::string verzeichnis = ordner.datei("ordner.par");
    std::filesystem::create_directory(verzeichnis);
    EXPECT_FALSE(PartieSpeichern(FixturPartie(), verzeichnis, fehler));
    EXPECT_TRUE(std::filesystem::is_directory(verzeichnis));

    const std::string datei = ordner.datei("alt.par");
    TPartie alt = FixturPartie();
    alt.zuege = TMitschrift{};
    ASSERT_TRUE(PartieSpeichern(alt, datei, fehler));
    const std::vector<uint8_t> vorher = test::DateiBytes(datei);
    // The new game needs 1314 bytes; the file system takes only 1200.
    EXPECT_EQ(test::MitDateiGrenze(1200, [&](std::string& f) { return PartieSpeichern(FixturPartie(), datei, f); }),
              0);
    EXPECT_EQ(test::DateiBytes(datei), vorher);
    // No half-written file or temporary entry may remain beside the old one.
    EXPECT_EQ(ordner.namen(), (std::vector<std::string>{"alt.par", "ordner.par"}));
    TPartie gelesen;
    ASSERT_TRUE(PartieLaden(gelesen, datei, fehler)) << fehler;
    EXPECT_EQ(gelesen, alt);
}

// The stamp comes from the clock, so only the ranges of the date and time fields are checked.
TEST(PartieAusSpiel, CopiesTheMatchAndStampsTheTime) {
    TTandemBrett spiel = test::Spiel(TSpielOptionen{}, test::Spieler({1, 2, 1, 2}));
    spiel.mitschrift.anzahl = 1;
    spiel.mitschrift.zuege = {FixturPartie().zuege.zuege[0]};
    TPartie p;
    PartieAusSpiel(spiel, p);
    EXPECT_EQ(p.zuege, spiel.mitschrift);
    EXPECT_EQ(p.optionen, spiel.optionen);
    EXPECT_EQ(p.spielerAnzahl, 4);
    EXPECT_EQ(p.spieler, spiel.spieler);
    EXPECT_GE(p.jahr, 2024);
    EXPECT_TRUE(p.monat >= 1 && p.monat <= 12);
    EXPECT_TRUE(p.tag >= 1 && p.tag <= 31);
    EXPECT_LE(p.stunde, 23);
    EXPECT_LE(p.minute, 59);
}

// The match as saved and loaded: the generator set back to the seed start.
TPartie GespeichertUndGeladen(const TTandemBrett& spiel) {
    TPartie p;
    PartieAusSpiel(spiel, p);
    std::vector<uint8_t> bild;
    std::string fehler;
    EXPECT_TRUE(PartieBild(p, bild, fehler)) << fehler;
    TPartie geladen;
    EXPECT_TRUE(PartieAusBild(bild, geladen, fehler)) << fehler;
    return geladen;
}

// Lists board and colour for each player, so two seatings can be compared.
std::vector<int32_t> Sitze(const TTandemBrett& spiel) {
    std::vector<int32_t> s;
    for (const TSpieler& p : spiel.spieler) {
        s.push_back(p.brett);
        s.push_back(p.farbe);
    }
    return s;
}

TEST(SpielAusPartie, RebuildsTheShuffledSeatingAndTheSameRandomLines) {
    TSpielOptionen o;
    o.Durchmischen = true;
    o.StartMischen = true;  // draws after the shuffle show that the generator kept step
    TSpielerListe liste = test::Spieler({1, 2, 1, 2, 1, 2});
    for (size_t i = 0; i < liste.size(); ++i) liste[i].name = "Spieler " + std::to_string(i);
    int verschieden = 0;
    for (uint32_t saat : {11u, 1234u, 98765u, 5555555u}) {
        o.Startwert = saat;
        // x equals Startwert, as after loading, so the loaded options can equal the options of the
        // game before saving.
        o.Zufall.x = saat;
        const TTandemBrett vorher = test::Spiel(o, liste);
        const TPartie partie = GespeichertUndGeladen(vorher);

        TTandemBrett neu;
        // Set to PhaseBeendet first, so the check below shows that SpielAusPartie sets
        // PhaseLaeuft.
        neu.phase = PhaseBeendet;
        SpielAusPartie(neu, partie);
        EXPECT_EQ(neu.spieler, vorher.spieler) << saat;
        EXPECT_EQ(neu.bretter, vorher.bretter) << saat;
        EXPECT_EQ(neu.optionen, vorher.optionen) << saat;  // generator state included
        EXPECT_EQ(neu.phase, PhaseLaeuft);
        EXPECT_EQ(neu.mitschrift, partie.zuege);

        // A rebuild by a new game on the stored list would shuffle it again.
        TTandemBrett neuGemischt;
        neuGemischt.optionen = partie.optionen;
        NeuesSpiel(neuGemischt, partie.spieler);
        if (Sitze(neuGemischt) != Sitze(vorher) || neuGemischt.bretter != vorher.bretter)
            ++verschieden;
    }
    EXPECT_GT(verschieden, 0) << "a second shuffle should have seated someone elsewhere";
}

// Without Durchmischen only the random lines draw, and the rebuild must leave the generator where
// the new game left it.
TEST(SpielAusPartie, WithoutShuffleTheGeneratorIsUntouched) {
    TSpielOptionen o;
    o.StartMischen = true;
    o.Startwert = 777;
    o.Zufall.x = 777;
    const TTandemBrett vorher = test::Spiel(o, test::Spieler({1, 2, 2, 1}));
    TTandemBrett neu;
    SpielAusPartie(neu, GespeichertUndGeladen(vorher));
    EXPECT_EQ(neu.bretter, vorher.bretter);
    EXPECT_EQ(neu.spieler, vorher.spieler);
    EXPECT_EQ(neu.optionen.Zufall, vorher.optionen.Zufall);
}

}  // namespace
}  // namespace zorvan
