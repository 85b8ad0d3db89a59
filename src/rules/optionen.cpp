/*
 * Writes, reads and range-checks the game options through one field list. OptionenFelder visits
 * every field in image order and hands it to a visitor that writes it, reads it or checks it.
 * Because all three walk the same list, the image layout, its gap bytes and the allowed ranges
 * stay in step. Reading fills a fresh record, and the caller's record is replaced only when every
 * field passed.
 */
#include "rules/optionen.h"

#include "util/bytebild.h"

namespace zorvan {

namespace {

// The fields in image order with their allowed values: the one list behind the
// writer, the reader and the range check. Flags are one byte, 0 or 1.
template <typename Archiv, typename Optionen>
void OptionenFelder(Archiv& a, Optionen& s) {
    a.flag("Tandem", s.Tandem);
    a.flag("Viererschach", s.Viererschach);
    a.flag("Zauberschach", s.Zauberschach);
    a.flag("Rollenspiel", s.Rollenspiel);
    a.zahl("Laenge", s.Laenge, 4, 16);
    a.zahl("Breite", s.Breite, 4, 16);
    a.zahl("BrettAnzahl", s.BrettAnzahl, 1, 127);
    // Gaps pad the next field to its offset: BrettAnzahl is one byte at 0x08, and three gap bytes
    // put FarbenUmkehren at 0x0C.
    a.luecke(3);
    a.zahl("FarbenUmkehren", s.FarbenUmkehren, 0, 1);
    a.flag("MattEinsetzen", s.MattEinsetzen);
    a.zahl("BauerKommtDurch", s.BauerKommtDurch, 0, 1);
    a.zahl("NeueFigur", s.NeueFigur, 0, 1);
    a.flag("NurVerbuendetesMaterial", s.NurVerbuendetesMaterial);
    a.flag("ErhaeltSelbst", s.ErhaeltSelbst);
    a.flag("ErhaeltMitspieler", s.ErhaeltMitspieler);
    a.zahl("FarbRegel", s.FarbRegel, 0, 1);
    a.zahl("Aufstellung", s.Aufstellung, 0, 4);
    a.zahl("BesiegteFiguren", s.BesiegteFiguren, 0, 2);
    a.flag("Teamzusammenhalt", s.Teamzusammenhalt);
    a.luecke(2);
    a.zahl("Spielstaerke", s.Spielstaerke, 500, 1200);
    a.luecke(2);
    a.zahl("ComputerAnzahl", s.ComputerAnzahl, 0, 256);
    a.zahl("TeamAnzahl", s.TeamAnzahl, 2, 4);
    a.luecke(3);
    a.zahl("Ausgleichen", s.Ausgleichen, 0, 1);
    a.flag("Durchmischen", s.Durchmischen);
    a.luecke(3);
    a.zahl("Bedenkzeit", s.Bedenkzeit, 0, BedenkzeitMaximum);
    a.zahl("Zeitbonus", s.Zeitbonus, 0, ZeitbonusMaximum);
    a.flag("EigeneSchlagbar", s.EigeneSchlagbar);
    a.flag("NurBetretbareSichtbar", s.NurBetretbareSichtbar);
    a.flag("OhneSchach", s.OhneSchach);
    a.zahl("Verwandlung", s.Verwandlung, 0, 11);
    a.flag("Explodieren", s.Explodieren);
    a.flag("StartVerbreitern", s.StartVerbreitern);
    a.flag("Zylinder", s.Zylinder);
    a.luecke(1);
    a.zahl("Reichweite", s.Reichweite, 0, 16);
    a.flag("StartMischen", s.StartMischen);
    a.luecke(1);
    // All generator words may take the full unsigned range, except m, which must be at least 1.
    a.zahl("Startwert", s.Startwert, 0, UINT32_MAX);
    a.zahl("Zufall.x", s.Zufall.x, 0, UINT32_MAX);
    a.zahl("Zufall.a", s.Zufall.a, 0, UINT32_MAX);
    a.zahl("Zufall.c", s.Zufall.c, 0, UINT32_MAX);
    a.zahl("Zufall.m", s.Zufall.m, 1, UINT32_MAX);
}

// Remembers the first field outside its range.
class TBereichsPruefung {
  public:
    void pruefen(const char* feld, int64_t wert, int64_t von, int64_t bis) {
        // Only the first failure is kept; later fields are still visited but not reported. A
        // message reads e.g. "Spieloptionen: Laenge = 20 liegt nicht in 4..16".
        if (!fehler_.empty() || (wert >= von && wert <= bis)) return;
        fehler_ = std::string("Spieloptionen: ") + feld + " = " + std::to_string(wert) +
                  " liegt nicht in " + std::to_string(von) + ".." + std::to_string(bis);
    }
    const std::string& fehler() const { return fehler_; }

