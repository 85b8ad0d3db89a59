/*
 * Checks the byte-image writer BildSchreiber and reader BildLeser, which turn fields into a
 * little-endian byte image and back. The writer either grows its own vector or fills a caller's
 * fixed buffer. The reader must call the same methods in the same order as the writer, since the
 * image holds no field tags. Writer and reader both keep a sticky failed state: once a write or
 * read would run past the end, ok() stays false and later calls change nothing. Text fields are a
 * length byte followed by a zero-padded area of fixed capacity, with each UTF-8 character stored
 * as one byte.
 */
#include "util/bytebild.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace zorvan {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(BildSchreiber, FieldsAreLittleEndian) {
    // Each case names the field type, calls one writer method and gives the exact bytes expected.
    struct Fall {
        const char* name;
        std::function<void(BildSchreiber&)> schreiben;
        Bytes bild;
    };
    const Fall faelle[] = {
        {"u8", [](auto& s) { s.u8(0xAB); }, {0xAB}},
        {"i8", [](auto& s) { s.i8(-1); }, {0xFF}},
        {"u16", [](auto& s) { s.u16(0x1234); }, {0x34, 0x12}},
        {"i16", [](auto& s) { s.i16(-2); }, {0xFE, 0xFF}},
        {"u32", [](auto& s) { s.u32(0x12345678); }, {0x78, 0x56, 0x34, 0x12}},
        {"i32", [](auto& s) { s.i32(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"i64", [](auto& s) { s.i64(-2); }, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"f64", [](auto& s) { s.f64(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"bool8", [](auto& s) { s.bool8(true); }, {1}},
        {"bool32", [](auto& s) { s.bool32(true); }, {1, 0, 0, 0}},
        {"luecke", [](auto& s) { s.luecke(3); }, {0, 0, 0}},
        {"text",
         [](auto& s) {
             // Two UTF-8 bytes for one character plus 'b' give length 2 and one byte each, then
             // two zeros fill the capacity of 4: 1 + 4 = 5 bytes in all.
             s.text(
                 "\xC3\xA4"
                 "b",
                 4);
         },
         {2, 0xE4, 'b', 0, 0}},
    };
    for (const auto& f : faelle) {
        // A fresh writer per case keeps each image to just the one field.
        BildSchreiber s;
        f.schreiben(s);
        EXPECT_TRUE(s.ok()) << f.name;
        EXPECT_EQ(Bytes(s.daten().begin(), s.daten().end()), f.bild) << f.name;
    }
}

TEST(BildSchreiber, Text255IsLengthByteAnd255BytesWithZeroTail) {
    BildSchreiber s;
    s.text255("Zorvan");
    // Called on an rvalue, nehmen hands the buffer over; 1 length byte + 255 text bytes is 256
    // whatever the text length.
    const Bytes bild = std::move(s).nehmen();
    ASSERT_EQ(bild.size(), 256u);
    EXPECT_EQ(bild[0], 6);
    EXPECT_EQ(std::string(bild.begin() + 1, bild.begin() + 7), "Zorvan");
    // The 249 bytes after the six letters must all be zero.
    EXPECT_TRUE(std::all_of(bild.begin() + 7, bild.end(), [](uint8_t b) { return b == 0; }));
}

TEST(BildSchreiber, LongTextIsCutToWholeCharacters) {
    std::string euros;
    for (int i = 0; i < 300; ++i) euros += "\xE2\x82\xAC";  // 900 bytes of UTF-8
    BildSchreiber s;
    // Each three-byte character is stored as the single byte 0x80, so the 300 characters are cut
    // to the first 255, which fill the area exactly.
    s.text255(euros);
    const auto bild = s.daten();
    ASSERT_EQ(bild.size(), 256u);
    EXPECT_EQ(bild[0], 255);
    EXPECT_TRUE(std::all_of(bild.begin() + 1, bild.end(), [](uint8_t b) { return b == 0x80; }));
}

TEST(BildSchreiber, FixedBufferRefusesToRunPastItsEnd) {
    std::array<uint8_t, 6> puffer{9, 9, 9, 9, 9, 9};
    BildSchreiber s(puffer);
    // These four bytes fit the six-byte buffer; the next u32 needs four but finds two, and writes
    // none of them, so the last two 9s stay.
    s.u32(0x04030201);
    s.u32(0x08070605);  // only 2 bytes left: nothing is written
    EXPECT_FALSE(s.ok());
    s.u8(0xEE);  // the failed state stays
    EXPECT_EQ(puffer, (std::array<uint8_t, 6>{1, 2, 3, 4, 9, 9}));
}

TEST(BildSchreiber, PositionSetzenWritesAtOffsets) {
    BildSchreiber s;
    // On the growing writer a position past the end pads with zeros: byte 7 at position 3 gives
    // size 4, and the later write at 1 overwrites a zero without shrinking the image.
    s.positionSetzen(3);
    s.u8(7);
    s.positionSetzen(1);
    s.u8(5);
    EXPECT_EQ(std::move(s).nehmen(), (Bytes{0, 5, 0, 7}));

    std::array<uint8_t, 4> puffer{};
    BildSchreiber fest(puffer);
    fest.positionSetzen(2);
    fest.u16(0xBBAA);
    EXPECT_TRUE(fest.ok());
    EXPECT_EQ(puffer, (std::array<uint8_t, 4>{0, 0, 0xAA, 0xBB}));
    // Writing two bytes at position 2 exactly reaches the end of the four-byte buffer and is
    // allowed; position 5 lies beyond it and sets the failed state.
    fest.positionSetzen(5);
    EXPECT_FALSE(fest.ok());
}

TEST(BildLeser, RoundTripsARecord) {
    BildSchreiber s;
    s.u8(200);
    s.i32(-123456);
    s.luecke(3);
    s.u32(4000000000u);
    s.f64(-0.1);
    s.bool8(true);
    s.bool32(false);
    s.text255("K\xC3\xB6nig \xE2\x82\xAC");
    s.i64(INT64_MIN);
    const Bytes bild = std::move(s).nehmen();
    // The sum follows the write order: u8, i32, gap 3, u32, f64, bool8, bool32, text255, i64.
    ASSERT_EQ(bild.size(), 1 + 4 + 3 + 4 + 8 + 1 + 4 + 256 + 8u);

    // The reads below repeat the writes one for one, including the gap, or every later field would
    // be read from the wrong offset.
    BildLeser l(bild);
    uint8_t a = 0;
    int32_t b = 0;
    uint32_t c = 0;
    double d = 0;
    bool e = false, f = true;
    std::string g;
    int64_t h = 0;
    l.u8(a);
    l.i32(b);
    l.luecke(3);
    l.u32(c);
    l.f64(d);
    l.bool8(e);
    l.bool32(f);
    l.text255(g);
    l.i64(h);
    ASSERT_TRUE(l.ok()) << l.fehler();
    // A rest of 0 shows the reader consumed every byte of the image.
    EXPECT_EQ(l.rest(), 0u);
    EXPECT_EQ(a, 200);
    EXPECT_EQ(b, -123456);
    EXPECT_EQ(c, 4000000000u);
    // Exact equality for -0.1 shows the eight bytes carry the double bit for bit.
    EXPECT_EQ(d, -0.1);
    EXPECT_TRUE(e);
    EXPECT_FALSE(f);
    EXPECT_EQ(g, "K\xC3\xB6nig \xE2\x82\xAC");
    EXPECT_EQ(h, INT64_MIN);
}

TEST(BildLeser, ReadingPastTheEndFailsAndLeavesTheTarget) {
    const Bytes bild{1, 2, 3};
    BildLeser l(bild);
    uint16_t kurz = 0;
    EXPECT_TRUE(l.u16(kurz));
    EXPECT_EQ(kurz, 0x0201);
    uint32_t wert = 77;
    // After u16 one byte is left, so u32 fails, wert keeps 77 and the error text names offset 2,
    // where the read began.
    EXPECT_FALSE(l.u32(wert));
    EXPECT_EQ(wert, 77u);
    EXPECT_FALSE(l.ok());
    EXPECT_NE(l.fehler().find("byte 2"), std::string::npos) << l.fehler();
    uint8_t byte = 0;
    EXPECT_FALSE(l.u8(byte));  // a byte is left, but the failed state stays
    EXPECT_EQ(byte, 0);
}

TEST(BildLeser, TextErrors) {
    struct Fall {
        const char* name;
        Bytes bild;
        size_t kapazitaet;
    };
    // The first case gives a length byte of 5 for a capacity of 3; the second needs 1 + 255 bytes
    // but has only 255.
    const Fall faelle[] = {
        {"length beyond capacity", {5, 'a', 'b', 'c'}, 3},
        {"image too short", Bytes(255, 0), 255},
    };
    for (const auto& f : faelle) {
        BildLeser l(f.bild);
        std::string text = "alt";
        // On failure the target keeps its old text.
        EXPECT_FALSE(l.text(text, f.kapazitaet)) << f.name;
        EXPECT_EQ(text, "alt") << f.name;
        EXPECT_FALSE(l.fehler().empty()) << f.name;
    }
}

TEST(BildLeser, NonZeroFlagsAreTrueAndUndefinedBytesSurvive) {
    // A bool32 of value 2, then a text of length 3 holding bytes with no character of their own in
    // Windows-1252.
    const Bytes bild{2, 0, 0, 0, 3, 0x81, 0x8D, 0x9D, 0};
    BildLeser l(bild);
    bool b32 = false;
    std::string text;
    EXPECT_TRUE(l.bool32(b32));
    EXPECT_TRUE(b32);
    EXPECT_TRUE(l.text(text, 4));
    // The undefined bytes come back as the two-byte UTF-8 of the code points with the same values.
    EXPECT_EQ(text, "\xC2\x81\xC2\x8D\xC2\x9D");
    BildSchreiber s;
    s.bool32(b32);
    s.text(text, 4);
    // The flag is written back as 1, not 2, while the three text bytes come back unchanged.
    EXPECT_EQ(std::move(s).nehmen(), (Bytes{1, 0, 0, 0, 3, 0x81, 0x8D, 0x9D, 0}));
}

}  // namespace
}  // namespace zorvan

namespace zorvan {
namespace {

TEST(BildSchreiber, GanzWritesEachIntegerInItsOwnWidth) {
    BildSchreiber w;
    // ganz takes its width from the argument type: one byte for 8-bit, two for 16-bit, four for
    // 32-bit values.
    w.ganz(int8_t{-2});
    w.ganz(uint8_t{0xAB});
    w.ganz(int16_t{-300});
    w.ganz(int32_t{-70000});
    w.ganz(uint32_t{0x89ABCDEFu});
    const std::vector<uint8_t> bild = std::move(w).nehmen();
    // -300 is 0xFED4 and -70000 is 0xFFFEEE90 in two's complement, each stored low byte first.
    const std::vector<uint8_t> erwartet{0xFE, 0xAB, 0xD4, 0xFE, 0x90, 0xEE, 0xFE, 0xFF,
                                        0xEF, 0xCD, 0xAB, 0x89};
    EXPECT_EQ(bild, erwartet);

    BildLeser l(bild);
    int8_t a = 0;
    uint8_t b = 0;
    int16_t c = 0;
    int32_t d = 0;
    uint32_t e = 0;
    EXPECT_TRUE(l.ganz(a) && l.ganz(b) && l.ganz(c) && l.ganz(d) && l.ganz(e));
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(c, -300);
    EXPECT_EQ(d, -70000);
    EXPECT_EQ(e, 0x89ABCDEFu);
    // All twelve bytes are consumed, so one more read fails and a keeps -2.
    EXPECT_FALSE(l.ganz(a));
    EXPECT_EQ(a, -2);
}

}  // namespace
}  // namespace zorvan
