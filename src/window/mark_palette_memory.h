#pragma once
// Where the main window keeps the palette of the marks (normal or projector) between starts,
// behind an interface so that tests keep theirs apart from the user's.

#include <optional>

#include "mark_colours.h"

namespace korvalin {

class TMarkPaletteMemory {
 public:
  virtual ~TMarkPaletteMemory() = default;
  // The palette kept from an earlier start, if any.
  virtual std::optional<TMarkPalette> Load() const = 0;
  virtual void Save(TMarkPalette palette) = 0;
};

// In the user's settings (QSettings of organisation and application "Korvalin"), beside the
// zoom.
class TSettingsMarkPaletteMemory final : public TMarkPaletteMemory {
 public:
  std::optional<TMarkPalette> Load() const override;
  void Save(TMarkPalette palette) override;
};

}  // namespace korvalin
