/*
 * Copies a rectangle of a source image onto the canvas image by nearest neighbour, stretched or
 * mirrored, and can skip pixels whose RGB matches a key colour. Draw, StretchDraw, CopyRect and
 * TransparentCopy all end in Kopieren. Kopieren splits both rectangles into a horizontal and a
 * vertical TAchse and visits only the target pixels that lie inside the canvas.
 */
#include <algorithm>

#include "platform/canvas.h"
#include "platform/canvas_intern.h"

namespace zorvan {

namespace {

// One axis of a stretched copy: target origin and size, source origin and size,
// all sizes positive after mirroring is taken out.
struct TAchse {
    int64_t ziel = 0;
    int64_t zielGroesse = 0;
    int64_t quelle = 0;
    int64_t quellGroesse = 0;
    bool gespiegelt = false;

    // Differences are taken in 64 bits so opposite int32 corners cannot overflow. The axis is
    // mirrored when exactly one side runs backwards: target 10..0 with source 0..5 gives origin 0,
    // size 10, mirrored.
    TAchse(int32_t zielA, int32_t zielB, int32_t quelleA, int32_t quelleB) {
        const int64_t z = int64_t{zielB} - zielA;
        const int64_t q = int64_t{quelleB} - quelleA;
        gespiegelt = (z < 0) != (q < 0);
        ziel = std::min(zielA, zielB);
        zielGroesse = z < 0 ? -z : z;
        quelle = std::min(quelleA, quelleB);
        quellGroesse = q < 0 ? -q : q;
    }
    bool Leer() const { return zielGroesse == 0 || quellGroesse == 0; }
    // The source coordinate that target pixel i of this axis shows (nearest neighbour).
    int64_t QuellPixel(int64_t i) const {
        // With target origin 0, size 10 and source origin 0, size 5, pixel 7 maps to 7*5/10 = 3,
        // or to (10-1-7)*5/10 = 1 when mirrored.
        const int64_t k = gespiegelt ? zielGroesse - 1 - (i - ziel) : i - ziel;
        return quelle + k * quellGroesse / zielGroesse;
    }
};

}  // namespace

void TCanvas::Kopieren(const TRect& ziel, const QImage& quelle, const TRect& quellRect,
                       const QRgb* schluessel) {
    const TRect z = Begrenzt(ziel);
    const TRect q = Begrenzt(quellRect);
    const TAchse ax(z.Left, z.Right, q.Left, q.Right);
    const TAchse ay(z.Top, z.Bottom, q.Top, q.Bottom);
    if (ax.Leer() || ay.Leer() || bild_.isNull()) return;
    // A shallow copy: writing below detaches our image when the source is itself.
    const QImage von = quelle;
    // Target pixels are clamped to the canvas so scanLine stays in range; rows and columns outside
    // the source image are skipped one by one below.
    const int64_t x0 = std::max<int64_t>(ax.ziel, 0);
    const int64_t x1 = std::min<int64_t>(ax.ziel + ax.zielGroesse, bild_.width());
    const int64_t y0 = std::max<int64_t>(ay.ziel, 0);
    const int64_t y1 = std::min<int64_t>(ay.ziel + ay.zielGroesse, bild_.height());
    for (int64_t y = y0; y < y1; ++y) {
        const int64_t qy = ay.QuellPixel(y);
        if (qy < 0 || qy >= von.height()) continue;
        const auto* quellZeile =
            reinterpret_cast<const QRgb*>(von.constScanLine(static_cast<int>(qy)));
        auto* zielZeile = reinterpret_cast<QRgb*>(bild_.scanLine(static_cast<int>(y)));
        for (int64_t x = x0; x < x1; ++x) {
            const int64_t qx = ax.QuellPixel(x);
            if (qx < 0 || qx >= von.width()) continue;
            const QRgb p = quellZeile[qx];
            // Only the low 24 bits are compared, so a difference in alpha alone does not prevent a
            // key match.
            if (schluessel != nullptr && (p & 0xFFFFFFu) == (*schluessel & 0xFFFFFFu)) continue;
            zielZeile[x] = p;
        }
    }
}

void TCanvas::Draw(int32_t x, int32_t y, const TBitmap& quelle) {
    // The position is clamped to ±2^30 so it stays well inside int32 when combined with the
    // bitmap's size.
    static constexpr int32_t grenze = 1 << 30;
    x = std::clamp(x, -grenze, grenze);
    y = std::clamp(y, -grenze, grenze);
    CopyRect(Bounds(x, y, quelle.Width(), quelle.Height()), quelle,
             Rect(0, 0, quelle.Width(), quelle.Height()));
}

void TCanvas::StretchDraw(const TRect& ziel, const TBitmap& quelle) {
    CopyRect(ziel, quelle, Rect(0, 0, quelle.Width(), quelle.Height()));
}

void TCanvas::CopyRect(const TRect& ziel, const TBitmap& quelle, const TRect& quellRect) {
    Kopieren(ziel, quelle.Image(), quellRect, nullptr);
}

void TCanvas::TransparentCopy(const TRect& ziel, const TBitmap& quelle, const TRect& quellRect,
                              int32_t schluesselFarbe) {
    const QRgb schluessel = ZuQRgb(schluesselFarbe);
    Kopieren(ziel, quelle.Image(), quellRect, &schluessel);
}

}  // namespace zorvan
