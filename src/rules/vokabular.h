/*
 * Display strings for the rules' values, each a compile-time array of string_view without
 * allocation; a lookup is two plain indexes, so with operator[] a value at or past the inner size
 * is undefined and callers must keep it in range.
 */
#pragma once
// The rules' fixed texts, each table indexed [language][value] with language 0
// German and 1 English. UTF-8.

#include <array>
#include <string_view>

namespace zorvan {

using TText = std::string_view;

// Order follows the TSpielerZustand constants in spiel.h, from ZustandSchachmatt = 0 to
// ZustandVerloren = 11, so a state indexes this table directly.
inline constexpr std::array<std::array<TText, 12>, 2> SpielerZustandText{{
    {"Schachmatt", "50 Züge", "Patt", "Remis", "Aufgegeben", "3 malige Zugwiederholung",
     "Reklamiert", "Zeit abgelaufen", "Spielt", "Passiv", "Gewonnen", "Verloren"},
    {"Checkmate", "50 Moves", "Stalemate", "Draw", "Gave up", "3 times same position", "Objection",
     "Time over", "Playing", "Passive", "Win", "Lost"},
}};

// Indexed by colour 0..3, the same range that Bauernrichtung accepts; the letters differ by
// language, e.g. colour 1 is "s" in German and "b" in English.
inline constexpr std::array<std::array<TText, 4>, 2> FarbBuchstabe{{
    {"w", "s", "g", "f"},
    {"w", "b", "g", "s"},
}};

inline constexpr std::array<std::array<TText, 4>, 2> FarbName{{
    {"Weiß", "Schwarz", "Gold", "Fels"},
    {"White", "Black", "Gold", "Stone"},
}};

// Indexed by kind + 1; entry 0 is empty.
inline constexpr std::array<std::array<TText, 7>, 2> FigurName{{
    {"", "Bauer", "Springer", "Läufer", "Turm", "Dame", "König"},
    {"", "Pawn", "Knight", "Bishop", "Rook", "Queen", "King"},
}};

inline constexpr std::array<std::array<TText, 8>, 2> BrettDesignName{{
    {"Metall", "Ozean", "Erde", "Kamin", "Wald", "Beige", "Experiment", "Ruine"},
    {"Metal", "Ocean", "Earth", "Fireplace", "Forest", "Beige", "Experiment", "Ruin"},
}};

// Option values as offered in the lobby.
inline constexpr std::array<std::array<TText, 2>, 2> BauerKommtDurchText{{
    {"Bauer bleibt stehen", "Umwandeln"},
    {"Pawn stands still", "Promote"},
}};

// Entry 0 belongs to option value NeueFigur == 0, the free choice under which move enumeration
// offers one move per promotion kind.
inline constexpr std::array<std::array<TText, 2>, 2> NeueFigurText{{
    {"Frei wählbar", "Vom anderen Brett nehmen"},
    {"Free choice", "Take from other board"},
}};

// Index is the army position; TSpieler::armeePosition uses 0, 1, 2 and 4, and entry 3 is the
// side-by-side arrangement.
inline constexpr std::array<std::array<TText, 5>, 2> AufstellungText{{
    {"Mitte", "Links", "Rechts", "Nebeneinander", "Kreuz"},
    {"Center", "Left", "Right", "Side by side", "Cross"},
}};

inline constexpr std::array<std::array<TText, 12>, 2> VerwandlungText{{
    {"Kein Wandel", "Geschlagene", "Nächst Höherwertige", "Nächst Niedrigere",
     "Zyklisch Höherwertigere", "Zyklisch Niedrigere", "Bauer", "Springer", "Läufer", "Turm",
     "Dame", "Zufällige"},
    {"No promotion", "Captured", "High-Order", "Low-Order", "Cyclic High-Order", "Cyclic Low-Order",
     "Pawn", "Knight", "Bishop", "Rook", "Queen", "Random"},
}};

inline constexpr std::array<std::array<TText, 3>, 2> BesiegteFigurenText{{
    {"vom Brett nehmen", "stehenlassen", "konvertieren"},
    {"take away from board", "leave alone", "promote"},
}};

}  // namespace zorvan
