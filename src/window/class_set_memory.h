#pragma once
// What the worksheet dialog offers and remembers: the task kinds, the level, the number of
// sheets, the seed and the three files. Kept between starts behind an interface, so that tests
// keep theirs apart from the user's.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "class_set_writer.h"
#include "task.h"

namespace korvalin {

struct TClassSetChoices {
  std::vector<TTaskKind> Kinds{AllTaskKinds.begin(), AllTaskKinds.end()};
  int Level = 1;
  int Copies = 1;
  std::uint64_t Seed = 0;
  TClassSetFiles Files;

  TClassSetRequest Request() const { return {Kinds, Level, Seed, Copies}; }
  bool operator==(const TClassSetChoices&) const = default;
};

class TClassSetMemory {
 public:
  virtual ~TClassSetMemory() = default;
  // The choices of the last class set written, if any.
  virtual std::optional<TClassSetChoices> Load() const = 0;
  virtual void Save(const TClassSetChoices& choices) = 0;
};

// In the user's settings, beside the zoom. What does not read back as a valid choice (a kind the
// program no longer knows, a level out of range) falls back to its default.
class TSettingsClassSetMemory final : public TClassSetMemory {
 public:
  std::optional<TClassSetChoices> Load() const override;
  void Save(const TClassSetChoices& choices) override;
};

}  // namespace korvalin
