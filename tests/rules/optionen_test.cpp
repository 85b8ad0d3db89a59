/*
 * Checks the 88-byte options image. SpielOptionenSchreiben lays a record out in fixed
 * little-endian slots with zeroed gaps. SpielOptionenLesen checks the length and each field's
 * range, and leaves the target unchanged when it refuses. SpielOptionenPruefen names an
 * out-of-range field in its text. The defaults are pinned against a hand-written image, a changed
 * record must survive write, read and write again byte for byte, and a table of single bad values
 * must each be refused with the field's name.
 */
#include "rules/optionen.h"

#include <gtest/gtest.h>

#include <vector>

#include "optionen_beispiel.h"

namespace zorvan {
namespace {

// The defaults column, byte for byte, gaps zero.
constexpr TSpielOptionenBild StandardBild{
    0x01, 0x00, 0x00, 0x00,  // +00 Tandem, Viererschach, Zauberschach, Rollenspiel
    0x08, 0x00, 0x08, 0x00,  // +04 Laenge 8, Breite 8
    0x02, 0x00, 0x00, 0x00,  // +08 BrettAnzahl 2, gap
    0x00, 0x00, 0x00, 0x00,  // +0C FarbenUmkehren
    0x00, 0x00, 0x01, 0x00,  // +10 MattEinsetzen, BauerKommtDurch, NeueFigur 1, NurVerbuendetes
    0x00, 0x01, 0x00, 0x00,  // +14 ErhaeltSelbst, ErhaeltMitspieler 1, FarbRegel, Aufstellung
    0x01, 0x01, 0x00, 0x00,  // +18 BesiegteFiguren 1, Teamzusammenhalt 1, gap
    0xE8, 0x03, 0x00, 0x00,  // +1C Spielstaerke 1000, gap
    0x03, 0x00, 0x00, 0x00,  // +20 ComputerAnzahl 3
    0x02, 0x00, 0x00, 0x00,  // +24 TeamAnzahl 2, gap
    0x01, 0x00, 0x00, 0x00,  // +28 Ausgleichen 1
    0x00, 0x00, 0x00, 0x00,  // +2C Durchmischen, gap
    0x2C, 0x01, 0x00, 0x00,  // +30 Bedenkzeit 300
    0x00, 0x00, 0x00, 0x00,  // +34 Zeitbonus
    0x00, 0x00, 0x00, 0x00,  // +38 EigeneSchlagbar, NurBetretbareSichtbar, OhneSchach, Verwandlung
    0x00, 0x00, 0x00, 0x00,  // +3C Explodieren, StartVerbreitern, Zylinder, gap
    0x00, 0x00, 0x00, 0x00,  // +40 Reichweite, StartMischen, gap
    0x00, 0x00, 0x00, 0x00,  // +44 Startwert
    0x32, 0x6A, 0x07, 0x00,  // +48 Zufall.x 485938
    0xB7, 0x4F, 0x01, 0x00,  // +4C Zufall.a 85943
    0xA3, 0x0F, 0x09, 0x00,  // +50 Zufall.c 593827
    0xA2, 0x5A, 0x4B, 0x02,  // +54 Zufall.m 38492834
};

// Pins the writer to the hand-written image and requires the defaults to pass the range check with
// an empty text.
TEST(SpielOptionen, DefaultImageIsTheDefaultsColumn) {
    EXPECT_EQ(SpielOptionenSchreiben(SpielOptionenStandard()), StandardBild);
    EXPECT_EQ(SpielOptionenPruefen(SpielOptionenStandard()), "");
}

TEST(SpielOptionen, DefaultImageReadsAsDefaults) {
    TSpielOptionen gelesen;
    // Breite 12 and the text "alt" are set first, so the test shows that a successful read
    // overwrites every field and clears the error text.
    gelesen.Breite = 12;
    std::string fehler = "alt";
    ASSERT_TRUE(SpielOptionenLesen(StandardBild, gelesen, fehler));
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(gelesen, SpielOptionenStandard());
}

// Uses a record that differs from the defaults, so a field the writer drops, or one the reader
// puts into the wrong slot, would show as a difference.
TEST(SpielOptionen, WrittenAndReadImageIsIdentical) {
    const TSpielOptionen s = test::AlleFelderVerschieden();
    const TSpielOptionenBild bild = SpielOptionenSchreiben(s);
    TSpielOptionen gelesen;
    std::string fehler;
    ASSERT_TRUE(SpielOptionenLesen(bild, gelesen, fehler)) << fehler;
    EXPECT_EQ(gelesen, s);
    // Writing the read record again must give the same bytes, so nothing is clamped or lost on the
    // way back.
    EXPECT_EQ(SpielOptionenSchreiben(gelesen), bild);
    // Multi-byte fields are little-endian.
    EXPECT_EQ(bild[optionen_offset::Startwert], 0xC4);
    // Startwert 0xF1E2D3C4: the lowest byte sits at the field's offset and the highest byte three
    // bytes later.
    EXPECT_EQ(bild[optionen_offset::Startwert + 3], 0xF1);
}

TEST(SpielOptionen, GapsAreIgnoredOnReading) {
    TSpielOptionenBild bild = StandardBild;
    // These fifteen offsets are every gap byte of the layout: three after BrettAnzahl, TeamAnzahl
    // and Durchmischen, two after BesiegteFiguren/Teamzusammenhalt and Spielstaerke, and one after
    // Zylinder and StartMischen. Each is filled with 0xAB.
    for (size_t luecke : {0x09, 0x0A, 0x0B, 0x1A, 0x1B, 0x1E, 0x1F, 0x25, 0x26, 0x27, 0x2D, 0x2E,
                          0x2F, 0x3F, 0x43}) {
        bild[luecke] = 0xAB;
    }
    TSpielOptionen gelesen;
    std::string fehler;
    ASSERT_TRUE(SpielOptionenLesen(bild, gelesen, fehler)) << fehler;
    EXPECT_EQ(gelesen, SpielOptionenStandard());
    EXPECT_EQ(SpielOptionenSchreiben(gelesen), StandardBild);  // written back as zero
}

// One refused case: a value laid over the defaults image at offset, and the field name the error
// text must contain.
struct TFalschesFeld {
    size_t offset;
    std::vector<uint8_t> bytes;  // little-endian value written at the offset
    // Also used to build the test's name.
    const char* feld;
};

class SpielOptionenAusserhalb : public testing::TestWithParam<TFalschesFeld> {};

// The target starts as AlleFelderVerschieden rather than the defaults, so any field the reader
// wrote before refusing would make optionen differ from vorher.
TEST_P(SpielOptionenAusserhalb, RecordIsRefusedAndPreviousOptionsStay) {
    const TFalschesFeld& fall = GetParam();
    TSpielOptionenBild bild = StandardBild;
    // Only the bytes of the one field change; everything else stays the valid defaults image, so
    // the refusal can only come from that field.
    for (size_t i = 0; i < fall.bytes.size(); ++i) bild[fall.offset + i] = fall.bytes[i];
    const TSpielOptionen vorher = test::AlleFelderVerschieden();
    TSpielOptionen optionen = vorher;
    std::string fehler;
    EXPECT_FALSE(SpielOptionenLesen(bild, optionen, fehler));
    EXPECT_EQ(optionen, vorher);
    EXPECT_NE(fehler.find(fall.feld), std::string::npos) << fehler;
}

namespace o = optionen_offset;
// Where a field has two rows, both ends of its range are probed. For example, Spielstaerke {0xF3,
// 0x01} is 0x01F3 = 499 and {0xB1, 0x04} is 0x04B1 = 1201. {0xFF, 0xFF} in Breite reads as -1, so
// that slot is signed. ComputerAnzahl {1, 1, 0, 0} is 257. Zufall + 12 is m, the fourth 4-byte
// value after x, a and c.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, SpielOptionenAusserhalb,
    testing::Values(TFalschesFeld{o::Tandem, {2}, "Tandem"},
                    TFalschesFeld{o::Viererschach, {0xFF}, "Viererschach"},
                    TFalschesFeld{o::Zauberschach, {2}, "Zauberschach"},
                    TFalschesFeld{o::Rollenspiel, {2}, "Rollenspiel"},
                    TFalschesFeld{o::Laenge, {3, 0}, "Laenge"},
                    TFalschesFeld{o::Laenge, {17, 0}, "Laenge"},
                    TFalschesFeld{o::Breite, {3, 0}, "Breite"},
                    TFalschesFeld{o::Breite, {0xFF, 0xFF}, "Breite"},  // -1
                    TFalschesFeld{o::BrettAnzahl, {0}, "BrettAnzahl"},
                    TFalschesFeld{o::BrettAnzahl, {0x80}, "BrettAnzahl"},              // -128
                    TFalschesFeld{o::FarbenUmkehren, {0, 1, 0, 0}, "FarbenUmkehren"},  // 256
                    TFalschesFeld{o::MattEinsetzen, {2}, "MattEinsetzen"},
                    TFalschesFeld{o::BauerKommtDurch, {2}, "BauerKommtDurch"},
                    TFalschesFeld{o::NeueFigur, {2}, "NeueFigur"},
                    TFalschesFeld{o::NurVerbuendetesMaterial, {2}, "NurVerbuendetesMaterial"},
                    TFalschesFeld{o::ErhaeltSelbst, {2}, "ErhaeltSelbst"},
                    TFalschesFeld{o::ErhaeltMitspieler, {2}, "ErhaeltMitspieler"},
                    TFalschesFeld{o::FarbRegel, {2}, "FarbRegel"},
                    TFalschesFeld{o::Aufstellung, {5}, "Aufstellung"},
                    TFalschesFeld{o::BesiegteFiguren, {3}, "BesiegteFiguren"},
                    TFalschesFeld{o::Teamzusammenhalt, {2}, "Teamzusammenhalt"},
                    TFalschesFeld{o::Spielstaerke, {0xF3, 0x01}, "Spielstaerke"},  // 499
                    TFalschesFeld{o::Spielstaerke, {0xB1, 0x04}, "Spielstaerke"},  // 1201
                    TFalschesFeld{o::ComputerAnzahl, {0x01, 0x01, 0, 0}, "ComputerAnzahl"},
                    TFalschesFeld{o::ComputerAnzahl, {0xFF, 0xFF, 0xFF, 0xFF}, "ComputerAnzahl"},
                    TFalschesFeld{o::TeamAnzahl, {1}, "TeamAnzahl"},
                    TFalschesFeld{o::TeamAnzahl, {5}, "TeamAnzahl"},
                    TFalschesFeld{o::Ausgleichen, {2, 0, 0, 0}, "Ausgleichen"},
                    TFalschesFeld{o::Durchmischen, {2}, "Durchmischen"},
                    TFalschesFeld{o::Bedenkzeit, {0xFF, 0xFF, 0xFF, 0xFF}, "Bedenkzeit"},
                    TFalschesFeld{o::Bedenkzeit, {0x48, 0x88, 0x05, 0x00}, "Bedenkzeit"},  // 362568
                    TFalschesFeld{o::Zeitbonus, {100, 0, 0, 0}, "Zeitbonus"},
                    TFalschesFeld{o::Zeitbonus, {0xFF, 0xFF, 0xFF, 0xFF}, "Zeitbonus"},
                    TFalschesFeld{o::EigeneSchlagbar, {2}, "EigeneSchlagbar"},
                    TFalschesFeld{o::NurBetretbareSichtbar, {2}, "NurBetretbareSichtbar"},
                    TFalschesFeld{o::OhneSchach, {2}, "OhneSchach"},
                    TFalschesFeld{o::Verwandlung, {12}, "Verwandlung"},
                    TFalschesFeld{o::Explodieren, {2}, "Explodieren"},
                    TFalschesFeld{o::StartVerbreitern, {2}, "StartVerbreitern"},
                    TFalschesFeld{o::Zylinder, {2}, "Zylinder"},
                    TFalschesFeld{o::Reichweite, {17, 0}, "Reichweite"},
                    TFalschesFeld{o::Reichweite, {0xFF, 0xFF}, "Reichweite"},
                    TFalschesFeld{o::StartMischen, {2}, "StartMischen"},
                    TFalschesFeld{o::Zufall + 12, {0, 0, 0, 0}, "Zufall.m"}),
    [](const testing::TestParamInfo<TFalschesFeld>& info) {
        // Test names may hold only letters, digits and underscores, so the dot in "Zufall.m"
        // becomes '_'. The index keeps names unique where a field has two rows, such as Laenge_4
        // and Laenge_5.
        std::string name = info.param.feld;
        for (char& c : name) {
            if (c == '.') c = '_';
        }
        return name + "_" + std::to_string(info.index);
    });

TEST(SpielOptionen, WrongLengthIsRefused) {
    // One byte short of the image, one byte longer, and empty. All three are passed as vectors, so
    // the reader itself must check the length.
    const std::vector<uint8_t> kurz(StandardBild.begin(), StandardBild.end() - 1);
    std::vector<uint8_t> lang(StandardBild.begin(), StandardBild.end());
    lang.push_back(0);
    for (const auto& bild : {kurz, lang, std::vector<uint8_t>{}}) {
        TSpielOptionen optionen = test::AlleFelderVerschieden();
        std::string fehler;
        EXPECT_FALSE(SpielOptionenLesen(bild, optionen, fehler));
        // The record must be unchanged, even though the short image holds every field except the
        // last byte of Zufall.m.
        EXPECT_EQ(optionen, test::AlleFelderVerschieden());
        EXPECT_FALSE(fehler.empty());
    }
}

// Checks SpielOptionenPruefen directly on records, without any image.
TEST(SpielOptionen, CheckNamesTheFieldOutOfRange) {
    TSpielOptionen s;
    s.Breite = 20;
    EXPECT_NE(SpielOptionenPruefen(s).find("Breite"), std::string::npos);
    // The reset removes the Breite fault, so the check must find m on its own.
    s = TSpielOptionen{};
    s.Zufall.m = 0;
    EXPECT_NE(SpielOptionenPruefen(s).find("Zufall.m"), std::string::npos);
}

}  // namespace
}  // namespace zorvan
