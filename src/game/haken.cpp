// Where the other duties of the game window hang on: the charts, the move
// update and the mouse input. Each is filled in by the part of the window that
// owns it.

#include "game/form2.h"

namespace zorvan {

void TForm2::nachzugoberflaecheneu(const TFigur&, const TZug&, bool) {}
void TForm2::MausRunter(int32_t, int32_t, int32_t, int32_t, Qt::MouseButton) {}
void TForm2::MausHoch(int32_t, int32_t, int32_t, int32_t, Qt::MouseButton) {}
void TForm2::MausUeber(int32_t, int32_t, int32_t, int32_t) {}

}  // namespace zorvan
