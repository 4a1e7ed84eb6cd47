/*
 * Moves the focus round a list of controls and binds that to two window shortcuts. The list is
 * fetched anew at each key press.
 */
#include "focus_cycle.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace korvalin {

void MoveFocusAlong(const std::vector<QWidget*>& order, bool forward) {
  if (order.empty()) return;
  const auto current = std::find(order.begin(), order.end(), QApplication::focusWidget());
  // From outside, the start lies one step before the goal: with 4 controls, forward starts at 3
  // and steps to 0, backward starts at 0 and steps to 3.
  std::size_t index = current == order.end() ? (forward ? order.size() - 1 : 0)
                                             : static_cast<std::size_t>(current - order.begin());
  // The last try is the starting index itself, so the loop ends even when no control can take the
  // focus.
  for (std::size_t tried = 0; tried < order.size(); ++tried) {
    // Adding size - 1 steps back without taking the unsigned index below zero.
    index = (index + (forward ? 1 : order.size() - 1)) % order.size();
    QWidget* widget = order[index];
    if (widget->isEnabled() && widget->isVisible()) {
      widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

TFocusCycleKeys AddFocusCycleKeys(QWidget& window, std::function<std::vector<QWidget*>()> order) {
  const auto key = [&window, order](const QKeySequence& sequence, bool forward) {
    auto* action = new QAction(&window);
    action->setShortcut(sequence);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window,
                     [order, forward] { MoveFocusAlong(order(), forward); });
    window.addAction(action);
    return action;
  };
  return {key(QKeySequence(Qt::Key_F6), true), key(QKeySequence(Qt::SHIFT | Qt::Key_F6), false)};
}

}  // namespace korvalin
