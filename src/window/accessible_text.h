#pragma once
// Gives a control the German name and description that screen readers say, for the accessibility
// of both windows.

#include <QString>
#include <QWidget>

namespace korvalin {

// An empty `name` leaves the control's own name (a button's caption, for one) in place.
inline void Describe(QWidget* widget, const QString& name, const QString& description) {
  if (!name.isEmpty()) widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

}  // namespace korvalin
