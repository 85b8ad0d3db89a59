/*
 * Renders a move record as text. ZugNotation gathers board size, round and tandem options into a
 * context, then ZugText appends in this order the prefix, piece letter, body, promotion suffix and
 * check mark, and caps the result at NotationMaxLaenge. Letter lookups are bounds-checked, so an
 * unknown kind or colour adds nothing.
 */
#include "rules/notation.h"

#include "rules/gueltigkeit.h"
#include "rules/vokabular.h"

namespace zorvan {

namespace {

// Any language value other than 1 selects German.
size_t Sprache(uint8_t sprache) { return sprache == 1 ? 1 : 0; }

std::string_view Figurbuchstabe(size_t sprache, int32_t art) {
    if (art < 0 || static_cast<size_t>(art) >= FigurBuchstabe[sprache].size()) return {};
    return FigurBuchstabe[sprache][static_cast<size_t>(art)];
}

std::string_view Farbbuchstabe(size_t sprache, int32_t farbe) {
    if (farbe < 0 || static_cast<size_t>(farbe) >= FarbBuchstabe[sprache].size()) return {};
    return FarbBuchstabe[sprache][static_cast<size_t>(farbe)];
}

std::string Feld(const TZugFeld& feld, int32_t breite) { return FeldName({feld.x, feld.y}, breite); }

// Castling towards the far half of the king's line is the long one.
bool LangeRochade(const TZug& zug, const TNotationKontext& k) {
    // A castle along a row is judged by the target column, else by the target row; e.g. width 8
    // and target x 6, where 6 > 4 gives the long form.
    if (zug.von.x != zug.nach.x) return zug.nach.x > k.breite / 2;
    return zug.nach.y > k.hoehe / 2;
}

void Praefix(std::string& text, const TZug& zug, const TNotationKontext& k, size_t sprache) {
    if (k.mehrereBretter) {
        // With several boards every move gets its list index plus one, then board and colour; e.g.
        // index 4 on board 0 gives "5. [1", the colour letter and "]". A single board prints only
        // the round, and only on a move that opens one.
        text += std::to_string(static_cast<int64_t>(zug.index) + 1);
        text += ". [";
        text += std::to_string(zug.von.brett + 1);
        text += Farbbuchstabe(sprache, zug.farbe);
        text += "]";
    } else if (zug.flags & FlagNeueRunde) {
        text += std::to_string(k.runde);
        text += ". ";
    }
}

void Rumpf(std::string& text, const TZug& zug, const TNotationKontext& k) {
    // The magic mark takes precedence over the capture mark; the long form puts "-" between the
    // squares when there is neither.
    const char* marke = (zug.flags & FlagZauber) ? "*" : (zug.flags & FlagSchlag) ? "x" : "";
    if (zug.flags & FlagEinsetzen) {
        text += "~" + Feld(zug.nach, k.breite);
    } else if (zug.flags & FlagRochade) {
        text += LangeRochade(zug, k) ? "0-0-0" : "0-0";
    } else if (k.langform) {
        text += Feld(zug.von, k.breite);
        text += *marke ? marke : "-";
        text += Feld(zug.nach, k.breite);
    } else {
        text += Feld(zug.nach, k.breite);
        text += marke;
    }
}

void Umwandlung(std::string& text, const TZug& zug, const TNotationKontext& k, size_t sprache) {
    if (!(zug.flags & FlagUmwandlung)) return;
    text += Figurbuchstabe(sprache, zug.umwandlungsArt);
    if (!k.tandem) return;
    // In tandem "<" marks a pawn that stands still; with pieces taken from another board, braces
    // name that board plus one and the source square.
    if (k.bauerKommtDurch == 0) text += "<";
    if (k.neueFigur == 1 && zug.anderesBrett != -1) {
        text += "{" + std::to_string(zug.anderesBrett + 1) + "/" +
                FeldName({zug.anderesX, zug.anderesY}, k.breite) + "}";
    }
}

}  // namespace

std::string FeldName(TPunkt feld, int32_t breite) {
    // Computed in 64 bits so no width or x can overflow; e.g. width 16, x 3 gives column 12, "m".
    // The row is printed as y + 1 even for a square off the board.
    const int64_t spalte = static_cast<int64_t>(breite) - 1 - feld.x;
    const bool aufBrett = feld.x >= 0 && feld.x < breite && spalte < 26;
    std::string name = aufBrett ? std::string(1, static_cast<char>('a' + spalte)) : std::string("?");
    return name + std::to_string(static_cast<int64_t>(feld.y) + 1);
}

std::string ZugText(const TZug& zug, const TNotationKontext& k) {
    const size_t sprache = Sprache(k.sprache);
    std::string text;
    Praefix(text, zug, k, sprache);
    // Castling carries no piece letter, since its body stands for the whole move.
    if (!(zug.flags & FlagRochade)) text += Figurbuchstabe(sprache, zug.art);
    Rumpf(text, zug, k);
    Umwandlung(text, zug, k, sprache);
    if (zug.flags & FlagMatt) {
        text += "#";
    } else if (zug.flags & FlagSchach) {
        text += "+";
    }
    if (text.size() > NotationMaxLaenge) text.resize(NotationMaxLaenge);
    return text;
}

std::string ZugNotation(const TTandemBrett& spiel, const TZug& zug, uint8_t sprache,
                        bool langform) {
    TNotationKontext k;
    k.langform = langform;
    k.sprache = sprache;
    k.mehrereBretter = spiel.brettAnzahl > 1;
    if (BrettIndexGueltig(spiel, zug.von.brett)) {
        const TBrett& brett = spiel.bretter[static_cast<size_t>(zug.von.brett)];
        k.breite = brett.breite;
        k.hoehe = brett.hoehe;
        k.runde = brett.rundenNummer;
    }
    k.tandem = spiel.optionen.Tandem;
    k.bauerKommtDurch = spiel.optionen.BauerKommtDurch;
    k.neueFigur = spiel.optionen.NeueFigur;
    // A copy, so filling in the colour leaves the caller's move untouched; only colours 0 to 3
    // count as set. Without a valid source board, width, height and round stay 0 and every
    // square's column prints as "?".
    TZug mitFarbe = zug;
    if ((zug.farbe < 0 || zug.farbe > 3) && SpielerIndexGueltig(spiel, zug.spieler)) {
        mitFarbe.farbe = spiel.spieler[static_cast<size_t>(zug.spieler)].farbe;
    }
    return ZugText(mitFarbe, k);
}

}  // namespace zorvan
