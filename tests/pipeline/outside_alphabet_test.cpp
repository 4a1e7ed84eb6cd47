/*
 * Checks the search for runs of characters outside the alphabet, and the updating of a known list
 * of runs after an edit. A run is a start and a length, counted in units of the text passed in:
 * code points for UTF-32, code units for UTF-16. The search is first checked against runs written
 * out by hand. It then serves as the reference for splicing: the spliced list has to equal a fresh
 * search through the changed text, for chosen edits and for long chains of random ones.
 */
#include "outside_alphabet.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace korvalin {
namespace {

// Joins surrogate pairs into code points and copies other units as they are. For U+1F600, the
// units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate at the very end
// has no partner and is copied too.
std::u32string Utf32(std::u16string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size()) {
      out += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      out += unit;
    }
  }
  return out;
}

TEST(OutsideAlphabetRuns, FindsEachRunWhole) {
  // Lower-case letters, a digit, a line break and umlauts outside; capitals, blank and the four
  // punctuation marks inside.
  EXPECT_EQ(OutsideAlphabetRuns(std::u32string_view(U"KLASSE 10B")),
            (std::vector<TTextRun>{{7, 2}}));
  // The blank at index 4 belongs to the alphabet and so parts the runs. Small letters count as
  // outside here, although the input box takes them as capitals when typed.
  EXPECT_EQ(OutsideAlphabetRuns(std::u32string_view(U"asse 10b")),
            (std::vector<TTextRun>{{0, 4}, {5, 3}}));
  EXPECT_EQ(OutsideAlphabetRuns(std::u32string_view(U"HALLO, WELT!?.")), std::vector<TTextRun>{});
  EXPECT_EQ(OutsideAlphabetRuns(std::u32string_view(U"A\nB\u00e4\u00dfC")),
            (std::vector<TTextRun>{{1, 1}, {3, 2}}));
  EXPECT_EQ(OutsideAlphabetRuns(std::u32string_view(U"")), std::vector<TTextRun>{});
  EXPECT_EQ(OutsideAlphabetRuns(std::u32string_view(U"\U0001F600")),
            (std::vector<TTextRun>{{0, 1}}));
}

TEST(OutsideAlphabetRuns, CountBothHalvesOfAPairInUtf16) {
  EXPECT_EQ(OutsideAlphabetRuns(std::u16string_view(u"A\U0001F600B")),
            (std::vector<TTextRun>{{1, 2}}));
  // The pair takes units 0 and 1 and the x unit 2, which makes one run of three.
  EXPECT_EQ(OutsideAlphabetRuns(std::u16string_view(u"\U0001F600x")),
            (std::vector<TTextRun>{{0, 3}}));
}

TEST(OutsideAlphabetRuns, CountsCharacters) {
  EXPECT_EQ(CountOutsideAlphabet(U"asse 10b"), 7U);
  EXPECT_EQ(CountOutsideAlphabet(U"KLASSE ZEHN B"), 0U);
  // In UTF-32 the emoji is one character, so it adds 1 to the count and not 2.
  EXPECT_EQ(CountOutsideAlphabet(U"\U0001F600\u00e4\n"), 3U);
  EXPECT_EQ(CountOutsideAlphabet(U""), 0U);
}

TEST(OutsideAlphabetRuns, InARun) {
  // The first run covers indices 2 to 4 and the second only 7; the index just past a run, 5 or 8,
  // is already outside it.
  const std::vector<TTextRun> runs{{2, 3}, {7, 1}};
  const std::u32string_view inside = U"..xxx..x..";
  for (std::size_t i = 0; i < inside.size(); ++i)
    EXPECT_EQ(InOutsideAlphabetRun(runs, i), inside[i] == U'x') << i;
  EXPECT_FALSE(InOutsideAlphabetRun({}, 0));
}

TEST(OutsideAlphabetRuns, CountHintInGerman) {
  // No such character means no hint. One takes the singular wording, more take the plural, and
  // large numbers are written without separators.
  EXPECT_EQ(OutsideAlphabetCountHint(0), U"");
  EXPECT_EQ(OutsideAlphabetCountHint(1),
            U"1 Zeichen au\u00dferhalb des Alphabets z\u00e4hlt wie ein Leerzeichen");
  EXPECT_EQ(OutsideAlphabetCountHint(3),
            U"3 Zeichen au\u00dferhalb des Alphabets z\u00e4hlen wie Leerzeichen");
  EXPECT_EQ(OutsideAlphabetCountHint(1000000),
            U"1000000 Zeichen au\u00dferhalb des Alphabets z\u00e4hlen wie Leerzeichen");
}

// position and removed count UTF-16 units of before, and added takes the place of the removed
// units. position + removed must not exceed the length of before.
struct SpliceRow {
  const char* name;
  std::u16string_view before;
  std::size_t position;
  std::size_t removed;
  std::u16string_view added;
};

class Splicing : public ::testing::TestWithParam<SpliceRow> {};

