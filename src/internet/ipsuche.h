#pragma once
// Finding the public address in a what-is-my-IP page: the first text of the
// form (\d{1,3}\.){3}\d{1,3}, found by a plain scan that needs no stack for
// long pages, and its conversion to a dotted IPv4 address.

#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

// The leftmost, then longest match of (\d{1,3}\.){3}\d{1,3} in `text` (ASCII
// digits only), as a regular-expression engine would find it; nothing when
// there is none.
std::optional<std::string_view> ErsteIPv4Stelle(std::string_view text);

// Four decimal parts 0..255 separated by dots, leading zeros allowed, turned
// into the normalised dotted form ("010.0.0.1" -> "10.0.0.1"); nothing when a
// part is out of range or the text has another form.
std::optional<std::string> IPv4Normalisieren(std::string_view text);

}  // namespace zorvan
