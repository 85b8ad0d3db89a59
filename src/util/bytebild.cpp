/*
 * Implements the little-endian field writer and reader. Every typed write of BildSchreiber goes
 * through schreibenLE to schreiben, which either grows the owned vector or copies into the fixed
 * span. Every read of BildLeser goes through nehmen, which hands out a subspan of the image and
 * advances the position. Both keep a failure that stays: the writer's ok_ flag and the reader's
 * first error text, after which further calls do nothing. Texts take one length byte plus a
 * zero-padded area of fixed capacity and are converted between UTF-8 and Windows-1252.
 */
#include "util/bytebild.h"

#include <algorithm>

#include "util/cp1252.h"

namespace zorvan {

// ---- writer ----

void BildSchreiber::schreiben(const uint8_t* quelle, size_t anzahl) {
    // Once failed, writes are dropped, so the position stays where the first failure happened.
    if (!ok_) return;
    if (istFest_) {
        // Comparing the count against the remaining room, rather than pos_ + anzahl against the
        // size, cannot wrap round for a huge count.
        if (anzahl > fest_.size() - pos_) {
            ok_ = false;
            return;
        }
        std::copy_n(quelle, anzahl, fest_.begin() + static_cast<std::ptrdiff_t>(pos_));
    } else {
        // The buffer only grows, so after positionSetzen moves back, writes overwrite earlier
        // bytes without shrinking the image.
        if (pos_ + anzahl > eigen_.size()) eigen_.resize(pos_ + anzahl);
        std::copy_n(quelle, anzahl, eigen_.begin() + static_cast<std::ptrdiff_t>(pos_));
    }
    pos_ += anzahl;
}

void BildSchreiber::schreibenLE(uint64_t wert, size_t anzahl) {
    uint8_t puffer[8];
    // Byte i takes bits 8i..8i+7, so 0x1234 with anzahl 2 becomes 0x34, 0x12; bits beyond anzahl
    // bytes are dropped.
    for (size_t i = 0; i < anzahl; ++i) puffer[i] = static_cast<uint8_t>(wert >> (8 * i));
    schreiben(puffer, anzahl);
}

void BildSchreiber::text(std::string_view utf8, size_t kapazitaet) {
    kapazitaet = std::min(kapazitaet, TextKapazitaet);
    // The field always takes 1 + kapazitaet bytes whatever the text's length, and the zero fill
    // forms the unused tail: "Ä" with capacity 4 writes 01 C4 00 00 00.
    std::vector<uint8_t> bild(1 + kapazitaet, 0);
    // Conversion stops at kapazitaet characters, so the count always fits the length byte.
    const std::string cp1252 = Utf8ZuCp1252(utf8, kapazitaet);
    bild[0] = static_cast<uint8_t>(cp1252.size());
    std::copy(cp1252.begin(), cp1252.end(), bild.begin() + 1);
    schreiben(bild.data(), bild.size());
}

void BildSchreiber::bytes(std::span<const uint8_t> daten) {
    schreiben(daten.data(), daten.size());
}

void BildSchreiber::luecke(size_t anzahl) {
    const std::vector<uint8_t> nullen(anzahl, 0);
    schreiben(nullen.data(), nullen.size());
}

void BildSchreiber::positionSetzen(size_t position) {
    if (!ok_) return;
    // A position equal to the size is allowed: it is the point just after the last byte.
    if (istFest_ && position > fest_.size()) {
        ok_ = false;
        return;
    }
    // Moving backwards keeps the bytes already written; moving past the end zero-fills the gap.
    if (!istFest_ && position > eigen_.size()) eigen_.resize(position, 0);
    pos_ = position;
}

std::span<const uint8_t> BildSchreiber::daten() const {
    if (istFest_) return fest_;
    return eigen_;
}

std::vector<uint8_t> BildSchreiber::nehmen() && {
    // The fixed mode copies the caller's buffer, while the owned vector is moved out, which is why
    // the call needs an rvalue writer.
    if (istFest_) return {fest_.begin(), fest_.end()};
    return std::move(eigen_);
}

// ---- reader ----

bool BildLeser::scheitern(std::string text) {
    // Only the first message is kept, because it names where the image first went wrong.
    if (fehler_.empty()) fehler_ = std::move(text);
    return false;
}

bool BildLeser::nehmen(size_t anzahl, std::span<const uint8_t>& feld) {
    if (!ok()) return false;
    // rest() is size minus pos_, so this comparison cannot overflow the way pos_ + anzahl could.
    if (anzahl > rest()) {
        return scheitern("data ends at byte " + std::to_string(daten_.size()) +
                         ", a field at byte " + std::to_string(pos_) + " needs " +
                         std::to_string(anzahl));
    }
    // The field points into the caller's image, which must outlive its use.
    feld = daten_.subspan(pos_, anzahl);
    pos_ += anzahl;
    return true;
}

bool BildLeser::lesenLE(size_t anzahl, uint64_t& wert) {
    std::span<const uint8_t> feld;
    if (!nehmen(anzahl, feld)) return false;
    wert = 0;
    for (size_t i = 0; i < anzahl; ++i) wert |= static_cast<uint64_t>(feld[i]) << (8 * i);
    return true;
}

bool BildLeser::text(std::string& utf8, size_t kapazitaet) {
    kapazitaet = std::min(kapazitaet, TextKapazitaet);
    const size_t start = pos_;
    std::span<const uint8_t> feld;
    // The whole field is taken before the length byte is checked, so the next field starts after
    // the padding whatever the length.
    if (!nehmen(1 + kapazitaet, feld)) return false;
    if (feld[0] > kapazitaet) {
        return scheitern("text at byte " + std::to_string(start) + " claims " +
                         std::to_string(feld[0]) + " characters, room for " +
                         std::to_string(kapazitaet));
    }
    // Only the first feld[0] bytes count; the padding is ignored whatever it holds.
    const auto zeichen = feld.subspan(1, feld[0]);
    utf8 = Cp1252ZuUtf8({reinterpret_cast<const char*>(zeichen.data()), zeichen.size()});
    return true;
}

bool BildLeser::bytes(std::span<uint8_t> ziel) {
    std::span<const uint8_t> feld;
    if (!nehmen(ziel.size(), feld)) return false;
    std::ranges::copy(feld, ziel.begin());
    return true;
}

bool BildLeser::luecke(size_t anzahl) {
    std::span<const uint8_t> feld;
    return nehmen(anzahl, feld);
}

}  // namespace zorvan
