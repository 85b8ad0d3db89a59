/*
 * Tests the message builders, the readers and ZugCode/ZugLesen for the line-based wire format: a
 * keyword, then one value per line, each ended by CR. Builders are checked against exact bytes and
 * against stripping CR and LF out of texts. NachrichtBauen fits the lines to each command's table
 * entry. Readers fall back to defaults for unreadable lines, and the chat text is limited to 256
 * characters. Built messages are also read back, and out-of-range move fields are refused without
 * touching the target move.
 */
#include "protocol/nachrichten.h"

#include <gtest/gtest.h>

#include "nachrichttest.h"
#include "protocol/zugnachricht.h"
#include "rules/spiel.h"

namespace zorvan {
namespace {

const char* const Code = "AbCdEfGhIjKlMnOpQrStUvWxYz012345";

// Starts from ZugInit's defaults and makes a board move, so fields not set here keep the defaults
// that the -1 promotion and other-board lines in the expected bytes reflect.
TZug Zug(int8_t art, int32_t spieler, TZugFeld von, TZugFeld nach) {
    TZug z;
    ZugInit(z);
    z.art = art;
    z.spieler = spieler;
    z.typ = ZugArtBrett;
    z.von = von;
    z.nach = nach;
    return z;
}

TEST(Nachrichten, BuildersWriteTheseBytes) {
    TLobbySpieler eintrag;
    eintrag.benutzt = true;
    eintrag.name = "Anna";
    eintrag.bereit = true;
    eintrag.id = 2;
    eintrag.team = 3;
    eintrag.wertung = 1234.5;
    eintrag.code = Code;
    eintrag.reihenfolge = 2000;

    // e2-e4 on a board 8 wide: column e is x = 8 - 1 - 4 = 3.
    const TZug e2e4 = Zug(Bauer, 0, {0, 3, 1, false}, {0, 3, 3, false});
    // A promotion also fills the other-board fields, so all four trailing lines are checked with
    // real values.
    TZug umwandlung = Zug(Bauer, 1, {0, 3, 6, false}, {0, 3, 7, false});
    umwandlung.umwandlungsArt = Dame;
    umwandlung.anderesBrett = 1;
    umwandlung.anderesX = 5;
    umwandlung.anderesY = 0;
    // A drop has typ ZugArtEinsetzen, and its from field's flag true is written as 1.
    TZug einsetzen = Zug(Springer, 2, {1, 1, 1, true}, {1, 4, 4, false});
    einsetzen.typ = ZugArtEinsetzen;

    struct Fall {
        std::string gebaut;
        std::string erwartet;
    };
    // In the MOVE bytes, lines follow the order typ, player, kind, from as board, x, y, flag, then
    // to in the same form, promotion kind and the other board, x and y: fifteen in all. Texts go
    // out one byte per character, so the two UTF-8 bytes of ü become the single byte 0xFC. For a
    // resignation the argument line is written empty.
    const Fall faelle[] = {
        {AuthBauen(AuthPasswortNoetig), "AUTH\r0\r"},
        {OutBauen(OutNameVergeben), "OUT\r5\r"},
        {GoBauen(), "GO\r"},
        {PwBauen("Gkfliqtw", "Anna"), "PW\rGkfliqtw\r3\r\rAnna\r"},
        {NameBauen(-1, "Jürgen"), "NAME\r-1\rJ\xFCrgen\r"},
        {NameBauen(4, ""), "NAME\r4\r\r"},
        {RdyBauen(eintrag), std::string("RDY\r1\r2\r3\r1234.5\r") + Code + "\r0\r\r2000\r"},
        {SayBauen("Hallo", SagerClient, 0, -1), "SAY\rHallo\r-1\r0\r-1\r"},
        {SayBauen("5...", SagerSystem, 0, -1), "SAY\r5...\r-3\r0\r-1\r"},
        {LeavBauen(Code), std::string("LEAV\r") + Code + "\r"},
        {ActBauen(-1, 3, AktionAufgabe, 0), "ACT\r-1\r3\r1\r\r"},
        {ActBauen(-1, 0, AktionRemis, 2), "ACT\r-1\r0\r0\r2\r"},
        {ActBauen(-1, 2, AktionWeitergabe, 17), "ACT\r-1\r2\r3\r17\r"},
        {ActBauen(-1, 2, AktionWeitergabe, -1), "ACT\r-1\r2\r3\r-1\r"},
        {ZugCode(e2e4), "MOVE\r0\r0\r1\r0\r3\r1\r0\r0\r3\r3\r0\r-1\r-1\r-1\r-1\r"},
        // The promotion kind comes before the other board.
        {ZugCode(umwandlung), "MOVE\r0\r1\r1\r0\r3\r6\r0\r0\r3\r7\r0\r4\r1\r5\r0\r"},
        {ZugCode(einsetzen), "MOVE\r1\r2\r2\r1\r1\r1\r1\r1\r4\r4\r0\r-1\r-1\r-1\r-1\r"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.gebaut, f.erwartet);
}

// A chat text or name holding CR or LF would otherwise become a line of its
// own and could forge a whole message for every receiver.
TEST(Nachrichten, TextsCannotForgeLines) {
    // CR and LF are removed, not replaced, so "Hallo\rGO\r\n" becomes "HalloGO". zeileSetzen takes
    // a line number counting from 1 and strips them too.
    EXPECT_EQ(SayBauen("Hallo\rGO\r\n", SagerClient, 0, -1), "SAY\rHalloGO\r-1\r0\r-1\r");
    EXPECT_EQ(NameBauen(-1, "A\nOUT\r0"), "NAME\r-1\rAOUT0\r");
    EXPECT_EQ(PwBauen("a\rb", "c\nd"), "PW\rab\r3\r\rcd\r");
    TNachricht n{BefehlNAME, {"1", "x\ry"}};
    EXPECT_EQ(NachrichtBauen(n), "NAME\r1\rxy\r");
    n.zeileSetzen(2, "u\nv");
    EXPECT_EQ(n.zeilen[1], "uv");
}

TEST(Nachrichten, NachrichtBauenTakesTheLineCountFromTheTable) {
    // Missing lines are padded with empty ones, and surplus lines are dropped, to the table's
    // count: SAY gets four, AUTH one. An unknown command builds nothing.
    EXPECT_EQ(NachrichtBauen({BefehlSAY, {"Hallo", "2"}}), "SAY\rHallo\r2\r\r\r");
    EXPECT_EQ(NachrichtBauen({BefehlAUTH, {"1", "zu viel"}}), "AUTH\r1\r");
    EXPECT_EQ(NachrichtBauen({BefehlGO, {}}), "GO\r");
    EXPECT_EQ(NachrichtBauen({BefehlUnbekannt, {"x"}}), "");
    for (uint8_t nummer = 0; nummer < Befehle.size(); ++nummer) {
        EXPECT_EQ(BefehlSuchen(Befehle[nummer].wort), nummer);
    }
    // BefehlSuchen matches the keyword exactly, so casing is left to the framing.
    EXPECT_EQ(BefehlSuchen("say"), BefehlUnbekannt);  // upper-cased by the framing only
    EXPECT_EQ(BefehlSuchen("HELLO"), BefehlUnbekannt);
}

TEST(Nachrichten, ReadersGiveTheDefaultsForUnreadableLines) {
    // An unreadable SAY gives sender -2, area 0 and target -1. ACT gives -1 in every field unless
    // the action itself reads.
    const TNachricht muell4{BefehlSAY, {"", "x", "y", "z"}};
    EXPECT_EQ(SayLesen(muell4), (TChatZeile{"", -2, 0, -1}));
    EXPECT_EQ(AktionLesen({BefehlACT, {"a", "b", "c", "d"}}), (TAktion{-1, -1, -1, -1}));
    // A pass whose argument does not read names no piece: -1 would pass the whole hand.
    EXPECT_EQ(AktionLesen({BefehlACT, {"1", "2", "3", "x"}}),
              (TAktion{1, 2, AktionWeitergabe, WeitergabeUnlesbar}));
    EXPECT_EQ(AktionLesen({BefehlACT, {"1", "2", "3", ""}}),
              (TAktion{1, 2, AktionWeitergabe, WeitergabeUnlesbar}));
    EXPECT_EQ(CodeLesen({BefehlOUT, {"fünf"}}), -1);
    EXPECT_EQ(NameLesen({BefehlNAME, {"x", "Bob"}}), (TNamensMeldung{-1, "Bob"}));
    // An unreadable version becomes 1, while the name is still taken.
    const TAnmeldung pw = PwLesen({BefehlPW, {"geheim", "drei", "", "Anna"}});
    EXPECT_EQ(pw.version, 1);
    EXPECT_EQ(pw.name, "Anna");

    TLobbySpieler e;
    e.name = "bleibt";
    e.reserviert = "";
    // Unreadable RDY lines reset the fields it reads to defaults, while name and reserviert, which
    // RDY does not fill, stay as they were.
    RdyLesen({BefehlRDY, {"ja", "x", "x", "x", "", "x", "egal", "x"}}, e);
    EXPECT_FALSE(e.bereit);
    EXPECT_EQ(e.id, -1);
    EXPECT_EQ(e.team, 1);
    EXPECT_EQ(e.wertung, 1000.0);
    EXPECT_EQ(e.code, "");
    EXPECT_FALSE(e.zuschauer);
    EXPECT_EQ(e.reihenfolge, -1);
    EXPECT_EQ(e.name, "bleibt");
    EXPECT_EQ(e.reserviert, "");

    TZug zug;
    std::string fehler;
    // Fifteen unreadable lines are still accepted. The result equals a freshly initialised move
    // except that kind and typ become 0.
    ASSERT_TRUE(ZugLesen({BefehlMOVE, std::vector<std::string>(15, "?")}, zug, fehler));
    TZug leer;
    ZugInit(leer);
    leer.art = 0;
    leer.typ = 0;
    EXPECT_EQ(zug, leer);
}

// A chat text is read at most as long as the chat input takes, 256
// characters: one wire byte is one character, whatever its UTF-8 length.
TEST(Nachrichten, ChatTextIsReadAtMostAsLongAsTheChatInput) {
    const auto mal = [](const std::string& zeichen, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += zeichen;
        return text;
    };
    const struct {
        const char* fall;
        std::string leitung;
        std::string text;
    } faelle[] = {
        {"255 characters", std::string(255, 'a'), std::string(255, 'a')},
        {"256 characters", std::string(256, 'a'), std::string(256, 'a')},
        {"257 characters", std::string(257, 'a'), std::string(256, 'a')},
        {"60,000 characters", std::string(60000, 'a'), std::string(256, 'a')},
        {"300 of two UTF-8 bytes", std::string(300, '\xE9'), mal("é", 256)},
        {"300 of three UTF-8 bytes", std::string(300, '\x80'), mal("€", 256)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const TChatZeile zeile = SayLesen({BefehlSAY, {f.leitung, "4", "1", "2"}});
        // Comparing sizes first shows a length mismatch without printing strings thousands of
        // bytes long.
        EXPECT_EQ(zeile.text.size(), f.text.size());
        EXPECT_TRUE(zeile.text == f.text);
        EXPECT_EQ(zeile.sender, 4);
        EXPECT_EQ(zeile.bereich, 1);
        EXPECT_EQ(zeile.ziel, 2);
    }
}

TEST(Nachrichten, BuiltMessagesReadBack) {
    TLobbySpieler e;
    e.bereit = true;
    e.id = 5;
    e.team = 4;
    e.wertung = 987.625;
    e.code = Code;
    e.zuschauer = true;
    e.reihenfolge = 3000;
    TLobbySpieler gelesen;
    RdyLesen(Zerlegt(RdyBauen(e)), gelesen);
    EXPECT_EQ(gelesen, e);

    EXPECT_EQ(SayLesen(Zerlegt(SayBauen("Grüße", 3, 1, 2))), (TChatZeile{"Grüße", 3, 1, 2}));
    EXPECT_EQ(AktionLesen(Zerlegt(ActBauen(-1, 4, AktionPause, 2))), (TAktion{-1, 4, 2, 2}));
    // The resignation's argument 7 is not written, so it reads back as -1, while a pass keeps its
    // -1.
    EXPECT_EQ(AktionLesen(Zerlegt(ActBauen(-1, 4, AktionAufgabe, 7))), (TAktion{-1, 4, 1, -1}));
    EXPECT_EQ(AktionLesen(Zerlegt(ActBauen(-1, 4, AktionWeitergabe, -1))), (TAktion{-1, 4, 3, -1}));
    EXPECT_EQ(NameLesen(Zerlegt(NameBauen(7, "Zoë"))), (TNamensMeldung{7, "Zoë"}));
    EXPECT_EQ(LeavLesen(Zerlegt(LeavBauen(Code))), Code);
    EXPECT_EQ(CodeLesen(Zerlegt(AuthBauen(AuthOhnePasswort))), 2);
    const TAnmeldung pw = PwLesen(Zerlegt(PwBauen("Gkfliqtw", "Jürgen")));
    EXPECT_EQ(pw, (TAnmeldung{"Gkfliqtw", 3, "Jürgen", 6}));

    // The player and board values sit at the edges of their field widths and the other-board x and
    // y at the int32 limits, so the round trip checks each field is neither narrowed nor
    // sign-flipped.
    TZug z = Zug(Koenig, 126, {126, 15, 15, false}, {-1, 0, 0, true});
    z.typ = ZugArtZauber;
    z.umwandlungsArt = 4;
    z.anderesBrett = -128;
    z.anderesX = 2147483647;
    z.anderesY = -2147483647 - 1;
    TZug zurueck;
    std::string fehler;
    ASSERT_TRUE(ZugLesen(Zerlegt(ZugCode(z)), zurueck, fehler)) << fehler;
    EXPECT_EQ(zurueck, z);
}

// Taking the low byte would turn board 256 into board 0 and move a piece there.
TEST(Nachrichten, MoveFieldsOutOfTheirWidthRefuseTheMove) {
    struct Fall {
        size_t zeile;
        const char* text;
    };
    const Fall faelle[] = {
        {1, "128"}, {1, "-129"},  {3, "256"},  {3, "-1"},   {4, "256"},
        {8, "128"}, {13, "-200"}, {4, "-129"}, {13, "300"},
    };
    const TZug e2e4 = Zug(Bauer, 0, {0, 3, 1, false}, {0, 3, 3, false});
    // Each case sets one line just outside what its field holds, for example 128 and -129 for the
    // first line. ZugLesen must then fail, fill fehler and leave the target move untouched, so its
    // index stays 77.
    for (const Fall& f : faelle) {
        TNachricht n = Zerlegt(ZugCode(e2e4));
        n.zeileSetzen(f.zeile, f.text);
        TZug zug = e2e4;
        zug.index = 77;
        std::string fehler;
        EXPECT_FALSE(ZugLesen(n, zug, fehler)) << "line " << f.zeile << " = " << f.text;
        EXPECT_NE(fehler, "");
        EXPECT_EQ(zug.index, 77);  // left as it was
    }
}

}  // namespace
}  // namespace zorvan
