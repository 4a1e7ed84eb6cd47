// The code words as a table: each cell's character, send number and marks, and each row's verdict,
// checked against the pipeline's own texts after every step of runs with bursts, for both codes.

#include "block_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "read_columns.h"

namespace korvalin {
namespace {

struct TBlockCase {
  const char* Name;
  bool TwoErrorMode;
  std::u32string Input;
  std::size_t BurstStart;  // in the interleaved text
  std::size_t BurstLength;
};

void PrintTo(const TBlockCase& c, std::ostream* out) {
  *out << c.Name;
}

class BlockTableTest : public ::testing::TestWithParam<TBlockCase> {
 protected:
  TCodingPipeline pipeline;
  TBlockTable table{pipeline};

  void Step() { ASSERT_EQ(pipeline.Step(), U""); }

  // Every present cell of the table.
  std::vector<TCellPlace> Places() const {
    std::vector<TCellPlace> places;
    for (std::size_t row = 0; row < table.Rows(); ++row) {
      for (std::size_t column = 0; column < table.Columns(); ++column) {
        if (table.Cell({row, column}).Present) places.push_back({row, column});
      }
    }
    return places;
  }
};

std::u32string Burst(std::u32string text, std::size_t start, std::size_t length) {
  for (std::size_t i = start; i < start + length && i < text.size(); ++i)
    text[i] = text[i] == U'Q' ? U'X' : U'Q';
  return text;
}

TEST_P(BlockTableTest, EveryStageOfARunWithABurst) {
  const TBlockCase& c = GetParam();
  pipeline.Start(c.TwoErrorMode);
  EXPECT_EQ(table.Stage(), TBlockStage::Empty);
  EXPECT_EQ(table.Rows(), 0u);
  EXPECT_FALSE(table.Cell({0, 0}).Present);

  pipeline.SetInputText(c.Input);
  Step();
  const std::size_t n = pipeline.RunCodeLength();
  const std::size_t checks = n - pipeline.RunDataLength();
  const std::u32string& code = pipeline.CodeText();
  EXPECT_EQ(table.Stage(), TBlockStage::Sent);
  EXPECT_EQ(table.Columns(), n);
  EXPECT_EQ(table.CheckColumns(), checks);
  EXPECT_EQ(table.Rows(), code.size() / n);
  for (const TCellPlace& place : Places()) {
    const TBlockCell cell = table.Cell(place);
    EXPECT_EQ(cell.Character, code[place.Row * n + place.Column]);
    EXPECT_EQ(cell.Check, place.Column < checks);
    EXPECT_EQ(cell.SendNumber, 0u) << "no send number before interleaving";
    EXPECT_EQ(cell.Marks.Count, 0u);
  }
  EXPECT_EQ(Places().size(), code.size());
  // A data cell holds the input character of its data index, filler blanks after the input.
  for (std::size_t i = 0; i < c.Input.size(); ++i) {
    const std::optional<TCellPlace> place = table.CellOfDataIndex(i);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(table.Cell(*place).Character, c.Input[i]);
    EXPECT_EQ(table.DataIndex(*place), i);
  }

  Step();
  EXPECT_EQ(table.Stage(), TBlockStage::Interleaved);
  const std::u32string sent = pipeline.InterleavedText();
  std::set<std::size_t> numbers;
  for (const TCellPlace& place : Places()) {
    const TBlockCell cell = table.Cell(place);
    ASSERT_GE(cell.SendNumber, 1u);
    // The send number is the cell's place in the interleaved text, which holds its character.
    EXPECT_EQ(sent[cell.SendNumber - 1], cell.Character);
    EXPECT_EQ(table.CellOfSendIndex(cell.SendNumber - 1), place);
    numbers.insert(cell.SendNumber);
  }
  // Column by column: the first column is sent first, word by word.
  EXPECT_EQ(table.Cell({0, 0}).SendNumber, 1u);
  EXPECT_EQ(table.Cell({1, 0}).SendNumber, 2u);
  EXPECT_EQ(table.Cell({0, 1}).SendNumber, table.Rows() + 1);
  EXPECT_EQ(numbers.size(), sent.size());
  EXPECT_EQ(*numbers.rbegin(), sent.size());

  const std::u32string damaged = Burst(sent, c.BurstStart, c.BurstLength);
  pipeline.SetInterleavedText(damaged);
  Step();
  EXPECT_EQ(table.Stage(), TBlockStage::Received);
  const std::u32string& received = pipeline.DeinterleavedText();
  std::size_t overtyped = 0;
  for (const TCellPlace& place : Places()) {
    const TBlockCell cell = table.Cell(place);
    EXPECT_EQ(cell.Character, received[place.Row * n + place.Column]);
    EXPECT_EQ(cell.Sent, code[place.Row * n + place.Column]);
    // Overtyped exactly where the burst lay in the interleaved text.
    const std::size_t send = cell.SendNumber - 1;
    const bool in_burst = send >= c.BurstStart && send < c.BurstStart + c.BurstLength;
    EXPECT_EQ(cell.Overtyped, in_burst) << place.Row << "," << place.Column;
    EXPECT_EQ(cell.Marks.Has(TMarkKind::Damaged), in_burst);
    EXPECT_FALSE(cell.Corrected);
    overtyped += cell.Overtyped ? 1 : 0;
  }
  EXPECT_EQ(overtyped, std::min(c.BurstLength, sent.size() - c.BurstStart));
  EXPECT_EQ(table.RowVerdict(0), U"") << "no verdict before decoding";

  Step();
  EXPECT_EQ(table.Stage(), TBlockStage::Decoded);
  const std::u32string& output = pipeline.OutputText();
  const std::vector<TWordReport>& reports = pipeline.WordReports();
  for (const TCellPlace& place : Places()) {
    const TBlockCell cell = table.Cell(place);
    const TWordReport& report = reports[place.Row];
    // The decoder's output is the data cells after correction.
    if (const std::optional<std::size_t> data = table.DataIndex(place);
        data && *data < output.size()) {
      EXPECT_EQ(cell.Character, output[*data]) << place.Row << "," << place.Column;
    }
    bool located = false;
    for (std::size_t k = 0; k < report.LocatedCount; ++k)
      located = located || report.Located[k].Pos == place.Column;
    EXPECT_EQ(cell.Corrected, report.Corrected() && located);
    EXPECT_EQ(cell.Uncorrectable, report.CountedUncorrectable());
    EXPECT_EQ(cell.Differs, cell.Character != cell.Sent);
  }
  // The bursts of these cases hit no word more often than the code corrects: all come back.
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    const TWordOutcome outcome = table.RowOutcome(row);
    EXPECT_TRUE(outcome == TWordOutcome::ErrorFree || outcome == TWordOutcome::CorrectedRight)
        << row;
    const std::u32string verdict = table.RowVerdict(row);
    EXPECT_EQ(verdict.starts_with(U"richtig korrigiert: Stelle"), reports[row].Corrected()) << row;
    EXPECT_EQ(verdict == U"fehlerfrei \u00fcbertragen", !reports[row].Corrected()) << row;
  }
  EXPECT_EQ(output, c.Input);
}

INSTANTIATE_TEST_SUITE_P(
    BothCodes, BlockTableTest,
    ::testing::Values(
        // 11 characters, 3 words: a burst of 3 lies in one column.
        TBlockCase{"single_short", false, U"HALLO WELT!", 4, 3},
        TBlockCase{"single_long", false, U"EIN BURST WIRD AUF VIELE WOERTER VERTEILT.", 10, 11},
        TBlockCase{"double_short", true, U"HALLO WELT!", 2, 2},
        // 7 words: a burst of 14 hits every word twice, across the column's end.
        TBlockCase{"double_long", true, U"ZWEI FEHLER JE WORT KORRIGIERT DER CODE, MEHR NICHT.", 5,
                   14}),
    [](const ::testing::TestParamInfo<TBlockCase>& row) { return std::string(row.param.Name); });

TEST(BlockTable, SendNumbersOfEveryLengthAreOnePermutation) {
  // Every text length up to five words, both codes: the send numbers of the cells are the
  // interleaving permutation, and finding the cell of a send number inverts it.
  for (const bool two : {false, true}) {
    for (std::size_t length = 1; length <= 40; ++length) {
      TCodingPipeline pipeline;
      const TBlockTable table(pipeline);
      pipeline.Start(two);
      std::u32string input;
      for (std::size_t i = 0; i < length; ++i)
        input += static_cast<char32_t>(U'A' + i % 26);
      pipeline.SetInputText(input);
      ASSERT_EQ(pipeline.Step(), U"");
      ASSERT_EQ(pipeline.Step(), U"");
      const std::u32string& code = pipeline.CodeText();
      const std::u32string expected = ReadColumns(code, pipeline.RunCodeLength());
      ASSERT_EQ(pipeline.InterleavedText(), expected);
      for (std::size_t s = 0; s < expected.size(); ++s) {
        const std::optional<TCellPlace> place = table.CellOfSendIndex(s);
        ASSERT_TRUE(place.has_value()) << s;
        EXPECT_EQ(table.SendIndex(*place), s);
        EXPECT_EQ(code[*table.WordIndex(*place)], expected[s]);
      }
      EXPECT_FALSE(table.CellOfSendIndex(expected.size()).has_value());
    }
  }
}

TEST(BlockTable, WrongCorrectionsAndWordsThatCannotBeCorrected) {
  // The single-error code: three errors in word 1 make it not correctable or wrongly corrected;
  // word 2 stays untouched.
  TCodingPipeline pipeline;
  const TBlockTable table(pipeline);
  pipeline.Start(false);
  pipeline.SetInputText(U"ABCDEFGH");
  ASSERT_EQ(pipeline.Step(), U"");
  ASSERT_EQ(pipeline.Step(), U"");
  // Word 1's positions 2 and 3 lie at 4 and 6 of the interleaved text: "WLBILL" is a word whose
  // errors locate a place beyond the word.
  std::u32string received = pipeline.CodeText();
  received.replace(0, 6, U"WLBILL");
  const std::u32string interleaved = ReadColumns(received, 6);
  pipeline.SetInterleavedText(interleaved);
  ASSERT_EQ(pipeline.Step(), U"");
  ASSERT_EQ(pipeline.Step(), U"");
  EXPECT_EQ(table.RowOutcome(0), TWordOutcome::NotCorrectable);
  EXPECT_EQ(table.RowVerdict(0),
            U"nicht korrigierbar: eine berechnete Stelle liegt au\u00dferhalb "
            U"des Wortes");
  for (std::size_t column = 0; column < 6; ++column) {
    const TBlockCell cell = table.Cell({0, column});
    EXPECT_TRUE(cell.Uncorrectable);
    EXPECT_EQ(cell.Marks.Kinds[0], TMarkKind::Uncorrectable);
    EXPECT_EQ(cell.Character, received[column]) << "left as received";
    EXPECT_EQ(cell.Differs, received[column] != pipeline.CodeText()[column]);
    // An overtyped character that stays wrong carries both marks, the wrong one on top.
    if (cell.Overtyped) {
      EXPECT_EQ(
          cell.Marks,
          (TCellMarks{{TMarkKind::Uncorrectable, TMarkKind::Damaged, TMarkKind::WrongOutput}, 3}));
    }
  }
  EXPECT_EQ(table.RowVerdict(1), U"fehlerfrei \u00fcbertragen");
}

TEST(BlockTable, CharactersOutsideTheAlphabetAndACutText) {
  TCodingPipeline pipeline;
  const TBlockTable table(pipeline);
  pipeline.Start(true);
  pipeline.SetInputText(U"Klasse 10b");  // pasted: passes unchanged
  ASSERT_EQ(pipeline.Step(), U"");
  const std::optional<TCellPlace> lower = table.CellOfDataIndex(1);
  ASSERT_TRUE(lower.has_value());
  EXPECT_EQ(table.Cell(*lower).Character, U'l');
  EXPECT_FALSE(table.Cell(*lower).InAlphabet);
  EXPECT_TRUE(table.Cell(*table.CellOfDataIndex(0)).InAlphabet);
  EXPECT_TRUE(table.Cell(*table.CellOfDataIndex(6)).InAlphabet) << "the blank belongs to it";
  ASSERT_EQ(pipeline.Step(), U"");
  // The interleaved text loses its last five characters: the last word arrives short.
  std::u32string cut = pipeline.InterleavedText();
  cut.resize(cut.size() - 5);
  pipeline.SetInterleavedText(cut);
  ASSERT_EQ(pipeline.Step(), U"");
  ASSERT_EQ(pipeline.Step(), U"");
  EXPECT_EQ(table.Rows(), 2u);
  EXPECT_TRUE(table.Cell({1, 6}).Present);
  EXPECT_FALSE(table.Cell({1, 7}).Present);
  EXPECT_FALSE(table.CellOfWordIndex(19).has_value());
  EXPECT_EQ(table.RowVerdict(1), U"nicht korrigierbar: das Wort ist unvollst\u00e4ndig");
}

}  // namespace
}  // namespace korvalin
