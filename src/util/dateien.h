#pragma once
// Numbered file names for automatic saving and directory listings by extension.
// Paths use "/" as the separator.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

inline constexpr std::string_view KeinFreierName = "notfound";

// The first path dir/base + number (leading zeros to `breite`) + "." + ext for
// von..bis that names no existing file; only base + number when `nurName`.
// "notfound" when every number is taken or von > bis.
std::string FreierDateiname(std::string_view basis, std::string_view endung,
                            std::string_view verzeichnis, bool nurName, uint8_t breite, int32_t bis,
                            int32_t von);

// The names in the directory that hold a point followed by the extension
// (any case; every name with a point when `endungBenutzen` is false),
// directories included, sorted by byte order. With `mitPfad` each name has
// the directory and "/" in front. When nothing is found the result is 0 and
// the list is left as it was; otherwise the list holds exactly the names found.
int32_t DateienAuflisten(std::string_view verzeichnis, std::string_view endung, bool mitPfad,
                         std::vector<std::string>& liste, bool endungBenutzen);

int32_t DateienZaehlen(std::string_view verzeichnis, std::string_view endung, bool endungBenutzen);

}  // namespace zorvan
