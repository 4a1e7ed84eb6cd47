// The worked example of rechenweg.html: each number the page states is checked against what the
// decoder computes for the same word, and the Rechenweg of that word ends as the page says.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "codier.h"
#include "pipeline.h"
#include "walkthrough.h"

namespace korvalin {
namespace {

std::string Page() {
  std::ifstream file(std::string(KORVALIN_HELP_DIR) + "/rechenweg.html");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// HALLO in the double-error mode, the 1st character overtyped with A and the 12th with Q, as
// the page tells the reader to do.
TCodingPipeline PageRun() {
  TCodingPipeline pipeline;
  pipeline.Start(true);
  pipeline.SetInputText(U"HALLO");
  pipeline.Step();
  pipeline.Step();
  std::u32string interleaved = pipeline.InterleavedText();
  interleaved[0] = U'A';
  interleaved[11] = U'Q';
  pipeline.SetInterleavedText(interleaved);
  pipeline.Step();
  pipeline.Step();
  return pipeline;
}

TEST(HelpRechenwegPage, NumbersOfTheDoubleErrorExample) {
  const std::string page = Page();
  ASSERT_FALSE(page.empty()) << "rechenweg.html not found";
  const TCodingPipeline pipeline = PageRun();
  ASSERT_EQ(pipeline.DeinterleavedText(), U"AGBGHALLO  Q");
  const TDecodeTrace trace = TRSC{}.TraceDecode(pipeline.DeinterleavedText());
  const TLocatorTrace& t = trace.Locator;
  const auto& s = trace.Report.Syndromes;

  struct Fact {
    const char* on_page;
    std::int64_t computed;
    std::int64_t stated;
  };
  const Fact facts[] = {
      {"S<sub>0</sub> = 132 → 8", trace.Syndromes[0].Sum.Unreduced * 100 + s[0], 132 * 100 + 8},
      {"S<sub>1</sub> = 1055 → 1", trace.Syndromes[1].Sum.Unreduced * 100 + s[1], 1055 * 100 + 1},
      {"S<sub>2</sub> = 9373 → 11", trace.Syndromes[2].Sum.Unreduced * 100 + s[2], 9373 * 100 + 11},
      {"S<sub>3</sub> = 87&nbsp;107 → 28", trace.Syndromes[3].Sum.Unreduced * 100 + s[3],
       87107 * 100 + 28},
      {"<b>D = 6</b>", ValueOf(t.D).value_or(-1), 6},
      {"<b>Zeile 6</b>",
       static_cast<std::int64_t>(DecisionRow(TCodeKind::DoubleError, trace.Report.Case)), 6},
      {"<b>zwei Fehler, Fall A</b>", static_cast<int>(trace.Report.Case),
       static_cast<int>(TDecoderCase::TwoErrorsA)},
      {"−213, modulo 31 also 4", ValueOf(t.LDividend).value_or(-1), 4},
      {"<b>L = 4 : 6 = 11</b>", ValueOf(t.L).value_or(-1), 11},
      {"<b>M = 0 : 1 = 0</b>", ValueOf(t.M).value_or(-1), 0},
      {"<b>H = L : 2 = 21</b>", ValueOf(t.H).value_or(-1), 21},
      {"<b>Δ = 7</b>", ValueOf(t.Disc).value_or(-1), 7},
      {"<b>r = 10</b>", t.Root.value_or(-1), 10},
      {"<b>p<sub>1</sub> = 0</b>", trace.Report.Located[0].Pos, 0},
      {"<b>p<sub>2</sub> = L − p<sub>1</sub> = 11 − 0 = 11</b>", trace.Report.Located[1].Pos, 11},
      {"<b>e<sub>2</sub> = 17</b>", trace.Report.Located[1].Mag, 17},
      {"<b>e<sub>1</sub> = 22</b>", trace.Report.Located[0].Mag, 22},
  };
  for (const Fact& fact : facts) {
    EXPECT_NE(page.find(fact.on_page), std::string::npos) << "page lacks: " << fact.on_page;
    EXPECT_EQ(fact.computed, fact.stated) << fact.on_page;
  }
  EXPECT_EQ(trace.Corrected, U"JGBGHALLO   ");

  const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Decoding, 0);
  EXPECT_EQ(walk.Outcome, TWordOutcome::CorrectedRight);
  // The row the page names is the one the Rechenweg marks.
  EXPECT_NE(
      PlainText(walk).find(U"6\t\u2260 0\t\u2260 0\tD \u2260 0\tzwei Fehler, Fall A\t\u2190 hier"),
      std::u32string::npos);
  EXPECT_NE(page.find("<b>richtig korrigiert</b>"), std::string::npos);
}

// The miscorrection the page invites the reader to try: positions 2, 4 and 7 become Q, X and P.
TEST(HelpRechenwegPage, MiscorrectionExample) {
  TCodingPipeline pipeline;
  pipeline.Start(true);
  pipeline.SetInputText(U"HALLO");
  pipeline.Step();
  pipeline.Step();
  std::u32string interleaved = pipeline.InterleavedText();
  interleaved[1] = U'Q';
  interleaved[3] = U'X';
  interleaved[6] = U'P';
  pipeline.SetInterleavedText(interleaved);
  pipeline.Step();
  pipeline.Step();
  EXPECT_EQ(pipeline.OutputText(), U"HAPLO");  // the last three characters are the filler
  const TWordReport& report = pipeline.WordReports().at(0);
  EXPECT_EQ(report.Located[0].Pos, 10);
  EXPECT_EQ(report.Located[1].Pos, 2);
  const TWalkthrough walk = BuildWalkthrough(pipeline, TWalkKind::Decoding, 0);
  EXPECT_EQ(walk.Outcome, TWordOutcome::MiscorrectedToCodeWord);
  const std::string page = Page();
  // The verdict as the page quotes it is the Rechenweg's own.
  EXPECT_NE(page.find("meldet <b>falsch korrigiert: mehr Fehler, als der\nCode korrigieren "
                      "kann</b>"),
            std::string::npos);
  EXPECT_NE(PlainText(walk).find(U"falsch korrigiert: mehr Fehler, als der Code korrigieren kann"),
            std::u32string::npos);
  EXPECT_NE(page.find("ändert dann die Stellen 10 und 2 und gibt HAPLO aus"), std::string::npos);
  EXPECT_NE(page.find("2., 4. und 7.\nZeichen mit Q, X und P"), std::string::npos);
}

}  // namespace
}  // namespace korvalin
