#pragma once
// SET: the game options, one field per line, and the game name in line 6.

#include <string>
#include <string_view>

#include "protocol/befehle.h"
#include "rules/optionen.h"

namespace zorvan {

// 45 lines: the 39 fields and the game name in their wire order, then "test"
// five times.
std::string SetBauen(const TSpielOptionen& optionen, std::string_view spielname);

// Reads lines 1..40; an unreadable line takes its field's default (`Startwert`
// and x 498345, a 45832, c 4389234, m 84938213 among them). A number that does
// not fit its field, or a record that `SpielOptionenPruefen` refuses, refuses
// the whole SET: false, `optionen` and `spielname` unchanged, `fehler` says
// why. `BrettAnzahl` 0 is checked as 1 and stored as 0: the host sends its
// first SET before anybody has an entry.
bool SetLesen(const TNachricht& nachricht, TSpielOptionen& optionen, std::string& spielname,
              std::string& fehler);

}  // namespace zorvan
