/*
 * Keeps the lobby as a vector whose entries are marked used or unused instead of erased, so most
 * lookups go through ErsterBenutzter and skip unused slots. namehinzufuegen compacts the list
 * before appending, while EinerWEnigerBehandeln and spielerloeschen only mark entries. The shown
 * order comes from each entry's reihenfolge key via ListenReihenfolge, which EintragInZeile,
 * EintragVerschieben and erstellespielerliste walk. Array indexes obtained before a
 * namehinzufuegen call can point at a different entry afterwards.
 */
#include "lobby/eintraege.h"

#include <algorithm>
#include <span>

#include "util/rangsortierung.h"
#include "util/zufall.h"

namespace zorvan {

namespace {

inline constexpr int32_t CodeLaenge = 32;

// Returns the array index of the first used entry that passes the test, or -1. The generic
// parameter lets each lookup supply its own lambda.
int32_t ErsterBenutzter(const TLobbyListe& liste, auto&& passt) {
    for (size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].benutzt && passt(liste[i])) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

std::string Nameliefern(const TLobbyListe& liste, int32_t id) {
    const int32_t i = IndexZuCI(liste, id);
    return i < 0 ? std::string() : liste[static_cast<size_t>(i)].name;
}

bool IndexVorhanden(const TLobbyListe& liste, int32_t id) {
    return IndexZuCI(liste, id) >= 0;
}

int32_t IndexZuCI(const TLobbyListe& liste, int32_t id) {
    return ErsterBenutzter(liste, [id](const TLobbySpieler& e) { return e.id == id; });
}

bool namevorhanden(const TLobbyListe& liste, std::string_view name) {
    return ErsterBenutzter(liste, [name](const TLobbySpieler& e) { return e.name == name; }) >= 0;
}

bool nameexaktvorhanden(const TLobbyListe& liste, int32_t index, std::string_view name) {
    // Reads the slot directly without the used check, so an unused entry with a leftover name
    // still matches here.
    if (index < 0 || static_cast<size_t>(index) >= liste.size()) return false;
    return liste[static_cast<size_t>(index)].name == name;
}

bool codevorhanden(const TLobbyListe& liste, std::string_view code) {
    return ErsterBenutzter(liste, [code](const TLobbySpieler& e) { return e.code == code; }) >= 0;
}

int32_t SpielerAnzahlBestimmen(const TLobbyListe& liste) {
    return static_cast<int32_t>(
        std::count_if(liste.begin(), liste.end(),
                      [](const TLobbySpieler& e) { return e.benutzt && !e.zuschauer; }));
}

const TSpielerProfil* AktuellesProfil(const TAnwendungsKontext& kontext) {
    const int32_t i = kontext.ProfilIndex;
    if (i < 0 || static_cast<size_t>(i) >= kontext.Profilliste.size()) return nullptr;
    return &kontext.Profilliste[static_cast<size_t>(i)];
}

double HoleELO(const TAnwendungsKontext& kontext) {
    const TSpielerProfil* profil = AktuellesProfil(kontext);
    return profil ? profil->wertung : 1000.0;
}

std::string FindeCode(const TAnwendungsKontext& kontext) {
    const TSpielerProfil* profil = AktuellesProfil(kontext);
    return profil ? profil->code : kontext.StandardCode;
}

int32_t namehinzufuegen(TLobbyListe& liste, std::string name, int32_t id) {
    if (id < 0) return -1;
    if (IndexVorhanden(liste, id)) return -1;
    // Only a used entry refuses the name: a player who lost his connection and
    // comes back under the same id must not meet his own old entry here.
    if (static_cast<size_t>(id) < liste.size() && liste[static_cast<size_t>(id)].benutzt &&
        liste[static_cast<size_t>(id)].name == name)
        return -1;
    // Dropping unused entries shifts the array positions of later entries, so indexes held by
    // callers before this call go stale. The id checks above still see the uncompacted list.
    std::erase_if(liste, [](const TLobbySpieler& e) { return !e.benutzt; });
    while (namevorhanden(liste, name)) name.insert(0, "~");

    int32_t reihenfolge = static_cast<int32_t>(liste.size());
    // For example, three entries with orders 0, 5 and 2 start the value at 3, and the maximum of
    // 3, 1, 6 and 3 gives 6.
    for (const TLobbySpieler& e : liste) reihenfolge = std::max(reihenfolge, e.reihenfolge + 1);

    TLobbySpieler neu;
    neu.benutzt = true;
    neu.name = std::move(name);
    // Teams alternate with the size after compaction: an empty list gives (0+1)%2 == 1, so team 1;
    // one entry gives 2%2 == 0, so team 2.
    neu.team = (liste.size() + 1) % 2 == 1 ? 1 : 2;
    neu.id = id;
    neu.code = ZufallsText(CodeLaenge, CodeLaenge);
    // After dropped entries the array index may already be some entry's order;
    // a fresh order past all others keeps every order distinct.
    neu.reihenfolge = reihenfolge;
    liste.push_back(std::move(neu));
    return static_cast<int32_t>(liste.size()) - 1;
}

void EinerWEnigerBehandeln(TLobbyListe& liste, int32_t id) {
    const int32_t i = IndexZuCI(liste, id);
    if (i < 0) return;
    liste[static_cast<size_t>(i)].benutzt = false;
    for (TLobbySpieler& e : liste) {
        // Every entry with an id at or above the given id is decremented, the one just marked
        // unused included. For ids 0, 1, 2 where 1 leaves, the ids become 0, 0, 1, and id 0 still
        // finds the first entry because the middle one is unused.
        if (e.id >= id) --e.id;
    }
}

void spielerloeschen(TLobbyListe& liste, std::string_view code) {
    const int32_t i =
        ErsterBenutzter(liste, [code](const TLobbySpieler& e) { return e.code == code; });
    if (i < 0) return;
    TLobbySpieler& e = liste[static_cast<size_t>(i)];
    e.benutzt = false;
    // Overwriting also keeps nameexaktvorhanden, which ignores the used flag, from matching the
    // departed name.
    e.code = ZufallsText(5, 25);
    e.name = ZufallsText(6, 9);
}

std::vector<int32_t> ListenReihenfolge(const TLobbyListe& liste) {
    std::vector<TIntPaar> paare(liste.size());
    for (size_t i = 0; i < liste.size(); ++i) {
        paare[i] = {static_cast<int32_t>(i), liste[i].reihenfolge};
    }
    // Each pair carries its array position beside the order key, so the sorted pairs can be read
    // back as positions.
    RangSortierenInt(true, static_cast<int32_t>(paare.size()), std::span<TIntPaar>(paare));
    std::vector<int32_t> positionen;
    positionen.reserve(paare.size());
    for (const TIntPaar& p : paare) positionen.push_back(p.index);
    return positionen;
}

int32_t EintragInZeile(const TLobbyListe& liste, int32_t zeile) {
    if (zeile < 0) return -1;
    int32_t zaehler = 0;
    for (int32_t i : ListenReihenfolge(liste)) {
        // Unused entries keep their order key but take no row, so row numbers count used entries
        // only.
        if (!liste[static_cast<size_t>(i)].benutzt) continue;
        if (zaehler == zeile) return i;
        ++zaehler;
    }
    return -1;
}

std::vector<int32_t> EintragVerschieben(TLobbyListe& liste, int32_t zeile, int32_t richtung) {
    // Any direction other than 0 or 1 is refused with an empty result.
    if (richtung != 0 && richtung != 1) return {};
    std::vector<int32_t> zeilen;  // array index per shown row
    for (int32_t i : ListenReihenfolge(liste)) {
        if (liste[static_cast<size_t>(i)].benutzt) zeilen.push_back(i);
    }
    const int32_t nachbar = richtung == 0 ? zeile - 1 : zeile + 1;
    if (zeile < 0 || static_cast<size_t>(zeile) >= zeilen.size() || nachbar < 0 ||
        static_cast<size_t>(nachbar) >= zeilen.size())
        return {};
    TLobbySpieler& selbst = liste[static_cast<size_t>(zeilen[static_cast<size_t>(zeile)])];
    TLobbySpieler& anderer = liste[static_cast<size_t>(zeilen[static_cast<size_t>(nachbar)])];
    // Stepping past the neighbour until an order is free would carry the entry
    // over a whole run of consecutive orders; exchanging places with the
    // neighbour moves it by exactly one row.
    if (selbst.reihenfolge != anderer.reihenfolge) {
        // For example, rows with orders 4 and 7 become 7 and 4, and only these two entries are
        // reported.
        std::swap(selbst.reihenfolge, anderer.reihenfolge);
        return {zeilen[static_cast<size_t>(zeile)], zeilen[static_cast<size_t>(nachbar)]};
    }
    // Equal orders: number the rows afresh in their new sequence.
    std::swap(zeilen[static_cast<size_t>(zeile)], zeilen[static_cast<size_t>(nachbar)]);
    // The moved entry is listed first even when its key already equals its new row, so this path
    // never returns an empty result.
    std::vector<int32_t> geaendert{zeilen[static_cast<size_t>(nachbar)]};
    for (size_t r = 0; r < zeilen.size(); ++r) {
        TLobbySpieler& e = liste[static_cast<size_t>(zeilen[r])];
        if (e.reihenfolge == static_cast<int32_t>(r)) continue;
        e.reihenfolge = static_cast<int32_t>(r);
        if (zeilen[r] != geaendert.front()) geaendert.push_back(zeilen[r]);
    }
    return geaendert;
}

void computereinfuegen(TLobbyListe& liste, int32_t anzahl, double staerke, int32_t teamAnzahl) {
    // A team count below 1 is treated as one team, so the modulo below never divides by zero.
    const int32_t teams = std::max(teamAnzahl, 1);
    for (int32_t i = 1; i <= anzahl; ++i) {
        // The id is the list size plus one, taken before namehinzufuegen compacts. If a used entry
        // already has that id, the call fails and that computer is skipped.
        const auto id = static_cast<int32_t>(liste.size()) + 1;
        const int32_t index = namehinzufuegen(liste, "Computer" + std::to_string(i), id);
        if (index < 0) continue;
        TLobbySpieler& e = liste[static_cast<size_t>(index)];
        e.wertung = staerke;
        e.computer = true;
        // With two teams, i = 1 gives 1%2+1 = 2 and i = 2 gives 1, so Computer1 starts on team 2.
        e.team = i % teams + 1;
    }
}

void erstellespielerliste(const TLobbyListe& liste, TSpielerListe& spieler) {
    spieler.clear();
    for (int32_t i : ListenReihenfolge(liste)) {
        const TLobbySpieler& e = liste[static_cast<size_t>(i)];
        if (!e.benutzt || e.zuschauer) continue;
        TSpieler s;
        SpielerInit(s);
        s.name = e.name;
        s.uhr = -1;
        s.richtung = {0, 0};
        s.farbe = -1;
        // The clamp keeps the narrowing to int8_t within range.
        s.team = static_cast<int8_t>(std::clamp(e.team, -128, 127));
        // The seat number is the position in the new list, so seats run from 0 in list order over
        // seated entries only.
        s.sitzNummer = static_cast<int32_t>(spieler.size());
        s.lobbyId = e.id;
        s.wertung = e.wertung;
        s.code = e.code;
        s.computer = e.computer;
        spieler.push_back(std::move(s));
    }
}

}  // namespace zorvan
