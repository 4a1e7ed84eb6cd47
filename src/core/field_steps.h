#pragma once
// The steps of a calculation in GF(31) as a student writes them down: a whole number and its
// remainder modulo 31, a quotient with the product that proves it, the squares tried in the
// search for a square root. The codes record these in their traces, so that whoever shows a
// calculation shows the numbers the code computed and computes none itself.

#include <cstdint>
#include <optional>
#include <vector>

#include "gf31.h"

namespace korvalin {

// A whole number before and after its reduction: Unreduced ≡ Value (mod 31), Value in 0..30.
struct TReduction {
  std::int32_t Unreduced = 0;
  std::int32_t Value = 0;
  bool operator==(const TReduction&) const = default;
};

// A division in GF(31) with its proof: Quotient · Divisor = Product ≡ Dividend (mod 31).
struct TQuotient {
  std::int32_t Dividend = 0;
  std::int32_t Divisor = 0;
  std::int32_t Quotient = 0;
  std::int32_t Product = 0;
  bool operator==(const TQuotient&) const = default;
};

// One candidate of a square-root search: Root · Root ≡ Square (mod 31).
struct TSquare {
  std::int32_t Root = 0;
  std::int32_t Square = 0;
  bool operator==(const TSquare&) const = default;
};

constexpr TReduction ReductionOf(std::int32_t unreduced) noexcept {
  return {unreduced, Reduce31(unreduced)};
}

// The quotient of Divide31 with its proof; no value where Divide31 has none.
constexpr std::optional<TQuotient> QuotientOf(std::int32_t dividend,
                                              std::int32_t divisor) noexcept {
  const std::optional<std::int32_t> quotient = Divide31(dividend, divisor);
  if (!quotient) return std::nullopt;
  return TQuotient{dividend, divisor, *quotient, *quotient * divisor};
}

// The search that SmallestSquareRoot31 stands for, written out: the squares of 0, 1, 2, ... up to
// the root of `a`, or of 0..15 when `a` has none (16..30 give the same squares again).
inline std::vector<TSquare> SquareRootSearch(std::int32_t a) {
  const std::int32_t last = SmallestSquareRoot31(a).value_or(15);
  std::vector<TSquare> squares;
  for (std::int32_t r = 0; r <= last; ++r)
    squares.push_back({r, Reduce31(r * r)});
  return squares;
}

}  // namespace korvalin
