#pragma once
// The list of open games: which downloaded announcements are shown, the rows
// and details of the join page, and the host's own announcement. Plain C++;
// the clock is passed in so the hour filter can be tested at any time of day.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/satzdateien.h"

namespace zorvan {

// Announcement files carry the host's identity code as their name.
inline constexpr size_t AnkuendigungsNamenLaenge = 32;

// Exactly 32 ASCII letters and digits: the only names fetched from the server,
// so a stranger's listing cannot name a path outside the download folder.
bool IstAnkuendigungsName(std::string_view name);

// Local date and time, as the filter and the announcement use them.
struct TDatumZeit {
    uint16_t jahr = 2000;
    uint8_t monat = 1;
    uint8_t tag = 1;
    uint8_t stunde = 0;
    uint8_t minute = 0;
};

// The local clock now.
TDatumZeit JetztLokal();

// Written today and less than two hours from the current hour, counted both
// ways round the clock: min(|h - hr|, |h + 24 - hr|) < 2.
bool AnkuendigungAktuell(const THochladeSpiel& spiel, const TDatumZeit& jetzt);

// Reads ordner + "/" + name for every name and keeps the current ones.
// Names that are no announcement names, files that cannot be read
// and records the reader refuses are skipped; the rest keep the order of `namen`.
std::vector<THochladeSpiel> OffeneSpieleLesen(const std::string& ordner,
                                              const std::vector<std::string>& namen,
                                              const TDatumZeit& jetzt);

// [language] 0 German, 1 English.
inline constexpr std::array<std::string_view, 2> KeineSpieleTexte{
    "Es wurden keine Spiele gefunden. Geben Sie die IP des Servers ein und klicken Sie auf "
    "\"Verbinden\".",
    "No games were found. Enter the IP of the server and click on \"connect\"."};
inline constexpr std::array<std::string_view, 2> UnbekannteAdresseTexte{"unbekannt", "unknown"};
inline constexpr std::string_view TandemVorsatz = "Tandem: ";
inline constexpr std::string_view ViererVorsatz = "Vierer: ";

std::string_view KeineSpieleText(uint8_t sprache);

// One row of the join page's list: game name, players now "/" maximum, the
// thinking time as clock text with at least minutes and seconds, password.
struct TSpielZeile {
    std::string name;
    std::string spieler;
    std::string bedenkzeit;
    std::string passwort;

    friend bool operator==(const TSpielZeile&, const TSpielZeile&) = default;
};

TSpielZeile SpielZeile(const THochladeSpiel& spiel, uint8_t sprache);

// The details box of a chosen row: caption, host address and the values
// shown after "Tandem: " and "Vierer: ".
struct TSpielDetails {
    std::string titel;
    std::string adresse;
    std::string tandem;
    std::string vierer;

    friend bool operator==(const TSpielDetails&, const TSpielDetails&) = default;
};

// Nothing when `zeile` is no index of `spiele`.
std::optional<TSpielDetails> SpielDetails(const std::vector<THochladeSpiel>& spiele,
                                          int64_t zeile, uint8_t sprache);

// What a refresh shows once the download has ended: the kept announcements
// (`OffeneSpiele`), one row each, and whether the no-games text is shown,
// which happens when the download fetched no file at all.
struct TAktualisierung {
    std::vector<THochladeSpiel> spiele;
    std::vector<TSpielZeile> zeilen;
    bool keineSpiele = true;
};

TAktualisierung OffeneSpieleAktualisieren(const std::string& ordner,
                                          const std::vector<std::string>& namen,
                                          const TDatumZeit& jetzt, uint8_t sprache);

// What the host panel and the lobby hold when the own announcement is made.
struct THostEingaben {
    bool passwort = false;           // the password box
    int32_t offeneVerbindungen = 0;  // the server's open connections
    int32_t spielerMaximal = 4;      // the host panel's player count
    bool tandem = false;
    bool viererschach = false;
    std::string spielName;
    TDatumZeit jetzt;
    std::string code;                // the own identity code
    int32_t bedenkzeit = 0;          // seconds
};

// The announcement's host address: the lookup's text (the address or its
// error text), or "unbekannt" / "unknown" when the lookup itself broke down.
std::string HochladeAdresse(const std::optional<std::string>& nachschlageText, uint8_t sprache);

THochladeSpiel Findehochladespieler(const THostEingaben& eingaben, const std::string& adresse);

}  // namespace zorvan
