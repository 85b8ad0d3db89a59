#pragma once
// A seated player with only what the statistics dialog shows.

#include <string>

#include "rules/spiel.h"

namespace zorvan::test {

inline TSpieler StatistikSpieler(std::string name, int8_t team, double wertung, double aenderung,
                                 double anteil) {
    TSpieler s;
    s.name = std::move(name);
    s.team = team;
    s.wertung = wertung;
    s.wertungsAenderung = aenderung;
    s.teamAnteil = anteil;
    return s;
}

}  // namespace zorvan::test
