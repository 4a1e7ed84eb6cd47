#pragma once
// Finds a control of a window by its object name, as the window's design names it.

#include <QObject>
#include <QString>

namespace korvalin::testing {

// The child of `parent` called `name`, or nullptr when there is none of that type.
template <class Control = QWidget>
Control* Find(const QObject* parent, const QString& name) {
  return parent->findChild<Control*>(name);
}

}  // namespace korvalin::testing
