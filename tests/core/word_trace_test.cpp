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

// Recomputes the numbers of encoding, locator and decoding traces modulo 31 and compares them with
// what the traces hold. ExpectReduction and ExpectQuotient check one step, and ExpectTraceHolds
// strings them together in the decoder's order, since later formulas read values checked before.
// It is fed with the full range of syndromes and with damaged words, while
// ExpectTraceMatchesBulkDecoder sets TraceDecode beside DecodeText for one received word. A fatal
// assertion leaves just the helper it stands in, so the tests wrap calls of these two larger
// helpers in ASSERT_NO_FATAL_FAILURE to stop at the first bad word.
bool Congruent(std::int32_t a, std::int32_t b) {
  return Reduce31(a - b) == 0;
}

// Compares with a as it stands, so a must already be a remainder from 0 to 30. Trying the whole
// field keeps the check independent of the trace's shorter search. For 8 it finds 15, since 15 ·
// 15 = 225 = 7 · 31 + 8; for 3 it finds nothing.
bool HasSquareRoot(std::int32_t a) {
  for (std::int32_t r = 0; r < 31; ++r) {
    if (Reduce31(r * r) == a) return true;
  }
  return false;
}

// A reduction holds when it starts from the number its formula gives and ends at that number's
// remainder.
void ExpectReduction(const std::optional<TReduction>& r, std::int32_t formula) {
  ASSERT_TRUE(r.has_value());
  ASSERT_EQ(r->Unreduced, formula);
  // Reduce31 brings negative numbers into 0 to 30 as well: a formula of −29 has to end at 2.
  ASSERT_EQ(r->Value, Reduce31(formula));
}

