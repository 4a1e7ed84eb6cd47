/*
 * Finds, updates and searches the runs of characters that InAlphabet rejects, and words the hint
 * about their number. A caller scans a text once with OutsideAlphabetRuns, passes the same vector
 * to SpliceOutsideAlphabetRuns after a change and queries it with InOutsideAlphabetRun. Both of
 * these search by bisection, so the vector must stay ascending. The splice takes its new text as
 * UTF-16, so the runs it updates must count UTF-16 units too.
 */
#include "outside_alphabet.h"

#include <algorithm>
#include <iterator>

#include "gf31.h"

namespace korvalin {

namespace {

template <class Char>
std::vector<TTextRun> RunsOf(std::basic_string_view<Char> text) {
  std::vector<TTextRun> runs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (InAlphabet(static_cast<char32_t>(text[i]))) continue;
    // A run that ends exactly at i grows by one, so neighbouring characters never end up in two
    // runs.
    if (!runs.empty() && runs.back().End() == i) {
      ++runs.back().Length;
    } else {
      runs.push_back({i, 1});
    }
  }
  return runs;
}

// Appends `run` to `out`, joined to the last run when the two touch.
void Append(std::vector<TTextRun>& out, TTextRun run) {
  if (run.Length == 0) return;
  if (!out.empty() && out.back().End() == run.Start) {
    out.back().Length += run.Length;
  } else {
    out.push_back(run);
  }
}

}  // namespace

std::vector<TTextRun> OutsideAlphabetRuns(std::u32string_view text) {
  return RunsOf(text);
}

std::vector<TTextRun> OutsideAlphabetRuns(std::u16string_view text) {
  return RunsOf(text);
}

void SpliceOutsideAlphabetRuns(std::vector<TTextRun>& runs, std::size_t position,
                               std::size_t removed, std::u16string_view added) {
  const std::size_t end = position + removed;
  // The runs that the change touches: those that reach the changed place or start right behind
  // it, since the new characters may join them.
  const auto first =
      std::lower_bound(runs.begin(), runs.end(), position,
                       [](const TTextRun& run, std::size_t at) { return run.End() < at; });
  const auto behind = std::upper_bound(
      first, runs.end(), end, [](std::size_t at, const TTextRun& run) { return at < run.Start; });

  // Collects what replaces the touched runs: the rest before the change, the runs of `added`, the
  // rest behind it. With the run {2, 3}, replacing unit 3 by a letter of the alphabet gives {2, 1}
  // and {4, 1}; replacing it by an outside character lets Append join all three pieces into {2, 3}
  // again.
  std::vector<TTextRun> middle;
  if (first != behind && first->Start < position)
    Append(middle, {first->Start, position - first->Start});
  for (const TTextRun& run : RunsOf(added))
    Append(middle, {position + run.Start, run.Length});
  if (first != behind) {
    const TTextRun& last = *std::prev(behind);
    if (last.End() > end) Append(middle, {position + added.size(), last.End() - end});
  }

  // The runs behind move with the change's difference in length.
  for (auto run = behind; run != runs.end(); ++run)
    run->Start = run->Start - removed + added.size();
  // The shift above has to come first, because erasing invalidates `behind`. `middle` holds
  // copies, so it survives the erase.
  const auto at = runs.erase(first, behind);
  runs.insert(at, middle.begin(), middle.end());
}

bool InOutsideAlphabetRun(const std::vector<TTextRun>& runs, std::size_t position) {
  // Only the last run that starts at or before `position` can contain it. With the run {2, 3},
  // position 4 is inside and position 5, its End, is not.
  const auto run = std::upper_bound(runs.begin(), runs.end(), position,
                                    [](std::size_t at, const TTextRun& r) { return at < r.Start; });
  return run != runs.begin() && position < std::prev(run)->End();
}

std::size_t CountOutsideAlphabet(std::u32string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char32_t ch) { return !InAlphabet(ch); }));
}

std::u32string OutsideAlphabetCountHint(std::size_t count) {
  if (count == 0) return {};
  if (count == 1) return U"1 Zeichen au\u00dferhalb des Alphabets z\u00e4hlt wie ein Leerzeichen";
  const std::string digits = std::to_string(count);
  return std::u32string(digits.begin(), digits.end()) +
         U" Zeichen au\u00dferhalb des Alphabets z\u00e4hlen wie Leerzeichen";
}

}  // namespace korvalin
