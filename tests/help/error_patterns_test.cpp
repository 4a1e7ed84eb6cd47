// The counts of error patterns that the help states (statistik.html): checked against what can
// be known without the decoder, so that a slip in the enumeration cannot pass unseen.

#include "error_patterns.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace korvalin {
namespace {

constexpr std::int64_t Choose(std::int64_t n, std::int64_t k) {
  std::int64_t result = 1;
  for (std::int64_t i = 1; i <= k; ++i)
    result = result * (n - k + i) / i;
  return result;
}

constexpr std::int64_t Power(std::int64_t base, int exponent) {
  std::int64_t result = 1;
  for (int i = 0; i < exponent; ++i)
    result *= base;
  return result;
}

// Up to t errors every pattern comes back right.
TEST(ErrorPatterns, EveryPatternUpToTheCapacityIsCorrected) {
  for (const auto& [two, errors, n] :
       {std::tuple{false, 1, 6}, std::tuple{true, 1, 12}, std::tuple{true, 2, 12}}) {
    const TPatternCounts c = CountPatterns(two, errors);
    EXPECT_EQ(c.All, Choose(n, errors) * Power(30, errors));
    EXPECT_EQ(c.Right, c.All) << two << " " << errors;
  }
}

// One error more: nothing comes back right, and the unseen patterns are exactly those whose
// leading syndromes vanish. For two errors e1 + e2 ≡ 0 leaves one choice of e2 per e1; for three
// errors S0 ≡ S1 ≡ 0 leaves a line of solutions, 30 per choice of positions.
TEST(ErrorPatterns, OneErrorMoreIsNeverRightAndTheUnseenAreCountedExactly) {
  const TPatternCounts single = CountPatterns(false, 2);
  EXPECT_EQ(single.All, Choose(6, 2) * 900);
  EXPECT_EQ(single.Right, 0);
  EXPECT_EQ(single.Unseen, Choose(6, 2) * 30);
  EXPECT_EQ(single.Flagged + single.Wrong1 + single.Unseen, single.All);

  const TPatternCounts two = CountPatterns(true, 3);
  EXPECT_EQ(two.All, Choose(12, 3) * Power(30, 3));
  EXPECT_EQ(two.Right, 0);
  EXPECT_EQ(two.Unseen, Choose(12, 3) * 30);
}

// A correction of two errors, and any correction of the single-error code, ends in a code word
// at distance d from the one sent: it changes exactly the right characters that complete the
// errors to d. The one-error row of the double-error code does not look at S3: its change fits
// three syndromes, so errors and change make a word of the code with three checks (distance 4).
TEST(ErrorPatterns, MiscorrectionsSpoilRightCharacters) {
  const TPatternCounts single = CountPatterns(false, 2);
  EXPECT_EQ(single.Codeword, single.Wrong1);
  EXPECT_EQ(single.Spoiled1Min, 1);
  EXPECT_EQ(single.Spoiled1Max, 1);

  const TPatternCounts two = CountPatterns(true, 3);
  EXPECT_GT(two.Wrong2, 0);
  EXPECT_GT(two.Wrong1, 0);
  EXPECT_EQ(two.Codeword, two.Wrong2);
  EXPECT_EQ(two.Spoiled2Min, 2);
  EXPECT_EQ(two.Spoiled2Max, 2);
  EXPECT_EQ(two.Spoiled1Min, 1);
  EXPECT_EQ(two.Spoiled1Max, 1);
}

TEST(ErrorPatterns, RefusesWhatWouldTakeTooLong) {
  EXPECT_THROW(CountPatterns(true, 4), std::invalid_argument);
  EXPECT_THROW(CountPatterns(true, 0), std::invalid_argument);
}

}  // namespace
}  // namespace korvalin
