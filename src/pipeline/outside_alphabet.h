#pragma once
// Characters outside the alphabet: only pasting brings them into a text, and they travel through
// every stage unchanged, while the codes count each of them as the blank's symbol. The window
// marks them where they stand and counts them once per run.
//
// A text's runs of such characters can be found in code points or in UTF-16 units alike: a
// character beyond the Basic Multilingual Plane is outside the alphabet, and so are both of its
// halves.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

// Characters [Start, Start + Length) of a text, 0-based.
struct TTextRun {
  std::size_t Start = 0;
  std::size_t Length = 0;
  std::size_t End() const { return Start + Length; }
  bool operator==(const TTextRun&) const = default;
};

// The runs of characters outside the alphabet, ascending, each as long as it goes: two runs
// never touch.
std::vector<TTextRun> OutsideAlphabetRuns(std::u32string_view text);
std::vector<TTextRun> OutsideAlphabetRuns(std::u16string_view text);

// Brings the runs of a text up to date after `removed` units at `position` were replaced by
// `added`, at a cost that grows with the change and the number of runs behind it, never with the
// length of the text. `runs` must be the runs of the text before the change, and `position` +
// `removed` must lie within that text.
void SpliceOutsideAlphabetRuns(std::vector<TTextRun>& runs, std::size_t position,
                               std::size_t removed, std::u16string_view added);

// Whether unit `position` lies in one of `runs` (a binary search).
bool InOutsideAlphabetRun(const std::vector<TTextRun>& runs, std::size_t position);

// The number of characters outside the alphabet in `text`.
std::size_t CountOutsideAlphabet(std::u32string_view text);

// What a character outside the alphabet does in the codes, for the tooltip over its mark.
inline constexpr std::u32string_view OutsideAlphabetNote =
    U"z\u00e4hlt in den Pr\u00fcfzeichen wie ein Leerzeichen";

// The hint after an encoding that took `count` characters outside the alphabet ("3 Zeichen
// außerhalb des Alphabets zählen wie Leerzeichen"); empty for none.
std::u32string OutsideAlphabetCountHint(std::size_t count);

}  // namespace korvalin
