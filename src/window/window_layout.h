#pragma once
// What the windows share in laying out their controls: fixed places in pixels, the font the
// layout was drawn with, and centring on the screen.

#include <QFont>
#include <QLabel>
#include <QScreen>

namespace korvalin {

// Puts `widget` at a fixed place in its parent and returns it.
template <class Widget>
Widget* Place(Widget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

// "MS Sans Serif" with a character height of 11 pixels (8 points at 96 dpi); the program entry
// maps the family onto a font with the same metrics.
inline QFont WindowFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  return font;
}

// A label without word wrap sizes itself to its text from its top left corner.
inline void FitToText(QLabel* label) {
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->adjustSize();
}

// Moves a window so that its frame is centred on the available area of its screen.
inline void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = window->screen()) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
}

}  // namespace korvalin
