// A whole run of the pipeline, all four stages, on large inputs in both modes. Reported as input
// characters per second. Peak memory of one size alone:
//   /usr/bin/time -v ./pipeline_bench --benchmark_filter='Cycle<true>/10000000/'

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "pipeline.h"
#include "sample_text.h"
#include "walkthrough.h"

namespace korvalin {
namespace {

template <bool TwoErrorMode>
void Cycle(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  TCodingPipeline pipeline;
  pipeline.Start(TwoErrorMode);
  pipeline.SetInputText(bench::AlphabetText(length, 3));
  // One run first, so that the texts have their capacity and the measured runs show the steady
  // state rather than the operating system's first touch of fresh pages.
  for (int stage = 0; stage < 4; ++stage)
    pipeline.Step();
  for (auto _ : state) {
    for (int stage = 0; stage < 4; ++stage)
      benchmark::DoNotOptimize(pipeline.Step());
  }
  if (pipeline.OutputText().size() != length) state.SkipWithError("output differs in length");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * length));
}

BENCHMARK(Cycle<false>)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Cycle<true>)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The Rechenweg of one word of a decoded run with a burst in the middle: only that word is
// computed, so the time does not grow with the run.
template <bool TwoErrorMode>
void Rechenweg(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  TCodingPipeline pipeline;
  pipeline.Start(TwoErrorMode);
  pipeline.SetInputText(bench::AlphabetText(length, 3));
  pipeline.Step();
  pipeline.Step();
  std::u32string interleaved = pipeline.InterleavedText();
  for (std::size_t i = interleaved.size() / 2; i < interleaved.size() / 2 + 20; ++i)
    interleaved[i] = U'Z';
  pipeline.SetInterleavedText(interleaved);
  pipeline.Step();
  pipeline.Step();
  const std::size_t middle = WalkableWords(pipeline, TWalkKind::Decoding) / 2;
  for (auto _ : state) {
    const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Decoding, middle);
    benchmark::DoNotOptimize(PlainText(walk).size());
  }
}

BENCHMARK(Rechenweg<false>)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rechenweg<true>)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalin

BENCHMARK_MAIN();
