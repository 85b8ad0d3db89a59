/*
 * Evaluates a callback with the floating-point exception flags cleared. It turns a result that
 * raised invalid, division-by-zero or overflow, or one that is not finite, into 0.0, and then
 * restores the caller's flags.
 */
#include "diagram/gleitkomma.h"

#include <cmath>

namespace zorvan {

#if defined(__GNUC__) && !defined(__clang__)
#define ZORVAN_UNDURCHSICHTIG [[gnu::noinline, gnu::noipa]]
#else
#define ZORVAN_UNDURCHSICHTIG [[gnu::noinline]]
#endif

ZORVAN_UNDURCHSICHTIG double SicherAuswerten(TAuswertung f) {
    std::fexcept_t vorher;
    std::fegetexceptflag(&vorher, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    const double wert = f();
    const bool fehler = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0;
    std::fesetexceptflag(&vorher, FE_ALL_EXCEPT);
    return (fehler || !std::isfinite(wert)) ? 0.0 : wert;
}

}  // namespace zorvan
