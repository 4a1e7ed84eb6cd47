#pragma once
// The random numbers of the task generator. A worksheet must come out the same from the same
// seed on every machine and with every compiler, so neither the engine nor the mapping to a range
// comes from <random>, whose distributions each standard library implements its own way:
// SplitMix64 (a fixed, published algorithm) and a rejection step that keeps every value of a
// range equally likely.

#include <cstdint>

namespace korvalin {

class TTaskRandom {
 public:
  explicit constexpr TTaskRandom(std::uint64_t seed) : State_(seed) {}

  // The next 64 random bits.
  constexpr std::uint64_t Next() {
    State_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = State_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // A number in 0..count-1, each equally likely; count must be at least 1.
  std::uint64_t Below(std::uint64_t count);

  // A number in first..last (inclusive), each equally likely; first <= last.
  std::int64_t Between(std::int64_t first, std::int64_t last);

 private:
  std::uint64_t State_;
};

}  // namespace korvalin
