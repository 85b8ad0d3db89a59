#pragma once
// The small record files: program options "option" (277 bytes), game options
// "einstellung" (88 bytes), player profiles "profile" (528 bytes each) and the
// 796-byte announcement of an open game. Each file is the raw image of its
// record: texts as Windows-1252 string images (length byte, 255 bytes, tail
// zero), integers little-endian, gaps zero. Writers replace the old file only
// once the new one is complete; readers check every field before they change
// the caller's record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/optionen.h"

namespace zorvan {

struct TProgrammOptionen {
    std::string spielerName = "Spieler1";
    uint8_t sprache = 0;           // 0 German, 1 English
    uint8_t brettDesign = 2;       // 0..7
    bool markierungen = true;      // coordinates at the board edge
    uint8_t bretterProReiter = 2;  // 1..4
    bool vollbild = false;
    bool informationenLinks = true;
    bool bewertungAusblenden = false;
    bool zeitanzeigeOben = true;
    bool uhrAmRand = true;
    bool uhrAmBrett = true;
    bool figurensimulation = true;
    bool eigenerReiterBeimZug = true;
    bool letztenZugMarkieren = true;
    bool moeglicheZuegeAnzeigen = true;
    bool geraeusche = true;
    bool stimme = true;
    bool automatischSpeichern = true;
    bool kurzeNotation = false;
    bool kiSichererModus = false;
    bool alsZuschauer = false;
    bool zumLetztenZugSpringen = true;

    friend bool operator==(const TProgrammOptionen&, const TProgrammOptionen&) = default;
};

struct TSpielerProfil {
    std::string name;
    std::string code;  // 32 characters of digits and Latin letters
    int32_t spiele = 0;
    double wertung = 1000.0;

    friend bool operator==(const TSpielerProfil&, const TSpielerProfil&) = default;
};

using TProfile = std::vector<TSpielerProfil>;

inline constexpr int32_t HochladeVersion = 3;
// The host panel's player count goes up to 256.
inline constexpr int32_t SpielerMaximalAnkuendigung = 256;

struct THochladeSpiel {
    int32_t version = HochladeVersion;
    std::string adresse;  // dotted IPv4, or the address lookup's error text
    bool passwort = false;
    int32_t spielerJetzt = 0;
    int32_t spielerMaximal = 0;
    bool tandem = false;
    bool viererschach = false;
    std::string spielName;
    uint8_t tag = 1;
    uint8_t monat = 1;
    uint16_t jahr = 0;
    uint8_t stunde = 0;
    uint8_t minute = 0;
    std::string code;  // the host's identity code
    int32_t bedenkzeit = 0;  // seconds

    friend bool operator==(const THochladeSpiel&, const THochladeSpiel&) = default;
};

inline constexpr size_t ProgrammOptionenGroesse = 277;
inline constexpr size_t ProfilGroesse = 528;
inline constexpr size_t HochladeSpielGroesse = 796;

void ProfilInit(TSpielerProfil& profil);
void HochladeSpielKopieren(THochladeSpiel& ziel, const THochladeSpiel& quelle);
// Appends a copy; returns its index.
int32_t ProfilAnhaengen(TProfile& profile, const TSpielerProfil& profil);

// Images of one record.
std::vector<uint8_t> ProgrammOptionenBild(const TProgrammOptionen& optionen);
std::vector<uint8_t> ProfilBild(const TSpielerProfil& profil);
std::vector<uint8_t> HochladeSpielBild(const THochladeSpiel& spiel);

// Each reads exactly one record from the start of `bild`; false with a text in
// `fehler` when the image is too short or a field is out of range, and then the
// record is unchanged.
bool ProgrammOptionenAusBild(std::span<const uint8_t> bild, TProgrammOptionen& optionen,
                             std::string& fehler);
bool ProfilAusBild(std::span<const uint8_t> bild, TSpielerProfil& profil, std::string& fehler);
bool HochladeSpielAusBild(std::span<const uint8_t> bild, THochladeSpiel& spiel,
                          std::string& fehler);

// Writers: true when the whole file was written.
bool OptionDateiSchreiben(const TProgrammOptionen& optionen, const std::string& datei,
                          std::string& fehler);
bool EinstellungDateiSchreiben(const TSpielOptionen& optionen, const std::string& datei,
                               std::string& fehler);
// An empty list gives an empty file.
bool ProfileSchreiben(const TProfile& profile, const std::string& datei, std::string& fehler);
bool HochladeSpielSchreiben(const THochladeSpiel& spiel, const std::string& datei,
                            std::string& fehler);

// "option" and "einstellung": false when the file cannot be read (missing, a
// directory). A file shorter than one record gives the defaults and true. A
// record with a field out of range gives false and leaves `optionen` unchanged.
bool OptionDateiLesen(TProgrammOptionen& optionen, const std::string& datei, std::string& fehler);
bool EinstellungDateiLesen(TSpielOptionen& optionen, const std::string& datei,
                           std::string& fehler);

// "profile": false when the file cannot be read or a profile is out of range
// (the list is then unchanged). Otherwise true; when the file holds at least one
// whole profile the list becomes exactly the file's profiles, else it stays as
// it was. A file that ends inside a record keeps the whole profiles before it
// and says so in `fehler`; after any other successful read `fehler` is empty.
bool ProfileLesen(TProfile& profile, const std::string& datei, std::string& fehler);

// Announcements come from other machines: a file shorter than 796 bytes or with
// a field out of range gives false and leaves `spiel` unchanged. The version is
// read but not examined.
bool HochladeSpielLesen(THochladeSpiel& spiel, const std::string& datei, std::string& fehler);

}  // namespace zorvan
