#pragma once
// F6 and Shift+F6: the keyboard focus to the next or previous control of a window, tab stop or
// not, so that the keyboard reaches every control while Tab keeps its few stops.

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace korvalin {

// Moves the focus from the control that has it to the next (or previous) one in `order` that is
// enabled and visible, round the end; from outside `order` to its first (or last) such control.
void MoveFocusAlong(const std::vector<QWidget*>& order, bool forward);

struct TFocusCycleKeys {
  QAction* Next = nullptr;      // F6
  QAction* Previous = nullptr;  // Shift+F6
};

// Adds F6 and Shift+F6 to `window`; `order` gives the controls at the time of the key, since
// the list may change with the window's state. The actions belong to `window`.
TFocusCycleKeys AddFocusCycleKeys(QWidget& window, std::function<std::vector<QWidget*>()> order);

}  // namespace korvalin
