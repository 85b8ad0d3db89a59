#pragma once
// The saved game (".par"): options, seated players, date and time of saving and
// the match's moves, written field by field, little-endian, without padding:
//   version 3 (int32), options block (69 bytes), N (int32), N players of 546
//   bytes, day, month, year (uint16), hour, minute, M (int32), M moves of 45
//   bytes; size 87 + 546 N + 45 M.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/optionen.h"
#include "rules/spiel.h"

namespace zorvan {

struct TPartie {
    TMitschrift zuege;
    TSpielOptionen optionen;
    int32_t spielerAnzahl = 0;
    TSpielerListe spieler;
    uint8_t tag = 0;
    uint8_t monat = 0;
    uint16_t jahr = 0;
    uint8_t stunde = 0;
    uint8_t minute = 0;

    friend bool operator==(const TPartie&, const TPartie&) = default;
};

inline constexpr int32_t PartieVersion = 3;
inline constexpr size_t PartieKopfGroesse = 87;
inline constexpr size_t PartieOptionenGroesse = 69;
inline constexpr size_t PartieSpielerGroesse = 546;
inline constexpr size_t PartieZugGroesse = 45;
inline constexpr int32_t PartieMaxSpieler = 127;

constexpr size_t PartieGroesse(size_t spieler, size_t zuege) {
    return PartieKopfGroesse + PartieSpielerGroesse * spieler + PartieZugGroesse * zuege;
}

// Copies the match's moves, options and players and stamps the local date and
// time.
void PartieAusSpiel(const TTandemBrett& spiel, TPartie& partie);

// The file image. False with a text when the record cannot be stored as it
// stands: the counts disagree with the lists, more than 127 players, or an
// option or player field the loader would refuse.
bool PartieBild(const TPartie& partie, std::vector<uint8_t>& bild, std::string& fehler);

// Reads a whole file image. False with a text, `partie` unchanged, when the
// size is not exactly 87 + 546 N + 45 M for the N and M it states, N is above
// 127, a player field is out of range or the stored options fail the options
// reader's checks. The version is read and ignored; the generator's current
// value is set to the stored seed start value.
bool PartieAusBild(std::span<const uint8_t> bild, TPartie& partie, std::string& fehler);

// False when the name is empty or the file could not be written; the file that
// was there before then stays as it was.
bool PartieSpeichern(const TPartie& partie, const std::string& datei, std::string& fehler);

// False when the file is missing, unreadable or not a valid saved game; then
// `partie` is unchanged.
bool PartieLaden(TPartie& partie, const std::string& datei, std::string& fehler);

// Rebuilds the match the game was saved from: cleared, the stored options, a new
// game with the stored players in their stored (already shuffled and balanced)
// order, then the stored move list copied in; the moves are not executed. When
// the game shuffled its players, the generator is advanced by the draws the
// shuffle made, so every later random value is the one the saved game drew.
void SpielAusPartie(TTandemBrett& spiel, const TPartie& partie);

}  // namespace zorvan
