/*
 * Converts between wire parameter lines and program values. Integers and ratings go through
 * std::from_chars and std::to_chars, so the locale never matters; texts go through Windows-1252
 * conversion. TNachrichtSchreiber appends CR-terminated lines after the command keyword.
 * TZeilenLeser walks a message's lines in order and keeps only the first field that did not fit.
 */
#include "protocol/werte.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "protocol/befehle.h"
#include "util/cp1252.h"

namespace zorvan {

std::optional<int64_t> GanzzahlLesen(std::string_view zeile, int64_t von, int64_t bis) {
    // A '+' is accepted only before digits, since from_chars does not take it itself. "+-5" is
    // refused here, because from_chars would otherwise read the rest as -5.
    const bool plus = !zeile.empty() && zeile.front() == '+';
    if (plus) zeile.remove_prefix(1);
    if (zeile.empty() || (plus && zeile.front() == '-')) return std::nullopt;
    int64_t wert = 0;
    const char* ende = zeile.data() + zeile.size();
    const auto [zeiger, fehler] = std::from_chars(zeile.data(), ende, wert, 10);
    // A pointer short of the end refuses trailing text such as "12a". A value too large for int64
    // gives an error code and is refused, not clipped.
    if (fehler != std::errc{} || zeiger != ende || wert < von || wert > bis) return std::nullopt;
    return wert;
}

int32_t ZahlLesen(std::string_view zeile, int32_t standard) {
    const auto wert = GanzzahlLesen(zeile, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max());
    return wert ? static_cast<int32_t>(*wert) : standard;
}

bool SchalterLesen(std::string_view zeile) {
    return ZahlLesen(zeile, 0) > 0;
}

std::string ZahlText(int64_t wert) {
    char text[24];
    const auto ergebnis = std::to_chars(text, text + sizeof text, wert);
    return std::string(text, ergebnis.ptr);
}

std::string WertungText(double wert) {
    char text[40];
    const auto ergebnis =
        std::to_chars(text, text + sizeof text, wert, std::chars_format::general, 15);
    return std::string(text, ergebnis.ptr);
}

double WertungLesen(std::string_view zeile, double standard) {
    if (zeile.empty() || zeile.size() > 64) return standard;
    char text[64];
    // The text is copied into a local buffer because the comma must become a dot. The size check
    // above keeps the copy within the 64 bytes.
    for (size_t i = 0; i < zeile.size(); ++i) text[i] = zeile[i] == ',' ? '.' : zeile[i];
    double wert = 0.0;
    const char* ende = text + zeile.size();
    const auto [zeiger, fehler] = std::from_chars(text, ende, wert, std::chars_format::general);
    // The isfinite test refuses "inf" and "nan", which the general format would otherwise accept.
    if (fehler != std::errc{} || zeiger != ende || !std::isfinite(wert)) return standard;
    return wert;
}

std::string LeitungsText(std::string_view utf8) {
    return OhneZeilenenden(Utf8ZuCp1252(utf8));
}

std::string ProgrammText(std::string_view cp1252, size_t maxBytes) {
    return Cp1252ZuUtf8(cp1252.substr(0, maxBytes));
}

}  // namespace zorvan

namespace zorvan {

TNachrichtSchreiber::TNachrichtSchreiber(uint8_t nummer) {
    text_.reserve(64);
    // An unknown command number writes no keyword line, so the message starts with its first
    // value.
    if (nummer < Befehle.size()) roh(Befehle[nummer].wort);
}

TNachrichtSchreiber& TNachrichtSchreiber::zahl(int64_t wert) {
    return roh(ZahlText(wert));
}

TNachrichtSchreiber& TNachrichtSchreiber::wertung(double wert) {
    return roh(WertungText(wert));
}

TNachrichtSchreiber& TNachrichtSchreiber::text(std::string_view utf8) {
    return roh(Utf8ZuCp1252(utf8));
}

TNachrichtSchreiber& TNachrichtSchreiber::roh(std::string_view cp1252) {
    for (char c : cp1252) {
        if (c != '\r' && c != '\n') text_.push_back(c);
    }
    // Every value, including the keyword, ends in CR. Dropping CR and LF inside a value keeps one
    // value from spilling into two lines.
    text_.push_back('\r');
    return *this;
}

}  // namespace zorvan

namespace zorvan {

std::string_view TZeilenLeser::naechste() {
    return nachricht_.zeile(++zeile_);
}

void TZeilenLeser::fehlerMerken(const char* feld, std::string_view text) {
    // Only the first misfit is kept, while later fields are still read; the message is refused
    // with the earliest cause. The offending text is cut to 40 bytes.
    if (!fehler_.empty()) return;
    fehler_ = std::string(befehl_) + ": " + feld + " = " + std::string(text.substr(0, 40)) +
              " passt nicht in das Feld";
}

}  // namespace zorvan
