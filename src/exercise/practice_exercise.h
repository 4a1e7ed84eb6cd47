#pragma once
// "Selbst rechnen": the Rechenweg of one word as an exercise. The same steps in the same order as
// the walk-through, but every number the student can compute is a field to fill in, with what it
// takes as an answer, the numbers that let a checker say what is wrong, and three hints. Every
// expected value is taken from the codes' traces (TraceEncode, TraceDecode); nothing here is
// computed in GF(31) beyond what a diagnosis needs. The numbers the task gives (the data or the
// received symbols, the sent word where the verdict asks about it) stay text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "code_kind.h"
#include "pipeline.h"
#include "walkthrough.h"

namespace korvalin {

enum class TAnswerKind : std::uint8_t {
  Exact,       // a whole number before any reduction: exactly that number
  Residue,     // a number modulo 31: any representative, shown reduced
  Character,   // a character of the alphabet: by letter or by its symbol 0..30
  SquareRoot,  // a root of Square modulo 31, or "keine"; both roots count
  Choice,      // one of a few answers in words (a case, a verdict)
};

// Dividend : Divisor in GF(31), the division whose quotient a field asks.
struct TFieldDivision {
  std::int32_t Dividend = 0;
  std::int32_t Divisor = 1;
};

// One summand of an exact sum, "4·7" with its value 28.
struct TSummand {
  std::u32string Text;
  std::int32_t Value = 0;
};

// One answer of a choice field: its words, other spellings that count as the same, and what
// would have to hold for it, said when it is chosen wrongly.
struct TChoice {
  std::u32string Words;
  std::vector<std::u32string> Aliases;
  std::u32string Why;
};

struct TPracticeField {
  std::string Key;        // names the traced number: "S2sum", "S2", "c0", "L", "p1", "fix0", ...
  std::u32string Symbol;  // as a formula writes it: "S₂"
  std::u32string Name;    // for screen readers: "S₂, Syndrom 2"
  std::u32string Prompt;  // the text before the input: "S₂ = 0²·7 + 1²·3 + ... ="
  TAnswerKind Kind = TAnswerKind::Residue;
  // Exact: the unreduced number; Residue and Character: 0..30; SquareRoot: the smaller root or
  // -1 for none; Choice: the index of the right choice.
  std::int32_t Expected = 0;
  // Fields of one group (the syndromes, the data sums, ...) are checked against each other: an
  // answer that belongs to a neighbour is named as such. 0: a group of its own.
  std::int32_t Group = 0;
  // Residue: the earlier field that asks the unreduced number this one reduces.
  std::optional<std::size_t> SumField;
  std::optional<TFieldDivision> Division;
  std::int32_t Square = 0;         // SquareRoot: the number whose root is asked
  std::vector<TSummand> Summands;  // Exact: the terms, for "a summand is missing"
  std::vector<TChoice> Choices;    // Choice
  std::u32string Rule;             // hint 1: the rule in words
  std::u32string Formula;          // hint 2: the formula with the numbers put in
  std::u32string Solution;         // hint 3: the answer
};

// A line of text or a field, in the order the step shows them.
struct TPracticeItem {
  std::u32string Text;
  std::optional<std::size_t> Field;
  // A text that would give earlier answers away (the sent word, from which the error positions
  // can be read) shows only once the fields before it are done: the first FieldsBefore fields.
  bool WhenReached = false;
  std::size_t FieldsBefore = 0;
};

struct TPracticeStep {
  std::u32string Heading;
  TTable Table;  // given numbers, shown before the items; may be empty
  std::vector<TPracticeItem> Items;
};

struct TPracticeExercise {
  TWalkKind Kind = TWalkKind::Encoding;
  std::size_t WordIndex = 0;
  std::size_t WordCount = 0;  // 0: no word to practise on
  std::u32string Title;
  std::vector<std::u32string> Context;
  std::vector<TPracticeStep> Steps;
  std::vector<TPracticeField> Fields;  // in the order the steps ask them
};

// The encoding of `data` (DataLength characters) with code `kind`: data sums, numerators,
// check symbols and their characters.
TPracticeExercise EncodingExercise(TCodeKind kind, std::u32string_view data);

// The decoding of `received` (CodeLength characters) with code `kind`: syndromes, then, where
// `decided` (the run has decoded the word), the case, the locator's branch, positions, error
// values, corrections and the verdict (against `sent` where it is known).
TPracticeExercise DecodingExercise(TCodeKind kind, std::u32string_view received,
                                   std::optional<std::u32string_view> sent, bool decided);

// The exercise of word `index` of `kind` in the pipeline's current texts, with title and
// context like BuildWalkthrough's; an index beyond the last word gives the last word, and a
// text without words or a shorter last piece gives an exercise without fields that says so.
TPracticeExercise PracticeExerciseOf(const TCodingPipeline& pipeline, TWalkKind kind,
                                     std::size_t index);

// Digits as sub- and superscript characters: Sub(12) = "₁₂", Sup(2) = "²".
std::u32string Sub(std::int64_t value);
std::u32string Sup(std::int64_t value);
// A number with a real minus sign.
std::u32string Num(std::int64_t value);

}  // namespace korvalin
