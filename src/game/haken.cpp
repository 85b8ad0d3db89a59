// Where the other duties of the game window hang on: the charts and the
// analysis. Each is filled in by the part of the window that owns it.

#include "game/form2.h"

namespace zorvan {

void TForm2::Reset() {}
void TForm2::chartsaktualiseren() {}
void TForm2::AnalyseAnzeigeAngleichen() {}

}  // namespace zorvan
