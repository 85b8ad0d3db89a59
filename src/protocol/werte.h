#pragma once
// Values inside parameter lines: decimal integers, Booleans 0/1, ratings as
// floating-point text and texts as Windows-1252 bytes. A line that does not
// read gives the default of its field; a number that reads but does not fit
// its field is reported, never cut to its low bytes.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zorvan {

// A decimal integer: an optional sign and digits, nothing else. Empty when the
// line is no number or lies outside von..bis.
std::optional<int64_t> GanzzahlLesen(std::string_view zeile, int64_t von, int64_t bis);

// A 32-bit signed integer, or `standard` when the line does not read as one.
int32_t ZahlLesen(std::string_view zeile, int32_t standard);

// A Boolean is read as an integer (default 0) and true when greater than 0.
bool SchalterLesen(std::string_view zeile);

std::string ZahlText(int64_t wert);
inline std::string SchalterText(bool wert) {
    return wert ? "1" : "0";
}

// A rating: the shortest text of at most 15 significant digits with "." as
// the decimal separator, whatever the locale.
std::string WertungText(double wert);
// Reads "." or "," as the separator; `standard` for text that is no number or
// not finite.
double WertungLesen(std::string_view zeile, double standard);

// A program text (UTF-8) as it goes on the wire: Windows-1252, CR and LF left out.
std::string LeitungsText(std::string_view utf8);
// A wire text (Windows-1252) as the program holds it, at most `maxBytes`
// wire bytes of it.
std::string ProgrammText(std::string_view cp1252, size_t maxBytes = 255);

}  // namespace zorvan

namespace zorvan {

// Writes one message line by line: the keyword, then each value followed by CR.
class TNachrichtSchreiber {
  public:
    explicit TNachrichtSchreiber(uint8_t nummer);
    TNachrichtSchreiber& zahl(int64_t wert);
    TNachrichtSchreiber& schalter(bool wert) { return zahl(wert ? 1 : 0); }
    TNachrichtSchreiber& wertung(double wert);
    // A program text (UTF-8), converted and without CR and LF.
    TNachrichtSchreiber& text(std::string_view utf8);
    // Wire bytes as they are, without CR and LF.
    TNachrichtSchreiber& roh(std::string_view cp1252);
    std::string fertig() { return std::move(text_); }

  private:
    std::string text_;
};

}  // namespace zorvan

namespace zorvan {

struct TNachricht;

// Reads a message's parameter lines one after the other into record fields
// and remembers the first number that does not fit its field.
class TZeilenLeser {
  public:
    TZeilenLeser(const TNachricht& nachricht, std::string_view befehl)
        : nachricht_(nachricht), befehl_(befehl) {}

    std::string_view naechste();
    void schalter(bool& wert, bool standard = false) {
        wert = ZahlLesen(naechste(), standard ? 1 : 0) > 0;
    }
    // Stores `gelesen` (read from `text`) when it fits T, else notes the field.
    template <typename T>
    void ablegen(const char* feld, T& wert, int64_t gelesen, std::string_view text) {
        if (gelesen < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            gelesen > static_cast<int64_t>(std::numeric_limits<T>::max())) {
            fehlerMerken(feld, text);
            return;
        }
        wert = static_cast<T>(gelesen);
    }
    const std::string& fehler() const { return fehler_; }

  private:
    void fehlerMerken(const char* feld, std::string_view text);

    const TNachricht& nachricht_;
    std::string_view befehl_;
    size_t zeile_ = 0;
    std::string fehler_;
};

}  // namespace zorvan
