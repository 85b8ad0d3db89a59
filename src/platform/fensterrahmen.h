#pragma once
// The frame a window manager has put around a top-level window, read from
// the display itself. Qt learns a new window's frame asynchronously and may
// keep one it read before the window manager had finished framing the window.

#include <QMargins>
#include <QRect>
#include <optional>

class QWindow;

namespace zorvan {

// Where a window is on the screen: its frame, title bar and borders included,
// and the window inside it.
struct TFensterLage {
    QRect rahmen;
    QRect innen;

    QMargins Raender() const {
        return {innen.left() - rahmen.left(), innen.top() - rahmen.top(),
                rahmen.right() - innen.right(), rahmen.bottom() - innen.bottom()};
    }
};

// On X11 from where the server has the window and the frame extents the window
// manager announced (none announced: no frame); elsewhere as Qt reports it.
// None while the window is not on the screen.
std::optional<TFensterLage> FensterLage(const QWindow& fenster);

}  // namespace zorvan
