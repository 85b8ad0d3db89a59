// Where the other duties of the game window hang on: the computer player, the
// charts, the role-play panel, the analysis, the pause display, the menus and
// the action display. Each is filled in by the part of the window that owns it.

#include "game/form2.h"

namespace zorvan {

void TForm2::PruefeComputerThread(bool) {}
void TForm2::Reset() {}
void TForm2::Menueauswahlangleichen() {}
void TForm2::AktionsAnzeigeAngleichen() {}
void TForm2::RollenSpielDingeNeu(int32_t, int32_t, bool, int32_t) {}
void TForm2::chartsaktualiseren() {}
void TForm2::AnalyseAnzeigeAngleichen() {}
void TForm2::PauseAnzeigeAngleichen() {}

}  // namespace zorvan
