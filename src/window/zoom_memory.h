#pragma once
// Where the main window keeps its zoom between starts, behind an interface so that tests keep
// theirs apart from the user's.

#include <optional>

namespace korvalin {

// Kept instead of a percent for the zoom "Präsentation", which each start works out anew for
// the screen it finds.
inline constexpr int PresentationSetting = 0;

class TZoomMemory {
 public:
  virtual ~TZoomMemory() = default;
  // The zoom in percent kept from an earlier start, or PresentationSetting, if any.
  virtual std::optional<int> Load() const = 0;
  virtual void Save(int percent) = 0;
};

// In the user's settings (QSettings of organisation and application "Korvalin").
class TSettingsZoomMemory final : public TZoomMemory {
 public:
  std::optional<int> Load() const override;
  void Save(int percent) override;
};

}  // namespace korvalin
