// The measurement behind the burst chart of the help: that a burst lands where it is meant to,
// and that the chart's numbers keep what the codes guarantee.

#include "burst_trials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gf31.h"
#include "help_page.h"

namespace korvalin {
namespace {

// The positions at which two texts of equal length differ.
std::vector<std::size_t> Differences(const std::u32string& a, const std::u32string& b) {
  EXPECT_EQ(a.size(), b.size());
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) at.push_back(i);
  }
  return at;
}

std::vector<std::size_t> Range(std::size_t start, std::size_t length) {
  std::vector<std::size_t> at;
  for (std::size_t i = start; i < start + length; ++i)
    at.push_back(i);
  return at;
}

// Error values 1..30 in turn, from 1 + seed % 30 on.
std::vector<std::uint8_t> Values(std::size_t length, std::size_t seed) {
  std::vector<std::uint8_t> values;
  for (std::size_t k = 0; k < length; ++k)
    values.push_back(static_cast<std::uint8_t>(1 + (seed + k) % 30));
  return values;
}

TEST(BurstRig, OvertypesExactlyTheBurstInTheChosenText) {
  for (const bool two_error_mode : {false, true}) {
    SCOPED_TRACE(two_error_mode ? "2-Fehler-Korrektur" : "1-Fehler-Korrektur");
    const TBurstRig rig(ChartText, two_error_mode);
    const TCodingPipeline& ready = rig.Ready();
    const std::size_t words = rig.Words();
    const std::size_t length = rig.Length();
    for (const std::size_t burst :
         {std::size_t{1}, std::size_t{2}, words - 1, words, words + 1, 2 * words + 3, 3 * words}) {
      for (const std::size_t start :
           {std::size_t{0}, std::size_t{5}, (length - burst) / 2 + 1, length - burst}) {
        const std::vector<std::uint8_t> values = Values(burst, start);

        // With interleaving: the interleaved text differs exactly on the burst, by the values.
        const TCodingPipeline with = rig.Run(TBurstPlace::Interleaved, start, values);
        ASSERT_EQ(Differences(with.InterleavedText(), ready.InterleavedText()),
                  Range(start, burst));
        for (std::size_t k = 0; k < burst; ++k) {
          EXPECT_EQ(with.InterleavedText()[start + k],
                    AddToSymbol(ready.InterleavedText()[start + k], values[k]));
        }

        // Without interleaving: after "Interleaving retour" the code text differs exactly on
        // the burst, by the same values, while the overtyped characters are spread out.
        const TCodingPipeline without = rig.Run(TBurstPlace::CodeOrder, start, values);
        ASSERT_EQ(Differences(without.DeinterleavedText(), ready.CodeText()), Range(start, burst));
        for (std::size_t k = 0; k < burst; ++k) {
          EXPECT_EQ(without.DeinterleavedText()[start + k],
                    AddToSymbol(ready.CodeText()[start + k], values[k]));
        }
        EXPECT_EQ(Differences(without.InterleavedText(), ready.InterleavedText()).size(), burst);
        EXPECT_EQ(without.Stage(), TStage::Encode);
      }
    }
  }
}

TEST(BurstRig, RefusesABurstBeyondTheTextAndAnErrorValueOutsideTheField) {
  const TBurstRig rig(U"HALLO WELT", false);
  ASSERT_EQ(rig.Length(), 18u);
  const std::vector<std::uint8_t> two = {1, 2};
  EXPECT_NO_THROW(rig.Run(TBurstPlace::CodeOrder, 16, two));
  EXPECT_THROW(rig.Run(TBurstPlace::CodeOrder, 17, two), std::out_of_range);
  EXPECT_THROW(rig.Run(TBurstPlace::Interleaved, 19, {}), std::out_of_range);
  const std::vector<std::uint8_t> zero = {0};
  const std::vector<std::uint8_t> field = {31};
  EXPECT_THROW(rig.Run(TBurstPlace::Interleaved, 0, zero), std::invalid_argument);
  EXPECT_THROW(rig.Run(TBurstPlace::Interleaved, 0, field), std::invalid_argument);
}

// With interleaving, a burst of at most W characters hits each of the W code words at most once,
// one of at most 2W characters at most twice; without, a burst of t characters hits a word at
// most t times. Within these lengths every run must give back the text, in the very numbers the
// chart is drawn from.
TEST(ChartNumbers, KeepWhatTheCodesGuarantee) {
  for (const bool two_error_mode : {false, true}) {
    SCOPED_TRACE(two_error_mode ? "2-Fehler-Korrektur" : "1-Fehler-Korrektur");
    const std::size_t data_length = two_error_mode ? TRSC::DataLength : TRSC1::DataLength;
    const std::size_t corrects = two_error_mode ? 2 : 1;
    const TBurstCurve curve = MeasureBursts(ChartText, two_error_mode, ChartRuns, ChartSeed);
    ASSERT_EQ(curve.Words, (ChartText.size() + data_length - 1) / data_length);
    ASSERT_EQ(curve.Points.size(), 3 * curve.Words);
    for (std::size_t i = 0; i < curve.Points.size(); ++i) {
      const TBurstPoint& point = curve.Points[i];
      ASSERT_EQ(point.Length, i + 1);
      ASSERT_EQ(point.Runs, ChartRuns);
      if (point.Length <= corrects * curve.Words) {
        EXPECT_EQ(point.RepairedInterleaved, point.Runs) << "burst of " << point.Length;
      }
      if (point.Length <= corrects) {
        EXPECT_EQ(point.RepairedCodeOrder, point.Runs) << "burst of " << point.Length;
      }
    }
  }
}

// The chart page quotes the text and the numbers of code words.
TEST(ChartNumbers, TheChartPageQuotesTheChartText) {
  std::ifstream page(KORVALIN_HELP_DIR "/diagramm.html");
  ASSERT_TRUE(page) << "cannot read diagramm.html";
  std::stringstream html;
  html << page.rdbuf();
  // The numbers stand in marked elements; what the reader sees is the page's visible text.
  const std::string text = ToUtf8(VisibleText(FromUtf8(html.str())));
  const std::string chart_text(ChartText.begin(), ChartText.end());  // ASCII
  EXPECT_NE(text.find(chart_text), std::string::npos);
  const std::size_t single_words = (ChartText.size() + 3) / 4;
  const std::size_t double_words = (ChartText.size() + 7) / 8;
  for (const std::string& quoted : {std::to_string(ChartText.size()) + " Zeichen",
                                    std::to_string(single_words) + " Codew\u00f6rter",
                                    std::to_string(double_words) + " Codew\u00f6rter",
                                    "W = " + std::to_string(single_words) + " Zeichen",
                                    "2W = 2 \u00b7 " + std::to_string(double_words) + " = " +
                                        std::to_string(2 * double_words) + " Zeichen"}) {
    EXPECT_NE(text.find(quoted), std::string::npos) << quoted;
  }
}

}  // namespace
}  // namespace korvalin
