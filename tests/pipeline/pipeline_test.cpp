/*
 * Drives the coding pipeline through its cycle of four steps (encode, interleave, deinterleave,
 * decode) and checks texts, window state, counters and the German status line after them. Step
 * does the work of the current stage, moves on to the next and returns an empty message on
 * success. The input has to be set before the first step; the interleaved text exists only after
 * the second and has to be changed before the third. Most tests use a fixture started in two-error
 * mode, and those on the single-error code start the pipeline anew or switch the mode.
 */
#include "pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace korvalin {
namespace {

constexpr std::u32string_view DoubleCleanLine =
    U"Es wurde 0-mal ein Fehler und 0-mal zwei Fehler korrigiert. "
    U"Es traten 0-mal mehr als zwei Fehler auf.";

// Drives the pipeline as the window does: copy the editable texts in, then Step.
class PipelineTest : public ::testing::Test {
 protected:
  TCodingPipeline pipeline;

  // Two-error mode is the default here; a test of the other code calls Start(false) itself.
  void SetUp() override { pipeline.Start(true); }

  // Returns the message of Step: empty when the stage was carried out, RefusalText when an empty
  // input was refused. The interleaved text is handed back as it stands, so a press alone
  // introduces no error.
  std::u32string Press(std::u32string_view input) {
    pipeline.SetInputText(std::u32string(input));
    pipeline.SetInterleavedText(pipeline.InterleavedText());
    return pipeline.Step();
  }

  // Runs a whole cycle; `overtype` may change the interleaved text in stage 2.
  template <class Overtype>
  void RunCycle(std::u32string_view input, Overtype overtype) {
    // A failed ASSERT leaves only RunCycle and not the test that called it, so the checks after
    // the call still run.
    ASSERT_EQ(Press(input), U"");
    ASSERT_EQ(Press(input), U"");
    std::u32string interleaved = pipeline.InterleavedText();
    overtype(interleaved);
    // Has to stand between the second and the third step: the second produces the interleaved
    // text, the third reads it.
    pipeline.SetInterleavedText(interleaved);
    ASSERT_EQ(pipeline.Step(), U"");
    ASSERT_EQ(Press(input), U"");
  }
  void RunCycle(std::u32string_view input) {
    RunCycle(input, [](std::u32string&) {});
  }
};

TEST_F(PipelineTest, StartsInStageZeroWithEverythingEmpty) {
  EXPECT_EQ(pipeline.Stage(), TStage::Encode);
  EXPECT_TRUE(pipeline.TwoErrorMode());
  EXPECT_EQ(pipeline.ButtonCaption(), U"Codieren");
  EXPECT_FALSE(pipeline.HintVisible());
  EXPECT_FALSE(pipeline.InterleavedEditable());
  EXPECT_TRUE(pipeline.ModeGroupEnabled());
  EXPECT_EQ(pipeline.FocusTarget(), TFocusTarget::ftInput);
  EXPECT_EQ(pipeline.PadCount(), 0);
  for (const auto* text :
       {&pipeline.InputText(), &pipeline.CodeText(), &pipeline.InterleavedText(),
        &pipeline.DeinterleavedText(), &pipeline.OutputText(), &pipeline.StatusLine()}) {
    EXPECT_TRUE(text->empty());
  }
  // A second pipeline shows that Start takes the mode from its argument.
  TCodingPipeline single;
  single.Start(false);
  EXPECT_FALSE(single.TwoErrorMode());
}

// The state expected after a press, so stage names the work that the next press will do.
struct StateRow {
  TStage stage;
  std::u32string caption;
  bool hint;
  bool editable;
  bool mode_group;
  TFocusTarget focus;
};

// The first row belongs to the first press, which encodes and leaves the pipeline ready to
// interleave. The fourth press leads back to Encode, and the second cycle has to show the same
// states again.
TEST_F(PipelineTest, EachStepSetsTheWindowStateOfItsStage) {
  const StateRow rows[] = {
      {TStage::Interleave, U"Interleaving", false, false, false, TFocusTarget::ftNone},
      {TStage::Deinterleave, U"Interleaving retour", true, true, false,
       TFocusTarget::ftInterleaved},
      {TStage::Decode, U"Decodieren", false, false, false, TFocusTarget::ftNone},
      {TStage::Encode, U"Codieren", false, false, true, TFocusTarget::ftInput},
  };
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (const StateRow& row : rows) {
      ASSERT_EQ(Press(U"HALLO"), U"");
      EXPECT_EQ(pipeline.Stage(), row.stage);
      EXPECT_EQ(pipeline.ButtonCaption(), row.caption);
      EXPECT_EQ(pipeline.HintVisible(), row.hint);
      EXPECT_EQ(pipeline.InterleavedEditable(), row.editable);
      EXPECT_EQ(pipeline.ModeGroupEnabled(), row.mode_group);
      EXPECT_EQ(pipeline.FocusTarget(), row.focus);
    }
  }
}

