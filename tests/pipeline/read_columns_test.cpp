/*
 * Pins ReadColumns, which takes every k-th character column by column, in three ways: worked
 * examples, agreement with a plain reference loop over small lengths and widths, and the round
 * trip in which reading with n columns is undone by reading with text.size() / n.
 */
#include "read_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace korvalin {
namespace {

// The permutation as written: column by column, every k-th character from position i.
std::u32string ReadColumnsByDefinition(std::u32string_view text, std::size_t k) {
  std::u32string result;
  // With k = 0 the loop never runs and the result is empty; for k beyond the text's size the extra
  // columns are empty, so the text comes back unchanged.
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t at = i; at < text.size(); at += k)
      result += text[at];
  }
  return result;
}

TEST(ReadColumns, InterleavesAndDeinterleavesTheExamples) {
  struct Case {
    std::u32string text;
    std::size_t k;
    std::u32string result;
  };
  const Case cases[] = {
      {U"ABCDEFGHIJKL", 6, U"AGBHCIDJEKFL"},
      {U"AGBHCIDJEKFL", 2, U"ABCDEFGHIJKL"},
      {U"ABCDEFGHIJKLMNOPQR", 6, U"AGMBHNCIODJPEKQFLR"},
      {U"AGMBHNCIODJPEKQFLR", 3, U"ABCDEFGHIJKLMNOPQR"},
      {U"JGBGHALLO   ", 12, U"JGBGHALLO   "},
      {U"JGBGHALLO   ", 1, U"JGBGHALLO   "},
      {U"ABCDEFG", 3, U"ADGBECF"},
      {U"ABC", 5, U"ABC"},
      {U"ABC", 0, U""},
      {U"", 4, U""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadColumns(c.text, c.k), c.result) << "k = " << c.k;
  }
}

TEST(ReadColumns, AgreesWithTheDefinitionForEveryShapeOfTable) {
  std::u32string text;
  for (std::size_t length = 0; length <= 80; ++length) {
    for (std::size_t k = 0; k <= 90; ++k) {
      ASSERT_EQ(ReadColumns(text, k), ReadColumnsByDefinition(text, k))
          << "length " << length << ", k " << k;
    }
    // Each character differs from those before it, so a swapped or repeated position cannot go
    // unnoticed.
    text += static_cast<char32_t>(0x100 + length);
  }
}

TEST(ReadColumns, ReadingWithTheRowCountUndoesReadingWithTheColumnCount) {
  std::u32string text;
  // 444 characters divide evenly by both 6 and 12, which the round trip needs: 444 / 6 = 74 words.
  for (std::size_t i = 0; i < 12 * 37; ++i)
    text += static_cast<char32_t>(U'A' + i % 26);
  for (const std::size_t n : {6u, 12u}) {
    const std::size_t words = text.size() / n;
    const std::u32string interleaved = ReadColumns(text, n);
    EXPECT_NE(interleaved, text);
    EXPECT_EQ(ReadColumns(interleaved, words), text);
  }
}

}  // namespace
}  // namespace korvalin
