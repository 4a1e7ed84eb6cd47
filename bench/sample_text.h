#pragma once
// Random texts of alphabet characters for the benchmarks, the same for the same seed.

#include <random>
#include <string>

namespace korvalin::bench {

inline std::u32string AlphabetText(std::size_t length, unsigned seed) {
  static const std::u32string pool = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ ,.?!";
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::u32string text(length, U' ');
  for (char32_t& ch : text)
    ch = pool[pick(rng)];
  return text;
}

}  // namespace korvalin::bench
