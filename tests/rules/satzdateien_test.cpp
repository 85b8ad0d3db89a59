/*
 * Checks the binary record files: program options, game settings, player profiles and game
 * announcements. Each record is compared against a byte image built by hand with TBytes, read back
 * into an equal value, and refused with a message on bad fields, with the target left as it was.
 * The fixture tests cover missing files, directories, named pipes, symbolic links, file rights and
 * a write that stops part way. Names in memory are UTF-8, while the expected images carry them as
 * Windows-1252 bytes.
 */
#include "rules/satzdateien.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sys/stat.h>

#include "dateitest.h"
#include "util/cp1252.h"

namespace zorvan {
namespace {

using test::TBytes;

// The "option" defaults as the record table gives them, byte by byte.
std::vector<uint8_t> OptionStandardLiteral() {
    // The name text fills the image up to offset 256, so the 21 one-byte options start there:
    // language at 256, design at 257, markings at 258, boards per tab at 259.
    TBytes b;
    b.text("Spieler1");
    // language, design, markings, boards per tab, full screen, info left,
    // evaluation hidden, time in menu, clock at edge, clock at board, piece
    // simulation, own tab, mark last move, possible moves, sounds, voice,
    // autosave, short notation, safe computer, spectator, jump to board
    for (int w : {0, 2, 1, 2, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1}) b.u8(w);
    return b.v;
}

// The name and code are held as UTF-8 here; JoergLiteral expects the same name as single
// Windows-1252 bytes, so the round trip also checks the conversion.
TSpielerProfil Joerg() {
    TSpielerProfil p;
    p.name = "Jörg Ärmel";
    p.code = "a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P6";
    p.spiele = 17;
    p.wertung = 1234.5;
    return p;
}

std::vector<uint8_t> JoergLiteral() {
    TBytes b;
    b.text("J\xF6rg \xC4rmel").text("a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P6");
    // The two text fields take 512 bytes, so the game count sits at offset 512, then four zero
    // bytes, and the rating double at 520. That makes 528 bytes per profile.
    b.i32(17).null(4);
    // 1234.5 as an IEEE double, little-endian
    for (int w : {0x00, 0x00, 0x00, 0x00, 0x00, 0x4A, 0x93, 0x40}) b.u8(w);
    return b.v;
}

THochladeSpiel Ankuendigung() {
    THochladeSpiel h;
    h.adresse = "203.0.113.7";
    h.passwort = true;
    h.spielerJetzt = 3;
    h.spielerMaximal = 8;
    h.tandem = true;
    h.viererschach = false;
    h.spielName = "Jörgs Spiel";
    h.tag = 12;
    h.monat = 12;
    h.jahr = 2026;
    h.stunde = 22;
    h.minute = 59;
    h.code = std::string(32, 'Z');
    h.bedenkzeit = 300;
    return h;
}

// Offsets this layout gives: version 0, address 4, password flag 260, player counts 264 and 268,
// tandem 272, four-player 273, name 274, day 530, month 531, year 532, hour 534, minute 535, code
// 536, thinking time 792, 796 bytes in all.
std::vector<uint8_t> AnkuendigungLiteral() {
    TBytes b;
    b.i32(3).text("203.0.113.7").u8(1).null(3).i32(3).i32(8).u8(1).u8(0);
    b.text("J\xF6rgs Spiel").u8(12).u8(12).u16(2026).u8(22).u8(59);
    b.text(std::string(32, 'Z')).i32(300);
    return b.v;
}

TEST(Satzbilder, OptionDefaultsImageMatchesTheTable) {
    const std::vector<uint8_t> bild = ProgrammOptionenBild(TProgrammOptionen{});
    EXPECT_EQ(bild.size(), ProgrammOptionenGroesse);
    EXPECT_EQ(bild, OptionStandardLiteral());
}

// One image is checked both ways, written from the value and parsed back to it.
TEST(Satzbilder, ProfileImageMatchesTheTable) {
    const std::vector<uint8_t> bild = ProfilBild(Joerg());
    EXPECT_EQ(bild.size(), ProfilGroesse);
    EXPECT_EQ(bild, JoergLiteral());
    TSpielerProfil p;
    std::string fehler;
    ASSERT_TRUE(ProfilAusBild(JoergLiteral(), p, fehler)) << fehler;
    EXPECT_EQ(p, Joerg());
}

TEST(Satzbilder, AnnouncementImageMatchesTheTable) {
    const std::vector<uint8_t> bild = HochladeSpielBild(Ankuendigung());
    EXPECT_EQ(bild.size(), HochladeSpielGroesse);
    EXPECT_EQ(bild, AnkuendigungLiteral());
}

TEST(Profile, InitAndAppend) {
    TSpielerProfil p;
    p.name = "x";
    p.spiele = 4;
    p.wertung = 5.0;
    ProfilInit(p);
    // ProfilInit clears the name, code and game count and sets the rating to 1000, whatever was in
    // them before.
    EXPECT_EQ(p, (TSpielerProfil{"", "", 0, 1000.0}));
    TProfile liste;
    // ProfilAnhaengen returns the index the new profile got: 0 in the empty list, then 1.
    EXPECT_EQ(ProfilAnhaengen(liste, Joerg()), 0);
    EXPECT_EQ(ProfilAnhaengen(liste, p), 1);
    EXPECT_EQ(liste[0], Joerg());
}

TEST(HochladeSpiel, CopyCarriesEveryField) {
    THochladeSpiel kopie;
    HochladeSpielKopieren(kopie, Ankuendigung());
    EXPECT_EQ(kopie, Ankuendigung());
}

class Satzdateien : public testing::Test {
  protected:
    test::TempOrdner ordner;
    std::string fehler;
};

TEST_F(Satzdateien, OptionRoundTripAndShortFileGivesDefaults) {
    TProgrammOptionen o;
    o.spielerName = "Ünal";
    o.sprache = 1;
    o.kurzeNotation = true;
    const std::string datei = ordner.datei("option");
    ASSERT_TRUE(OptionDateiSchreiben(o, datei, fehler)) << fehler;
    EXPECT_EQ(test::DateiBytes(datei).size(), ProgrammOptionenGroesse);
    TProgrammOptionen gelesen;
    ASSERT_TRUE(OptionDateiLesen(gelesen, datei, fehler)) << fehler;
    EXPECT_EQ(gelesen, o);

    // A file of 100 bytes: the defaults, and true.
    test::BytesSchreiben(datei, std::vector<uint8_t>(100, 1));
    // Only 100 bytes cannot hold a whole record, so the reader gives the defaults and still
    // reports success, whatever those bytes were.
    ASSERT_TRUE(OptionDateiLesen(gelesen, datei, fehler));
    EXPECT_EQ(gelesen, TProgrammOptionen{});
}

TEST_F(Satzdateien, OptionOutOfRangeIsRefused) {
    const std::string datei = ordner.datei("option");
    // Each case spoils one byte of the default image: language 2, design 8, and boards per tab 0
    // or 5. The name set beforehand must survive each refusal.
    for (auto [offset, wert] : {std::pair{256, 2}, {257, 8}, {259, 0}, {259, 5}}) {
        std::vector<uint8_t> bild = OptionStandardLiteral();
        bild[static_cast<size_t>(offset)] = static_cast<uint8_t>(wert);
        test::BytesSchreiben(datei, bild);
        TProgrammOptionen o;
        o.spielerName = "bleibt";
        fehler.clear();
        EXPECT_FALSE(OptionDateiLesen(o, datei, fehler)) << offset;
        EXPECT_FALSE(fehler.empty());
        EXPECT_EQ(o.spielerName, "bleibt");
    }
}

TEST_F(Satzdateien, EinstellungRoundTripShortFileAndBadField) {
    TSpielOptionen o;
    o.Viererschach = true;
    o.Laenge = 12;
    o.Zufall.x = 99;
    const std::string datei = ordner.datei("einstellung");
    ASSERT_TRUE(EinstellungDateiSchreiben(o, datei, fehler)) << fehler;
    const std::vector<uint8_t> bild = test::DateiBytes(datei);
    // The file must hold exactly the bytes SpielOptionenSchreiben produces, with nothing added
    // around them.
    const TSpielOptionenBild erwartet = SpielOptionenSchreiben(o);
    EXPECT_EQ(bild, std::vector<uint8_t>(erwartet.begin(), erwartet.end()));
    TSpielOptionen gelesen;
    ASSERT_TRUE(EinstellungDateiLesen(gelesen, datei, fehler)) << fehler;
    EXPECT_EQ(gelesen, o);

    // A short file gives the standard settings and true, as with the option file.
    test::BytesSchreiben(datei, std::vector<uint8_t>(50, 0));
    ASSERT_TRUE(EinstellungDateiLesen(gelesen, datei, fehler));
    EXPECT_EQ(gelesen, SpielOptionenStandard());

    std::vector<uint8_t> schlecht = bild;
    // A length of 40 is refused, and the message must name the field. The settings read earlier
    // must stay untouched.
    schlecht[optionen_offset::Laenge] = 40;
    test::BytesSchreiben(datei, schlecht);
    gelesen = o;
    EXPECT_FALSE(EinstellungDateiLesen(gelesen, datei, fehler));
    EXPECT_NE(fehler.find("Laenge"), std::string::npos) << fehler;
    EXPECT_EQ(gelesen, o);
}

TEST_F(Satzdateien, ProfileFileSizes) {
    const std::string datei = ordner.datei("profile");
    TSpielerProfil zweiter = Joerg();
    zweiter.name = "Zweiter";
    const TProfile vorher(5, TSpielerProfil{});

    // 1056 bytes: exactly two profiles, whatever the list held before.
    ASSERT_TRUE(ProfileSchreiben({Joerg(), zweiter}, datei, fehler)) << fehler;
    // Two profiles of 528 bytes each give 1056. The list given to the reader held five, so the
    // read replaces it rather than appending.
    EXPECT_EQ(test::DateiBytes(datei).size(), 1056u);
    TProfile liste = vorher;
    fehler = "Notiz eines früheren Aufrufs";
    ASSERT_TRUE(ProfileLesen(liste, datei, fehler)) << fehler;
    EXPECT_EQ(liste, (TProfile{Joerg(), zweiter}));
    EXPECT_EQ(fehler, "") << "a clean read leaves no note";

    // An empty list gives an empty file; an empty file leaves the list.
    ASSERT_TRUE(ProfileSchreiben({}, datei, fehler));
    EXPECT_TRUE(test::DateiBytes(datei).empty());
    liste = vorher;
    EXPECT_TRUE(ProfileLesen(liste, datei, fehler));
    EXPECT_EQ(liste, vorher);

    // Ending inside the third record: the two whole profiles before it count.
    std::vector<uint8_t> bild = JoergLiteral();
    // Two whole copies (1056 bytes) and then 100 stray bytes: the reader keeps the two and names
    // record 3 in its note, yet still returns true.
    bild.insert(bild.end(), bild.begin(), bild.end());
    bild.insert(bild.end(), 100, 7);
    test::BytesSchreiben(datei, bild);
    liste = vorher;
    fehler.clear();
    EXPECT_TRUE(ProfileLesen(liste, datei, fehler));
    EXPECT_EQ(liste, (TProfile{Joerg(), Joerg()}));
    EXPECT_NE(fehler.find("Profil 3"), std::string::npos) << fehler;

    // Only a partial record: nothing whole to read, the list stays.
    test::BytesSchreiben(datei, std::vector<uint8_t>(100, 0));
    // 100 bytes are less than one 528-byte record.
    liste = vorher;
    EXPECT_TRUE(ProfileLesen(liste, datei, fehler));
    EXPECT_EQ(liste, vorher);
    EXPECT_NE(fehler.find("bleibt, wie sie war"), std::string::npos) << fehler;
}

// Every Windows-1252 character, the five undefined bytes' and the control
// characters among them, up to the full 255, reads back as written.
TEST_F(Satzdateien, ProfileNamesOfEveryWindows1252CharacterReadBackExactly) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    TProfile liste(2, Joerg());
    // The first name holds bytes 0 to 254 and the second bytes 1 to 255, so together they cover
    // all 256 values, each 255 long.
    liste[0].name = Cp1252ZuUtf8(bytes.substr(0, 255));
    liste[1].name = Cp1252ZuUtf8(bytes.substr(1, 255));
    const std::string datei = ordner.datei("profile");
    ASSERT_TRUE(ProfileSchreiben(liste, datei, fehler)) << fehler;
    TProfile gelesen;
    ASSERT_TRUE(ProfileLesen(gelesen, datei, fehler)) << fehler;
    EXPECT_EQ(gelesen, liste);
}

TEST_F(Satzdateien, ProfileWithBadFieldsAreRefused) {
    const std::string datei = ordner.datei("profile");
    struct TFall {
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    const TFall faelle[] = {
        {512, {0xFF, 0xFF, 0xFF, 0xFF}},                          // games -1
        {520, {0, 0, 0, 0, 0, 0, 0xF8, 0x7F}},                    // rating NaN
        {520, {0, 0, 0, 0, 0, 0, 0xF0, 0x7F}},                    // rating infinite
    };
    for (const TFall& f : faelle) {
        std::vector<uint8_t> bild = JoergLiteral();
        const std::vector<uint8_t> gut = bild;
        std::copy(f.bytes.begin(), f.bytes.end(), bild.begin() + static_cast<std::ptrdiff_t>(f.offset));
        // The good copy goes in front, so the damaged record is the second. The message must say
        // "Profil 2", and the first good record must not reach the list either.
        bild.insert(bild.begin(), gut.begin(), gut.end());  // the bad one is the second
        test::BytesSchreiben(datei, bild);
        TProfile liste(1);
        fehler.clear();
        EXPECT_FALSE(ProfileLesen(liste, datei, fehler)) << f.offset;
        EXPECT_NE(fehler.find("Profil 2"), std::string::npos) << fehler;
        EXPECT_EQ(liste, TProfile(1));
    }
}

TEST_F(Satzdateien, AnnouncementExactly796BytesVersion3) {
    const std::string datei = ordner.datei(std::string(32, 'Z'));
    ASSERT_TRUE(HochladeSpielSchreiben(Ankuendigung(), datei, fehler)) << fehler;
    const std::vector<uint8_t> bild = test::DateiBytes(datei);
    ASSERT_EQ(bild.size(), 796u);
    // The first byte of the version field is 3.
    EXPECT_EQ(bild[0], 3);
    THochladeSpiel gelesen;
    ASSERT_TRUE(HochladeSpielLesen(gelesen, datei, fehler)) << fehler;
    EXPECT_EQ(gelesen, Ankuendigung());

    // The version is not examined.
    std::vector<uint8_t> andere = bild;
    // A foreign version number is read as it stands and stored in the record.
    andere[0] = 7;
    test::BytesSchreiben(datei, andere);
    ASSERT_TRUE(HochladeSpielLesen(gelesen, datei, fehler)) << fehler;
    EXPECT_EQ(gelesen.version, 7);
}

TEST_F(Satzdateien, ForeignAnnouncementsAreChecked) {
    const std::string datei = ordner.datei("fremd");
    struct TFall {
        const char* was;
        size_t offset;
        std::vector<uint8_t> bytes;
        size_t laenge;
    };
    const TFall faelle[] = {
        {"one byte short", 0, {}, 795},
        {"empty", 0, {}, 0},
        {"password flag 2", 260, {2}, 796},
        {"players -1", 264, {0xFF, 0xFF, 0xFF, 0xFF}, 796},
        {"maximum 100000", 268, {0xA0, 0x86, 0x01, 0x00}, 796},
        {"maximum 257", 268, {0x01, 0x01, 0x00, 0x00}, 796},
        {"players 257", 264, {0x01, 0x01, 0x00, 0x00}, 796},
        {"tandem flag 9", 272, {9}, 796},
        {"day 0", 530, {0}, 796},
        {"month 13", 531, {13}, 796},
        {"hour 24", 534, {24}, 796},
        {"minute 60", 535, {60}, 796},
        {"thinking time -5", 792, {0xFB, 0xFF, 0xFF, 0xFF}, 796},
    };
    for (const TFall& f : faelle) {
        std::vector<uint8_t> bild = AnkuendigungLiteral();
        std::copy(f.bytes.begin(), f.bytes.end(), bild.begin() + static_cast<std::ptrdiff_t>(f.offset));
        // Resizing after the copy also builds the short and empty files. Each case must fail,
        // leave a message and keep the game name set beforehand.
        bild.resize(f.laenge);
        test::BytesSchreiben(datei, bild);
        THochladeSpiel h;
        h.spielName = "bleibt";
        fehler.clear();
        EXPECT_FALSE(HochladeSpielLesen(h, datei, fehler)) << f.was;
        EXPECT_FALSE(fehler.empty()) << f.was;
        EXPECT_EQ(h.spielName, "bleibt") << f.was;
    }
}

TEST_F(Satzdateien, AnnouncementOfTheLargestHostPanelGameIsRead) {
    // The host panel allows 256 players; a reader that stopped at 255 would
    // hide the largest games from every list.
    const std::string datei = ordner.datei("gross");
    std::vector<uint8_t> bild = AnkuendigungLiteral();
    // Little-endian 256, written into both the current and the maximum player count at offsets 264
    // and 268.
    const std::vector<uint8_t> zweihundertsechsundfuenfzig{0x00, 0x01, 0x00, 0x00};
    std::copy(zweihundertsechsundfuenfzig.begin(), zweihundertsechsundfuenfzig.end(), bild.begin() + 264);
    std::copy(zweihundertsechsundfuenfzig.begin(), zweihundertsechsundfuenfzig.end(), bild.begin() + 268);
    test::BytesSchreiben(datei, bild);
    THochladeSpiel h;
    ASSERT_TRUE(HochladeSpielLesen(h, datei, fehler)) << fehler;
    EXPECT_EQ(h.spielerJetzt, 256);
    EXPECT_EQ(h.spielerMaximal, 256);
}

TEST_F(Satzdateien, MissingFileOrDirectoryReadsFalseAndLeavesTheRecord) {
    const std::string fehlt = ordner.datei("fehlt");
    const std::string verzeichnis = ordner.datei("verzeichnis");
    // The same readers are run on a path that does not exist and on a path that is a directory.
    // All four must return false and change nothing.
    std::filesystem::create_directory(verzeichnis);
    for (const std::string& datei : {fehlt, verzeichnis}) {
        TProgrammOptionen o;
        o.spielerName = "bleibt";
        TSpielOptionen s;
        s.Laenge = 5;
        TProfile liste(3);
        THochladeSpiel h;
        h.code = "bleibt";
        fehler.clear();
        EXPECT_FALSE(OptionDateiLesen(o, datei, fehler));
        EXPECT_FALSE(fehler.empty());
        EXPECT_FALSE(EinstellungDateiLesen(s, datei, fehler));
        EXPECT_FALSE(ProfileLesen(liste, datei, fehler));
        EXPECT_FALSE(HochladeSpielLesen(h, datei, fehler));
        EXPECT_EQ(o.spielerName, "bleibt");
        EXPECT_EQ(s.Laenge, 5);
        EXPECT_EQ(liste.size(), 3u);
        EXPECT_EQ(h.code, "bleibt");
    }
}

TEST_F(Satzdateien, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    const std::string pipe = ordner.datei("option");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading waits for a writer; a reader must not hang on
    // a settings file that is no file.
    EXPECT_EQ(test::MitZeitgrenze(5, [&](std::string& f) {
                  // Both a fixed-size reader and the profile list reader are tried on the pipe
                  // under a five-second limit.
                  TProgrammOptionen o;
                  return OptionDateiLesen(o, pipe, f);
              }),
              0);
    EXPECT_EQ(test::MitZeitgrenze(5, [&](std::string& f) {
                  TProfile liste;
                  return ProfileLesen(liste, pipe, f);
              }),
              0);
}

TEST_F(Satzdateien, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsRights) {
    const std::string datei = ordner.datei("option");
    const auto rechte = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(datei.c_str(), &st), 0);
        return st.st_mode & 07777;
    };
    // With umask 077 a newly created file must come out as 0600. The old mask is restored before
    // any assertion can end the test.
    const mode_t vorher = ::umask(077);
    const bool ok = OptionDateiSchreiben(TProgrammOptionen{}, datei, fehler);
    ::umask(vorher);
    ASSERT_TRUE(ok) << fehler;
    EXPECT_EQ(rechte(), 0600u);
    // Rights set by hand must survive a rewrite of the same file.
    ASSERT_EQ(::chmod(datei.c_str(), 0640), 0);
    ASSERT_TRUE(OptionDateiSchreiben(TProgrammOptionen{}, datei, fehler)) << fehler;
    EXPECT_EQ(rechte(), 0640u);
}

