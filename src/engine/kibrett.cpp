/*
 * Turns one board of the match into the computer player's compact board and answers small queries
 * on it. KiBrettBauen resets the target, copies the board header, clamps the size and figure
 * count, converts each figure with KiFigurAus and records its number on its square, then
 * SitzeBauen fills one seat per colour and finds the seat to move. Seat stepping, king lookup and
 * the ray walk read only the built board. ZugAuswahlSortieren orders scored entries, and
 * KiZugUebernehmen turns an entry back into a match move from the match board's own figure.
 */
#include "engine/kibrett.h"

#include <algorithm>

#include "rules/schach.h"
#include "rules/zielfelder.h"
#include "rules/zugliste.h"
#include "util/numerik.h"
#include "util/rangsortierung.h"

namespace zorvan {

namespace {

// Board sizes beyond 256 cannot be addressed (squares above 255 are off the
// board), so the grid never needs more.
int32_t GroesseBegrenzen(int32_t n) {
    // A negative size becomes 0, which leaves an empty grid in which no square is in range.
    return std::clamp(n, 0, 256);
}

// The seat is the owner's colour, the same index SitzeBauen fills, so a figure's seat and its
// colour's seat entry line up.
TKiFigur KiFigurAus(const TTandemBrett& spiel, const TFigur& figur) {
    TKiFigur ki;
    ki.existiert = figur.existiert;
    ki.status = FigurStatus(figur);
    ki.art = figur.art;
    if (SpielerIndexGueltig(spiel, figur.besitzer)) {
        const int8_t farbe = spiel.spieler[figur.besitzer].farbe;
        // An invalid owner or a negative colour leaves the seat at KiKeinSitz, so seat queries
        // find no match for it.
        ki.sitz = farbe >= 0 ? static_cast<uint8_t>(farbe) : KiKeinSitz;
    }
    ki.x = figur.x;
    ki.y = figur.y;
    // The length of the figure's move record, so a figure with an empty record counts as never
    // moved.
    ki.zuege = figur.mitschrift.anzahl;
    return ki;
}

void SitzeBauen(const TTandemBrett& spiel, const TBrett& quelle, int32_t brettIndex,
                TKiBrett& brett) {
    // One seat per colour slot: a four-player board may seat fewer players than
    // it has colours, and every figure's colour must find its seat.
    brett.sitze.assign(brett.farbAnzahl, TKiSitz{});
    for (int32_t farbe = 0; farbe < brett.farbAnzahl; ++farbe) {
        const int32_t spieler = SpielerMitFarbe(spiel, brettIndex, farbe);
        if (!SpielerIndexGueltig(spiel, spieler)) continue;
        const TSpieler& s = spiel.spieler[static_cast<size_t>(spieler)];
        TKiSitz& sitz = brett.sitze[static_cast<size_t>(farbe)];
        sitz.spieler = spieler;
        sitz.team = static_cast<uint8_t>(s.team);
        sitz.dx = s.richtung.x;
        sitz.dy = s.richtung.y;
        // Matched by player index; if no seated player is the board's mover, amZug keeps the -1
        // from the reset.
        if (spieler == quelle.amZug) brett.amZug = static_cast<int8_t>(farbe);
    }
}

}  // namespace

bool KiBrettBauen(const TTandemBrett& spiel, TKiBrett& brett, int32_t brettIndex) {
    // Reset first, so a false return still leaves an empty board with nobody to move.
    brett = TKiBrett{};
    if (!BrettIndexGueltig(spiel, brettIndex)) return false;
    const TBrett& quelle = spiel.bretter[static_cast<size_t>(brettIndex)];
    // The header copy brings the raw size and figure count, which the next lines clamp before
    // anything is sized from them.
    static_cast<TBrettKopf&>(brett) = static_cast<const TBrettKopf&>(quelle);
    brett.breite = GroesseBegrenzen(brett.breite);
    brett.hoehe = GroesseBegrenzen(brett.hoehe);
    brett.figurAnzahl = std::max<int16_t>(brett.figurAnzahl, 0);
    // For example, 8 by 8 gives 64 entries, the square (x, y) at x * hoehe + y.
    brett.feld.assign(static_cast<size_t>(brett.breite * brett.hoehe), -1);
    brett.figuren.assign(static_cast<size_t>(brett.figurAnzahl), TKiFigur{});
    for (int32_t k = 0; k < brett.figurAnzahl; ++k) {
        // Slots the figure array does not hold stay gone.
        if (static_cast<size_t>(k) >= quelle.figuren.size()) break;
        TKiFigur& figur = brett.figuren[static_cast<size_t>(k)];
        figur = KiFigurAus(spiel, quelle.figuren[static_cast<size_t>(k)]);
        if (figur.status != KiAufBrett) continue;
        if (!PunktImBereich(brett, {figur.x, figur.y})) {
            // A figure "on the board" outside it cannot be moved or taken.
            figur.status = KiWeg;
            continue;
        }
        // Figures are entered in number order, so if two claim one square the later number stays.
        brett.feldAn(figur.x, figur.y) = static_cast<int16_t>(k);
    }
    SitzeBauen(spiel, quelle, brettIndex, brett);
    return true;
}

int32_t NaechsterSitz(const TKiBrett& brett, int32_t sitz) {
    const auto n = static_cast<int32_t>(brett.sitze.size());
    for (int32_t k = 1; k <= n; ++k) {
        // The second modulo keeps the index in 0..n-1 for negative values: sitz 0 backwards with n
        // = 4 gives (-1 % 4 + 4) % 4 = 3.
        const int32_t s = ((sitz + k) % n + n) % n;
        if (SitzBesetzt(brett, s)) return s;
    }
    // Also reached when there are no seats at all: with n = 0 the loop never runs and nothing is
    // divided by zero.
    return sitz;
}

int32_t VorigerSitz(const TKiBrett& brett, int32_t sitz) {
    const auto n = static_cast<int32_t>(brett.sitze.size());
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t s = ((sitz - k) % n + n) % n;
        if (SitzBesetzt(brett, s)) return s;
    }
    return sitz;
}

