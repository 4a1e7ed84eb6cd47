// The screening decoder (DecodeText, which computes the syndromes of a block of words at once and
// sends only the words with a nonzero syndrome through the decoder) against the word-by-word
// reference (DecodeTextWordByWord): on random runs with 0 to 5 errors per word and runs of every
// length modulo the block size, both codes must give the same characters, the same counters and
// the same report for every word.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bulk_syndromes.h"
#include "codier.h"
#include "codier1.h"
#include "test_words.h"

namespace korvalin {
namespace {

using detail::BlockWords;
using testing::Printable;

template <class Code>
class ScreenedDecoding : public ::testing::Test {};

using Codes = ::testing::Types<TRSC1, TRSC>;
TYPED_TEST_SUITE(ScreenedDecoding, Codes);

// Alphabet characters and code points outside it (copied unchanged when they are data, read as
// the blank's symbol in the sums).
const std::u32string Pool =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZ ,.?!abcxyz09\n\t\u00E4\u00DF\u05D0\U0001F600";

char32_t RandomChar(std::mt19937& rng) {
  return Pool[std::uniform_int_distribution<std::size_t>(0, Pool.size() - 1)(rng)];
}

// `words` code words of random data, each damaged at 0 to 5 distinct positions. A damaged
// character gets its symbol raised by 1..30 or is replaced by a random character, which may have
// the same symbol (a change the decoder cannot see). `clean_share` of the words stay undamaged
// besides those drawn with 0 errors, so that some blocks are clean throughout.
template <class Code>
std::u32string RandomRun(std::mt19937& rng, std::size_t words, double clean_share) {
  constexpr std::size_t n = Code::CodeLength;
  std::u32string data(words * Code::DataLength, U' ');
  for (char32_t& ch : data)
    ch = RandomChar(rng);
  std::u32string text;
  Code().EncodeText(data, text);
  std::bernoulli_distribution stays_clean(clean_share);
  std::uniform_int_distribution<int> error_count(0, 5);
  std::uniform_int_distribution<std::int32_t> value(1, 30);
  std::bernoulli_distribution replace(0.25);
  std::vector<std::size_t> positions(n);
  for (std::size_t start = 0; start < text.size(); start += n) {
    if (stays_clean(rng)) continue;
    for (std::size_t i = 0; i < n; ++i)
      positions[i] = i;
    std::shuffle(positions.begin(), positions.end(), rng);
    const int errors = error_count(rng);
    for (int e = 0; e < errors; ++e) {
      char32_t& ch = text[start + positions[static_cast<std::size_t>(e)]];
      ch = replace(rng) ? RandomChar(rng) : AddToSymbol(ch, value(rng));
    }
  }
  return text;
}

void ExpectSameReport(const TWordReport& screened, const TWordReport& reference,
                      std::u32string_view word) {
  SCOPED_TRACE("word " + Printable(word));
  EXPECT_EQ(screened.Syndromes, reference.Syndromes);
  EXPECT_EQ(screened.SyndromeCount, reference.SyndromeCount);
  EXPECT_EQ(screened.Case, reference.Case);
  EXPECT_EQ(screened.Verdict, reference.Verdict);
  EXPECT_EQ(screened.LocatedCount, reference.LocatedCount);
  for (std::size_t i = 0; i < screened.Located.size(); ++i) {
    EXPECT_EQ(screened.Located[i].Pos, reference.Located[i].Pos) << "located " << i;
    EXPECT_EQ(screened.Located[i].Mag, reference.Located[i].Mag) << "located " << i;
  }
}

// Both paths on one code object each, appending run after run to one output and one list of
// reports, so that the counters and the offsets of later runs build on earlier ones.
template <class Code>
struct TBothPaths {
  Code Screened;
  Code Reference;
  std::u32string ScreenedOut = U"prefix";
  std::u32string ReferenceOut = U"prefix";
  std::vector<TWordReport> ScreenedReports{TWordReport{}};
  std::vector<TWordReport> ReferenceReports{TWordReport{}};

  // Room for all runs at once: each DecodeText reserves room for exactly its own words, which
  // for a list that keeps growing would copy it on every run.
  explicit TBothPaths(std::size_t words) {
    ScreenedReports.reserve(words + 1);
    ReferenceReports.reserve(words + 1);
  }

