/*
 * Stores the palette as one of two words under a single settings key, and reads back only those
 * two.
 */
#include "mark_palette_memory.h"

#include "user_settings.h"

namespace korvalin {

namespace {

const QString PaletteKey = QStringLiteral("Fenster/Markierungen");
const QString NormalValue = QStringLiteral("normal");
const QString ProjectorValue = QStringLiteral("Projektor");

}  // namespace

std::optional<TMarkPalette> TSettingsMarkPaletteMemory::Load() const {
  const QString value = UserSettings().value(PaletteKey).toString();
  if (value == ProjectorValue) return TMarkPalette::Projector;
  if (value == NormalValue) return TMarkPalette::Normal;
  // A missing key reads as an empty string and ends here like an unknown word, so callers can tell
  // "nothing kept" from Normal.
  return std::nullopt;
}

void TSettingsMarkPaletteMemory::Save(TMarkPalette palette) {
  UserSettings().setValue(PaletteKey,
                          palette == TMarkPalette::Projector ? ProjectorValue : NormalValue);
}

}  // namespace korvalin
