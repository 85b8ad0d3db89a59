/*
 * Converts colours between the program's 0x00BBGGRR form and Qt's, clamps and orders rectangles,
 * resizes bitmaps, and draws filled and framed rectangles straight into the QImage's scan lines.
 * Punkt and Spanne are the only steps here that write pixels. Flaeche turns a rectangle with
 * exclusive right and bottom edges into one Spanne per row. FillRect, FrameRect and Rectangle are
 * built on Flaeche, and Rectangle hands one-pixel outlines to Polyline. Every write is clipped
 * against bild_, so callers may pass coordinates anywhere.
 */
#include "platform/canvas.h"

#include <algorithm>

#include "platform/canvas_intern.h"

namespace zorvan {

// Red comes from the lowest byte and the top byte is masked away; for example 0x00FF8000 gives
// qRgb(0, 128, 255), with qRgb supplying full alpha.
QRgb ZuQRgb(int32_t farbe) {
    const auto c = static_cast<uint32_t>(farbe);
    return qRgb(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                static_cast<int>((c >> 16) & 0xFFu));
}

// Alpha is dropped, so the result's top byte is always 0, which keeps it apart from Pixel's -1.
int32_t AusQRgb(QRgb farbe) {
    return static_cast<int32_t>(static_cast<uint32_t>(qRed(farbe)) |
                                (static_cast<uint32_t>(qGreen(farbe)) << 8) |
                                (static_cast<uint32_t>(qBlue(farbe)) << 16));
}

int32_t StiftBreite(const TPen& stift) {
    return std::clamp(stift.Width, 1, 64);
}

// Each edge is clamped on its own; a reversed rectangle stays reversed.
TRect Begrenzt(const TRect& r) {
    static constexpr int32_t grenze = 1 << 30;
    auto b = [](int32_t v) { return std::clamp(v, -grenze, grenze); };
    return {b(r.Left), b(r.Top), b(r.Right), b(r.Bottom)};
}

// For example {10, 5, 2, 8} becomes {2, 5, 10, 8}.
TRect Normalisiert(const TRect& r) {
    const TRect g = Begrenzt(r);
    return {std::min(g.Left, g.Right), std::min(g.Top, g.Bottom), std::max(g.Left, g.Right),
            std::max(g.Top, g.Bottom)};
}

void TBitmap::SetSize(int32_t breite, int32_t hoehe) {
    breite = std::max(breite, 0);
    hoehe = std::max(hoehe, 0);
    // An unchanged size keeps the image as it is, with no reallocation.
    if (breite == Width() && hoehe == Height()) return;
    QImage neu;
    // A zero width or height leaves a null QImage, whose width and height read 0.
    if (breite > 0 && hoehe > 0) {
        neu = QImage(breite, hoehe, QImage::Format_RGB32);
        // New pixels must start white; the null check covers an allocation that failed.
        if (!neu.isNull()) neu.fill(qRgb(255, 255, 255));
    }
    const QImage& alt = canvas_.bild_;
    // Only the overlap of the old and new sizes is copied; if either image is null the loop runs
    // zero times. For example 4x3 to 2x5 copies 2 pixels in each of rows 0..2.
    const int32_t b = std::min(neu.width(), alt.width());
    for (int32_t y = 0; y < std::min(neu.height(), alt.height()); ++y) {
        const auto* quelle = reinterpret_cast<const QRgb*>(alt.constScanLine(y));
        std::copy(quelle, quelle + b, reinterpret_cast<QRgb*>(neu.scanLine(y)));
    }
    canvas_.bild_ = std::move(neu);
}

bool TCanvas::Innen(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < bild_.width() && y < bild_.height();
}

void TCanvas::Punkt(int32_t x, int32_t y, QRgb farbe) {
    if (Innen(x, y)) reinterpret_cast<QRgb*>(bild_.scanLine(y))[x] = farbe;
}

// For example, with width 10, x0 = -3 and x1 = 20 become 0..9.
void TCanvas::Spanne(int32_t y, int32_t x0, int32_t x1, QRgb farbe) {
    if (y < 0 || y >= bild_.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, bild_.width() - 1);
    if (x0 > x1) return;
    auto* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(y));
    std::fill(zeile + x0, zeile + x1 + 1, farbe);
}

