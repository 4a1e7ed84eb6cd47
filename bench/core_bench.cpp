// Throughput of both codes on a whole text, the way the pipeline calls them: one bulk call per
// text. Reported as characters per second: data characters for encoding, code characters for
// decoding. Decoding is measured on both paths side by side: DecodeText, which screens the words
// in blocks and decodes only those with a nonzero syndrome, and the word-by-word reference.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "codier.h"
#include "codier1.h"
#include "sample_text.h"

namespace korvalin {
namespace {

constexpr std::size_t TextLength = 1 << 21;  // 2 Mi characters, 8 MiB of data text

std::u32string SampleText() {
  return bench::AlphabetText(TextLength, 1);
}

// Changes `errors` different characters of every code word.
std::u32string Damaged(std::u32string code_text, std::size_t n, int errors) {
  std::mt19937 rng(2);
  std::uniform_int_distribution<std::size_t> position(0, n - 1);
  std::uniform_int_distribution<std::int32_t> value(1, 30);
  for (std::size_t start = 0; start < code_text.size(); start += n) {
    std::size_t first = position(rng);
    std::size_t second = (first + 1 + position(rng) % (n - 1)) % n;
    const std::size_t hits[] = {first, second};
    for (int e = 0; e < errors; ++e) {
      char32_t& ch = code_text[start + hits[e]];
      ch = AddToSymbol(ch, value(rng));
    }
  }
  return code_text;
}

template <class Code>
void BM_Encode(benchmark::State& state) {
  const std::u32string data = SampleText();
  const Code code;
  std::u32string out;
  for (auto _ : state) {
    out.clear();
    code.EncodeText(data, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// The two decoding paths of a code, as benchmark arguments.
enum class TPath { Screened, WordByWord };

template <class Code, TPath Path>
void BM_Decode(benchmark::State& state) {
  const Code encoder;
  std::u32string code_text;
  encoder.EncodeText(SampleText(), code_text);
  const std::u32string received =
      Damaged(code_text, Code::CodeLength, static_cast<int>(state.range(0)));
  Code code;
  std::u32string out;
  std::vector<TWordReport> reports;
  for (auto _ : state) {
    out.clear();
    reports.clear();
    code.ResetCounters();
    if constexpr (Path == TPath::Screened) {
      code.DecodeText(received, out, &reports);
    } else {
      code.DecodeTextWordByWord(received, out, &reports);
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::DoNotOptimize(reports.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * received.size()));
}

BENCHMARK(BM_Encode<TRSC1>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<TRSC>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode<TRSC1, TPath::WordByWord>)
    ->ArgName("errors")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode<TRSC1, TPath::Screened>)
    ->ArgName("errors")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode<TRSC, TPath::WordByWord>)
    ->ArgName("errors")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode<TRSC, TPath::Screened>)
    ->ArgName("errors")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvalin

BENCHMARK_MAIN();
