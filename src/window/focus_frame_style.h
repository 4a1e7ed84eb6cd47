#pragma once
// The keyboard focus made plain to see: the application's style, with a dark frame of at least
// 2 pixels drawn at the edge of the focused button, radio button or text box. The frame's
// colour keeps a contrast of 3:1 or more against the light grey of the window and the white of
// the boxes. Everything else (sizes, margins, fonts) is the style's own, so no layout moves.

#include <QColor>
#include <QProxyStyle>

namespace korvalin {

// A dark blue: contrast 7.7 against the window's light grey, 9.3 against white.
inline const QColor FocusFrameColour(0x0A, 0x3D, 0x91);

class TFocusFrameStyle final : public QProxyStyle {
 public:
  explicit TFocusFrameStyle(const QString& key);

  // A text box's frame is thinner than the focus frame: the rest of it is drawn over the edges
  // of the box's viewport and scroll bars, after they have painted themselves.
  void polish(QWidget* widget) override;
  void unpolish(QWidget* widget) override;
  using QProxyStyle::polish;
  using QProxyStyle::unpolish;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

  // The frame's width for a control whose text is `font_pixels` high: 2 pixels, more with
  // larger type.
  static int FrameWidth(int font_pixels);

 private:
  QObject* ScrollAreaRing_ = nullptr;  // owned by this style
};

// Puts the focus frame over the application's style; before the first window.
void InstallFocusFrameStyle();

}  // namespace korvalin
