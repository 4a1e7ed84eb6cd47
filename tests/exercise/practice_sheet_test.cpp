// One word's exercise as a student works on it: representatives, the hint ladder and its costs,
// the tally, and the text for the clipboard with the fields as they stand.

#include "practice_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "code_kind.h"

namespace korvalin {
namespace {

// An empty part counts as contained, so a negative check made with an empty string fails instead
// of passing unnoticed.
bool Contains(std::u32string_view text, std::u32string_view part) {
  return text.find(part) != std::u32string_view::npos;
}

// EXPECT, not ASSERT, because gtest's ASSERT macros can't stand in a function that returns a
// value. For an unknown key the test is marked failed and the result is Fields.size(), which is no
// valid index.
std::size_t FieldOf(const TPracticeExercise& ex, std::string_view key) {
  const auto it = std::find_if(ex.Fields.begin(), ex.Fields.end(),
                               [key](const TPracticeField& f) { return f.Key == key; });
  EXPECT_NE(it, ex.Fields.end()) << key;
  return static_cast<std::size_t>(it - ex.Fields.begin());
}

// "HALLO WELT" as data of the double-error code, received with two errors.
TPracticeSheet DamagedWordSheet() {
  // Eight data characters behind four check characters. A code word's parity sums are all 0, so
  // the syndromes come from the errors alone: 5 at position 3 and 17 at position 9 give S0 = 22,
  // S1 = 15 + 153 ≡ 13, S2 ≡ 27 and S3 ≡ 4 modulo 31.
  const std::u32string sent = TRSC{}.TraceEncode(U"HALLO WE").CodeWord;
  std::u32string received = sent;
  received[3] = AddToSymbol(received[3], 5);
  received[9] = AddToSymbol(received[9], 17);
  return TPracticeSheet(DecodingExercise(TCodeKind::DoubleError, received, sent, true));
}

TEST(PracticeSheet, AnyRepresentativeCountsAndIsShownReduced) {
  TPracticeSheet sheet = DamagedWordSheet();
  const std::size_t s2 = FieldOf(sheet.Exercise(), "S2");
  const std::int32_t e = sheet.Exercise().Fields[s2].Expected;
  // With S2 = 27 the answer typed is 58. It is accepted, but the sheet keeps and shows 27.
  const TAnswerCheck up = sheet.Answer(s2, Num(e + 31));
  EXPECT_EQ(up.Verdict, TAnswerVerdict::Right);
  EXPECT_EQ(up.Shown, Num(e));
  EXPECT_EQ(up.Message, U"Richtig: " + Num(e + 31) + U" \u2261 " + Num(e) + U" (mod 31).");
  // Another representative costs nothing: the field still counts as solved at the first attempt.
  EXPECT_EQ(sheet.State(s2).Status, TFieldStatus::FirstTry);
  // −1 for 30 and the real minus sign.
  const std::size_t s3 = FieldOf(sheet.Exercise(), "S3");
  const std::int32_t e3 = sheet.Exercise().Fields[s3].Expected;
  // The answer is e3 − 31, congruent to e3 whatever e3 is, 0 included. With S3 = 4 it is −27.
  EXPECT_EQ(sheet.Answer(s3, U"\u2212" + Num(31 - e3)).Verdict, TAnswerVerdict::Right);
}

TEST(PracticeSheet, WrongTriesAndUnreadableAnswers) {
  TPracticeSheet sheet = DamagedWordSheet();
  const std::size_t s0 = FieldOf(sheet.Exercise(), "S0sum");
  const std::int32_t e = sheet.Exercise().Fields[s0].Expected;
  // Text that can't be read as a number is answered with its own verdict and must not use up a
  // try.
  EXPECT_EQ(sheet.Answer(s0, U"zwölf").Verdict, TAnswerVerdict::Unreadable);
  EXPECT_EQ(sheet.State(s0).WrongTries, 0);
  // e + 1 is never congruent to e modulo 31, so this is wrong under every representative. The
  // field stays open for another try.
  EXPECT_EQ(sheet.Answer(s0, Num(e + 1)).Verdict, TAnswerVerdict::Wrong);
  EXPECT_EQ(sheet.State(s0).Status, TFieldStatus::Open);
  EXPECT_EQ(sheet.Answer(s0, Num(e)).Verdict, TAnswerVerdict::Right);
  // The earlier wrong try is remembered, so the right answer no longer earns FirstTry.
  EXPECT_EQ(sheet.State(s0).Status, TFieldStatus::AfterTries);
  // A solved field is not checked again.
  EXPECT_EQ(sheet.Answer(s0, U"0").Verdict, TAnswerVerdict::Right);
  EXPECT_EQ(sheet.State(s0).Status, TFieldStatus::AfterTries);
}

TEST(PracticeSheet, HintLadderWithItsCosts) {
  TPracticeSheet sheet = DamagedWordSheet();
  const std::size_t l = FieldOf(sheet.Exercise(), "L");
  const TPracticeField& f = sheet.Exercise().Fields[l];
  // Asking for the offer doesn't move the ladder: both calls here describe step 1, and only
  // TakeHint goes on to the next step.
  EXPECT_TRUE(Contains(sheet.NextHintOffer(l), U"Hinweis 1 von 3"));
  EXPECT_TRUE(Contains(sheet.NextHintOffer(l), U"mit Hinweis"));
  EXPECT_EQ(*sheet.TakeHint(l), U"Hinweis 1, die Regel: " + f.Rule);
  EXPECT_TRUE(Contains(sheet.NextHintOffer(l), U"Hinweis 2 von 3"));
  EXPECT_EQ(*sheet.TakeHint(l), U"Hinweis 2, die Formel mit den Zahlen: " + f.Formula);
  // L comes from a division in the field, so its Division must be set. The formula has to name the
  // inverse of the very divisor used.
  EXPECT_TRUE(Contains(f.Formula, U"Das Inverse von " + Num(f.Division->Divisor)));
  EXPECT_TRUE(Contains(sheet.NextHintOffer(l), U"gezeigt"));
  // Two hints leave the field open for an answer. The third gives the solution, which closes the
  // field and fills in the expected value.
  EXPECT_EQ(sheet.State(l).Status, TFieldStatus::Open);
  EXPECT_EQ(*sheet.TakeHint(l), U"L\u00f6sung: " + f.Solution);
  EXPECT_EQ(sheet.State(l).Status, TFieldStatus::Shown);
  EXPECT_EQ(sheet.State(l).Shown, Num(f.Expected));
  // The hints taken are kept in order, one per line, with the same wording TakeHint returned.
  EXPECT_EQ(sheet.HintsTaken(l), U"Hinweis 1, die Regel: " + f.Rule +
                                     U"\nHinweis 2, die Formel mit den Zahlen: " + f.Formula +
                                     U"\nL\u00f6sung: " + f.Solution);
  // The ladder has three steps. After the last one there is no further hint and the offer is an
  // empty text.
  EXPECT_FALSE(sheet.TakeHint(l).has_value());
  EXPECT_TRUE(sheet.NextHintOffer(l).empty());
  // One hint, then the right answer: solved with a hint.
  const std::size_t h = FieldOf(sheet.Exercise(), "H");
  // The answer that follows is right at once, yet the hint outweighs that: the status is
  // AfterHint, not FirstTry.
  sheet.TakeHint(h);
  sheet.Answer(h, Num(sheet.Exercise().Fields[h].Expected));
  EXPECT_EQ(sheet.State(h).Status, TFieldStatus::AfterHint);
}

TEST(PracticeSheet, TallyCountsEveryField) {
  TPracticeSheet sheet = DamagedWordSheet();
  const int n = static_cast<int>(sheet.FieldCount());
  // The order of the counts is first try, after tries, with hint, shown, open. An untouched sheet
  // has every field in the last one.
  EXPECT_EQ(sheet.Tally(), (TPracticeTally{0, 0, 0, 0, n}));
  // Builds the answer a student would give. For a choice field Expected is an index into Choices,
  // and the answer is the words of that choice.
  const auto expected = [&](std::size_t i) {
    const TPracticeField& f = sheet.Exercise().Fields[i];
    return f.Kind == TAnswerKind::Choice ? f.Choices[static_cast<std::size_t>(f.Expected)].Words
                                         : Num(f.Expected);
  };
  // Fields 0 to 3 are each finished in a different way, so that each count except the open one
  // becomes exactly 1.
  sheet.Answer(0, expected(0));
  // 99999 is 24 modulo 31. Where any representative counts, this is a wrong try only while field 1
  // expects something other than 24.
  sheet.Answer(1, U"99999");
  sheet.Answer(1, expected(1));
  sheet.TakeHint(2);
  sheet.Answer(2, expected(2));
  for (int i = 0; i < 3; ++i)
    sheet.TakeHint(3);
  EXPECT_EQ(sheet.Tally(), (TPracticeTally{1, 1, 1, 1, n - 4}));
  EXPECT_EQ(TallyText(sheet.Tally()),
            U"1 auf Anhieb, 1 nach weiteren Versuchen, 1 mit Hinweis, "
            U"1 gezeigt, " +
                Num(n - 4) + U" offen");
  // Fields 0 to 3 are done, the shown one included, so the search from 0 and the search from the
  // start both reach 4.
  EXPECT_EQ(sheet.NextOpen(0), std::optional<std::size_t>(4));
  EXPECT_EQ(sheet.FirstOpen(), std::optional<std::size_t>(4));
  TPracticeTally session{2, 0, 0, 0, 0};
  // Adding works count by count, the open fields too: 2 + 1 = 3 at the first try and 0 + (n − 4)
  // open.
  session += sheet.Tally();
  EXPECT_EQ(session, (TPracticeTally{3, 1, 1, 1, n - 4}));
}

TEST(PracticeSheet, PlainTextGivesTheFieldsAsTheyStand) {
  TPracticeSheet sheet = DamagedWordSheet();
  const std::size_t s1 = FieldOf(sheet.Exercise(), "S1");
  const std::int32_t e = sheet.Exercise().Fields[s1].Expected;
  // With S1 = 13 this types 75. The text below must hold the reduced 13, not what was typed.
  sheet.Answer(s1, Num(e + 62));
  const std::u32string text = sheet.PlainText();
  EXPECT_TRUE(
      Contains(text, sheet.Exercise().Fields[s1].Prompt + U" [ " + Num(e) + U" ] (richtig)"));
  EXPECT_TRUE(Contains(text, U"[__________] (offen)"));
  EXPECT_TRUE(Contains(text, U"Dieses Wort: 1 auf Anhieb"));
  // No solution of an open field is in the text.
  for (std::size_t i = 0; i < sheet.FieldCount(); ++i) {
    if (i != s1) {
      // A field with an empty Solution would fail here, since an empty text is found in every
      // text.
      EXPECT_FALSE(Contains(text, sheet.Exercise().Fields[i].Solution));
    }
  }
}

// Answered before "Decodieren", the syndromes stay answered when the further steps join them.
TEST(PracticeSheet, KeepsWhatWasDoneWhenTheWordGainsSteps) {
  const std::u32string sent = TRSC{}.TraceEncode(U"HALLO WE").CodeWord;
  std::u32string received = sent;
  received[3] = AddToSymbol(received[3], 5);
  // One error this time, and false as the last argument: the exercise has the syndromes but not
  // yet the later steps.
  TPracticeSheet before(DecodingExercise(TCodeKind::DoubleError, received, sent, false));
  const std::size_t s1 = FieldOf(before.Exercise(), "S1");
  before.Answer(s1, Num(before.Exercise().Fields[s1].Expected));
  // Hinted but not answered, so S2 carries a hint over while it stays open.
  before.TakeHint(FieldOf(before.Exercise(), "S2"));
  const TPracticeSheet after(DecodingExercise(TCodeKind::DoubleError, received, sent, true),
                             before);
  ASSERT_GT(after.FieldCount(), before.FieldCount());
  // The index is looked up again by key in the new exercise, because added steps may shift the
  // fields.
  EXPECT_EQ(after.State(FieldOf(after.Exercise(), "S1")).Status, TFieldStatus::FirstTry);
  EXPECT_EQ(after.State(FieldOf(after.Exercise(), "S2")).Hints, 1);
  EXPECT_EQ(after.Tally().FirstTry, 1);
  EXPECT_EQ(after.Tally().Open, static_cast<int>(after.FieldCount()) - 1);
  // Another word keeps nothing.
  received[5] = AddToSymbol(received[5], 1);
  // The sent word is the same as before; the changed received word alone makes this another
  // exercise.
  const TPracticeSheet other(DecodingExercise(TCodeKind::DoubleError, received, sent, true),
                             before);
  EXPECT_EQ(other.State(FieldOf(other.Exercise(), "S1")).Status, TFieldStatus::Open);
}

// The sent word would show where the errors are: it comes with the verdict, once every field
// before the verdict is done.
TEST(PracticeSheet, TheSentWordShowsOnlyAtTheVerdict) {
  TPracticeSheet sheet = DamagedWordSheet();
  const std::u32string sent = U"Gesendet wurde \u201e";
  const std::size_t verdict = FieldOf(sheet.Exercise(), "verdict");
  // The loop below finishes every field before the verdict, which works only if the verdict is the
  // last field.
  ASSERT_EQ(verdict + 1, sheet.FieldCount());
  for (std::size_t i = 0; i < verdict; ++i) {
    // Checked before field i is finished, so in the last round a single field still holds the
    // sentence back.
    EXPECT_FALSE(Contains(sheet.PlainText(), sent)) << i;
    sheet.TakeHint(i);
    sheet.TakeHint(i);
    sheet.TakeHint(i);
  }
  // The verdict field itself is still open here: the sentence waits for the fields before it, not
  // for the verdict's answer.
  EXPECT_TRUE(Contains(sheet.PlainText(), sent));
}

TEST(PracticeCheck, ReadsAnswersAsStudentsTypeThem) {
  // Blanks are dropped inside the number as well as around it, so grouped digits can be read.
  EXPECT_EQ(ParseInteger(U" 1 234 "), 1234);
  EXPECT_EQ(ParseInteger(U"\u2212 7"), -7);
  EXPECT_EQ(ParseInteger(U"-7"), -7);
  EXPECT_EQ(ParseInteger(U"+7"), 7);
  EXPECT_FALSE(ParseInteger(U"7a").has_value());
  EXPECT_FALSE(ParseInteger(U"").has_value());
  EXPECT_FALSE(ParseInteger(U"-").has_value());
  // Thirteen digits exceed the 32-bit range. The result is no value rather than a wrapped number.
  EXPECT_FALSE(ParseInteger(U"1234567890123").has_value());
  EXPECT_EQ(ParseCharacter(U"j")->Symbol, 9);
  EXPECT_EQ(ParseCharacter(U"?")->Symbol, 28);
  EXPECT_EQ(ParseCharacter(U"Leerzeichen")->Symbol, 30);
  // A lone blank is an answer, symbol 30, and so must not be trimmed away to nothing.
  EXPECT_EQ(ParseCharacter(U" ")->Symbol, 30);
  EXPECT_EQ(ParseCharacter(U"30")->Symbol, 30);
  // Two levels of failure: 40 is read as a number but names no symbol, as symbols end at 30, while
  // "JA" can't be read as one character at all.
  EXPECT_FALSE(ParseCharacter(U"40")->Symbol.has_value());
  EXPECT_FALSE(ParseCharacter(U"JA").has_value());
  EXPECT_EQ(ShownSymbol(9), U"J (9)");
  EXPECT_EQ(ShownSymbol(30), U"\u2423 (30)");
}

}  // namespace
}  // namespace korvalin
