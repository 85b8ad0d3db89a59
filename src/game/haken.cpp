// Where the other duties of the game window hang on: the computer player, the
// charts, the menus, the action display and the mouse input. Each is filled in
// by the part of the window that owns it.

#include "game/form2.h"

namespace zorvan {

void TForm2::PruefeComputerThread(bool) {}
void TForm2::KopieAnComputer() {}
void TForm2::Menueauswahlangleichen() {}
void TForm2::AktionsAnzeigeAngleichen() {}
void TForm2::MausRunter(int32_t, int32_t, int32_t, int32_t, Qt::MouseButton) {}
void TForm2::MausHoch(int32_t, int32_t, int32_t, int32_t, Qt::MouseButton) {}
void TForm2::MausUeber(int32_t, int32_t, int32_t, int32_t) {}

}  // namespace zorvan
