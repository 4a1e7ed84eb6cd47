#include "bulk_syndromes.h"

#include "weighted_sums.h"

namespace korvalin::detail {

namespace {

// Weights[k][j] = j^k modulo 31 (0^0 = 1): the weights of weighted_sums.h, reduced before use so
// that a lane's sum stays within LargestLaneSum.
template <std::size_t N, std::size_t K>
constexpr std::array<std::array<std::uint16_t, N>, K> ReducedWeights() {
  std::array<std::array<std::uint16_t, N>, K> weights{};
  for (std::size_t k = 0; k < K; ++k) {
    for (std::size_t j = 0; j < N; ++j)
      weights[k][j] = static_cast<std::uint16_t>(Reduce31(Power(j, k)));
  }
  return weights;
}

}  // namespace

template <std::size_t N, std::size_t K>
void TBlockSyndromes<N, K>::Compute(const char32_t* words, std::size_t count) {
  LoadSymbols(words, count);
  SumColumns();
}

// The alphabet rule, once per character. The sums always run over the whole block; the columns
// of the words beyond `count` are set to 0 so that they never read a value that was not written
// (their sums are not used).
template <std::size_t N, std::size_t K>
void TBlockSyndromes<N, K>::LoadSymbols(const char32_t* words, std::size_t count) {
  for (std::size_t w = 0; w < count; ++w, words += N) {
    for (std::size_t j = 0; j < N; ++j)
      Symbols_[j][w] = SymbolOf(words[j]);
  }
  for (std::size_t j = 0; j < N; ++j) {
    for (std::size_t w = count; w < BlockWords; ++w)
      Symbols_[j][w] = 0;
  }
}

// The loop over the words of the block is the one that is vectorised; the loops over k and j are
// unrolled (their counts are constants), so each weight is a constant in the generated code.
template <std::size_t N, std::size_t K>
void TBlockSyndromes<N, K>::SumColumns() {
  static constexpr auto weights = ReducedWeights<N, K>();
  for (std::size_t w = 0; w < BlockWords; ++w) {
    std::uint16_t any = 0;
#pragma GCC unroll 4
    for (std::size_t k = 0; k < K; ++k) {
      std::uint16_t sum = 0;
#pragma GCC unroll 12
      for (std::size_t j = 0; j < N; ++j)
        sum = static_cast<std::uint16_t>(sum + weights[k][j] * Symbols_[j][w]);
      Syndromes_[k][w] = ReduceLane(sum);
      any = static_cast<std::uint16_t>(any | Syndromes_[k][w]);
    }
    Any_[w] = any;
  }
}

template class TBlockSyndromes<6, 2>;
template class TBlockSyndromes<12, 4>;

}  // namespace korvalin::detail
