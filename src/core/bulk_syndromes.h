#pragma once
// The syndromes of many code words at once, for screening a received text: most words of a run
// arrive undamaged, and a word whose syndromes are all 0 needs nothing of the decoder but the
// copy of its data characters. Only the other words go through the decoder word by word.
//
// The words are taken in blocks of BlockWords, as a structure of arrays. First every character
// is mapped to its symbol with SymbolOf, the one place of the alphabet rule, and stored column by
// column: column j holds the symbol at position j of every word of the block. Then each syndrome
// is summed over the columns for all words of the block side by side, in a loop without branches
// over a fixed number of words, which the compiler turns into vector instructions (on baseline
// x86-64 with SSE2, eight words per instruction).

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "gf31.h"

namespace korvalin::detail {

// Words per block: the block's symbols and syndromes (under 4 KiB for the 12-character code)
// stay in the first-level cache between the passes.
inline constexpr std::size_t BlockWords = 256;

// The syndromes are summed in 16-bit lanes, a deliberate departure from the plain 32-bit
// arithmetic reduced with Reduce31 that the rest of the core uses: a vector register holds twice
// as many 16-bit lanes as 32-bit ones, so each instruction serves twice as many words. The
// results are the same, and the differential test and the fuzzers compare them with the
// word-by-word path.
//
// Why a lane cannot overflow: the weight j^k of position j is reduced modulo 31 before it is
// used, so weight and symbol are both at most 30, and a sum over N positions is at most
// N * 30 * 30; for the 12-character code that is 10,800, well below 65,535.
constexpr std::uint32_t LargestLaneSum(std::size_t n) {
  constexpr std::uint32_t largest = FieldOrder - 1;
  return static_cast<std::uint32_t>(n) * largest * largest;
}

// One fold: since 32 = 31 + 1, 32 is 1 modulo 31, so x = 32 * (x >> 5) + (x & 31) leaves the same
// remainder as (x >> 5) + (x & 31). A fold keeps the remainder and shrinks the number: 10,800
// becomes at most 10,800 / 32 + 31 = 368, and a second fold makes that at most 368 / 32 + 31 = 42.
// Below 2 * 31, one conditional subtraction of 31 leaves the remainder 0..30. Shifts, masks, adds
// and a compare: all of them exist on 16-bit vector lanes, a division does not.
constexpr std::uint16_t FoldModulo31(std::uint16_t x) {
  return static_cast<std::uint16_t>((x & 31) + (x >> 5));
}

constexpr std::uint16_t ReduceLane(std::uint16_t x) {
  x = FoldModulo31(FoldModulo31(x));
  return static_cast<std::uint16_t>(x >= FieldOrder ? x - FieldOrder : x);
}

// Whether ReduceLane gives x % 31 for every sum a lane can hold for words of n characters.
constexpr bool ReducesEveryLaneSum(std::size_t n) {
  for (std::uint32_t x = 0; x <= LargestLaneSum(n); ++x) {
    if (ReduceLane(static_cast<std::uint16_t>(x)) != x % FieldOrder) return false;
  }
  return true;
}

// The syndromes of up to BlockWords code words of N characters, each with K syndromes: the sums
// over the positions j of j^k times the symbol at j, modulo 31, for k = 0..K-1 (0^0 = 1), the
// same sums as the codes' Syndromes.
template <std::size_t N, std::size_t K>
class TBlockSyndromes {
  static_assert(LargestLaneSum(N) <= std::numeric_limits<std::uint16_t>::max(),
                "a syndrome's sum must fit a 16-bit lane");
  static_assert(ReducesEveryLaneSum(N), "two folds and one subtraction must reduce every sum");

 public:
  using TSyndromes = std::array<std::int32_t, K>;

  // Computes the syndromes of the `count` (1..BlockWords) words of N characters that stand one
  // after the other from `words` on.
  void Compute(const char32_t* words, std::size_t count);

  // Whether all syndromes of word `w` of the block are 0.
  bool AllZero(std::size_t w) const { return Any_[w] == 0; }
  // The syndromes of word `w`, reduced (0..30).
  TSyndromes Of(std::size_t w) const {
    TSyndromes s{};
    for (std::size_t k = 0; k < K; ++k)
      s[k] = Syndromes_[k][w];
    return s;
  }

 private:
  void LoadSymbols(const char32_t* words, std::size_t count);
  void SumColumns();

  // Symbols_[j][w]: the symbol at position j of word w.
  std::array<std::array<TSymbol, BlockWords>, N> Symbols_;
  // Syndromes_[k][w]: syndrome k of word w, 0..30.
  std::array<std::array<std::uint16_t, BlockWords>, K> Syndromes_;
  // Any_[w]: the syndromes of word w or-ed together, 0 exactly when all are 0.
  std::array<std::uint16_t, BlockWords> Any_;
};

}  // namespace korvalin::detail
