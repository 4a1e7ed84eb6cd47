/*
 * Checks which character ranges get marked, and how a code word is described in German, after
 * damage between interleaving and decoding. The fixture drives one TCodingPipeline in a fixed
 * order: Interleave starts a run and takes its first two steps, the test overtypes the returned
 * text, and Finish hands it back and takes the last two. Marks on the interleaved text are
 * available before Finish; what the decoder did to a word is known only after it. Positions in the
 * interleaved text, the deinterleaved text and the output are counted separately, and the
 * expectations convert between them.
 */
#include "repair_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "read_columns.h"

namespace korvalin {
namespace {

// Positions covered by ranges of one kind.
std::vector<std::size_t> Positions(const std::vector<TMarkRange>& ranges, TMarkKind kind) {
  // Turns ranges into single positions, so tests can compare what is covered without caring how it
  // is cut into ranges: start 12 with length 3 gives 12, 13, 14. Overlapping ranges of one kind
  // would leave duplicates, which sorting keeps.
  std::vector<std::size_t> positions;
  for (const TMarkRange& range : ranges) {
    if (range.Kind != kind) continue;
    for (std::size_t i = 0; i < range.Length; ++i)
      positions.push_back(range.Start + i);
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

class RepairMarksTest : public ::testing::Test {
 protected:
  TCodingPipeline pipeline;

  // Encodes and interleaves `input`; returns the interleaved text.
  std::u32string Interleave(bool two_error_mode, std::u32string_view input) {
    pipeline.Start(two_error_mode);
    pipeline.SetInputText(std::u32string(input));
    EXPECT_EQ(pipeline.Step(), U"");
    EXPECT_EQ(pipeline.Step(), U"");
    return pipeline.InterleavedText();
  }
  void Finish(const std::u32string& interleaved) {
    // The text replaces the pipeline's own interleaved text before the steps that deinterleave and
    // decode, so the damage reaches the decoder while the code text stays as sent.
    pipeline.SetInterleavedText(interleaved);
    EXPECT_EQ(pipeline.Step(), U"");
    EXPECT_EQ(pipeline.Step(), U"");
  }
};

TEST_F(RepairMarksTest, NothingIsMarkedButTheWordStripesOfAnUndamagedRun) {
  const std::u32string interleaved = Interleave(true, U"HALLO WELT, WIE GEHT ES?");
  EXPECT_TRUE(ComputeRepairMarks(pipeline, interleaved).Interleaved.empty());
  Finish(interleaved);
  const TRepairMarks marks = ComputeRepairMarks(pipeline, pipeline.InterleavedText());
  EXPECT_TRUE(marks.Interleaved.empty());
  EXPECT_TRUE(marks.Output.empty());
  // Three code words of 12: the second one is striped.
  EXPECT_EQ(marks.Deinterleaved, (std::vector<TMarkRange>{{12, 12, TMarkKind::WordStripe}}));
}

TEST_F(RepairMarksTest, ABurstOfWCharactersIsSpreadOverWWordsAndRepaired) {
  const std::u32string input = U"EIN BURST WIRD AUF VIELE WOERTER VERTEILT.";
  std::u32string interleaved = Interleave(false, input);
  // 42 characters at 4 per word make 11 words, so any 11 neighbours among the 66 interleaved
  // characters belong to 11 different words. From position 7, the burst hits character 0 of words
  // 7 to 10 and then character 1 of words 0 to 6.
  const std::size_t words = interleaved.size() / 6;
  const std::size_t start = 7;
  for (std::size_t i = start; i < start + words; ++i) {
    // Every position must really change; a Q that is already there becomes R instead.
    interleaved[i] = interleaved[i] == U'Q' ? U'R' : U'Q';
  }
  // Live marks while overtyping, before the run goes on.
  std::vector<std::size_t> burst(words);
  for (std::size_t i = 0; i < words; ++i)
    burst[i] = start + i;
  EXPECT_EQ(Positions(ComputeRepairMarks(pipeline, interleaved).Interleaved, TMarkKind::Damaged),
            burst);
  // Neighbouring damaged characters are joined into one range, which the flattened comparison
  // above cannot show.
  EXPECT_EQ(ComputeRepairMarks(pipeline, interleaved).Interleaved,
            (std::vector<TMarkRange>{{start, words, TMarkKind::Damaged}}));

  Finish(interleaved);
  ASSERT_EQ(pipeline.OutputText(), input);
  const TRepairMarks marks = ComputeRepairMarks(pipeline, pipeline.InterleavedText());
  const std::vector<std::size_t> damaged = Positions(marks.Deinterleaved, TMarkKind::Damaged);
  ASSERT_EQ(damaged.size(), words);
  std::vector<std::size_t> hit_words;
  for (const std::size_t at : damaged)
    hit_words.push_back(at / 6);
  std::sort(hit_words.begin(), hit_words.end());
  EXPECT_EQ(std::unique(hit_words.begin(), hit_words.end()), hit_words.end())
      << "one damaged character per word";
  EXPECT_EQ(Positions(marks.Deinterleaved, TMarkKind::Corrected), damaged);
  EXPECT_TRUE(Positions(marks.Deinterleaved, TMarkKind::Uncorrectable).empty());
  EXPECT_TRUE(marks.Output.empty());
}

TEST_F(RepairMarksTest, ThreeErrorsInOneWordAreNotSeenAndShowAsWrongOutput) {
  std::u32string interleaved = Interleave(true, U"HALLO");
  interleaved[5] = U'R';
  interleaved[6] = U'I';
  interleaved[7] = U'?';
  Finish(interleaved);
  ASSERT_EQ(pipeline.OutputText(), U"HRI?O");
  const TRepairMarks marks = ComputeRepairMarks(pipeline, pipeline.InterleavedText());
  EXPECT_EQ(Positions(marks.Interleaved, TMarkKind::Damaged), (std::vector<std::size_t>{5, 6, 7}));
  EXPECT_EQ(Positions(marks.Deinterleaved, TMarkKind::Damaged),
            (std::vector<std::size_t>{5, 6, 7}));
  EXPECT_TRUE(Positions(marks.Deinterleaved, TMarkKind::Corrected).empty());
  // The data follow four check characters, so code positions 5 to 7 are output positions 1 to 3.
  EXPECT_EQ(marks.Output, (std::vector<TMarkRange>{{1, 3, TMarkKind::WrongOutput}}));
}

TEST_F(RepairMarksTest, AMiscorrectionAndAnUncorrectableWordAreMarked) {
  // Positions 1, 3 and 6 of HALLO's code word become Q, X and P: the decoder changes positions
  // 10 and 2 and returns HAPLO A.
  std::u32string interleaved = Interleave(true, U"HALLO");
  interleaved[1] = U'Q';
  interleaved[3] = U'X';
  interleaved[6] = U'P';
  Finish(interleaved);
  TRepairMarks marks = ComputeRepairMarks(pipeline, pipeline.InterleavedText());
  // The changes +10, +17 and +4 cancel modulo 31, so S0 is 0 and the decoder assumes two opposite
  // errors. The corrections therefore lie on positions that were never damaged.
  EXPECT_EQ(Positions(marks.Deinterleaved, TMarkKind::Corrected),
            (std::vector<std::size_t>{2, 10}));
  // Output position 6, where the decoder produced an A, lies beyond the five input characters and
  // gets no mark.
  EXPECT_EQ(Positions(marks.Output, TMarkKind::WrongOutput), (std::vector<std::size_t>{2}));

  // WLHALL overtyped to WLBILL: the single-error code locates position 6, beyond the word.
  interleaved = Interleave(false, U"HALL");
  ASSERT_EQ(interleaved, U"WLHALL");
  Finish(U"WLBILL");
  marks = ComputeRepairMarks(pipeline, pipeline.InterleavedText());
  EXPECT_EQ(marks.Deinterleaved, (std::vector<TMarkRange>{{0, 6, TMarkKind::Uncorrectable},
                                                          {2, 2, TMarkKind::Damaged}}));
  EXPECT_EQ(marks.Output, (std::vector<TMarkRange>{{0, 2, TMarkKind::WrongOutput}}));
}

TEST_F(RepairMarksTest, ADamagedCharacterRightBehindAStripeIsARangeOfItsOwn) {
  // Three words of six; interleaved position 2 is character 0 of the third word, the first
  // character behind the striped second word.
  std::u32string interleaved = Interleave(false, U"ABCDEFGHIJKL");
  interleaved[2] = interleaved[2] == U'Q' ? U'R' : U'Q';
  Finish(interleaved);
  const TRepairMarks marks = ComputeRepairMarks(pipeline, pipeline.InterleavedText());
  // Ranges of different kinds may share a position and stay separate. The expected order is by
  // start, with Damaged before Corrected at the same start.
  EXPECT_EQ(marks.Deinterleaved, (std::vector<TMarkRange>{{6, 6, TMarkKind::WordStripe},
                                                          {12, 1, TMarkKind::Damaged},
                                                          {12, 1, TMarkKind::Corrected}}));
  EXPECT_EQ(marks.Interleaved, (std::vector<TMarkRange>{{2, 1, TMarkKind::Damaged}}));
}

// Three wrong characters that send a two-error branch beyond the word: the tooltip names both
// positions that the locator computed.
// The locator names position 5 before position 3 here (branch A, p1 = H + r); the marks still
// ascend, as their contract says.
TEST_F(RepairMarksTest, CorrectionsAreMarkedInAscendingOrder) {
  std::u32string interleaved = Interleave(true, U"HALLO WE");
  interleaved[3] = U'Q';
  interleaved[5] = U'Q';
  Finish(interleaved);
  const TWordReport& report = pipeline.WordReports().at(0);
  // These two checks keep the input useful: if the decoder took another path or order, the
  // comparison below would prove nothing about sorting.
  ASSERT_EQ(report.Verdict, TDecodeVerdict::CorrectedTwo);
  ASSERT_EQ(report.Located[0].Pos, 5);  // the order this test is about
  std::vector<TMarkRange> corrections;
  // The loop's hidden reference binds to a member of the returned temporary, which keeps the whole
  // object alive until the loop ends.
  for (const TMarkRange& range :
       ComputeRepairMarks(pipeline, pipeline.InterleavedText()).Deinterleaved) {
    if (range.Kind == TMarkKind::Corrected) corrections.push_back(range);
  }
  EXPECT_EQ(corrections,
            (std::vector<TMarkRange>{{3, 1, TMarkKind::Corrected}, {5, 1, TMarkKind::Corrected}}));
}

TEST_F(RepairMarksTest, AWordNotCorrectableNamesEveryLocatedPosition) {
  const std::u32string sent = Interleave(true, U"HALLO");
  TRSC locator;
  // Searches the three-error patterns in order with a separate locator and runs the pipeline only
  // for the first one that has two positions and fails by range. Patterns located as one error are
  // skipped because they name a single position.
  for (std::size_t p = 0; p < 12; ++p) {
    for (std::size_t q = p + 1; q < 12; ++q) {
      for (std::size_t r = q + 1; r < 12; ++r) {
        std::u32string received = sent;
        received[p] = AddToSymbol(received[p], 1);
        received[q] = AddToSymbol(received[q], 2);
        received[r] = AddToSymbol(received[r], 4);
        const TLocation location = locator.LocateSyndromes(locator.Syndromes(received));
        if (location.Verdict != TDecodeVerdict::LocationOutsideWord ||
            location.Case == TDecoderCase::OneError) {
          continue;
        }
        Finish(received);
        const TWordReport& report = pipeline.WordReports().at(0);
        EXPECT_EQ(report.LocatedCount, 2);
        EXPECT_EQ(report.Located[0].Pos, location.Pattern.Pos1);
        EXPECT_EQ(report.Located[1].Pos, location.Pattern.Pos2);
        const std::string places =
            std::to_string(location.Pattern.Pos1) + " und " + std::to_string(location.Pattern.Pos2);
        const std::u32string description = DescribeCodeWord(pipeline, 0);
        EXPECT_TRUE(description.ends_with(
            U"eine berechnete Stelle liegt au\u00dferhalb des Wortes "
            U"(berechnet: " +
            std::u32string(places.begin(), places.end()) + U"; Stellen 0 bis 11)."))
            << std::string(description.begin(), description.end());
        return;
      }
    }
  }
  FAIL() << "no three-error pattern locates two positions beyond the word";
}

TEST_F(RepairMarksTest, DescribesWhatTheDecoderSawInAWord) {
  std::u32string interleaved = Interleave(true, U"HALLO");
  EXPECT_EQ(DescribeCodeWord(pipeline, 0), U"Codewort 1");
  // A to Z adds 25 at position 5, so the syndromes are 25 times the powers of 5 modulo 31: 25, 125
  // ≡ 1, 625 ≡ 5 and 3125 ≡ 25.
  interleaved[5] = U'Z';
  Finish(interleaved);
  EXPECT_EQ(DescribeCodeWord(pipeline, 0),
            U"Codewort 1\nSyndrome: S0 = 25, S1 = 1, S2 = 5, S3 = 25\nFall: ein Fehler\n"
            U"Korrigiert: Stelle 5 um 25.");

  Interleave(false, U"HALL");
  Finish(U"WLBILL");  // the single-error code locates position 6
  EXPECT_EQ(DescribeCodeWord(pipeline, 0),
            U"Codewort 1\nSyndrome: S0 = 2, S1 = 12\nFall: ein Fehler\nNicht korrigierbar: "
            U"eine berechnete Stelle liegt au\u00dferhalb des Wortes (berechnet: 6; Stellen 0 bis "
            U"5).");
}

// The tooltip names the case and the reason with the Rechenweg's words. The one word of HALLO
// is "JGBGHALLO   " (interleaving one word changes nothing), overtyped at the given places.
struct DescriptionRow {
  // Becomes the test's suffix, for which GoogleTest accepts only letters, digits and underscores;
  // it must be unique in the suite.
  const char* name;
  std::vector<std::pair<std::size_t, char32_t>> overtyped;
  std::u32string case_line;
  std::u32string verdict_line;
  // GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
  // row's bytes.
  friend void PrintTo(const DescriptionRow& row, std::ostream* out) { *out << row.name; }
};

class DescriptionTest : public RepairMarksTest,
                        public ::testing::WithParamInterface<DescriptionRow> {};

TEST_P(DescriptionTest, UsesTheRechenwegsWords) {
  const DescriptionRow& row = GetParam();
  std::u32string interleaved = Interleave(true, U"HALLO");
  ASSERT_EQ(interleaved, U"JGBGHALLO   ");
  for (const auto& [at, ch] : row.overtyped)
    interleaved[at] = ch;
  Finish(interleaved);
  const std::u32string description = DescribeCodeWord(pipeline, 0);
  const std::size_t case_at = description.find(U"\nFall: ");
  ASSERT_NE(case_at, std::u32string::npos);
  EXPECT_EQ(description.substr(case_at + 1), U"Fall: " + row.case_line + U"\n" + row.verdict_line)
      << std::string(description.begin(), description.end());
}

// In the row Equal the changes are −7, +4 and −10 at positions 4, 5 and 6. S2 = −372 and S3 =
// −2108 are multiples of 31, so the sum and the product of the two computed positions become 0 and
// both fall on position 0.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, DescriptionTest,
    ::testing::Values(
        DescriptionRow{"Clean", {}, U"kein Fehler erkannt", U"Nichts zu korrigieren."},
        DescriptionRow{
            "AtZero", {{0, U'K'}}, U"ein Fehler an Stelle 0", U"Korrigiert: Stelle 0 um 1."},
        DescriptionRow{"CaseB",
                       {{1, U'Q'}, {3, U'X'}, {6, U'P'}},
                       U"zwei Fehler, Fall B",
                       U"Korrigiert: Stelle 10 um 30 und Stelle 2 um 1."},
        DescriptionRow{"NoRoot",
                       {{4, U'A'}, {5, U'B'}, {6, U'C'}},
                       U"zwei Fehler, Fall A",
                       U"Nicht korrigierbar: keine Wurzel der Diskriminante."},
        DescriptionRow{"Outside",
                       {{1, U'A'}, {2, U'A'}, {3, U'A'}},
                       U"zwei Fehler, Fall A",
                       U"Nicht korrigierbar: eine berechnete Stelle liegt au\u00dferhalb des "
                       U"Wortes (berechnet: 14 und 21; Stellen 0 bis 11)."},
        DescriptionRow{"Equal",
                       {{4, U'A'}, {5, U'E'}, {6, U'B'}},
                       U"zwei Fehler, Fall A",
                       U"Nicht korrigierbar: beide berechneten Stellen sind gleich (Stelle 0)."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RepairMarksTest, AnIncompleteWordIsDescribedWithoutSyndromes) {
  const std::u32string interleaved = Interleave(false, U"HALLO");
  // Two words make 12 characters; the last interleaved character is character 5 of the second
  // word, so only that word is short. Word index 1 is shown as Codewort 2.
  Finish(interleaved.substr(0, interleaved.size() - 1));  // the last word is cut to 5 of 6
  EXPECT_EQ(DescribeCodeWord(pipeline, 1),
            U"Codewort 2\nNicht korrigierbar: das Wort ist unvollst\u00e4ndig (k\u00fcrzer als 6 "
            U"Zeichen).");
}

}  // namespace
}  // namespace korvalin
