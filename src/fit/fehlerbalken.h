#pragma once
// Error-bar sizes: drawn by the chart and read by the straight-line fit.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zorvan {

// Names of the error-bar modes 0..3, as the chart options list them.
inline constexpr std::array<std::string_view, 4> Fehlermodi{"Absolut", "Relativ in %", "Wurzel",
                                                            "XY-Individuell"};

// Half-length of a bar for value v and setting s: mode 0 "Absolut" s,
// 1 "Relativ in %" v*s/100, 2 "Wurzel" |sqrt(|v|)*s|, 3 "XY-Individuell"
// v*s; any other mode as mode 0.
double FehlerBalken(uint8_t modus, double v, double s);
// The setting for modes 0, 3 and above; the mean bar over the series for
// modes 1 and 2; 0 for an empty series.
double MittlererFehlerBalken(std::span<const double> reihe, uint8_t modus, double s);

}  // namespace zorvan
