#pragma once
// The FTP account that holds the announcements of open games, and the pages
// that tell the public address. Plain data, read from and written to the
// "Internet" section of "benutzer.ini" by the transfer layer.

#include <array>
#include <string>
#include <string_view>

namespace zorvan {

inline constexpr std::string_view StandardKennwort = "rdtclkoi777";

struct TFTPZugang {
    std::string Host;      // "name" or "name:port"; empty ends every transfer at once
    std::string Benutzer;
    std::string Kennwort{StandardKennwort};

    friend bool operator==(const TFTPZugang&, const TFTPZugang&) = default;
};

// Up to three what-is-my-IP pages, asked in this order; empty ones are skipped.
using TIPSeiten = std::array<std::string, 3>;

}  // namespace zorvan
