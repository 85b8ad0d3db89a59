/*
 * Finds where a top-level window and its window-manager frame sit on the screen. On X11 it asks
 * the server directly: the window's size, its position translated to the root window, and the
 * _NET_FRAME_EXTENTS property added around it. Elsewhere, or without a connection, it falls back
 * to Qt's own geometry. Every xcb reply is wrapped so it is freed on each return path.
 */
#include "platform/fensterrahmen.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace zorvan {

#if QT_CONFIG(xcb)
namespace {

// xcb replies are allocated with malloc and must be released with free.
template <typename T>
using TAntwort = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
TAntwort<T> Antwort(T* antwort) {
    return TAntwort<T>(antwort, &std::free);
}

xcb_atom_t RahmenAtom(xcb_connection_t* verbindung) {
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    const auto antwort = Antwort(xcb_intern_atom_reply(
        verbindung, xcb_intern_atom(verbindung, 1, sizeof(name) - 1, name), nullptr));
    return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Left, right, top and bottom, as the window manager announced them.
QMargins Raender(xcb_connection_t* verbindung, xcb_window_t fenster) {
    // The static is filled once per process, from whichever connection reaches it first.
    static const xcb_atom_t atom = RahmenAtom(verbindung);
    if (atom == XCB_ATOM_NONE) return {};
    const auto antwort = Antwort(xcb_get_property_reply(
        verbindung, xcb_get_property(verbindung, 0, fenster, atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // The frame needs four 32-bit values, 16 bytes; anything shorter or of another format is
    // treated as no frame.
    if (!antwort || antwort->format != 32 || xcb_get_property_value_length(antwort.get()) < 16)
        return {};
    const auto* w = static_cast<const uint32_t*>(xcb_get_property_value(antwort.get()));
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom,
    // so indices 1 and 2 swap places.
    return QMargins(static_cast<int>(w[0]), static_cast<int>(w[2]), static_cast<int>(w[1]),
                    static_cast<int>(w[3]));
}

std::optional<TFensterLage> X11Lage(xcb_connection_t* verbindung, xcb_window_t fenster) {
    const auto geometrie =
        Antwort(xcb_get_geometry_reply(verbindung, xcb_get_geometry(verbindung, fenster), nullptr));
    if (!geometrie) return std::nullopt;
    // The geometry's position is relative to the parent window, which may be the manager's frame,
    // so the origin is translated to root coordinates instead.
    const auto ort = Antwort(xcb_translate_coordinates_reply(
        verbindung, xcb_translate_coordinates(verbindung, fenster, geometrie->root, 0, 0),
        nullptr));
    if (!ort) return std::nullopt;
    // Device pixels; the program runs unscaled.
    const QRect innen(ort->dst_x, ort->dst_y, geometrie->width, geometrie->height);
    return TFensterLage{innen.marginsAdded(Raender(verbindung, fenster)), innen};
}

}  // namespace
#endif

std::optional<TFensterLage> FensterLage(const QWindow& fenster) {
    if (!fenster.isExposed()) return std::nullopt;
#if QT_CONFIG(xcb)
    // Other platforms may offer the X11 interface too, without a connection of their own.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 != nullptr && x11->connection() != nullptr)
            return X11Lage(x11->connection(), static_cast<xcb_window_t>(fenster.winId()));
    }
#endif
    // frameGeometry may still hold a frame Qt read before the window manager had finished framing
    // the window.
    return TFensterLage{fenster.frameGeometry(), fenster.geometry()};
}

}  // namespace zorvan
