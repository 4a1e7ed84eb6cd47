// The kinds that are not generated yet.

#include <stdexcept>

#include "task_kinds.h"

namespace korvalin::detail {

// Stands in for task generators with functions that throw std::logic_error as soon as they are
// called, whatever the level, so a caller never receives a half-filled task.
TTask MakeEinfehlerTask(TTaskRandom&, int) {
  throw std::logic_error("einfehler: not built yet");
}
TTask MakeZweifehlerTask(TTaskRandom&, int) {
  throw std::logic_error("zweifehler: not built yet");
}
TTask MakeBuendelTask(TTaskRandom&, int) {
  throw std::logic_error("buendel: not built yet");
}
TTask MakeGf31Task(TTaskRandom&, int) {
  throw std::logic_error("gf31: not built yet");
}

}  // namespace korvalin::detail
