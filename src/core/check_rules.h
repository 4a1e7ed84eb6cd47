#pragma once
// How the check symbols of each code follow from the data sums T_k = sum of j^k * x_j over the
// data characters x_j at their code word positions j, written once as data: the encoders
// evaluate these tables, and the Rechenweg shows them.
//
// Where the coefficients come from: a code word is valid when sum over all positions j of
// j^k * x_j = 0 for every k (0^0 = 1). The check characters c_0.. stand at positions 0, 1, ..., so
// they must solve sum over those positions of j^k * c_j = -T_k. The matrix of that system is
// the Vandermonde matrix of the positions; the numerators are the rows of its inverse times -1,
// multiplied by a common denominator per row, which stays as the divisor in GF(31). For the
// single-error code c_0 + c_1 = -T_0 and c_1 = -T_1 give c_0 = T_1 - T_0 and c_1 = -T_1 at once;
// for the double-error code the inverse has the denominators 6, 2, 2 and 6.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "field_steps.h"
#include "gf31.h"
#include "weighted_sums.h"
#include "word_trace.h"

namespace korvalin {

// One term Factor · T_Sum of a numerator.
struct TNumeratorTerm {
  std::int32_t Factor = 0;  // 0: an unused place
  std::uint8_t Sum = 0;     // k of T_k
};

// c_k = (sum of the terms) : Divisor in GF(31). The terms stand in the order they are written.
struct TCheckRule {
  std::array<TNumeratorTerm, 4> Terms{};
  std::int32_t Divisor = 1;
};

inline constexpr std::array<TCheckRule, 2> SingleErrorCheckRules = {{
    {{{{1, 1}, {-1, 0}}}, 1},  // c_0 = T_1 - T_0
    {{{{-1, 1}}}, 1},          // c_1 = -T_1
}};

inline constexpr std::array<TCheckRule, 4> DoubleErrorCheckRules = {{
    {{{{11, 1}, {1, 3}, {-6, 0}, {-6, 2}}}, 6},
    {{{{5, 2}, {-6, 1}, {-1, 3}}}, 2},
    {{{{3, 1}, {1, 3}, {-4, 2}}}, 2},
    {{{{3, 2}, {-2, 1}, {-1, 3}}}, 6},
}};

namespace detail {

// The numerator of rule k on the sums t, written out at compile time: every factor is a
// constant in the generated code and an unused place adds nothing.
template <const auto& Rules, std::size_t k, std::size_t N, std::size_t... I>
constexpr std::int32_t Numerator(const std::array<std::int32_t, N>& t, std::index_sequence<I...>) {
  return ((Rules[k].Terms[I].Factor * t[Rules[k].Terms[I].Sum]) + ...);
}

}  // namespace detail

// The unreduced numerator of check symbol k.
template <const auto& Rules, std::size_t k, std::size_t N>
constexpr std::int32_t CheckNumerator(const std::array<std::int32_t, N>& t) {
  return detail::Numerator<Rules, k>(t, std::make_index_sequence<4>{});
}

// Check symbol k: the numerator reduced, divided by the rule's divisor in GF(31).
template <const auto& Rules, std::size_t k, std::size_t N>
constexpr std::int32_t CheckSymbol(const std::array<std::int32_t, N>& t) {
  const std::int32_t numerator = Reduce31(CheckNumerator<Rules, k>(t));
  if constexpr (Rules[k].Divisor == 1) {
    return numerator;
  } else {
    static_assert(Reduce31(Rules[k].Divisor) != 0, "a divisor must be invertible in GF(31)");
    return *Divide31(numerator, Rules[k].Divisor);
  }
}

namespace detail {

template <const auto& Rules, std::size_t N, std::size_t... k>
constexpr std::array<std::int32_t, sizeof...(k)> CheckSymbols(const std::array<std::int32_t, N>& t,
                                                              std::index_sequence<k...>) {
  return {CheckSymbol<Rules, k>(t)...};
}

}  // namespace detail

// All check symbols of a code from its data sums.
template <const auto& Rules, std::size_t N>
constexpr std::array<std::int32_t, Rules.size()> CheckSymbols(
    const std::array<std::int32_t, N>& t) {
  return detail::CheckSymbols<Rules>(t, std::make_index_sequence<Rules.size()>{});
}

namespace detail {

// Every number of the encoding of `data` into `code_word`: the data sums at the data positions
// (CheckLength onwards), and each check symbol's numerator and division as the rules state them.
template <const auto& Rules, std::size_t DataLength, std::size_t CheckLength>
TEncodeTrace TraceCheckSymbols(std::u32string_view data, std::u32string code_word) {
  TEncodeTrace trace;
  trace.DataSums = TraceWeightedSums<DataLength, Rules.size(), CheckLength>(data.data());
  for (const TCheckRule& rule : Rules) {
    TCheckEquation check;
    std::int32_t numerator = 0;
    for (const TNumeratorTerm& term : rule.Terms) {
      if (term.Factor == 0) continue;
      const std::int32_t sum = trace.DataSums[term.Sum].Sum.Value;
      check.Terms.push_back({term.Factor, term.Sum, sum});
      numerator += term.Factor * sum;
    }
    check.Numerator = ReductionOf(numerator);
    check.Symbol = *QuotientOf(check.Numerator.Value, rule.Divisor);
    trace.Checks.push_back(std::move(check));
  }
  trace.CodeWord = std::move(code_word);
  return trace;
}

}  // namespace detail

}  // namespace korvalin
