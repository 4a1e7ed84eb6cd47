#pragma once
// One word's exercise as the student works on it: the answers given, the hints taken, which
// fields are solved and how, and the tally. A hint ladder per field: 1 the rule in words, 2 the
// formula with the numbers put in, 3 the answer, after which the field counts as shown, not as
// solved. The window only lays this out and passes the keys on.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice_check.h"
#include "practice_exercise.h"

namespace korvalin {

enum class TFieldStatus : std::uint8_t {
  Open,
  FirstTry,    // right at the first try, without a hint
  AfterTries,  // right after wrong tries, without a hint
  AfterHint,   // right after one or two hints
  Shown,       // the third hint gave the answer
};

struct TFieldState {
  TFieldStatus Status = TFieldStatus::Open;
  int WrongTries = 0;
  int Hints = 0;           // hints taken, 0..3
  std::u32string Shown;    // the answer as the field shows it once it is done
  std::u32string Message;  // what the last check or hint said
  bool Done() const { return Status != TFieldStatus::Open; }
};

struct TPracticeTally {
  int FirstTry = 0;
  int AfterTries = 0;
  int AfterHint = 0;
  int Shown = 0;
  int Open = 0;
  TPracticeTally& operator+=(const TPracticeTally& more);
  bool operator==(const TPracticeTally&) const = default;
};

// "4 auf Anhieb, 1 nach weiteren Versuchen, 2 mit Hinweis, 1 gezeigt, 9 offen".
std::u32string TallyText(const TPracticeTally& tally);

class TPracticeSheet {
 public:
  explicit TPracticeSheet(TPracticeExercise exercise);
  // A sheet for `exercise` that keeps what was done in `earlier` for every field both ask
  // alike (the same key, prompt and answer): the syndromes answered before "Decodieren" stay
  // answered when the decoding's further steps join them.
  TPracticeSheet(TPracticeExercise exercise, const TPracticeSheet& earlier);

  const TPracticeExercise& Exercise() const { return Exercise_; }
  const TFieldState& State(std::size_t field) const { return States_[field]; }
  std::size_t FieldCount() const { return Exercise_.Fields.size(); }

  // Checks `answer` for `field`; a right answer marks the field solved. A field that is done
  // already keeps its state and is not checked again.
  TAnswerCheck Answer(std::size_t field, std::u32string_view answer);

  // Takes the next hint of `field` and returns its text; the third marks the field as shown.
  // Nothing for a field that is done.
  std::optional<std::u32string> TakeHint(std::size_t field);
  // The hints taken for `field` so far, one a line, the first first.
  std::u32string HintsTaken(std::size_t field) const;
  // What the next hint of `field` gives and what it costs, before it is taken; empty when the
  // field is done.
  std::u32string NextHintOffer(std::size_t field) const;

  // The first open field after `field` (wrapping round), or none when every field is done.
  std::optional<std::size_t> NextOpen(std::size_t field) const;
  std::optional<std::size_t> FirstOpen() const;

  TPracticeTally Tally() const;

  // Whether `item` is shown now: always, or, for a text shown when reached, once the fields
  // before it are done.
  bool Shows(const TPracticeItem& item) const;

  // The exercise with its fields as they stand, for the clipboard and the printer.
  std::u32string PlainText() const;

 private:
  std::vector<bool> Known() const;

  TPracticeExercise Exercise_;
  std::vector<TFieldState> States_;
};

}  // namespace korvalin
