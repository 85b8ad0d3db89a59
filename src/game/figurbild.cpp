/*
 * Draws piece sprites onto the canvas by blending each pixel with its alpha, and fetches sprites
 * by size and index from the resource loader. FigurBildZeichnen first converts any sprite to
 * ARGB32, so every scanline can be read as QRgb values.
 */
#include "game/figurbild.h"

#include "platform/ressourcen.h"

namespace zorvan {

void FigurBildZeichnen(TCanvas& canvas, int32_t x, int32_t y, const QImage& sprite) {
    if (sprite.isNull()) return;
    const QImage quelle = sprite.format() == QImage::Format_ARGB32
                              ? sprite
                              : sprite.convertToFormat(QImage::Format_ARGB32);
    for (int32_t sy = 0; sy < quelle.height(); ++sy) {
        const auto* zeile = reinterpret_cast<const QRgb*>(quelle.constScanLine(sy));
        for (int32_t sx = 0; sx < quelle.width(); ++sx) {
            const QRgb p = zeile[sx];
            const int32_t a = qAlpha(p);
            // Fully transparent pixels are skipped, and fully opaque ones are written as they are.
            if (a == 0) continue;
            const int32_t unten = canvas.Pixel(x + sx, y + sy);
            // A pixel whose canvas read is negative is left alone.
            if (unten < 0) continue;
            if (a == 255) {
                canvas.SetPixel(x + sx, y + sy, AusQRgb(p));
                continue;
            }
            // For a partial alpha a, each channel takes a/255 of the sprite and the rest from the
            // canvas, rounded. Example: a = 128, sprite red 200 over canvas red 0 gives (25600 + 0
            // + 127) / 255 = 100.
            const QRgb u = ZuQRgb(unten);
            const auto mische = [a](int32_t oben, int32_t hinten) {
                return (oben * a + hinten * (255 - a) + 127) / 255;
            };
            canvas.SetPixel(x + sx, y + sy,
                            AusQRgb(qRgb(mische(qRed(p), qRed(u)), mische(qGreen(p), qGreen(u)),
                                         mische(qBlue(p), qBlue(u)))));
        }
    }
}

QImage FigurSprite(int32_t groesse, int32_t index) {
    return FigurenBild(groesse, index);
}

}  // namespace zorvan