// A quotient holds when it divides what its formula names and its product proves it.
void ExpectQuotient(const std::optional<TQuotient>& q, std::int32_t dividend,
                    std::int32_t divisor) {
  ASSERT_TRUE(q.has_value());
  ASSERT_EQ(q->Dividend, dividend);
  ASSERT_EQ(q->Divisor, divisor);
  // The quotient has to be a remainder itself, or congruent answers such as 8 and 39 would both
  // prove right below.
  ASSERT_GE(q->Quotient, 0);
  ASSERT_LT(q->Quotient, 31);
  // The product stays unreduced so that it can serve as the proof. For 19 : 14 the quotient 8
  // gives 112 = 3 · 31 + 19, which is congruent to the dividend.
  ASSERT_EQ(q->Product, q->Quotient * divisor);
  ASSERT_TRUE(Congruent(q->Product, dividend));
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
  if (t.D) ExpectReduction(t.D, s1 * s1 - s0 * s2);
  ASSERT_EQ(t.OnePosition.has_value(), kase == TDecoderCase::OneError);
  if (t.OnePosition) {
    ExpectQuotient(t.OnePosition, s1, s0);
    // One error e at position p gives S0 = e and S1 = e · p, so the quotient is already the
    // position.
    ASSERT_EQ(t.OnePosition->Quotient, p.Pos1);
  }
  ASSERT_EQ(t.L.has_value(), a);
  ASSERT_EQ(t.LDividend.has_value(), a);
  ASSERT_EQ(t.M.has_value(), a);
  ASSERT_EQ(t.MDividend.has_value(), a);
  ASSERT_EQ(t.H.has_value(), a);
  if (a) {
    // For two errors, L is the sum of the positions and M minus their product. With S = 2, 3, 5, 9
    // the steps give D = −1 ≡ 30, L = 28 : 30 = 3, M = 25 : 3 = 29, H = 3 : 2 = 17 and Disc = 29 +
    // 17 · 17 = 318 ≡ 8. The order matters: M needs L, and Disc needs both M and H.
    ExpectReduction(t.LDividend, s1 * s2 - s0 * s3);
    ExpectQuotient(t.L, t.LDividend->Value, t.D->Value);
    ExpectReduction(t.MDividend, s3 - s2 * t.L->Quotient);
    ExpectQuotient(t.M, t.MDividend->Value, s1);
    ExpectQuotient(t.H, t.L->Quotient, 2);
    ExpectReduction(t.Disc, t.M->Quotient + t.H->Quotient * t.H->Quotient);
  }
  ASSERT_EQ(t.DiscDividend.has_value(), b || c);
  ASSERT_EQ(t.DiscDivisor.has_value(), b || c);
  ASSERT_EQ(t.DiscQuotient.has_value(), b || c);
  ASSERT_EQ(t.DiscAddend.has_value(), c);
  if (b) {
    // Here S0 is 0, so the two error values cancel each other and S2 : S1 is the sum of the
    // positions.
    ExpectReduction(t.DiscDividend, 4 * s1 * s3 - 3 * s2 * s2);
    ExpectReduction(t.DiscDivisor, 4 * s1 * s1);
    ExpectQuotient(t.DiscQuotient, t.DiscDividend->Value, t.DiscDivisor->Value);
    ExpectReduction(t.Disc, t.DiscQuotient->Quotient);
  }
  if (c) {
    // Here S1 is 0. Then S3 : S2 is the sum of the positions and S2 : S0 is minus their product,
    // which makes Disc the square of half the sum minus the product.
    ExpectReduction(t.DiscDividend, s3 * s3);
    ExpectReduction(t.DiscDivisor, 4 * s2 * s2);
    ExpectQuotient(t.DiscQuotient, t.DiscDividend->Value, t.DiscDivisor->Value);
    ExpectQuotient(t.DiscAddend, s2, s0);
    ExpectReduction(t.Disc, t.DiscQuotient->Quotient + t.DiscAddend->Quotient);
  }
  ASSERT_EQ(t.Disc.has_value(), a || b || c);
  if (!t.Disc) {
    ASSERT_FALSE(t.Root.has_value());
    ASSERT_TRUE(t.RootSearch.empty());
    return;
  }
  const std::int32_t disc = t.Disc->Value;
  // The search tries 0, 1, 2, ... and stops at the root, or covers 0..15 without one.
  ASSERT_FALSE(t.RootSearch.empty());
  for (std::size_t r = 0; r < t.RootSearch.size(); ++r) {
    ASSERT_EQ(t.RootSearch[r].Root, static_cast<std::int32_t>(r));
    ASSERT_EQ(t.RootSearch[r].Square, Reduce31(static_cast<std::int32_t>(r * r)));
  }
  ASSERT_EQ(t.Root.has_value(), location.Verdict != TDecodeVerdict::NoSquareRoot);
  if (!t.Root) {
    ASSERT_FALSE(HasSquareRoot(disc));
    // Candidates 0 to 15 are enough, because r and 31 − r have the same square. A discriminant of
    // 3 takes all 16 steps and finds no root.
    ASSERT_EQ(t.RootSearch.size(), 16u);
    ASSERT_FALSE(t.Centre.has_value());
    ASSERT_FALSE(t.Pos1.has_value());
    ASSERT_FALSE(t.MagDivisor.has_value());
    return;
  }
  ASSERT_EQ(t.RootSearch.back().Root, *t.Root);
  ASSERT_EQ(t.RootSearch.back().Square, disc);
  ASSERT_EQ(Reduce31(*t.Root * *t.Root), disc);
  ASSERT_LE(*t.Root, 15);
  // Makes sure that the smaller of two roots was taken, which settles which position is called
  // Pos1. Of 15 and 16, whose squares both leave 8, it has to be 15.
  for (std::int32_t smaller = 0; smaller < *t.Root; ++smaller)
    ASSERT_NE(Reduce31(smaller * smaller), disc);

  ASSERT_EQ(t.Centre.has_value(), b || c);
  ASSERT_EQ(t.PositionSum.has_value(), b);
  ASSERT_EQ(t.ProductQuotient.has_value(), c);
  if (a) {
    // Half the sum plus the root is one position, and the whole sum minus that position is the
    // other. With L = 3, H = 17 and root 15, Pos1 = 32 ≡ 1 and Pos2 = 2.
    ExpectReduction(t.Pos1, t.H->Quotient + *t.Root);
    ExpectReduction(t.Pos2, t.L->Quotient - t.Pos1->Value);
  }
  if (b) {
    ExpectReduction(t.CentreDivisor, 2 * s1);
    ExpectQuotient(t.Centre, s2, t.CentreDivisor->Value);
    ExpectQuotient(t.PositionSum, s2, s1);
    ExpectReduction(t.Pos1, t.Centre->Quotient + *t.Root);
    ExpectReduction(t.Pos2, t.PositionSum->Quotient - t.Pos1->Value);
  }
  if (c) {
    ExpectReduction(t.CentreDivisor, 2 * s2);
    ExpectQuotient(t.Centre, s3, t.CentreDivisor->Value);
    ExpectReduction(t.Pos1, t.Centre->Quotient + *t.Root);
    // S2 : S0 is minus the product of the positions, so dividing by Pos1 as well leaves minus the
    // second position. Pos1 cannot be 0 here, because that product is not.
    ExpectReduction(t.ProductDivisor, s0 * t.Pos1->Value);
    ExpectQuotient(t.ProductQuotient, s2, t.ProductDivisor->Value);
    ExpectReduction(t.Pos2, -t.ProductQuotient->Quotient);
  }
  ASSERT_EQ(p.Pos1, t.Pos1->Value);
  ASSERT_EQ(p.Pos2, t.Pos2->Value);
  // Both values are remainders and cannot be negative, so the upper bound is enough: the word has
  // positions 0 to 11, and 12 to 30 name no symbol in it.
  const bool inside = p.Pos1 <= 11 && p.Pos2 <= 11;
  ASSERT_EQ(t.MagDivisor.has_value(), inside);
  if (!inside) {
    ASSERT_EQ(location.Verdict, TDecodeVerdict::LocationOutsideWord);
    return;
  }
  // S1 − Pos1 · S0 removes the first error and leaves Mag2 · (Pos2 − Pos1), hence the quotient for
  // Mag2.
  ExpectReduction(t.MagDividend, s1 - p.Pos1 * s0);
  ExpectReduction(t.MagDivisor, p.Pos2 - p.Pos1);
  // A root of 0 makes both positions equal. S = 0, 1, 0, 0 does this: Disc is 0, both positions
  // are 0, and the quotient would be 1 : 0.
  if (location.Verdict == TDecodeVerdict::EqualLocations) {
    // No error value solves this: the dividend is nonzero while the divisor is 0.
    ASSERT_EQ(t.MagDivisor->Value, 0);
    ASSERT_NE(t.MagDividend->Value, 0);
    ASSERT_FALSE(t.Mag2.has_value());
    return;
  }
  ASSERT_EQ(location.Verdict, TDecodeVerdict::CorrectedTwo);
  ExpectQuotient(t.Mag2, t.MagDividend->Value, t.MagDivisor->Value);
  ExpectReduction(t.Mag1, s0 - t.Mag2->Quotient);
  ASSERT_EQ(p.Mag2, t.Mag2->Quotient);
  ASSERT_EQ(p.Mag1, t.Mag1->Value);
}

