/*
 * Builds and reads the SET message from one field list, `SetFelder`, run once with a writer and
 * once with a reader, so both sides keep the same order of 40 field lines. The builder pads the
 * rest of SET's 45 lines with filler. The reader fills a copy of the options and stops when the
 * reader reports an error. It checks the copy with `SpielOptionenPruefen` and only then replaces
 * the caller's options and game name.
 */
#include "protocol/spieleinstellung.h"

#include <limits>
#include <type_traits>

#include "protocol/werte.h"

namespace zorvan {

namespace {

// The SET lines in wire order with their read defaults: the one list behind
// the builder and the reader.
template <typename Archiv, typename Optionen>
void SetFelder(Archiv& a, Optionen& s) {
    a.schalter(s.Tandem);
    a.schalter(s.Viererschach);
    a.schalter(s.Zauberschach);
    a.schalter(s.MattEinsetzen);
    a.zahl("BauerKommtDurch", s.BauerKommtDurch, 0);
    a.spielname();
    a.zahl("BrettAnzahl", s.BrettAnzahl, 1);
    a.zahl("Bedenkzeit", s.Bedenkzeit, 0);
    a.zahl("Zeitbonus", s.Zeitbonus, 0);
    a.zahl("Breite", s.Breite, 8);
    a.zahl("Laenge", s.Laenge, 8);
    a.zahl("Aufstellung", s.Aufstellung, 0);
    a.zahl("NeueFigur", s.NeueFigur, 0);
    a.zahl("FarbenUmkehren", s.FarbenUmkehren, 0);
    a.zahl("Spielstaerke", s.Spielstaerke, 1000);
    a.zahl("ComputerAnzahl", s.ComputerAnzahl, 0);
    a.zahl("TeamAnzahl", s.TeamAnzahl, 2);
    a.schalter(s.NurVerbuendetesMaterial);
    a.zahl("Ausgleichen", s.Ausgleichen, 0);
    a.schalter(s.EigeneSchlagbar);
    a.schalter(s.ErhaeltSelbst);
    // The one switch with true as its read default; the writer ignores that second argument, just
    // as it ignores the field names in `zahl`.
    a.schalter(s.ErhaeltMitspieler, true);
    a.zahl("FarbRegel", s.FarbRegel, 0);
    a.schalter(s.NurBetretbareSichtbar);
    a.schalter(s.OhneSchach);
    a.zahl("Verwandlung", s.Verwandlung, 0);
    a.schalter(s.Explodieren);
    a.zahl("Startwert", s.Startwert, 498345);
    a.zahl("Zufall.x", s.Zufall.x, 498345);
    a.zahl("Zufall.a", s.Zufall.a, 45832);
    a.zahl("Zufall.c", s.Zufall.c, 4389234);
    a.zahl("Zufall.m", s.Zufall.m, 84938213);
    a.zahl("BesiegteFiguren", s.BesiegteFiguren, 0);
    a.schalter(s.Teamzusammenhalt);
    a.schalter(s.Rollenspiel);
    a.schalter(s.StartVerbreitern);
    a.schalter(s.Zylinder);
    a.zahl("Reichweite", s.Reichweite, 0);
    a.schalter(s.StartMischen);
    a.schalter(s.Durchmischen);
}

constexpr int SetNutzzeilen = 40;

class TSetSchreiber {
  public:
    TSetSchreiber(TNachrichtSchreiber& s, std::string_view name) : s_(s), name_(name) {}
    void schalter(bool wert, bool = false) { s_.schalter(wert); }
    template <typename T>
    void zahl(const char*, T wert, int64_t) {
        // Widening to int64_t keeps a uint32_t generator word above 2147483647 at its unsigned
        // value instead of turning it negative.
        s_.zahl(static_cast<int64_t>(wert));
    }
    void spielname() { s_.text(name_); }

  private:
    TNachrichtSchreiber& s_;
    std::string_view name_;
};

class TSetLeser : public TZeilenLeser {
  public:
    explicit TSetLeser(const TNachricht& n) : TZeilenLeser(n, "SET") {}
    template <typename T>
    void zahl(const char* feld, T& wert, int64_t standard) {
        const std::string_view text = naechste();
        // Lines read as 32-bit signed integers; the generator words, sent
        // unsigned, as 32-bit unsigned ones too.
        constexpr int64_t oben = std::is_same_v<T, uint32_t> ? std::numeric_limits<uint32_t>::max()
                                                             : std::numeric_limits<int32_t>::max();
        // The lower bound is the int32_t minimum for every field; the upper bound is 4294967295
        // for uint32_t fields and 2147483647 for the rest.
        const auto gelesen = GanzzahlLesen(text, std::numeric_limits<int32_t>::min(), oben);
        ablegen(feld, wert, gelesen ? *gelesen : standard, text);
    }
    void spielname() { name_ = ProgrammText(naechste()); }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
};

}  // namespace

std::string SetBauen(const TSpielOptionen& optionen, std::string_view spielname) {
    TNachrichtSchreiber s(BefehlSET);
    TSetSchreiber schreiber(s, spielname);
    SetFelder(schreiber, optionen);
    for (int zeile = SetNutzzeilen + 1; zeile <= BefehlZeilen(BefehlSET); ++zeile) s.roh("test");
    return s.fertig();
}

bool SetLesen(const TNachricht& nachricht, TSpielOptionen& optionen, std::string& spielname,
              std::string& fehler) {
    TSetLeser leser(nachricht);
    // Parsing into a copy means a bad line or a rejected combination leaves the caller's options
    // and name unchanged.
    TSpielOptionen neu = optionen;
    SetFelder(leser, neu);
    if (!leser.fehler().empty()) {
        fehler = leser.fehler();
        return false;
    }
    TSpielOptionen probe = neu;
    // A board count of 0 is checked as if it were 1, but the stored value stays the 0 that was
    // sent.
    if (probe.BrettAnzahl == 0) probe.BrettAnzahl = 1;
    if (std::string f = SpielOptionenPruefen(probe); !f.empty()) {
        fehler = "SET: " + f;
        return false;
    }
    optionen = neu;
    spielname = leser.name();
    // Cleared on success, so a caller reusing the string sees no earlier error.
    fehler.clear();
    return true;
}

}  // namespace zorvan
