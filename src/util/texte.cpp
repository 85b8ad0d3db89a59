/*
 * Formats clock times and byte sizes as text and strips path characters from file names. The time
 * fields are padded to two digits through ZahlTextMitNullen, and the size loop uses ZiffernAnzahl
 * to decide when to divide.
 */
#include "util/texte.h"

#include <algorithm>

#include "util/numerik.h"

namespace zorvan {

std::string ZeitText(uint32_t sekunden, uint8_t felder) {
    const auto feld = [](uint32_t wert) {
        return ZahlTextMitNullen(static_cast<int32_t>(wert), 2);
    };
    const uint32_t stunden = sekunden / 3600;
    const uint32_t minuten = (sekunden % 3600) / 60;
    const uint32_t rest = sekunden % 60;
    std::string text;
    // 3725 seconds with felder 0 splits into hours 1, minutes 2 and rest 5, giving "01:02:05".
    if (felder >= 3 || stunden > 0) text += feld(stunden) + ":";
    if (felder >= 2 || minuten > 0) text += feld(minuten) + ":";
    if (felder >= 1 || rest > 0) text += feld(rest);
    return text;
}

std::string ByteGroesseText(uint32_t bytes) {
    static constexpr std::string_view einheiten = "KMGT";
    size_t stufe = 0;  // 0: no unit letter
    // 123456 has six digits, so it becomes 123 with K; stufe stops at T however large the value
    // is.
    while (ZiffernAnzahl(static_cast<int32_t>(bytes)) >= 5 && stufe < einheiten.size()) {
        bytes /= 1000;
        ++stufe;
    }
    std::string text = std::to_string(bytes) + " ";
    if (stufe > 0) text += einheiten[stufe - 1];
    return text + "Byte";
}

std::string DateinameBereinigen(std::string_view text) {
    std::string ergebnis(text);
    std::erase_if(ergebnis, [](char c) {
        return std::string_view("/\\?\"*:").find(c) != std::string_view::npos;
    });
    return ergebnis;
}

}  // namespace zorvan