TEST(LocatorTrace, EveryValueOfEverySyndromeCombinationSatisfiesItsRelation) {
  TRSC code;
  // Four syndromes of 31 values make 923521 combinations. They go to the locator directly, so no
  // received word has to be built for them.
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
  // Error value 22 at position 0 and 9 at position 1 give S0 = 31 ≡ 0 and S1 = S2 = S3 = 9. The
  // zero S0 is what leads into branch B.
  const TLocatorTrace b = code.LocateSyndromes({0, 9, 9, 9}).Trace;
  EXPECT_EQ(b.DiscDividend, (TReduction{81, 19}));  // 4·9·9 − 3·9·9 = 81 = 2 · 31 + 19
  EXPECT_EQ(b.DiscDivisor, (TReduction{324, 14}));  // 4·9·9 = 324 = 10 · 31 + 14
  EXPECT_EQ(b.DiscQuotient, (TQuotient{19, 14, 8, 112}));  // 8 · 14 = 112 = 3 · 31 + 19
  EXPECT_EQ(ValueOf(b.Disc), 8);
  EXPECT_EQ(b.Root, 15);
  EXPECT_EQ(b.Centre, (TQuotient{9, 18, 16, 288}));  // 16 * 18 = 288 = 9 * 31 + 9
  EXPECT_EQ(ValueOf(b.PositionSum), 1);
  // Error value 25 at position 1 and 3 at position 2 give S0 = 28, S1 = 25 + 6 = 31 ≡ 0, S2 = 25 +
  // 12 = 37 ≡ 6 and S3 = 25 + 24 = 49 ≡ 18.
  const TLocatorTrace c = code.LocateSyndromes({28, 0, 6, 18}).Trace;
  EXPECT_EQ(c.DiscDividend, (TReduction{324, 14}));         // 18 * 18 = 324 = 14 mod 31
  EXPECT_EQ(c.DiscDivisor, (TReduction{144, 20}));          // 4 * 36 = 144 = 20 mod 31
  EXPECT_EQ(c.DiscQuotient, (TQuotient{14, 20, 10, 200}));  // 10 * 20 = 200 = 14 mod 31
  EXPECT_EQ(c.DiscAddend, (TQuotient{6, 28, 29, 812}));     // 29 * 28 = 812 = 6 mod 31
  EXPECT_EQ(c.Disc, (TReduction{39, 8}));
  EXPECT_EQ(c.Root, 15);
  EXPECT_EQ(ValueOf(c.Centre), 17);  // 18 / 12: 17 * 12 = 204 = 18 mod 31
  EXPECT_EQ(c.ProductDivisor, (TReduction{28 * 1, 28}));
  EXPECT_EQ(ValueOf(c.ProductQuotient), 29);
  EXPECT_EQ(c.Pos2, (TReduction{-29, 2}));
}

