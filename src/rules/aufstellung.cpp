/*
 * Places the starting pieces on every used board. Two-player boards put a back row and pawns at
 * each player's end. Four-player boards build each army in a local frame that KoordinatenUmrechnen
 * turns into board squares. With StartMischen the back row is drawn from the match's random
 * generator, so the order of boards and seats decides the draws. AufstellungenAufbauen then
 * records each seated player's king square, or -1, -1 when he has no king.
 */
#include "rules/aufstellung.h"

#include <algorithm>

#include "rules/abfragen.h"
#include "rules/figuren.h"
#include "rules/gueltigkeit.h"
#include "rules/koordinaten.h"
#include "rules/zugriff.h"
#include "util/zufall.h"

namespace zorvan {

int16_t ReihenLaenge(TPunkt groesse, TPunkt richtung, int32_t modus) {
    // Modus 1 gives the length across the direction of play, and modus 0 gives the length along
    // it. For example, a 10-by-8 board with direction (0, 1) is 10 across.
    if (modus == 1) return static_cast<int16_t>(richtung.x == 0 ? groesse.x : groesse.y);
    if (modus == 0) return static_cast<int16_t>(richtung.x != 0 ? groesse.x : groesse.y);
    return 0;
}

int16_t GrundreihenLaenge(TPunkt groesse, TPunkt richtung, bool verbreitert, uint8_t aufstellung) {
    const int16_t quer = ReihenLaenge(groesse, richtung, 1);
    // A widened line uses the whole width except with Aufstellung 3; otherwise it is at most 8
    // long.
    if (verbreitert && aufstellung != 3) return quer;
    return std::min<int16_t>(quer, 8);
}

TPunkt ArmeeVersatz(uint8_t aufstellung, TPunkt groesse, TPunkt richtung) {
    const int32_t laenge = ReihenLaenge(groesse, richtung, 1);
    // Aufstellung 0 centres the eight pieces, so a length of 12 gives offset 2. Aufstellung 2
    // pushes them to the far end, giving 4 for that length. Any other value starts at 0.
    if (aufstellung == 0) return {(laenge - 8) / 2, 0};
    if (aufstellung == 2) return {laenge - 8, 0};
    return {0, 0};
}

namespace {

TFigurArt ReihenArt(int32_t j) {
    // Positions 0 to 7 take the classic kinds; beyond them the three extra kinds repeat in turn.
    return j < 8 ? GrundreihenArten[static_cast<size_t>(j)]
                 : ZusatzArten[static_cast<size_t>(j % 3)];
}

// Draws the positions 0..m-1 of a random line one by one from the match
// generator; `setzen`(j, pos) places the j-th kind at the drawn position.
template <typename Setzen>
void ZufallsreiheZiehen(TTandemBrett& spiel, int32_t m, Setzen setzen) {
    TByteMenge frei{};
    for (int32_t pos = 0; pos < m; ++pos) MengeHinzufuegen(frei, static_cast<uint8_t>(pos));
    for (int32_t j = 0; j < m; ++j) {
        const uint8_t pos = ZufallAusMenge(frei, spiel.optionen.Zufall);
        // Clearing bit pos % 8 of byte pos / 8 takes the drawn position out of the set, so no two
        // kinds are drawn onto one position.
        frei[pos / 8] = static_cast<uint8_t>(frei[pos / 8] & ~(1u << (pos % 8)));
        setzen(j, static_cast<int32_t>(pos));
    }
}

// Two-player line of one player: back row at his end of the board.
void ZweiSpielerAufbauen(TTandemBrett& spiel, int32_t brett, int32_t spieler) {
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    const TSpieler& s = spiel.spieler[static_cast<size_t>(spieler)];
    const int32_t w = b.breite;
    const int32_t h = b.hoehe;
    // Colour 0 uses rows 0 and 1, and every other colour uses the last two rows. halb centres the
    // eight classic pieces: width 10 gives halb 1, rooks at 1 and 8, the king at 4 and the queen
    // at 5.
    const int32_t hinten = s.farbe == 0 ? 0 : h - 1;
    const int32_t bauernReihe = s.farbe == 0 ? 1 : h - 2;
    const int32_t halb = (w - 8) / 2;
    const int32_t ungerade = (w - 8) % 2;
    const int32_t c = w < 8 ? ungerade : 0;
    auto setzen = [&](TFigurArt art, int32_t x, int32_t y) {
        FigurErzeugenAufFeld(spiel, art, brett, spieler, {x, y});
    };
    const TSpielOptionen& o = spiel.optionen;
    if (!o.StartMischen) {
        for (int32_t j = 0; j < 2; ++j) {
            setzen(Turm, j == 0 ? halb : w - halb - 1 - ungerade, hinten);
            setzen(Springer, j == 0 ? halb + 1 : w - halb - 2 - ungerade, hinten);
            setzen(Laeufer, j == 0 ? halb + 2 : w - halb - 3 - ungerade, hinten);
        }
        setzen(Dame, w / 2 - c, hinten);
        setzen(Koenig, w / 2 - 1 - c, hinten);
        if (!o.StartVerbreitern) {
            for (int32_t x = halb; x < halb + 8; ++x) setzen(Bauer, x, bauernReihe);
            return;
        }
        for (int32_t x = 0; x < w; ++x) setzen(Bauer, x, bauernReihe);
        // With width 10, n is 1, so one extra piece goes to column 0 and one to column 9, beside
        // the rooks.
        const int32_t n = halb + ungerade;
        for (int32_t j = 0; j < n; ++j) {
            const auto art = static_cast<TFigurArt>(j % 3 + 1);
            setzen(art, n - 1 - j, hinten);
            setzen(art, n + 8 + j - ungerade, hinten);
        }
        return;
    }
    const TPunkt richtung = s.richtung;
    const int32_t m =
        GrundreihenLaenge(zugriff::Groesse(b), richtung, o.StartVerbreitern, o.Aufstellung);
    // An unwidened random line is centred: width 10 with m 8 shifts it by 1.
    const int32_t verschiebung = o.StartVerbreitern ? 0 : (w - m) / 2;
    ZufallsreiheZiehen(spiel, m, [&](int32_t j, int32_t pos) {
        setzen(ReihenArt(j), pos + verschiebung, hinten);
    });
    if (o.StartVerbreitern) {
        const int32_t quer = ReihenLaenge(zugriff::Groesse(b), richtung, 1);
        for (int32_t x = 0; x < quer; ++x) setzen(Bauer, x, bauernReihe);
    } else {
        for (int32_t x = halb; x < halb + 8; ++x) setzen(Bauer, x, bauernReihe);
    }
}

// Column of the j-th extra piece of a widened four-player line (local frame).
int32_t ZusatzX(uint8_t aufstellung, int32_t j, int32_t laenge) {
    switch (aufstellung) {
        case 0:
            // Aufstellung 0 splits the extras around the centred eight. With length 12 the first
            // two go to 0 and 1 and the next two to 10 and 11.
            return j < (laenge - 8) / 2 ? j : j + 8;
        case 1:
        case 4:
            return laenge - 1 - j;
        default:
            return j;
    }
}

}  // namespace

void GrundstellungAufbauen(TTandemBrett& spiel, int32_t brett, int32_t spieler, uint8_t position,
                           TPunkt richtung) {
    if (!BrettIndexGueltig(spiel, brett) || !SpielerIndexGueltig(spiel, spieler)) return;
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    const TPunkt groesse = zugriff::Groesse(b);
    // The army is built in a local frame whose row 0 is the back row and row 1 the pawn row. The
    // reversed pawn direction is what maps that frame onto the board and also picks the offset.
    const TPunkt gedreht{-richtung.x, -richtung.y};
    const int32_t versatz = ArmeeVersatz(position, groesse, gedreht).x;
    const int32_t laenge = ReihenLaenge(groesse, richtung, 1);
    const TSpielOptionen& o = spiel.optionen;
    // Local square (x, y) of the army's frame on the board.
    auto aufsBrett = [&](int32_t x, int32_t y) {
        KoordinatenUmrechnen(x, y, groesse, true, gedreht.x, gedreht.y);
        return TPunkt{x, y};
    };
    auto setzen = [&](TFigurArt art, int32_t x, int32_t y) {
        return FigurErzeugenAufFeld(spiel, art, brett, spieler, aufsBrett(x, y));
    };
    if (!o.StartMischen) {
        for (int32_t j = 0; j < 2; ++j) {
            // The classic line is mirrored in the local frame, with rooks at 0 and 7, the queen at
            // 3 and the king at 4, each moved by versatz.
            setzen(Turm, (j == 0 ? 7 : 0) + versatz, 0);
            setzen(Springer, (j == 0 ? 6 : 1) + versatz, 0);
            setzen(Laeufer, (j == 0 ? 5 : 2) + versatz, 0);
        }
        for (int32_t x = 0; x < 8; ++x) setzen(Bauer, x + versatz, 1);
        setzen(Dame, 3 + versatz, 0);
        setzen(Koenig, 4 + versatz, 0);
        // Widening needs at least 9 squares across. The extra kinds go to laenge - 8 columns
        // chosen by ZusatzX, and then pawns are placed along the whole width.
        if (o.StartVerbreitern && o.Aufstellung != 3 && laenge >= 9) {
            for (int32_t j = 0; j <= laenge - 9; ++j) {
                setzen(ZusatzArten[static_cast<size_t>(j % 3)], ZusatzX(o.Aufstellung, j, laenge),
                       0);
            }
            for (int32_t x = 0; x < laenge; ++x) setzen(Bauer, x, 1);
        }
        return;
    }
    const int32_t m = GrundreihenLaenge(groesse, richtung, o.StartVerbreitern, o.Aufstellung);
    // A widened random line (m above 8) fills from column 0, while an eight-long one keeps the
    // army offset.
    const int32_t verschiebung = m > 8 ? 0 : versatz;
    // Positions whose piece found its square taken or off the board bound the
    // stretch in which a missing king is placed.
    int32_t links = -1;
    int32_t rechts = laenge;
    bool koenigErzeugt = true;
    ZufallsreiheZiehen(spiel, m, [&](int32_t j, int32_t pos) {
        const TFigurArt art = ReihenArt(j);
        // A failed placement in the left half raises links, and one in the right half lowers
        // rechts. Together they fence the stretch where a missing king may be placed.
        const bool erzeugt = setzen(art, pos + verschiebung, 0) >= 0;
        if (art == Koenig) koenigErzeugt = erzeugt;
        if (erzeugt) return;
        if (pos < laenge / 2) {
            links = std::max(links, pos);
        } else {
            rechts = std::min(rechts, pos);
        }
    });
    // Without OhneSchach every army must have a king, even when its drawn square was taken or off
    // the board.
    if (!koenigErzeugt && !o.OhneSchach) {
        // The draw starts at links + 1, just right of the rightmost failed left position, and
        // spans rechts - links - 1. For example, links 1 and rechts 6 give a span of 4 starting at
        // 2.
        const int32_t pos = links + 1 + ZufallsZahl(spiel.optionen.Zufall, rechts - links - 1);
        const TPunkt feld = aufsBrett(pos + verschiebung, 0);
        const int32_t slot = FigurIndexAufFeld(spiel, brett, feld, false);
        // Whatever stands on the chosen square is removed first, so the square is free for the
        // king.
        if (slot >= 0) FigurVomBrettNehmen(spiel, brett, slot);
        FigurErzeugenAufFeld(spiel, Koenig, brett, spieler, feld);
    }
    for (int32_t x = 0; x < m; ++x) setzen(Bauer, x + verschiebung, 1);
}

void BrettAufbauen(TTandemBrett& spiel, int32_t brett) {
    if (spiel.spieler.empty() || !BrettIndexGueltig(spiel, brett)) return;
    // A copy of the seats: setting up never changes them, but the board array may move.
    const TSpielerIndexListe sitze = spiel.bretter[static_cast<size_t>(brett)].sitze;
    if (sitze.empty()) return;
    if (!spiel.optionen.Viererschach) {
        // Only the first two seats get pieces; any further seat on a two-player board is left
        // empty.
        for (size_t k = 0; k < std::min<size_t>(sitze.size(), 2); ++k) {
            if (SpielerIndexGueltig(spiel, sitze[k])) ZweiSpielerAufbauen(spiel, brett, sitze[k]);
        }
        return;
    }
    for (int32_t index : sitze) {
        if (!SpielerIndexGueltig(spiel, index)) continue;
        const TSpieler& s = spiel.spieler[static_cast<size_t>(index)];
        // The offset comes from each player's own armeePosition and direction, while the line
        // length and extra columns still use the board-wide Aufstellung.
        GrundstellungAufbauen(spiel, brett, index, s.armeePosition, s.richtung);
    }
}

void AufstellungenAufbauen(TTandemBrett& spiel) {
    for (int32_t brett = 0; BrettIndexGueltig(spiel, brett); ++brett) {
        if (!spiel.bretter[static_cast<size_t>(brett)].benutzt) continue;
        BrettAufbauen(spiel, brett);
        // The board reference is taken only after the setup call that changes the match.
        const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
        for (int32_t index : b.sitze) {
            if (!SpielerIndexGueltig(spiel, index)) continue;
            TFigurFilter koenig;
            koenig.besitzerBenutzen = true;
            koenig.besitzer = index;
            koenig.artBenutzen = true;
            koenig.art = Koenig;
            koenig.brettBenutzen = true;
            koenig.brett = brett;
            // The king is looked up by owner, kind and board. A player whose king could not be
            // placed gets -1, -1.
            const int16_t slot = ErsteFigurNachFilter(b, koenig);
            const TFigur* f = slot >= 0 ? &b.figuren[static_cast<size_t>(slot)] : nullptr;
            spiel.spieler[static_cast<size_t>(index)].koenigsFeld =
                f != nullptr ? TPunkt{f->x, f->y} : TPunkt{-1, -1};
        }
    }
}

}  // namespace zorvan
