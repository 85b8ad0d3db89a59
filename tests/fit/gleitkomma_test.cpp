/*
 * Checks Sicher: it runs a computation and gives 0 when the computation raises overflow, invalid
 * or divide by zero, or returns a value that is not finite. Underflow is allowed. The caller's
 * floating-point flags are restored afterwards, and flags raised inside are dropped.
 * TFlagsSicherung does the same for a whole scope, and Geteilt and GeteiltSicher cover division.
 */
#include "fit/gleitkomma.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace zorvan {
namespace {

// Volatile keeps the compiler from folding these expressions at compile time, so the flags are
// raised at run time.
volatile double gross = 1e308;
volatile double null = 0.0;

TEST(SicherAuswerten, FailuresGiveZero) {
    EXPECT_EQ(Sicher([] { return 2.5; }), 2.5);
    EXPECT_EQ(Sicher([] { return gross * 10.0; }), 0.0);        // overflow
    EXPECT_EQ(Sicher([] { return std::sqrt(-gross); }), 0.0);   // invalid
    EXPECT_EQ(Sicher([] { return std::log(null); }), 0.0);      // divide by zero
    EXPECT_EQ(Sicher([] { return Geteilt(1.0, null); }), 0.0);  // checked divisor
    EXPECT_EQ(Sicher([] { return std::numeric_limits<double>::infinity(); }), 0.0);  // not finite
    EXPECT_EQ(Sicher([] { return std::nan(""); }), 0.0);
}

TEST(SicherAuswerten, UnderflowIsNoFailure) {
    // 1e308 * 1e-308 is about 1, so the result is near 1e-320, a subnormal number that raises
    // underflow yet still counts as a valid value.
    const double klein = Sicher([] { return 1e-300 * (gross * 1e-308) * 1e-20; });
    EXPECT_GT(klein, 0.0);
    EXPECT_LT(klein, 1e-300);
    EXPECT_EQ(Sicher([] { return std::exp(-gross); }),
              0.0);  // underflows to exactly 0, which is fine
}

// The inner overflow is handled by the inner call, so the outer one sees a clean 0 + 1 and the
// caller's inexact flag survives.
TEST(SicherAuswerten, KeepsTheCallersFlagsAndNests) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT);
    const double aussen = Sicher([] {
        const double innen = Sicher([] { return gross * 10.0; });  // handled inside
        return innen + 1.0;
    });
    EXPECT_EQ(aussen, 1.0);
    EXPECT_NE(std::fetestexcept(FE_INEXACT), 0);
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW), 0);
}

TEST(SicherAuswerten, CallerWithAFailureFlagOfItsOwn) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double ueberlauf = gross * 10.0;
    (void)ueberlauf;
    EXPECT_EQ(Sicher([] { return 2.0; }),
              2.0);  // the caller's overflow is not this value's failure
    EXPECT_EQ(Sicher([] { return std::sqrt(-gross); }), 0.0);
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);  // and it is kept
    EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);
    {
        // Clears the flags on construction and restores the saved ones when the scope ends.
        const TFlagsSicherung sicherung;
        EXPECT_EQ(std::fetestexcept(FE_OVERFLOW), 0);  // cleared inside
        volatile double ungueltig = std::sqrt(-gross);
        (void)ungueltig;
    }
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);  // put back
    EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);   // the inner failure is dropped
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Geteilt, ZeroDivisorReplacedInTheInverses) {
    // A zero divisor is replaced so that 1 / 0 gives 1e18 instead of failing.
    EXPECT_DOUBLE_EQ(GeteiltSicher(1.0, 0.0), 1e18);
    EXPECT_EQ(GeteiltSicher(3.0, 2.0), 1.5);
    EXPECT_EQ(Geteilt(3.0, 2.0), 1.5);
}

}  // namespace
}  // namespace zorvan
