#pragma once
// Windows-1252 <-> UTF-8. Texts are UTF-8 inside the program; record files
// and the wire carry one-byte Windows-1252 text.
// The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to U+0081 and so on, so every byte survives the round trip.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

std::string Cp1252ZuUtf8(std::string_view cp1252);

// A character with no Windows-1252 code, and every byte of malformed UTF-8,
// becomes "?". At most `maxZeichen` characters are converted.
std::string Utf8ZuCp1252(std::string_view utf8,
                         size_t maxZeichen = std::numeric_limits<size_t>::max());

// The characters of a UTF-8 text that have no Windows-1252 code, so that
// Utf8ZuCp1252 turns them into "?": each distinct one once, in the order of its
// first appearance, as UTF-8. A malformed byte stands as U+FFFD. Control
// characters and U+0081, U+008D, U+008F, U+0090, U+009D have their bytes.
std::vector<std::string> ZeichenOhneCp1252(std::string_view utf8);

// The first character of a UTF-8 text; U+FFFD when the text is empty or
// starts malformed.
char32_t ErstesZeichen(std::string_view utf8);

// The longest start of the text with at most `maxBytes` bytes that ends at a
// character boundary.
std::string_view Utf8Kuerzen(std::string_view utf8, size_t maxBytes);

}  // namespace zorvan
