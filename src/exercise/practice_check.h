#pragma once
// Checks one answer of a practice field and says what is wrong as precisely as the numbers allow:
// an answer that belongs to a neighbouring field, a remainder given where the number before the
// reduction is asked, a number off by a multiple of 31, a missing summand, a quotient whose
// product does not come back to the dividend, a wrong sign. A remainder counts in any
// representative and is shown reduced; a character counts by letter or by symbol number; a
// square root counts with either root.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice_exercise.h"

namespace korvalin {

enum class TAnswerVerdict : std::uint8_t {
  Right,
  Wrong,
  Unreadable,  // not an answer of the field's kind: no try is counted
};

struct TAnswerCheck {
  TAnswerVerdict Verdict = TAnswerVerdict::Unreadable;
  std::u32string Message;
  std::u32string Shown;  // Right: the answer as the field then shows it ("9" for 40)
};

// Checks `answer` for field `field` of `exercise`. `known[i]` tells whether the student has
// field i's value already (solved or shown), so that a diagnosis may build on it.
TAnswerCheck CheckAnswer(const TPracticeExercise& exercise, std::size_t field,
                         std::u32string_view answer, const std::vector<bool>& known);

// A whole number as a student types it: blanks around and between digit groups, "-", "+" and
// the real minus sign; nothing else. Empty where the text is not one.
std::optional<std::int64_t> ParseInteger(std::u32string_view text);

// What a character answer names: a symbol (from a letter, a sign, "Leerzeichen" or a number in
// 0..30), or a number outside 0..30.
struct TCharacterAnswer {
  std::optional<std::int32_t> Symbol;
  std::optional<std::int64_t> Number;  // a number given; also set for 0..30
  bool ByLetter = false;
};
std::optional<TCharacterAnswer> ParseCharacter(std::u32string_view text);

// The index of the choice that `text` names, by its words or one of its other spellings
// (letters compared without case, blanks collapsed).
std::optional<std::size_t> ParseChoice(const TPracticeField& field, std::u32string_view text);

// A character with its symbol as a field shows it: "J (9)", the blank as "␣ (30)".
std::u32string ShownSymbol(std::int32_t symbol);

}  // namespace korvalin
