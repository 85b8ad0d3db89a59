/*
 * Encodes and decodes MOVE through one field list, ZugFelder, which runs with either a writer or a
 * reader. Both directions therefore use the same 15 lines in the same order. The reader fills a
 * fresh move and copies it out only when every number fits its field, so a refused message leaves
 * the caller's move as it was.
 */
#include "protocol/zugnachricht.h"

#include "protocol/werte.h"

namespace zorvan {

namespace {

// The MOVE lines in wire order with their read defaults.
template <typename Archiv, typename Zug>
void ZugFelder(Archiv& a, Zug& z) {
    a.zahl("Art", z.art, 0);
    a.zahl("Spieler", z.spieler, -1);
    a.zahl("Typ", z.typ, 0);
    a.zahl("Von.Brett", z.von.brett, -1);
    a.zahl("Von.X", z.von.x, -1);
    a.zahl("Von.Y", z.von.y, -1);
    a.schalter(z.von.inHand);
    a.zahl("Nach.Brett", z.nach.brett, -1);
    a.zahl("Nach.X", z.nach.x, -1);
    a.zahl("Nach.Y", z.nach.y, -1);
    a.schalter(z.nach.inHand);
    a.zahl("Umwandlung", z.umwandlungsArt, -1);
    a.zahl("AnderesBrett", z.anderesBrett, -1);
    a.zahl("AnderesX", z.anderesX, -1);
    a.zahl("AnderesY", z.anderesY, -1);
}

class TZugSchreiber {
  public:
    explicit TZugSchreiber(TNachrichtSchreiber& s) : s_(s) {}
    void schalter(bool wert) { s_.schalter(wert); }
    template <typename T>
    void zahl(const char*, T wert, int32_t) {
        s_.zahl(static_cast<int64_t>(wert));
    }

  private:
    TNachrichtSchreiber& s_;
};

class TZugLeser : public TZeilenLeser {
  public:
    explicit TZugLeser(const TNachricht& n) : TZeilenLeser(n, "MOVE") {}
    template <typename T>
    void zahl(const char* feld, T& wert, int32_t standard) {
        const std::string_view text = naechste();
        // ZahlLesen already limits the line to 32 bits and falls back to the default. ablegen then
        // checks the field's own type, so 300 for an 8-bit field is refused instead of wrapping.
        ablegen(feld, wert, ZahlLesen(text, standard), text);
    }
};

}  // namespace

std::string ZugCode(const TZug& zug) {
    TNachrichtSchreiber s(BefehlMOVE);
    TZugSchreiber schreiber(s);
    ZugFelder(schreiber, zug);
    return s.fertig();
}

bool ZugLesen(const TNachricht& nachricht, TZug& zug, std::string& fehler) {
    TZug neu;
    ZugInit(neu);
    TZugLeser leser(nachricht);
    // The lines are read into neu rather than zug. A number that fails midway therefore leaves the
    // caller's move untouched, even though later lines are still read.
    ZugFelder(leser, neu);
    if (!leser.fehler().empty()) {
        fehler = leser.fehler();
        return false;
    }
    zug = neu;
    fehler.clear();
    return true;
}

}  // namespace zorvan
