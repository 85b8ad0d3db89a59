// The pieces of the start position at 32 pixels a square, two players on 8x8
// and four on 12x12, in every board design: every white piece reads lighter
// than the black piece of its kind on the real board, and screenshots of each
// are written to be looked at. Run under xvfb-run to see them as the desktop
// draws them.

#include <array>
#include <string>
#include <vector>

#include "fenstertest.h"
#include "game/farbtabellen.h"

namespace zorvan::test {
namespace {

// Luminance 0..1 of a canvas colour 0x00BBGGRR.
double Luminanz(int32_t farbe) {
    return (0.2126 * (farbe & 0xFF) + 0.7152 * ((farbe >> 8) & 0xFF) +
            0.0722 * ((farbe >> 16) & 0xFF)) /
           255.0;
}

// The drawn piece of a cell: the pixels that differ from the square's colour,
// which shows in the cell's corner (a sprite's corners are transparent).
struct TFigurPixel {
    double summe = 0;
    int anzahl = 0;

    void Hinzu(const TBitmap& zelle) {
        const int32_t grund = zelle.Canvas().Pixel(0, 0);
        for (int32_t y = 0; y < zelle.Height(); ++y) {
            for (int32_t x = 0; x < zelle.Width(); ++x) {
                const int32_t p = zelle.Canvas().Pixel(x, y);
                if (p == grund) continue;
                summe += Luminanz(p);
                ++anzahl;
            }
        }
    }
    double Mittel() const { return anzahl > 0 ? summe / anzahl : 0; }
};

TEST(Figurenbilder, StartPositionAt32PixelsInEveryBoardDesign) {
    struct Fall {
        const char* name;
        std::vector<int> teams;
        int8_t felder;  // board width and height
        int breite;     // window size
        int hoehe;
    };
    const Fall faelle[] = {{"zweier", {1, 2}, 8, 640, 440}, {"vierer", {1, 2, 1, 2}, 12, 814, 585}};
    for (const Fall& fall : faelle) {
        for (int32_t design = 0; design < BrettDesignAnzahl; ++design) {
            SCOPED_TRACE(testing::Message() << fall.name << " design " << design);
            TFenster f;
            TSpielOptionen o = Schach();
            o.Viererschach = fall.teams.size() == 4;
            o.Breite = fall.felder;
            o.Laenge = fall.felder;
            f.Starten(o, fall.teams);
            f.EigeneFarbe(0);
            f.Optionen().brettDesign = static_cast<uint8_t>(design);
            TForm2& form = f.Zeigen(fall.breite, fall.hoehe);
            ASSERT_EQ(form.FeldGroesseABfragen(), 32);
            ASSERT_EQ(f.Spiel().bretter[0].breite, fall.felder);
            // The drawn pieces by colour and kind.
            std::array<std::array<TFigurPixel, 6>, 4> figuren{};
            for (const TFigur& figur : f.Spiel().bretter[0].figuren) {
                if (!figur.existiert || figur.inHand || figur.farbe > 3 || figur.art > Koenig)
                    continue;
                const TBildschirmKoordinaten z = form.HoleKoorsZurueck(0, figur.x, figur.y, false);
                figuren[figur.farbe][figur.art].Hinzu(f.BrettZelle(z));
            }
            // Edge pixels mix with the square, which shifts a queen or king on a light
            // square against one on a dark square a little: 0.20 here, 0.25 on the sprites.
            for (int32_t art = Bauer; art <= Koenig; ++art) {
                const TFigurPixel& weiss = figuren[0][static_cast<size_t>(art)];
                const TFigurPixel& schwarz = figuren[1][static_cast<size_t>(art)];
                ASSERT_GT(weiss.anzahl, 0) << art;
                ASSERT_GT(schwarz.anzahl, 0) << art;
                EXPECT_GE(weiss.Mittel() - schwarz.Mittel(), 0.20) << art;
            }
            Foto(form, ("start_32px_" + std::string(fall.name) + "_design" + std::to_string(design))
                           .c_str());
        }
    }
}

}  // namespace
}  // namespace zorvan::test
