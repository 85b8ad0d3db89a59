#include <vector>

#include "platform/canvas.h"

namespace zorvan {

// Scanline fill with an explicit stack of seeds, so no recursion depth grows with
// the area; a mark per pixel keeps filled pixels from being taken up again when the
// brush colour itself counts as fillable.
bool TCanvas::FloodFill(int32_t x, int32_t y, int32_t farbe, TFillStyle stil) {
    if (!Innen(x, y)) return false;
    const QRgb grenze = ZuQRgb(farbe);
    const QRgb pinsel = ZuQRgb(Brush.Color);
    const int32_t breite = bild_.width();
    const int32_t hoehe = bild_.height();
    auto zeile = [this](int32_t zy) { return reinterpret_cast<QRgb*>(bild_.scanLine(zy)); };
    std::vector<bool> besucht(static_cast<size_t>(breite) * static_cast<size_t>(hoehe));
    auto frei = [&](int32_t px, int32_t py) {
        if (besucht[static_cast<size_t>(py) * static_cast<size_t>(breite) +
                    static_cast<size_t>(px)]) {
            return false;
        }
        const bool gleich = (zeile(py)[px] & 0xFFFFFFu) == (grenze & 0xFFFFFFu);
        return stil == TFillStyle::Border ? !gleich : gleich;
    };
    if (!frei(x, y)) return false;
    if (Brush.Style != TBrushStyle::Solid) return true;

    std::vector<TPunkt> saat{{x, y}};
    while (!saat.empty()) {
        const TPunkt p = saat.back();
        saat.pop_back();
        if (!frei(p.x, p.y)) continue;
        int32_t links = p.x;
        int32_t rechts = p.x;
        while (links > 0 && frei(links - 1, p.y)) --links;
        while (rechts + 1 < breite && frei(rechts + 1, p.y)) ++rechts;
        QRgb* z = zeile(p.y);
        for (int32_t i = links; i <= rechts; ++i) {
            z[i] = pinsel;
            besucht[static_cast<size_t>(p.y) * static_cast<size_t>(breite) +
                    static_cast<size_t>(i)] = true;
        }
        // One seed per run of fillable pixels on the rows above and below.
        for (const int32_t ny : {p.y - 1, p.y + 1}) {
            if (ny < 0 || ny >= hoehe) continue;
            bool imLauf = false;
            for (int32_t i = links; i <= rechts; ++i) {
                const bool f = frei(i, ny);
                if (f && !imLauf) saat.push_back({i, ny});
                imLauf = f;
            }
        }
    }
    return true;
}

}  // namespace zorvan
