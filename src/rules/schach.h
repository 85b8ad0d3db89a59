#pragma once
// Chief header of the rules: the match records and every public routine over them.

#include "rules/gueltigkeit.h"  // IWYU pragma: export
#include "rules/optionen.h"     // IWYU pragma: export
#include "rules/spiel.h"        // IWYU pragma: export
