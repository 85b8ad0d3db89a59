#pragma once
// Chief header of the rules: the match records and every public routine over them.

#include "rules/abfragen.h"     // IWYU pragma: export
#include "rules/aufstellung.h"  // IWYU pragma: export
#include "rules/figuren.h"      // IWYU pragma: export
#include "rules/gueltigkeit.h"  // IWYU pragma: export
#include "rules/koordinaten.h"  // IWYU pragma: export
#include "rules/neuesspiel.h"   // IWYU pragma: export
#include "rules/optionen.h"     // IWYU pragma: export
#include "rules/rollenspiel.h"  // IWYU pragma: export
#include "rules/sitzordnung.h"  // IWYU pragma: export
#include "rules/spiel.h"        // IWYU pragma: export
#include "rules/vokabular.h"    // IWYU pragma: export