// The encoding trace of the double-error code for HALLO with three blanks, as taught.
TEST(EncodeTrace, HalloShowsItsSumsNumeratorsAndCheckSymbols) {
  const TEncodeTrace trace = TRSC{}.TraceEncode(U"HALLO   ");
  ASSERT_EQ(trace.DataSums.size(), 4u);
  ASSERT_EQ(trace.Checks.size(), 4u);
  // Sum k weighs each symbol with the k-th power of its position. T0 is 133 = 4 · 31 + 9 and T1 is
  // 1183 = 38 · 31 + 5.
  const std::int32_t sums[] = {9, 5, 29, 10};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(trace.DataSums[k].Sum.Value, sums[k]) << k;
    EXPECT_EQ(trace.DataSums[k].Power, k);
    // Positions 0 to 3 hold the check symbols, so the data begins at 4.
    EXPECT_EQ(trace.DataSums[k].FirstPosition, 4);
    EXPECT_EQ(trace.DataSums[k].Symbols, (std::vector<TSymbol>{7, 0, 11, 11, 14, 30, 30, 30}));
  }
  EXPECT_EQ(trace.DataSums[0].Sum.Unreduced, 7 + 0 + 11 + 11 + 14 + 30 + 30 + 30);
  EXPECT_EQ(trace.DataSums[1].Sum.Unreduced,
            4 * 7 + 5 * 0 + 6 * 11 + 7 * 11 + 8 * 14 + 30 * (9 + 10 + 11));
  // c0: 11·5 + 10 − 6·9 − 6·29 = −163 ≡ 23; 23 : 6 = 9, since 9·6 = 54 ≡ 23.
  EXPECT_EQ(trace.Checks[0].Numerator, (TReduction{-163, 23}));
  EXPECT_EQ(trace.Checks[0].Symbol, (TQuotient{23, 6, 9, 54}));
  const std::int32_t numerators[] = {23, 12, 2, 5};
  const std::int32_t divisors[] = {6, 2, 2, 6};
  const TSymbol checks[] = {9, 6, 1, 6};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(trace.Checks[k].Numerator.Value, numerators[k]) << k;
    EXPECT_EQ(trace.Checks[k].Symbol.Divisor, divisors[k]) << k;
    EXPECT_EQ(trace.Checks[k].Symbol.Quotient, checks[k]) << k;
  }
  EXPECT_EQ(trace.CodeWord, U"JGBGHALLO   ");
}

