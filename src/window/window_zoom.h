#pragma once
// Zooms a window whose controls sit at fixed places: it notes, at 100 %, the place of every
// control and the window's font and size, and from these sets every control's place, the font
// and the size for any zoom. At 100 % everything is exactly as noted.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace korvalin {

class TWindowZoom {
 public:
  // Notes the layout of `window` as it is now. `client` holds the placed controls: the window
  // itself, or a main window's central widget. Controls inside plain containers (widgets,
  // frames, group boxes) are noted as well; the inner parts of other controls follow their
  // control.
  TWindowZoom(QWidget& window, QWidget& client);

  // Any whole percent within 100..200 %, a zoom step or not.
  void Apply(int percent);
  // The window's size at 100 %.
  QSize BaseSize() const { return Size_; }
  int Percent() const { return Percent_; }

 private:
  struct TPlaced {
    QPointer<QWidget> Widget;
    QRect Geometry;
    bool FitsText = false;  // a label that sizes itself to its text
    QSize IconSize;         // a button's picture, if it has one
  };

  QPointer<QWidget> Window_;
  QFont Font_;
  QSize Size_;
  bool FixedSize_ = false;
  std::vector<TPlaced> Placed_;
  int Percent_ = 100;
};

}  // namespace korvalin