TEST_F(PipelineTest, PadsToWholeDataWordsInBothModes) {
  struct Case {
    bool two_error_mode;
    std::u32string input;
    std::int32_t pad;
    std::size_t code_length;
  };
  // Padding fills up to a multiple of 8 characters in two-error mode and of 4 in the other. "HALLO
  // WELT!" has 11 characters, so 5 blanks make 16, which is two words of 12 code characters. A
  // line break or an umlaut counts as one character.
  const Case cases[] = {
      {true, U"HALLO", 3, 12},       {false, U"HALLO", 3, 12}, {true, U"HALLOWEL", 0, 12},
      {false, U"HALL", 0, 6},        {true, U"H", 7, 12},      {false, U"H", 3, 6},
      {true, U"HALLO WELT!", 5, 24}, {false, U"   ", 1, 6},    {true, U"a\n\u00E4", 5, 12},
  };
  for (const Case& c : cases) {
    // Starting anew for each case sets the mode and brings the pipeline back to the encoding
    // stage.
    pipeline.Start(c.two_error_mode);
    ASSERT_EQ(Press(c.input), U"");
    EXPECT_EQ(pipeline.PadCount(), c.pad);
    EXPECT_EQ(pipeline.CodeText().size(), c.code_length);
    EXPECT_EQ(pipeline.InputText(), c.input) << "the input itself is not padded";
    ASSERT_EQ(Press(c.input), U"");
    ASSERT_EQ(Press(c.input), U"");
    ASSERT_EQ(Press(c.input), U"");
    // The output has the filler blanks removed again and gives back small letters, line break and
    // umlaut as they were entered.
    EXPECT_EQ(pipeline.OutputText(), c.input);
  }
}

TEST_F(PipelineTest, EncodesHalloIntoOneOrTwoCodeWords) {
  ASSERT_EQ(Press(U"HALLO"), U"");
  // Four check characters come first, then the eight data characters, of which the last three are
  // filler.
  EXPECT_EQ(pipeline.CodeText(), U"JGBGHALLO   ");
  pipeline.Start(false);
  ASSERT_EQ(Press(U"HALLO"), U"");
  // With data words of 4, HALLO falls into "HALL" and "O" with three blanks, each encoded on its
  // own.
  EXPECT_EQ(pipeline.CodeText(), TRSC1().Encode(U"HALL") + TRSC1().Encode(U"O   "));
}

TEST_F(PipelineTest, InterleavesAndDeinterleavesCodeWords) {
  pipeline.Start(false);
  ASSERT_EQ(Press(U"ABCDEFGH"), U"");  // two code words
  const std::u32string code = pipeline.CodeText();
  // An empty input is accepted from here on, because only the encoding stage needs one.
  ASSERT_EQ(Press(U""), U"");
  std::u32string expected;
  // Interleaving takes the first character of each word, then the second of each, and so on:
  // indices 0, 6, 1, 7, 2, 8 of the code text.
  for (std::size_t column = 0; column < 6; ++column) {
    expected += code[column];
    expected += code[6 + column];
  }
  EXPECT_EQ(pipeline.InterleavedText(), expected);
  ASSERT_EQ(Press(U""), U"");
  EXPECT_EQ(pipeline.DeinterleavedText(), code);
}

