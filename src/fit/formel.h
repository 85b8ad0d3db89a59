#pragma once
// Formula texts of the fit models: the template with coefficient letters and
// the formula with the fitted numbers (UTF-8, with "±" and "²").

#include <cstdint>
#include <string>

#include "fit/modelle.h"
#include "fit/zahltext.h"

namespace zorvan {

// The y name, " = " and the kind's template; the x name stands for x.
std::string ModellFormel(uint8_t modell, const TKoeffizientenNamen& namen);

// The y name, " = " and the terms with their numbers; a coefficient that is
// exactly 0 drops its term, an error of exactly 0 prints no "±".
std::string ModellFormelMitWerten(const TKoeffizienten& koeffizienten, uint8_t modell,
                                  const TKoeffizientenNamen& namen, TZahlenformat format);

}  // namespace zorvan
