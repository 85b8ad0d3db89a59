#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_intern.h"

namespace zorvan {

namespace {

int64_t WurzelAbgerundet(uint64_t q) {
    auto s = static_cast<int64_t>(std::sqrt(static_cast<double>(q)));
    while (s > 0 && static_cast<uint64_t>(s) * static_cast<uint64_t>(s) > q) --s;
    while (static_cast<uint64_t>(s + 1) * static_cast<uint64_t>(s + 1) <= q) ++s;
    return s;
}

// The part of each row left when every pixel with a 4-neighbour outside is peeled off.
std::vector<TSpanne> Geschaelt(const std::vector<TSpanne>& zeilen) {
    std::vector<TSpanne> kern(zeilen.size());
    for (size_t i = 1; i + 1 < zeilen.size(); ++i) {
        const TSpanne& o = zeilen[i - 1];
        const TSpanne& m = zeilen[i];
        const TSpanne& u = zeilen[i + 1];
        if (o.Leer() || m.Leer() || u.Leer()) continue;
        kern[i] = {std::max({m.x0 + 1, o.x0, u.x0}), std::min({m.x1 - 1, o.x1, u.x1})};
    }
    return kern;
}

}  // namespace

TSpanne EllipsenSpanne(const TRect& box, int32_t y) {
    const int64_t w = int64_t{box.Right} - box.Left;
    const int64_t h = int64_t{box.Bottom} - box.Top;
    constexpr int64_t grenze = int64_t{1} << 28;
    if (y < box.Top || y >= box.Bottom || w <= 0 || w > grenze || h > grenze) return {};
    // In doubled coordinates from the box centre, X = 2x - c and Y likewise; the
    // pixel is inside when X^2 h^2 + Y^2 w^2 <= w^2 h^2, so the radii reach the
    // outer edges of the box's border pixels.
    const int64_t c = int64_t{box.Left} + box.Right - 1;
    const int64_t gy = 2 * int64_t{y} - (int64_t{box.Top} + box.Bottom - 1);
    using Gross = __int128;
    const Gross q = Gross{w} * w * (h * h - gy * gy) / (Gross{h} * h);
    const int64_t s = WurzelAbgerundet(static_cast<uint64_t>(q));
    // x0 = ceil((c - s) / 2), x1 = floor((c + s) / 2); >> rounds toward minus infinity.
    return {static_cast<int32_t>((c - s + 1) >> 1), static_cast<int32_t>((c + s) >> 1)};
}

void TCanvas::Ellipse(int32_t links, int32_t oben, int32_t rechts, int32_t unten) {
    const TRect box = Normalisiert({links, oben, rechts, unten});
    const int32_t y0 = std::max(box.Top, 0);
    const int32_t y1 = std::min(box.Bottom, bild_.height()) - 1;
    if (y0 > y1 || box.Right == box.Left) return;
    const int32_t breite = Pen.Style == TPenStyle::Clear ? 0 : StiftBreite(Pen);

    // Rows y0 - breite .. y1 + breite; peeling breite times leaves the brush's part.
    const int32_t erste = y0 - breite;
    std::vector<TSpanne> voll(static_cast<size_t>(y1 - y0 + 1 + 2 * breite));
    for (size_t i = 0; i < voll.size(); ++i) {
        voll[i] = EllipsenSpanne(box, erste + static_cast<int32_t>(i));
    }
    std::vector<TSpanne> kern = voll;
    for (int32_t k = 0; k < breite; ++k) kern = Geschaelt(kern);

    const QRgb stift = ZuQRgb(Pen.Color);
    const QRgb pinsel = ZuQRgb(Brush.Color);
    for (int32_t y = y0; y <= y1; ++y) {
        const TSpanne& v = voll[static_cast<size_t>(y - erste)];
        const TSpanne& k = kern[static_cast<size_t>(y - erste)];
        if (v.Leer()) continue;
        if (k.Leer()) {
            Spanne(y, v.x0, v.x1, stift);
            continue;
        }
        if (Brush.Style == TBrushStyle::Solid) Spanne(y, k.x0, k.x1, pinsel);
        Spanne(y, v.x0, k.x0 - 1, stift);
        Spanne(y, k.x1 + 1, v.x1, stift);
    }
}

}  // namespace zorvan
