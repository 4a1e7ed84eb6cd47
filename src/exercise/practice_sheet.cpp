/*
 * Keeps one state per exercise field and changes it as answers and hints come in; the tally, the
 * plain text and the search for open fields are all read from those states. States_ runs parallel
 * to Exercise_.Fields, so one index serves both. After construction, Answer and TakeHint change a
 * state, and both leave a field alone once its status has left Open. They index without a bounds
 * check, so the caller must pass an index below FieldCount().
 */
#include "practice_sheet.h"

#include <utility>

namespace korvalin {

// Adds count by count; a new count needs a line here as well as in TallyText and Tally().
TPracticeTally& TPracticeTally::operator+=(const TPracticeTally& more) {
  FirstTry += more.FirstTry;
  AfterTries += more.AfterTries;
  AfterHint += more.AfterHint;
  Shown += more.Shown;
  Open += more.Open;
  return *this;
}

std::u32string TallyText(const TPracticeTally& tally) {
  return Num(tally.FirstTry) + U" auf Anhieb, " + Num(tally.AfterTries) +
         U" nach weiteren Versuchen, " + Num(tally.AfterHint) + U" mit Hinweis, " +
         Num(tally.Shown) + U" gezeigt, " + Num(tally.Open) + U" offen";
}

// Exercise_ is declared before States_ and so is initialised first; the size has to come from the
// member, because the parameter has been moved from by then.
TPracticeSheet::TPracticeSheet(TPracticeExercise exercise)
    : Exercise_(std::move(exercise)), States_(Exercise_.Fields.size()) {}

// Starts with open states, then copies the whole state of the first matching earlier field, so the
// wrong tries and hints of a still open field carry over too.
TPracticeSheet::TPracticeSheet(TPracticeExercise exercise, const TPracticeSheet& earlier)
    : TPracticeSheet(std::move(exercise)) {
  const std::vector<TPracticeField>& before = earlier.Exercise_.Fields;
  for (std::size_t i = 0; i < Exercise_.Fields.size(); ++i) {
    const TPracticeField& field = Exercise_.Fields[i];
    for (std::size_t j = 0; j < before.size(); ++j) {
      // The index may differ between the two exercises, so fields are matched by content; one
      // whose expected value has changed starts open again.
      if (before[j].Key == field.Key && before[j].Prompt == field.Prompt &&
          before[j].Expected == field.Expected && before[j].Kind == field.Kind) {
        States_[i] = earlier.States_[j];
        break;
      }
    }
  }
}

// Fields given away by the third hint count as known too, since Done() is true for any status but
// Open.
std::vector<bool> TPracticeSheet::Known() const {
  std::vector<bool> known(States_.size());
  for (std::size_t i = 0; i < States_.size(); ++i)
    known[i] = States_[i].Done();
  return known;
}

TAnswerCheck TPracticeSheet::Answer(std::size_t field, std::u32string_view answer) {
  TFieldState& state = States_[field];
  // A field that the third hint has shown also reports Right here, but its status stays Shown, so
  // typing the answer afterwards does not improve the tally.
  if (state.Done()) return {TAnswerVerdict::Right, state.Message, state.Shown};
  TAnswerCheck check = CheckAnswer(Exercise_, field, answer, Known());
  state.Message = check.Message;
  switch (check.Verdict) {
    case TAnswerVerdict::Right:
      // Hints outrank wrong tries: one hint and two wrong tries give AfterHint, while two wrong
      // tries alone give AfterTries.
      state.Status = state.Hints > 0        ? TFieldStatus::AfterHint
                     : state.WrongTries > 0 ? TFieldStatus::AfterTries
                                            : TFieldStatus::FirstTry;
      state.Shown = check.Shown;
      break;
    case TAnswerVerdict::Wrong:
      ++state.WrongTries;
      break;
    // Input that cannot be read is not a wrong try, so the field can still end as FirstTry.
    case TAnswerVerdict::Unreadable:
      break;
  }
  return check;
}

namespace {

std::u32string HintText(const TPracticeField& f, int level) {
  switch (level) {
    case 1:
      return U"Hinweis 1, die Regel: " + f.Rule;
    case 2:
      return U"Hinweis 2, die Formel mit den Zahlen: " + f.Formula;
    default:
      return U"L\u00f6sung: " + f.Solution;
  }
}

}  // namespace

std::optional<std::u32string> TPracticeSheet::TakeHint(std::size_t field) {
  TFieldState& state = States_[field];
  if (state.Done()) return std::nullopt;
  const TPracticeField& f = Exercise_.Fields[field];
  ++state.Hints;
  // Hints cannot go past 3: this branch sets the status to Shown, and the Done() test above then
  // turns the next call away.
  if (state.Hints == 3) {
    state.Status = TFieldStatus::Shown;
    switch (f.Kind) {
      case TAnswerKind::Exact:
      case TAnswerKind::Residue:
        state.Shown = Num(f.Expected);
        break;
      case TAnswerKind::Character:
        state.Shown = ShownSymbol(f.Expected);
        break;
      case TAnswerKind::SquareRoot:
        // A negative Expected stands for "no root".
        state.Shown = f.Expected < 0 ? U"keine" : Num(f.Expected);
        break;
      case TAnswerKind::Choice:
        // For a choice, Expected is an index into Choices and must lie within it.
        state.Shown = f.Choices[static_cast<std::size_t>(f.Expected)].Words;
        break;
    }
  }
  return HintText(f, state.Hints);
}

std::u32string TPracticeSheet::HintsTaken(std::size_t field) const {
  std::u32string text;
  // The texts are rebuilt from the number of hints: with Hints at 2 this gives levels 1 and 2 with
  // a line break between them.
  for (int level = 1; level <= States_[field].Hints; ++level)
    text += (level > 1 ? U"\n" : U"") + HintText(Exercise_.Fields[field], level);
  return text;
}

std::u32string TPracticeSheet::NextHintOffer(std::size_t field) const {
  const TFieldState& state = States_[field];
  if (state.Done()) return {};
  // Hints is 0, 1 or 2 here, because a third hint would have made the field done; the default is
  // therefore the offer of the solution.
  switch (state.Hints) {
    case 0:
      return U"Hinweis 1 von 3: die Regel. Kostet: das Feld z\u00e4hlt dann als \u201emit "
             U"Hinweis\u201c statt \u201eauf Anhieb\u201c.";
    case 1:
      return U"Hinweis 2 von 3: die Formel mit den Zahlen. Kostet: z\u00e4hlt weiter als \u201emit "
             U"Hinweis\u201c.";
    default:
      return U"Hinweis 3 von 3: die L\u00f6sung. Kostet: das Feld z\u00e4hlt dann als "
             U"\u201egezeigt\u201c, nicht als gel\u00f6st.";
  }
}

std::optional<std::size_t> TPracticeSheet::NextOpen(std::size_t field) const {
  const std::size_t n = States_.size();
  // Step n comes back to the field itself, so it is returned when it alone is open. With n = 4 and
  // field = 2 the order is 3, 0, 1, 2. With n = 0 the loop does not run and the modulo is not
  // reached.
  for (std::size_t step = 1; step <= n; ++step) {
    const std::size_t i = (field + step) % n;
    if (!States_[i].Done()) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> TPracticeSheet::FirstOpen() const {
  if (States_.empty()) return std::nullopt;
  // Starting from the last field makes the search wrap to index 0 first: with 5 fields, (4 + 1) %
  // 5 = 0.
  return NextOpen(States_.size() - 1);
}

TPracticeTally TPracticeSheet::Tally() const {
  TPracticeTally tally;
  for (const TFieldState& state : States_) {
    switch (state.Status) {
      case TFieldStatus::Open:
        ++tally.Open;
        break;
      case TFieldStatus::FirstTry:
        ++tally.FirstTry;
        break;
      case TFieldStatus::AfterTries:
        ++tally.AfterTries;
        break;
      case TFieldStatus::AfterHint:
        ++tally.AfterHint;
        break;
      case TFieldStatus::Shown:
        ++tally.Shown;
        break;
    }
  }
  return tally;
}

bool TPracticeSheet::Shows(const TPracticeItem& item) const {
  if (!item.WhenReached) return true;
  for (std::size_t i = 0; i < item.FieldsBefore && i < States_.size(); ++i) {
    if (!States_[i].Done()) return false;
  }
  return true;
}

namespace {

std::u32string StatusWords(TFieldStatus status) {
  switch (status) {
    case TFieldStatus::Open:
      return U"offen";
    case TFieldStatus::FirstTry:
      return U"richtig";
    case TFieldStatus::AfterTries:
      return U"richtig nach weiteren Versuchen";
    case TFieldStatus::AfterHint:
      return U"richtig mit Hinweis";
    case TFieldStatus::Shown:
      return U"gezeigt";
  }
  return {};
}

}  // namespace

std::u32string TPracticeSheet::PlainText() const {
  std::u32string text = Exercise_.Title + U"\n";
  for (const std::u32string& line : Exercise_.Context)
    text += line + U"\n";
  for (const TPracticeStep& step : Exercise_.Steps) {
    text += U"\n" + step.Heading + U"\n";
    text += TableText(step.Table);
    for (const TPracticeItem& item : step.Items) {
      // Shows() holds back texts alone; a field is printed even when those before it are open.
      if (!item.Field) {
        if (Shows(item)) text += item.Text + U"\n";
        continue;
      }
      const TPracticeField& f = Exercise_.Fields[*item.Field];
      const TFieldState& state = States_[*item.Field];
      text += f.Prompt + U" [" + (state.Done() ? U" " + state.Shown + U" " : U"__________") +
              U"] (" + StatusWords(state.Status) + U")\n";
    }
  }
  if (!States_.empty()) text += U"\nDieses Wort: " + TallyText(Tally()) + U"\n";
  return text;
}

}  // namespace korvalin
