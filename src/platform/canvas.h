#pragma once
// A small drawing canvas over QImage that keeps the rules of the Windows GDI the
// program was designed for: rectangles and ellipses exclude their right and bottom
// edges, lines leave out their last pixel, nothing is antialiased. Colours are the
// program's 0x00BBGGRR values (red in the lowest byte); they are converted to Qt's
// only in here. Everything but text is drawn pixel by pixel, so tests can compare
// exact pixels.

#include <cstdint>
#include <span>
#include <string>

#include <QImage>

#include "util/punkte.h"

namespace zorvan {

// Right and bottom are exclusive, as in GDI.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    constexpr int32_t Width() const { return Right - Left; }
    constexpr int32_t Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Rect(int32_t links, int32_t oben, int32_t rechts, int32_t unten) {
    return {links, oben, rechts, unten};
}
constexpr TRect Bounds(int32_t links, int32_t oben, int32_t breite, int32_t hoehe) {
    return {links, oben, links + breite, oben + hoehe};
}

struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// Dash patterns of one-pixel pens; wider pens always draw solid, as in GDI.
enum class TPenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

struct TPen {
    int32_t Color = 0x000000;
    int32_t Width = 1;  // below 1 counts as 1, above 64 as 64
    TPenStyle Style = TPenStyle::Solid;
};

// A clear brush fills nothing and makes the background of text and of the gaps of
// dashed lines transparent; a solid brush paints them in its colour.
enum class TBrushStyle : uint8_t { Solid, Clear };

struct TBrush {
    int32_t Color = 0xFFFFFF;
    TBrushStyle Style = TBrushStyle::Solid;
};

struct TFont {
    std::string Name = "Arial";  // "Arial" and "Georgia" map to fonts shipped with the build
    int32_t Size = 8;            // points at 96 dots per inch
    int32_t Color = 0x000000;
    bool Bold = false;
    bool Italic = false;
    int32_t Escapement = 0;  // tenths of a degree, counter-clockwise
};

// Border: fill up to the given colour. Surface: fill all pixels of the given colour.
enum class TFillStyle : uint8_t { Border, Surface };

class TBitmap;

class TCanvas {
  public:
    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Brush fill of the rectangle without its right column and bottom row.
    void FillRect(const TRect& r);
    // One-pixel frame in the brush colour along the inside of the rectangle.
    void FrameRect(const TRect& r);
    // Pen outline inside the box (a wider pen grows inwards), brush fill within;
    // with a clear pen the fill shrinks by one pixel to the right and bottom, as
    // GDI's does.
    void Rectangle(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // The ellipse touching the inside of the box; outline with the pen (drawn
    // solid for every pen style), inside with the brush.
    void Ellipse(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }

    TPunkt PenPos() const { return stiftPos_; }
    void MoveTo(int32_t x, int32_t y) { stiftPos_ = {x, y}; }
    // Line from the pen position, leaving out its last pixel; the pen moves there.
    void LineTo(int32_t x, int32_t y);
    // Joined lines through the points, the last point left out; the dash pattern
    // runs on across the corners. The pen position stays.
    void Polyline(std::span<const TPunkt> punkte);

    // -1 outside the bitmap.
    int32_t Pixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, int32_t farbe);

    // Text with its cell's top left corner at (x, y), turned by Font.Escapement,
    // on the brush colour unless the brush is clear; the pen moves to
    // (x + text width, y). Text needs a QGuiApplication to exist.
    void TextOut(int32_t x, int32_t y, const std::string& text);
    TSize TextExtent(const std::string& text) const;
    int32_t TextWidth(const std::string& text) const { return TextExtent(text).cx; }
    int32_t TextHeight(const std::string& text) const { return TextExtent(text).cy; }

    // Fills 4-connected pixels from (x, y) with the brush colour; false when the
    // point lies outside or no pixel may be filled there.
    bool FloodFill(int32_t x, int32_t y, int32_t farbe, TFillStyle stil = TFillStyle::Border);

    void Draw(int32_t x, int32_t y, const TBitmap& quelle);
    // Nearest-neighbour scaling; a source and target of different direction mirror.
    void StretchDraw(const TRect& ziel, const TBitmap& quelle);
    void CopyRect(const TRect& ziel, const TBitmap& quelle, const TRect& quellRect);
    // As CopyRect, but source pixels of the key colour are not copied.
    void TransparentCopy(const TRect& ziel, const TBitmap& quelle, const TRect& quellRect,
                         int32_t schluesselFarbe);

    const QImage& Image() const { return bild_; }

  private:
    friend class TBitmap;

    bool Innen(int32_t x, int32_t y) const;
    void Punkt(int32_t x, int32_t y, QRgb farbe);
    // Horizontal run x0..x1 (both included), clipped to the bitmap.
    void Spanne(int32_t y, int32_t x0, int32_t x1, QRgb farbe);
    void Flaeche(const TRect& r, QRgb farbe);
    void Linie(TPunkt von, TPunkt bis, int32_t& musterStelle);
    void Kopieren(const TRect& ziel, const QImage& quelle, const TRect& quellRect,
                  const QRgb* schluessel);

    QImage bild_;
    TPunkt stiftPos_;
};

// An off-screen RGB bitmap with its canvas. A new or grown bitmap is white.
class TBitmap {
  public:
    TBitmap() = default;
    TBitmap(int32_t breite, int32_t hoehe) { SetSize(breite, hoehe); }

    int32_t Width() const { return canvas_.bild_.width(); }
    int32_t Height() const { return canvas_.bild_.height(); }
    // Keeps the pixels that stay inside; negative sizes count as 0.
    void SetSize(int32_t breite, int32_t hoehe);
    void SetWidth(int32_t breite) { SetSize(breite, Height()); }
    void SetHeight(int32_t hoehe) { SetSize(Width(), hoehe); }

    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }
    const QImage& Image() const { return canvas_.bild_; }

  private:
    TCanvas canvas_;
};

// Program colour 0x00BBGGRR <-> Qt's 0xAARRGGBB; the top byte is ignored.
QRgb ZuQRgb(int32_t farbe);
int32_t AusQRgb(QRgb farbe);

}  // namespace zorvan
