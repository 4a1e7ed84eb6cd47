#include "window_zoom.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "screen_fit.h"
#include "window_layout.h"
#include "zoom_steps.h"

namespace korvalin {

namespace {

// Containers whose children the layout placed; every other widget places its own parts.
bool IsPlainContainer(const QWidget* widget) {
  const QMetaObject* type = widget->metaObject();
  return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
         type == &QGroupBox::staticMetaObject;
}

QRect Zoomed(const QRect& rect, int percent) {
  const int left = ZoomedPixels(rect.left(), percent);
  const int top = ZoomedPixels(rect.top(), percent);
  const int right = ZoomedPixels(rect.left() + rect.width(), percent);
  const int bottom = ZoomedPixels(rect.top() + rect.height(), percent);
  return {left, top, right - left, bottom - top};
}

}  // namespace

TWindowZoom::TWindowZoom(QWidget& window, QWidget& client)
    : Window_(&window),
      Font_(window.font()),
      Size_(window.size()),
      FixedSize_(window.minimumSize() == window.maximumSize()) {
  std::vector<QWidget*> containers{&client};
  while (!containers.empty()) {
    QWidget* container = containers.back();
    containers.pop_back();
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isWindow()) continue;
      const auto* label = qobject_cast<QLabel*>(child);
      const auto* button = qobject_cast<QAbstractButton*>(child);
      Placed_.push_back(
          {child, child->geometry(), label != nullptr && FitsText(*label),
           button != nullptr && !button->icon().isNull() ? button->iconSize() : QSize()});
      if (IsPlainContainer(child)) containers.push_back(child);
    }
  }
}

void TWindowZoom::Apply(int percent) {
  percent = std::clamp(percent, MinZoomPercent, MaxZoomPercent);
  if (Window_ == nullptr || percent == Percent_) return;
  Percent_ = percent;

  QFont font = Font_;
  if (Font_.pixelSize() > 0) {
    font.setPixelSize(ZoomedPixels(Font_.pixelSize(), percent));
  } else {
    font.setPointSizeF(Font_.pointSizeF() * percent / 100.0);
  }
  Window_->setFont(percent == 100 ? Font_ : font);

  const QSize size(ZoomedPixels(Size_.width(), percent), ZoomedPixels(Size_.height(), percent));
  if (FixedSize_) {
    Window_->setFixedSize(size);
  } else {
    Window_->resize(size);
  }
  for (const TPlaced& placed : Placed_) {
    if (placed.Widget == nullptr) continue;
    const QRect geometry = Zoomed(placed.Geometry, percent);
    placed.Widget->setGeometry(geometry);
    if (placed.IconSize.isValid()) {
      static_cast<QAbstractButton*>(placed.Widget.data())
          ->setIconSize({ZoomedPixels(placed.IconSize.width(), percent),
                         ZoomedPixels(placed.IconSize.height(), percent)});
    }
    if (placed.FitsText) {
      placed.Widget->adjustSize();  // the text's size at the new font, from the same corner
      placed.Widget->move(geometry.topLeft());
    } else if (const auto* label = qobject_cast<QLabel*>(placed.Widget.data());
               label != nullptr && label->wordWrap() && percent != 100) {
      // Text does not grow exactly with the zoom: a wrapped line may break once more, and the
      // label then takes the height its lines need rather than cut off the last.
      const int needed = label->heightForWidth(geometry.width());
      if (needed > geometry.height()) placed.Widget->resize(geometry.width(), needed);
    }
  }

  // A window that grew beyond the screen's edge moves back onto it, as far as it fits.
  KeepOnScreen(*Window_);
}

}  // namespace korvalin
