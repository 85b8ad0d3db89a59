// The embedded piece sprites read as their colour: at every size the white
// piece is clearly lighter than the black one, in the whole and in its upper
// part (heads, crowns), and keeps a dark outline that shows it on a light square.

#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>

#include "platform/ressourcen.h"

namespace zorvan {
namespace {

// Mean luminances of a sprite's opaque pixels (alpha >= 128, each counted
// once, whatever its alpha): all of them, those in the top 40 % of the rows of
// their bounding box, and those of the rim (opaque with a 4-neighbour that is
// transparent or outside the image). Luminance is 0.2126 R + 0.7152 G +
// 0.0722 B on the straight (not premultiplied) values / 255.
struct THelligkeit {
    double ganz = 0;
    double oben = 0;
    double rand = 0;
};

bool Deckend(const QImage& bild, int x, int y) {
    return bild.rect().contains(x, y) && qAlpha(bild.pixel(x, y)) >= 128;
}

double Luminanz(QRgb p) {
    return (0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p)) / 255.0;
}

bool AmRand(const QImage& bild, int x, int y) {
    return !Deckend(bild, x - 1, y) || !Deckend(bild, x + 1, y) || !Deckend(bild, x, y - 1) ||
           !Deckend(bild, x, y + 1);
}

THelligkeit Helligkeit(const QImage& bild) {
    int oberste = bild.height();
    int unterste = -1;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!Deckend(bild, x, y)) continue;
            oberste = std::min(oberste, y);
            unterste = std::max(unterste, y);
        }
    }
    const int hoehe = unterste - oberste + 1;
    double summe[3] = {0, 0, 0};
    int anzahl[3] = {0, 0, 0};
    for (int y = oberste; y <= unterste; ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!Deckend(bild, x, y)) continue;
            const double l = Luminanz(bild.pixel(x, y));
            const bool teil[3] = {true, (y - oberste) * 5 < hoehe * 2, AmRand(bild, x, y)};
            for (int i = 0; i < 3; ++i) {
                if (!teil[i]) continue;
                summe[i] += l;
                ++anzahl[i];
            }
        }
    }
    auto mittel = [&](int i) { return anzahl[i] > 0 ? summe[i] / anzahl[i] : 0.0; };
    return {mittel(0), mittel(1), mittel(2)};
}

// The measure on a hand-made sprite: a white block with a black frame on
// transparent ground, a half-transparent stray pixel that does not count, and a
// grey column at the image's right edge whose outermost pixels are rim.
TEST(Figurenkontrast, MassAnEinemGezeichnetenBild) {
    QImage bild(12, 10, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    for (int y = 2; y < 7; ++y) {
        for (int x = 2; x < 7; ++x) {
            const bool rahmen = x == 2 || x == 6 || y == 2 || y == 6;
            bild.setPixel(x, y, rahmen ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 200));
        }
    }
    bild.setPixel(0, 0, qRgba(255, 255, 255, 127));
    for (int y = 2; y < 7; ++y) bild.setPixel(11, y, qRgba(128, 128, 128, 128));
    const THelligkeit h = Helligkeit(bild);
    const double grau = 128.0 / 255.0;
    // 25 block pixels (9 white) and 5 grey ones; rows 2..6, the top 40 % are rows 2 and 3.
    EXPECT_NEAR(h.ganz, (9 + 5 * grau) / 30, 1e-9);
    EXPECT_NEAR(h.oben, (3 + 2 * grau) / 12, 1e-9);
    EXPECT_NEAR(h.rand, 5 * grau / 21, 1e-9);
}

// Differences of the white piece's to the black piece's means of at least 0.25
// over the whole piece and 0.10 over its top 40 %; the white piece's rim at most 0.35.
TEST(Figurenkontrast, WeissHellerAlsSchwarzMitDunklemRand) {
    constexpr const char* Arten[] = {"pawn", "knight", "bishop", "rook", "queen", "king"};
    for (const int groesse : FigurenGroessen) {
        for (int kind = 0; kind < 6; ++kind) {
            const THelligkeit weiss = Helligkeit(FigurenBild(groesse, kind));
            const THelligkeit schwarz = Helligkeit(FigurenBild(groesse, 6 + kind));
            SCOPED_TRACE(testing::Message()
                         << groesse << " px " << Arten[kind] << ": whole "
                         << weiss.ganz - schwarz.ganz << ", top " << weiss.oben - schwarz.oben
                         << ", white rim " << weiss.rand);
            EXPECT_GE(weiss.ganz - schwarz.ganz, 0.25);
            EXPECT_GE(weiss.oben - schwarz.oben, 0.10);
            EXPECT_LE(weiss.rand, 0.35);
        }
    }
}

}  // namespace
}  // namespace zorvan
