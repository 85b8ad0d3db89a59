#include "internet/ipsuche.h"

namespace zorvan {

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Number of digits in a row from `pos`, counted up to 4: more never matter,
// and counting no further keeps the scan of a long run of digits linear.
size_t Ziffernlauf(std::string_view text, size_t pos) {
    size_t n = 0;
    while (n < 4 && pos + n < text.size() && IstZiffer(text[pos + n])) ++n;
    return n;
}

// The length of the match starting at `start`, or 0. A group \d{1,3}\. can
// only be followed by its dot when the run of digits is 1 to 3 long, so
// taking the whole run never needs to be undone; the last part takes at most
// three digits of its run.
size_t TrefferAb(std::string_view text, size_t start) {
    size_t pos = start;
    for (int gruppe = 0; gruppe < 3; ++gruppe) {
        const size_t n = Ziffernlauf(text, pos);
        if (n < 1 || n > 3 || pos + n >= text.size() || text[pos + n] != '.') return 0;
        pos += n + 1;
    }
    const size_t n = Ziffernlauf(text, pos);
    if (n < 1) return 0;
    return pos + std::min<size_t>(n, 3) - start;
}

}  // namespace

std::optional<std::string_view> ErsteIPv4Stelle(std::string_view text) {
    for (size_t start = 0; start < text.size(); ++start) {
        if (!IstZiffer(text[start])) continue;
        const size_t laenge = TrefferAb(text, start);
        if (laenge > 0) return text.substr(start, laenge);
    }
    return std::nullopt;
}

std::optional<std::string> IPv4Normalisieren(std::string_view text) {
    std::string ergebnis;
    size_t pos = 0;
    for (int teil = 0; teil < 4; ++teil) {
        if (teil > 0) {
            if (pos >= text.size() || text[pos] != '.') return std::nullopt;
            ++pos;
        }
        const size_t n = Ziffernlauf(text, pos);
        if (n < 1 || n > 3) return std::nullopt;
        int wert = 0;
        for (size_t i = 0; i < n; ++i) wert = wert * 10 + (text[pos + i] - '0');
        if (wert > 255) return std::nullopt;
        if (teil > 0) ergebnis += '.';
        ergebnis += std::to_string(wert);
        pos += n;
    }
    if (pos != text.size()) return std::nullopt;
    return ergebnis;
}

}  // namespace zorvan
