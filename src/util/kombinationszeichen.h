#pragma once
// Combining marks: characters that sit on the character before them, such as
// the accent U+0301. The table is made by scripts/kombinationszeichen.py.

namespace zorvan {

// The character is of the general category Mn, Mc or Me.
bool IstKombinationszeichen(char32_t zeichen);

}  // namespace zorvan
