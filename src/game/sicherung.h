#pragma once
// Saving the live match as a ".par" file: the name of an automatic save, the
// date text of the load dialog and file sizes. Plain C++, no Qt.

#include <cstdint>
#include <string>

#include "rules/partie.h"

namespace zorvan {

// A file name holds at most this many bytes.
inline constexpr size_t DateinameMaxBytes = 255;
// Automatic saves are numbered 1..9999.
inline constexpr int32_t SicherungMaxNummer = 9999;

// Day.month.year with day and month in two digits: "05.03.2024".
std::string DatumText(uint8_t tag, uint8_t monat, uint16_t jahr);
// Hour:minute, both in two digits: "09:07".
std::string UhrzeitText(uint8_t stunde, uint8_t minute);

// The base name of an automatic save: the own player's name followed by
// ", " + name of every other player on his board in seat order; without an
// own player the date text followed by "_". Characters a file name cannot
// hold are removed, and the base is cut (between characters, never inside
// one) so that base + the largest number + ".par" fits a file name.
std::string SicherungsBasis(const TTandemBrett& spiel, uint8_t eigenerSpieler,
                            const std::string& datum);

// The first free file base + n + ".par" in the folder for n = 1..9999; empty
// when every number is taken or no folder is given.
std::string SicherungsDatei(const std::string& ordner, const std::string& basis);

// The file's size in bytes; -1 when there is no such file.
int64_t DateiGroesse(const std::string& datei);

// The folder of saved games inside the data folder; empty without a data
// folder, never one relative to the current folder.
std::string PartienOrdner(const std::string& datenordner);

}  // namespace zorvan
