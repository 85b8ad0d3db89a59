/*
 * Builds the names and texts around saving a match: the base and the numbered file name of an
 * automatic save, date and time texts, a file's size and the saved-games folder. SicherungsBasis
 * joins the own player's and his board-mates' names, cleans them and cuts them to fit.
 * SicherungsDatei then takes the first free number for that base. Without a data folder
 * PartienOrdner gives an empty folder, and SicherungsDatei turns that into an empty name, so
 * nothing is written.
 */
#include "game/sicherung.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "util/dateien.h"
#include "util/texte.h"

namespace zorvan {

namespace {

std::string ZweiStellen(int32_t wert) {
    char text[16];
    // %02d pads 5 to "05"; a value with three or more digits prints in full, and 16 bytes hold any
    // int32.
    std::snprintf(text, sizeof text, "%02d", wert);
    return text;
}

// The longest start of a UTF-8 text that holds at most `bytes` bytes and ends
// between two characters.
std::string VorneGekuerzt(const std::string& text, size_t bytes) {
    if (text.size() <= bytes) return text;
    // The byte just past the cut is a continuation byte exactly when a character straddles the
    // cut, so the end moves back to that character's first byte. Example: "Jürgen" cut to 2 bytes
    // has byte 2 = ü's second byte, so the end moves to 1 and "J" remains.
    size_t ende = bytes;
    // Continuation bytes (10xxxxxx) belong to the character before them.
    while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) --ende;
    return text.substr(0, ende);
}

}  // namespace

std::string DatumText(uint8_t tag, uint8_t monat, uint16_t jahr) {
    return ZweiStellen(tag) + "." + ZweiStellen(monat) + "." + std::to_string(jahr);
}

std::string UhrzeitText(uint8_t stunde, uint8_t minute) {
    return ZweiStellen(stunde) + ":" + ZweiStellen(minute);
}

std::string SicherungsBasis(const TTandemBrett& spiel, uint8_t eigenerSpieler,
                            const std::string& datum) {
    std::string basis;
    // An index outside the player list, as for a viewer without a seat, names the file by date
    // instead.
    if (eigenerSpieler < spiel.spieler.size()) {
        const TSpieler& ich = spiel.spieler[eigenerSpieler];
        basis = ich.name;
        if (ich.brett >= 0 && static_cast<size_t>(ich.brett) < spiel.bretter.size()) {
            for (int32_t sitz : spiel.bretter[static_cast<size_t>(ich.brett)].sitze) {
                // Skips the own seat and any seat index outside the player list.
                if (sitz == eigenerSpieler || sitz < 0 ||
                    static_cast<size_t>(sitz) >= spiel.spieler.size()) {
                    continue;
                }
                basis += ", " + spiel.spieler[static_cast<size_t>(sitz)].name;
            }
        }
    } else {
        basis = datum + "_";
    }
    basis = DateinameBereinigen(basis);
    // Names come from the network too: control characters cannot name a file.
    std::erase_if(basis, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    // The number takes up to four digits (9999) and ".par" four bytes, so the base keeps at most
    // 255 - 8 = 247 bytes.
    const size_t rest = std::to_string(SicherungMaxNummer).size() + std::string(".par").size();
    return VorneGekuerzt(basis, DateinameMaxBytes - rest);
}

std::string SicherungsDatei(const std::string& ordner, const std::string& basis) {
    if (ordner.empty()) return {};  // no folder: never a name in the current one
    const std::string datei =
        FreierDateiname(basis, "par", ordner, false, 0, SicherungMaxNummer, 1);
    // The helper's KeinFreierName becomes the empty string that callers test for.
    return datei == KeinFreierName ? std::string() : datei;
}

int64_t DateiGroesse(const std::string& datei) {
    std::error_code fehler;
    const std::filesystem::path pfad(datei);
    // A folder or a missing path both give -1; the error_code overloads report failures instead of
    // throwing.
    if (!std::filesystem::is_regular_file(pfad, fehler)) return -1;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    return fehler ? -1 : static_cast<int64_t>(groesse);
}

std::string PartienOrdner(const std::string& datenordner) {
    return datenordner.empty() ? std::string() : datenordner + "/partien";
}

}  // namespace zorvan
