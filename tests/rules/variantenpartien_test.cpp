// Whole games of each variant family, played through the rules alone.

#include <gtest/gtest.h>

#include "regeltest.h"

namespace zorvan::test {
namespace {}  // namespace
}  // namespace zorvan::test
