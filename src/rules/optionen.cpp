#include "rules/optionen.h"

#include <cstring>
#include <type_traits>

namespace zorvan {

namespace {

namespace o = optionen_offset;

// Little-endian field access on the image; width from the field's type.
template <typename T>
void Schreiben(TSpielOptionenBild& bild, size_t offset, T wert) {
    using U = std::make_unsigned_t<std::conditional_t<std::is_same_v<T, bool>, uint8_t, T>>;
    const auto u = static_cast<U>(wert);
    for (size_t i = 0; i < sizeof(U); ++i) {
        bild[offset + i] = static_cast<uint8_t>(u >> (8 * i));
    }
}

template <typename T>
T Lesen(std::span<const uint8_t> bild, size_t offset) {
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (size_t i = 0; i < sizeof(U); ++i) {
        u = static_cast<U>(u | static_cast<U>(static_cast<U>(bild[offset + i]) << (8 * i)));
    }
    return static_cast<T>(u);
}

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

TSpielOptionen SpielOptionenStandard() { return TSpielOptionen{}; }

TSpielOptionenBild SpielOptionenSchreiben(const TSpielOptionen& s) {
    TSpielOptionenBild bild{};  // gaps stay zero
    Schreiben(bild, o::Tandem, s.Tandem);
    Schreiben(bild, o::Viererschach, s.Viererschach);
    Schreiben(bild, o::Zauberschach, s.Zauberschach);
    Schreiben(bild, o::Rollenspiel, s.Rollenspiel);
    Schreiben(bild, o::Laenge, s.Laenge);
    Schreiben(bild, o::Breite, s.Breite);
    Schreiben(bild, o::BrettAnzahl, s.BrettAnzahl);
    Schreiben(bild, o::FarbenUmkehren, s.FarbenUmkehren);
    Schreiben(bild, o::MattEinsetzen, s.MattEinsetzen);
    Schreiben(bild, o::BauerKommtDurch, s.BauerKommtDurch);
    Schreiben(bild, o::NeueFigur, s.NeueFigur);
    Schreiben(bild, o::NurVerbuendetesMaterial, s.NurVerbuendetesMaterial);
    Schreiben(bild, o::ErhaeltSelbst, s.ErhaeltSelbst);
    Schreiben(bild, o::ErhaeltMitspieler, s.ErhaeltMitspieler);
    Schreiben(bild, o::FarbRegel, s.FarbRegel);
    Schreiben(bild, o::Aufstellung, s.Aufstellung);
    Schreiben(bild, o::BesiegteFiguren, s.BesiegteFiguren);
    Schreiben(bild, o::Teamzusammenhalt, s.Teamzusammenhalt);
    Schreiben(bild, o::Spielstaerke, s.Spielstaerke);
    Schreiben(bild, o::ComputerAnzahl, s.ComputerAnzahl);
    Schreiben(bild, o::TeamAnzahl, s.TeamAnzahl);
    Schreiben(bild, o::Ausgleichen, s.Ausgleichen);
    Schreiben(bild, o::Durchmischen, s.Durchmischen);
    Schreiben(bild, o::Bedenkzeit, s.Bedenkzeit);
    Schreiben(bild, o::Zeitbonus, s.Zeitbonus);
    Schreiben(bild, o::EigeneSchlagbar, s.EigeneSchlagbar);
    Schreiben(bild, o::NurBetretbareSichtbar, s.NurBetretbareSichtbar);
    Schreiben(bild, o::OhneSchach, s.OhneSchach);
    Schreiben(bild, o::Verwandlung, s.Verwandlung);
    Schreiben(bild, o::Explodieren, s.Explodieren);
    Schreiben(bild, o::StartVerbreitern, s.StartVerbreitern);
    Schreiben(bild, o::Zylinder, s.Zylinder);
    Schreiben(bild, o::Reichweite, s.Reichweite);
    Schreiben(bild, o::StartMischen, s.StartMischen);
    Schreiben(bild, o::Startwert, s.Startwert);
    Schreiben(bild, o::Zufall + 0, s.Zufall.x);
    Schreiben(bild, o::Zufall + 4, s.Zufall.a);
    Schreiben(bild, o::Zufall + 8, s.Zufall.c);
    Schreiben(bild, o::Zufall + 12, s.Zufall.m);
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
    uint8_t Tandem, Viererschach, Zauberschach, Rollenspiel, MattEinsetzen,
        NurVerbuendetesMaterial, ErhaeltSelbst, ErhaeltMitspieler, Teamzusammenhalt,
        Durchmischen, EigeneSchlagbar, NurBetretbareSichtbar, OhneSchach, Explodieren,
        StartVerbreitern, Zylinder, StartMischen;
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
    return {b(s.Tandem),          b(s.Viererschach),
            b(s.Zauberschach),    b(s.Rollenspiel),
            b(s.MattEinsetzen),   b(s.NurVerbuendetesMaterial),
            b(s.ErhaeltSelbst),   b(s.ErhaeltMitspieler),
            b(s.Teamzusammenhalt), b(s.Durchmischen),
            b(s.EigeneSchlagbar), b(s.NurBetretbareSichtbar),
            b(s.OhneSchach),      b(s.Explodieren),
            b(s.StartVerbreitern), b(s.Zylinder),
            b(s.StartMischen),    s};
}

TRohOptionen RohLesen(std::span<const uint8_t> bild) {
    TRohOptionen r{};
    TSpielOptionen& s = r.werte;
    r.Tandem = Lesen<uint8_t>(bild, o::Tandem);
    r.Viererschach = Lesen<uint8_t>(bild, o::Viererschach);
    r.Zauberschach = Lesen<uint8_t>(bild, o::Zauberschach);
    r.Rollenspiel = Lesen<uint8_t>(bild, o::Rollenspiel);
    s.Laenge = Lesen<int16_t>(bild, o::Laenge);
    s.Breite = Lesen<int16_t>(bild, o::Breite);
    s.BrettAnzahl = Lesen<int8_t>(bild, o::BrettAnzahl);
    s.FarbenUmkehren = Lesen<int32_t>(bild, o::FarbenUmkehren);
    r.MattEinsetzen = Lesen<uint8_t>(bild, o::MattEinsetzen);
    s.BauerKommtDurch = Lesen<uint8_t>(bild, o::BauerKommtDurch);
    s.NeueFigur = Lesen<uint8_t>(bild, o::NeueFigur);
    r.NurVerbuendetesMaterial = Lesen<uint8_t>(bild, o::NurVerbuendetesMaterial);
    r.ErhaeltSelbst = Lesen<uint8_t>(bild, o::ErhaeltSelbst);
    r.ErhaeltMitspieler = Lesen<uint8_t>(bild, o::ErhaeltMitspieler);
    s.FarbRegel = Lesen<uint8_t>(bild, o::FarbRegel);
    s.Aufstellung = Lesen<uint8_t>(bild, o::Aufstellung);
    s.BesiegteFiguren = Lesen<uint8_t>(bild, o::BesiegteFiguren);
    r.Teamzusammenhalt = Lesen<uint8_t>(bild, o::Teamzusammenhalt);
    s.Spielstaerke = Lesen<int16_t>(bild, o::Spielstaerke);
    s.ComputerAnzahl = Lesen<int32_t>(bild, o::ComputerAnzahl);
    s.TeamAnzahl = Lesen<uint8_t>(bild, o::TeamAnzahl);
    s.Ausgleichen = Lesen<int32_t>(bild, o::Ausgleichen);
    r.Durchmischen = Lesen<uint8_t>(bild, o::Durchmischen);
    s.Bedenkzeit = Lesen<int32_t>(bild, o::Bedenkzeit);
    s.Zeitbonus = Lesen<int32_t>(bild, o::Zeitbonus);
    r.EigeneSchlagbar = Lesen<uint8_t>(bild, o::EigeneSchlagbar);
    r.NurBetretbareSichtbar = Lesen<uint8_t>(bild, o::NurBetretbareSichtbar);
    r.OhneSchach = Lesen<uint8_t>(bild, o::OhneSchach);
    s.Verwandlung = Lesen<uint8_t>(bild, o::Verwandlung);
    r.Explodieren = Lesen<uint8_t>(bild, o::Explodieren);
    r.StartVerbreitern = Lesen<uint8_t>(bild, o::StartVerbreitern);
    r.Zylinder = Lesen<uint8_t>(bild, o::Zylinder);
    s.Reichweite = Lesen<int16_t>(bild, o::Reichweite);
    r.StartMischen = Lesen<uint8_t>(bild, o::StartMischen);
    s.Startwert = Lesen<uint32_t>(bild, o::Startwert);
    s.Zufall.x = Lesen<uint32_t>(bild, o::Zufall + 0);
    s.Zufall.a = Lesen<uint32_t>(bild, o::Zufall + 4);
    s.Zufall.c = Lesen<uint32_t>(bild, o::Zufall + 8);
    s.Zufall.m = Lesen<uint32_t>(bild, o::Zufall + 12);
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
