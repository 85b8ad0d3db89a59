#pragma once
// Texts network play shows at run time, by the language byte of the program
// options (0 German, 1 English). UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

// Where a newer version of the program is found, named in the text of OUT 3.
inline constexpr std::string_view Downloadseite = "https://www.zorvan.de/download";

enum TNetzTextNummer : size_t {
    NetzOutUnlesbar,
    NetzOutPasswort,
    NetzOutVoll,
    NetzOutGestartet,
    NetzOutVersion,  // followed by the download page
    NetzOutVersionEnde,
    NetzOutName,
    NetzPasswortTitel,
    NetzPortVor,  // the port between the two
    NetzPortNach,
    NetzGestartet,  // the host's system line at the start
    NetzUebrigTitel,
    NetzUebrigFrage,
    NetzVerbuendetTitel,
    NetzVerbuendetFrage,
    NetzTextAnzahl
};

std::string NetzText(uint8_t sprache, TNetzTextNummer nummer);

// The text of an OUT code; empty for codes that have none.
std::string OutText(int32_t code, uint8_t sprache);

// Shown when the client connection cannot be made (both languages alike).
inline constexpr std::string_view VerbindungFehlerText = "Verbindung kann nicht aufgebaut werden.";

// Shown when the server cannot listen on the port; names the setting to change.
std::string PortFehlerText(int32_t port, uint8_t sprache);

// Suffix of a spectator's name in chat.
inline constexpr std::string_view ZuschauerZusatz = " (Zuschauer)";

}  // namespace zorvan
