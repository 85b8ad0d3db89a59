#pragma once
// The keyword table of the line protocol and the message record the framing
// cuts out of the byte stream. A message is a keyword line followed by a fixed
// number of parameter lines, every line ended by CR.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

struct TBefehl {
    std::string_view wort;
    int8_t zeilen;  // parameter lines after the keyword line
};

// Numbers of the keywords: positions in `Befehle`.
inline constexpr uint8_t BefehlLeer = 0;
inline constexpr uint8_t BefehlSAY = 1;
inline constexpr uint8_t BefehlWHIS = 2;
inline constexpr uint8_t BefehlNAME = 3;
inline constexpr uint8_t BefehlACT = 4;
inline constexpr uint8_t BefehlPW = 5;
inline constexpr uint8_t BefehlDATA = 6;
inline constexpr uint8_t BefehlAUTH = 7;
inline constexpr uint8_t BefehlOUT = 8;
inline constexpr uint8_t BefehlLEAV = 9;
inline constexpr uint8_t BefehlRDY = 10;
inline constexpr uint8_t BefehlSET = 11;
inline constexpr uint8_t BefehlGO = 12;
inline constexpr uint8_t BefehlMOVE = 13;
inline constexpr uint8_t BefehlUnbekannt = 14;  // 0 parameter lines

inline constexpr std::array<TBefehl, 14> Befehle{{
    {"", 0},
    {"SAY", 4},
    {"WHIS", 2},
    {"NAME", 2},
    {"ACT", 4},
    {"PW", 4},
    {"DATA", 4},
    {"AUTH", 1},
    {"OUT", 1},
    {"LEAV", 1},
    {"RDY", 8},
    {"SET", 45},
    {"GO", 0},
    {"MOVE", 15},
}};

// Number 0..13 of the keyword (compared exactly), 14 when it is none of them.
uint8_t BefehlSuchen(std::string_view wort);

// Parameter lines of a keyword number; 0 for 14 and anything beyond.
int32_t BefehlZeilen(uint8_t nummer);

// One message as it travels: the keyword's number and its parameter lines
// (line 1 of the protocol is zeilen[0]), as Windows-1252 bytes without line ends.
struct TNachricht {
    uint8_t nummer = BefehlUnbekannt;
    std::vector<std::string> zeilen;

    // Parameter line n (1-based as in the protocol); empty when missing.
    std::string_view zeile(size_t n) const {
        return n >= 1 && n <= zeilen.size() ? std::string_view(zeilen[n - 1]) : std::string_view();
    }
    void zeileSetzen(size_t n, std::string_view text);

    friend bool operator==(const TNachricht&, const TNachricht&) = default;
};

// The keyword of that number, CR, then its parameter lines each followed by CR.
// The count comes from the table: missing lines go out empty, extra ones are
// left off, and CR and LF inside a line are dropped so a text cannot forge a
// line of its own. Unknown numbers give the empty text.
std::string NachrichtBauen(const TNachricht& nachricht);

// The text without CR and LF.
std::string OhneZeilenenden(std::string_view text);

}  // namespace zorvan
