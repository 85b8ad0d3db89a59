// The end-of-game box keeps every name, number and state inside its frame
// and apart from each other, and keeps within its board, for names of every
// length in both languages; a name too long for the room ends in "…".

#include "game/spielende.h"
#include "rules/vokabular.h"
#include "spielende_faelle.h"
#include "util/farben.h"

namespace zorvan::test {
namespace {

TBitmap GeorgiaAcht() {
    TBitmap b(1, 1);
    b.Canvas().Font.Name = "Georgia";
    b.Canvas().Font.Size = 8;
    return b;
}

bool Ueberlappen(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool Innen(const TRect& r, const TRect& rahmen) {
    return r.Left >= rahmen.Left && r.Top >= rahmen.Top && r.Right <= rahmen.Right &&
           r.Bottom <= rahmen.Bottom;
}

bool IstAnfang(const std::string& anfang, const std::string& text) {
    return text.compare(0, anfang.size(), anfang) == 0;
}

// No ink of a line's texts outside their cells: the gaps between the
// columns and the room right of the state stay white on the line's rows,
// but for a letter like "f" reaching a pixel or two past its advance.
int32_t TintenAusserhalb(const TBitmap& bild, const TSpielendeZeile& z) {
    constexpr int32_t Ueberhang = 2;
    int32_t n = 0;
    const TRect zellen[] = {z.farbFeld, z.nameOrt, z.punkteOrt, z.zustandOrt};
    for (int32_t y = z.nameOrt.Top; y < z.nameOrt.Bottom; ++y) {
        for (int32_t x = 1; x < bild.Width() - 1; ++x) {
            bool inZelle = false;
            for (const TRect& r : zellen) {
                inZelle = inZelle ||
                          (x >= r.Left && x < r.Right + Ueberhang && y >= r.Top && y < r.Bottom);
            }
            n += !inZelle && bild.Canvas().Pixel(x, y) != FarbeWeiss;
        }
    }
    return n;
}

TEST(Spielende, NamesStayInsideTheBoxApartAndOnTheirBoard) {
    std::vector<TEndeFall> faelle;
    for (const TEndeArt art : {TEndeArt::Zwei, TEndeArt::Vier, TEndeArt::TandemZwei}) {
        for (const size_t laenge : {size_t{1}, size_t{15}, size_t{40}, size_t{255}}) {
            for (const uint8_t sprache : {uint8_t{0}, uint8_t{1}})
                faelle.push_back({art, laenge, sprache});
        }
    }
    const TBitmap mass = GeorgiaAcht();
    for (const TEndeFall& fall : faelle) {
        SCOPED_TRACE(FallName(fall));
        TFenster f;
        EndeAufbauen(f, fall);
        TForm2& form = f.Zeigen(fall.art == TEndeArt::TandemZwei ? 1009 : 814, 585);
        std::vector<TRect> kaesten;
        for (int32_t v = 0; v < static_cast<int32_t>(f.Spiel().bretter.size()); ++v) {
            const TSpielBrett& a = form.Ansicht(v);
            ASSERT_TRUE(a.ueberlagerung.sichtbar) << v;
            const TBrett& b = f.Spiel().bretter[static_cast<size_t>(v)];
            const TSpielendeKasten k =
                SpielendeKasten(mass.Canvas(), f.Spiel(), b, fall.sprache, a.brett.ort.Width());
            const TBitmap& bild = a.ueberlagerung.bild;
            ASSERT_EQ(bild.Width(), k.breite);
            ASSERT_EQ(bild.Height(), k.hoehe);
            ASSERT_EQ(k.zeilen.size(), b.sitze.size());
            EXPECT_LE(k.breite, SpielendeBildBreite);
            EXPECT_TRUE(Innen(a.ueberlagerung.ort, a.brett.ort)) << "the box keeps to its board";
            kaesten.push_back(a.ueberlagerung.ort);
            // Inside the one-pixel frame, nothing overlaps anything.
            const TRect rahmen = Rect(1, 1, k.breite - 1, k.hoehe - 1);
            std::vector<TRect> alle;
            for (size_t s = 0; s < k.zeilen.size(); ++s) {
                const TSpielendeZeile& z = k.zeilen[s];
                const std::string& voll = f.Spiel().spieler[static_cast<size_t>(b.sitze[s])].name;
                if (z.name != voll) {
                    ASSERT_GE(z.name.size(), 4u);
                    EXPECT_EQ(z.name.substr(z.name.size() - 3), Auslassung);
                    EXPECT_TRUE(IstAnfang(z.name.substr(0, z.name.size() - 3), voll)) << z.name;
                }
                if (fall.laenge <= 15) {
                    EXPECT_EQ(z.name, voll) << "a short name is never cut";
                }
                for (const TRect& r : {z.farbFeld, z.nameOrt, z.punkteOrt, z.zustandOrt}) {
                    EXPECT_TRUE(Innen(r, rahmen)) << z.name;
                    for (const TRect& anderes : alle) {
                        EXPECT_FALSE(Ueberlappen(r, anderes)) << z.name;
                    }
                    alle.push_back(r);
                }
                EXPECT_EQ(TintenAusserhalb(bild, z), 0) << z.name;
            }
        }
        if (kaesten.size() == 2) {
            EXPECT_FALSE(Ueberlappen(kaesten[0], kaesten[1]));
        }
    }
}

// Without the shortening a name of 255 characters made the box some 1500
// pixels wide: the bitmap held only its first 500, the points and the state
// were lost, and the box covered the neighbouring board.
TEST(Spielende, LongNamesLeaveTheRestOfTheLineWhole) {
    TFenster f;
    EndeAufbauen(f, {TEndeArt::TandemZwei, 255, 0});
    TForm2& form = f.Zeigen(1009, 585);
    const TBitmap mass = GeorgiaAcht();
    const TBrett& b = f.Spiel().bretter[0];
    const TSpielendeKasten k =
        SpielendeKasten(mass.Canvas(), f.Spiel(), b, 0, form.Ansicht(0).brett.ort.Width());
    const TCanvas& c = mass.Canvas();
    for (size_t s = 0; s < k.zeilen.size(); ++s) {
        const TSpielendeZeile& z = k.zeilen[s];
        const TSpieler& sp = f.Spiel().spieler[static_cast<size_t>(b.sitze[s])];
        EXPECT_EQ(z.punkte, PunkteText(b.sitzPunkte[s]));
        EXPECT_EQ(z.zustand, SpielerZustandText[0][sp.zustand]);
        // The state keeps its place after the points column.
        EXPECT_EQ(z.zustandOrt.Left - z.punkteOrt.Left, 4 + c.TextWidth("9.99"));
    }
    // The widest line ends 2 m before the frame's right edge, within the board
    // and short of it by no more than a wide letter and a blank.
    EXPECT_LE(k.breite, form.Ansicht(0).brett.ort.Width());
    EXPECT_GE(k.breite, form.Ansicht(0).brett.ort.Width() - 16);
    // A board narrower than the fixed texts: every name keeps its first
    // character, and the box is no wider than that needs.
    const TSpielendeKasten eng = SpielendeKasten(mass.Canvas(), f.Spiel(), b, 0, 100);
    int32_t namen = 0;
    for (size_t s = 0; s < eng.zeilen.size(); ++s) {
        const std::string& voll = f.Spiel().spieler[static_cast<size_t>(b.sitze[s])].name;
        EXPECT_EQ(eng.zeilen[s].name, voll.substr(0, 1) + Auslassung);
        namen = std::max(namen, c.TextWidth(eng.zeilen[s].name));
    }
    // The points column starts 22 + 3 m after the name column's start.
    const int32_t ohneNamen = k.breite - (k.zeilen[0].punkteOrt.Left - 22 - 3 * 4);
    EXPECT_EQ(eng.breite, ohneNamen + namen);
}

TEST(Spielende, NameShortening) {
    const TBitmap mass = GeorgiaAcht();
    const TCanvas& c = mass.Canvas();
    const std::string ae = "\xC3\x84";  // "Ä", two bytes
    struct TFall {
        std::string name;
        int32_t breite;
        std::string erwartet;  // empty: check only the general rules
    };
    const std::vector<TFall> faelle{
        {"Anna", 1000, "Anna"},
        {"Anna", c.TextWidth("Anna"), "Anna"},  // exactly fits
        {"W", 1, "W"},                          // one character is never cut
        {"", -5, ""},
        {"Wolfgang Amadeus", c.TextWidth("Wolfgang…"), "Wolfgang…"},  // no blank before "…"
        {"Wolfgang Amadeus", c.TextWidth("Wolfgang A…"), "Wolfgang A…"},
        {"Anna", 1, "A…"},  // at least the first character
        {ae + ae + ae + ae + ae + ae, c.TextWidth(ae + ae + "…"), ae + ae + "…"},
        {std::string(255, 'x'), 120, ""},
        {"Walpurga Wilhelmine Wimmer", 60, ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name + " " + std::to_string(f.breite));
        const std::string k = NameKuerzen(c, f.name, f.breite);
        if (!f.erwartet.empty() || f.name.empty()) {
            EXPECT_EQ(k, f.erwartet);
        }
        if (k == f.name) continue;
        // The longest start that fits, one character more would not; the
        // first character stays even where nothing fits.
        const std::string anfang = k.substr(0, k.size() - 3);
        ASSERT_TRUE(IstAnfang(anfang, f.name));
        if (anfang.size() > 1) {
            EXPECT_LE(c.TextWidth(k), f.breite);
        }
        size_t naechstes = anfang.size() + 1;  // one whole UTF-8 character more
        while (naechstes < f.name.size() &&
               (static_cast<unsigned char>(f.name[naechstes]) & 0xC0) == 0x80) {
            ++naechstes;
        }
        const std::string mehr = f.name.substr(0, naechstes);
        EXPECT_GT(c.TextWidth(mehr + "…"), f.breite);
    }
}

// Four-player boards share out points such as 0.38 and 0.62; every such
// number fits the room that "9.99" sets aside before the state.
TEST(Spielende, PointsFitTheirColumn) {
    const TBitmap mass = GeorgiaAcht();
    const TCanvas& c = mass.Canvas();
    for (int32_t hundertstel = 0; hundertstel <= 100; ++hundertstel) {
        const std::string text = PunkteText(hundertstel / 100.0);
        EXPECT_LE(c.TextWidth(text), c.TextWidth("9.99")) << text;
    }
}

}  // namespace
}  // namespace zorvan::test