TEST(EncodeTrace, SingleErrorCodeShowsItsTwoSums) {
  const TEncodeTrace trace = TRSC1{}.TraceEncode(U"HALL");
  ASSERT_EQ(trace.DataSums.size(), 2u);
  ASSERT_EQ(trace.Checks.size(), 2u);
  EXPECT_EQ(trace.DataSums[0].Sum, (TReduction{7 + 0 + 11 + 11, 29}));
  EXPECT_EQ(trace.DataSums[1].Sum, (TReduction{2 * 7 + 3 * 0 + 4 * 11 + 5 * 11, 113 % 31}));
  // c0 = T1 − T0 = 20 − 29 = −9 ≡ 22 (W); c1 = −T1 = −20 ≡ 11 (L).
  EXPECT_EQ(trace.Checks[0].Numerator, (TReduction{-9, 22}));
  EXPECT_EQ(trace.Checks[0].Symbol.Quotient, 22);
  EXPECT_EQ(trace.Checks[1].Numerator, (TReduction{-20, 11}));
  EXPECT_EQ(trace.Checks[1].Symbol.Quotient, 11);
  EXPECT_EQ(trace.CodeWord, U"WLHALL");
}

// Random data words: each value of the trace satisfies its relation, the numerators are the
// ones solved from the parity relations by hand, and the check symbols satisfy the parity
// relations of the code word.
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
    const std::int32_t t0 = t.DataSums[0].Sum.Value;
    const std::int32_t t1 = t.DataSums[1].Sum.Value;
    const std::int32_t t2 = t.DataSums[2].Sum.Value;
    const std::int32_t t3 = t.DataSums[3].Sum.Value;
    // Each row eliminates three unknowns from the four parity relations. For c3, twice the
    // relation of T1 plus that of T3 minus three times that of T2 cancels c1 (2 + 1 − 3) and c2 (4
    // + 8 − 12) and leaves 6 + 27 − 27 = 6 times c3, hence the divisor 6.
    const std::array<std::int32_t, 4> numerators = {11 * t1 + t3 - 6 * t0 - 6 * t2,
                                                    5 * t2 - 6 * t1 - t3, 3 * t1 + t3 - 4 * t2,
                                                    3 * t2 - 2 * t1 - t3};
    const std::array<std::int32_t, 4> divisors = {6, 2, 2, 6};
    std::array<std::int32_t, 4> c{};
    for (std::size_t k = 0; k < 4; ++k) {
      ASSERT_EQ(Reduce31(t.DataSums[k].Sum.Unreduced), t.DataSums[k].Sum.Value);
      ExpectReduction(t.Checks[k].Numerator, numerators[k]);
      ExpectQuotient(t.Checks[k].Symbol, Reduce31(numerators[k]), divisors[k]);
      c[k] = t.Checks[k].Symbol.Quotient;
      ASSERT_EQ(CharOf(static_cast<TSymbol>(c[k])), t.CodeWord[k]);
    }
    // c0 sits at position 0, so it counts in the sum of power 0 and drops out of the three
    // relations below.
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
  // The bulk decoder runs on an object of its own, so whatever it counts does not reach the code
  // under test.
  Code bulk;
  std::u32string data;
  std::vector<TWordReport> reports;
  bulk.DecodeText(received, data, &reports);
  // One word in must give one report out, or reports[0] below would not stand for this word.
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
  ASSERT_EQ(trace.Syndromes.size(), r.SyndromeCount);
  for (std::size_t k = 0; k < r.SyndromeCount; ++k) {
    ASSERT_EQ(trace.Syndromes[k].Sum.Value, r.Syndromes[k]);
    ASSERT_EQ(Reduce31(trace.Syndromes[k].Sum.Unreduced), r.Syndromes[k]);
  }
  // One correction step per corrected position: the received symbol minus the error value.
  ASSERT_EQ(trace.Corrections.size(), r.Corrected() ? r.LocatedCount : 0u);
  for (std::size_t i = 0; i < trace.Corrections.size(); ++i) {
    const TCorrectionStep& step = trace.Corrections[i];
    ASSERT_EQ(step.Pos, r.Located[i].Pos);
    ASSERT_EQ(step.Mag, r.Located[i].Mag);
    ASSERT_EQ(step.Received, SymbolOf(received[step.Pos]));
    ExpectReduction(step.Corrected, step.Received - step.Mag);
    ASSERT_EQ(SymbolOf(trace.Corrected[step.Pos]), step.Corrected.Value);
  }
  // The corrected word carries the decoder's output in its data part.
  ASSERT_EQ(trace.Corrected.substr(Code::CheckLength), data);
  // Only the located positions differ from the received word, and only after a correction.
  for (std::size_t j = 0; j < Code::CodeLength; ++j) {
    bool located = false;
    for (std::size_t i = 0; i < r.LocatedCount; ++i)
      located = located || r.Located[i].Pos == j;
    // A word that was not corrected must come back unchanged, even where positions were located.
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
  // Data of A alone has sums of 0, so its check symbols are 0 too and the whole word is A. Blanks
  // are the other extreme, symbol 30 throughout the data.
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
        // One error is within reach of both codes, so the sent word itself is demanded. For two
        // errors the test asks just for agreement, because the single-error code cannot restore
        // them.
        ASSERT_EQ(trace.Corrected, sent) << Printable(once);
        ASSERT_NO_FATAL_FAILURE(ExpectTraceMatchesBulkDecoder(code, once));
        // Starting behind p visits each pair of positions once. For 12 positions that makes 66
        // pairs with 900 pairs of values each.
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
    // Taking the front of a shuffled list gives distinct positions, so a later error cannot cancel
    // an earlier one.
    std::shuffle(positions.begin(), positions.end(), rng);
    // Goes up to five errors, more than either code can correct, since wrong corrections and
    // refusals have to agree as well.
    const std::size_t errors = static_cast<std::size_t>(round % 6);
    for (std::size_t e = 0; e < errors; ++e)
      word = WithError(word, positions[e], value(rng));
    ASSERT_NO_FATAL_FAILURE(ExpectTraceMatchesBulkDecoder(code, word));
    // Asks the locator again with the syndromes of this word, which ties the decoding trace to the
    // relations checked by ExpectTraceHolds. The block is not instantiated for TRSC1.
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
  // Starting from 3 makes a reset show as well as an increment.
  code.SingleCorrections = 3;
  const TDecodeTrace trace = code.TraceDecode(U"JGBGHZLLO   ");
  EXPECT_EQ(trace.Report.Verdict, TDecodeVerdict::CorrectedOne);
  EXPECT_EQ(trace.Corrected, U"JGBGHALLO   ");
  EXPECT_EQ(code.SingleCorrections, 3);
  EXPECT_EQ(code.DoubleCorrections + code.Uncorrectable, 0);
}

TEST(DecodeTrace, RejectsWordsOfOtherLengths) {
  // Decoding takes a whole code word, 12 symbols here and 6 for TRSC1, and encoding takes the 8
  // data symbols. Too short and too long are both refused.
  EXPECT_THROW(TRSC{}.TraceDecode(U"JGBG"), std::invalid_argument);
  EXPECT_THROW(TRSC1{}.TraceDecode(U"WLHALLX"), std::invalid_argument);
  EXPECT_THROW(TRSC{}.TraceEncode(U"HALLO"), std::invalid_argument);
}

}  // namespace
}  // namespace korvalin