TEST_F(PipelineTest, HalloWithOneOvertypedCharacterIsRepaired) {
  // Index 5 is the A of HALLO, behind the four checks and the H.
  RunCycle(U"HALLO", [](std::u32string& interleaved) {
    ASSERT_EQ(interleaved, U"JGBGHALLO   ");  // one code word: unchanged by interleaving
    interleaved[5] = U'Z';                    // position 6, counted from 1
  });
  EXPECT_EQ(pipeline.DeinterleavedText(), U"JGBGHZLLO   ");
  EXPECT_EQ(pipeline.OutputText(), U"HALLO");
  EXPECT_EQ(pipeline.StatusLine(),
            U"Es wurde 1-mal ein Fehler und 0-mal zwei Fehler korrigiert. "
            U"Es traten 0-mal mehr als zwei Fehler auf.");
  ASSERT_EQ(pipeline.WordReports().size(), 1u);
  const TWordReport& report = pipeline.WordReports()[0];
  EXPECT_EQ(report.Verdict, TDecodeVerdict::CorrectedOne);
  EXPECT_EQ(report.Located[0].Pos, 5);
  // The size of the error: Z stands 25 places after A in the alphabet. Pos counts from 0, unlike
  // the position in the remark above.
  EXPECT_EQ(report.Located[0].Mag, 25);
}

TEST_F(PipelineTest, StatusLinesOfBothModes) {
  RunCycle(U"HALLO");
  EXPECT_EQ(pipeline.StatusLine(), DoubleCleanLine);

  // Single-error mode, one character changed in each of two code words.
  pipeline.Start(false);
  RunCycle(U"HALLO WELT", [](std::u32string& interleaved) {
    // Choosing between A and B makes sure that the character really changes, whatever the encoder
    // put there.
    interleaved[0] = interleaved[0] == U'A' ? U'B' : U'A';  // first character of word 1
    // "HALLO WELT" fills three words of 4 data characters, so index 4 belongs to word 4 mod 3 = 1,
    // counted from 0, at column 4 / 3 = 1.
    interleaved[4] = interleaved[4] == U'A' ? U'B' : U'A';  // second character of word 2
  });
  EXPECT_EQ(pipeline.OutputText(), U"HALLO WELT");
  EXPECT_EQ(pipeline.StatusLine(),
            U"Es wurde 2-mal ein Fehler korrigiert. 0-mal trat mehr als ein Fehler auf.");
}

TEST_F(PipelineTest, RefusesAnEmptyInputAndChangesNothingElse) {
  // A run with one repaired error leaves a status line that differs from the clean one, so an
  // accidental reset would be noticed.
  RunCycle(U"HALLO", [](std::u32string& interleaved) { interleaved[5] = U'Z'; });
  // A copy taken before the refused press, to compare each text and flag with afterwards.
  const TCodingPipeline before = pipeline;
  EXPECT_EQ(Press(U""), TCodingPipeline::RefusalText);
  EXPECT_EQ(pipeline.Stage(), TStage::Encode);
  EXPECT_EQ(pipeline.CodeText(), before.CodeText());
  EXPECT_EQ(pipeline.InterleavedText(), before.InterleavedText());
  EXPECT_EQ(pipeline.DeinterleavedText(), before.DeinterleavedText());
  EXPECT_EQ(pipeline.OutputText(), before.OutputText());
  EXPECT_EQ(pipeline.StatusLine(), before.StatusLine());
  EXPECT_EQ(pipeline.ButtonCaption(), before.ButtonCaption());
  EXPECT_EQ(pipeline.ModeGroupEnabled(), before.ModeGroupEnabled());
  EXPECT_EQ(pipeline.PadCount(), before.PadCount());
  // The one value not compared with the copy: the completed run had asked for focus on the input,
  // while a refusal asks for none.
  EXPECT_EQ(pipeline.FocusTarget(), TFocusTarget::ftNone);

  // The next stage 0 with text works, empties the four texts and keeps the statistics line.
  ASSERT_EQ(Press(U"OK"), U"");
  EXPECT_EQ(pipeline.Stage(), TStage::Interleave);
  EXPECT_EQ(pipeline.CodeText(), TRSC().Encode(U"OK      "));
  EXPECT_TRUE(pipeline.InterleavedText().empty());
  EXPECT_TRUE(pipeline.DeinterleavedText().empty());
  EXPECT_TRUE(pipeline.OutputText().empty());
  EXPECT_TRUE(pipeline.WordReports().empty());
  EXPECT_EQ(pipeline.StatusLine(), before.StatusLine());
}

TEST_F(PipelineTest, BlanksOnlyAreAnInputLikeAnyOther) {
  // The three blanks are padded with five more. The output keeps exactly three, so the filler is
  // removed by its number and not by trimming blanks.
  RunCycle(U"   ");
  EXPECT_EQ(pipeline.OutputText(), U"   ");
  EXPECT_EQ(pipeline.StatusLine(), DoubleCleanLine);
}

