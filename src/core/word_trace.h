#pragma once
// Every number that the codes compute for one word, for a walk-through that shows the student
// the calculation step by step. The bulk paths (EncodeText, DecodeText) never build these: a
// trace is computed on request, for the one word that is shown, by the same functions that
// encode and decode.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gf31.h"
#include "word_report.h"

namespace korvalin {

// The intermediate values of one run of the double-error locator, in the order it computes
// them. A value that the locator did not reach (another branch, or the branch ended before it)
// is empty.
struct TLocatorTrace {
  // D = S1·S1 - S0·S2 mod 31, only when S0 and S1 are both nonzero; 0 selects the one-error row.
  std::optional<std::int32_t> D{};
  // Branch A: L = LDividend / D with LDividend = S1·S2 - S0·S3 (the sum of the two positions),
  // M = MDividend / S1 with MDividend = S3 - S2·L (minus their product), H = L / 2.
  std::optional<std::int32_t> LDividend{};
  std::optional<std::int32_t> L{};
  std::optional<std::int32_t> MDividend{};
  std::optional<std::int32_t> M{};
  std::optional<std::int32_t> H{};
  // Branch B: Disc = DiscDividend / DiscDivisor with 4·S1·S3 - 3·S2·S2 and 4·S1·S1.
  // Branch C: DiscQuotient = DiscDividend / DiscDivisor with S3·S3 and 4·S2·S2, and
  // Disc = DiscQuotient + DiscAddend with DiscAddend = S2 / S0.
  std::optional<std::int32_t> DiscDividend{};
  std::optional<std::int32_t> DiscDivisor{};
  std::optional<std::int32_t> DiscQuotient{};
  std::optional<std::int32_t> DiscAddend{};
  // The discriminant of every two-error branch (A: M + H·H).
  std::optional<std::int32_t> Disc{};
  // The smallest r with r·r = Disc mod 31; empty when Disc has no square root.
  std::optional<std::int32_t> Root{};
  // Branches B and C: Pos1 = Centre + Root with Centre = S2 / CentreDivisor, CentreDivisor =
  // 2·S1 (B), or Centre = S3 / CentreDivisor, CentreDivisor = 2·S2 (C).
  std::optional<std::int32_t> CentreDivisor{};
  std::optional<std::int32_t> Centre{};
  // Branch B: Pos2 = PositionSum - Pos1 with PositionSum = S2 / S1.
  std::optional<std::int32_t> PositionSum{};
  // Branch C: Pos2 = -ProductQuotient with ProductQuotient = S2 / ProductDivisor and
  // ProductDivisor = S0·Pos1.
  std::optional<std::int32_t> ProductDivisor{};
  std::optional<std::int32_t> ProductQuotient{};
  // Two located positions inside the word: Mag2 = MagDividend / MagDivisor with
  // MagDividend = S1 - Pos1·S0 and MagDivisor = Pos2 - Pos1. When both positions are equal the
  // divisor is 0 and there is no quotient.
  std::optional<std::int32_t> MagDividend{};
  std::optional<std::int32_t> MagDivisor{};
};

// How one data word became a code word. The single-error code fills two sums and no
// numerators: its check symbols are T1 - T0 and -T1.
struct TEncodeTrace {
  std::uint8_t SumCount = 0;  // 4 (double-error code) or 2 (single-error code)
  // The weighted sums of the data symbols before and after the reduction modulo 31: T0..T3.
  std::array<std::int32_t, 4> WeightedSums{};
  std::array<std::int32_t, 4> DataSums{};
  // Double-error code: the numerator of each check symbol, reduced, and its constant divisor.
  std::array<std::int32_t, 4> Numerators{};
  std::array<std::int32_t, 4> ReducedNumerators{};
  std::array<std::int32_t, 4> Divisors{};
  std::array<TSymbol, 4> CheckSymbols{};
  std::u32string CodeWord;
};

// How one received word was decoded.
struct TDecodeTrace {
  // The weighted sums of the received symbols before the reduction; the reduced ones, the
  // syndromes, are in Report.
  std::array<std::int32_t, 4> WeightedSums{};
  // Exactly what the bulk decoder reports for this word.
  TWordReport Report;
  // Double-error code: the locator's intermediate values.
  TLocatorTrace Locator;
  // The whole word after the corrections (check characters included), and the data part that
  // the decoder returns.
  std::u32string Corrected;
  std::u32string Data;
};

}  // namespace korvalin
