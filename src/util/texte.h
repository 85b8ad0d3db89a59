#pragma once
// Clock texts, byte sizes, file-name cleaning and two small word tables.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

// [language][value], language 0 German, 1 English.
inline constexpr std::array<std::array<std::string_view, 2>, 2> JaNeinWorte{
    {{"Nein", "Ja"}, {"No", "Yes"}}};
inline constexpr std::array<std::string_view, 2> Sprachnamen{"Deutsch", "English"};

// hh:mm:ss; fields below `felder` (3 hours, 2 minutes, 1 seconds) that are
// zero are left out, so 60 seconds with felder 0 gives "01:".
std::string ZeitText(uint32_t sekunden, uint8_t felder);

// "999 Byte", "12 KByte", "123 MByte": thousands while five digits or more.
std::string ByteGroesseText(uint32_t bytes);

// The text without / \ ? " * and :.
std::string DateinameBereinigen(std::string_view text);

constexpr bool IstNichtEins(uint8_t wert) {
    return wert != 1;
}
constexpr bool BoolGleich(bool a, bool b) {
    return a == b;
}

}  // namespace zorvan
