#pragma once
// The weighted symbol sums that both codes are built on: for k = 0..K-1, the sum over the
// characters c_i of (i + Offset)^k * SymbolOf(c_i), reduced modulo 31. The sums are written out
// at compile time for each word length, so every weight is a constant in the generated code; a
// loop over a weight table compiles to far slower code here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "gf31.h"
#include "word_trace.h"

namespace korvalin::detail {

// j^k with 0^0 = 1.
constexpr std::int32_t Power(std::size_t j, std::size_t k) {
  std::int32_t power = 1;
  for (std::size_t i = 0; i < k; ++i)
    power *= static_cast<std::int32_t>(j);
  return power;
}

template <std::size_t Offset, std::size_t k, std::size_t N, std::size_t... I>
std::int32_t WeightedSum(const std::array<std::int32_t, N>& x, std::index_sequence<I...>) {
  // Every weight and symbol is non-negative, so the plain remainder is the reduced value.
  const auto sum = static_cast<std::uint32_t>(((Power(I + Offset, k) * x[I]) + ...));
  return static_cast<std::int32_t>(sum % static_cast<std::uint32_t>(FieldOrder));
}

template <std::size_t Offset, std::size_t N, std::size_t... I, std::size_t... k>
[[gnu::always_inline]] inline std::array<std::int32_t, sizeof...(k)> WeightedSums(
    const char32_t* chars, std::index_sequence<I...> positions, std::index_sequence<k...>) {
  const std::array<std::int32_t, N> x = {SymbolOf(chars[I])...};
  return {WeightedSum<Offset, k>(x, positions)...};
}

// The K reduced sums over the N characters at `chars`, position i weighted by (i + Offset)^k.
template <std::size_t N, std::size_t K, std::size_t Offset>
[[gnu::always_inline]] inline std::array<std::int32_t, K> WeightedSums(const char32_t* chars) {
  return WeightedSums<Offset, N>(chars, std::make_index_sequence<N>{},
                                 std::make_index_sequence<K>{});
}

// The same sums written out for showing the calculation of one word: the symbols, and each
// sum before and after the reduction modulo 31. A plain loop, since it runs for one word at a
// time.
template <std::size_t N, std::size_t K, std::size_t Offset>
std::vector<TWeightedSum> TraceWeightedSums(const char32_t* chars) {
  std::vector<TSymbol> symbols(N);
  for (std::size_t i = 0; i < N; ++i)
    symbols[i] = SymbolOf(chars[i]);
  std::vector<TWeightedSum> sums;
  for (std::size_t k = 0; k < K; ++k) {
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < N; ++i)
      sum += Power(i + Offset, k) * symbols[i];
    sums.push_back({static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(Offset), symbols,
                    ReductionOf(sum)});
  }
  return sums;
}

}  // namespace korvalin::detail
