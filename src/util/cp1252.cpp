/*
 * Converts between UTF-8 and Windows-1252 one character at a time. Bytes below 0x80 and from 0xA0
 * up are their own code points, while the 0x80..0x9F block goes through a 32-entry table that is
 * searched in both directions. Utf8Lesen decodes one character with strict checks and reports how
 * many bytes it took, so callers always advance by at least one byte. Utf8Anhaengen encodes a code
 * point. The conversions, the list of unconvertible characters, the first character and the cut at
 * a character boundary are all built on these helpers.
 */
#include "util/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace zorvan {

namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their C1 code.
constexpr std::array<char32_t, 32> Bereich80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ZeichenVonByte(uint8_t byte) {
    // Only 0x80..0x9F differ from their code point; every other byte is its own code point.
    return (byte >= 0x80 && byte < 0xA0) ? Bereich80[byte - 0x80] : byte;
}

std::optional<uint8_t> ByteVonZeichen(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<uint8_t>(zeichen);
    // Reverse lookup in the table; a code point not in it, such as U+0100, gets no byte.
    for (size_t i = 0; i < Bereich80.size(); ++i) {
        if (Bereich80[i] == zeichen) return static_cast<uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

void Utf8Anhaengen(std::string& text, char32_t z) {
    const auto b = [&text](uint32_t wert) { text += static_cast<char>(wert); };
    // The shortest form is chosen by range: U+00E9 lies below 0x800, so it becomes 0xC3, 0xA9.
    if (z < 0x80) {
        b(z);
    } else if (z < 0x800) {
        b(0xC0 | (z >> 6));
        b(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        b(0xE0 | (z >> 12));
        b(0x80 | ((z >> 6) & 0x3F));
        b(0x80 | (z & 0x3F));
    } else {
        b(0xF0 | (z >> 18));
        b(0x80 | ((z >> 12) & 0x3F));
        b(0x80 | ((z >> 6) & 0x3F));
        b(0x80 | (z & 0x3F));
    }
}

bool IstFolgebyte(uint8_t byte) {
    // Continuation bytes have the top bits 10.
    return (byte & 0xC0) == 0x80;
}

struct Dekodiert {
    std::optional<char32_t> zeichen;  // empty for malformed input
    size_t laenge = 1;                // bytes taken
};

// One character from the start of a non-empty text. Overlong forms,
// surrogates and values beyond U+10FFFF count as malformed, one byte each.
Dekodiert Utf8Lesen(std::string_view text) {
    // A malformed lead byte or sequence yields an empty result with the default length 1, so the
    // caller skips a single byte and tries again at the next one.
    const auto erstes = static_cast<uint8_t>(text[0]);
    if (erstes < 0x80) return {erstes, 1};
    size_t laenge = 0;
    char32_t wert = 0;
    char32_t minimum = 0;
    // The lead byte's high bits give the sequence length and its low bits the first payload bits;
    // minimum is the smallest value that needs that length.
    if ((erstes & 0xE0) == 0xC0) {
        laenge = 2, wert = erstes & 0x1F, minimum = 0x80;
    } else if ((erstes & 0xF0) == 0xE0) {
        laenge = 3, wert = erstes & 0x0F, minimum = 0x800;
    } else if ((erstes & 0xF8) == 0xF0) {
        laenge = 4, wert = erstes & 0x07, minimum = 0x10000;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is malformed.
    if (text.size() < laenge) return {};
    for (size_t i = 1; i < laenge; ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        if (!IstFolgebyte(byte)) return {};
        wert = (wert << 6) | (byte & 0x3F);
    }
    // This rejects overlong forms, for example 0xC0 0x80, which decodes to 0, below the minimum
    // 0x80, and it also rejects UTF-16 surrogate values.
    if (wert < minimum || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return {};
    return {wert, laenge};
}

}  // namespace

std::string Cp1252ZuUtf8(std::string_view cp1252) {
    std::string text;
    // Each byte becomes one to three UTF-8 bytes, so the input size is a lower bound.
    text.reserve(cp1252.size());
    for (char c : cp1252) Utf8Anhaengen(text, ZeichenVonByte(static_cast<uint8_t>(c)));
    return text;
}

std::string Utf8ZuCp1252(std::string_view utf8, size_t maxZeichen) {
    std::string bytes;
    // The output has one byte per character, so its size counts the characters converted.
    while (!utf8.empty() && bytes.size() < maxZeichen) {
        const Dekodiert d = Utf8Lesen(utf8);
        const auto byte = d.zeichen ? ByteVonZeichen(*d.zeichen) : std::nullopt;
        bytes += byte ? static_cast<char>(*byte) : '?';
        utf8.remove_prefix(d.laenge);
    }
    return bytes;
}

std::vector<std::string> ZeichenOhneCp1252(std::string_view utf8) {
    std::vector<std::string> zeichen;
    while (!utf8.empty()) {
        const Dekodiert d = Utf8Lesen(utf8);
        // A malformed byte counts too and is listed as U+FFFD.
        if (!d.zeichen || !ByteVonZeichen(*d.zeichen)) {
            std::string z;
            Utf8Anhaengen(z, d.zeichen.value_or(U'\uFFFD'));
            // The linear search skips duplicates and keeps the order of first appearance.
            if (std::ranges::find(zeichen, z) == zeichen.end()) zeichen.push_back(std::move(z));
        }
        utf8.remove_prefix(d.laenge);
    }
    return zeichen;
}

char32_t ErstesZeichen(std::string_view utf8) {
    if (utf8.empty()) return U'\uFFFD';
    return Utf8Lesen(utf8).zeichen.value_or(U'\uFFFD');
}

std::string_view Utf8Kuerzen(std::string_view utf8, size_t maxBytes) {
    if (utf8.size() <= maxBytes) return utf8;
    // If the cut point and everything before it are continuation bytes, ende reaches 0 and the
    // result is empty. For "aé" (61 C3 A9) with maxBytes 2, utf8[2] is a continuation byte, so
    // ende steps back to 1 and the result is "a".
    size_t ende = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (ende > 0 && IstFolgebyte(static_cast<uint8_t>(utf8[ende]))) --ende;
    return utf8.substr(0, ende);
}

}  // namespace zorvan