TEST_F(PipelineTest, TheInputMayChangeDuringARunWithoutEffect) {
  // The text and its pad count of 3 are fixed by this press. "ANDERS" has six characters and would
  // need a pad of 2, so using it later would change the output.
  ASSERT_EQ(Press(U"HALLO"), U"");
  ASSERT_EQ(Press(U""), U"");
  ASSERT_EQ(Press(U"ANDERS"), U"");
  ASSERT_EQ(Press(U""), U"");
  EXPECT_EQ(pipeline.OutputText(), U"HALLO");
}

TEST_F(PipelineTest, TheModeAppliesToTheNextRun) {
  RunCycle(U"HALLO");
  // Called between two runs, so the next press already encodes with the other code.
  pipeline.SetTwoErrorMode(false);
  ASSERT_EQ(Press(U"HALLO"), U"");
  EXPECT_EQ(pipeline.PadCount(), 3);
  // A word of the single-error code is 6 long: two check characters, then four of data.
  EXPECT_EQ(pipeline.CodeText().substr(0, 6), U"WLHALL");
}

TEST_F(PipelineTest, FillerBlanksAreRemovedWhateverTheyBecame) {
  // Three errors in the one word of HALLO: positions 5, 6, 7 become R, I, ? and the decoder
  // sees nothing; the last three characters are removed all the same.
  RunCycle(U"HALLO", [](std::u32string& interleaved) {
    interleaved[5] = U'R';
    interleaved[6] = U'I';
    interleaved[7] = U'?';
  });
  // The word decodes to "HRI?O" and three blanks, and the last three characters go by the pad
  // count alone. The status line stays clean because the decoder counts neither a correction nor
  // an uncorrectable word.
  EXPECT_EQ(pipeline.OutputText(), U"HRI?O");
  EXPECT_EQ(pipeline.StatusLine(), DoubleCleanLine);
}

// The window keeps the interleaved text's length, but the pipeline stays sound if it changes.
struct LengthCase {
  const char* name;
  bool two_error_mode;
  std::u32string input;
  std::size_t keep;         // characters of the interleaved text kept
  std::u32string appended;  // characters added at its end
  std::u32string output;
  std::int32_t uncorrectable;
  // GoogleTest finds this function through the type of its argument and uses it to print a
  // parameter; the name is enough to identify the row.
  friend void PrintTo(const LengthCase& row, std::ostream* out) { *out << row.name; }
};

class PipelineLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(PipelineLength, DecodesWholeWordsAndCountsAPartialOne) {
  const LengthCase& c = GetParam();
  TCodingPipeline pipeline;
  pipeline.Start(c.two_error_mode);
  pipeline.SetInputText(c.input);
  ASSERT_EQ(pipeline.Step(), U"");
  ASSERT_EQ(pipeline.Step(), U"");
  std::u32string interleaved = pipeline.InterleavedText().substr(0, c.keep) + c.appended;
  pipeline.SetInterleavedText(interleaved);
  ASSERT_EQ(pipeline.Step(), U"");
  // A text shorter than one code word deinterleaves to nothing, while a longer one keeps its whole
  // length, incomplete piece included.
  EXPECT_EQ(pipeline.DeinterleavedText().size(),
            interleaved.size() < pipeline.CodeLength() ? 0 : interleaved.size());
  ASSERT_EQ(pipeline.Step(), U"");
  EXPECT_EQ(pipeline.OutputText(), c.output);
  const std::int32_t uncorrectable = pipeline.Counts().Uncorrectable;
  EXPECT_EQ(uncorrectable, c.uncorrectable);
  EXPECT_EQ(pipeline.Stage(), TStage::Encode);
}

// The first four characters of a piece are checks and only those behind them give data. "WXYZAB"
// therefore adds two characters to the eight of the whole word, and removing the last three of
// these ten leaves "HALLO" with two blanks. A piece of one or three characters adds none but still
// counts as uncorrectable, whereas a text shorter than one word counts nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PipelineLength,
    ::testing::Values(
        // HALLO in double-error mode is one word JGBGHALLO___; PadCount 3.
        LengthCase{"Unchanged", true, U"HALLO", 12, U"", U"HALLO", 0},
        LengthCase{"OneCharacterLonger", true, U"HALLO", 12, U"X", U"HALLO", 1},
        LengthCase{"ShorterThanAWord", true, U"HALLO", 11, U"", U"", 0},
        LengthCase{"Empty", true, U"HALLO", 0, U"", U"", 0},
        LengthCase{"PieceWithinTheChecks", true, U"HALLO", 12, U"XYZ", U"HALLO", 1},
        LengthCase{"PieceBeyondTheChecks", true, U"HALLO", 12, U"WXYZAB", U"HALLO  ", 1}),
    [](const ::testing::TestParamInfo<LengthCase>& row) { return row.param.name; });

