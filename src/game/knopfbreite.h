#pragma once
// The width a caption needs on a tool button.

#include <cstdint>

class QToolButton;

namespace zorvan {

// The button's caption in its font, with the room the style puts around a
// tool button's contents: frame and margins.
int32_t BeschriftungsBreite(const QToolButton& knopf);

}  // namespace zorvan
