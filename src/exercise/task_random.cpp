#include "task_random.h"

#include <limits>

namespace korvalin {

std::uint64_t TTaskRandom::Below(const std::uint64_t count) {
  // Values at or above the largest multiple of count would favour the small results; they are
  // drawn again (fewer than one draw in two, whatever count is).
  constexpr std::uint64_t all = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t limit = all - (all % count + 1) % count;
  std::uint64_t value = Next();
  while (value > limit)
    value = Next();
  return value % count;
}

std::int64_t TTaskRandom::Between(const std::int64_t first, const std::int64_t last) {
  const std::uint64_t span = static_cast<std::uint64_t>(last) - static_cast<std::uint64_t>(first);
  const std::uint64_t offset =
      span == std::numeric_limits<std::uint64_t>::max() ? Next() : Below(span + 1);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(first) + offset);
}

}  // namespace korvalin
