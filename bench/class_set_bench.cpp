// How long a teacher waits for a class set: the sheets, the solutions and the Moodle questions of
// 30 students (every task kind, each level) written as on the command line, and the parts of it
// alone. Paints on Qt's offscreen platform:
//   ./class_set_bench

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "class_set_writer.h"
#include "moodle_xml.h"
#include "worksheet_pdf.h"

namespace {

constexpr int ClassSize = 30;

korvalin::TClassSetRequest Request(int level) {
  return {{}, level, 20261215, ClassSize};
}

// The whole command: tasks, both PDFs and the Moodle file, written to disk.
void BM_WriteClassSet(benchmark::State& state) {
  const QTemporaryDir folder;
  const korvalin::TClassSetFiles files{folder.filePath(QStringLiteral("blaetter.pdf")),
                                       folder.filePath(QStringLiteral("loesungen.pdf")),
                                       folder.filePath(QStringLiteral("fragen.xml"))};
  for (auto _ : state) {
    if (korvalin::WriteClassSet(Request(static_cast<int>(state.range(0))), files))
      state.SkipWithError("the class set was not written");
  }
}
BENCHMARK(BM_WriteClassSet)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_MakeClassSet(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(korvalin::MakeClassSet(Request(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_MakeClassSet)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_MoodleXml(benchmark::State& state) {
  const auto sheets = korvalin::MakeClassSet(Request(2));
  for (auto _ : state)
    benchmark::DoNotOptimize(korvalin::MoodleXml(sheets));
}
BENCHMARK(BM_MoodleXml)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
