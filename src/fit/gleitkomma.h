#pragma once
// "A floating-point failure gives 0": one guard for every model evaluation.
// The guarded code may divide by zero only through Geteilt, which raises the
// divide-by-zero flag itself instead of dividing (the sanitizer build traps
// on a real float division by zero).

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace zorvan {

// A non-owning reference to a callable returning double.
class TAuswertung {
  public:
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TAuswertung>)
        TAuswertung(F& f)  // NOLINT: implicit by design
        : objekt_(const_cast<void*>(static_cast<const void*>(&f))), aufruf_(&Rufe<F>) {}

    double operator()() const { return aufruf_(objekt_); }

  private:
    template <typename F>
    static double Rufe(void* objekt) {
        return (*static_cast<F*>(objekt))();
    }

    void* objekt_;
    double (*aufruf_)(void*);
};

// Evaluates with the invalid, divide-by-zero and overflow flags cleared and
// gives 0 when one of them was raised or the result is not finite
// (underflow is no failure). Those flags are the caller's again afterwards,
// so guards may nest. Never inlined: the flag tests must not move across
// the evaluation.
double SicherAuswerten(TAuswertung f);

template <typename F>
double Sicher(F&& f) {
    return SicherAuswerten(TAuswertung(f));
}

// One guard for a whole pass of evaluations: runs f with the failure flags
// cleared and tells whether none of them was raised. Then every value of the
// pass equals its own guard's, once values that are not finite count as 0
// (see Endlich); otherwise the caller redoes the pass with a guard per value.
bool DurchlaufOhneFehler(TAuswertung f);

template <typename F>
bool OhneFehler(F&& f) {
    return DurchlaufOhneFehler(TAuswertung(f));
}

// What a guard gives for a value computed without failure flags.
inline double Endlich(double wert) {
    return std::isfinite(wert) ? wert : 0.0;
}

// Raises the divide-by-zero flag without dividing.
void DivisionDurchNullMelden();

// a / b for guarded code: a zero divisor raises the divide-by-zero flag and
// gives NaN, so the surrounding guard returns 0.
inline double Geteilt(double a, double b) {
    if (b == 0.0) {
        DivisionDurchNullMelden();
        return std::numeric_limits<double>::quiet_NaN();
    }
    return a / b;
}

// Saves the exception flags, clears the failure flags and puts the saved
// flags back when it goes out of scope: for code whose own flags are no
// failure of the caller, and around many guards, which run fastest with
// the failure flags clear.
class TFlagsSicherung {
  public:
    TFlagsSicherung();
    ~TFlagsSicherung();
    TFlagsSicherung(const TFlagsSicherung&) = delete;
    TFlagsSicherung& operator=(const TFlagsSicherung&) = delete;

  private:
    unsigned gesichert_;
};

// a / b where a zero divisor is replaced by 1e-18 (the model inverses).
inline double GeteiltSicher(double a, double b) {
    return a / (b == 0.0 ? 1e-18 : b);
}

}  // namespace zorvan
