#pragma once
// Whole files as byte images. A write goes to a temporary file in the same
// folder that is renamed over the old file only once every byte is on disk, so
// a write that fails part way leaves the file that was there intact.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorvan {

// False with a text in `fehler` when the name is empty or anything fails; then
// the old file (or directory) of that name is untouched and no temporary file
// stays behind. A symbolic link is written through and stays a link.
bool BildDateiSchreiben(const std::string& datei, std::span<const uint8_t> bild,
                        std::string& fehler);

// Reads the whole file into `bild`. False with a text in `fehler` when the file
// does not exist, is no regular file, is larger than `maxGroesse` or cannot be
// read; `bild` is then unchanged.
bool BildDateiLesen(const std::string& datei, std::vector<uint8_t>& bild, size_t maxGroesse,
                    std::string& fehler);

}  // namespace zorvan
