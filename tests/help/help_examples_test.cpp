// Every worked example of the help pages, run through the pipeline: when the program changes,
// this test names the page whose numbers no longer hold. Positions are counted as on the pages:
// in the interleaved box from 1, in a code word from 0.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "gf31.h"
#include "help_page.h"
#include "pipeline.h"
#include "read_columns.h"

namespace korvalin {
namespace {

// The status line of the two-error mode while all its counters are zero. It is a view, but
// TExample::status owns its text, so the rows convert it explicitly; a view does not become a
// std::u32string by itself.
constexpr std::u32string_view NoErrorDouble =
    U"Es wurde 0-mal ein Fehler und 0-mal zwei Fehler korrigiert. "
    U"Es traten 0-mal mehr als zwei Fehler auf.";

// The rows fill the members by position, in the order of the pipeline's stages. Swapping two
// neighbours of the same type would still compile and compare the wrong stages.
struct TExample {
  const char* page;
  // True takes words of twelve, four check characters in front of eight of text; false takes words
  // of six, two in front of four.
  bool two_error_mode;
  std::u32string input;
  // Example: {7, Z} hits the A of WFLPHOA L L, which deinterleaving puts at index 3 of the first
  // word, WLHZLL.
  std::vector<std::pair<std::size_t, char32_t>> overtyped;  // 1-based position, new character
  std::u32string code;
  std::u32string interleaved;  // before overtyping
  // Taken after the overtyping, so unlike code and interleaved it holds the wrong characters.
  std::u32string deinterleaved;
  std::u32string output;
  std::u32string status;
  // GoogleTest finds this through the argument's type and prints the page in a failure instead of
  // the raw bytes of the row.
  friend void PrintTo(const TExample& example, std::ostream* out) { *out << example.page; }
};

class HelpExample : public ::testing::TestWithParam<TExample> {};

// Four steps encode, interleave, deinterleave and decode. Each text is compared right after the
// step that makes it, so the first failure names the stage. A step that returns a text ends the
// row.
TEST_P(HelpExample, GivesWhatThePageShows) {
  const TExample& example = GetParam();
  TCodingPipeline pipeline;
  pipeline.Start(example.two_error_mode);
  pipeline.SetInputText(example.input);
  ASSERT_EQ(pipeline.Step(), U"");
  EXPECT_EQ(pipeline.CodeText(), example.code);
  ASSERT_EQ(pipeline.Step(), U"");
  EXPECT_EQ(pipeline.InterleavedText(), example.interleaved);
  std::u32string interleaved = pipeline.InterleavedText();
  for (const auto& [position, ch] : example.overtyped) {
    // Typing the same character again would be no error, and the row would test less than it says.
    // A position of 0 wraps to a huge index, for which at() throws just as for one behind the end.
    ASSERT_NE(interleaved.at(position - 1), ch) << "overtyping must change the character";
    interleaved.at(position - 1) = ch;
  }
  pipeline.SetInterleavedText(interleaved);
  ASSERT_EQ(pipeline.Step(), U"");
  EXPECT_EQ(pipeline.DeinterleavedText(), example.deinterleaved);
  ASSERT_EQ(pipeline.Step(), U"");
  EXPECT_EQ(pipeline.OutputText(), example.output);
  EXPECT_EQ(pipeline.StatusLine(), example.status);
}

// HALLO WELT fills three words of the single-error code, so neighbours in the interleaved text
// belong to different words. ZZZ at 7 to 9 hits each word once, at index 2, and all three are
// corrected. Positions 2, 5 and 8 are indexes 0, 1 and 2 of the second word: too many errors, so
// its characters stay and the O comes out as Z. The rows with a miscorrection expect a wrong
// output together with a status that counts an ordinary correction.
INSTANTIATE_TEST_SUITE_P(
    Pages, HelpExample,
    ::testing::Values(
        TExample{"stufen: HALLO, 2-Fehler-Korrektur",
                 true,
                 U"HALLO",
                 {},
                 U"JGBGHALLO   ",
                 U"JGBGHALLO   ",
                 U"JGBGHALLO   ",
                 U"HALLO",
                 std::u32string(NoErrorDouble)},
        TExample{"beispiel_hallo: A an Stelle 6 wird Z",
                 true,
                 U"HALLO",
                 {{6, U'Z'}},
                 U"JGBGHALLO   ",
                 U"JGBGHALLO   ",
                 U"JGBGHZLLO   ",
                 U"HALLO",
                 U"Es wurde 1-mal ein Fehler und 0-mal zwei Fehler korrigiert. "
                 U"Es traten 0-mal mehr als zwei Fehler auf."},
        TExample{"beispiel_hallo: 1-Fehler-Korrektur, A an Stelle 7 wird Z",
                 false,
                 U"HALLO",
                 {{7, U'Z'}},
                 U"WLHALLFPO   ",
                 U"WFLPHOA L L ",
                 U"WLHZLLFPO   ",
                 U"HALLO",
                 U"Es wurde 1-mal ein Fehler korrigiert. 0-mal trat mehr als ein Fehler auf."},
        TExample{"alphabet: eingefuegtes hallo",
                 true,
                 U"hallo",
                 {},
                 U"LZF!hallo   ",
                 U"LZF!hallo   ",
                 U"LZF!hallo   ",
                 U"hallo",
                 std::u32string(NoErrorDouble)},
        TExample{"alphabet: acht Leerzeichen",
                 true,
                 U"        ",
                 {},
                 U"LZF!        ",
                 U"LZF!        ",
                 U"LZF!        ",
                 U"        ",
                 std::u32string(NoErrorDouble)},
        TExample{"alphabet: eingefuegtes \u00c4RGER, \u00c4 wird X",
                 true,
                 U"\u00c4RGER",
                 {{5, U'X'}},
                 U"PAYO\u00c4RGER   ",
                 U"PAYO\u00c4RGER   ",
                 U"PAYOXRGER   ",
                 U" RGER",
                 U"Es wurde 1-mal ein Fehler und 0-mal zwei Fehler korrigiert. "
                 U"Es traten 0-mal mehr als zwei Fehler auf."},
        TExample{"interleaving: Buendel ZZZ an Stelle 7 bis 9",
                 false,
                 U"HALLO WELT",
                 {{7, U'Z'}, {8, U'Z'}, {9, U'Z'}},
                 U"WLHALLBWO WELXLT  ",
                 U"WBLLWXHOLA TLW LE ",
                 U"WLZALLBWZ WELXZT  ",
                 U"HALLO WELT",
                 U"Es wurde 3-mal ein Fehler korrigiert. 0-mal trat mehr als ein Fehler auf."},
        TExample{"interleaving: Z an Stelle 2, 5 und 8 (Wort 2 dreimal)",
                 false,
                 U"HALLO WELT",
                 {{2, U'Z'}, {5, U'Z'}, {8, U'Z'}},
                 U"WLHALLBWO WELXLT  ",
                 U"WBLLWXHOLA TLW LE ",
                 U"WLHALLZZZ WELXLT  ",
                 U"HALLZ WELT",
                 U"Es wurde 0-mal ein Fehler korrigiert. 1-mal trat mehr als ein Fehler auf."},
        TExample{"statistik: zwei Fehler erkannt",
                 false,
                 U"HALLO",
                 {{5, U'E'}, {7, U'B'}},
                 U"WLHALLFPO   ",
                 U"WFLPHOA L L ",
                 U"WLEBLLFPO   ",
                 U"EBLLO",
                 U"Es wurde 0-mal ein Fehler korrigiert. 1-mal trat mehr als ein Fehler auf."},
        TExample{"statistik: zwei Fehler, Fehlkorrektur",
                 false,
                 U"HALLO",
                 {{5, U'B'}, {7, U'J'}},
                 U"WLHALLFPO   ",
                 U"WFLPHOA L L ",
                 U"WLBJLLFPO   ",
                 U"BJLIO",
                 U"Es wurde 1-mal ein Fehler korrigiert. 0-mal trat mehr als ein Fehler auf."},
        TExample{"statistik: drei Fehler, Fehlkorrektur",
                 true,
                 U"HALLO",
                 {{6, U'C'}, {7, U'I'}, {8, U'N'}},
                 U"JGBGHALLO   ",
                 U"JGBGHALLO   ",
                 U"JGBGHCINO   ",
                 U"WCIN!",
                 U"Es wurde 0-mal ein Fehler und 1-mal zwei Fehler korrigiert. "
                 U"Es traten 0-mal mehr als zwei Fehler auf."},
        TExample{"statistik: drei Fehler, nicht bemerkt",
                 true,
                 U"HALLO",
                 {{6, U'R'}, {7, U'I'}, {8, U'?'}},
                 U"JGBGHALLO   ",
                 U"JGBGHALLO   ",
                 U"JGBGHRI?O   ",
                 U"HRI?O",
                 std::u32string(NoErrorDouble)}),
    [](const ::testing::TestParamInfo<TExample>& row) {
      // Test names allow no blanks or colons, which the page texts contain, so the index serves. A
      // row put in between renumbers those behind it.
      return "Example" + std::to_string(row.index);
    });

// The numbers of beispiel_hallo.html: the check sums of the code word before reduction, the
// syndromes of the damaged word, the one-error test and the located error.
TEST(HelpHalloPage, Numbers) {
  // The page works each parity sum of the code word that the program makes of HALLO out as
  // "sum = multiple · 31".
  const std::u32string word = TRSC{}.Encode(U"HALLO   ");
  ASSERT_EQ(word, U"JGBGHALLO   ");
  std::ifstream file(std::string(KORVALIN_HELP_DIR) + "/beispiel_hallo.html");
  ASSERT_TRUE(file.is_open());
  // The page as the reader sees it, without its blanks, so that "11&nbsp;067 = 357 · 31" reads
  // "11067=357·31".
  const std::string html{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string page;
  // VisibleText has already made blanks of the non-breaking ones. Dropping blanks byte by byte
  // leaves the other characters whole, because no byte of a longer UTF-8 sequence equals a blank.
  for (const char ch : ToUtf8(VisibleText(FromUtf8(html)))) {
    if (ch != ' ') page += ch;
  }
  // Sum k weights the symbol at index j with j to the power k and is not reduced. For k = 0 it is
  // 155 = 5 · 31, for k = 1 it is 1209 = 39 · 31.
  for (int k = 0; k < 4; ++k) {
    std::int64_t sum = 0;
    for (std::size_t j = 0; j < word.size(); ++j) {
      // Starting at 1 gives every index the weight 1 for k = 0, index 0 too; for larger k the
      // first character drops out.
      std::int64_t weight = 1;
      for (int i = 0; i < k; ++i)
        weight *= static_cast<std::int64_t>(j);
      sum += weight * SymbolOf(word[j]);
    }
    ASSERT_EQ(sum % 31, 0) << "S" << k;
    const std::string worked_out =
        std::to_string(sum) + "=" + std::to_string(sum / 31) + "\u00b7" + "31";
    EXPECT_NE(page.find(worked_out), std::string::npos) << "S" << k << " = " << sum;
  }

  TRSC code;
  const TSyndromes s = code.Syndromes(U"JGBGHZLLO   ");
  // A (0) became Z (25) at index 5, so syndrome k is 25 · 5^k mod 31: 25, 125 ≡ 1, 625 ≡ 5, 3125 ≡
  // 25.
  EXPECT_EQ(s, (TSyndromes{25, 1, 5, 25}));
  const TLocation location = code.LocateSyndromes(s);
  // D = S1 · S1 − S0 · S2 = 1 − 125 = −124 = −4 · 31 ≡ 0, as it must be for a single error.
  EXPECT_EQ(ValueOf(location.Trace.D), 0);
  EXPECT_EQ(location.Case, TDecoderCase::OneError);
  EXPECT_EQ(location.Pattern.Pos1, 5);
  EXPECT_EQ(location.Pattern.Mag1, 25);
  // The position is S1 / S0 in the field: 5 · 25 = 125 = 4 · 31 + 1.
  EXPECT_EQ(Divide31(1, 25), 5);

  // The same letter with the single-error code: word WLHZLL, error value 25 at position 3.
  TRSC1 single;
  EXPECT_EQ(single.Syndrome(0, U"WLHZLL"), 25);
  // 3 · 25 = 75 = 2 · 31 + 13; dividing 13 by 25 in the field gives back position 3.
  EXPECT_EQ(single.Syndrome(1, U"WLHZLL"), 13);
  const TSingleError error = single.LocateError(U"WLHZLL");
  EXPECT_TRUE(error.Found);
  EXPECT_EQ(error.Pos, 3);
  EXPECT_EQ(error.Mag, 25);
}

// The small table of interleaving.html and the sum of alphabet.html.
TEST(HelpInterleavingPage, ThreeWordsOfSixCharacters) {
  // The text is written in rows of the given width and read column by column: ABCDEF, GHIJKL,
  // MNOPQR begin with AGM. Reading the result with width 3, the number of words, undoes it.
  EXPECT_EQ(ReadColumns(U"ABCDEFGHIJKLMNOPQR", 6), U"AGMBHNCIODJPEKQFLR");
  EXPECT_EQ(ReadColumns(U"AGMBHNCIODJPEKQFLR", 3), U"ABCDEFGHIJKLMNOPQR");
  // 20 + 15 = 35 = 31 + 4, and 4 is E.
  EXPECT_EQ(AddToSymbol(U'U', SymbolOf(U'P')), U'E');
}

}  // namespace
}  // namespace korvalin