TEST(PipelineLength, ACutInterleavedTextEndsInOneIncompleteWord) {
  TCodingPipeline pipeline;
  pipeline.Start(false);
  pipeline.SetInputText(U"HALLOWELT");  // three words of the single-error code, PadCount 3
  ASSERT_EQ(pipeline.Step(), U"");
  ASSERT_EQ(pipeline.Step(), U"");
  // Keeps 16 of 18 characters, that is two words of 6 and a piece of 4.
  pipeline.SetInterleavedText(pipeline.InterleavedText().substr(0, 16));
  ASSERT_EQ(pipeline.Step(), U"");
  ASSERT_EQ(pipeline.Step(), U"");
  // Two whole words give 8 characters, the piece of 4 gives the 2 beyond its checks; then the
  // 3 filler blanks go.
  EXPECT_EQ(pipeline.OutputText().size(), 7u);
  // The piece gets a report of its own, behind those of the two whole words.
  ASSERT_EQ(pipeline.WordReports().size(), 3u);
  EXPECT_EQ(pipeline.WordReports().back().Verdict, TDecodeVerdict::Incomplete);
  // The counters agree with the reports word by word, the piece included.
  const std::vector<TWordReport>& reports = pipeline.WordReports();
  // Takes a pointer to a member function of the report and counts the reports for which it returns
  // true.
  const auto counted = [&reports](bool (TWordReport::*verdict)() const) {
    return static_cast<std::int32_t>(
        std::count_if(reports.begin(), reports.end(),
                      [verdict](const TWordReport& report) { return (report.*verdict)(); }));
  };
  EXPECT_EQ(pipeline.Counts().Uncorrectable, counted(&TWordReport::CountedUncorrectable));
  EXPECT_EQ(pipeline.Counts().SingleCorrections, counted(&TWordReport::Corrected));
  EXPECT_EQ(pipeline.Counts().DoubleCorrections, 0);
}

// CodeLength and DataLength follow the chosen mode at once, while the values with Run in their
// names stay with the encoded texts until the next encoding. Anything that maps a shown character
// to its word therefore has to use the latter.
TEST(PipelineRun, TheRunOnScreenKeepsItsCodeWhenTheNextIsChosen) {
  TCodingPipeline pipeline;
  pipeline.Start(true);
  EXPECT_EQ(pipeline.RunCodeLength(), 12u);
  pipeline.SetInputText(U"HALLO WELT");
  // Four presses finish the cycle, so the next Step encodes again.
  for (int press = 0; press < 4; ++press)
    ASSERT_EQ(pipeline.Step(), U"");
  // Ten characters are padded to 16, which makes two words of 12.
  ASSERT_EQ(pipeline.CodeText().size(), 24u);

  pipeline.SetTwoErrorMode(false);

  EXPECT_EQ(pipeline.CodeLength(), 6u);
  EXPECT_EQ(pipeline.DataLength(), 4u);
  EXPECT_TRUE(pipeline.RunInTwoErrorMode());
  EXPECT_EQ(pipeline.RunCodeLength(), 12u);
  EXPECT_EQ(pipeline.RunDataLength(), 8u);
  // Characters 0..11 belong to the first word, 12..23 to the second.
  for (std::size_t index = 0; index < 24; ++index)
    EXPECT_EQ(pipeline.CodeWordOf(index), index < 12 ? 0u : 1u) << index;

  // The next encoding takes the chosen code.
  ASSERT_EQ(pipeline.Step(), U"");
  EXPECT_FALSE(pipeline.RunInTwoErrorMode());
  EXPECT_EQ(pipeline.RunCodeLength(), 6u);
  // The same ten characters now take three words of 6.
  EXPECT_EQ(pipeline.CodeText().size(), 18u);
  // 11 / 6 = 1 with the new code, where the old word length of 12 would still give 0.
  EXPECT_EQ(pipeline.CodeWordOf(11), 1u);
}

}  // namespace
}  // namespace korvalin
