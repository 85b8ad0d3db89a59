/*
 * Colour values for board designs, highlights, teams and players, read from hex text tables
 * through HexZuFarbe. An out-of-range design falls back to design 0 and an out-of-range highlight
 * kind to entry 0. A team or player outside its table gives FarbeWeiss.
 */
#include "game/farbtabellen.h"

#include <array>
#include <string_view>

#include "util/farben.h"

namespace zorvan {

namespace {

using TFarbText = std::string_view;

constexpr std::array<std::array<TFarbText, 2>, BrettDesignAnzahl> FeldFarben{{
    {"555555", "9D9D9D"},
    {"000099", "0000DD"},
    {"884400", "DDAA00"},
    {"660000", "AA0000"},
    {"004400", "AA8800"},
    {"A57D5A", "E7D3A5"},
    {"7DA55A", "E7A5D3"},
    {"AD9684", "39596B"},
}};

constexpr std::array<std::array<TFarbText, 5>, BrettDesignAnzahl> HervorhebungsFarben{{
    {"888800", "0000AA", "CC7700", "000044", "FFAA00"},
    {"008800", "AAAAAA", "000000", "008800", "0099BB"},
    {"FFFFFF", "CC0000", "000000", "CCCCCC", "FFCC00"},
    {"005500", "00AA00", "000000", "A57D5A", "CCCCCC"},
    {"000055", "0000AA", "000000", "0000FF", "33CC77"},
    {"AA8800", "997700", "AA0000", "AAAAAA", "888822"},
    {"AA8800", "997700", "753D7A", "AAAAAA", "9FAF99"},
    {"AA8800", "997700", "AA3300", "AAAAAA", "DDBB44"},
}};

constexpr std::array<TFarbText, 5> TeamFarben{"FFFFFF", "FF0000", "FFFF00", "00FF00", "0000FF"};
constexpr std::array<TFarbText, 4> SpielerFarben{"FFFFDE", "010101", "FFCC33", "A6A6A6"};

// Any design outside 0 to BrettDesignAnzahl-1 falls back to 0.
size_t Design(int32_t design) {
    return design >= 0 && design < BrettDesignAnzahl ? static_cast<size_t>(design) : 0;
}

}  // namespace

int32_t FeldFarbe(int32_t design, int32_t paritaet) {
    // Only the low bit of the parity is used. Parity 3 picks entry 1 and parity 4 entry 0, so
    // neighbouring squares alternate.
    return HexZuFarbe(FeldFarben[Design(design)][static_cast<size_t>(paritaet & 1)]);
}

int32_t HervorhebungsFarbe(int32_t design, int32_t art) {
    // A kind outside 0 to 4 falls back to entry 0; for example, kind 7 gives entry 0.
    const size_t k = art >= 0 && art < 5 ? static_cast<size_t>(art) : 0;
    return HexZuFarbe(HervorhebungsFarben[Design(design)][k]);
}

int32_t TeamFarbe(int32_t team) {
    // A team index of 5 or more, or below 0, gives FarbeWeiss.
    if (team < 0 || team >= static_cast<int32_t>(TeamFarben.size())) return FarbeWeiss;
    return HexZuFarbe(TeamFarben[static_cast<size_t>(team)]);
}

int32_t SpielerFarbe(int32_t farbe) {
    // Player colours run 0 to 3; any other value gives FarbeWeiss.
    if (farbe < 0 || farbe >= static_cast<int32_t>(SpielerFarben.size())) return FarbeWeiss;
    return HexZuFarbe(SpielerFarben[static_cast<size_t>(farbe)]);
}

}  // namespace zorvan
