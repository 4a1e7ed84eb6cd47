/*
 * Keeps one whole number under a settings key; a missing entry, or one that is not a number, loads
 * as no value.
 */
#include "zoom_memory.h"

#include "user_settings.h"

namespace korvalin {

namespace {

const QString ZoomKey = QStringLiteral("Fenster/Zoom");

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
