#pragma once
// The lobby entries: lookups, adding, dropping and reordering entries, the
// computer players of a local game and the match's player list. Lookups see
// used entries only unless said otherwise; the first match in array order wins.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/kontext.h"
#include "lobby/lobbyspieler.h"
#include "rules/spiel.h"

namespace zorvan {

// Name of the entry with this id; empty when none.
std::string Nameliefern(const TLobbyListe& liste, int32_t id);
bool IndexVorhanden(const TLobbyListe& liste, int32_t id);
// Array index of the entry with this id, -1 when none.
int32_t IndexZuCI(const TLobbyListe& liste, int32_t id);
// Exactly this name (case-sensitive).
bool namevorhanden(const TLobbyListe& liste, std::string_view name);
// Whether the entry at array position `index` (used or not) has exactly this
// name; false outside the array.
bool nameexaktvorhanden(const TLobbyListe& liste, int32_t index, std::string_view name);
bool codevorhanden(const TLobbyListe& liste, std::string_view code);
// Used entries that are not spectators.
int32_t SpielerAnzahlBestimmen(const TLobbyListe& liste);

// The current profile, or nullptr when none is current (or the index is stale).
const TSpielerProfil* AktuellesProfil(const TAnwendungsKontext& kontext);
// The current profile's rating, 1000.0 without one.
double HoleELO(const TAnwendungsKontext& kontext);
// The own identity code: the current profile's, else `StandardCode`.
std::string FindeCode(const TAnwendungsKontext& kontext);

// Adds an entry for a person; the array index of the new entry, or -1 when the
// id is negative, a used entry has the id, or the used entry at position id has
// exactly this name. A name taken by a used entry gets "~" in front until it is
// unique. Unused entries are dropped first (order kept), so that a list that
// sees many arrivals and departures does not grow without end.
int32_t namehinzufuegen(TLobbyListe& liste, std::string name, int32_t id);

// A connection ended: its used entry becomes unused and every id at or above
// `id` moves down by one, so ids keep matching the connection indexes.
void EinerWEnigerBehandeln(TLobbyListe& liste, int32_t id);

// The first used entry with this code becomes unused; its name and code are
// overwritten with random texts so they match nothing any more.
void spielerloeschen(TLobbyListe& liste, std::string_view code);

// Array positions ordered by list order, ties in array order (all entries).
std::vector<int32_t> ListenReihenfolge(const TLobbyListe& liste);
// Array index of the used entry shown in row `zeile`, -1 when there is none.
int32_t EintragInZeile(const TLobbyListe& liste, int32_t zeile);

// Moves the entry shown in row `zeile` one row up (richtung 0) or down (1)
// among the used entries. The array indexes of every entry whose list order
// changed, the moved entry first; empty when nothing moved.
std::vector<int32_t> EintragVerschieben(TLobbyListe& liste, int32_t zeile, int32_t richtung);

// Adds `anzahl` computer players "Computer1", "Computer2", ... spread over
// the teams; `staerke` becomes their rating.
void computereinfuegen(TLobbyListe& liste, int32_t anzahl, double staerke, int32_t teamAnzahl);

// The match's player list: used non-spectator entries in list order.
void erstellespielerliste(const TLobbyListe& liste, TSpielerListe& spieler);

}  // namespace zorvan
