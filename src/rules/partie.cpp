#include "rules/partie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "rules/bilddatei.h"
#include "rules/neuesspiel.h"
#include "rules/sitzordnung.h"
#include "util/bytebild.h"

namespace zorvan {

namespace {

namespace o = optionen_offset;

// The saved game's options block: each field of the 88-byte options image at
// its own width, in record order, without the gaps and without the generator's
// current value.
struct TBlockFeld {
    size_t offset;
    size_t breite;
};
constexpr std::array<TBlockFeld, 38> OptionenBlock{{
    {o::Tandem, 1},          {o::Viererschach, 1},
    {o::Zauberschach, 1},    {o::Rollenspiel, 1},
    {o::Laenge, 2},          {o::Breite, 2},
    {o::BrettAnzahl, 1},     {o::FarbenUmkehren, 4},
    {o::MattEinsetzen, 1},   {o::BauerKommtDurch, 1},
    {o::NeueFigur, 1},       {o::NurVerbuendetesMaterial, 1},
    {o::ErhaeltSelbst, 1},   {o::ErhaeltMitspieler, 1},
    {o::FarbRegel, 1},       {o::Aufstellung, 1},
    {o::BesiegteFiguren, 1}, {o::Teamzusammenhalt, 1},
    {o::Spielstaerke, 2},    {o::ComputerAnzahl, 4},
    {o::TeamAnzahl, 1},      {o::Ausgleichen, 4},
    {o::Durchmischen, 1},    {o::Bedenkzeit, 4},
    {o::Zeitbonus, 4},       {o::EigeneSchlagbar, 1},
    {o::NurBetretbareSichtbar, 1}, {o::OhneSchach, 1},
    {o::Verwandlung, 1},     {o::Explodieren, 1},
    {o::StartVerbreitern, 1}, {o::Zylinder, 1},
    {o::Reichweite, 2},      {o::StartMischen, 1},
    {o::Startwert, 4},       {o::Zufall + 4, 4},  // a
    {o::Zufall + 8, 4},      {o::Zufall + 12, 4},  // c, m
}};

constexpr size_t BlockGroesse() {
    size_t summe = 0;
    for (const TBlockFeld& f : OptionenBlock) summe += f.breite;
    return summe;
}
static_assert(BlockGroesse() == PartieOptionenGroesse);

// Offsets of N and M in the file.
constexpr size_t SpielerAnzahlOffset = 4 + PartieOptionenGroesse;
constexpr size_t SpielerOffset = SpielerAnzahlOffset + 4;
constexpr size_t DatumUndAnzahlGroesse = 10;  // day .. minute, then M

// A file holds at most 127 players and a few million moves.
constexpr size_t MaxPartieDatei = size_t{256} << 20;

void OptionenSchreiben(BildSchreiber& s, const TSpielOptionen& optionen) {
    const TSpielOptionenBild bild = SpielOptionenSchreiben(optionen);
    for (const TBlockFeld& f : OptionenBlock) s.bytes(std::span(bild).subspan(f.offset, f.breite));
}

bool OptionenLesen(BildLeser& l, TSpielOptionen& optionen, std::string& fehler) {
    TSpielOptionenBild bild{};
    for (const TBlockFeld& f : OptionenBlock) l.bytes(std::span(bild).subspan(f.offset, f.breite));
    if (!l.ok()) return false;
    // The generator restarts where the match's sequence began.
    std::copy_n(bild.begin() + o::Startwert, 4, bild.begin() + o::Zufall);
    return SpielOptionenLesen(bild, optionen, fehler);
}

// One player record's fields in file order, for the writer and the reader alike.
template <typename Bild, typename Spieler>
void SpielerFelder(Bild& b, Spieler& p) {
    b.text255(p.name);
    b.i32(p.uhr);
    b.i32(p.richtung.x);
    b.i32(p.richtung.y);
    b.u8(p.armeePosition);
    b.i8(p.brett);
    b.i8(p.farbe);
    b.i8(p.team);
    b.i32(p.sitzNummer);
    b.i32(p.lobbyId);
    b.f64(p.wertung);
    b.text255(p.code);
    b.u8(p.zustand);
    b.u8(p.remisAngebot);
}

std::string Bereich(size_t index, const char* feld, int64_t wert, int64_t von, int64_t bis) {
    if (wert >= von && wert <= bis) return {};
    return "Spieler " + std::to_string(index + 1) + ": " + feld + " = " + std::to_string(wert) +
           " liegt nicht in " + std::to_string(von) + ".." + std::to_string(bis);
}

// The fields the rules use as indices or table keys.
std::string SpielerPruefen(const TSpieler& p, size_t index) {
    const std::string fehler[] = {
        Bereich(index, "Brett", p.brett, 0, PartieMaxSpieler - 1),
        Bereich(index, "Farbe", p.farbe, 0, 3),
        Bereich(index, "Team", p.team, 0, 4),
        Bereich(index, "Sitznummer", p.sitzNummer, static_cast<int64_t>(index),
                static_cast<int64_t>(index)),
        Bereich(index, "Zustand", p.zustand, 0, 11),
        Bereich(index, "Remisangebot", p.remisAngebot, 0, 4),
        std::isfinite(p.wertung) ? std::string()
                                 : "Spieler " + std::to_string(index + 1) + ": Wertung ist keine Zahl",
    };
    for (const std::string& f : fehler) {
        if (!f.empty()) return f;
    }
    return {};
}

template <typename Bild, typename Feld>
void FeldFelder(Bild& b, Feld& f) {
    b.i8(f.brett);
    b.i32(f.x);
    b.i32(f.y);
    b.bool8(f.inHand);
}

// One move record: the colour is not stored; the promotion kind comes before
// the other board.
template <typename Bild, typename Zug>
void ZugFelder(Bild& b, Zug& z) {
    b.i32(z.index);
    b.i8(z.art);
    b.i32(z.spieler);
    b.u8(z.typ);
    FeldFelder(b, z.von);
    FeldFelder(b, z.nach);
    b.u16(z.flags);
    b.i32(z.umwandlungsArt);
    b.i8(z.anderesBrett);
    b.i32(z.anderesX);
    b.i32(z.anderesY);
}

// Reads N and M without moving through the records, and checks them against
// the size before anything is allocated.
bool AnzahlenPruefen(std::span<const uint8_t> bild, int32_t& n, int32_t& m, std::string& fehler) {
    const std::string groesse = std::to_string(bild.size()) + " Bytes";
    BildLeser kopf(bild.size() >= SpielerAnzahlOffset ? bild.subspan(SpielerAnzahlOffset)
                                                      : std::span<const uint8_t>{});
    if (!kopf.i32(n)) {
        fehler = "Partie: die Datei ist zu kurz (" + groesse + ")";
        return false;
    }
    if (n < 0 || n > PartieMaxSpieler) {
        fehler = "Partie: Spieleranzahl " + std::to_string(n) + " liegt nicht in 0.." +
                 std::to_string(PartieMaxSpieler);
        return false;
    }
    const size_t mOffset = SpielerOffset + PartieSpielerGroesse * static_cast<size_t>(n) +
                           DatumUndAnzahlGroesse - 4;
    BildLeser zuege(bild.size() >= mOffset ? bild.subspan(mOffset) : std::span<const uint8_t>{});
    if (!zuege.i32(m) || m < 0 ||
        static_cast<uint64_t>(bild.size()) !=
            PartieGroesse(static_cast<size_t>(n), 0) +
                uint64_t{PartieZugGroesse} * static_cast<uint32_t>(m)) {
        fehler = "Partie: " + groesse + " passen nicht zu " + std::to_string(n) + " Spielern" +
                 (zuege.ok() ? " und " + std::to_string(m) + " Zügen" : std::string());
        return false;
    }
    return true;
}

}  // namespace

void PartieAusSpiel(const TTandemBrett& spiel, TPartie& partie) {
    partie.zuege = spiel.mitschrift;
    partie.optionen = spiel.optionen;
    partie.spielerAnzahl = spiel.spielerAnzahl;
    partie.spieler = spiel.spieler;
    const std::time_t jetzt = std::time(nullptr);
    std::tm ortszeit{};
    localtime_r(&jetzt, &ortszeit);
    partie.tag = static_cast<uint8_t>(ortszeit.tm_mday);
    partie.monat = static_cast<uint8_t>(ortszeit.tm_mon + 1);
    partie.jahr = static_cast<uint16_t>(ortszeit.tm_year + 1900);
    partie.stunde = static_cast<uint8_t>(ortszeit.tm_hour);
    partie.minute = static_cast<uint8_t>(ortszeit.tm_min);
}

bool PartieBild(const TPartie& partie, std::vector<uint8_t>& bild, std::string& fehler) {
    if (partie.spielerAnzahl < 0 || partie.spielerAnzahl > PartieMaxSpieler ||
        static_cast<size_t>(partie.spielerAnzahl) != partie.spieler.size()) {
        fehler = "Partie: " + std::to_string(partie.spieler.size()) + " Spieler bei Anzahl " +
                 std::to_string(partie.spielerAnzahl);
        return false;
    }
    if (partie.zuege.anzahl < 0 ||
        static_cast<size_t>(partie.zuege.anzahl) != partie.zuege.zuege.size()) {
        fehler = "Partie: " + std::to_string(partie.zuege.zuege.size()) + " Züge bei Anzahl " +
                 std::to_string(partie.zuege.anzahl);
        return false;
    }
    // What the loader would refuse is not written, so a saved game always loads.
    fehler = SpielOptionenPruefen(partie.optionen);
    for (size_t i = 0; fehler.empty() && i < partie.spieler.size(); ++i) {
        fehler = SpielerPruefen(partie.spieler[i], i);
    }
    if (!fehler.empty()) return false;
    BildSchreiber s;
    s.i32(PartieVersion);
    OptionenSchreiben(s, partie.optionen);
    s.i32(partie.spielerAnzahl);
    for (const TSpieler& p : partie.spieler) SpielerFelder(s, p);
    s.u8(partie.tag);
    s.u8(partie.monat);
    s.u16(partie.jahr);
    s.u8(partie.stunde);
    s.u8(partie.minute);
    s.i32(partie.zuege.anzahl);
    for (const TZug& z : partie.zuege.zuege) ZugFelder(s, z);
    bild = std::move(s).nehmen();
    return true;
}

bool PartieAusBild(std::span<const uint8_t> bild, TPartie& partie, std::string& fehler) {
    int32_t n = 0, m = 0;
    if (!AnzahlenPruefen(bild, n, m, fehler)) return false;
    TPartie p;
    BildLeser l(bild);
    int32_t version = 0;
    l.i32(version);  // read and ignored
    if (!OptionenLesen(l, p.optionen, fehler)) {
        if (!l.ok()) fehler = "Partie: " + l.fehler();
        return false;
    }
    l.i32(p.spielerAnzahl);
    p.spieler.resize(static_cast<size_t>(n));
    for (size_t i = 0; i < p.spieler.size(); ++i) {
        TSpieler& spieler = p.spieler[i];
        SpielerFelder(l, spieler);
        if (!l.ok()) break;
        fehler = SpielerPruefen(spieler, i);
        if (!fehler.empty()) return false;
    }
    l.u8(p.tag);
    l.u8(p.monat);
    l.u16(p.jahr);
    l.u8(p.stunde);
    l.u8(p.minute);
    l.i32(p.zuege.anzahl);
    p.zuege.zuege.resize(static_cast<size_t>(m));
    for (TZug& z : p.zuege.zuege) ZugFelder(l, z);
    if (!l.ok()) {
        fehler = "Partie: " + l.fehler();
        return false;
    }
    partie = std::move(p);
    return true;
}

bool PartieSpeichern(const TPartie& partie, const std::string& datei, std::string& fehler) {
    if (datei.empty()) {
        fehler = "Kein Dateiname angegeben";
        return false;
    }
    std::vector<uint8_t> bild;
    return PartieBild(partie, bild, fehler) && BildDateiSchreiben(datei, bild, fehler);
}

bool PartieLaden(TPartie& partie, const std::string& datei, std::string& fehler) {
    std::vector<uint8_t> bild;
    return BildDateiLesen(datei, bild, MaxPartieDatei, fehler) &&
           PartieAusBild(bild, partie, fehler);
}

void SpielAusPartie(TTandemBrett& spiel, const TPartie& partie) {
    SpielLeeren(spiel);
    spiel.optionen = partie.optionen;
    // The rebuild draws from where the match's sequence began (loading does the
    // same; a record taken straight from a match still holds the advanced value).
    spiel.optionen.Zufall.x = partie.optionen.Startwert;
    // The stored list is the seated one: shuffling it again would seat other
    // players on the moves' squares, and balancing again would need the
    // computer flags the file does not keep. So both are switched off for the
    // rebuild; the shuffle itself still runs on a copy that is thrown away, so
    // the generator takes exactly the draws the saved game's seating took.
    if (partie.optionen.Durchmischen) {
        TSpielerListe verworfen = partie.spieler;
        SpielerMischen(spiel.optionen.Zufall, verworfen);
    }
    spiel.optionen.Durchmischen = false;
    spiel.optionen.Ausgleichen = 0;
    NeuesSpiel(spiel, partie.spieler);
    spiel.optionen.Durchmischen = partie.optionen.Durchmischen;
    spiel.optionen.Ausgleichen = partie.optionen.Ausgleichen;
    spiel.mitschrift = partie.zuege;
}

}  // namespace zorvan
