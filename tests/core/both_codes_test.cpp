// Properties that both codes share, run over each of them.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "codier.h"
#include "codier1.h"
#include "test_words.h"

namespace korvalin {
namespace {

using testing::Printable;

// What each code corrects per word, and how its counters are read.
template <class Code>
struct Traits;

// Both specialisations offer the same members, so one test body fits both classes. Counted adds up
// the counters that a faulty word can raise; a word taken as correct raises none, which lets a
// test judge one decode by the difference before and after it.
template <>
struct Traits<TRSC1> {
  static constexpr int Capacity = 1;
  static std::int32_t Counted(const TRSC1& c) { return c.SingleCorrections + c.Uncorrectable; }
  static void Locate(TRSC1& c, std::u32string_view word) { c.LocateError(word); }
};

template <>
struct Traits<TRSC> {
  static constexpr int Capacity = 2;
  static std::int32_t Counted(const TRSC& c) {
    // TRSC has a third counter, for words with two repairs. Left out of the sum, such a word would
    // look as if it had not been counted.
    return c.SingleCorrections + c.DoubleCorrections + c.Uncorrectable;
  }
  // The two locators differ in name. Their results are dropped here because the test reads only
  // the counter they leave behind.
  static void Locate(TRSC& c, std::u32string_view word) { c.LocateErrors(word); }
};

template <class Code>
class BothCodes : public ::testing::Test {};

using Codes = ::testing::Types<TRSC1, TRSC>;
// Each TYPED_TEST runs once with TRSC1 and once with TRSC as TypeParam. The fixture holds no
// state, so the tests build their own code objects.
TYPED_TEST_SUITE(BothCodes, Codes);

// A mix of alphabet characters, lower-case letters, line breaks, umlauts and far code points.
std::u32string RandomText(std::mt19937& rng, std::size_t length) {
  static const std::u32string pool =
      U"ABCDEFGHIJKLMNOPQRSTUVWXYZ ,.?!abcxyz09\n\r\t\u00E4\u00DF\u05D0\U0001F600";
  // Both bounds are inclusive, hence the minus 1. In UTF-32 each character of the pool is one
  // element, so a pick cannot split one.
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::u32string text(length, U' ');
  for (char32_t& ch : text)
    ch = pool[pick(rng)];
  return text;
}

// Damages `errors` distinct positions of every code word with random nonzero error values.
std::u32string Damage(std::mt19937& rng, std::u32string code_text, std::size_t n, int errors) {
  // Symbols count modulo 31, so adding 1 to 30 always gives another symbol. A value of 0 would
  // leave a word with fewer errors than asked for.
  std::uniform_int_distribution<std::int32_t> value(1, 30);
  for (std::size_t start = 0; start < code_text.size(); start += n) {
    // Shuffling all positions and taking the first `errors` of them keeps them distinct. With n =
    // 6 and a shuffle beginning 4, 0, two errors hit the word at start 12 in 16 and 12. The text
    // must consist of whole words and `errors` must not exceed n, or an index runs past the end.
    std::vector<std::size_t> positions(n);
    for (std::size_t i = 0; i < n; ++i)
      positions[i] = i;
    std::shuffle(positions.begin(), positions.end(), rng);
    for (int e = 0; e < errors; ++e) {
      const std::size_t at = start + positions[static_cast<std::size_t>(e)];
      code_text[at] = AddToSymbol(code_text[at], value(rng));
    }
  }
  return code_text;
}

TYPED_TEST(BothCodes, BulkPathsGiveTheResultsOfTheWordByWordOperations) {
  using Code = TypeParam;
  std::mt19937 rng(20261215);
  // Goes two errors beyond the capacity, 0 to 3 for TRSC1 and 0 to 4 for TRSC: both paths must
  // also agree on words they cannot repair or repair wrongly.
  for (int errors = 0; errors <= Traits<Code>::Capacity + 2; ++errors) {
    const std::u32string data = RandomText(rng, Code::DataLength * 200);
    Code bulk;
    Code single;
    std::u32string bulk_code;
    bulk.EncodeText(data, bulk_code);
    std::u32string word_code;
    for (std::size_t i = 0; i < data.size(); i += Code::DataLength) {
      word_code += single.Encode(data.substr(i, Code::DataLength));
    }
    ASSERT_EQ(bulk_code, word_code);

    const std::u32string received = Damage(rng, bulk_code, Code::CodeLength, errors);
    // Text already in the output shows that DecodeText appends to it and does not overwrite it.
    std::u32string bulk_data = U"prefix";
    std::vector<TWordReport> reports;
    bulk.DecodeText(received, bulk_data, &reports);
    std::u32string word_data = U"prefix";
    for (std::size_t i = 0; i < received.size(); i += Code::CodeLength) {
      word_data += single.Decode(received.substr(i, Code::CodeLength));
    }
    ASSERT_EQ(bulk_data, word_data) << errors << " errors";
    ASSERT_EQ(reports.size(), received.size() / Code::CodeLength);
    // DoubleCorrections is compared only through this sum. With the sums and the two counters
    // below equal, it must be equal too.
    EXPECT_EQ(Traits<Code>::Counted(bulk), Traits<Code>::Counted(single));
    EXPECT_EQ(bulk.SingleCorrections, single.SingleCorrections);
    EXPECT_EQ(bulk.Uncorrectable, single.Uncorrectable);
  }
}

TYPED_TEST(BothCodes, ReportsAgreeWithTheCounters) {
  using Code = TypeParam;
  std::mt19937 rng(7);
  for (int errors = 0; errors <= Traits<Code>::Capacity + 2; ++errors) {
    Code code;
    std::u32string code_text;
    code.EncodeText(RandomText(rng, Code::DataLength * 300), code_text);
    const std::u32string received = Damage(rng, code_text, Code::CodeLength, errors);
    std::u32string data;
    std::vector<TWordReport> reports;
    code.DecodeText(received, data, &reports);
    std::int32_t one = 0, two = 0, failed = 0;
    for (const TWordReport& r : reports) {
      // Each comparison adds 0 or 1, so these sums count words from the reports alone, apart from
      // the counters of the code.
      one += r.Verdict == TDecodeVerdict::CorrectedOne;
      two += r.Verdict == TDecodeVerdict::CorrectedTwo;
      failed += r.CountedUncorrectable();
      if (r.Verdict == TDecodeVerdict::CorrectedOne) {
        EXPECT_EQ(r.LocatedCount, 1);
      }
      if (r.Verdict == TDecodeVerdict::CorrectedTwo) {
        EXPECT_EQ(r.LocatedCount, 2);
      }
    }
    EXPECT_EQ(one, code.SingleCorrections);
    EXPECT_EQ(failed, code.Uncorrectable);
    // Compiled only for TRSC, so TRSC1 need not have a member DoubleCorrections.
    if constexpr (Traits<Code>::Capacity == 2) {
      EXPECT_EQ(two, code.DoubleCorrections);
    }
    if (errors == 0) {
      EXPECT_EQ(one + two + failed, 0);
    }
  }
}

// Up to the capacity every word is repaired; one beyond it each word still counts at most once
// and keeps its length.
TYPED_TEST(BothCodes, RepairsUpToItsCapacityAndCountsEachWordAtMostOnce) {
  using Code = TypeParam;
  std::mt19937 rng(31);
  for (int errors = 0; errors <= Traits<Code>::Capacity + 1; ++errors) {
    // Alphabet characters only, so that a repaired word equals the sent one exactly.
    std::u32string data = RandomText(rng, Code::DataLength * 500);
    for (char32_t& ch : data)
      ch = testing::Repaired(ch);
    Code code;
    std::u32string code_text;
    code.EncodeText(data, code_text);
    const std::u32string received = Damage(rng, code_text, Code::CodeLength, errors);
    for (std::size_t i = 0; i < received.size(); i += Code::CodeLength) {
      // One object decodes all 500 words and its counters run on, so each word is judged by the
      // difference.
      const std::int32_t before = Traits<Code>::Counted(code);
      const std::u32string word = code.Decode(received.substr(i, Code::CodeLength));
      ASSERT_EQ(word.size(), Code::DataLength);
      ASSERT_LE(Traits<Code>::Counted(code) - before, 1);
      if (errors <= Traits<Code>::Capacity) {
        // Turns the offset in the received text into the one in the data. For TRSC, i = 24 is word
        // 2, whose data start at 24 / 12 * 8 = 16.
        ASSERT_EQ(word, data.substr(i / Code::CodeLength * Code::DataLength, Code::DataLength));
        ASSERT_EQ(Traits<Code>::Counted(code) - before, errors == 0 ? 0 : 1);
      }
    }
  }
}

// A piece shorter than a code word is passed on undecoded, counted once as not correctable.
TYPED_TEST(BothCodes, AnIncompletePieceIsPassedOnAndCountedOnce) {
  using Code = TypeParam;
  const std::u32string word = Code{}.Encode(std::u32string(Code::DataLength, U'K'));
  for (std::size_t length = 1; length < Code::CodeLength; ++length) {
    Code code;
    std::u32string out = U">";
    const std::u32string piece = word.substr(0, length);

    const TWordReport report = code.DecodeIncomplete(piece, out);

    // The check characters come first, so a piece no longer than CheckLength holds no data. For
    // TRSC a piece of 6 yields 2 characters, from index 4; a piece of 3 yields none, and substr(3)
    // is its valid empty tail.
    const std::size_t beyond_checks = length > Code::CheckLength ? length - Code::CheckLength : 0;
    EXPECT_EQ(out, U">" + piece.substr(length - beyond_checks)) << length;
    EXPECT_EQ(report.Verdict, TDecodeVerdict::Incomplete);
    EXPECT_EQ(report.Case, TDecoderCase::IncompleteWord);
    EXPECT_TRUE(report.CountedUncorrectable());
    EXPECT_EQ(code.Uncorrectable, 1) << length;
    EXPECT_EQ(Traits<Code>::Counted(code), 1) << length;
  }
  Code code;
  std::u32string out;
  // A complete word is refused here, and the refusal must not count as an uncorrectable word.
  EXPECT_THROW(code.DecodeIncomplete(word, out), std::invalid_argument);
  EXPECT_EQ(Traits<Code>::Counted(code), 0);
}

// The locator alone counts a word not correctable exactly as decoding it does.
TYPED_TEST(BothCodes, TheLocatorCountsAsDecodingDoes) {
  using Code = TypeParam;
  std::mt19937 rng(11);
  std::u32string code_text;
  Code{}.EncodeText(RandomText(rng, Code::DataLength * 400), code_text);
  const std::u32string received =
      Damage(rng, code_text, Code::CodeLength, Traits<Code>::Capacity + 1);
  for (std::size_t at = 0; at < received.size(); at += Code::CodeLength) {
    // substr of the view points into `received`. Called on the string itself it would return a
    // temporary and leave `word` dangling.
    const std::u32string_view word = std::u32string_view(received).substr(at, Code::CodeLength);
    Code locating;
    Code decoding;
    Traits<Code>::Locate(locating, word);
    decoding.Decode(word);
    ASSERT_EQ(locating.Uncorrectable, decoding.Uncorrectable) << Printable(word);
  }
}

TYPED_TEST(BothCodes, BulkPathsRejectPartialWords) {
  using Code = TypeParam;
  Code code;
  std::u32string out = U"kept";
  EXPECT_THROW(code.EncodeText(std::u32string(Code::DataLength + 1, U'A'), out),
               std::invalid_argument);
  EXPECT_THROW(code.DecodeText(std::u32string(Code::CodeLength - 1, U'A'), out),
               std::invalid_argument);
  // Both refusals come before anything is appended, so the caller's text survives them.
  EXPECT_EQ(out, U"kept");
  // An empty text is zero whole words: it is accepted and appends nothing.
  code.EncodeText(U"", out);
  code.DecodeText(U"", out);
  EXPECT_EQ(out, U"kept");
}

}  // namespace
}  // namespace korvalin
