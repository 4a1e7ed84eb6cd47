/*
 * Measures how often a text survives a burst of wrong characters, with and without interleaving.
 * The rig encodes and interleaves the text once and keeps that pipeline waiting; each trial
 * damages the interleaved text, finishes decoding on a copy and compares the result with the
 * input. Both cases share this route and differ only in which interleaved positions are hit. One
 * seeded engine supplies the random draws, so their order determines the results.
 */
#include "burst_trials.h"

#include <random>
#include <stdexcept>
#include <utility>

#include "gf31.h"
#include "read_columns.h"

namespace korvalin {

namespace {

// A number in 0 .. n - 1, uniform, by rejection: the same sequence with every standard library.
std::uint32_t Below(std::mt19937& engine, std::uint32_t n) {
  // For n = 30 the remainder is 15, so limit is 4294967280 and the top 16 draws are repeated;
  // keeping them would favour small results. n must not be 0.
  const std::uint32_t limit = 0xFFFFFFFFu - 0xFFFFFFFFu % n;  // a multiple of n
  std::uint32_t draw = 0;
  do {
    draw = static_cast<std::uint32_t>(engine());
  } while (draw >= limit);
  return draw % n;
}

}  // namespace

TBurstRig::TBurstRig(std::u32string_view text, bool two_error_mode) {
  Ready_.Start(two_error_mode);
  Ready_.SetInputText(std::u32string(text));
  Ready_.Step();  // Codieren
  Ready_.Step();  // Interleaving
  if (Ready_.Stage() != TStage::Deinterleave)
    throw std::invalid_argument("TBurstRig: the text is empty");

  // Interleave the position numbers 0, 1, 2, ... exactly as the pipeline interleaves the code
  // text: interleaved position i then holds the number of the code text position it came from.
  std::u32string numbers(Length(), U'\0');
  for (std::size_t at = 0; at < numbers.size(); ++at)
    numbers[at] = static_cast<char32_t>(at);
  const std::u32string from = ReadColumns(numbers, Ready_.RunCodeLength());
  // Inverts the reading order: if from[1] is 3, code text position 3 sits at interleaved position
  // 1.
  InterleavedAt_.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i)
    InterleavedAt_[from[i]] = i;
}

TCodingPipeline TBurstRig::Run(TBurstPlace place, std::size_t start,
                               std::span<const std::uint8_t> values) const {
  // Testing start first keeps the subtraction from wrapping below zero.
  if (start > Length() || values.size() > Length() - start) {
    throw std::out_of_range("TBurstRig::Run: the burst does not fit into the text");
  }
  std::u32string interleaved = Ready_.InterleavedText();
  for (std::size_t k = 0; k < values.size(); ++k) {
    // A shift of 0 or 31 would leave the character unchanged, and the burst would be shorter than
    // counted.
    if (values[k] < 1 || values[k] >= FieldOrder) {
      throw std::invalid_argument("TBurstRig::Run: error value outside 1..30");
    }
    const std::size_t at =
        place == TBurstPlace::Interleaved ? start + k : InterleavedAt_[start + k];
    interleaved[at] = AddToSymbol(interleaved[at], values[k]);
  }
  TCodingPipeline run = Ready_;
  run.SetInterleavedText(std::move(interleaved));
  run.Step();  // Interleaving retour
  run.Step();  // Decodieren
  return run;
}

TBurstCurve MeasureBursts(std::u32string_view text, bool two_error_mode, int runs,
                          std::uint32_t seed) {
  const TBurstRig rig(text, two_error_mode);
  std::mt19937 engine(seed);
  TBurstCurve curve;
  curve.TwoErrorMode = two_error_mode;
  curve.Words = rig.Words();
  std::vector<std::uint8_t> values;
  for (std::size_t length = 1; length <= 3 * curve.Words; ++length) {
    TBurstPoint point;
    point.Length = length;
    point.Runs = runs;
    values.resize(length);
    // With 100 characters and length 3 there are 98 starts, 0 to 97.
    const auto starts = static_cast<std::uint32_t>(rig.Length() - length + 1);
    for (int run = 0; run < runs; ++run) {
      const std::size_t start = Below(engine, starts);
      for (std::uint8_t& value : values)
        value = static_cast<std::uint8_t>(1 + Below(engine, FieldOrder - 1));
      if (rig.Repaired(rig.Run(TBurstPlace::Interleaved, start, values))) {
        ++point.RepairedInterleaved;
      }
      // Reuses start and values without drawing again, which keeps the comparison paired.
      if (rig.Repaired(rig.Run(TBurstPlace::CodeOrder, start, values))) {
        ++point.RepairedCodeOrder;
      }
    }
    curve.Points.push_back(point);
  }
  return curve;
}

}  // namespace korvalin
