#pragma once
// The user's settings file, in which the windows keep what they remember between starts: the
// zoom, the palette of the marks and the last choices of the worksheet dialog.

#include <QSettings>

namespace korvalin {

// QSettings of organisation and application "Korvalin", in the user's native settings.
inline QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvalin"),
                   QStringLiteral("Korvalin"));
}

}  // namespace korvalin
