/*
 * Checks the rules for single typed characters: which ones the two text boxes take, what a taken
 * one becomes, where an overtyped one goes and which hint a refused one gets. Two tests walk
 * through the whole range from 0 to 0x10FFFF and compare the answers with a small model written
 * here, so a character taken or hinted by mistake is found as well. The other tests compare fixed
 * rows with exact results.
 */
#include "input_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvalin {
namespace {

constexpr std::u32string_view Alphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ ,.?!";

// Moves a to z onto A to Z by their fixed distance, 97 - 32 = 65, and returns the rest unchanged,
// so an umlaut keeps its case.
char32_t Capital(char32_t ch) {
  return ch >= U'a' && ch <= U'z' ? ch - 32 : ch;
}

// Every code point: the input box takes the alphabet, small letters as capitals, and the four
// editing commands; the interleaved box takes the alphabet and small letters only.
TEST(InputRules, FiltersEveryCodePoint) {
  int input_taken = 0;
  int overtype_taken = 0;
  for (char32_t typed = 0; typed <= 0x10FFFF; ++typed) {
    const char32_t capital = Capital(typed);
    const bool in_alphabet = Alphabet.find(capital) != std::u32string_view::npos;
    // Copy, Backspace, Paste and Cut. The codes of Enter (13), select all (1), redo (25) and undo
    // (26) are not listed, so the input filter has to refuse them.
    const bool command = typed == 3 || typed == 8 || typed == 22 || typed == 24;
    const std::optional<char32_t> input = FilterInputCharacter(typed);
    const std::optional<char32_t> overtype = FilterOvertypeCharacter(typed);
    // ASSERT ends the test at the first wrong code point and prints it as a number; EXPECT could
    // report over a million.
    ASSERT_EQ(input.has_value(), in_alphabet || command) << static_cast<std::uint32_t>(typed);
    ASSERT_EQ(overtype.has_value(), in_alphabet) << static_cast<std::uint32_t>(typed);
    // value_or lets a refused character pass here, so the line bears on taken ones: 'b' has to
    // come back as 'B', and a command as itself, because Capital leaves it alone.
    ASSERT_EQ(input.value_or(capital), capital);
    ASSERT_EQ(overtype.value_or(capital), capital);
    input_taken += input ? 1 : 0;
    overtype_taken += overtype ? 1 : 0;
  }
  // 31 characters, 26 small letters, 4 commands.
  EXPECT_EQ(input_taken, 61);
  EXPECT_EQ(overtype_taken, 57);
}

TEST(InputRules, TheControlCodesAreThoseOfTheirKeys) {
  // Ctrl with a letter types the letter's place in the alphabet.
  EXPECT_EQ(SelectAllCode, 1U);
  EXPECT_EQ(CopyCode, U'C' - U'A' + 1);
  EXPECT_EQ(BackspaceCode, U'H' - U'A' + 1);
  EXPECT_EQ(EnterCode, U'M' - U'A' + 1);
  EXPECT_EQ(PasteCode, U'V' - U'A' + 1);
  EXPECT_EQ(CutCode, U'X' - U'A' + 1);
  EXPECT_EQ(RedoCode, U'Y' - U'A' + 1);
  EXPECT_EQ(UndoCode, U'Z' - U'A' + 1);
}

// selection_start counts from 0, so it equals length when no character follows it. An empty
// expected means that the key replaces nothing.
struct OvertypeRow {
  const char* name;
  char32_t typed;
  std::size_t selection_start;
  std::size_t length;
  std::optional<TOvertype> expected;
};

class Overtyping : public ::testing::TestWithParam<OvertypeRow> {};

TEST_P(Overtyping, ReplacesTheCharacterAfterTheSelectionStart) {
  const OvertypeRow& row = GetParam();
  const std::optional<TOvertype> result = Overtype(row.typed, row.selection_start, row.length);
  // Both sides have to agree before the fields are compared: a mismatch ends the test here, so
  // row.expected is dereferenced only when it holds a value.
  ASSERT_EQ(result.has_value(), row.expected.has_value());
  if (result) {
    EXPECT_EQ(result->Position, row.expected->Position);
    EXPECT_EQ(result->Character, row.expected->Character);
  }
}

// In a text of 12 characters, position 11 is the last that can be replaced. The lambda makes each
// row's name part of the test name, so names have to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Rows, Overtyping,
    ::testing::Values(OvertypeRow{"AtTheStart", U'x', 0, 12, TOvertype{0, U'X'}},
                      OvertypeRow{"BeforeTheLast", U'?', 11, 12, TOvertype{11, U'?'}},
                      OvertypeRow{"AtTheEnd", U'x', 12, 12, std::nullopt},
                      OvertypeRow{"EmptyText", U'A', 0, 0, std::nullopt},
                      OvertypeRow{"Blank", U' ', 5, 12, TOvertype{5, U' '}},
                      OvertypeRow{"Digit", U'4', 3, 12, std::nullopt},
                      OvertypeRow{"Backspace", BackspaceCode, 3, 12, std::nullopt},
                      OvertypeRow{"Paste", PasteCode, 3, 12, std::nullopt},
                      OvertypeRow{"Umlaut", U'\u00E4', 3, 12, std::nullopt},
                      OvertypeRow{"Emoji", U'\U0001F600', 3, 12, std::nullopt}),
    [](const ::testing::TestParamInfo<OvertypeRow>& row) { return row.param.name; });