// The runs after a change are those of the changed text.
TEST_P(Splicing, GivesTheRunsOfTheChangedText) {
  const SpliceRow& row = GetParam();
  std::vector<TTextRun> runs = OutsideAlphabetRuns(row.before);
  // The splice gets the old runs and the edit but not the text itself, and changes the list in
  // place.
  SpliceOutsideAlphabetRuns(runs, row.position, row.removed, row.added);
  std::u16string after(row.before);
  after.replace(row.position, row.removed, row.added);
  EXPECT_EQ(runs, OutsideAlphabetRuns(std::u16string_view(after)));
}

// The rows cover the ways in which runs meet an edit. Replacing the four units between the runs of
// "ab CD ef" by "x" gives "abxef", one run {0, 5}; typing X at 4 in "AB cd" gives "AB cXd", which
// parts {3, 2} into {3, 1} and {5, 1}.
INSTANTIATE_TEST_SUITE_P(
    Rows, Splicing,
    ::testing::Values(SpliceRow{"TypeIntoEmpty", u"", 0, 0, u"A"},
                      SpliceRow{"PasteIntoEmpty", u"", 0, 0, u"ab C"},
                      SpliceRow{"TypeFarBeforeARun", u"A BC de", 1, 0, u"X"},
                      SpliceRow{"TypeBeforeARun", u"AB cd", 3, 0, u"X"},
                      SpliceRow{"TypeBehindARun", u"AB cd E", 5, 0, u"X"},
                      SpliceRow{"TypeInsideARun", u"AB cd", 4, 0, u"X"},
                      SpliceRow{"PasteJoinsTwoRuns", u"ab CD ef", 2, 4, u"x"},
                      SpliceRow{"PasteBesideARun", u"ab CD", 2, 0, u"x"},
                      SpliceRow{"PasteRightBeforeARun", u"AB cd", 3, 0, u"x"},
                      SpliceRow{"BackspaceSplitsNothing", u"AB cd", 4, 1, u""},
                      SpliceRow{"DeleteTheWholeRun", u"AB cd EF", 3, 2, u""},
                      SpliceRow{"DeleteBetweenRunsJoinsThem", u"ab C de", 2, 3, u""},
                      SpliceRow{"OvertypeAnOutsideCharacter", u"AbC", 1, 1, u"X"},
                      SpliceRow{"OvertypeTheMiddleOfARun", u"AbcdE", 2, 1, u"X"},
                      SpliceRow{"ReplaceEverything", u"ab CD ef", 0, 8, u"GH ij"},
                      SpliceRow{"EmptyTheText", u"ab CD ef", 0, 8, u""},
                      SpliceRow{"SurrogatePair", u"AB CD", 2, 1, u"\U0001F600"},
                      SpliceRow{"RemoveAPair", u"A\U0001F600B", 1, 2, u""}),
    [](const ::testing::TestParamInfo<SpliceRow>& row) { return row.param.name; });

// Random texts and random changes, each spliced into the runs of the text before: the runs stay
// those of a fresh search through the whole text.
TEST(OutsideAlphabetRuns, SplicingFollowsRandomEdits) {
  // The emoji takes two units of the pool, and these are picked one at a time, so the texts also
  // hold lone surrogates. The runs have to match for those too.
  const std::u16string pool = u"ABZ ,.?!abz09\n\u00e4\U0001F600";
  // The fixed seed repeats the same edits on each run with the same standard library.
  std::mt19937 rng(31);
  const auto random_text = [&](std::size_t max_length) {
    std::u16string text;
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, max_length)(rng);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    while (text.size() < length)
      text += pool[pick(rng)];
    return text;
  };
  for (int trial = 0; trial < 200; ++trial) {
    std::u16string text = random_text(40);
    std::vector<TTextRun> runs = OutsideAlphabetRuns(std::u16string_view(text));
    // The runs are carried from one edit to the next and never searched anew, so each splice
    // builds on the result of the one before.
    for (int edit = 0; edit < 50; ++edit) {
      const std::size_t position = std::uniform_int_distribution<std::size_t>(0, text.size())(rng);
      // The upper bound keeps the removed range within the text. At position == text.size() it is
      // 0, and the edit only appends.
      const std::size_t removed =
          std::uniform_int_distribution<std::size_t>(0, text.size() - position)(rng);
      // Every fifth edit inserts up to 12 units, the others at most 2, like a paste among single
      // keystrokes.
      const std::u16string added = random_text(edit % 5 == 0 ? 12 : 2);
      SpliceOutsideAlphabetRuns(runs, position, removed, added);
      text.replace(position, removed, added);
      ASSERT_EQ(runs, OutsideAlphabetRuns(std::u16string_view(text)))
          << "trial " << trial << ", edit " << edit;
    }
  }
}

// Code points and UTF-16 units give the same runs where no character lies beyond the Basic
// Multilingual Plane.
TEST(OutsideAlphabetRuns, SameRunsInBothUnits) {
  // The text mixes small letters, digits and a line break, but each character is one unit in both
  // encodings, so starts and lengths have to agree.
  const std::u16string text = u"Hallo Klasse 10b!\nWIR SIND DA.";
  EXPECT_EQ(OutsideAlphabetRuns(std::u16string_view(text)),
            OutsideAlphabetRuns(std::u32string_view(Utf32(text))));
}

}  // namespace
}  // namespace korvalin
