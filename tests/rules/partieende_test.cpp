// Draw offers, the end of a match, team points and ratings.

#include <gtest/gtest.h>

#include "regeltest.h"

namespace zorvan::test {
namespace {}  // namespace
}  // namespace zorvan::test
