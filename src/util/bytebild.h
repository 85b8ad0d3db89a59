#pragma once
// Fixed byte images of records and messages, written and read field by
// field, little-endian. Texts are UTF-8 in the program and Windows-1252 in
// the image: a length byte, then `kapazitaet` bytes (255 by default), the
// unused tail zero. Gaps between fields are written as zeros.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zorvan {

inline constexpr size_t TextKapazitaet = 255;

// Appends to its own buffer, or writes into a fixed buffer given to it. A
// write that would run past a fixed buffer's end writes nothing and puts the
// writer into the failed state, which stays.
class BildSchreiber {
  public:
    BildSchreiber() = default;
    explicit BildSchreiber(std::span<uint8_t> fest) : fest_(fest), istFest_(true) {}

    void u8(uint8_t wert) { schreibenLE(wert, 1); }
    void i8(int8_t wert) { schreibenLE(static_cast<uint8_t>(wert), 1); }
    void u16(uint16_t wert) { schreibenLE(wert, 2); }
    void i16(int16_t wert) { schreibenLE(static_cast<uint16_t>(wert), 2); }
    void u32(uint32_t wert) { schreibenLE(wert, 4); }
    void i32(int32_t wert) { schreibenLE(static_cast<uint32_t>(wert), 4); }
    void u64(uint64_t wert) { schreibenLE(wert, 8); }
    void i64(int64_t wert) { schreibenLE(static_cast<uint64_t>(wert), 8); }
    void f64(double wert) { schreibenLE(std::bit_cast<uint64_t>(wert), 8); }
    void bool8(bool wert) { schreibenLE(wert ? 1 : 0, 1); }   // one byte 0 or 1
    void bool32(bool wert) { schreibenLE(wert ? 1 : 0, 4); }  // four bytes, 0 or 1
    // Any integer in its own width, for code that walks a record's fields generically.
    template <std::integral T>
    void ganz(T wert) {
        schreibenLE(static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(wert)), sizeof(T));
    }
    // Length byte and `kapazitaet` (at most 255) bytes of Windows-1252 text;
    // longer texts are cut to `kapazitaet` characters.
    void text(std::string_view utf8, size_t kapazitaet = TextKapazitaet);
    void text255(std::string_view utf8) { text(utf8, TextKapazitaet); }
    void bytes(std::span<const uint8_t> daten);
    void luecke(size_t anzahl);  // zeros

    // Moves the write position; in the appending mode the gap is filled with zeros.
    void positionSetzen(size_t position);
    size_t position() const { return pos_; }
    bool ok() const { return ok_; }

    // The image written so far (the whole fixed buffer in the fixed mode).
    std::span<const uint8_t> daten() const;
    std::vector<uint8_t> nehmen() &&;

  private:
    void schreiben(const uint8_t* quelle, size_t anzahl);
    void schreibenLE(uint64_t wert, size_t anzahl);

    std::vector<uint8_t> eigen_;
    std::span<uint8_t> fest_;
    bool istFest_ = false;
    size_t pos_ = 0;
    bool ok_ = true;
};

// Reads fields from an image. A read past the end reads nothing, leaves its
// target unchanged, returns false and puts the reader into the failed state,
// in which every later read fails too; check ok() once after a run of reads.
class BildLeser {
  public:
    explicit BildLeser(std::span<const uint8_t> daten) : daten_(daten) {}

    bool u8(uint8_t& wert) { return lesen(1, wert); }
    bool i8(int8_t& wert) { return lesen(1, wert); }
    bool u16(uint16_t& wert) { return lesen(2, wert); }
    bool i16(int16_t& wert) { return lesen(2, wert); }
    bool u32(uint32_t& wert) { return lesen(4, wert); }
    bool i32(int32_t& wert) { return lesen(4, wert); }
    bool u64(uint64_t& wert) { return lesen(8, wert); }
    bool i64(int64_t& wert) { return lesen(8, wert); }
    bool f64(double& wert) { return lesen(8, wert); }
    bool bool8(bool& wert) { return lesen(1, wert); }   // any byte other than 0 is true
    bool bool32(bool& wert) { return lesen(4, wert); }  // any value other than 0 is true
    template <std::integral T>
    bool ganz(T& wert) {
        return lesen(sizeof(T), wert);
    }
    // A length byte above the capacity is an error as well.
    bool text(std::string& utf8, size_t kapazitaet = TextKapazitaet);
    bool text255(std::string& utf8) { return text(utf8, TextKapazitaet); }
    bool bytes(std::span<uint8_t> ziel);
    bool luecke(size_t anzahl);

    size_t position() const { return pos_; }
    size_t rest() const { return daten_.size() - pos_; }
    bool ok() const { return fehler_.empty(); }
    // Empty while ok; otherwise says where the image failed.
    const std::string& fehler() const { return fehler_; }

  private:
    // Takes the next `anzahl` bytes, or fails when fewer are left.
    bool nehmen(size_t anzahl, std::span<const uint8_t>& feld);
    bool lesenLE(size_t anzahl, uint64_t& wert);
    // Stores only when the read succeeded, so a failed read leaves the target.
    template <typename T>
    bool lesen(size_t anzahl, T& wert) {
        uint64_t roh = 0;
        if (!lesenLE(anzahl, roh)) return false;
        if constexpr (std::is_same_v<T, bool>) {
            wert = roh != 0;
        } else if constexpr (std::is_same_v<T, double>) {
            wert = std::bit_cast<double>(roh);
        } else {
            wert = static_cast<T>(roh);
        }
        return true;
    }
    bool scheitern(std::string text);

    std::span<const uint8_t> daten_;
    size_t pos_ = 0;
    std::string fehler_;
};

}  // namespace zorvan
