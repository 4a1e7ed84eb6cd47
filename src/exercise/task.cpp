#include "task.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "task_kinds.h"
#include "task_text.h"

namespace korvalin {

namespace {

constexpr std::array<std::string_view, AllTaskKinds.size()> KindNames = {
    "pruefzeichen", "einfehler", "zweifehler", "buendel", "gf31"};

// How often a sheet draws again to get a task that no earlier sheet of the set has.
constexpr std::uint64_t FreshTaskAttempts = 64;

// The seed of one draw: the class set's seed mixed with every number that tells the draw apart,
// each through a full SplitMix64 step so that nearby inputs give unrelated streams.
std::uint64_t DrawSeed(std::uint64_t seed, TTaskKind kind, int level, int sheet,
                       std::uint64_t attempt) {
  std::uint64_t mixed = TTaskRandom(seed).Next();
  for (const std::uint64_t part :
       {static_cast<std::uint64_t>(kind), static_cast<std::uint64_t>(level),
        static_cast<std::uint64_t>(sheet), attempt})
    mixed = TTaskRandom(mixed ^ part).Next();
  return mixed;
}

TTask Draw(TTaskKind kind, int level, std::uint64_t seed) {
  TTaskRandom random(seed);
  switch (kind) {
    case TTaskKind::Pruefzeichen:
      return detail::MakePruefzeichenTask(random, level);
    case TTaskKind::Einfehler:
      return detail::MakeEinfehlerTask(random, level);
    case TTaskKind::Zweifehler:
      return detail::MakeZweifehlerTask(random, level);
    case TTaskKind::Buendel:
      return detail::MakeBuendelTask(random, level);
    case TTaskKind::Gf31:
      return detail::MakeGf31Task(random, level);
  }
  throw std::invalid_argument("unknown task kind");
}

}  // namespace

std::string_view TaskKindName(TTaskKind kind) {
  return KindNames.at(static_cast<std::size_t>(kind));
}

std::string_view TaskKindTitle(TTaskKind kind) {
  constexpr std::array<std::string_view, AllTaskKinds.size()> titles = {
      "Pr\xC3\xBC"
      "fzeichen berechnen",
      "Einen Fehler korrigieren", "Zwei Fehler korrigieren", "B\xC3\xBCndelfehler und Interleaving",
      "Rechnen in GF(31)"};
  return titles.at(static_cast<std::size_t>(kind));
}

int TaskLevels(TTaskKind kind) {
  return kind == TTaskKind::Zweifehler ? 3 : 2;
}

std::optional<TTaskKind> TaskKindFromName(std::string_view name) {
  for (const TTaskKind kind : AllTaskKinds)
    if (TaskKindName(kind) == name) return kind;
  return std::nullopt;
}

std::vector<std::vector<TTask>> MakeClassSet(const TClassSetRequest& request) {
  const std::vector<TTaskKind> kinds =
      request.Kinds.empty() ? std::vector<TTaskKind>(AllTaskKinds.begin(), AllTaskKinds.end())
                            : request.Kinds;
  const int level = std::clamp(request.Level, 1, 3);
  const int copies = std::clamp(request.Copies, 1, 200);
  std::vector<std::vector<TTask>> sheets(static_cast<std::size_t>(copies));
  // The statements handed out so far, per kind: a later sheet draws again until its task is new,
  // for as long as the kind has new tasks to give.
  std::map<TTaskKind, std::set<std::string>> given_of_kind;
  for (const TTaskKind kind : kinds) {
    std::set<std::string>& given = given_of_kind[kind];
    for (int sheet = 1; sheet <= copies; ++sheet) {
      std::optional<TTask> chosen;
      for (std::uint64_t attempt = 0; attempt < FreshTaskAttempts && !chosen; ++attempt) {
        TTask task = Draw(kind, level, DrawSeed(request.Seed, kind, level, sheet, attempt));
        if (!given.contains(task.Statement)) chosen = std::move(task);
      }
      if (!chosen) chosen = Draw(kind, level, DrawSeed(request.Seed, kind, level, sheet, 0));
      given.insert(chosen->Statement);
      chosen->Level = level;
      chosen->Seed = request.Seed;
      chosen->Sheet = sheet;
      std::vector<TTask>& tasks = sheets[static_cast<std::size_t>(sheet - 1)];
      tasks.push_back(std::move(*chosen));
    }
  }
  // The tasks of a sheet stand in the order of the kinds asked for.
  for (auto& tasks : sheets)
    for (std::size_t i = 0; i < tasks.size(); ++i)
      tasks[i].Number = static_cast<int>(i + 1);
  return sheets;
}

}  // namespace korvalin
