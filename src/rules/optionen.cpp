#include "rules/optionen.h"

#include "util/bytebild.h"

namespace zorvan {

namespace {

std::string Bereichsfehler(const char* feld, int64_t wert, int64_t von, int64_t bis) {
    return std::string("Spieloptionen: ") + feld + " = " + std::to_string(wert) +
           " liegt nicht in " + std::to_string(von) + ".." + std::to_string(bis);
}

// Bools travel as bytes; in the image they are checked as numbers 0..1.
struct TBereich {
    const char* name;
    int64_t wert;
    int64_t von;
    int64_t bis;
};

}  // namespace

TSpielOptionen SpielOptionenStandard() {
    return TSpielOptionen{};
}

TSpielOptionenBild SpielOptionenSchreiben(const TSpielOptionen& s) {
    TSpielOptionenBild bild{};
    BildSchreiber w(bild);
    w.bool8(s.Tandem);
    w.bool8(s.Viererschach);
    w.bool8(s.Zauberschach);
    w.bool8(s.Rollenspiel);
    w.i16(s.Laenge);
    w.i16(s.Breite);
    w.i8(s.BrettAnzahl);
    w.luecke(3);
    w.i32(s.FarbenUmkehren);
    w.bool8(s.MattEinsetzen);
    w.u8(s.BauerKommtDurch);
    w.u8(s.NeueFigur);
    w.bool8(s.NurVerbuendetesMaterial);
    w.bool8(s.ErhaeltSelbst);
    w.bool8(s.ErhaeltMitspieler);
    w.u8(s.FarbRegel);
    w.u8(s.Aufstellung);
    w.u8(s.BesiegteFiguren);
    w.bool8(s.Teamzusammenhalt);
    w.luecke(2);
    w.i16(s.Spielstaerke);
    w.luecke(2);
    w.i32(s.ComputerAnzahl);
    w.u8(s.TeamAnzahl);
    w.luecke(3);
    w.i32(s.Ausgleichen);
    w.bool8(s.Durchmischen);
    w.luecke(3);
    w.i32(s.Bedenkzeit);
    w.i32(s.Zeitbonus);
    w.bool8(s.EigeneSchlagbar);
    w.bool8(s.NurBetretbareSichtbar);
    w.bool8(s.OhneSchach);
    w.u8(s.Verwandlung);
    w.bool8(s.Explodieren);
    w.bool8(s.StartVerbreitern);
    w.bool8(s.Zylinder);
    w.luecke(1);
    w.i16(s.Reichweite);
    w.bool8(s.StartMischen);
    w.luecke(1);
    w.u32(s.Startwert);
    w.u32(s.Zufall.x);
    w.u32(s.Zufall.a);
    w.u32(s.Zufall.c);
    w.u32(s.Zufall.m);
    return bild;
}

namespace {

// Every field with its allowed range, in image order. The byte flags are given
// as read numbers so an image byte 2 is caught as well.
std::string BereichePruefen(std::initializer_list<TBereich> bereiche) {
    for (const TBereich& b : bereiche) {
        if (b.wert < b.von || b.wert > b.bis) return Bereichsfehler(b.name, b.wert, b.von, b.bis);
    }
    return {};
}

struct TRohOptionen {
    // Flags as the bytes they are stored in, before they become bools.
    uint8_t Tandem, Viererschach, Zauberschach, Rollenspiel, MattEinsetzen, NurVerbuendetesMaterial,
        ErhaeltSelbst, ErhaeltMitspieler, Teamzusammenhalt, Durchmischen, EigeneSchlagbar,
        NurBetretbareSichtbar, OhneSchach, Explodieren, StartVerbreitern, Zylinder, StartMischen;
    TSpielOptionen werte;  // every non-flag field
};

std::string RohPruefen(const TRohOptionen& r) {
    const TSpielOptionen& s = r.werte;
    return BereichePruefen({
        {"Tandem", r.Tandem, 0, 1},
        {"Viererschach", r.Viererschach, 0, 1},
        {"Zauberschach", r.Zauberschach, 0, 1},
        {"Rollenspiel", r.Rollenspiel, 0, 1},
        {"Laenge", s.Laenge, 4, 16},
        {"Breite", s.Breite, 4, 16},
        {"BrettAnzahl", s.BrettAnzahl, 1, 127},
        {"FarbenUmkehren", s.FarbenUmkehren, 0, 1},
        {"MattEinsetzen", r.MattEinsetzen, 0, 1},
        {"BauerKommtDurch", s.BauerKommtDurch, 0, 1},
        {"NeueFigur", s.NeueFigur, 0, 1},
        {"NurVerbuendetesMaterial", r.NurVerbuendetesMaterial, 0, 1},
        {"ErhaeltSelbst", r.ErhaeltSelbst, 0, 1},
        {"ErhaeltMitspieler", r.ErhaeltMitspieler, 0, 1},
        {"FarbRegel", s.FarbRegel, 0, 1},
        {"Aufstellung", s.Aufstellung, 0, 4},
        {"BesiegteFiguren", s.BesiegteFiguren, 0, 2},
        {"Teamzusammenhalt", r.Teamzusammenhalt, 0, 1},
        {"Spielstaerke", s.Spielstaerke, 500, 1200},
        {"ComputerAnzahl", s.ComputerAnzahl, 0, 256},
        {"TeamAnzahl", s.TeamAnzahl, 2, 4},
        {"Ausgleichen", s.Ausgleichen, 0, 1},
        {"Durchmischen", r.Durchmischen, 0, 1},
        {"Bedenkzeit", s.Bedenkzeit, 0, BedenkzeitMaximum},
        {"Zeitbonus", s.Zeitbonus, 0, ZeitbonusMaximum},
        {"EigeneSchlagbar", r.EigeneSchlagbar, 0, 1},
        {"NurBetretbareSichtbar", r.NurBetretbareSichtbar, 0, 1},
        {"OhneSchach", r.OhneSchach, 0, 1},
        {"Verwandlung", s.Verwandlung, 0, 11},
        {"Explodieren", r.Explodieren, 0, 1},
        {"StartVerbreitern", r.StartVerbreitern, 0, 1},
        {"Zylinder", r.Zylinder, 0, 1},
        {"Reichweite", s.Reichweite, 0, 16},
        {"StartMischen", r.StartMischen, 0, 1},
        {"Zufall.m", s.Zufall.m, 1, UINT32_MAX},
    });
}

TRohOptionen Roh(const TSpielOptionen& s) {
    auto b = [](bool v) { return static_cast<uint8_t>(v); };
    return {b(s.Tandem),        b(s.Viererschach),      b(s.Zauberschach),
            b(s.Rollenspiel),   b(s.MattEinsetzen),     b(s.NurVerbuendetesMaterial),
            b(s.ErhaeltSelbst), b(s.ErhaeltMitspieler), b(s.Teamzusammenhalt),
            b(s.Durchmischen),  b(s.EigeneSchlagbar),   b(s.NurBetretbareSichtbar),
            b(s.OhneSchach),    b(s.Explodieren),       b(s.StartVerbreitern),
            b(s.Zylinder),      b(s.StartMischen),      s};
}

// The image has been checked to be 88 bytes long, so no read fails.
TRohOptionen RohLesen(std::span<const uint8_t> bild) {
    TRohOptionen r{};
    TSpielOptionen& s = r.werte;
    BildLeser l(bild);
    l.u8(r.Tandem);
    l.u8(r.Viererschach);
    l.u8(r.Zauberschach);
    l.u8(r.Rollenspiel);
    l.i16(s.Laenge);
    l.i16(s.Breite);
    l.i8(s.BrettAnzahl);
    l.luecke(3);
    l.i32(s.FarbenUmkehren);
    l.u8(r.MattEinsetzen);
    l.u8(s.BauerKommtDurch);
    l.u8(s.NeueFigur);
    l.u8(r.NurVerbuendetesMaterial);
    l.u8(r.ErhaeltSelbst);
    l.u8(r.ErhaeltMitspieler);
    l.u8(s.FarbRegel);
    l.u8(s.Aufstellung);
    l.u8(s.BesiegteFiguren);
    l.u8(r.Teamzusammenhalt);
    l.luecke(2);
    l.i16(s.Spielstaerke);
    l.luecke(2);
    l.i32(s.ComputerAnzahl);
    l.u8(s.TeamAnzahl);
    l.luecke(3);
    l.i32(s.Ausgleichen);
    l.u8(r.Durchmischen);
    l.luecke(3);
    l.i32(s.Bedenkzeit);
    l.i32(s.Zeitbonus);
    l.u8(r.EigeneSchlagbar);
    l.u8(r.NurBetretbareSichtbar);
    l.u8(r.OhneSchach);
    l.u8(s.Verwandlung);
    l.u8(r.Explodieren);
    l.u8(r.StartVerbreitern);
    l.u8(r.Zylinder);
    l.luecke(1);
    l.i16(s.Reichweite);
    l.u8(r.StartMischen);
    l.luecke(1);
    l.u32(s.Startwert);
    l.u32(s.Zufall.x);
    l.u32(s.Zufall.a);
    l.u32(s.Zufall.c);
    l.u32(s.Zufall.m);
    return r;
}

void FlagsUebernehmen(const TRohOptionen& r, TSpielOptionen& s) {
    s.Tandem = r.Tandem != 0;
    s.Viererschach = r.Viererschach != 0;
    s.Zauberschach = r.Zauberschach != 0;
    s.Rollenspiel = r.Rollenspiel != 0;
    s.MattEinsetzen = r.MattEinsetzen != 0;
    s.NurVerbuendetesMaterial = r.NurVerbuendetesMaterial != 0;
    s.ErhaeltSelbst = r.ErhaeltSelbst != 0;
    s.ErhaeltMitspieler = r.ErhaeltMitspieler != 0;
    s.Teamzusammenhalt = r.Teamzusammenhalt != 0;
    s.Durchmischen = r.Durchmischen != 0;
    s.EigeneSchlagbar = r.EigeneSchlagbar != 0;
    s.NurBetretbareSichtbar = r.NurBetretbareSichtbar != 0;
    s.OhneSchach = r.OhneSchach != 0;
    s.Explodieren = r.Explodieren != 0;
    s.StartVerbreitern = r.StartVerbreitern != 0;
    s.Zylinder = r.Zylinder != 0;
    s.StartMischen = r.StartMischen != 0;
}

}  // namespace

std::string SpielOptionenPruefen(const TSpielOptionen& optionen) {
    return RohPruefen(Roh(optionen));
}

bool SpielOptionenLesen(std::span<const uint8_t> bild, TSpielOptionen& optionen,
                        std::string& fehler) {
    if (bild.size() != SpielOptionenGroesse) {
        fehler = "Spieloptionen: " + std::to_string(bild.size()) + " Bytes statt " +
                 std::to_string(SpielOptionenGroesse);
        return false;
    }
    TRohOptionen roh = RohLesen(bild);
    std::string text = RohPruefen(roh);
    if (!text.empty()) {
        fehler = std::move(text);
        return false;
    }
    FlagsUebernehmen(roh, roh.werte);
    optionen = roh.werte;
    fehler.clear();
    return true;
}

}  // namespace zorvan