  // Decodes `text` on both paths and compares what each added; returns false on a difference.
  bool Decode(std::u32string_view text) {
    constexpr std::size_t n = Code::CodeLength;
    constexpr std::size_t a = Code::DataLength;
    const std::size_t out_start = ScreenedOut.size();
    const std::size_t report_start = ScreenedReports.size();
    Screened.DecodeText(text, ScreenedOut, &ScreenedReports);
    Reference.DecodeTextWordByWord(text, ReferenceOut, &ReferenceReports);
    EXPECT_EQ(Screened.Counts(), Reference.Counts());
    EXPECT_EQ(ScreenedReports.size(), ReferenceReports.size());
    EXPECT_EQ(ScreenedOut.size(), ReferenceOut.size());
    if (::testing::Test::HasFailure()) return false;
    for (std::size_t w = 0; w < text.size() / n; ++w) {
      const std::u32string_view word = text.substr(w * n, n);
      const std::size_t at = out_start + w * a;
      EXPECT_EQ(Printable(std::u32string_view(ScreenedOut).substr(at, a)),
                Printable(std::u32string_view(ReferenceOut).substr(at, a)))
          << "word " << w << ": " << Printable(word);
      ExpectSameReport(ScreenedReports[report_start + w], ReferenceReports[report_start + w], word);
      if (::testing::Test::HasFailure()) return false;
    }
    return true;
  }
};

// Runs of 0 to 2 * BlockWords + 1 words: every count of words in the last block, with none, one
// and two whole blocks before it. The share of undamaged words changes from run to run.
TYPED_TEST(ScreenedDecoding, EqualsTheWordByWordPathOnRunsOfEveryLength) {
  using Code = TypeParam;
  std::mt19937 rng(22);
  constexpr double clean_shares[] = {0.0, 0.5, 0.9, 1.0};
  constexpr std::size_t longest = 2 * BlockWords + 1;
  TBothPaths<Code> paths(longest * (longest + 1) / 2);
  std::set<TDecodeVerdict> verdicts;
  for (std::size_t words = 0; words <= longest; ++words) {
    const double clean_share = clean_shares[words % std::size(clean_shares)];
    const std::u32string text = RandomRun<Code>(rng, words, clean_share);
    ASSERT_TRUE(paths.Decode(text)) << words << " words, clean share " << clean_share;
  }
  EXPECT_EQ(paths.ScreenedOut, paths.ReferenceOut);
  for (const TWordReport& report : paths.ReferenceReports)
    verdicts.insert(report.Verdict);
  // The runs reach the decoder's outcomes, so that the comparison covers them.
  EXPECT_TRUE(verdicts.count(TDecodeVerdict::Clean));
  EXPECT_TRUE(verdicts.count(TDecodeVerdict::CorrectedOne));
  EXPECT_TRUE(verdicts.count(TDecodeVerdict::LocationOutsideWord));
  if constexpr (Code::CheckLength == 4) {
    EXPECT_TRUE(verdicts.count(TDecodeVerdict::CorrectedTwo));
    EXPECT_TRUE(verdicts.count(TDecodeVerdict::NoSquareRoot));
    EXPECT_TRUE(verdicts.count(TDecodeVerdict::EqualLocations));
  }
}

TYPED_TEST(ScreenedDecoding, EqualsTheWordByWordPathWithoutReports) {
  using Code = TypeParam;
  std::mt19937 rng(5);
  const std::u32string text = RandomRun<Code>(rng, 3 * BlockWords + 17, 0.5);
  Code screened;
  Code reference;
  std::u32string screened_out;
  std::u32string reference_out;
  screened.DecodeText(text, screened_out);
  reference.DecodeTextWordByWord(text, reference_out);
  EXPECT_EQ(screened_out, reference_out);
  EXPECT_EQ(screened.Counts(), reference.Counts());
  EXPECT_NE(screened.Counts(), TDecodeCounts{});
}

// A text that is not a whole number of words is refused by both paths before anything changes.
TYPED_TEST(ScreenedDecoding, RefusesWhatTheWordByWordPathRefuses) {
  using Code = TypeParam;
  std::mt19937 rng(9);
  const std::u32string text = RandomRun<Code>(rng, BlockWords + 1, 0.0);
  for (std::size_t cut = 1; cut < Code::CodeLength; ++cut) {
    const std::u32string_view piece = std::u32string_view(text).substr(0, text.size() - cut);
    Code screened;
    std::u32string out = U"kept";
    std::vector<TWordReport> reports;
    EXPECT_THROW(screened.DecodeText(piece, out, &reports), std::invalid_argument);
    Code reference;
    EXPECT_THROW(reference.DecodeTextWordByWord(piece, out, &reports), std::invalid_argument);
    EXPECT_EQ(out, U"kept");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(screened.Counts(), TDecodeCounts{});
  }
}

// The block's syndromes are the code's own, for words of every kind of character, also where
// the block is only partly filled and its remaining columns were left from a fuller block.
TYPED_TEST(ScreenedDecoding, BlockSyndromesAreTheCodesSyndromes) {
  using Code = TypeParam;
  constexpr std::size_t n = Code::CodeLength;
  constexpr std::size_t r = Code::CheckLength;
  std::mt19937 rng(31);
  detail::TBlockSyndromes<n, r> block;
  const Code code;
  for (const std::size_t count : {BlockWords, std::size_t{1}, BlockWords - 1, std::size_t{100}}) {
    std::u32string words(count * n, U' ');
    for (char32_t& ch : words)
      ch = RandomChar(rng);
    // The largest sums: every character the blank's symbol 30, in the first word.
    std::fill_n(words.begin(), n, U'\U0001F600');
    block.Compute(words.data(), count);
    for (std::size_t w = 0; w < count; ++w) {
      const std::u32string_view word = std::u32string_view(words).substr(w * n, n);
      bool all_zero = true;
      for (std::size_t k = 0; k < r; ++k) {
        const std::int32_t expected = code.Syndrome(static_cast<std::uint8_t>(k), word);
        ASSERT_EQ(block.Of(w)[k], expected) << "S" << k << " of " << Printable(word);
        all_zero = all_zero && expected == 0;
      }
      ASSERT_EQ(block.AllZero(w), all_zero) << Printable(word);
    }
  }
}

}  // namespace
}  // namespace korvalin
