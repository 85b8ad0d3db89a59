/*
 * Maps world values to pixels and back for a plot area. SkalierenGeprueft scales linearly in long
 * double and holds the result within ±PixelGrenze. WeltZuPixelGeprueft applies it to both axes,
 * shifts x by the left margin, and flips y against the image height less the bottom margin.
 * Skalieren and WeltZuPixel turn failures into 0 or (0, 0).
 */
#include "diagram/zeichenbereich.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

// Scaled in extended precision, so that a range wider than the largest
// double still divides to a finite ratio and halves round the same everywhere.
std::optional<int32_t> SkalierenGeprueft(int32_t n, double lo, double hi, double v) {
    // Equal ends give 0 instead of dividing by zero.
    if (hi == lo) return 0;
    const long double t =
        (static_cast<long double>(v) - lo) * n / (static_cast<long double>(hi) - lo);
    if (std::isnan(t)) return std::nullopt;
    // The clamp comes before the cast, so the conversion to int32_t always has a value that fits.
    const long double r = std::nearbyint(std::clamp<long double>(t, -PixelGrenze, PixelGrenze));
    return static_cast<int32_t>(r);
}

int32_t Begrenzt(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, -PixelGrenze, PixelGrenze));
}

}  // namespace

int32_t Skalieren(int32_t n, double lo, double hi, double v) {
    return SkalierenGeprueft(n, lo, hi, v).value_or(0);
}

std::optional<TPunkt> WeltZuPixelGeprueft(const TZeichenbereich& b, TWertepaar welt) {
    if (!std::isfinite(welt.X) || !std::isfinite(welt.Y)) return std::nullopt;
    const auto sx = SkalierenGeprueft(b.FeldBreite, b.XMin, b.XMax, welt.X);
    const auto sy = SkalierenGeprueft(b.FeldHoehe, b.YMin, b.YMax, welt.Y);
    if (!sx || !sy) return std::nullopt;
    // Example: with Hoehe 300, RandLinks 40, FeldHoehe 240 and y from 0 to 10, y = 5 scales to
    // 120. That gives pixel y = 300 - 40 - 120 = 140.
    return Punkt(Begrenzt(int64_t{b.RandLinks} + *sx),
                 Begrenzt(int64_t{b.Hoehe} - b.RandLinks - *sy));
}

TPunkt WeltZuPixel(const TZeichenbereich& bereich, TWertepaar welt) {
    return WeltZuPixelGeprueft(bereich, welt).value_or(TPunkt{});
}

double PixelZuWelt(int32_t n, double lo, double hi, double d) {
    if (d == 0.0) return lo;
    return lo + (hi - lo) * n / d;
}

bool ImZeichenfeld(const TZeichenbereich& b, TPunkt p) {
    return b.RandLinks <= p.x && p.x <= b.Breite - b.Rand && b.Rand <= p.y &&
           p.y <= b.Hoehe - b.RandLinks;
}

bool ImBild(const TZeichenbereich& b, TPunkt p) {
    return 0 <= p.x && p.x < b.Breite && 0 <= p.y && p.y < b.Hoehe;
}

}  // namespace zorvan
