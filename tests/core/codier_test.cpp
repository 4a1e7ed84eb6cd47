/*
 * Tests the TRSC code, which puts four check characters in front of eight data characters and
 * calculates modulo 31, so that one or two changed symbols in a word can be located and corrected.
 * LocateSyndromes is fed bare syndromes, from a table and then in all 31^4 combinations, while
 * Decode is fed damaged words and checked for both text and counters. The counters add up over
 * successive calls on one TRSC object, so the exhaustive tests create a new object for each
 * damaged word. Three changes exceed what the code can correct, and the examples record the
 * results: unseen, miscorrected or left as received.
 */
#include "codier.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_words.h"

namespace korvalin {
namespace {

using testing::Printable;
using testing::WithError;

TEST(TRSCEncode, PutsFourCheckCharactersInFrontOfTheData) {
  struct Case {
    std::u32string data;
    std::u32string code;
  };
  // All-A data has symbol 0 everywhere, so its checks are A too. Lower-case letters count as the
  // blank's symbol 30, which is why hallo gets the same LZF! as eight blanks.
  const Case cases[] = {{U"        ", U"LZF!        "},
                        {U"AAAAAAAA", U"AAAAAAAAAAAA"},
                        {U"HALLO   ", U"JGBGHALLO   "},
                        {U"ABCDEFGH", U"T,?XABCDEFGH"},
                        {U"hallo   ", U"LZF!hallo   "}};
  const TRSC code;
  for (const Case& c : cases)
    EXPECT_EQ(code.Encode(c.data), c.code) << Printable(c.data);
}

// DataSum k adds symbol times position^k over positions 4 to 11, modulo 31. For k = 0 that is
// 7+0+11+11+14+30+30+30 = 133, which leaves 9. The checks J, G, B, G (9, 6, 1, 6) at positions 0
// to 3 add 22, and 9 + 22 = 31 brings the whole sum to zero.
TEST(TRSCEncode, HalloShowsItsDataSumsAndCheckSymbols) {
  const TRSC code;
  const std::u32string data = U"HALLO   ";
  const std::int32_t sums[] = {9, 5, 29, 10};
  const std::int32_t checks[] = {9, 6, 1, 6};
  for (std::uint8_t k = 0; k < 4; ++k) {
    // int{k} makes a failure message show the number; a std::uint8_t would be streamed as a
    // character.
    EXPECT_EQ(code.DataSum(k, data), sums[k]) << int{k};
    EXPECT_EQ(code.CheckSymbol(k, data), checks[k]) << int{k};
  }
}

TEST(TRSCDecode, LowerCaseDataComeBackUnchangedAndUncounted) {
  TRSC code;
  EXPECT_EQ(code.Decode(U"LZF!hallo   "), U"hallo   ");
  EXPECT_EQ(code.SingleCorrections + code.DoubleCorrections + code.Uncorrectable, 0);
}

// The locator's decisive values, as far as its branch reaches them.
struct ExpectedTrace {
  // An empty field is a demand as well: the comparison fails if the locator records a value that
  // the row's branch is not expected to reach.
  std::optional<std::int32_t> D{}, L{}, M{}, H{}, Disc{}, Root{};
};

struct LocatorRow {
  const char* name;
  TSyndromes s;
  TDecoderCase kase;
  ExpectedTrace trace;
  TDecodeVerdict verdict;
  TErrorPattern pattern;  // Pos1, Mag1, Pos2, Mag2 as far as the verdict makes them meaningful
  // GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead
  // of the bytes of the struct.
  friend void PrintTo(const LocatorRow& row, std::ostream* out) { *out << row.name; }
};

class TRSCLocator : public ::testing::TestWithParam<LocatorRow> {};

TEST_P(TRSCLocator, GivesTheOutcomeAndIntermediateValues) {
  const LocatorRow& row = GetParam();
  TRSC code;
  const TLocation location = code.LocateSyndromes(row.s);
  EXPECT_EQ(location.Case, row.kase);
  EXPECT_EQ(location.Verdict, row.verdict);
  EXPECT_EQ(location.Pattern.Kind, row.pattern.Kind);
  EXPECT_EQ(ValueOf(location.Trace.D), row.trace.D);
  EXPECT_EQ(ValueOf(location.Trace.L), row.trace.L);
  EXPECT_EQ(ValueOf(location.Trace.M), row.trace.M);
  EXPECT_EQ(ValueOf(location.Trace.H), row.trace.H);
  EXPECT_EQ(ValueOf(location.Trace.Disc), row.trace.Disc);
  EXPECT_EQ(location.Trace.Root, row.trace.Root);
  // Clean and NoSquareRoot yield no location, so for those verdicts the positions are not
  // compared.
  const bool located =
      row.verdict != TDecodeVerdict::Clean && row.verdict != TDecodeVerdict::NoSquareRoot;
  if (located) {
    EXPECT_EQ(location.Pattern.Pos1, row.pattern.Pos1);
  }
  if (row.pattern.Kind >= 1) {
    EXPECT_EQ(location.Pattern.Mag1, row.pattern.Mag1);
  }
  // Pos2 is compared just for CorrectedTwo and EqualLocations. A OneError row such as OneAt19 ends
  // outside the word with a single location, so LocationOutsideWord is excluded as a whole.
  if (located && row.pattern.Kind != 1 && row.verdict != TDecodeVerdict::LocationOutsideWord) {
    EXPECT_EQ(location.Pattern.Pos2, row.pattern.Pos2);
  }
  if (row.pattern.Kind == 2) {
    EXPECT_EQ(location.Pattern.Mag2, row.pattern.Mag2);
  }
}

using C = TDecoderCase;
using V = TDecodeVerdict;
constexpr ExpectedTrace None{};
constexpr ExpectedTrace DZero{.D = 0};
// For branches B and C the trace holds just these two values; an empty root stands for a
// discriminant that is not a square modulo 31.
constexpr ExpectedTrace Disc(std::int32_t disc, std::optional<std::int32_t> root) {
  return {.Disc = disc, .Root = root};
}

// BranchA5And6 shows how the columns fit together, modulo 31. D = 23*23 - 8*13 = 22, L = 5 + 6 =
// 11 is the sum of the positions, and M = 1 is their negated product, as -30 is 1. H = 21 is half
// of L, Disc = H*H + M = 442 gives 8, and 15*15 = 225 gives 8 as well. H + Root = 36 gives Pos1 =
// 5, and H - Root gives Pos2 = 6.
INSTANTIATE_TEST_SUITE_P(
    Table, TRSCLocator,
    ::testing::Values(
        LocatorRow{"AllZero", {0, 0, 0, 0}, C::NoError, None, V::Clean, {}},
        LocatorRow{"LeadingZeros", {0, 0, 3, 23}, C::NoError, None, V::Clean, {}},
        LocatorRow{
            "AtZero", {22, 0, 0, 0}, C::OneErrorAtZero, None, V::CorrectedOne, {0, 22, 0, 0, 1}},
        LocatorRow{"AtZeroIgnoresS3",
                   {7, 0, 0, 9},
                   C::OneErrorAtZero,
                   None,
                   V::CorrectedOne,
                   {0, 7, 0, 0, 1}},
        LocatorRow{"OneAt5", {25, 1, 5, 25}, C::OneError, DZero, V::CorrectedOne, {5, 25, 0, 0, 1}},
        LocatorRow{"OneAt9", {18, 7, 1, 0}, C::OneError, DZero, V::CorrectedOne, {9, 18, 0, 0, 1}},
        LocatorRow{"OneAt19",
                   {3, 26, 29, 25},
                   C::OneError,
                   DZero,
                   V::LocationOutsideWord,
                   {19, 3, 0, 0, 0}},
        LocatorRow{"BranchA0And11",
                   {8, 1, 11, 28},
                   C::TwoErrorsA,
                   {.D = 6, .L = 11, .M = 0, .H = 21, .Disc = 7, .Root = 10},
                   V::CorrectedTwo,
                   {0, 22, 11, 17, 2}},
        LocatorRow{"BranchA5And6",
                   {8, 23, 13, 11},
                   C::TwoErrorsA,
                   {.D = 22, .L = 11, .M = 1, .H = 21, .Disc = 8, .Root = 15},
                   V::CorrectedTwo,
                   {5, 25, 6, 14, 2}},
        LocatorRow{"BranchB0And1",
                   {0, 9, 9, 9},
                   C::TwoErrorsB,
                   Disc(8, 15),
                   V::CorrectedTwo,
                   {0, 22, 1, 9, 2}},
        LocatorRow{"BranchB10And2",
                   {0, 23, 28, 0},
                   C::TwoErrorsB,
                   Disc(16, 4),
                   V::CorrectedTwo,
                   {10, 30, 2, 1, 2}},
        LocatorRow{"BranchC1And2",
                   {28, 0, 6, 18},
                   C::TwoErrorsC,
                   Disc(8, 15),
                   V::CorrectedTwo,
                   {1, 25, 2, 3, 2}},
        LocatorRow{"BranchBNoRoot",
                   {0, 27, 2, 23},
                   C::TwoErrorsB,
                   Disc(27, std::nullopt),
                   V::NoSquareRoot,
                   {}},
        LocatorRow{"BranchAOutside",
                   {22, 27, 16, 7},
                   C::TwoErrorsA,
                   {.D = 5, .L = 6, .M = 30, .H = 3, .Disc = 8, .Root = 15},
                   V::LocationOutsideWord,
                   {18, 0, 19, 0, 0}},
        LocatorRow{"BranchAEqual",
                   {25, 21, 15, 7},
                   C::TwoErrorsA,
                   {.D = 4, .L = 4, .M = 27, .H = 2, .Disc = 0, .Root = 0},
                   V::EqualLocations,
                   {2, 0, 2, 0, 0}}),
    testing::NameOfRow{});

TEST(TRSCLocator, ErrorValuesOfBranchA0And11) {
  // Pos1/Pos2 are checked in the table; here the row's error values: Mag2 17, Mag1 22.
  TRSC code;
  // These magnitudes reproduce the first two syndromes: 17 + 22 = 39 leaves 8, and 17 * 11 = 187
  // leaves 1, since the error at position 0 adds nothing to S1.
  const TErrorPattern p = code.LocateSyndromes({8, 1, 11, 28}).Pattern;
  EXPECT_EQ(p.Mag2, 17);
  EXPECT_EQ(p.Mag1, 22);
}

// Every combination of four syndromes, counted by outcome and by two-error branch.
TEST(TRSCLocator, AllSyndromeCombinationsFallIntoTheKnownClasses) {
  TRSC code;
  std::map<std::pair<TDecoderCase, TDecodeVerdict>, int> counts;
  std::map<TDecodeVerdict, int> one_error_in_word;  // OneError rows by location inside 1..11
  for (std::int32_t s0 = 0; s0 < 31; ++s0) {
    for (std::int32_t s1 = 0; s1 < 31; ++s1) {
      for (std::int32_t s2 = 0; s2 < 31; ++s2) {
        for (std::int32_t s3 = 0; s3 < 31; ++s3) {
          const TLocation loc = code.LocateSyndromes({s0, s1, s2, s3});
          ++counts[{loc.Case, loc.Verdict}];
          const TErrorPattern& p = loc.Pattern;
          if (p.Kind == 1) {
            ASSERT_LE(p.Pos1, 11);
            // A single error of magnitude m at position p gives S0 = m * p^0, so the magnitude is
            // S0 itself.
            ASSERT_EQ(p.Mag1, s0);
          }
          if (p.Kind == 2) {
            ASSERT_NE(p.Pos1, p.Pos2);
            ASSERT_LE(p.Pos1, 11);
            ASSERT_LE(p.Pos2, 11);
            ASSERT_NE(p.Mag1, 0);
            ASSERT_NE(p.Mag2, 0);
            // The pattern has exactly these syndromes.
            std::int32_t power1 = 1;
            // Both powers start at 1 so that an error at position 0 counts in S0 and, after the
            // first multiplication by 0, in no later syndrome.
            std::int32_t power2 = 1;
            for (std::int32_t k = 0; k < 4; ++k) {
              ASSERT_EQ(Reduce31(p.Mag1 * power1 + p.Mag2 * power2),
                        (TSyndromes{s0, s1, s2, s3}[k]));
              power1 *= p.Pos1;
              power2 *= p.Pos2;
            }
          }
        }
      }
    }
  }
  // operator[] creates a zero entry for a pair that never occurred, which fails a nonzero
  // expectation without changing the total below.
  const auto count = [&](C c, V v) { return counts[{c, v}]; };
  // 961 = 31 * 31: S0 = S1 = 0 is enough for Clean, whatever S2 and S3 are. The sixteen counts
  // expected here add up to 31^4 = 923521, so they leave no room for another outcome.
  EXPECT_EQ(count(C::NoError, V::Clean), 961);
  // 30 nonzero values of S0 times 31 free values of S3, with S1 = S2 = 0.
  EXPECT_EQ(count(C::OneErrorAtZero, V::CorrectedOne), 930);
  // 11 positions * 30 magnitudes * 31 values of S3, which this branch does not check; the 19
  // locations from 12 to 30 give the 17670 of the next line.
  EXPECT_EQ(count(C::OneError, V::CorrectedOne), 10230);
  EXPECT_EQ(count(C::OneError, V::LocationOutsideWord), 17670);
  // The three CorrectedTwo counts add up to 59400 = 66 pairs of positions * 30 * 30 magnitudes,
  // one syndrome combination for each correctable double error.
  EXPECT_EQ(count(C::TwoErrorsA, V::CorrectedTwo), 55770);
  EXPECT_EQ(count(C::TwoErrorsB, V::CorrectedTwo), 1980);
  EXPECT_EQ(count(C::TwoErrorsC, V::CorrectedTwo), 1650);
  EXPECT_EQ(count(C::TwoErrorsA, V::NoSquareRoot), 418500);
  EXPECT_EQ(count(C::TwoErrorsB, V::NoSquareRoot), 13950);
  EXPECT_EQ(count(C::TwoErrorsC, V::NoSquareRoot), 13950);
  EXPECT_EQ(count(C::TwoErrorsA, V::LocationOutsideWord), 352260);
  EXPECT_EQ(count(C::TwoErrorsB, V::LocationOutsideWord), 12540);
  EXPECT_EQ(count(C::TwoErrorsC, V::LocationOutsideWord), 11970);
  EXPECT_EQ(count(C::TwoErrorsA, V::EqualLocations), 10470);
  // 12 positions * 30 values of S1. A doubled location from 12 to 30 is therefore counted as
  // LocationOutsideWord and not here.
  EXPECT_EQ(count(C::TwoErrorsB, V::EqualLocations), 360);
  EXPECT_EQ(count(C::TwoErrorsC, V::EqualLocations), 330);
  int total = 0;
  for (const auto& [key, n] : counts)
    total += n;
  EXPECT_EQ(total, 31 * 31 * 31 * 31) << "no other outcome occurs";
}

// The data field is what Decode returns, which after three changes differs from the text that was
// sent.
struct HalloCase {
  const char* name;
  std::u32string received;
  TSyndromes syndromes;
  std::u32string data;
  std::int32_t single, dual, uncorrectable;
  friend void PrintTo(const HalloCase& row, std::ostream* out) { *out << row.name; }
};

class TRSCHallo : public ::testing::TestWithParam<HalloCase> {};

TEST_P(TRSCHallo, DecodesAsExpected) {
  const HalloCase& c = GetParam();
  TRSC code;
  EXPECT_EQ(code.Syndromes(c.received), c.syndromes);
  for (std::uint8_t k = 0; k < 4; ++k)
    EXPECT_EQ(code.Syndrome(k, c.received), c.syndromes[k]);
  EXPECT_EQ(code.Decode(c.received), c.data);
  EXPECT_EQ(code.SingleCorrections, c.single);
  EXPECT_EQ(code.DoubleCorrections, c.dual);
  EXPECT_EQ(code.Uncorrectable, c.uncorrectable);
}

// In AtoZ, A (0) becomes Z (25) at position 5, so S0 = 25 and S1 = 125, which leaves 1.
// ThreeUnseen has S0 = S1 = 0 and passes as Clean although S2 and S3 are not zero.
// ThreeMiscorrected has the syndromes of two errors at positions 10 and 2, so Decode turns the
// blank at 10 into A and leaves the wrong P in place.
INSTANTIATE_TEST_SUITE_P(
    Examples, TRSCHallo,
    ::testing::Values(
        HalloCase{"Unchanged", U"JGBGHALLO   ", {0, 0, 0, 0}, U"HALLO   ", 0, 0, 0},
        HalloCase{"AtoZ", U"JGBGHZLLO   ", {25, 1, 5, 25}, U"HALLO   ", 1, 0, 0},
        HalloCase{"Positions0And11", U"AGBGHALLO  Q", {8, 1, 11, 28}, U"HALLO   ", 0, 1, 0},
        HalloCase{"ThreeUnseen", U"JGBGHRI?O   ", {0, 0, 3, 23}, U"HRI?O   ", 0, 0, 0},
        HalloCase{"ThreeMiscorrected", U"JQBXHAPLO   ", {0, 23, 28, 0}, U"HAPLO A ", 0, 1, 0}),
    testing::NameOfRow{});

std::vector<std::u32string> SampleCodeWords() {
  const TRSC code;
  std::vector<std::u32string> words;
  // The third word mixes characters outside the alphabet with blank, ! and ?, so that repairs of
  // characters the symbols cannot represent are covered.
  for (const std::u32string data :
       {U"HALLO   ", U"        ", U"ab\n\u00E4\U0001F600 !?", U"ZZZZZZZZ", U"AAAAAAAA"}) {
    words.push_back(code.Encode(data));
  }
  return words;
}

std::u32string ExpectedData(const std::u32string& sent, std::initializer_list<std::size_t> hit) {
  std::u32string data = sent.substr(TRSC::CheckLength);
  for (const std::size_t pos : hit) {
    // Hits at positions 0 to 3 damage check characters, which are not part of the returned data.
    if (pos >= TRSC::CheckLength) {
      // A damaged a comes back as a blank because the correction restores just its symbol, 30; an
      // undamaged a is returned as sent.
      data[pos - TRSC::CheckLength] = testing::Repaired(sent[pos]);
    }
  }
  return data;
}

TEST(TRSCDecode, CorrectsEveryChangeOfOneCharacter) {
  for (const std::u32string& sent : SampleCodeWords()) {
    for (std::size_t pos = 0; pos < TRSC::CodeLength; ++pos) {
      // Errors run from 1 to 30 because adding 0 or 31 would leave the symbol as it was.
      for (std::int32_t e = 1; e <= 30; ++e) {
        TRSC code;
        const std::u32string received = WithError(sent, pos, e);
        ASSERT_EQ(code.Decode(received), ExpectedData(sent, {pos})) << Printable(received);
        ASSERT_EQ(code.SingleCorrections, 1);
        ASSERT_EQ(code.DoubleCorrections + code.Uncorrectable, 0);
      }
    }
  }
}

TEST(TRSCDecode, CorrectsEveryChangeOfTwoCharacters) {
  for (const std::u32string& sent : SampleCodeWords()) {
    for (std::size_t p = 0; p < TRSC::CodeLength; ++p) {
      // Starting q after p visits each of the 66 pairs once and keeps the two changes from falling
      // on the same character.
      for (std::size_t q = p + 1; q < TRSC::CodeLength; ++q) {
        for (std::int32_t e = 1; e <= 30; ++e) {
          for (std::int32_t f = 1; f <= 30; ++f) {
            TRSC code;
            const std::u32string received = WithError(WithError(sent, p, e), q, f);
            ASSERT_EQ(code.Decode(received), ExpectedData(sent, {p, q})) << Printable(received);
            ASSERT_EQ(code.DoubleCorrections, 1) << Printable(received);
            ASSERT_EQ(code.SingleCorrections + code.Uncorrectable, 0);
          }
        }
      }
    }
  }
}

TEST(TRSCDecode, EqualLocationsLeaveTheWordAsReceivedAndCountIt) {
  // Three changes whose syndromes are 25, 21, 15, 7: branch A locates position 2 twice.
  TRSC code;
  const std::u32string sent = code.Encode(U"HALLO   ");
  // Find three changes with these syndromes.
  std::u32string received;
  // The empty() test in all six loop conditions ends the whole search at the first hit.
  for (std::size_t p = 0; p < 12 && received.empty(); ++p) {
    for (std::size_t q = p + 1; q < 12 && received.empty(); ++q) {
      for (std::size_t r = q + 1; r < 12 && received.empty(); ++r) {
        for (std::int32_t e = 1; e <= 30 && received.empty(); ++e) {
          for (std::int32_t f = 1; f <= 30 && received.empty(); ++f) {
            for (std::int32_t g = 1; g <= 30 && received.empty(); ++g) {
              const std::u32string candidate =
                  WithError(WithError(WithError(sent, p, e), q, f), r, g);
              // The sent word has zero syndromes, so those of the candidate come from the three
              // changes alone.
              if (code.Syndromes(candidate) == TSyndromes{25, 21, 15, 7}) received = candidate;
            }
          }
        }
      }
    }
  }
  // Without a hit, Decode would receive an empty word and throw, so the test stops here first.
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(code.Decode(received), received.substr(4));
  EXPECT_EQ(code.Uncorrectable, 1);
  EXPECT_EQ(code.SingleCorrections + code.DoubleCorrections, 0);
}

TEST(TRSCDecode, CorrectionsInCheckPositionsAreCountedToo) {
  TRSC code;
  EXPECT_EQ(code.Decode(U"AGBGHALLO   "), U"HALLO   ");
  // Positions 0 and 3 are both wrong here, so this call raises DoubleCorrections while the count
  // from the first call stays.
  EXPECT_EQ(code.Decode(U"AGBAHALLO   "), U"HALLO   ");
  EXPECT_EQ(code.SingleCorrections, 1);
  EXPECT_EQ(code.DoubleCorrections, 1);
}

TEST(TRSC, ResetCountersKeepsRootFound) {
  TRSC code;
  code.Decode(U"JGBGHZLLO   ");
  code.Decode(U"AGBGHALLO  Q");
  // 4 is the square of 2, so this sets RootFound just before the reset that must leave it alone.
  code.SquareRoot31(4);
  code.ResetCounters();
  EXPECT_EQ(code.SingleCorrections + code.DoubleCorrections + code.Uncorrectable, 0);
  EXPECT_TRUE(code.RootFound);
}

TEST(TRSC, RejectsWordsOfOtherLengths) {
  TRSC code;
  // Lengths 0, 7 and 9 surround the 8 that Encode requires; the list for Decode has 0, 11 and 13
  // around 12.
  for (const std::u32string word : {U"", U"HALLO  ", U"HALLO    "}) {
    EXPECT_THROW(code.Encode(word), std::invalid_argument) << Printable(word);
  }
  for (const std::u32string word : {U"", U"JGBGHALLO  ", U"JGBGHALLO    "}) {
    EXPECT_THROW(code.Decode(word), std::invalid_argument) << Printable(word);
  }
  EXPECT_EQ(code.SingleCorrections + code.DoubleCorrections + code.Uncorrectable, 0);
}

}  // namespace
}  // namespace korvalin
