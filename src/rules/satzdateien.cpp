/*
 * Turns the small records into fixed-size byte images and back, and moves those images to and from
 * files through BildDateiSchreiben and BildDateiLesen. For options and profiles, one template
 * lists the fields in order and drives both BildSchreiber and BildLeser, so writer and reader
 * share a single layout. The announcement spells its order out twice, once in each direction. Each
 * reader fills a local record, checks the reader's state once, then checks the value ranges, and
 * assigns to the caller only after both pass. The file readers add the handling of short files and
 * of a trailing partial profile.
 */
#include "rules/satzdateien.h"

#include <array>
#include <cmath>

#include "rules/bilddatei.h"
#include "util/bytebild.h"

namespace zorvan {

namespace {

// Record files are a few hundred bytes; a profile list of this size holds
// over a hundred thousand profiles.
constexpr size_t MaxSatzDatei = size_t{64} << 20;

// The flags of the program options after the board-tab count, in image order.
constexpr std::array<bool TProgrammOptionen::*, 17> SchalterNachReitern{
    &TProgrammOptionen::vollbild,
    &TProgrammOptionen::informationenLinks,
    &TProgrammOptionen::bewertungAusblenden,
    &TProgrammOptionen::zeitanzeigeOben,
    &TProgrammOptionen::uhrAmRand,
    &TProgrammOptionen::uhrAmBrett,
    &TProgrammOptionen::figurensimulation,
    &TProgrammOptionen::eigenerReiterBeimZug,
    &TProgrammOptionen::letztenZugMarkieren,
    &TProgrammOptionen::moeglicheZuegeAnzeigen,
    &TProgrammOptionen::geraeusche,
    &TProgrammOptionen::stimme,
    &TProgrammOptionen::automatischSpeichern,
    &TProgrammOptionen::kurzeNotation,
    &TProgrammOptionen::kiSichererModus,
    &TProgrammOptionen::alsZuschauer,
    &TProgrammOptionen::zumLetztenZugSpringen,
};

// Empty when von <= wert <= bis, else the error text.
std::string Bereich(const char* satz, const char* feld, int64_t wert, int64_t von, int64_t bis) {
    // Takes every value as int64_t, so unsigned bytes and int32_t fields share one check.
    // Bereich("Profil", "Spiele", -3, 0, INT32_MAX) gives "Profil: Spiele = -3 liegt nicht in
    // 0..2147483647".
    if (wert >= von && wert <= bis) return {};
    return std::string(satz) + ": " + feld + " = " + std::to_string(wert) + " liegt nicht in " +
           std::to_string(von) + ".." + std::to_string(bis);
}

// The first non-empty text, else empty.
std::string Erster(std::initializer_list<std::string> fehler) {
    // The list is built before the call, so every check has already run; only the first failing
    // text, in list order, is reported.
    for (const std::string& f : fehler) {
        if (!f.empty()) return f;
    }
    return {};
}

// Lets a reader fail in one return statement. On success, fehler keeps whatever it held before.
bool Zuweisen(bool ok, const std::string& fehlerText, std::string& fehler) {
    if (!ok) fehler = fehlerText;
    return ok;
}

bool DateiLesen(const std::string& datei, std::vector<uint8_t>& bild, std::string& fehler) {
    // Every record file read is capped at MaxSatzDatei, which is 64 MiB.
    return BildDateiLesen(datei, bild, MaxSatzDatei, fehler);
}

}  // namespace

void ProfilInit(TSpielerProfil& profil) { profil = TSpielerProfil{}; }

void HochladeSpielKopieren(THochladeSpiel& ziel, const THochladeSpiel& quelle) { ziel = quelle; }

int32_t ProfilAnhaengen(TProfile& profile, const TSpielerProfil& profil) {
    profile.push_back(profil);
    return static_cast<int32_t>(profile.size()) - 1;
}

// ---- images ----

namespace {

// The fields in image order, for the writer and the reader alike.
template <typename Bild, typename Optionen>
void ProgrammOptionenFelder(Bild& b, Optionen& o) {
    // A text image takes 256 bytes (length byte plus 255). This order gives 256 + 4 bytes + 17
    // flags = 277, the value of ProgrammOptionenGroesse. A field added here changes the writer,
    // the reader and that constant together.
    b.text255(o.spielerName);
    b.u8(o.sprache);
    b.u8(o.brettDesign);
    b.bool8(o.markierungen);
    b.u8(o.bretterProReiter);
    // The member pointers let the writer read, and the reader set, the same flags in
    // SchalterNachReitern order.
    for (auto schalter : SchalterNachReitern) b.bool8(o.*schalter);
}

template <typename Bild, typename Profil>
void ProfilFelder(Bild& b, Profil& p) {
    // 256 + 256 + 4 + a 4-byte gap + 8 = 528, which is ProfilGroesse; the gap puts the double at
    // offset 520.
    b.text255(p.name);
    b.text255(p.code);
    b.i32(p.spiele);
    b.luecke(4);
    b.f64(p.wertung);
}

}  // namespace

std::vector<uint8_t> ProgrammOptionenBild(const TProgrammOptionen& o) {
    BildSchreiber s;
    ProgrammOptionenFelder(s, o);
    return std::move(s).nehmen();
}

std::vector<uint8_t> ProfilBild(const TSpielerProfil& p) {
    BildSchreiber s;
    ProfilFelder(s, p);
    return std::move(s).nehmen();
}

std::vector<uint8_t> HochladeSpielBild(const THochladeSpiel& h) {
    BildSchreiber s;
    // HochladeSpielAusBild reads these fields in the same order, written out by hand, so both must
    // change together. The sizes add up to 4 + 256 + 1 + 3 + 4 + 4 + 1 + 1 + 256 + 6 + 256 + 4 =
    // 796, which is HochladeSpielGroesse.
    s.i32(h.version);
    s.text255(h.adresse);
    s.bool8(h.passwort);
    s.luecke(3);
    s.i32(h.spielerJetzt);
    s.i32(h.spielerMaximal);
    s.bool8(h.tandem);
    s.bool8(h.viererschach);
    s.text255(h.spielName);
    s.u8(h.tag);
    s.u8(h.monat);
    s.u16(h.jahr);
    s.u8(h.stunde);
    s.u8(h.minute);
    s.text255(h.code);
    s.i32(h.bedenkzeit);
    return std::move(s).nehmen();
}

bool ProgrammOptionenAusBild(std::span<const uint8_t> bild, TProgrammOptionen& optionen,
                             std::string& fehler) {
    BildLeser l(bild);
    // The local record starts from the defaults, so a failed read leaves optionen unchanged.
    TProgrammOptionen o;
    ProgrammOptionenFelder(l, o);
    // The reader's state is checked once, after all fields; a too-short image fails here with the
    // reader's own text.
    if (!l.ok()) return Zuweisen(false, "Programmoptionen: " + l.fehler(), fehler);
    const char* s = "Programmoptionen";
    const std::string bereich = Erster({
        Bereich(s, "Sprache", o.sprache, 0, 1),
        Bereich(s, "Brettdesign", o.brettDesign, 0, 7),
        Bereich(s, "Bretter pro Reiter", o.bretterProReiter, 1, 4),
    });
    if (!bereich.empty()) return Zuweisen(false, bereich, fehler);
    optionen = std::move(o);
    return true;
}

bool ProfilAusBild(std::span<const uint8_t> bild, TSpielerProfil& profil, std::string& fehler) {
    BildLeser l(bild);
    TSpielerProfil p;
    ProfilFelder(l, p);
    if (!l.ok()) return Zuweisen(false, "Profil: " + l.fehler(), fehler);
    // A negative count is the only rejected int32_t value; the Bereich text names the full
    // 0..INT32_MAX range.
    if (p.spiele < 0) return Zuweisen(false, Bereich("Profil", "Spiele", p.spiele, 0, INT32_MAX), fehler);
    // Rejects NaN and both infinities.
    if (!std::isfinite(p.wertung)) return Zuweisen(false, "Profil: Wertung ist keine Zahl", fehler);
    profil = std::move(p);
    return true;
}

bool HochladeSpielAusBild(std::span<const uint8_t> bild, THochladeSpiel& spiel,
                          std::string& fehler) {
    // Checked before reading, so a short image reports its size, e.g. "Spielankündigung: 500 statt
    // 796 Bytes". Longer images are read from the start, and the rest is ignored.
    if (bild.size() < HochladeSpielGroesse) {
        return Zuweisen(false,
                        "Spielankündigung: " + std::to_string(bild.size()) + " statt " +
                            std::to_string(HochladeSpielGroesse) + " Bytes",
                        fehler);
    }
    BildLeser l(bild);
    THochladeSpiel h;
    // The three flags are read as raw bytes so that a byte other than 0 or 1 can be rejected
    // below; they become bools only after every check passes.
    uint8_t passwort = 0, tandem = 0, vierer = 0;
    l.i32(h.version);  // not examined
    l.text255(h.adresse);
    l.u8(passwort);
    l.luecke(3);
    l.i32(h.spielerJetzt);
    l.i32(h.spielerMaximal);
    l.u8(tandem);
    l.u8(vierer);
    l.text255(h.spielName);
    l.u8(h.tag);
    l.u8(h.monat);
    l.u16(h.jahr);
    l.u8(h.stunde);
    l.u8(h.minute);
    l.text255(h.code);
    l.i32(h.bedenkzeit);
    if (!l.ok()) return Zuweisen(false, "Spielankündigung: " + l.fehler(), fehler);
    const char* s = "Spielankündigung";
    const std::string bereich = Erster({
        Bereich(s, "Passwort", passwort, 0, 1),
        Bereich(s, "Spieler", h.spielerJetzt, 0, SpielerMaximalAnkuendigung),
        Bereich(s, "Spieler maximal", h.spielerMaximal, 0, SpielerMaximalAnkuendigung),
        Bereich(s, "Tandem", tandem, 0, 1),
        Bereich(s, "Viererschach", vierer, 0, 1),
        Bereich(s, "Tag", h.tag, 1, 31),
        Bereich(s, "Monat", h.monat, 1, 12),
        Bereich(s, "Stunde", h.stunde, 0, 23),
        Bereich(s, "Minute", h.minute, 0, 59),
        Bereich(s, "Bedenkzeit", h.bedenkzeit, 0, BedenkzeitMaximum),
    });
    if (!bereich.empty()) return Zuweisen(false, bereich, fehler);
    h.passwort = passwort != 0;
    h.tandem = tandem != 0;
    h.viererschach = vierer != 0;
    spiel = std::move(h);
    return true;
}

// ---- files ----

bool OptionDateiSchreiben(const TProgrammOptionen& optionen, const std::string& datei,
                          std::string& fehler) {
    return BildDateiSchreiben(datei, ProgrammOptionenBild(optionen), fehler);
}

bool EinstellungDateiSchreiben(const TSpielOptionen& optionen, const std::string& datei,
                               std::string& fehler) {
    return BildDateiSchreiben(datei, SpielOptionenSchreiben(optionen), fehler);
}

bool ProfileSchreiben(const TProfile& profile, const std::string& datei, std::string& fehler) {
    std::vector<uint8_t> bild;
    // Profiles are joined with no header or count, so the file is count × 528 bytes: 3 profiles
    // give 1584 bytes, and an empty list writes an empty image.
    bild.reserve(profile.size() * ProfilGroesse);
    for (const TSpielerProfil& p : profile) {
        const std::vector<uint8_t> eins = ProfilBild(p);
        bild.insert(bild.end(), eins.begin(), eins.end());
    }
    return BildDateiSchreiben(datei, bild, fehler);
}

bool HochladeSpielSchreiben(const THochladeSpiel& spiel, const std::string& datei,
                            std::string& fehler) {
    return BildDateiSchreiben(datei, HochladeSpielBild(spiel), fehler);
}

bool OptionDateiLesen(TProgrammOptionen& optionen, const std::string& datei, std::string& fehler) {
    std::vector<uint8_t> bild;
    if (!DateiLesen(datei, bild, fehler)) return false;
    // A file shorter than one record, including an empty one, gives the defaults and true. For a
    // longer file only the first 277 bytes are read.
    if (bild.size() < ProgrammOptionenGroesse) {
        optionen = TProgrammOptionen{};
        return true;
    }
    return ProgrammOptionenAusBild(bild, optionen, fehler);
}

bool EinstellungDateiLesen(TSpielOptionen& optionen, const std::string& datei,
                           std::string& fehler) {
    std::vector<uint8_t> bild;
    if (!DateiLesen(datei, bild, fehler)) return false;
    if (bild.size() < SpielOptionenGroesse) {
        optionen = SpielOptionenStandard();
        return true;
    }
    // Only the first record's bytes are passed on, so trailing bytes are ignored.
    return SpielOptionenLesen(std::span(bild).first(SpielOptionenGroesse), optionen, fehler);
}

bool ProfileLesen(TProfile& profile, const std::string& datei, std::string& fehler) {
    std::vector<uint8_t> bild;
    if (!DateiLesen(datei, bild, fehler)) return false;
    // Counts whole records only. 1100 bytes give 2 profiles plus 44 leftover bytes, which end
    // inside profile 3.
    const size_t ganze = bild.size() / ProfilGroesse;
    // Profiles are parsed into a separate list, so a failing profile leaves the caller's list
    // unchanged.
    TProfile gelesen(ganze);
    for (size_t i = 0; i < ganze; ++i) {
        if (!ProfilAusBild(std::span(bild).subspan(i * ProfilGroesse, ProfilGroesse), gelesen[i],
                           fehler)) {
            // Adds the 1-based number of the failing profile to the reader's text.
            fehler += " (Profil " + std::to_string(i + 1) + ")";
            return false;
        }
    }
    // On success the text is a note for the caller to show, so an old one must
    // not survive a clean read.
    fehler.clear();
    if (bild.size() % ProfilGroesse != 0) {
        fehler = "\"" + datei + "\" endet mitten in Profil " + std::to_string(ganze + 1) +
                 (ganze > 0 ? "; die " + std::to_string(ganze) + " ganzen Profile davor gelten"
                            : std::string("; die Profilliste bleibt, wie sie war"));
    }
    // With no whole profile (an empty file, or one under 528 bytes) the old list stays. For the
    // under-528 case, the note set above is still returned.
    if (ganze > 0) profile = std::move(gelesen);
    return true;
}

bool HochladeSpielLesen(THochladeSpiel& spiel, const std::string& datei, std::string& fehler) {
    std::vector<uint8_t> bild;
    if (!DateiLesen(datei, bild, fehler)) return false;
    // There is no short-file default here: a short announcement fails the size check in
    // HochladeSpielAusBild.
    return HochladeSpielAusBild(bild, spiel, fehler);
}

}  // namespace zorvan
