#pragma once
// The game window's colour tables: squares and highlights by board design,
// team colours and player colours. Colours are 0x00BBGGRR.

#include <cstdint>

namespace zorvan {

inline constexpr int32_t BrettDesignAnzahl = 8;

// Highlight kinds.
inline constexpr int32_t HervorhebungKeine = -1;
inline constexpr int32_t HervorhebungAuswahl = 0;
inline constexpr int32_t HervorhebungZiel = 1;
inline constexpr int32_t HervorhebungSchach = 2;
inline constexpr int32_t HervorhebungLetzterZug = 3;
inline constexpr int32_t HervorhebungZauber = 4;

// A design outside 0..7 counts as design 0; the parity is taken modulo 2.
int32_t FeldFarbe(int32_t design, int32_t paritaet);
// A kind outside 0..4 gives the selection colour.
int32_t HervorhebungsFarbe(int32_t design, int32_t art);
// Teams 0..4; white for any other number.
int32_t TeamFarbe(int32_t team);
// Colours 0..3; white for any other colour.
int32_t SpielerFarbe(int32_t farbe);

}  // namespace zorvan
