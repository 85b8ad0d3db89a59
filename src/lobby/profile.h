#pragma once
// Player profiles: the rows of the profile list, creating a profile, requiring
// one before a game and choosing one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/kontext.h"

namespace zorvan {

// A one-line question: title, prompt, proposed text; no value when cancelled.
using TEingabeFrage = std::function<std::optional<std::string>(
    std::string_view titel, std::string_view frage, std::string_view vorschlag)>;

// Shows a message to the user.
using TMeldung = std::function<void(std::string_view text)>;

struct TProfilZeile {
    std::string name;
    std::string spiele;  // games played in decimal
    std::string elo;     // rating rounded to a whole number, halves to even

    friend bool operator==(const TProfilZeile&, const TProfilZeile&) = default;
};

std::vector<TProfilZeile> ProfilZeilen(const TProfile& profile);

// "Spieler" / "Player" followed by the number of profiles + 1.
std::string ProfilVorschlag(const TAnwendungsKontext& kontext);

// A name that is empty or only blanks is contained in every name and would own
// every seat, and an empty name means "gone" on the wire: it is refused.
bool ProfilNameGueltig(std::string_view name);

// Why the profile record cannot hold the name as typed (characters without a
// Windows-1252 byte, each named once, a combining mark on a dotted circle, or
// more than 255 characters); empty when it is kept exactly.
std::string ProfilNameFehler(const TAnwendungsKontext& kontext, std::string_view name);

// Appends a new profile (0 games, rating 1000.0, fresh 32-character code) with
// the name cut to 255 characters and makes it current; its index.
int32_t ProfilAnlegen(TAnwendungsKontext& kontext, std::string_view name);

// Asks for a name until a valid one is given or the question is cancelled;
// true when a profile was made. An empty or blank name is refused with
// `melden` and the proposal offered again; a name the record cannot hold is
// refused with `melden` and offered again for correcting.
bool NeuesProfil(TAnwendungsKontext& kontext, const TEingabeFrage& frage, const TMeldung& melden);

// Makes sure a profile is current: creates one when the list is empty (false
// when cancelled) and takes the first when none is chosen.
bool profilueberwachung(TAnwendungsKontext& kontext, const TEingabeFrage& frage,
                        const TMeldung& melden);

// The user chose row `zeile` of the profile list (-1: none, as after a click
// below the rows). Outside the editor it becomes the current profile; the
// game name proposed for hosting when a profile was chosen.
std::optional<std::string> ProfilWaehlen(TAnwendungsKontext& kontext, int32_t zeile);

}  // namespace zorvan
