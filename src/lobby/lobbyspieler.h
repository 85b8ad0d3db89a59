#pragma once
// One entry of the lobby: a person or computer that takes part in the next match.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvan {

struct TLobbySpieler {
    bool benutzt = false;  // entries stay in the list; unused ones are skipped
    std::string name;      // unique among used entries
    int32_t id = 0;        // the connection's id (0 = host's own client); computers beyond
    int32_t team = 0;      // 1..4
    bool bereit = false;
    double wertung = 0.0;    // rating of a person, strength of a computer
    std::string code;        // 32-character identity code
    bool zuschauer = false;  // watches only: neither counted nor seated
    bool computer = false;
    std::string reserviert;   // kept empty; travels as RDY's reserved line
    int32_t reihenfolge = 0;  // position key in the shown list and the seat order

    friend bool operator==(const TLobbySpieler&, const TLobbySpieler&) = default;
};

using TLobbyListe = std::vector<TLobbySpieler>;

}  // namespace zorvan
