/*
 * Draws straight lines for LineTo and Polyline by stepping along the longer axis and rounding the
 * other coordinate. It handles pen width, dash patterns and a solid brush that fills the gaps
 * between dashes. A pattern position passed by reference lets a polyline's dashes continue across
 * its segments, while LineTo starts each line at position zero. Wide pens stamp a precomputed disc
 * at each step instead of a single pixel.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_intern.h"

namespace zorvan {

namespace {

// Alternating on and off run lengths of the dashed one-pixel pens.
std::span<const uint8_t> Muster(TPenStyle stil) {
    static constexpr std::array<uint8_t, 2> strich{18, 6};
    static constexpr std::array<uint8_t, 2> punkt{3, 3};
    static constexpr std::array<uint8_t, 4> strichPunkt{9, 6, 3, 6};
    static constexpr std::array<uint8_t, 6> strichPunktPunkt{9, 3, 3, 3, 3, 3};
    switch (stil) {
        case TPenStyle::Dash:
            return strich;
        case TPenStyle::Dot:
            return punkt;
        case TPenStyle::DashDot:
            return strichPunkt;
        case TPenStyle::DashDotDot:
            return strichPunktPunkt;
        default:
            return {};
    }
}

int32_t MusterLaenge(std::span<const uint8_t> muster) {
    int32_t summe = 0;
    for (uint8_t l : muster) summe += l;
    return summe;
}

// Starts in an on run and flips after each run. Position 16 of {9, 6, 3, 6} passes 9 and 6 and
// lands in the 3-long run, which is on; position 12 lands in the first gap, which is off.
bool MusterAn(std::span<const uint8_t> muster, int32_t stelle) {
    bool an = true;
    for (uint8_t l : muster) {
        if (stelle < l) return an;
        stelle -= l;
        an = !an;
    }
    return an;
}

using Gross = __int128;

// round(zaehler / nenner) with halves downwards, nenner > 0, so a line and its
// reverse cover the same pixels.
int64_t Gerundet(Gross zaehler, Gross nenner) {
    // Adding half a step less one rounds exact halves down, and the decrement turns C++ truncation
    // into floor for negative values. Example: 5/2 gives 11/4 = 2, and -5/2 gives -9/4, truncated
    // to -2 and then floored to -3. 128 bits keep i * nebenD from overflowing.
    Gross z = 2 * zaehler + nenner - 1;
    Gross n = 2 * nenner;
    Gross q = z / n;
    if (z % n != 0 && z < 0) --q;
    return static_cast<int64_t>(q);
}

}  // namespace

void TCanvas::Linie(TPunkt von, TPunkt bis, int32_t& musterStelle) {
    if (Pen.Style == TPenStyle::Clear || bild_.isNull()) return;
    const int64_t dx = int64_t{bis.x} - von.x;
    const int64_t dy = int64_t{bis.y} - von.y;
    // Ties go to the x axis, and n steps span the whole line.
    const bool xHaupt = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    const int64_t haupt0 = xHaupt ? von.x : von.y;
    const int64_t neben0 = xHaupt ? von.y : von.x;
    const int64_t hauptD = xHaupt ? dx : dy;
    const int64_t nebenD = xHaupt ? dy : dx;
    const int64_t richtung = hauptD < 0 ? -1 : 1;

    // A one-pixel line leaves out its end; a wide one is a row of discs up to it.
    const int32_t breite = StiftBreite(Pen);
    // Only steps whose major coordinate lies within the image widened by the pen width are
    // visited. a and b solve haupt0 + richtung * i for the two widened edges, so a long line
    // mostly off-screen costs only its visible part.
    const int64_t letztes = breite > 1 ? n : n - 1;
    const int64_t rand = breite;
    const int64_t ausdehnung = xHaupt ? bild_.width() : bild_.height();
    const int64_t a = richtung > 0 ? -rand - haupt0 : haupt0 - (ausdehnung - 1 + rand);
    const int64_t b = richtung > 0 ? ausdehnung - 1 + rand - haupt0 : haupt0 + rand;
    const int64_t iVon = std::max<int64_t>(0, a);
    const int64_t iBis = std::min(letztes, b);

    std::vector<TSpanne> scheibe;
    const int32_t halb = (breite - 1) / 2;
    // Builds one span per row of a disc breite pixels wide around the point; for breite 1 the loop
    // builds nothing.
    for (int32_t y = -halb; breite > 1 && y < breite - halb; ++y) {
        scheibe.push_back(EllipsenSpanne({-halb, -halb, breite - halb, breite - halb}, y));
    }
    const auto muster = Muster(Pen.Style);
    // A period of 0 means solid, so wide pens and styles without a pattern draw every step.
    const int32_t periode = breite > 1 ? 0 : MusterLaenge(muster);
    const QRgb stift = ZuQRgb(Pen.Color);
    const QRgb pinsel = ZuQRgb(Brush.Color);
    const bool lueckenMalen = Brush.Style == TBrushStyle::Solid;

    for (int64_t i = iVon; i <= iBis; ++i) {
        const int64_t haupt = haupt0 + richtung * i;
        // n is 0 only for a single point, and this avoids a division by zero.
        const int64_t neben = n == 0 ? neben0 : neben0 + Gerundet(Gross{i} * nebenD, n);
        const auto x = static_cast<int32_t>(xHaupt ? haupt : neben);
        const auto y = static_cast<int32_t>(xHaupt ? neben : haupt);
        if (breite > 1) {
            if (y < -rand || y > bild_.height() + rand || x < -rand || x > bild_.width() + rand) {
                continue;
            }
            for (int32_t z = 0; z < breite; ++z) {
                const TSpanne& s = scheibe[static_cast<size_t>(z)];
                Spanne(y - halb + z, x + s.x0, x + s.x1, stift);
            }
        } else if (periode == 0 ||
                   MusterAn(muster, static_cast<int32_t>((musterStelle + i) % periode))) {
            Punkt(x, y, stift);
        } else if (lueckenMalen) {
            Punkt(x, y, pinsel);
        }
    }
    // Advancing by n rather than n + 1 matches the left-out end pixel, which the next segment
    // draws as its first.
    if (periode > 0) musterStelle = static_cast<int32_t>((musterStelle + n) % periode);
}

void TCanvas::LineTo(int32_t x, int32_t y) {
    int32_t musterStelle = 0;
    Linie(stiftPos_, {x, y}, musterStelle);
    stiftPos_ = {x, y};
}

void TCanvas::Polyline(std::span<const TPunkt> punkte) {
    int32_t musterStelle = 0;
    for (size_t i = 1; i < punkte.size(); ++i) Linie(punkte[i - 1], punkte[i], musterStelle);
}

}  // namespace zorvan
