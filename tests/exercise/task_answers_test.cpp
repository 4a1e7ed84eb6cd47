// For 1,000 seeds of every kind and level, each expected answer is computed again here, by the
// real codes and by plain arithmetic on the word the task gives, without the generator's path
// through the traces: parity sums written out, error patterns found by solving for them, squares
// tried one by one.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "codier.h"
#include "codier1.h"
#include "pipeline.h"
#include "task.h"
#include "task_checks.h"
#include "task_words.h"

namespace korvalin {
namespace {

using test::AnswerTo;
using test::Ascii;
using test::GivenWords;
using test::NumberAfter;
using test::NumberTo;
using test::OneTask;
using test::Sub;

// The tests that demand every position, case or verdict to occur rely on this many seeds; with far
// fewer, a rare case might be absent.
constexpr int Seeds = 1000;

// The % of C++ keeps the sign of the dividend, so a negative number is lifted into 0..30: −5 stays
// −5, then becomes 26.
std::int64_t Mod(std::int64_t a) {
  return ((a % 31) + 31) % 31;
}

std::int64_t Power(std::int64_t base, int exponent) {
  std::int64_t value = 1;  // 0^0 counts as 1, as in the parity relations
  // Reducing after every factor keeps the products small, so no exponent used here can overflow.
  for (int i = 0; i < exponent; ++i)
    value = Mod(value * base);
  return value;
}

// The inverse by Fermat: a^29 · a = a^30 ≡ 1 for a not 0.
std::int64_t Inverse(std::int64_t a) {
  // For a = 2 this is 2^29 ≡ 16, and 2 · 16 = 32 ≡ 1. Zero gives 0, which is no inverse, so
  // callers must pass something not divisible by 31.
  return Power(Mod(a), 29);
}

// S_k = sum over j of j^k · x_j, modulo 31, over a whole word.
std::int64_t ParitySum(std::u32string_view word, int k) {
  // Positions count from 0 at the first check character. That character has weight 1 in S0 and, as
  // 0^k = 0, no weight in the higher sums.
  std::int64_t sum = 0;
  for (std::size_t j = 0; j < word.size(); ++j)
    sum += Power(static_cast<std::int64_t>(j), k) * SymbolOf(word[j]);
  return Mod(sum);
}

// An error pattern that explains four syndromes: position -> error value.
using TPattern = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Every pattern of one or two errors inside a word of `length` whose syndromes are `s`, found by
// solving S0 = e1 + e2, S1 = p1·e1 + p2·e2 for each pair of positions and checking the rest.
std::vector<TPattern> ExplainingPatterns(const std::vector<std::int64_t>& s, int length) {
  // The patterns are tried out and not taken from the decoder's formulas, so a mistake there can't
  // hide in the expected values.
  std::vector<TPattern> found;
  // Compares the pattern with every syndrome given, also those used to solve for it; the remaining
  // ones are what rules a wrong pair of positions out.
  const auto fits = [&](const TPattern& pattern) {
    for (int k = 0; k < static_cast<int>(s.size()); ++k) {
      std::int64_t sum = 0;
      for (const auto& [p, e] : pattern)
        sum += Power(p, k) * e;
      if (Mod(sum) != s[static_cast<std::size_t>(k)]) return false;
    }
    return true;
  };
  // A single error has the value S0 itself, as its weight in S0 is 1. With S0 = 0 that value would
  // be 0, which is no error.
  for (int p = 0; p < length; ++p)
    if (s[0] != 0 && fits({{p, s[0]}})) found.push_back({{p, s[0]}});
  // Two syndromes are used up in solving for two error values, so nothing would be left to tell
  // the right pair of positions from the others.
  if (s.size() < 4) return found;
  // With p1 < p2 each pair is tried once, and p2 − p1 is never 0, so it has an inverse.
  for (int p1 = 0; p1 < length; ++p1) {
    for (int p2 = p1 + 1; p2 < length; ++p2) {
      // S1 − p1·S0 leaves (p2 − p1)·e2. For errors 5 at 3 and 17 at 9, S0 = 22 and S1 = 13: 13 −
      // 66 = −53 ≡ 9, the inverse of 6 is 26, and 9 · 26 = 234 ≡ 17. Then e1 = 22 − 17 = 5.
      const std::int64_t e2 = Mod((s[1] - p1 * s[0]) * Inverse(p2 - p1));
      const std::int64_t e1 = Mod(s[0] - e2);
      // If one value is 0 the pair is really a single error, which the loop above has already
      // listed.
      if (e1 != 0 && e2 != 0 && fits({{p1, e1}, {p2, e2}})) found.push_back({{p1, e1}, {p2, e2}});
    }
  }
  return found;
}

// An error value is what was added to the sent symbol, so it is subtracted here. Symbol 3 with
// error 5 goes back to −2 ≡ 29. The word is a copy; the caller's stays as received.
std::u32string Corrected(std::u32string word, const TPattern& pattern) {
  for (const auto& [p, e] : pattern) {
    const auto at = static_cast<std::size_t>(p);
    word[at] = CharOf(static_cast<std::uint8_t>(Mod(SymbolOf(word[at]) - e)));
  }
  return word;
}

template <class List>
bool Listed(const List& list, std::u32string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// The ASSERT in here leaves only this helper, not the test that calls it; gtest still marks the
// test as failed.
void ExpectWellFormed(const TTask& task) {
  EXPECT_FALSE(task.Working.empty()) << task.Statement;
  EXPECT_FALSE(task.Answers.empty()) << task.Statement;
  for (const TTaskAnswer& answer : task.Answers) {
    ASSERT_FALSE(answer.Value.empty()) << answer.Question;
    if (answer.Numeric) {
      // Digits only, so a numeric answer can't have a minus sign: it must be given as a
      // representative that is not negative.
      EXPECT_EQ(answer.Value.find_first_not_of("0123456789"), std::string::npos) << answer.Value;
    }
  }
}

std::vector<std::int64_t> Syndromes(std::u32string_view word, int count) {
  std::vector<std::int64_t> s;
  for (int k = 0; k < count; ++k)
    s.push_back(ParitySum(word, k));
  return s;
}

// The length of s decides how many answers are compared: two for the single-error code, four for
// the double-error code.
void ExpectSyndromes(const TTask& task, const std::vector<std::int64_t>& s) {
  for (int k = 0; k < static_cast<int>(s.size()); ++k)
    EXPECT_EQ(NumberTo(task, Sub("S", k)), s[static_cast<std::size_t>(k)]) << task.Statement;
}

TEST(TaskAnswers, CheckCharactersAreThoseOfTheCode) {
  for (int level = 1; level <= 3; ++level) {
    for (int seed = 0; seed < Seeds; ++seed) {
      const TTask task = OneTask(TTaskKind::Pruefzeichen, level, seed);
      ExpectWellFormed(task);
      const std::vector<std::u32string> given = GivenWords(task.Statement);
      ASSERT_EQ(given.size(), 1u) << task.Statement;
      const std::u32string& data = given[0];
      // Level 1 uses the single-error code with four data and two check characters; the higher
      // levels use eight data and four check characters.
      const bool single = level == 1;
      ASSERT_TRUE(single ? Listed(FourCharacterWords(), data)
                         : Listed(EightCharacterWords(), data));
      const std::u32string code_word = single ? TRSC1().Encode(data) : TRSC().Encode(data);
      const int checks = single ? 2 : 4;
      for (int k = 0; k < checks; ++k) {
        // T_k is the share of the data in S_k. Data character i stands at position i + checks,
        // behind the check characters, so with two checks the first one has weight 2 in T1.
        std::int64_t t = 0;
        for (std::size_t i = 0; i < data.size(); ++i)
          t += Power(static_cast<std::int64_t>(i) + checks, k) * SymbolOf(data[i]);
        EXPECT_EQ(NumberTo(task, Sub("T", k) + " mod 31"), Mod(t));
        // Check character k stands at position k of the code word.
        EXPECT_EQ(NumberTo(task, Sub("c", k)), SymbolOf(code_word[static_cast<std::size_t>(k)]));
      }
      // The check characters asked make the word pass every parity relation.
      std::u32string checked = data;
      // Each character goes in at the front, so the loop runs downwards to leave c0 first.
      for (int k = checks - 1; k >= 0; --k)
        checked.insert(checked.begin(),
                       CharOf(static_cast<std::uint8_t>(NumberTo(task, Sub("c", k)))));
      for (int k = 0; k < checks; ++k)
        EXPECT_EQ(ParitySum(checked, k), 0) << Ascii(checked);
    }
  }
}

TEST(TaskAnswers, OneErrorIsFoundWhereItIs) {
  for (int level = 1; level <= 3; ++level) {
    // Collected over all seeds of a level, to show at the end that the errors reach every position
    // they should.
    std::set<std::int64_t> positions;
    for (int seed = 0; seed < Seeds; ++seed) {
      const TTask task = OneTask(TTaskKind::Einfehler, level, seed);
      ExpectWellFormed(task);
      const std::vector<std::u32string> given = GivenWords(task.Statement);
      ASSERT_EQ(given.size(), 1u) << task.Statement;
      const std::u32string& received = given[0];
      ASSERT_EQ(received.size(), 6u);
      const std::vector<std::int64_t> s = Syndromes(received, 2);
      ExpectSyndromes(task, s);
      // Exactly one character changed explains the syndromes.
      std::vector<TPattern> patterns;
      // An error of value S0 at p gives S1 = p·S0. With S0 = 5 and S1 = 15 that is p = 3. For S0
      // not 0 two positions below 31 can't both fit, so the list has at most one entry, and none
      // if the position would lie outside the word.
      for (int p = 0; p < 6; ++p)
        if (s[0] != 0 && Mod(p * s[0]) == s[1]) patterns.push_back({{p, s[0]}});
      ASSERT_EQ(patterns.size(), 1u) << task.Statement;
      const auto [position, value] = patterns[0][0];
      positions.insert(position);
      EXPECT_EQ(NumberTo(task, "Stelle des Fehlers"), position);
      EXPECT_EQ(NumberTo(task, "Fehlerwert"), value);
      // The two check characters come first and are cut off.
      const std::u32string data = Corrected(received, patterns[0]).substr(2);
      EXPECT_TRUE(Listed(FourCharacterWords(), data)) << Ascii(data);
      EXPECT_EQ(AnswerTo(task, "Datenwort"), Ascii(data));
      TRSC1 rs;
      EXPECT_EQ(rs.Decode(received), data);
      if (level == 1) {
        // Positions 0 and 1 are the check characters, so the data starts at 2.
        EXPECT_GE(position, 2) << "level 1 damages a data character";
      }
    }
    // Level 1 damages every data position, level 2 every position of the word.
    EXPECT_EQ(positions.size(), level == 1 ? 4u : 6u) << "level " << level;
  }
}

// The values of a two-error branch against the two errors found by solving: L and M are the sum
// and minus the product of the positions, H half of L, and Δ the square of half their distance.
void ExpectTwoErrorValues(const TTask& task, const std::vector<std::int64_t>& s,
                          const TPattern& pattern) {
  // The pattern lists the smaller position first, but the task may number its two errors either
  // way round. Positions are therefore compared as sets, and each error value is matched to its
  // position.
  const auto [q1, f1] = pattern[0];
  const auto [q2, f2] = pattern[1];
  const std::int64_t p1 = NumberTo(task, Sub("p", 1));
  const std::int64_t p2 = NumberTo(task, Sub("p", 2));
  EXPECT_EQ(std::set<std::int64_t>({p1, p2}), std::set<std::int64_t>({q1, q2}));
  EXPECT_EQ(NumberTo(task, Sub("e", 1)), p1 == q1 ? f1 : f2);
  EXPECT_EQ(NumberTo(task, Sub("e", 2)), p2 == q2 ? f2 : f1);
  // D, L, M and H are checked only where the task asks for them, as not every case of the working
  // needs them.
  if (AnswerTo(task, "D")) {
    EXPECT_EQ(NumberTo(task, "D"), Mod(s[1] * s[1] - s[0] * s[2]));
  }
  if (AnswerTo(task, "L")) {
    EXPECT_EQ(NumberTo(task, "L"), Mod(q1 + q2));
    EXPECT_EQ(NumberTo(task, "M"), Mod(-q1 * q2));
    // Compared doubled, so that no halving modulo 31 is needed: for positions 3 and 9, L = 12, M =
    // −27 ≡ 4 and H = 6.
    EXPECT_EQ(Mod(2 * NumberTo(task, "H")), Mod(q1 + q2));
  }
  // The positions are H ± half. For 3 and 9: −6 · 16 = −96 ≡ 28, whose square 784 ≡ 9 is Δ. The
  // roots of 9 are 28 and 31 − 28 = 3, the smaller is 3, and 6 ± 3 gives the positions back.
  const std::int64_t half = Mod((q1 - q2) * Inverse(2));
  EXPECT_EQ(NumberTo(task, "\xCE\x94 (Diskriminante)"), Mod(half * half));
  // The two positions differ, so half is not 0 and a root exists; the answer here must be a number
  // and not the word for none.
  EXPECT_EQ(std::stoll(*AnswerTo(task, "r (kleinere Wurzel oder \xE2\x80\x9Ekeine\xE2\x80\x9C)")),
            std::min(half, 31 - half));
}

TEST(TaskAnswers, TwoErrorsAreFoundInTheCaseOfTheLevel) {
  for (int level = 1; level <= 2; ++level) {
    std::set<std::string> cases;
    for (int seed = 0; seed < Seeds; ++seed) {
      const TTask task = OneTask(TTaskKind::Zweifehler, level, seed);
      ExpectWellFormed(task);
      const std::vector<std::u32string> given = GivenWords(task.Statement);
      ASSERT_EQ(given.size(), 1u) << task.Statement;
      const std::u32string& received = given[0];
      ASSERT_EQ(received.size(), 12u);
      const std::vector<std::int64_t> s = Syndromes(received, 4);
      ExpectSyndromes(task, s);
      const std::vector<TPattern> patterns = ExplainingPatterns(s, 12);
      ASSERT_EQ(patterns.size(), 1u) << task.Statement;
      // Exactly one explanation, and it has two errors: the task's answer is then the only one
      // possible.
      ASSERT_EQ(patterns[0].size(), 2u) << task.Statement;
      // S0 is looked at first. Both can't be 0 with two errors: S0 = 0 means e2 = −e1, and then S1
      // = (p1 − p2)·e1 is not 0.
      const std::string kase = s[0] == 0 ? "B" : s[1] == 0 ? "C" : "A";
      cases.insert(kase);
      EXPECT_EQ(AnswerTo(task, "Fall (A, B oder C)"), kase);
      ExpectTwoErrorValues(task, s, patterns[0]);
      const std::u32string data = Corrected(received, patterns[0]).substr(4);
      EXPECT_TRUE(Listed(EightCharacterWords(), data)) << Ascii(data);
      EXPECT_EQ(AnswerTo(task, "Datenwort"), Ascii(data));
      TRSC rs;
      EXPECT_EQ(rs.Decode(received), data);
      // The decoder is new for each task, so its count shows that this word was repaired as a
      // double error.
      EXPECT_EQ(rs.Counts().DoubleCorrections, 1);
    }
    // Compares the whole set: level 1 must give nothing but A, level 2 both B and C and no A.
    EXPECT_EQ(cases, (level == 1 ? std::set<std::string>{"A"} : std::set<std::string>{"B", "C"}));
  }
}

TEST(TaskAnswers, ThreeErrorsAreMiscorrectedOrRejectedAsTheDecoderDoes) {
  std::set<std::string> seen;
  for (int seed = 0; seed < Seeds; ++seed) {
    const TTask task = OneTask(TTaskKind::Zweifehler, 3, seed);
    ExpectWellFormed(task);
    const std::vector<std::u32string> given = GivenWords(task.Statement);
    ASSERT_EQ(given.size(), 2u) << task.Statement;
    const std::u32string& data = given[0];
    const std::u32string& received = given[1];
    ASSERT_TRUE(Listed(EightCharacterWords(), data));
    const std::u32string sent = TRSC().Encode(data);
    // Both words are compared by symbol, to make sure that the task really damages three
    // characters, one more than the code can repair.
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < sent.size(); ++i)
      wrong += SymbolOf(sent[i]) != SymbolOf(received[i]) ? 1 : 0;
    ASSERT_EQ(wrong, 3u) << task.Statement;

    const std::vector<std::int64_t> s = Syndromes(received, 4);
    ExpectSyndromes(task, s);
    // D is 0 for a single error e at p, since then S1² = (p·e)² = e · p²·e = S0·S2.
    const std::int64_t d = Mod(s[1] * s[1] - s[0] * s[2]);
    // Row by S0, S1, then S2 or D. For example S0 = 4, S1 = 0, S2 = 0 is row 3, and S0 = 4, S1 =
    // 8, S2 = 16 has D = 64 − 64 = 0, so row 5.
    const std::int64_t row = s[0] == 0   ? (s[1] == 0 ? 1 : 2)
                             : s[1] == 0 ? (s[2] == 0 ? 3 : 4)
                                         : (d == 0 ? 5 : 6);
    EXPECT_EQ(NumberTo(task, "Zeile der Entscheidungstabelle"), row);

    // Where one or two errors explain the syndromes, the decoder makes exactly that correction.
    // It also corrects one error from rows 3 and 5 of the decision table without looking at S3;
    // the word it makes then fails a parity check.
    const std::vector<TPattern> patterns = ExplainingPatterns(s, 12);
    // Two code words differ in at least five places, so no received word lies within two changes
    // of both.
    ASSERT_LE(patterns.size(), 1u);
    TRSC rs;
    const std::u32string output = rs.Decode(received);
    const TDecodeCounts counts = rs.Counts();
    const std::optional<std::string> verdict =
        AnswerTo(task, "Ergebnis (falsch oder unkorrigierbar)");
    ASSERT_TRUE(verdict.has_value()) << task.Statement;
    // Verdicts and, further down, reasons go into the same set, which is checked after the last
    // seed.
    seen.insert(*verdict);
    if (!patterns.empty()) {
      const std::u32string decoded = Corrected(received, patterns[0]).substr(4);
      // The sent word is three changes away and this one at most two, so it is a different code
      // word and carries different data.
      EXPECT_NE(decoded, data);
      EXPECT_EQ(output, decoded);
      EXPECT_EQ(NumberTo(task, "Wie viele Zeichen \xC3\xA4ndert der Decoder?"),
                static_cast<std::int64_t>(patterns[0].size()));
      if (patterns[0].size() == 2) ExpectTwoErrorValues(task, s, patterns[0]);
    }
    // One correction of either sort means the decoder gave out a word as repaired. With three
    // errors that word is wrong.
    if (counts.SingleCorrections + counts.DoubleCorrections == 1) {
      EXPECT_EQ(*verdict, "falsch");
      EXPECT_EQ(AnswerTo(task, "Datenwort nach dem Decoder"), Ascii(output));
      EXPECT_EQ(NumberTo(task, "Wie viele Zeichen \xC3\xA4ndert der Decoder?"),
                counts.DoubleCorrections == 1 ? 2 : 1);
      if (patterns.empty()) {
        EXPECT_TRUE(row == 3 || row == 5) << task.Statement;
        EXPECT_EQ(counts.SingleCorrections, 1);
        // Encoding the output gives the true code word for that data. Had the single correction
        // reached a code word, it would differ from the received word in one place only.
        const std::u32string word = TRSC().Encode(output);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < 12; ++i)
          differing += SymbolOf(word[i]) != SymbolOf(received[i]) ? 1 : 0;
        EXPECT_GT(differing, 1u) << "the word made is no code word one change away";
      }
      // What follows concerns words the decoder gave up on.
      continue;
    }
    EXPECT_TRUE(patterns.empty()) << task.Statement;
    EXPECT_EQ(*verdict, "unkorrigierbar");
    EXPECT_EQ(counts.Uncorrectable, 1);
    // An uncorrectable word is passed on as received, without its four check characters.
    EXPECT_EQ(output, received.substr(4));
    ASSERT_TRUE(AnswerTo(task, "Grund (Wurzel, Stelle oder gleich)").has_value());
    const std::string reason = *AnswerTo(task, "Grund (Wurzel, Stelle oder gleich)");
    seen.insert(reason);
    const std::optional<std::string> root =
        AnswerTo(task, "r (kleinere Wurzel oder \xE2\x80\x9Ekeine\xE2\x80\x9C)");
    if (reason == "Wurzel") {
      ASSERT_EQ(root, "keine");
      const std::int64_t disc = NumberTo(task, "\xCE\x94 (Diskriminante)");
      // All 31 squares are tried, so the claim that no root exists doesn't rest on the generator's
      // own table.
      for (std::int64_t x = 0; x < 31; ++x)
        EXPECT_NE(Mod(x * x), disc);
    } else if (reason == "Stelle") {
      // A position the task doesn't ask for counts as 0. That lies inside the word, so it can't
      // satisfy the check below by itself.
      const std::int64_t p1 = AnswerTo(task, Sub("p", 1)) ? NumberTo(task, Sub("p", 1)) : 0;
      const std::int64_t p2 = AnswerTo(task, Sub("p", 2)) ? NumberTo(task, Sub("p", 2)) : 0;
      const std::int64_t p =
          AnswerTo(task, "Fehlerstelle p") ? NumberTo(task, "Fehlerstelle p") : 0;
      // The word has positions 0 to 11; a computed position from 12 to 30 shows that the two-error
      // assumption fails.
      EXPECT_TRUE(p1 >= 12 || p2 >= 12 || p >= 12) << task.Statement;
    } else {
      EXPECT_EQ(reason, "gleich");
      // With Δ = 0 both roots coincide and so do the positions, which can't be two errors.
      EXPECT_EQ(NumberTo(task, Sub("p", 1)), NumberTo(task, Sub("p", 2)));
    }
  }
  EXPECT_TRUE(seen.contains("falsch") && seen.contains("unkorrigierbar")) << "both outcomes occur";
  // The third reason is accepted above but not required to turn up.
  EXPECT_TRUE(seen.contains("Wurzel") && seen.contains("Stelle")) << "both common reasons occur";
}

TEST(TaskAnswers, BurstsSpreadOverTheWordsAsTheInterleavingDoes) {
  for (int level = 1; level <= 3; ++level) {
    std::set<std::string> verdicts;
    for (int seed = 0; seed < Seeds; ++seed) {
      const TTask task = OneTask(TTaskKind::Buendel, level, seed);
      ExpectWellFormed(task);
      const std::vector<std::u32string> given = GivenWords(task.Statement);
      ASSERT_EQ(given.size(), 1u) << task.Statement;
      const std::u32string& text = given[0];
      const TCodeKind code = level == 1 ? TCodeKind::SingleError : TCodeKind::DoubleError;
      const TCodeShape& shape = ShapeOf(code);
      EXPECT_EQ(task.CodeName, Ascii(shape.Name));
      const std::int64_t first = NumberAfter(task.Statement, "Zeichen ");
      const std::int64_t last = NumberAfter(task.Statement, " bis ");
      EXPECT_EQ(NumberAfter(task.Statement, "nge "), last - first + 1);
      // Division rounded up: a last, partly filled block needs a code word of its own. With eight
      // data characters per word, 17 characters make (17 + 7) / 8 = 3 words.
      const auto words =
          static_cast<std::int64_t>((text.size() + shape.DataLength - 1) / shape.DataLength);
      EXPECT_EQ(NumberTo(task, "Anzahl der Codew\xC3\xB6rter"), words);
      ASSERT_GE(first, 1);
      // The burst has to end inside the interleaved text, which is as long as all code words
      // together.
      ASSERT_LE(last, words * static_cast<std::int64_t>(shape.CodeLength));
      std::int64_t most = 0;
      for (std::int64_t k = 0; k < words; ++k) {
        // Character t of the interleaved text is character (t-1) / words of word (t-1) mod words.
        std::int64_t hits = 0;
        // With three words and a burst from 4 to 10, t − 1 runs from 3 to 9: word 0 is hit by 3, 6
        // and 9, the other two words twice each.
        for (std::int64_t t = first; t <= last; ++t)
          hits += (t - 1) % words == k ? 1 : 0;
        most = std::max(most, hits);
        EXPECT_EQ(NumberTo(task, "Falsche Zeichen in Codewort " + std::to_string(k + 1)), hits);
      }
      // The worst-hit word decides. In a burst with hits 3, 2 and 2 one word exceeds a capacity of
      // 2, so the answer is no.
      const bool sure = most <= static_cast<std::int64_t>(shape.Capacity);
      const std::string verdict = *AnswerTo(task, "Sicher repariert? (ja oder nein)");
      verdicts.insert(verdict);
      EXPECT_EQ(verdict, sure ? "ja" : "nein");
      // Beyond the capacity a repair is not promised, though it isn't ruled out either, so there
      // is nothing to run the pipeline for.
      if (!sure) continue;
      // A burst that the answer calls repaired is repaired by the real pipeline, whatever the
      // overtyped characters are.
      TCodingPipeline pipeline;
      // The order matters: two steps bring the text to its interleaved form, the damage is put in
      // there, and two more steps undo the interleaving and decode.
      pipeline.Start(code == TCodeKind::DoubleError);
      pipeline.SetInputText(text);
      pipeline.Step();
      pipeline.Step();
      std::u32string interleaved = pipeline.InterleavedText();
      for (std::int64_t t = first; t <= last; ++t) {
        char32_t& ch = interleaved[static_cast<std::size_t>(t - 1)];
        // A question mark gets another character, so that every place in the burst really changes.
        ch = ch == U'?' ? U'!' : U'?';
      }
      pipeline.SetInterleavedText(interleaved);
      pipeline.Step();
      pipeline.Step();
      EXPECT_EQ(pipeline.OutputText(), text) << task.Statement;
    }
    // Each level must produce both verdicts, or one side of the comparison above would go
    // untested.
    EXPECT_EQ(verdicts, (std::set<std::string>{"ja", "nein"})) << "level " << level;
  }
}

TEST(TaskAnswers, FieldArithmeticHoldsWhenMultipliedBack) {
  for (int level = 1; level <= 3; ++level) {
    std::set<std::string> roots;
    for (int seed = 0; seed < Seeds; ++seed) {
      const TTask task = OneTask(TTaskKind::Gf31, level, seed);
      ExpectWellFormed(task);
      EXPECT_EQ(task.Answers.size(), 2u);
      EXPECT_EQ(task.NeedsSquares, level >= 2);
      for (const TTaskAnswer& answer : task.Answers) {
        // "a : b" or "1 : a (das Inverse von a)": the quotient times the divisor gives the
        // dividend back.
        if (answer.Question.find(" : ") != std::string::npos) {
          // stoll reads the leading number and stops at the blank, so "12 : 5" gives 12 here.
          const std::int64_t a = std::stoll(answer.Question);
          const std::int64_t b = NumberAfter(answer.Question, " : ");
          ASSERT_TRUE(answer.Numeric);
          const std::int64_t q = std::stoll(answer.Value);
          EXPECT_LE(q, 30);
          // For 12 : 5 the quotient is 21, as 5 · 21 = 105 ≡ 12. The dividend is compared
          // unreduced, so the task must state it within 0..30.
          EXPECT_EQ(Mod(q * b), a) << answer.Question << " = " << answer.Value;
          // With a divisor of 0 and a dividend of 0 any quotient would pass the line above, so the
          // divisor is checked separately.
          EXPECT_NE(Mod(b), 0);
          continue;
        }
        const std::int64_t a = NumberAfter(answer.Question, "Wurzel aus ");
        std::optional<std::int64_t> smallest;
        // Counting down lets the last hit win, which is the smallest root: for 9 first 28 is
        // stored, then 3 replaces it.
        for (std::int64_t x = 30; x >= 0; --x)
          if (Mod(x * x) == a) smallest = x;
        EXPECT_EQ(answer.Value, smallest ? std::to_string(*smallest) : "keine") << a;
        // Just two labels are stored, so a size of 2 below means that both outcomes occurred.
        roots.insert(smallest ? "Wurzel" : "keine");
      }
    }
    if (level >= 2) {
      EXPECT_EQ(roots.size(), 2u) << "squares and non-squares both occur";
    }
  }
}

// Whether `value` stands in `text` as a whole token: not inside a longer number or word.
bool HoldsToken(const std::string& text, const std::string& value) {
  // The cast is needed: isalnum is undefined for negative values, and the bytes of UTF-8 text can
  // be negative as char.
  const auto inner = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
  // Goes on to later occurrences when one fails: in "17 = 7" the 7 inside 17 is passed over and
  // the second one counts. The value must not be empty, as its first and last characters are read.
  for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + 1)) {
    // A boundary matters only where the value itself begins with a letter or digit; next to a sign
    // there is no longer word to be part of.
    const bool starts = at == 0 || !inner(text[at - 1]) || !inner(value.front());
    const std::size_t end = at + value.size();
    const bool ends = end == text.size() || !inner(text[end]) || !inner(value.back());
    if (starts && ends) return true;
  }
  return false;
}

// Both sides of the comparison are lowered, so a word that opens a sentence in the working still
// matches the answer.
std::string Lowered(std::string text) {
  for (char& ch : text)
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// The solution sheet shows the working: every answer the task asks stands in it.
TEST(TaskAnswers, TheWorkingShowsEveryAnswer) {
  for (const TTaskKind kind : AllTaskKinds) {
    for (int level = 1; level <= 3; ++level) {
      for (int seed = 0; seed < 200; ++seed) {
        const TTask task = OneTask(kind, level, seed);
        // The line breaks keep the end of one line from joining the start of the next into one
        // token.
        std::string working;
        for (const std::string& line : task.Working)
          working += line + "\n";
        for (const TTaskAnswer& answer : task.Answers) {
          // The Rechenweg shows a blank of a word as an open box.
          std::string boxed;
          // The blank becomes the three UTF-8 bytes of the open box, which is why strings and not
          // characters are appended.
          for (const char ch : answer.Value)
            boxed += ch == ' ' ? std::string("\xE2\x90\xA3") : std::string(1, ch);
          EXPECT_TRUE(HoldsToken(Lowered(working), Lowered(boxed)))
              << answer.Question << " = " << answer.Value << " in:\n"
              << working;
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvalin
