// Practice exercises over many words and error patterns of both codes: every field's expected
// value is the number the codes' traces hold, every traced number has its field, the right answer
// is accepted in each of its forms, and each diagnosis fires on the case it names.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "code_kind.h"
#include "practice_check.h"
#include "practice_exercise.h"
#include "practice_sheet.h"
#include "task_random.h"
#include "task_text.h"
#include "word_outcome.h"

namespace korvalin {
namespace {

// Builds random encoding and decoding exercises, answers them, and checks the expected values as
// well as the messages for wrong answers. TracedEncoding or TracedDecoding flattens a trace into a
// map from field key to number; CheckExercise compares that map with the fields in both directions
// and submits right answers, and CheckDiagnoses then submits chosen wrong ones. A wrong answer is
// skipped where another diagnosis could come first, so TCoverage notes which diagnoses were met,
// and the tests demand at the end that the expected ones occurred.
bool Contains(std::u32string_view text, std::u32string_view part) {
  return text.find(part) != std::u32string_view::npos;
}

std::u32string RandomData(TTaskRandom& random, std::size_t length) {
  std::u32string data;
  for (std::size_t i = 0; i < length; ++i)
    data += CharOf(static_cast<std::uint8_t>(random.Below(31)));
  return data;
}

// The word with `count` errors at different random positions, each of a random nonzero value.
std::u32string Damaged(TTaskRandom& random, std::u32string word, int count) {
  std::set<std::size_t> used;
  // Ends only if the word has at least count positions, since a position drawn twice is drawn
  // again.
  while (static_cast<int>(used.size()) < count) {
    const std::size_t pos = random.Below(word.size());
    if (!used.insert(pos).second) continue;
    // A value from 1 to 30 cannot leave the symbol as it was, so the word ends up different in
    // exactly count places.
    word[pos] = AddToSymbol(word[pos], static_cast<std::int32_t>(random.Between(1, 30)));
  }
  return word;
}

// The traced number that each field key names, taken from the traces directly.
std::map<std::string, std::int32_t> TracedDecoding(TCodeKind kind, const TDecodeTrace& trace,
                                                   std::u32string_view received,
                                                   std::optional<std::u32string_view> sent) {
  std::map<std::string, std::int32_t> values;
  for (const TWeightedSum& s : trace.Syndromes) {
    values["S" + std::to_string(s.Power) + "sum"] = s.Sum.Unreduced;
    values["S" + std::to_string(s.Power)] = s.Sum.Value;
  }
  const TLocatorTrace& t = trace.Locator;
  // Skips absent values, so these keys exist just when the decoder formed the number.
  // CheckExercise relies on this to notice a field that is missing or one too many.
  const auto put = [&values](const char* key, std::optional<std::int32_t> value) {
    if (value) values[key] = *value;
  };
  put("D", ValueOf(t.D));
  // The rows count from 1, while the choices of a field are indexed from 0.
  values["case"] = static_cast<std::int32_t>(DecisionRow(kind, trace.Report.Case)) - 1;
  if (t.OnePosition) {
    values["p"] = t.OnePosition->Quotient;
    // With a single error, S0 is the error value itself, so it is taken from the syndromes.
    values["e"] = trace.Report.Syndromes[0];
  }
  put("Lnum", ValueOf(t.LDividend));
  put("L", ValueOf(t.L));
  put("Mnum", ValueOf(t.MDividend));
  put("M", ValueOf(t.M));
  put("H", ValueOf(t.H));
  put("DeltaNum", ValueOf(t.DiscDividend));
  put("DeltaDen", ValueOf(t.DiscDivisor));
  // Branch B's Δ is the quotient itself; branch C adds S2 : S0 to it.
  if (trace.Report.Case == TDecoderCase::TwoErrorsC) {
    put("DeltaQuot", ValueOf(t.DiscQuotient));
    put("DeltaAdd", ValueOf(t.DiscAddend));
  }
  put("Delta", ValueOf(t.Disc));
  // −1 stands for a search that found no root, and RightAnswers turns it into the word for none.
  // Without a discriminant no root is asked for, so the key stays away.
  if (t.Disc) values["r"] = t.Root.value_or(-1);
  put("centre", ValueOf(t.Centre));
  put("psum", ValueOf(t.PositionSum));
  put("pprod", ValueOf(t.ProductDivisor));
  put("pquot", ValueOf(t.ProductQuotient));
  put("p1", ValueOf(t.Pos1));
  put("p2", ValueOf(t.Pos2));
  // A position outside the word ends the exercise before the error values, so their numbers are
  // left out whatever the trace holds.
  if (trace.Report.Verdict != TDecodeVerdict::LocationOutsideWord) {
    put("eNum", ValueOf(t.MagDividend));
    put("eDen", ValueOf(t.MagDivisor));
    put("e2", ValueOf(t.Mag2));
    put("e1", ValueOf(t.Mag1));
  }
  for (std::size_t i = 0; i < trace.Corrections.size(); ++i) {
    const TCorrectionStep& c = trace.Corrections[i];
    EXPECT_EQ(c.Corrected.Value, SymbolOf(trace.Corrected[c.Pos]));
    values["fix" + std::to_string(i)] = c.Corrected.Value;
  }
  const TWordOutcome outcome = ClassifyWord(kind, trace.Report, received, trace.Corrected, sent);
  // This is an index into the choices of the verdict field, and that list depends on sent. With
  // the sent word, 1 to 4 mean undetected, rightly corrected, wrongly corrected and not
  // correctable. Without it right and wrong cannot be told apart, so 1 means corrected and 2 not
  // correctable.
  std::int32_t verdict = 0;
  switch (outcome) {
    case TWordOutcome::ErrorFree:
      verdict = 0;
      break;
    case TWordOutcome::Undetected:
      verdict = 1;
      break;
    case TWordOutcome::Corrected:
      verdict = 1;
      break;
    case TWordOutcome::CorrectedRight:
      verdict = 2;
      break;
    case TWordOutcome::MiscorrectedToCodeWord:
    case TWordOutcome::MiscorrectedToNonCodeWord:
      verdict = 3;
      break;
    case TWordOutcome::NotCorrectable:
      verdict = sent ? 4 : 2;
      break;
    case TWordOutcome::NotDecoded:
      ADD_FAILURE() << "a decoded word";
      break;
  }
  values["verdict"] = verdict;
  return values;
}

std::map<std::string, std::int32_t> TracedEncoding(const TEncodeTrace& trace) {
  std::map<std::string, std::int32_t> values;
  for (const TWeightedSum& s : trace.DataSums) {
    values["T" + std::to_string(s.Power) + "sum"] = s.Sum.Unreduced;
    values["T" + std::to_string(s.Power)] = s.Sum.Value;
  }
  for (std::size_t k = 0; k < trace.Checks.size(); ++k) {
    const TCheckEquation& c = trace.Checks[k];
    // A numerator that is just one sum, or its negative, gets no field of its own. For the
    // single-error code c1 = −T1 is such a case, while c0 = T1 − T0 has a numerator to work out.
    const bool lone = c.Terms.size() == 1 && (c.Terms[0].Factor == 1 || c.Terms[0].Factor == -1);
    if (!lone) values["c" + std::to_string(k) + "num"] = c.Numerator.Unreduced;
    values["c" + std::to_string(k)] = c.Symbol.Quotient;
    // Read from the code word and not from the quotient, so that a wrong conversion between the
    // two would show.
    values["c" + std::to_string(k) + "char"] = SymbolOf(trace.CodeWord[k]);
  }
  return values;
}

// The right answer in the forms a student may give it.
std::vector<std::u32string> RightAnswers(const TPracticeField& f, TTaskRandom& random) {
  switch (f.Kind) {
    case TAnswerKind::Exact:
      return {Num(f.Expected)};
    case TAnswerKind::Residue: {
      // Any number with the same remainder counts as right, negative ones included. For 9 the
      // forms 40 and −22 must pass, and so must one up to 40 multiples of 31 away.
      const std::int64_t other = f.Expected + 31 * random.Between(-40, 40);
      return {Num(f.Expected), Num(f.Expected + 31), Num(f.Expected - 31), Num(other)};
    }
    case TAnswerKind::Character: {
      const char32_t ch = CharOf(static_cast<std::uint8_t>(f.Expected));
      // A blank would be invisible as an answer, so it is given as the open box sign.
      std::u32string letter(1, ch == U' ' ? U'\u2423' : ch);
      std::u32string lower = letter;
      if (ch >= U'A' && ch <= U'Z') lower[0] = ch - U'A' + U'a';
      return {Num(f.Expected), letter, lower};
    }
    case TAnswerKind::SquareRoot:
      if (f.Expected < 0) return {U"keine", U"Keine"};
      // The negative of a root is a root too, so 16 is accepted where 15 is expected, and so is
      // 46. For a root of 0 both forms are 0.
      return {Num(f.Expected), Num(Reduce31(-f.Expected)), Num(f.Expected + 31)};
    case TAnswerKind::Choice: {
      const TChoice& c = f.Choices[static_cast<std::size_t>(f.Expected)];
      std::vector<std::u32string> answers = {c.Words};
      answers.insert(answers.end(), c.Aliases.begin(), c.Aliases.end());
      return answers;
    }
  }
  return {};
}

// Seen over a run: which diagnoses fired, which cases and verdicts came up.
struct TCoverage {
  // Filled by CheckDiagnoses with a name for each diagnosis that was really provoked. Without it,
  // a guard that skipped its case for every word would leave the tests green.
  std::set<std::string> Diagnoses;
  std::set<std::int32_t> Cases;
  std::set<std::int32_t> Verdicts;
};

bool SiblingHas(const TPracticeExercise& ex, std::size_t field, std::int64_t value, bool reduced) {
  const TPracticeField& f = ex.Fields[field];
  // Group 0 means that a field has no neighbours to be confused with.
  if (f.Group == 0) return false;
  for (std::size_t i = 0; i < ex.Fields.size(); ++i) {
    const TPracticeField& o = ex.Fields[i];
    if (i == field || o.Group != f.Group || o.Kind != f.Kind) continue;
    // With reduced set, neighbours match by remainder: the value 64 hits one that expects 2. The %
    // 31 makes the 64-bit value small enough for the cast before Reduce31 brings it into 0 to 30.
    if (reduced ? o.Expected == Reduce31(static_cast<std::int32_t>(value % 31))
                : o.Expected == value)
      return true;
  }
  return false;
}

// Each diagnosis on its own case, where the case is not also another one that comes first.
void CheckDiagnoses(const TPracticeExercise& ex, TCoverage& seen) {
  // These tell CheckAnswer which fields count as already solved. Some messages may confirm an
  // earlier field, which is allowed only when that field is known.
  const std::vector<bool> none(ex.Fields.size(), false);
  const std::vector<bool> all(ex.Fields.size(), true);
  for (std::size_t i = 0; i < ex.Fields.size(); ++i) {
    const TPracticeField& f = ex.Fields[i];
    SCOPED_TRACE(f.Key);
    const auto check = [&](std::int64_t answer, const std::vector<bool>& known) {
      return CheckAnswer(ex, i, Num(answer), known);
    };
    // A neighbour's answer is named as such.
    for (std::size_t j = 0; j < ex.Fields.size(); ++j) {
      const TPracticeField& o = ex.Fields[j];
      // A neighbour with the same expected value would make the answer right, and choices are
      // answered in words, so neither can show this diagnosis.
      if (j == i || f.Group == 0 || o.Group != f.Group || o.Kind != f.Kind ||
          o.Expected == f.Expected || f.Kind == TAnswerKind::Choice)
        continue;
      // With two neighbours of one value, the first is named.
      bool earlier = false;
      for (std::size_t k = 0; k < j; ++k) {
        earlier = earlier || (k != i && ex.Fields[k].Group == f.Group &&
                              ex.Fields[k].Kind == f.Kind && ex.Fields[k].Expected == o.Expected);
      }
      if (earlier) continue;
      const TAnswerCheck c = CheckAnswer(ex, i, Num(o.Expected), none);
      EXPECT_EQ(c.Verdict, TAnswerVerdict::Wrong);
      EXPECT_TRUE(Contains(c.Message, o.Symbol + U", nicht ") &&
                  Contains(c.Message, U" " + f.Symbol + U"."))
          << Utf8(c.Message);
      seen.Diagnoses.insert("neighbour");
    }
    switch (f.Kind) {
      case TAnswerKind::Exact: {
        const std::int32_t e = f.Expected;
        const std::int32_t r = Reduce31(e);
        // The remainder is a wrong answer only where the number asked for lies outside 0 to 30.
        // For a sum of 133 the answer 9 has to be recognised as one step too far.
        if (r != e && !SiblingHas(ex, i, r, false)) {
          const TAnswerCheck c = check(r, none);
          EXPECT_TRUE(Contains(c.Message, U"schon der Rest")) << Utf8(c.Message);
          seen.Diagnoses.insert("remainder given");
        }
        // Two multiples of 31 too many. The result must not fall into 0 to 30, where it would be
        // the remainder and get the message above: −50 + 62 = 12 is −50 modulo 31.
        if (!SiblingHas(ex, i, e + 62, false) && (e + 62 < 0 || e + 62 > 30)) {
          const TAnswerCheck c = check(e + 62, none);
          EXPECT_TRUE(Contains(c.Message, U"Vielfaches von 31")) << Utf8(c.Message);
          seen.Diagnoses.insert("multiple");
        }
        for (const TSummand& s : f.Summands) {
          const std::int64_t missing = static_cast<std::int64_t>(e) - s.Value;
          // Leaving out a multiple of 31 keeps the remainder, so that answer would look like the
          // case above and not like a missing summand.
          if (s.Value % 31 == 0 || SiblingHas(ex, i, missing, false)) continue;
          bool earlier = false;  // a summand before with the same value fires first
          for (const TSummand& t : f.Summands) {
            if (&t == &s) break;
            // An earlier summand t may explain the same number in another way: left out itself,
            // counted twice (e + t) or with its sign turned (e − 2t). With t = 4 and s = 8, e − 8
            // is both s missing and t with the wrong sign.
            earlier = earlier || t.Value == s.Value || e + t.Value == missing ||
                      e - 2 * static_cast<std::int64_t>(t.Value) == missing;
          }
          if (earlier) continue;
          const TAnswerCheck c = check(missing, none);
          EXPECT_TRUE(Contains(c.Message, U"Summand fehlt: " + s.Text)) << Utf8(c.Message);
          seen.Diagnoses.insert("summand missing");
        }
        break;
      }
      case TAnswerKind::Residue: {
        // The next remainder is wrong for certain, and the % 31 keeps it in range by turning 31
        // into 0.
        const std::int32_t wrong = (f.Expected + 1) % 31;
        if (SiblingHas(ex, i, wrong, true)) break;
        const TAnswerCheck c = check(wrong, all);
        EXPECT_EQ(c.Verdict, TAnswerVerdict::Wrong);
        if (f.Division) {
          const std::int32_t n = Reduce31(f.Division->Dividend);
          const std::int32_t d = Reduce31(f.Division->Divisor);
          // The wrong number may by chance be what another mistake gives: the product, the bare
          // dividend or the division turned round. Those mistakes have their own messages. The
          // test of n keeps Divide31 from dividing by 0.
          const bool special = d != 1 && (wrong == Reduce31(n * d) || wrong == n ||
                                          (n != 0 && Divide31(d, n) == wrong));
          if (!special) {
            // The message proves the answer wrong by multiplying back. For 23 : 6 = 9 the wrong 10
            // gives 10 · 6 = 60 ≡ 29, which is not 23.
            const std::u32string product = Num(wrong) + U" \u00b7 " + Num(d) + U" = " +
                                           Num(static_cast<std::int64_t>(wrong) * d);
            EXPECT_TRUE(Contains(c.Message, U"Kein Vielfaches: " + product)) << Utf8(c.Message);
            EXPECT_TRUE(Contains(c.Message, U", nicht " + Num(n) + U".")) << Utf8(c.Message);
            seen.Diagnoses.insert("quotient");
          }
          // Multiplying in place of dividing turns 23 : 6 into 138 ≡ 14. With a divisor of 1, or
          // where the product happens to equal the quotient, there is no mistake to name.
          if (d != 1 && Reduce31(n * d) != f.Expected && !SiblingHas(ex, i, n * d, true)) {
            const TAnswerCheck m = check(Reduce31(n * d), none);
            EXPECT_TRUE(Contains(m.Message, U"malgenommen statt geteilt")) << Utf8(m.Message);
            seen.Diagnoses.insert("multiplied");
          }
        } else if (f.SumField) {
          // SumField is the index of the field that asks for the unreduced number. Since all
          // fields count as known in this check, the message may say that this number is right and
          // the remainder is not.
          const std::int32_t u = ex.Fields[*f.SumField].Expected;
          EXPECT_TRUE(Contains(
              c.Message, Num(u) + U" stimmt, aber " + Num(u) + U" mod 31 ist nicht " + Num(wrong)))
              << Utf8(c.Message);
          seen.Diagnoses.insert("right sum, wrong remainder");
          // Before the sum is known, no message may call it right.
          const TAnswerCheck early = check(wrong, none);
          EXPECT_FALSE(Contains(early.Message, U"stimmt, aber")) << Utf8(early.Message);
        }
        break;
      }
      case TAnswerKind::Character: {
        // A residue field accepts this number, but a character field does not: a symbol has to lie
        // in 0 to 30, so 40 is wrong where 9 is expected.
        const TAnswerCheck c = check(f.Expected + 31, none);
        EXPECT_EQ(c.Verdict, TAnswerVerdict::Wrong);
        EXPECT_TRUE(Contains(c.Message, U"noch nicht reduziert")) << Utf8(c.Message);
        seen.Diagnoses.insert("unreduced symbol");
        break;
      }
      case TAnswerKind::SquareRoot: {
        // The larger root solves the equation and is accepted, but the rest of the trace was
        // worked out with the smaller one. So the message names the smaller root, and Shown
        // replaces the answer with it.
        if (f.Expected > 0 && Reduce31(-f.Expected) != f.Expected) {
          const TAnswerCheck c = check(Reduce31(-f.Expected), none);
          EXPECT_EQ(c.Verdict, TAnswerVerdict::Right);
          EXPECT_TRUE(Contains(c.Message, U"kleinere, " + Num(f.Expected))) << Utf8(c.Message);
          EXPECT_EQ(c.Shown, Num(f.Expected));
          seen.Diagnoses.insert("larger root");
        }
        // A number that is no root is multiplied back.
        for (std::int32_t a = 0; a < 31; ++a) {
          // A square has at most two roots, so one of 0, 1 and 2 reaches the check. Where there is
          // no root at all, 0 does.
          if (Reduce31(a * a) == f.Square) continue;
          const TAnswerCheck c = check(a, none);
          EXPECT_EQ(c.Verdict, TAnswerVerdict::Wrong);
          EXPECT_TRUE(Contains(c.Message, U"Probe: " + Num(a) + U" \u00b7 " + Num(a)))
              << Utf8(c.Message);
          seen.Diagnoses.insert("no root");
          break;
        }
        break;
      }
      case TAnswerKind::Choice:
        for (std::size_t k = 0; k < f.Choices.size(); ++k) {
          if (static_cast<std::int32_t>(k) == f.Expected) continue;
          const TAnswerCheck c = CheckAnswer(ex, i, f.Choices[k].Words, none);
          EXPECT_EQ(c.Verdict, TAnswerVerdict::Wrong);
          // Each wrong choice carries its own reason, and the message has to bring the reason of
          // the one picked.
          EXPECT_TRUE(Contains(c.Message, f.Choices[k].Why)) << Utf8(c.Message);
          seen.Diagnoses.insert("choice");
        }
        break;
    }
  }
}

void CheckExercise(const TPracticeExercise& ex, const std::map<std::string, std::int32_t>& traced,
                   TTaskRandom& random, TCoverage& seen) {
  std::set<std::string> keys;
  for (std::size_t i = 0; i < ex.Fields.size(); ++i) {
    const TPracticeField& f = ex.Fields[i];
    SCOPED_TRACE(f.Key);
    ASSERT_TRUE(keys.insert(f.Key).second) << "one field per number";
    const auto it = traced.find(f.Key);
    ASSERT_NE(it, traced.end()) << "a field the trace has no number for";
    EXPECT_EQ(f.Expected, it->second);
    EXPECT_FALSE(f.Name.empty());
    EXPECT_FALSE(f.Rule.empty());
    EXPECT_FALSE(f.Formula.empty());
    EXPECT_FALSE(f.Solution.empty());
    for (const std::u32string& answer : RightAnswers(f, random)) {
      // Right answers must be accepted with no other field solved, so that the order in which a
      // student works does not matter.
      const TAnswerCheck c = CheckAnswer(ex, i, answer, std::vector<bool>(ex.Fields.size()));
      EXPECT_EQ(c.Verdict, TAnswerVerdict::Right) << Utf8(answer) << ": " << Utf8(c.Message);
    }
  }
  // The way back: the loop above finds fields without a traced number, and this one finds traced
  // numbers that the exercise does not ask for.
  for (const auto& [key, value] : traced)
    EXPECT_TRUE(keys.count(key)) << "no field for the traced number " << key;
  CheckDiagnoses(ex, seen);
}

class PracticeProperty : public ::testing::TestWithParam<TCodeKind> {};

TEST_P(PracticeProperty, EncodingFieldsAreTheTracedNumbers) {
  const TCodeKind kind = GetParam();
  // A fixed seed for each kind, so that a failing word comes up again in the next run.
  TTaskRandom random(20 + static_cast<int>(kind));
  TCoverage seen;
  for (int n = 0; n < 400; ++n) {
    const std::u32string data = RandomData(random, ShapeOf(kind).DataLength);
    const TEncodeTrace trace =
        WithCode(kind, [&data](const auto& code) { return code.TraceEncode(data); });
    CheckExercise(EncodingExercise(kind, data), TracedEncoding(trace), random, seen);
    // Stops at the first bad word, which would otherwise be buried under the failures of the words
    // after it.
    if (HasFailure()) return;
  }
  for (const char* diagnosis : {"neighbour", "remainder given", "multiple", "summand missing",
                                "right sum, wrong remainder", "unreduced symbol"})
    EXPECT_TRUE(seen.Diagnoses.count(diagnosis)) << diagnosis;
  // The check symbols of the double-error code are quotients with divisors 6 and 2. In the
  // single-error code they are the reduced numerators, so these two mistakes are not demanded
  // there.
  if (kind == TCodeKind::DoubleError) {
    EXPECT_TRUE(seen.Diagnoses.count("quotient"));
    EXPECT_TRUE(seen.Diagnoses.count("multiplied"));
  }
}

TEST_P(PracticeProperty, DecodingFieldsAreTheTracedNumbers) {
  const TCodeKind kind = GetParam();
  const TCodeShape& shape = ShapeOf(kind);
  TTaskRandom random(40 + static_cast<int>(kind));
  TCoverage seen;
  std::set<TDecoderCase> cases;
  std::set<std::int32_t> verdicts;
  for (int n = 0; n < 3000; ++n) {
    const std::u32string data = RandomData(random, shape.DataLength);
    const std::u32string sent =
        WithCode(kind, [&data](const auto& code) { return code.TraceEncode(data).CodeWord; });
    // Up to two errors more than the code can correct, so that wrong corrections and refusals come
    // up as well.
    const int errors = static_cast<int>(random.Below(shape.Capacity + 3));
    const std::u32string received = Damaged(random, sent, errors);
    const bool known = n % 5 != 0;  // a fifth without the sent word
    const std::optional<std::u32string_view> sent_word =
        known ? std::optional<std::u32string_view>(sent) : std::nullopt;
    const TDecodeTrace trace =
        WithCode(kind, [&received](const auto& code) { return code.TraceDecode(received); });
    const auto traced = TracedDecoding(kind, trace, received, sent_word);
    CheckExercise(DecodingExercise(kind, received, sent_word, true), traced, random, seen);
    if (HasFailure()) return;
    cases.insert(trace.Report.Case);
    // Verdicts of words without the sent word are shifted by 10, because the same index means
    // something else in their shorter list.
    verdicts.insert(traced.at("verdict") + (known ? 0 : 10));
  }
  // The run met every case of the code and every verdict.
  EXPECT_EQ(cases.size(), kind == TCodeKind::DoubleError ? 6u : 2u);
  // Index 1, errors that lead to another code word, is not demanded. In the double-error code it
  // cannot occur here: two code words differ in at least five places, and at most four errors are
  // made.
  for (const std::int32_t v : {0, 2, 3, 4, 10, 11, 12})
    EXPECT_TRUE(verdicts.count(v)) << v;
  for (const char* diagnosis :
       {"neighbour", "remainder given", "multiple", "summand missing", "right sum, wrong remainder",
        "unreduced symbol", "quotient", "choice"})
    EXPECT_TRUE(seen.Diagnoses.count(diagnosis)) << diagnosis;
  // The single-error code finds its position by one division and takes no square root, so these
  // are asked of the double-error code alone.
  if (kind == TCodeKind::DoubleError) {
    EXPECT_TRUE(seen.Diagnoses.count("larger root"));
    EXPECT_TRUE(seen.Diagnoses.count("no root"));
    EXPECT_TRUE(seen.Diagnoses.count("multiplied"));
  }
}

// The last argument gives the two runs readable names in place of an index.
INSTANTIATE_TEST_SUITE_P(BothCodes, PracticeProperty,
                         ::testing::Values(TCodeKind::SingleError, TCodeKind::DoubleError),
                         [](const auto& row) {
                           return row.param == TCodeKind::SingleError ? "SingleError"
                                                                      : "DoubleError";
                         });

// Before "Decodieren" the exercise stops after the syndromes, as the Rechenweg does.
TEST(Practice, UndecidedWordAsksOnlyTheSyndromes) {
  TTaskRandom random(7);
  const std::u32string data = RandomData(random, 8);
  const std::u32string sent = TRSC{}.TraceEncode(data).CodeWord;
  const TPracticeExercise ex =
      DecodingExercise(TCodeKind::DoubleError, Damaged(random, sent, 2), sent, false);
  // Four syndromes with two fields each: the unreduced sum and its remainder.
  ASSERT_EQ(ex.Fields.size(), 8u);
  for (const TPracticeField& f : ex.Fields)
    EXPECT_EQ(f.Key[0], 'S');
}

}  // namespace
}  // namespace korvalin