  private:
    std::string fehler_;
};

class TOptionenPruefer : public TBereichsPruefung {
  public:
    // A bool field can only hold 0 or 1, so the checker has nothing to test for flags and nothing
    // at all for gaps.
    void flag(const char*, bool) {}
    template <typename T>
    void zahl(const char* feld, T wert, int64_t von, int64_t bis) {
        pruefen(feld, wert, von, bis);
    }
    void luecke(size_t) {}
};

class TOptionenSchreiber {
  public:
    explicit TOptionenSchreiber(BildSchreiber& w) : w_(w) {}
    void flag(const char*, bool wert) { w_.bool8(wert); }
    template <typename T>
    void zahl(const char*, T wert, int64_t, int64_t) {
        // The range arguments matter only to the checker and the reader.
        w_.ganz(wert);
    }
    void luecke(size_t anzahl) { w_.luecke(anzahl); }

  private:
    BildSchreiber& w_;
};

// Reads every field and checks it as it goes; flags are checked as the byte
// they are stored in, so an image byte 2 is caught as well.
class TOptionenLeser : public TBereichsPruefung {
  public:
    explicit TOptionenLeser(BildLeser& l) : l_(l) {}
    void flag(const char* feld, bool& wert) {
        uint8_t byte = 0;
        l_.u8(byte);
        pruefen(feld, byte, 0, 1);
        // Any nonzero byte turns into true, but a byte above 1 has already been recorded as an
        // error, so the record is refused.
        wert = byte != 0;
    }
    template <typename T>
    void zahl(const char* feld, T& wert, int64_t von, int64_t bis) {
        l_.ganz(wert);
        // The value is read first and checked after, as a 64-bit number, so the full 0..UINT32_MAX
        // range compares without overflow.
        pruefen(feld, wert, von, bis);
    }
    void luecke(size_t anzahl) { l_.luecke(anzahl); }

  private:
    BildLeser& l_;
};

}  // namespace

TSpielOptionen SpielOptionenStandard() {
    return TSpielOptionen{};
}

TSpielOptionenBild SpielOptionenSchreiben(const TSpielOptionen& optionen) {
    // Zero-initialised, so any byte the writer does not set stays zero.
    TSpielOptionenBild bild{};
    BildSchreiber w(bild);
    TOptionenSchreiber schreiber(w);
    OptionenFelder(schreiber, optionen);
    return bild;
}

std::string SpielOptionenPruefen(const TSpielOptionen& optionen) {
    TOptionenPruefer pruefer;
    OptionenFelder(pruefer, optionen);
    return pruefer.fehler();
}

bool SpielOptionenLesen(std::span<const uint8_t> bild, TSpielOptionen& optionen,
                        std::string& fehler) {
    // The length is checked before any byte is read.
    if (bild.size() != SpielOptionenGroesse) {
        fehler = "Spieloptionen: " + std::to_string(bild.size()) + " Bytes statt " +
                 std::to_string(SpielOptionenGroesse);
        return false;
    }
    BildLeser l(bild);
    TOptionenLeser leser(l);
    // Read into a default record, so a refused image leaves the caller's options as they were.
    TSpielOptionen neu;
    OptionenFelder(leser, neu);
    if (!leser.fehler().empty()) {
        fehler = leser.fehler();
        return false;
    }
    optionen = neu;
    // On success the error text is cleared, so an empty `fehler` always goes with true.
    fehler.clear();
    return true;
}

}  // namespace zorvan
