#pragma once
// Every number that the codes compute for one word, for a walk-through that shows the student
// the calculation step by step: each equation with its operands, its value before the reduction
// modulo 31 and after it, and each division with the product that proves it. The bulk paths
// (EncodeText, DecodeText) never build these: a trace is computed on request, for the one word
// that is shown, by the same functions that encode and decode.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "field_steps.h"
#include "gf31.h"
#include "word_report.h"

namespace korvalin {

// A weighted sum over the symbols of a word or of its data part: the sum over i of
// (FirstPosition + i)^Power · Symbols[i], before and after the reduction.
struct TWeightedSum {
  std::uint8_t Power = 0;
  std::uint8_t FirstPosition = 0;
  std::vector<TSymbol> Symbols;
  TReduction Sum;
};

// A term Factor · T_Sum of a check symbol's numerator, with the value of T_Sum put in.
struct TNumeratorValue {
  std::int32_t Factor = 0;
  std::uint8_t Sum = 0;
  std::int32_t SumValue = 0;
};

// How check symbol c_k was computed: its numerator from the data sums, then the division by the
// code's divisor (a divisor of 1 divides nothing: the check symbol is the reduced numerator).
struct TCheckEquation {
  std::vector<TNumeratorValue> Terms;
  TReduction Numerator;
  TQuotient Symbol;
};

// The intermediate values of one run of a locator, in the order it computes them. A value that
// the locator did not reach (another branch, or the branch ended before it) is empty.
struct TLocatorTrace {
  // One error (both codes): its position p = S1 : S0.
  std::optional<TQuotient> OnePosition{};
  // D = S1·S1 - S0·S2, only when S0 and S1 are both nonzero; 0 selects the one-error row.
  std::optional<TReduction> D{};
  // Branch A: L = (S1·S2 - S0·S3) : D is the sum of the two positions, M = (S3 - S2·L) : S1
  // minus their product, H = L : 2.
  std::optional<TReduction> LDividend{};
  std::optional<TQuotient> L{};
  std::optional<TReduction> MDividend{};
  std::optional<TQuotient> M{};
  std::optional<TQuotient> H{};
  // Branch B: DiscQuotient = (4·S1·S3 - 3·S2·S2) : (4·S1·S1) is the discriminant.
  // Branch C: DiscQuotient = (S3·S3) : (4·S2·S2), DiscAddend = S2 : S0, and the discriminant is
  // their sum.
  std::optional<TReduction> DiscDividend{};
  std::optional<TReduction> DiscDivisor{};
  std::optional<TQuotient> DiscQuotient{};
  std::optional<TQuotient> DiscAddend{};
  // The discriminant of every two-error branch (A: M + H·H).
  std::optional<TReduction> Disc{};
  // The search for the smallest r with r·r = Disc mod 31, and its result; Root is empty when
  // Disc has no square root.
  std::vector<TSquare> RootSearch{};
  std::optional<std::int32_t> Root{};
  // Branches B and C: the centre of the two positions, S2 : (2·S1) (B) or S3 : (2·S2) (C).
  std::optional<TReduction> CentreDivisor{};
  std::optional<TQuotient> Centre{};
  // Branch B: the sum of the positions, S2 : S1.
  std::optional<TQuotient> PositionSum{};
  // Branch C: S2 : (S0·p1), whose negative is p2.
  std::optional<TReduction> ProductDivisor{};
  std::optional<TQuotient> ProductQuotient{};
  // The two positions: A: p1 = H + r, p2 = L - p1; B: p1 = centre + r, p2 = sum - p1;
  // C: p1 = centre + r, p2 = -(S2 : (S0·p1)).
  std::optional<TReduction> Pos1{};
  std::optional<TReduction> Pos2{};
  // Two located positions inside the word: e2 = (S1 - p1·S0) : (p2 - p1), e1 = S0 - e2. When
  // both positions are equal the divisor is 0 and there is no quotient.
  std::optional<TReduction> MagDividend{};
  std::optional<TReduction> MagDivisor{};
  std::optional<TQuotient> Mag2{};
  std::optional<TReduction> Mag1{};
};

// How one data word became a code word.
struct TEncodeTrace {
  // The data sums T0, T1, ... (two for the single-error code, four for the double-error code).
  std::vector<TWeightedSum> DataSums;
  // The check symbols c0, c1, ...
  std::vector<TCheckEquation> Checks;
  std::u32string CodeWord;
};

// One correction: the received symbol minus the error value, reduced.
struct TCorrectionStep {
  TPosition Pos = 0;
  TSymbol Received = 0;
  TErrorValue Mag = 0;
  TReduction Corrected;
};

// How one received word was decoded.
struct TDecodeTrace {
  // The syndromes S0, S1, ... as weighted sums of the received symbols; their reduced values
  // are also in Report.
  std::vector<TWeightedSum> Syndromes;
  // Exactly what the bulk decoder reports for this word.
  TWordReport Report;
  // The locator's intermediate values.
  TLocatorTrace Locator;
  // The corrections made, one per corrected position.
  std::vector<TCorrectionStep> Corrections;
  // The whole word after the corrections (check characters included), and the data part that
  // the decoder returns.
  std::u32string Corrected;
  std::u32string Data;
};

// The value of an optional step, for comparing a trace with expected numbers.
constexpr std::optional<std::int32_t> ValueOf(const std::optional<TReduction>& step) {
  return step ? std::optional<std::int32_t>(step->Value) : std::nullopt;
}
constexpr std::optional<std::int32_t> ValueOf(const std::optional<TQuotient>& step) {
  return step ? std::optional<std::int32_t>(step->Quotient) : std::nullopt;
}

}  // namespace korvalin
