/*
 * Computes error-bar half-lengths per mode and their mean over a series. Only the two
 * value-dependent modes average FehlerBalken over the values; the other modes return the setting.
 */
#include "fit/fehlerbalken.h"

#include <cmath>

namespace zorvan {

double FehlerBalken(uint8_t modus, double v, double s) {
    switch (modus) {
        case 1:
            return v * s / 100.0;
        case 2:
            return std::fabs(std::sqrt(std::fabs(v)) * s);
        case 3:
            return v * s;
        default:
            return s;
    }
}

double MittlererFehlerBalken(std::span<const double> reihe, uint8_t modus, double s) {
    if (reihe.empty()) return 0.0;
    if (modus != 1 && modus != 2) return s;
    double summe = 0.0;
    for (double v : reihe) summe += FehlerBalken(modus, v, s);
    // Example: mode 1, setting 10, values 2 and 4 give bars 0.2 and 0.4, so the mean is 0.3.
    return summe / static_cast<double>(reihe.size());
}

}  // namespace zorvan
