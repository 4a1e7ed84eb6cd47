// Whole runs over random inputs with a fixed seed: without overtyping the output is the input,
// and a burst within the code's reach is always repaired.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "pipeline.h"

namespace korvalin {
namespace {

const std::u32string AlphabetPool = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ ,.?!";
// Built from AlphabetPool, which therefore has to be defined above it: globals of one source file
// are initialised in the order of their definitions.
const std::u32string MixedPool =
    AlphabetPool + U"abcxyz0123456789\n\r\u00E4\u00F6\u00FC\u00DF\u05D0\u0627\U0001F600\U00010348";

// The pool must not be empty, since pool.size() - 1 would wrap around to a huge upper bound.
std::u32string RandomText(std::mt19937& rng, const std::u32string& pool, std::size_t length) {
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::u32string text(length, U' ');
  for (char32_t& ch : text)
    ch = pool[pick(rng)];
  return text;
}

// Runs a cycle; in stage 2 overtypes `burst` consecutive characters from `start` with other
// alphabet characters. Returns the number of code words that the burst hit.
std::size_t RunWithBurst(TCodingPipeline& pipeline, const std::u32string& input, std::mt19937& rng,
                         std::size_t start, std::size_t burst) {
  pipeline.SetInputText(input);
  // EXPECT and not ASSERT, because GoogleTest allows ASSERT only in functions that return void.
  EXPECT_EQ(pipeline.Step(), U"");
  EXPECT_EQ(pipeline.Step(), U"");
  std::u32string interleaved = pipeline.InterleavedText();
  const std::size_t words = interleaved.size() / pipeline.CodeLength();
  std::uniform_int_distribution<std::uint8_t> symbol(0, 30);
  std::vector<bool> hit(words, false);
  // The second condition cuts a burst that would run past the end of the text. With burst 0 the
  // loop does nothing and the text goes back unchanged.
  for (std::size_t at = start; at < start + burst && at < interleaved.size(); ++at) {
    char32_t replacement;
    // Draws again until the symbol differs from the one already there, so that each place of the
    // burst holds a real error.
    do {
      replacement = CharOf(symbol(rng));
    } while (SymbolOf(replacement) == SymbolOf(interleaved[at]));
    interleaved[at] = replacement;
    hit[at % words] = true;  // interleaved position q (from 0) belongs to word q mod W
  }
  pipeline.SetInterleavedText(interleaved);
  EXPECT_EQ(pipeline.Step(), U"");
  EXPECT_EQ(pipeline.Step(), U"");
  return static_cast<std::size_t>(std::count(hit.begin(), hit.end(), true));
}

TEST(PipelineProperty, WithoutOvertypingTheOutputIsTheInput) {
  std::mt19937 rng(4711);
  for (const bool two : {false, true}) {
    // One pipeline serves all 200 runs of a mode, so anything left over from one run would show in
    // the next.
    TCodingPipeline pipeline;
    pipeline.Start(two);
    for (int run = 0; run < 200; ++run) {
      std::uniform_int_distribution<std::size_t> length(1, 300);
      const std::u32string input = RandomText(rng, MixedPool, length(rng));
      RunWithBurst(pipeline, input, rng, 0, 0);
      ASSERT_EQ(pipeline.OutputText(), input) << "run " << run;
      // Rounds up to whole data words: in two-error mode, 9 characters give (9 + 7) / 8 = 2 words
      // and 24 code characters.
      const std::size_t expected_words =
          (input.size() + pipeline.DataLength() - 1) / pipeline.DataLength();
      ASSERT_EQ(pipeline.CodeText().size(), expected_words * pipeline.CodeLength());
      ASSERT_EQ(pipeline.WordReports().size(), expected_words);
    }
  }
}

TEST(PipelineProperty, ABurstWithinReachIsRepairedAndEachHitWordCounted) {
  std::mt19937 rng(20261215);
  for (const bool two : {false, true}) {
    TCodingPipeline pipeline;
    pipeline.Start(two);
    for (int run = 0; run < 300; ++run) {
      std::uniform_int_distribution<std::size_t> length(1, 400);
      const std::u32string input = RandomText(rng, AlphabetPool, length(rng));
      const std::size_t words = (input.size() + pipeline.DataLength() - 1) / pipeline.DataLength();
      // Neighbours in the interleaved text belong to different words, so W consecutive characters
      // hit each of W words at most once, and 2W at most twice, which is what the two codes can
      // repair.
      const std::size_t reach = two ? 2 * words : words;
      const std::size_t code_size = words * pipeline.CodeLength();
      std::uniform_int_distribution<std::size_t> burst_length(1, reach);
      const std::size_t burst = burst_length(rng);
      // Cannot wrap below zero: burst is at most 2 * words, while a word has 6 or 12 code
      // characters.
      std::uniform_int_distribution<std::size_t> start(0, code_size - burst);
      const std::size_t hit = RunWithBurst(pipeline, input, rng, start(rng), burst);
      ASSERT_EQ(pipeline.OutputText(), input) << "run " << run << ", burst " << burst;
      const TDecodeCounts& counts = pipeline.Counts();
      const std::int32_t corrected = counts.SingleCorrections + counts.DoubleCorrections;
      const std::int32_t uncorrectable = counts.Uncorrectable;
      if (!two) {
        ASSERT_EQ(counts.DoubleCorrections, 0);
      }
      // A word counts once, whether one or two of its characters were hit. With 3 words, a burst
      // of 4 from position 10 hits words 1, 2, 0 and 1: two single corrections and one double make
      // 3, the number of words hit.
      ASSERT_EQ(static_cast<std::size_t>(corrected), hit);
      ASSERT_EQ(uncorrectable, 0);
    }
  }
}

}  // namespace
}  // namespace korvalin