bool FlaecheBesetzt(const TKiBrett& brett, const TFlaeche& felder) {
    return std::any_of(felder.begin(), felder.end(),
                       [&](TPunkt feld) { return FeldAktivBesetzt(brett, feld); });
}

void KoenigFeld(const TKiBrett& brett, int32_t sitz, TPunkt& feld) {
    feld = {-1, -1};
    for (const TKiFigur& figur : brett.figuren) {
        if (figur.existiert && figur.sitz == sitz && figur.art == Koenig) {
            feld = {figur.x, figur.y};
            return;
        }
    }
}

int16_t StrahlKi(const TKiBrett& brett, TPunkt start, TPunkt richtung, bool mitEnde, bool mitStart,
                 TFlaeche& felder) {
    // Only the signs count, so (3, -2) walks as (1, -1).
    if (richtung.x != 0) richtung.x = Vorzeichen(richtung.x);
    if (richtung.y != 0) richtung.y = Vorzeichen(richtung.y);
    TPunkt stopp = start;
    // A zero direction would stand still for ever: it stops at once.
    if (richtung.x != 0 || richtung.y != 0) {
        do {
            stopp = {stopp.x + richtung.x, stopp.y + richtung.y};
        } while (PunktImBereich(brett, stopp) && !FeldAktivBesetzt(brett, stopp));
    }
    // stopp is the first occupied square or the first square off the board; the two flags decide
    // whether it and the start are included.
    return FelderZwischen(start, stopp, felder, mitEnde, mitStart);
}

void ZugAuswahlSortieren(TZugAuswahl& zuege) {
    std::vector<TRealPaar> paare(zuege.size());
    for (size_t i = 0; i < zuege.size(); ++i) {
        // Each pair keeps its entry's old position, so the sorted order can be read back into the
        // entries.
        paare[i] = {static_cast<int64_t>(i), zuege[i].bewertung};
    }
    RangSortierenPaare(false, static_cast<int32_t>(paare.size()), paare);
    // A copy is needed because entries are overwritten in place while their old positions are
    // still read.
    const TZugAuswahl alt = zuege;
    for (size_t i = 0; i < paare.size(); ++i) {
        zuege[i] = alt[static_cast<size_t>(paare[i].index)];
    }
}

bool KiZugUebernehmen(const TTandemBrett& spiel, int32_t brett, TBewerteterZug& ergebnis,
                      const TKiZugWahl& eintrag) {
    // Initialised first, so every false return leaves an empty result.
    BewerteterZugInit(ergebnis);
    if (!BrettIndexGueltig(spiel, brett)) return false;
    const TBrett& b = spiel.bretter[static_cast<size_t>(brett)];
    if (!FigurIndexGueltig(b, eintrag.zug.figur)) return false;
    ergebnis.bewertung = eintrag.bewertung;
    // The move starts from the figure's current square on the match board; only the entry's target
    // and score are taken, not its start or type.
    ZugAusFigur(ergebnis.zug, b.figuren[static_cast<size_t>(eintrag.zug.figur)]);
    ergebnis.zug.nach.x = eintrag.zug.nachX;
    ergebnis.zug.nach.y = eintrag.zug.nachY;
    return true;
}

}  // namespace zorvan
