/*
 * Turns downloaded announcements of hosted games into the join page's rows, and builds the
 * announcement a host uploads. OffeneSpieleAktualisieren filters the file names, reads each file
 * with HochladeSpielLesen, keeps those announced today within about an hour of now, and makes one
 * display row per kept game. Rows are in the same order as the returned games, so SpielDetails can
 * index them by row. Findehochladespieler goes the other way, filling an announcement from the
 * host's inputs and a time such as JetztLokal gives.
 */
#include "lobby/offenespiele.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "util/texte.h"

namespace zorvan {

namespace {

// An ASCII-only test that does not depend on the C locale, unlike std::isalnum.
bool IstBuchstabeOderZiffer(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Any language other than 1 maps to 0, so the two-row tables are never indexed out of range.
uint8_t Sprache(uint8_t sprache) { return sprache == 1 ? 1 : 0; }

std::string_view JaNein(bool wert, uint8_t sprache) {
    return JaNeinWorte[Sprache(sprache)][wert ? 1 : 0];
}

}  // namespace

bool IstAnkuendigungsName(std::string_view name) {
    // Names of another length, or containing any other character such as a dot or a slash, are
    // skipped before any file is opened.
    return name.size() == AnkuendigungsNamenLaenge &&
           std::all_of(name.begin(), name.end(), IstBuchstabeOderZiffer);
}

TDatumZeit JetztLokal() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r fills the caller's struct instead of the shared buffer that std::localtime
    // returns.
    localtime_r(&t, &tm);
    TDatumZeit d;
    d.jahr = static_cast<uint16_t>(tm.tm_year + 1900);
    d.monat = static_cast<uint8_t>(tm.tm_mon + 1);
    d.tag = static_cast<uint8_t>(tm.tm_mday);
    d.stunde = static_cast<uint8_t>(tm.tm_hour);
    d.minute = static_cast<uint8_t>(tm.tm_min);
    return d;
}

bool AnkuendigungAktuell(const THochladeSpiel& spiel, const TDatumZeit& jetzt) {
    // The date must match exactly, so a game announced at 23:30 is dropped at 00:10 on the next
    // day.
    if (spiel.tag != jetzt.tag || spiel.monat != jetzt.monat || spiel.jahr != jetzt.jahr) {
        return false;
    }
    const int h = jetzt.stunde;
    const int hr = spiel.stunde;
    // Only hours are compared, not minutes. At 10 o'clock, announcements from 9, 10 or 11 pass,
    // while one from 8 fails with a distance of 2.
    return std::min(std::abs(h - hr), std::abs(h + 24 - hr)) < 2;
}

std::vector<THochladeSpiel> OffeneSpieleLesen(const std::string& ordner,
                                              const std::vector<std::string>& namen,
                                              const TDatumZeit& jetzt) {
    std::vector<THochladeSpiel> spiele;
    for (const std::string& name : namen) {
        if (!IstAnkuendigungsName(name)) continue;
        THochladeSpiel spiel;
        std::string fehler;
        // A file that cannot be read is skipped, and its error text is discarded.
        if (!HochladeSpielLesen(spiel, ordner + "/" + name, fehler)) continue;
        if (AnkuendigungAktuell(spiel, jetzt)) spiele.push_back(std::move(spiel));
    }
    return spiele;
}

std::string_view KeineSpieleText(uint8_t sprache) { return KeineSpieleTexte[Sprache(sprache)]; }

TSpielZeile SpielZeile(const THochladeSpiel& spiel, uint8_t sprache) {
    return TSpielZeile{
        spiel.spielName,
        std::to_string(spiel.spielerJetzt) + "/" + std::to_string(spiel.spielerMaximal),
        // The reader admits no negative time, so the cast keeps the value.
        ZeitText(static_cast<uint32_t>(std::max<int32_t>(spiel.bedenkzeit, 0)), 2),
        std::string(JaNein(spiel.passwort, sprache)),
    };
}

std::optional<TSpielDetails> SpielDetails(const std::vector<THochladeSpiel>& spiele,
                                          int64_t zeile, uint8_t sprache) {
    // Any row outside the list, including -1 for no selection, gives no details.
    if (zeile < 0 || static_cast<uint64_t>(zeile) >= spiele.size()) return std::nullopt;
    const THochladeSpiel& spiel = spiele[static_cast<size_t>(zeile)];
    return TSpielDetails{spiel.spielName, spiel.adresse,
                         std::string(JaNein(spiel.tandem, sprache)),
                         std::string(JaNein(spiel.viererschach, sprache))};
}

TAktualisierung OffeneSpieleAktualisieren(const std::string& ordner,
                                          const std::vector<std::string>& namen,
                                          const TDatumZeit& jetzt, uint8_t sprache) {
    TAktualisierung a;
    // Only an empty name list sets keineSpiele. If names exist but every one fails the filters,
    // the result is an empty list with keineSpiele false.
    a.keineSpiele = namen.empty();
    if (a.keineSpiele) return a;
    a.spiele = OffeneSpieleLesen(ordner, namen, jetzt);
    a.zeilen.reserve(a.spiele.size());
    for (const THochladeSpiel& spiel : a.spiele) a.zeilen.push_back(SpielZeile(spiel, sprache));
    return a;
}

std::string HochladeAdresse(const std::optional<std::string>& nachschlageText, uint8_t sprache) {
    // Without a looked-up address, the language's unknown-address text is uploaded in its place.
    if (nachschlageText) return *nachschlageText;
    return std::string(UnbekannteAdresseTexte[Sprache(sprache)]);
}

THochladeSpiel Findehochladespieler(const THostEingaben& e, const std::string& adresse) {
    THochladeSpiel h;
    h.version = HochladeVersion;
    h.adresse = adresse;
    h.passwort = e.passwort;
    // The +1 counts the host itself beside its open connections, so two connections give 3.
    h.spielerJetzt = e.offeneVerbindungen + 1;
    h.spielerMaximal = e.spielerMaximal;
    h.tandem = e.tandem;
    h.viererschach = e.viererschach;
    h.spielName = e.spielName;
    h.tag = e.jetzt.tag;
    h.monat = e.jetzt.monat;
    h.jahr = e.jetzt.jahr;
    h.stunde = e.jetzt.stunde;
    h.minute = e.jetzt.minute;
    h.code = e.code;
    h.bedenkzeit = e.bedenkzeit;
    return h;
}

}  // namespace zorvan
