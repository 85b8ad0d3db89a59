#include "fit/gleitkomma.h"

#include <cmath>

#if defined(__x86_64__)
#include <xmmintrin.h>
#else
#include <cfenv>
#endif

namespace zorvan {

#if defined(__GNUC__) && !defined(__clang__)
#define ZORVAN_UNDURCHSICHTIG [[gnu::noinline, gnu::noipa]]
#else
#define ZORVAN_UNDURCHSICHTIG [[gnu::noinline]]
#endif

namespace {

// On x86-64 all double arithmetic runs in SSE, whose flags sit in MXCSR;
// reading and writing it is far cheaper than the x87-aware <cfenv> calls,
// which matters with one guard per model value in a fit.
#if defined(__x86_64__)
constexpr unsigned AlleFlags = 0x3F;
constexpr unsigned FehlerFlags = _MM_EXCEPT_INVALID | _MM_EXCEPT_DIV_ZERO | _MM_EXCEPT_OVERFLOW;

unsigned FlagsLesen() {
    return _mm_getcsr() & AlleFlags;
}
void FlagsSetzen(unsigned flags) {
    _mm_setcsr((_mm_getcsr() & ~AlleFlags) | (flags & AlleFlags));
}
#else
constexpr unsigned AlleFlags = FE_ALL_EXCEPT;
constexpr unsigned FehlerFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

unsigned FlagsLesen() {
    return static_cast<unsigned>(std::fetestexcept(FE_ALL_EXCEPT));
}
void FlagsSetzen(unsigned flags) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(static_cast<int>(flags & AlleFlags));
}
#endif

}  // namespace

// The failure flags need to be clear only while f runs; they usually are,
// so writing the flags (slow) is left to failures and to callers that
// come with failure flags of their own. Other flags just accumulate.
ZORVAN_UNDURCHSICHTIG double SicherAuswerten(TAuswertung f) {
    const unsigned vorher = FlagsLesen();
    const bool sauber = (vorher & FehlerFlags) == 0;
    if (!sauber) FlagsSetzen(vorher & ~FehlerFlags);
    const double wert = f();
    const unsigned nachher = FlagsLesen();
    const bool fehler = (nachher & FehlerFlags) != 0;
    if (fehler || !sauber) FlagsSetzen(vorher | (nachher & ~FehlerFlags));
    return (fehler || !std::isfinite(wert)) ? 0.0 : wert;
}

ZORVAN_UNDURCHSICHTIG bool DurchlaufOhneFehler(TAuswertung f) {
    const unsigned vorher = FlagsLesen();
    const bool sauber = (vorher & FehlerFlags) == 0;
    if (!sauber) FlagsSetzen(vorher & ~FehlerFlags);
    f();
    const unsigned nachher = FlagsLesen();
    const bool fehler = (nachher & FehlerFlags) != 0;
    if (fehler || !sauber) FlagsSetzen(vorher | (nachher & ~FehlerFlags));
    return !fehler;
}

void DivisionDurchNullMelden() {
#if defined(__x86_64__)
    _mm_setcsr(_mm_getcsr() | _MM_EXCEPT_DIV_ZERO);
#else
    std::feraiseexcept(FE_DIVBYZERO);
#endif
}

TFlagsSicherung::TFlagsSicherung() : gesichert_(FlagsLesen()) {
    if ((gesichert_ & FehlerFlags) != 0) FlagsSetzen(gesichert_ & ~FehlerFlags);
}

TFlagsSicherung::~TFlagsSicherung() {
    if (FlagsLesen() != gesichert_) FlagsSetzen(gesichert_);
}

}  // namespace zorvan
