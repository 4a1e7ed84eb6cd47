/*
 * Measures a window's inner area against the available area less the reserved frame; size is
 * clamped before position, because the position depends on the final size.
 */
#include "screen_fit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace korvalin {

QMargins ReservedFrame(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {std::max(inner.left() - frame.left(), AssumedWindowFrame.left()),
          std::max(inner.top() - frame.top(), AssumedWindowFrame.top()),
          std::max(frame.right() - inner.right(), AssumedWindowFrame.right()),
          std::max(frame.bottom() - inner.bottom(), AssumedWindowFrame.bottom())};
}

QSize RoomOnScreen(const QWidget& window) {
  const QScreen* screen = window.screen();
  // Without a screen the limit is Qt's largest widget size, so FitOnScreen shrinks nothing.
  if (screen == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  return screen->availableGeometry().marginsRemoved(ReservedFrame(window)).size();
}

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry().marginsRemoved(ReservedFrame(window));
  QRect inner = window.geometry();
  inner.moveRight(std::min(inner.right(), room.right()));
  inner.moveBottom(std::min(inner.bottom(), room.bottom()));
  // Left and top come last so that they win: with a width of 900 and room from x 4 to 795, the
  // right edge puts left at -104, then this moves it to 4.
  inner.moveLeft(std::max(inner.left(), room.left()));
  inner.moveTop(std::max(inner.top(), room.top()));
  if (inner.topLeft() == window.geometry().topLeft()) return;
  // move() places the frame's corner for a window that has a frame, the window's own otherwise.
  window.move(inner.topLeft() - (window.geometry().topLeft() - window.frameGeometry().topLeft()));
}

void FitOnScreen(QWidget& window) {
  const QSize room = RoomOnScreen(window);
  // The minimum size is applied after the room, so a window may stay larger than its room.
  const QSize size = window.size().boundedTo(room).expandedTo(window.minimumSize());
  if (size != window.size()) window.resize(size);
  KeepOnScreen(window);
}

}  // namespace korvalin