// Right and Bottom are exclusive, so the last column passed to Spanne is Right - 1 and the row
// loop stops before Bottom.
void TCanvas::Flaeche(const TRect& r, QRgb farbe) {
    if (r.Right <= r.Left) return;
    const int32_t y0 = std::max(r.Top, 0);
    const int32_t y1 = std::min(r.Bottom, bild_.height());
    for (int32_t y = y0; y < y1; ++y) Spanne(y, r.Left, r.Right - 1, farbe);
}

// Reads the pixel back in program colour form, so a value written by SetPixel comes back as
// written.
int32_t TCanvas::Pixel(int32_t x, int32_t y) const {
    if (!Innen(x, y)) return -1;
    return AusQRgb(reinterpret_cast<const QRgb*>(bild_.constScanLine(y))[x]);
}

void TCanvas::SetPixel(int32_t x, int32_t y, int32_t farbe) {
    Punkt(x, y, ZuQRgb(farbe));
}

// The rectangle is clamped but not ordered, so one with Right <= Left or Bottom <= Top draws
// nothing.
void TCanvas::FillRect(const TRect& r) {
    if (Brush.Style == TBrushStyle::Solid) Flaeche(Begrenzt(r), ZuQRgb(Brush.Color));
}

// Draws four one-pixel strips along the inside of the exclusive edges; the corners are painted
// twice with the same colour.
void TCanvas::FrameRect(const TRect& rechteck) {
    const TRect r = Begrenzt(rechteck);
    if (Brush.Style != TBrushStyle::Solid || r.Right <= r.Left || r.Bottom <= r.Top) return;
    const QRgb farbe = ZuQRgb(Brush.Color);
    Flaeche({r.Left, r.Top, r.Right, r.Top + 1}, farbe);
    Flaeche({r.Left, r.Bottom - 1, r.Right, r.Bottom}, farbe);
    Flaeche({r.Left, r.Top, r.Left + 1, r.Bottom}, farbe);
    Flaeche({r.Right - 1, r.Top, r.Right, r.Bottom}, farbe);
}

void TCanvas::Rectangle(int32_t links, int32_t oben, int32_t rechts, int32_t unten) {
    // Normalising first lets the corners be given in any order.
    const TRect r = Normalisiert({links, oben, rechts, unten});
    if (r.Right == r.Left || r.Bottom == r.Top) return;
    if (Pen.Style == TPenStyle::Clear) {
        // For example (0, 0, 4, 4) with a clear pen fills only columns and rows 0..2.
        FillRect({r.Left, r.Top, r.Right - 1, r.Bottom - 1});
        return;
    }
    // The brush fill goes down first and the outline is painted over its border.
    FillRect(r);
    const int32_t w = StiftBreite(Pen);
    if (w == 1) {
        // The start is repeated at the end because Polyline leaves out its last point; this way
        // all four corners are drawn.
        const TPunkt rand[] = {{r.Left, r.Top},
                               {r.Right - 1, r.Top},
                               {r.Right - 1, r.Bottom - 1},
                               {r.Left, r.Bottom - 1},
                               {r.Left, r.Top}};
        Polyline(rand);
        return;
    }
    const QRgb farbe = ZuQRgb(Pen.Color);
    // Each strip is cut at the box, so a pen at least half as wide as the box fills all of it;
    // with height 5 and w = 3 the top strip covers rows 0..2 and the bottom one rows 2..4.
    Flaeche({r.Left, r.Top, r.Right, std::min(r.Top + w, r.Bottom)}, farbe);
    Flaeche({r.Left, std::max(r.Bottom - w, r.Top), r.Right, r.Bottom}, farbe);
    Flaeche({r.Left, r.Top, std::min(r.Left + w, r.Right), r.Bottom}, farbe);
    Flaeche({std::max(r.Right - w, r.Left), r.Top, r.Right, r.Bottom}, farbe);
}

}  // namespace zorvan
