// The traces that a walk-through shows: every value satisfies the relation it stands for, and a
// trace ends exactly where the bulk decoder ended for the same word.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "codier.h"
#include "codier1.h"
#include "test_words.h"

namespace korvalin {
namespace {

using testing::Printable;
using testing::WithError;

bool Congruent(std::int32_t a, std::int32_t b) {
  return Reduce31(a - b) == 0;
}

bool HasSquareRoot(std::int32_t a) {
  for (std::int32_t r = 0; r < 31; ++r) {
    if (Reduce31(r * r) == a) return true;
  }
  return false;
}

// Checks every value of a locator trace against its defining relation, and that exactly the
// values of the branch taken are present. `location` is what the locator returned.
void ExpectTraceHolds(const TSyndromes& s, const TLocation& location) {
  const auto [s0, s1, s2, s3] = s;
  const TLocatorTrace& t = location.Trace;
  const TErrorPattern& p = location.Pattern;
  const TDecoderCase kase = location.Case;
  const bool a = kase == TDecoderCase::TwoErrorsA;
  const bool b = kase == TDecoderCase::TwoErrorsB;
  const bool c = kase == TDecoderCase::TwoErrorsC;
  SCOPED_TRACE(::testing::Message() << "S = " << s0 << ", " << s1 << ", " << s2 << ", " << s3);

  ASSERT_EQ(t.D.has_value(), s0 != 0 && s1 != 0);
  if (t.D) {
    ASSERT_EQ(*t.D, Reduce31(s1 * s1 - s0 * s2));
  }
  ASSERT_EQ(t.L.has_value(), a);
  ASSERT_EQ(t.LDividend.has_value(), a);
  ASSERT_EQ(t.M.has_value(), a);
  ASSERT_EQ(t.MDividend.has_value(), a);
  ASSERT_EQ(t.H.has_value(), a);
  if (a) {
    ASSERT_EQ(*t.LDividend, Reduce31(s1 * s2 - s0 * s3));
    ASSERT_TRUE(Congruent(*t.L * *t.D, *t.LDividend));
    ASSERT_EQ(*t.MDividend, Reduce31(s3 - s2 * *t.L));
    ASSERT_TRUE(Congruent(*t.M * s1, *t.MDividend));
    ASSERT_TRUE(Congruent(2 * *t.H, *t.L));
    ASSERT_EQ(*t.Disc, Reduce31(*t.M + *t.H * *t.H));
  }
  ASSERT_EQ(t.DiscDividend.has_value(), b || c);
  ASSERT_EQ(t.DiscDivisor.has_value(), b || c);
  ASSERT_EQ(t.DiscQuotient.has_value(), c);
  ASSERT_EQ(t.DiscAddend.has_value(), c);
  if (b) {
    ASSERT_EQ(*t.DiscDividend, Reduce31(4 * s1 * s3 - 3 * s2 * s2));
    ASSERT_EQ(*t.DiscDivisor, Reduce31(4 * s1 * s1));
    ASSERT_TRUE(Congruent(*t.Disc * *t.DiscDivisor, *t.DiscDividend));
  }
  if (c) {
    ASSERT_EQ(*t.DiscDividend, Reduce31(s3 * s3));
    ASSERT_EQ(*t.DiscDivisor, Reduce31(4 * s2 * s2));
    ASSERT_TRUE(Congruent(*t.DiscQuotient * *t.DiscDivisor, *t.DiscDividend));
    ASSERT_TRUE(Congruent(*t.DiscAddend * s0, s2));
    ASSERT_EQ(*t.Disc, Reduce31(*t.DiscQuotient + *t.DiscAddend));
  }
  ASSERT_EQ(t.Disc.has_value(), a || b || c);
  if (!t.Disc) {
    ASSERT_FALSE(t.Root.has_value());
    return;
  }
  ASSERT_EQ(t.Root.has_value(), location.Verdict != TDecodeVerdict::NoSquareRoot);
  if (!t.Root) {
    ASSERT_FALSE(HasSquareRoot(*t.Disc));
    ASSERT_FALSE(t.Centre.has_value());
    ASSERT_FALSE(t.MagDivisor.has_value());
    return;
  }
  ASSERT_EQ(Reduce31(*t.Root * *t.Root), *t.Disc);
  ASSERT_LE(*t.Root, 15);
  for (std::int32_t smaller = 0; smaller < *t.Root; ++smaller)
    ASSERT_NE(Reduce31(smaller * smaller), *t.Disc);

  ASSERT_EQ(t.Centre.has_value(), b || c);
  ASSERT_EQ(t.PositionSum.has_value(), b);
  ASSERT_EQ(t.ProductQuotient.has_value(), c);
  if (a) {
    ASSERT_EQ(p.Pos1, Reduce31(*t.H + *t.Root));
    ASSERT_EQ(p.Pos2, Reduce31(*t.L - p.Pos1));
  }
  if (b) {
    ASSERT_EQ(*t.CentreDivisor, Reduce31(2 * s1));
    ASSERT_TRUE(Congruent(*t.Centre * *t.CentreDivisor, s2));
    ASSERT_TRUE(Congruent(*t.PositionSum * s1, s2));
    ASSERT_EQ(p.Pos1, Reduce31(*t.Centre + *t.Root));
    ASSERT_EQ(p.Pos2, Reduce31(*t.PositionSum - p.Pos1));
  }
  if (c) {
    ASSERT_EQ(*t.CentreDivisor, Reduce31(2 * s2));
    ASSERT_TRUE(Congruent(*t.Centre * *t.CentreDivisor, s3));
    ASSERT_EQ(p.Pos1, Reduce31(*t.Centre + *t.Root));
    ASSERT_EQ(*t.ProductDivisor, Reduce31(s0 * p.Pos1));
    ASSERT_TRUE(Congruent(*t.ProductQuotient * *t.ProductDivisor, s2));
    ASSERT_EQ(p.Pos2, Reduce31(-*t.ProductQuotient));
  }
  const bool inside = p.Pos1 <= 11 && p.Pos2 <= 11;
  ASSERT_EQ(t.MagDivisor.has_value(), inside);
  if (!inside) {
    ASSERT_EQ(location.Verdict, TDecodeVerdict::LocationOutsideWord);
    return;
  }
  ASSERT_EQ(*t.MagDividend, Reduce31(s1 - p.Pos1 * s0));
  ASSERT_EQ(*t.MagDivisor, Reduce31(p.Pos2 - p.Pos1));
  if (location.Verdict == TDecodeVerdict::EqualLocations) {
    // No error value solves this: the dividend is nonzero while the divisor is 0.
    ASSERT_EQ(*t.MagDivisor, 0);
    ASSERT_NE(*t.MagDividend, 0);
    return;
  }
  ASSERT_EQ(location.Verdict, TDecodeVerdict::CorrectedTwo);
  ASSERT_TRUE(Congruent(p.Mag2 * *t.MagDivisor, *t.MagDividend));
  ASSERT_EQ(p.Mag1, Reduce31(s0 - p.Mag2));
}

TEST(LocatorTrace, EveryValueOfEverySyndromeCombinationSatisfiesItsRelation) {
  TRSC code;
  for (std::int32_t s0 = 0; s0 < 31; ++s0) {
    for (std::int32_t s1 = 0; s1 < 31; ++s1) {
      for (std::int32_t s2 = 0; s2 < 31; ++s2) {
        for (std::int32_t s3 = 0; s3 < 31; ++s3) {
          const TSyndromes s{s0, s1, s2, s3};
          ASSERT_NO_FATAL_FAILURE(ExpectTraceHolds(s, code.LocateSyndromes(s)));
        }
      }
    }
  }
}

TEST(LocatorTrace, BranchesShowTheirOwnIntermediateValues) {
  // Branch B on 0, 9, 9, 9 (errors at 0 and 1) and branch C on 28, 0, 6, 18 (at 1 and 2).
  TRSC code;
  const TLocatorTrace b = code.LocateSyndromes({0, 9, 9, 9}).Trace;
  EXPECT_EQ(b.DiscDividend, Reduce31(4 * 9 * 9 - 3 * 9 * 9));
  EXPECT_EQ(b.DiscDivisor, Reduce31(4 * 9 * 9));
  EXPECT_EQ(b.Disc, 8);
  EXPECT_EQ(b.Root, 15);
  EXPECT_EQ(b.Centre, 16);  // 9 / 18: 16 * 18 = 288 = 9 * 31 + 9
  EXPECT_EQ(b.PositionSum, 1);
  const TLocatorTrace c = code.LocateSyndromes({28, 0, 6, 18}).Trace;
  EXPECT_EQ(c.DiscDividend, 14);  // 18 * 18 = 324 = 14 mod 31
  EXPECT_EQ(c.DiscDivisor, 20);   // 4 * 36 = 144 = 20 mod 31
  EXPECT_EQ(c.DiscQuotient, 10);  // 10 * 20 = 200 = 14 mod 31
  EXPECT_EQ(c.DiscAddend, 29);    // 6 / 28: 29 * 28 = 812 = 6 mod 31
  EXPECT_EQ(c.Disc, 8);
  EXPECT_EQ(c.Root, 15);
  EXPECT_EQ(c.Centre, 17);  // 18 / 12: 17 * 12 = 204 = 18 mod 31
  EXPECT_EQ(c.ProductDivisor, 28);
  EXPECT_EQ(c.ProductQuotient, 29);
}

// The encoding trace of the double-error code for HALLO with three blanks, as taught.
TEST(EncodeTrace, HalloShowsItsSumsNumeratorsAndCheckSymbols) {
  const TEncodeTrace trace = TRSC{}.TraceEncode(U"HALLO   ");
  EXPECT_EQ(trace.SumCount, 4);
  EXPECT_EQ(trace.DataSums, (std::array<std::int32_t, 4>{9, 5, 29, 10}));
  EXPECT_EQ(trace.WeightedSums[0], 7 + 0 + 11 + 11 + 14 + 30 + 30 + 30);
  EXPECT_EQ(trace.WeightedSums[1], 4 * 7 + 5 * 0 + 6 * 11 + 7 * 11 + 8 * 14 + 30 * (9 + 10 + 11));
  EXPECT_EQ(trace.ReducedNumerators, (std::array<std::int32_t, 4>{23, 12, 2, 5}));
  EXPECT_EQ(trace.Divisors, (std::array<std::int32_t, 4>{6, 2, 2, 6}));
  EXPECT_EQ(trace.CheckSymbols, (std::array<TSymbol, 4>{9, 6, 1, 6}));
  EXPECT_EQ(trace.CodeWord, U"JGBGHALLO   ");
}

TEST(EncodeTrace, SingleErrorCodeShowsItsTwoSums) {
  const TEncodeTrace trace = TRSC1{}.TraceEncode(U"HALL");
  EXPECT_EQ(trace.SumCount, 2);
  EXPECT_EQ(trace.WeightedSums[0], 7 + 0 + 11 + 11);
  EXPECT_EQ(trace.WeightedSums[1], 2 * 7 + 3 * 0 + 4 * 11 + 5 * 11);
  EXPECT_EQ(trace.DataSums[0], 29);
  EXPECT_EQ(trace.DataSums[1], 113 % 31);
  EXPECT_EQ(trace.CheckSymbols[0], 22);  // W
  EXPECT_EQ(trace.CheckSymbols[1], 11);  // L
  EXPECT_EQ(trace.CodeWord, U"WLHALL");
}

// Random data words: each value of the double-error trace satisfies its relation, and the check
// symbols satisfy the four parity relations of the code word.
TEST(EncodeTrace, EveryValueSatisfiesItsRelation) {
  std::mt19937 rng(12);
  std::uniform_int_distribution<int> symbol(0, 30);
  const TRSC code;
  for (int round = 0; round < 2000; ++round) {
    std::u32string data(8, U' ');
    for (char32_t& ch : data)
      ch = CharOf(static_cast<std::uint8_t>(symbol(rng)));
    const TEncodeTrace t = code.TraceEncode(data);
    SCOPED_TRACE(Printable(data));
    ASSERT_EQ(t.CodeWord, code.Encode(data));
    const auto& [t0, t1, t2, t3] = t.DataSums;
    const std::array<std::int32_t, 4> numerators = {11 * t1 + t3 - 6 * t0 - 6 * t2,
                                                    5 * t2 - 6 * t1 - t3, 3 * t1 + t3 - 4 * t2,
                                                    3 * t2 - 2 * t1 - t3};
    for (std::size_t k = 0; k < 4; ++k) {
      ASSERT_EQ(Reduce31(t.WeightedSums[k]), t.DataSums[k]);
      ASSERT_EQ(t.Numerators[k], numerators[k]);
      ASSERT_EQ(t.ReducedNumerators[k], Reduce31(numerators[k]));
      ASSERT_TRUE(Congruent(t.CheckSymbols[k] * t.Divisors[k], t.ReducedNumerators[k]));
      ASSERT_EQ(CharOf(t.CheckSymbols[k]), t.CodeWord[k]);
    }
    const auto& c = t.CheckSymbols;
    ASSERT_TRUE(Congruent(c[0] + c[1] + c[2] + c[3], -t0));
    ASSERT_TRUE(Congruent(c[1] + 2 * c[2] + 3 * c[3], -t1));
    ASSERT_TRUE(Congruent(c[1] + 4 * c[2] + 9 * c[3], -t2));
    ASSERT_TRUE(Congruent(c[1] + 8 * c[2] + 27 * c[3], -t3));
  }
}

// What a trace must agree on with the bulk decoder for the same word.
template <class Code>
void ExpectTraceMatchesBulkDecoder(const Code& code, std::u32string_view received) {
  SCOPED_TRACE(Printable(received));
  const TDecodeTrace trace = code.TraceDecode(received);
  Code bulk;
  std::u32string data;
  std::vector<TWordReport> reports;
  bulk.DecodeText(received, data, &reports);
  ASSERT_EQ(reports.size(), 1u);
  const TWordReport& r = reports[0];
  ASSERT_EQ(trace.Data, data);
  ASSERT_EQ(trace.Report.Syndromes, r.Syndromes);
  ASSERT_EQ(trace.Report.Case, r.Case);
  ASSERT_EQ(trace.Report.Verdict, r.Verdict);
  ASSERT_EQ(trace.Report.LocatedCount, r.LocatedCount);
  for (std::size_t i = 0; i < r.LocatedCount; ++i) {
    ASSERT_EQ(trace.Report.Located[i].Pos, r.Located[i].Pos);
    ASSERT_EQ(trace.Report.Located[i].Mag, r.Located[i].Mag);
  }
  for (std::size_t k = 0; k < r.SyndromeCount; ++k)
    ASSERT_EQ(Reduce31(trace.WeightedSums[k]), r.Syndromes[k]);
  // The corrected word carries the decoder's output in its data part.
  ASSERT_EQ(trace.Corrected.substr(Code::CheckLength), data);
  // Only the located positions differ from the received word, and only after a correction.
  for (std::size_t j = 0; j < Code::CodeLength; ++j) {
    bool located = false;
    for (std::size_t i = 0; i < r.LocatedCount; ++i)
      located = located || r.Located[i].Pos == j;
    if (!r.Corrected() || !located) {
      ASSERT_EQ(trace.Corrected[j], received[j]) << j;
    }
  }
}

template <class Code>
class DecodeTrace : public ::testing::Test {};
using Codes = ::testing::Types<TRSC1, TRSC>;
TYPED_TEST_SUITE(DecodeTrace, Codes);

TYPED_TEST(DecodeTrace, AgreesWithTheBulkDecoderOnEveryOneAndTwoErrorPattern) {
  using Code = TypeParam;
  const Code code;
  constexpr std::size_t n = Code::CodeLength;
  const std::u32string sent_words[] = {
      code.Encode(std::u32string(Code::DataLength, U' ')),
      code.Encode(std::u32string(Code::DataLength, U'A')),
      code.Encode(std::u32string(U"HALLO, WELT!").substr(0, Code::DataLength))};
  for (const std::u32string& sent : sent_words) {
    ASSERT_NO_FATAL_FAILURE(ExpectTraceMatchesBulkDecoder(code, sent));
    for (std::size_t p = 0; p < n; ++p) {
      for (std::int32_t e = 1; e < 31; ++e) {
        const std::u32string once = WithError(sent, p, e);
        const TDecodeTrace trace = code.TraceDecode(once);
        ASSERT_EQ(trace.Corrected, sent) << Printable(once);
        ASSERT_NO_FATAL_FAILURE(ExpectTraceMatchesBulkDecoder(code, once));
        for (std::size_t q = p + 1; q < n; ++q) {
          for (std::int32_t f = 1; f < 31; ++f) {
            ASSERT_NO_FATAL_FAILURE(ExpectTraceMatchesBulkDecoder(code, WithError(once, q, f)));
          }
        }
      }
    }
  }
}

TYPED_TEST(DecodeTrace, AgreesWithTheBulkDecoderOnRandomWordsWithUpToFiveErrors) {
  using Code = TypeParam;
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> symbol(0, 30);
  std::uniform_int_distribution<std::int32_t> value(1, 30);
  const Code code;
  for (int round = 0; round < 20000; ++round) {
    std::u32string data(Code::DataLength, U' ');
    for (char32_t& ch : data)
      ch = CharOf(static_cast<std::uint8_t>(symbol(rng)));
    std::u32string word = code.Encode(data);
    std::vector<std::size_t> positions(Code::CodeLength);
    for (std::size_t i = 0; i < positions.size(); ++i)
      positions[i] = i;
    std::shuffle(positions.begin(), positions.end(), rng);
    const std::size_t errors = static_cast<std::size_t>(round % 6);
    for (std::size_t e = 0; e < errors; ++e)
      word = WithError(word, positions[e], value(rng));
    ASSERT_NO_FATAL_FAILURE(ExpectTraceMatchesBulkDecoder(code, word));
    if constexpr (std::is_same_v<Code, TRSC>) {
      TRSC locator;
      const TDecodeTrace trace = code.TraceDecode(word);
      const auto& s = trace.Report.Syndromes;
      const TSyndromes syndromes{s[0], s[1], s[2], s[3]};
      ASSERT_NO_FATAL_FAILURE(ExpectTraceHolds(syndromes, locator.LocateSyndromes(syndromes)));
      EXPECT_EQ(trace.Locator.Root, locator.LocateSyndromes(syndromes).Trace.Root);
    }
  }
}

TEST(DecodeTrace, ChangesNoCounterOfTheCode) {
  TRSC code;
  code.SingleCorrections = 3;
  const TDecodeTrace trace = code.TraceDecode(U"JGBGHZLLO   ");
  EXPECT_EQ(trace.Report.Verdict, TDecodeVerdict::CorrectedOne);
  EXPECT_EQ(trace.Corrected, U"JGBGHALLO   ");
  EXPECT_EQ(code.SingleCorrections, 3);
  EXPECT_EQ(code.DoubleCorrections + code.Uncorrectable, 0);
}

TEST(DecodeTrace, RejectsWordsOfOtherLengths) {
  EXPECT_THROW(TRSC{}.TraceDecode(U"JGBG"), std::invalid_argument);
  EXPECT_THROW(TRSC1{}.TraceDecode(U"WLHALLX"), std::invalid_argument);
  EXPECT_THROW(TRSC{}.TraceEncode(U"HALLO"), std::invalid_argument);
}

}  // namespace
}  // namespace korvalin