struct HintRow {
  char32_t typed;
  std::u32string_view expected;
};

// The umlauts are named by the capital the input box shows, whichever case was typed.
TEST(RefusalHints, NameWhatToTypeInstead) {
  // Unlike the umlauts, the two sharp s are each named as typed.
  const HintRow rows[] = {
      {U'\u00e4', U"\u00c4 gibt es im Alphabet nicht: AE schreiben"},
      {U'\u00c4', U"\u00c4 gibt es im Alphabet nicht: AE schreiben"},
      {U'\u00f6', U"\u00d6 gibt es im Alphabet nicht: OE schreiben"},
      {U'\u00d6', U"\u00d6 gibt es im Alphabet nicht: OE schreiben"},
      {U'\u00fc', U"\u00dc gibt es im Alphabet nicht: UE schreiben"},
      {U'\u00dc', U"\u00dc gibt es im Alphabet nicht: UE schreiben"},
      {U'\u00df', U"\u00df gibt es im Alphabet nicht: SS schreiben"},
      {U'\u1e9e', U"\u1e9e gibt es im Alphabet nicht: SS schreiben"},
  };
  for (const HintRow& row : rows) {
    const std::optional<std::u32string_view> hint = RefusalHint(row.typed);
    ASSERT_TRUE(hint.has_value()) << static_cast<std::uint32_t>(row.typed);
    EXPECT_EQ(*hint, row.expected) << static_cast<std::uint32_t>(row.typed);
  }
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
    EXPECT_EQ(RefusalHint(digit), std::u32string_view(U"Ziffern gibt es nicht: als Wort schreiben"))
        << static_cast<std::uint32_t>(digit);
  }
}

// Over every code point: exactly the umlauts, the two sharp s and the ten digits get a hint, and
// each of them is a character that the input box refuses.
TEST(RefusalHints, OnlyForTheRefusedCharactersNamed) {
  constexpr std::u32string_view Named =
      U"\u00e4\u00c4\u00f6\u00d6\u00fc\u00dc\u00df\u1e9e0123456789";
  int hinted = 0;
  for (char32_t typed = 0; typed <= 0x10FFFF; ++typed) {
    const bool named = Named.find(typed) != std::u32string_view::npos;
    ASSERT_EQ(RefusalHint(typed).has_value(), named) << static_cast<std::uint32_t>(typed);
    if (named) {
      ASSERT_FALSE(FilterInputCharacter(typed).has_value()) << static_cast<std::uint32_t>(typed);
      ++hinted;
    }
  }
  // Six umlauts, two sharp s and ten digits. A character listed twice in Named would make this
  // count fall short.
  EXPECT_EQ(hinted, 18);
}

}  // namespace
}  // namespace korvalin
