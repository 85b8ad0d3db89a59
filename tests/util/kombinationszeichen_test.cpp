#include "util/kombinationszeichen.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// The ends of the ranges and their neighbours, in the three mark categories
// (non-spacing, spacing, enclosing), beyond the first 65,536 and outside.
TEST(Kombinationszeichen, RangesAndTheirNeighbours) {
    struct Fall {
        char32_t zeichen;
        bool zeichenZusatz;
    };
    const Fall faelle[] = {
        {U'a', false},          {U'\u00E9', false},
        {U'\u02FF', false},     {U'\u0300', true},
        {U'\u0301', true},      {U'\u036F', true},
        {U'\u0370', false},     {U'\u0903', true},
        {U'\u0905', false},     {U'\u20DD', true},
        {U'\u25CC', false},     {U'\uFE0F', true},
        {U'\uFE20', true},      {U'\uFFFD', false},
        {U'\U0001F600', false}, {U'\U000E0100', true},
        {U'\U000E01EF', true},  {U'\U000E01F0', false},
        {U'\U0010FFFF', false}, {0, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IstKombinationszeichen(f.zeichen), f.zeichenZusatz)
            << std::hex << static_cast<uint32_t>(f.zeichen);
    }
}

}  // namespace
}  // namespace zorvan
