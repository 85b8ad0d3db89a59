/*
 * Finds free numbered file names and lists directory entries by extension through std::filesystem
 * with error codes, so nothing throws. A missing directory lists nothing, and a path whose check
 * fails counts as free. GefundeneNamen collects and sorts the matching names, and both listing and
 * counting go through it. PfadVerbinden joins a directory and a name with one slash.
 */
#include "util/dateien.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "util/numerik.h"

namespace zorvan {

namespace fs = std::filesystem;

namespace {

std::string PfadVerbinden(std::string_view verzeichnis, std::string_view name) {
    std::string pfad(verzeichnis);
    // An empty directory leaves the name alone, and a directory already ending in a slash gets no
    // second one.
    if (!pfad.empty() && pfad.back() != '/') pfad += '/';
    return pfad + std::string(name);
}

char Klein(char c) {
    // Only ASCII letters are folded.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BeginntMitOhneFall(std::string_view text, std::string_view anfang) {
    return text.size() >= anfang.size() &&
           std::equal(anfang.begin(), anfang.end(), text.begin(),
                      [](char a, char b) { return Klein(a) == Klein(b); });
}

// The pattern "*.<ext>*": some point in the name is followed by the extension.
bool PasstZuMuster(std::string_view name, std::string_view endung) {
    // Every point is tried, so "a.tar.gz" matches "tar", "gz" and even "t"; an empty extension
    // matches any name with a point.
    for (size_t punkt = name.find('.'); punkt != std::string_view::npos;
         punkt = name.find('.', punkt + 1)) {
        if (BeginntMitOhneFall(name.substr(punkt + 1), endung)) return true;
    }
    return false;
}

std::vector<std::string> GefundeneNamen(std::string_view verzeichnis, std::string_view endung,
                                        bool endungBenutzen) {
    std::vector<std::string> namen;
    std::error_code fehler;
    fs::directory_iterator it(fs::path(verzeichnis), fehler);
    // An error while opening or advancing ends the loop, and the names collected so far are kept.
    for (; !fehler && it != fs::directory_iterator(); it.increment(fehler)) {
        std::string name = it->path().filename().string();
        if (PasstZuMuster(name, endungBenutzen ? endung : std::string_view())) {
            namen.push_back(std::move(name));
        }
    }
    // Sorting is by byte order, so capitals come before lower case.
    std::ranges::sort(namen);
    return namen;
}

}  // namespace

std::string FreierDateiname(std::string_view basis, std::string_view endung,
                            std::string_view verzeichnis, bool nurName, uint8_t breite, int32_t bis,
                            int32_t von) {
    // n is 64-bit so that a bis of INT32_MAX cannot overflow the increment and loop forever.
    for (int64_t n = von; n <= bis; ++n) {
        const std::string name =
            std::string(basis) + ZahlTextMitNullen(static_cast<int32_t>(n), breite);
        std::string pfad = PfadVerbinden(verzeichnis, name);
        if (!endung.empty()) pfad += "." + std::string(endung);
        std::error_code fehler;
        // exists with an error code returns false on failure, so a path that cannot be checked is
        // returned as free.
        if (!fs::exists(fs::path(pfad), fehler)) return nurName ? name : pfad;
    }
    return std::string(KeinFreierName);
}

int32_t DateienAuflisten(std::string_view verzeichnis, std::string_view endung, bool mitPfad,
                         std::vector<std::string>& liste, bool endungBenutzen) {
    std::vector<std::string> namen = GefundeneNamen(verzeichnis, endung, endungBenutzen);
    // Returning before the assignment leaves the caller's list untouched.
    if (namen.empty()) return 0;
    if (mitPfad) {
        for (auto& name : namen) name = PfadVerbinden(verzeichnis, name);
    }
    liste = std::move(namen);
    return static_cast<int32_t>(liste.size());
}

int32_t DateienZaehlen(std::string_view verzeichnis, std::string_view endung, bool endungBenutzen) {
    return static_cast<int32_t>(GefundeneNamen(verzeichnis, endung, endungBenutzen).size());
}

}  // namespace zorvan
