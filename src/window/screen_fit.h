#pragma once
// Keeping windows on the screen: the room a window has within the available area of its screen
// (the screen less its task bars), and moving or shrinking a window so that it lies whole
// within that area, frame and all.

#include <QMargins>
#include <QSize>

class QWidget;

namespace korvalin {

// The frame a window manager may put around a window: a title bar and thin borders. Before a
// window is first shown its frame is unknown (and without a window manager there is none), so
// the larger of this and the frame the window has is kept free.
inline constexpr QMargins AssumedWindowFrame(4, 32, 4, 4);

// The frame kept free around `window`: per side the larger of its own frame and the assumed one.
QMargins ReservedFrame(const QWidget& window);

// The size the window itself (without its frame) may take on its screen.
QSize RoomOnScreen(const QWidget& window);

// Moves `window` so that it and its frame lie within the available area of its screen, as far
// as it fits; the top left corner wins where it does not.
void KeepOnScreen(QWidget& window);

// For a window that can be resized: shrinks it to the room it has on its screen where it is
// larger, then keeps it on the screen.
void FitOnScreen(QWidget& window);

}  // namespace korvalin
