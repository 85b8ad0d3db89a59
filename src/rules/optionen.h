#pragma once
// The game options: which variant a match plays and how it is set up. One record
// serves the lobby, the SET message, the "einstellung" file, the saved game and
// the match; it also carries the match generator, so every instance that holds
// the same options draws the same shuffles and starting lines.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "util/zufall.h"

namespace zorvan {

struct TSpielOptionen {
    bool Tandem = true;
    bool Viererschach = false;
    bool Zauberschach = false;
    bool Rollenspiel = false;
    int16_t Laenge = 8;  // rows
    int16_t Breite = 8;  // columns
    int8_t BrettAnzahl = 2;
    int32_t FarbenUmkehren = 0;  // 0/1, four bytes wide in the image
    bool MattEinsetzen = false;
    uint8_t BauerKommtDurch = 0;  // 0 stands still, 1 promotes
    uint8_t NeueFigur = 1;        // 0 free choice, 1 taken from another board
    bool NurVerbuendetesMaterial = false;
    bool ErhaeltSelbst = false;
    bool ErhaeltMitspieler = true;
    uint8_t FarbRegel = 0;        // 0 matching colour, 1 any team-mate
    uint8_t Aufstellung = 0;      // 0 centre, 1 left, 2 right, 3 side by side, 4 cross
    uint8_t BesiegteFiguren = 1;  // 0 take away, 1 leave alone, 2 convert
    bool Teamzusammenhalt = true;
    int16_t Spielstaerke = 1000;
    int32_t ComputerAnzahl = 3;
    uint8_t TeamAnzahl = 2;
    int32_t Ausgleichen = 1;  // 0/1, four bytes wide in the image
    bool Durchmischen = false;
    int32_t Bedenkzeit = 300;  // seconds
    int32_t Zeitbonus = 0;     // seconds per move
    bool EigeneSchlagbar = false;
    bool NurBetretbareSichtbar = false;
    bool OhneSchach = false;
    uint8_t Verwandlung = 0;  // capture transformation 0..11
    bool Explodieren = false;
    bool StartVerbreitern = false;
    bool Zylinder = false;
    int16_t Reichweite = 0;  // 0 = unlimited
    bool StartMischen = false;
    uint32_t Startwert = 0;  // x at which the match seed was drawn
    TZufallsGenerator Zufall{485938u, 85943u, 593827u, 38492834u};

    friend bool operator==(const TSpielOptionen&, const TSpielOptionen&) = default;
};

inline constexpr size_t SpielOptionenGroesse = 88;
using TSpielOptionenBild = std::array<uint8_t, SpielOptionenGroesse>;

// Byte offsets of the image (the order of the SET lines and the saved game's block).
namespace optionen_offset {
inline constexpr size_t Tandem = 0x00, Viererschach = 0x01, Zauberschach = 0x02, Rollenspiel = 0x03,
                        Laenge = 0x04, Breite = 0x06, BrettAnzahl = 0x08, FarbenUmkehren = 0x0C,
                        MattEinsetzen = 0x10, BauerKommtDurch = 0x11, NeueFigur = 0x12,
                        NurVerbuendetesMaterial = 0x13, ErhaeltSelbst = 0x14,
                        ErhaeltMitspieler = 0x15, FarbRegel = 0x16, Aufstellung = 0x17,
                        BesiegteFiguren = 0x18, Teamzusammenhalt = 0x19, Spielstaerke = 0x1C,
                        ComputerAnzahl = 0x20, TeamAnzahl = 0x24, Ausgleichen = 0x28,
                        Durchmischen = 0x2C, Bedenkzeit = 0x30, Zeitbonus = 0x34,
                        EigeneSchlagbar = 0x38, NurBetretbareSichtbar = 0x39, OhneSchach = 0x3A,
                        Verwandlung = 0x3B, Explodieren = 0x3C, StartVerbreitern = 0x3D,
                        Zylinder = 0x3E, Reichweite = 0x40, StartMischen = 0x42, Startwert = 0x44,
                        Zufall = 0x48;
}  // namespace optionen_offset

// The defaults record (the same as a default-constructed TSpielOptionen).
TSpielOptionen SpielOptionenStandard();

// The 88-byte little-endian image; gaps are written as zero.
TSpielOptionenBild SpielOptionenSchreiben(const TSpielOptionen& optionen);

// Checks every field against its allowed values; empty when the record is valid,
// else a text naming the first field out of range.
std::string SpielOptionenPruefen(const TSpielOptionen& optionen);

// Reads an image of exactly 88 bytes; gap bytes are ignored. A wrong length or a
// field out of range refuses the whole record: false, `optionen` unchanged and
// `fehler` says why.
bool SpielOptionenLesen(std::span<const uint8_t> bild, TSpielOptionen& optionen,
                        std::string& fehler);

// Highest value `Bedenkzeit` can take in the lobby: two digits each for h, m, s.
inline constexpr int32_t BedenkzeitMaximum = 99 * 3600 + 99 * 60 + 99;
inline constexpr int32_t ZeitbonusMaximum = 99;

}  // namespace zorvan
