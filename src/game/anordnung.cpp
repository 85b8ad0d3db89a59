/*
 * Lays out one tab of boards. It picks the square size from the tab and board sizes, adds shifts
 * for tandem trays, centres the row, and gives the rectangles of boards, trays and coordinate
 * labels with their texts. It also makes tab captions, the view direction, the colour order by
 * direction, and screen-to-board conversions. GeometrieBestimmen is computed first from the input;
 * the placement functions read only its result. View v's column starts v times one board, one gap
 * and two shifts to the right.
 */
#include "game/anordnung.h"

#include <algorithm>
#include <cmath>

#include "rules/abfragen.h"
#include "rules/gueltigkeit.h"
#include "rules/koordinaten.h"

namespace zorvan {

namespace {

int32_t BoardsOnTab(const TAnordnungsEingabe& e) {
    // Fewer boards than a tab holds fill only that many columns.
    return std::min(e.bretterProReiter, e.brettAnzahl);
}

// A tandem board is laid out at least 8 squares wide and high, the trays' length.
int32_t Ausdehnung(int32_t n, bool tandem) {
    return std::max(n, tandem ? 8 : 0);
}

// Left edge of view v's column of boards, before centring and shifts.
int32_t Basis(const TGeometrie& g, int32_t v) {
    return (g.breite * g.feld + 10 + 2 * g.schiebX) * v;
}

}  // namespace

// The width allowance is the tab width minus a 20-pixel margin and 10-pixel gaps, divided among n
// boards of the laid-out width plus 2 columns for four-player side trays. The height allowance is
// the tab height minus 50, over the rows plus 2 for tandem trays. For example, width 1000, 2
// boards 8 wide, height 700, 8 high gives min(60.6, 81.25), rounded to 61, which snaps down to 48
// (index 2). Sizes under 48 all get 32.
TFeldGroesse FeldGroesseBestimmen(const TAnordnungsEingabe& e) {
    const int32_t n = BoardsOnTab(e);
    if (n < 1) return {};
    const int32_t extraSpalten = e.tandem && e.viererschach ? 2 : 0;
    const int32_t extraZeilen = e.tandem ? 2 : 0;
    const int32_t ausB = Ausdehnung(e.breite, e.tandem);
    const int32_t ausH = Ausdehnung(e.hoehe, e.tandem);
    const double nachBreite = static_cast<double>(e.reiterBreite - 20 - (n - 1) * 10) /
                              (static_cast<double>(extraSpalten + ausB) * n);
    const double nachHoehe =
        static_cast<double>(e.reiterHoehe - 50) / static_cast<double>(extraZeilen + ausH);
    const double s = std::nearbyint(std::min(nachBreite, nachHoehe));
    if (s < 48) return {32, 1};
    if (s < 64) return {48, 2};
    if (s >= 96) return {96, 4};
    return {64, 3};
}

int32_t FeldGroesseAusIndex(int32_t index) {
    // Any index other than 2 to 4 falls back to 32.
    switch (index) {
        case 2: return 48;
        case 3: return 64;
        case 4: return 96;
        default: return 32;
    }
}

TPunkt Verschiebungen(bool tandem, bool viererschach, int32_t breite, int32_t feld) {
    if (!tandem) return {0, 0};
    // In tandem the board moves down one square plus a 10-pixel gap for the top tray.
    const int32_t y = feld + 10;
    if (viererschach) return {y, y};
    // A board narrower than 8 is shifted so the 8-square tray fits. For breite 6 and feld 64 the
    // shift is 64.
    return {breite >= 8 ? 0 : (8 - breite) * feld / 2, y};
}

int32_t Zentrierung(const TAnordnungsEingabe& e, int32_t feld, int32_t schiebX) {
    const int32_t n = BoardsOnTab(e);
    // Width of all boards with gaps and a 10-pixel margin, plus both side trays per board for
    // four-player.
    int32_t gesamt = Ausdehnung(e.breite, e.tandem) * n * feld + (n - 1) * 10 + 10;
    if (e.tandem && e.viererschach) gesamt += n * 2 * (feld + 10);
    // The lower bound keeps the first board's left edge (versatzX + schiebX + 10) at 0 or more
    // when the boards are wider than the tab.
    return std::max((e.reiterBreite - gesamt) / 2, -10 - schiebX);
}

TGeometrie GeometrieBestimmen(const TAnordnungsEingabe& e) {
    TGeometrie g;
    // The square size comes first because the shifts and the centring depend on it.
    g.feld = FeldGroesseBestimmen(e).pixel;
    const TPunkt schieb = Verschiebungen(e.tandem, e.viererschach, e.breite, g.feld);
    g.schiebX = schieb.x;
    g.schiebY = schieb.y;
    g.versatzX = Zentrierung(e, g.feld, g.schiebX);
    g.breite = e.breite;
    g.hoehe = e.hoehe;
    return g;
}

// For breite 8, feld 64 and no shift, view columns start 522 pixels apart.
TRect BrettOrt(const TGeometrie& g, int32_t v) {
    return Bounds(Basis(g, v) + g.versatzX + g.schiebX + 10, g.schiebY + ReiterZeile,
                  g.feld * g.breite, g.feld * g.hoehe);
}

// Side 0 is the tray above the board and side 1 the one below, each 8 squares wide and centred on
// the board's width. For other sides the tray stands 8 squares high, on the left, or on the right
// for side 3.
TRect AblageOrt(const TGeometrie& g, int32_t v, int32_t seite) {
    const int32_t b = Basis(g, v);
    const int32_t s = g.feld;
    if (seite == 0 || seite == 1) {
        const int32_t links = b + g.schiebX + 10 + s * (g.breite - 8) / 2 + g.versatzX;
        const int32_t oben =
            seite == 0 ? ReiterZeile : ReiterZeile + g.hoehe * s + g.schiebY + 10;
        return Bounds(links, oben, 8 * s, s);
    }
    // Multiplying before halving keeps the side trays centred on odd heights too.
    const int32_t oben = (g.hoehe - 8) * s / 2 + g.schiebY + ReiterZeile;
    int32_t links = b + 10 + g.versatzX;
    if (seite == 3) links += g.breite * s + g.schiebX + 10;
    return Bounds(links, oben, s, 8 * s);
}

// Side 1 places row labels in the 10-pixel gap left of the board. Other sides place column labels
// in the 10-pixel strip below it. Each label is centred in its square and strip, and goes left or
// up of the strip when larger than 10.
TPunkt LabelOrt(const TGeometrie& g, int32_t v, int32_t seite, int32_t i, TSize labelGroesse) {
    const int32_t b = Basis(g, v);
    const int32_t s = g.feld;
    if (seite == 1) {
        return {b + g.schiebX + g.versatzX + (10 - labelGroesse.cx) / 2,
                g.schiebY + ReiterZeile + s * i + (s - labelGroesse.cy) / 2};
    }
    return {b + g.schiebX + 10 + g.versatzX + s * i + (s - labelGroesse.cx) / 2,
            g.hoehe * s + g.schiebY + ReiterZeile + (10 - labelGroesse.cy) / 2};
}

// The direction decides what labels show. With dy = 1 and height 8, the top row is "8" and the
// columns run a to h. With dy = -1 both are reversed. A sideways direction shows letters on rows
// and numbers on columns. A zero direction gives no text.
std::string LabelText(int32_t seite, int32_t i, int32_t dx, int32_t dy, int32_t breite,
                      int32_t hoehe) {
    const auto buchstabe = [](int32_t k) { return std::string(1, static_cast<char>('a' + k)); };
    if (seite == 1) {
        if (dy == -1) return std::to_string(i + 1);
        if (dy == 1) return std::to_string(hoehe - i);
        if (dx == 1) return buchstabe(i);
        if (dx == -1) return buchstabe(hoehe - 1 - i);
        return {};
    }
    if (dy == 1) return buchstabe(i);
    if (dy == -1) return buchstabe(breite - 1 - i);
    if (dx == 1) return std::to_string(i + 1);
    if (dx == -1) return std::to_string(breite - i);
    return {};
}

std::vector<std::string> ReiterTexte(int32_t brettAnzahl, int32_t bretterProReiter,
                                     uint8_t sprache) {
    std::vector<std::string> texte;
    if (bretterProReiter < 1 || brettAnzahl < 1) return texte;
    const std::string wort = sprache == 1 ? "Board " : "Brett ";
    // Rounds up: 5 boards at 2 per tab make 3 tabs, "Brett 1-2", "Brett 3-4" and "Brett 5", since
    // a single board has no range.
    const int32_t anzahl = brettAnzahl / bretterProReiter + (brettAnzahl % bretterProReiter != 0);
    for (int32_t t = 0; t < anzahl; ++t) {
        if (bretterProReiter == 1) {
            texte.push_back(wort + std::to_string(t + 1));
            continue;
        }
        const int32_t a = bretterProReiter * t + 1;
        const int32_t b = std::min(brettAnzahl, bretterProReiter * (t + 1));
        texte.push_back(wort + std::to_string(a) + (a == b ? "" : "-" + std::to_string(b)));
    }
    return texte;
}

TPunkt AnsichtsRichtung(const TTandemBrett& spiel, int32_t brett, int32_t spieler) {
    TPunkt r = Zugrichtung(spiel, brett, spieler);
    // A spectator has no pawn direction: he looks from white's side, as a
    // player without a team-mate on the board does.
    if (r.x == 0 && r.y == 0) r = {0, 1};
    // A sideways view is kept only on square boards; other boards are shown from {0, 1}.
    if (BrettIndexGueltig(spiel, brett) && r.x != 0) {
        const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
        if (b.breite != b.hoehe) r = {0, 1};
    }
    return r;
}

// Permutes the four colour sides by direction. dy = 1 gives {1, 0, 3, 2}, dx = 1 gives {3, 2, 0,
// 1}, dx = -1 gives {2, 3, 1, 0}, and dy = -1 leaves the order unchanged.
std::array<uint8_t, 4> Farbseiten(int32_t dx, int32_t dy) {
    std::array<uint8_t, 4> m{0, 1, 2, 3};
    if (dy == 1) {
        std::swap(m[0], m[1]);
        std::swap(m[2], m[3]);
    }
    if (dx != 0) {
        std::swap(m[0], m[3]);
        std::swap(m[1], m[2]);
        std::swap(m[2], m[3]);
        if (dx == -1) {
            std::swap(m[0], m[1]);
            std::swap(m[2], m[3]);
        }
    }
    return m;
}

// Both converters use one conversion with the flag set in opposite ways. They change their
// by-value point in place and return it, leaving the caller's point as it was.
TPunkt BildschirmZuBrett(TPunkt zelle, TPunkt groesse, int32_t dx, int32_t dy) {
    KoordinatenUmrechnen(zelle.x, zelle.y, groesse, true, dx, dy);
    return zelle;
}

TPunkt BrettZuBildschirm(TPunkt feld, TPunkt groesse, int32_t dx, int32_t dy) {
    KoordinatenUmrechnen(feld.x, feld.y, groesse, false, dx, dy);
    return feld;
}

}  // namespace zorvan
