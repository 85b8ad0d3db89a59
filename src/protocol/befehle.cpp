/*
 * Looks up keywords in the `Befehle` table and turns a `TNachricht` back into wire text. The wire
 * text is the keyword line, then exactly as many parameter lines as the table gives, each ended by
 * CR, with line breaks stripped from every line.
 */
#include "protocol/befehle.h"

namespace zorvan {

uint8_t BefehlSuchen(std::string_view wort) {
    for (size_t i = 0; i < Befehle.size(); ++i) {
        if (Befehle[i].wort == wort) return static_cast<uint8_t>(i);
    }
    return BefehlUnbekannt;
}

int32_t BefehlZeilen(uint8_t nummer) {
    return nummer < Befehle.size() ? Befehle[nummer].zeilen : 0;
}

void TNachricht::zeileSetzen(size_t n, std::string_view text) {
    if (n < 1) return;
    if (zeilen.size() < n) zeilen.resize(n);
    zeilen[n - 1] = OhneZeilenenden(text);
}

std::string OhneZeilenenden(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n') ergebnis.push_back(c);
    }
    return ergebnis;
}

namespace {

void ZeileAnhaengen(std::string& ziel, std::string_view zeile) {
    if (zeile.find_first_of("\r\n") == std::string_view::npos) {
        ziel.append(zeile);
    } else {
        ziel.append(OhneZeilenenden(zeile));
    }
    ziel.push_back('\r');
}

}  // namespace

std::string NachrichtBauen(const TNachricht& nachricht) {
    if (nachricht.nummer >= Befehle.size()) return {};
    const TBefehl& befehl = Befehle[nachricht.nummer];
    std::string text;
    // One reserve covers each line plus its CR, counted before stripping, so it is an upper bound:
    // AUTH with line "1" gives 5 + 2 = 7 bytes.
    size_t laenge = befehl.wort.size() + 1;
    for (size_t n = 1; n <= static_cast<size_t>(befehl.zeilen); ++n) {
        laenge += nachricht.zeile(n).size() + 1;
    }
    text.reserve(laenge);
    ZeileAnhaengen(text, befehl.wort);
    for (size_t n = 1; n <= static_cast<size_t>(befehl.zeilen); ++n) {
        ZeileAnhaengen(text, nachricht.zeile(n));
    }
    return text;
}

}  // namespace zorvan
