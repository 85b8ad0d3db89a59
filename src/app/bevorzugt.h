#pragma once
// "benutzer.ini": the main window's choices kept between runs, read and
// written through QSettings (INI). Read values are checked; a value out of
// range takes its default. The file may hold a password: owner-only access.

#include <QString>
#include <cstdint>
#include <string>

namespace zorvan {

struct TBevorzugteEinstellungen {
    int32_t ProfilIndex = -1;               // "Einstellung" / "Profil Index"
    std::string IP = "127.0.0.1";           // "Einstellung" / "IP"
    std::string Spielname = "Neues Spiel";  // "Einstellung" / "Spielname"
    int32_t Spieleranzahl = 4;              // "Einstellung" / "Spieleranzahl", 2..256
    std::string ID;                         // "Einstellung" / "ID", 32 letters and digits
    bool ErsterStart = true;                // "Allgemein" / "Erster Start"
    int32_t Port = 80;                      // "Einstellung" / "Port", 1..65535
    std::string Passwort = "Gkfliqtw";      // "Einstellung" / "Passwort"

    friend bool operator==(const TBevorzugteEinstellungen&,
                           const TBevorzugteEinstellungen&) = default;
};

inline constexpr int32_t SpielnameMaximum = 256;
inline constexpr int32_t PasswortMaximum = 256;
inline constexpr int32_t AdresseMaximum = 15;

// Reads the file; a missing file or key gives its default (a fresh code for
// "ID"). `profilAnzahl` bounds "Profil Index". Keys with a space are read in
// both spellings, "Profil Index" and QSettings' "Profil%20Index".
TBevorzugteEinstellungen BevorzugteEinstellungenLesen(const QString& datei, int32_t profilAnzahl);

// Writes every key ("Erster Start" as given); Booleans as 0 and 1. The file is
// readable and writable by its owner only. False with a text on failure.
bool BevorzugteEinstellungenSchreiben(const QString& datei, const TBevorzugteEinstellungen& werte,
                                      QString& fehler);

// 32 characters, each a digit or a Latin letter.
bool CodeGueltig(std::string_view code);

}  // namespace zorvan