TEST_F(Satzdateien, AWriteGoesThroughASymbolicLink) {
    // Settings kept elsewhere and linked in: the link stays, its file changes.
    const std::string echt = ordner.datei("echt");
    const std::string link = ordner.datei("profile");
    test::BytesSchreiben(echt, {1, 2, 3});
    // The link target is relative, so it resolves inside the temporary folder.
    std::filesystem::create_symlink("echt", link);
    ASSERT_TRUE(ProfileSchreiben({Joerg()}, link, fehler)) << fehler;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(test::DateiBytes(echt), JoergLiteral());
    // Only the two names remain: the write leaves no other file in the folder, and the link is not
    // replaced by a plain file.
    EXPECT_EQ(ordner.namen(), (std::vector<std::string>{"echt", "profile"}));
}

TEST_F(Satzdateien, WritersNeverDestroyWhatWasThere) {
    // A directory in place of the file.
    const std::string verzeichnis = ordner.datei("option");
    // A directory with content of its own stands where the option file should be. The writer must
    // fail and leave both the directory and its file as they were.
    std::filesystem::create_directory(verzeichnis);
    test::BytesSchreiben(ordner.datei("option/inhalt"), {1, 2, 3});
    fehler.clear();
    EXPECT_FALSE(OptionDateiSchreiben(TProgrammOptionen{}, verzeichnis, fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_TRUE(std::filesystem::is_directory(verzeichnis));
    EXPECT_EQ(test::DateiBytes(ordner.datei("option/inhalt")), (std::vector<uint8_t>{1, 2, 3}));

    // An empty name writes nothing.
    EXPECT_FALSE(ProfileSchreiben({Joerg()}, "", fehler));

    // A write that fails part way: the old profile file stays whole.
    const std::string datei = ordner.datei("profile");
    ASSERT_TRUE(ProfileSchreiben({Joerg()}, datei, fehler));
    const std::vector<uint8_t> alt = test::DateiBytes(datei);
    // Twenty profiles make 10560 bytes, far more than the 1000 the limit lets through.
    const TProfile viele(20, Joerg());
    EXPECT_EQ(test::MitDateiGrenze(1000, [&](std::string& f) { return ProfileSchreiben(viele, datei, f); }),
              0);
    EXPECT_EQ(test::DateiBytes(datei), alt);
    // After the failed write, no leftover file may remain beside the two expected names.
    EXPECT_EQ(ordner.namen(), (std::vector<std::string>{"option", "profile"}));
}

}  // namespace
}  // namespace zorvan
