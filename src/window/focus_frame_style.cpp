/*
 * Paints a ring around the control that has the keyboard focus, on top of what the wrapped style
 * has drawn. Buttons and frames go straight from drawPrimitive and drawControl through
 * DrawFocusFrame to DrawRing. Scroll areas need a second path, because their viewport and bars
 * paint over the inner part of that ring: polish hands them to one shared event filter, which
 * repeats the ring in the coordinates of the part just painted. Both paths take the thickness from
 * FrameWidth, so the pieces meet.
 */
#include "focus_frame_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <algorithm>
#include <vector>

namespace korvalin {

namespace {

// A rectangle with no room inside the ring is left alone: at width 2, one of 4 by 20 pixels gets
// nothing, since 4 <= 2 * 2.
void DrawRing(QPainter& painter, const QRect& rect, int width) {
  if (width <= 0 || rect.width() <= 2 * width || rect.height() <= 2 * width) return;
  painter.save();
  // A clip left on the painter could cut off part of the ring; restore() brings it back for the
  // caller.
  painter.setClipping(false);
  const QColor colour = FocusFrameColour;
  painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
  // QRect::bottom() is the last row inside: with top 0, height 20 and width 2 it is 19, so the
  // band starts at 18 and fills rows 18 and 19.
  painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
  painter.fillRect(rect.left(), rect.top(), width, rect.height(), colour);
  painter.fillRect(rect.right() - width + 1, rect.top(), width, rect.height(), colour);
  painter.restore();
}

void DrawFocusFrame(const QStyleOption& option, QPainter& painter) {
  if (!option.state.testFlag(QStyle::State_HasFocus)) return;
  DrawRing(painter, option.rect, TFocusFrameStyle::FrameWidth(option.fontMetrics.height()));
}

// A text box's frame is thinner than the focus frame: the rest of the focus frame is painted
// over the edges of the box's viewport and scroll bars, once they have painted themselves.
class TScrollAreaRing final : public QObject {
 public:
  using QObject::QObject;

  void Watch(QAbstractScrollArea& area) {
    for (QWidget* part : Parts(area))
      part->installEventFilter(this);
  }
  void Forget(QAbstractScrollArea& area) {
    for (QWidget* part : Parts(area))
      part->removeEventFilter(this);
  }

 protected:
  // Paint events of a viewport or bar are handled here in full; the area's own events pass on, as
  // its frame is drawn by drawPrimitive.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(watched)) {
      // The scroll bars are not repainted when the box takes or loses the focus.
      if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        area->verticalScrollBar()->update();
        area->horizontalScrollBar()->update();
      }
      return false;
    }
    if (event->type() != QEvent::Paint || Painting_) return false;
    auto* part = static_cast<QWidget*>(watched);
    const QAbstractScrollArea* area = AreaOf(*part);
    if (area == nullptr || !area->hasFocus() || area->frameShape() == QFrame::NoFrame) {
      return false;
    }
    // The part paints first, through the filters behind this one.
    Painting_ = true;
    // sendEvent comes back into this filter. Painting_ makes that inner call return false, so the
    // part paints itself instead of recursing.
    QCoreApplication::sendEvent(watched, event);
    Painting_ = false;
    QPainter painter(part);
    // The negated offset puts the area's rectangle into the part's coordinates. For a viewport at
    // (1, 1) it starts at (-1, -1), so a ring of 3 shows 2 pixels inside the viewport.
    DrawRing(painter, QRect(-part->mapTo(area, QPoint(0, 0)), area->size()),
             TFocusFrameStyle::FrameWidth(area->fontMetrics().height()));
    // The part has painted already; passing the event on would paint it again, over the ring.
    return true;
  }

 private:
  static std::vector<QWidget*> Parts(QAbstractScrollArea& area) {
    return {&area, area.viewport(), area.verticalScrollBar(), area.horizontalScrollBar()};
  }
  static const QAbstractScrollArea* AreaOf(const QWidget& part) {
    // Scroll bars sit in a container inside the area, so the direct parent is not enough.
    for (const QWidget* parent = part.parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
      if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent)) return area;
    }
    return nullptr;
  }

  bool Painting_ = false;
};

}  // namespace

TFocusFrameStyle::TFocusFrameStyle(const QString& key)
    : QProxyStyle(key), ScrollAreaRing_(new TScrollAreaRing(this)) {}

void TFocusFrameStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
    static_cast<TScrollAreaRing*>(ScrollAreaRing_)->Watch(*area);
}

void TFocusFrameStyle::unpolish(QWidget* widget) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
    static_cast<TScrollAreaRing*>(ScrollAreaRing_)->Forget(*area);
  QProxyStyle::unpolish(widget);
}

int TFocusFrameStyle::FrameWidth(int font_pixels) {
  // Whole-number division: 14 gives 2, 21 gives 3, and smaller type stays at 2.
  return std::max(2, font_pixels / 7);
}

void TFocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
  // The base style goes first, or it would cover the ring.
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  // The frames of text boxes: multi-line boxes draw PE_Frame, single-line ones PE_FrameLineEdit.
  if (element == PE_Frame || element == PE_FrameLineEdit) DrawFocusFrame(*option, *painter);
}

void TFocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_PushButton || element == CE_RadioButton || element == CE_CheckBox)
    DrawFocusFrame(*option, *painter);
}

void InstallFocusFrameStyle() {
  // The proxy wraps the application's own style and owns it.
  QApplication::setStyle(new TFocusFrameStyle(QApplication::style()->name()));
}

}  // namespace korvalin
