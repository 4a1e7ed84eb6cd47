#include "zoom_memory.h"

#include <QSettings>

namespace korvalin {

namespace {

const QString ZoomKey = QStringLiteral("Fenster/Zoom");

QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvalin"),
                   QStringLiteral("Korvalin"));
}

}  // namespace

std::optional<int> TSettingsZoomMemory::Load() const {
  bool ok = false;
  const int percent = UserSettings().value(ZoomKey).toInt(&ok);
  if (!ok) return std::nullopt;
  return percent;
}

void TSettingsZoomMemory::Save(int percent) {
  UserSettings().setValue(ZoomKey, percent);
}

}  // namespace korvalin
