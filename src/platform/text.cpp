/*
 * Measures and draws text on the canvas with QPainter. The QFont comes from the canvas's TFont:
 * the mapped family, a pixel size, no antialiasing, full hinting and no kerning, so the glyphs
 * land on exact pixels. TextOut moves the pen position by the measured width even when there is no
 * image to draw on.
 */
#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/schriften.h"

namespace zorvan {

namespace {

// Points at 96 dots per inch to pixels of the em height, rounded as MulDiv does.
int PixelGroesse(int32_t punkte) {
    const int64_t p = punkte < 0 ? -int64_t{punkte} : int64_t{punkte};
    // The sign of the size is ignored. 12 points give (1152 + 36) / 72 = 16 pixels, and the result
    // is held to 1..4096.
    return static_cast<int>(std::clamp<int64_t>((p * 96 + 36) / 72, 1, 4096));
}

QFont QtSchrift(const TFont& schrift) {
    SchriftenRegistrieren();
    QFont f(SchriftFamilie(schrift.Name));
    f.setPixelSize(PixelGroesse(schrift.Size));
    f.setBold(schrift.Bold);
    f.setItalic(schrift.Italic);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

}  // namespace

TSize TCanvas::TextExtent(const std::string& text) const {
    const QFontMetrics m(QtSchrift(Font));
    return {m.horizontalAdvance(QString::fromStdString(text)), m.height()};
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    const TSize groesse = TextExtent(text);
    const int64_t ende = int64_t{x} + groesse.cx;
    // The end is computed in 64 bits and capped, so a long text near INT32_MAX cannot wrap around.
    stiftPos_ = {static_cast<int32_t>(std::min<int64_t>(ende, INT32_MAX)), y};
    if (bild_.isNull()) return;
    const QFont f = QtSchrift(Font);
    QPainter maler(&bild_);
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, false);
    maler.translate(x, y);
    // Escapement turns counter-clockwise; Qt's rotation runs clockwise.
    if (Font.Escapement % 3600 != 0) maler.rotate(-Font.Escapement / 10.0);
    // The solid brush fills the text's bounding box before the glyphs are drawn, in the rotated
    // frame.
    if (Brush.Style == TBrushStyle::Solid) {
        maler.fillRect(QRect(0, 0, groesse.cx, groesse.cy), QColor(ZuQRgb(Brush.Color)));
    }
    maler.setFont(f);
    maler.setPen(QColor(ZuQRgb(Font.Color)));
    maler.drawText(QPoint(0, QFontMetrics(f).ascent()), QString::fromStdString(text));
}

}  // namespace zorvan
