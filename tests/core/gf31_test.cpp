/*
 * Tests the arithmetic modulo 31 beneath the code: the mapping between characters and symbols 0 to
 * 30, residues, quotients and square roots. Most checks compare a function with an independent
 * rule over a whole range of inputs, next to a few fixed examples. Quotients come back as an
 * optional, whereas SquareRoot31 reports success through the RootFound member of the TRSC object,
 * which has to be read before the next call.
 */
#include "gf31.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "codier.h"

namespace korvalin {
namespace {

TEST(SymbolOf, MapsTheAlphabetAndSendsEverythingElseToTheBlanksSymbol) {
  struct Case {
    char32_t ch;
    TSymbol symbol;
  };
  // The characters @ and [ sit directly beside A to Z in ASCII, and the last two values lie beyond
  // the Unicode range; all of them must fall to symbol 30.
  const Case cases[] = {{U'A', 0},           {U'Z', 25},      {U',', 26},      {U'.', 27},
                        {U'?', 28},          {U'!', 29},      {U' ', 30},      {U'a', 30},
                        {U'z', 30},          {U'0', 30},      {U'9', 30},      {U'@', 30},
                        {U'[', 30},          {U'\n', 30},     {U'\r', 30},     {U'-', 30},
                        {U'\0', 30},         {U'\u00E4', 30}, {0xFF, 30},      {U'\u05D0', 30},
                        {U'\U0001F600', 30}, {0x110000, 30},  {0xFFFFFFFF, 30}};
  for (const Case& c : cases) {
    // The cast prints the code point as a number, since C++20 deletes streaming a char32_t to a
    // narrow stream.
    EXPECT_EQ(SymbolOf(c.ch), c.symbol) << "code point " << static_cast<std::uint32_t>(c.ch);
  }
}

TEST(SymbolOf, EveryByteAbove127IsTheBlanksSymbol) {
  for (char32_t ch = 128; ch <= 255; ++ch)
    EXPECT_EQ(SymbolOf(ch), BlankSymbol);
}

// Evaluated by the compiler: a read outside the table for any byte value is an error there,
// where a sanitizer would not see a read that stays inside the program's constant data.
constexpr bool EveryByteHasACharacter() {
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end.
  for (int s = 0; s < 256; ++s) {
    const char32_t ch = CharOf(static_cast<std::uint8_t>(s));
    if (s >= 30 && ch != U' ') return false;
    if (s < 30 && SymbolOf(ch) != s) return false;
  }
  return true;
}
// A wrong mapping stops the build here, before any test can run.
static_assert(EveryByteHasACharacter());

TEST(CharOf, MapsSymbolsBackAndEveryValueFrom30OnToTheBlank) {
  EXPECT_EQ(CharOf(0), U'A');
  EXPECT_EQ(CharOf(25), U'Z');
  EXPECT_EQ(CharOf(26), U',');
  EXPECT_EQ(CharOf(27), U'.');
  EXPECT_EQ(CharOf(28), U'?');
  EXPECT_EQ(CharOf(29), U'!');
  for (unsigned s = 30; s <= 255; ++s)
    EXPECT_EQ(CharOf(static_cast<std::uint8_t>(s)), U' ');
}

TEST(CharOf, IsTheInverseOfSymbolOfOnTheAlphabet) {
  for (unsigned s = 0; s <= 30; ++s) {
    const char32_t ch = CharOf(static_cast<std::uint8_t>(s));
    EXPECT_EQ(SymbolOf(ch), s);
    EXPECT_EQ(CharOf(SymbolOf(ch)), ch);
  }
  // The round trip loses characters outside the alphabet: q becomes symbol 30, which maps back to
  // the blank.
  EXPECT_EQ(CharOf(SymbolOf(U'q')), U' ');
}

TEST(InAlphabet, HoldsExactlyTheThirtyOneCharacters) {
  const std::u32string alphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ,.?! ";
  int inside = 0;
  for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
    const bool listed = alphabet.find(ch) != std::u32string::npos;
    ASSERT_EQ(InAlphabet(ch), listed) << static_cast<std::uint32_t>(ch);
    inside += listed ? 1 : 0;
  }
  // A repeated or missing character in the alphabet string above would make this count differ from
  // 31.
  EXPECT_EQ(inside, 31);
}

// Every character plus every value: the symbol moves by the value modulo 31, and subtracting
// the value again gives the character back, or the blank for one outside the alphabet.
TEST(AddToSymbol, MovesTheSymbolByTheValue) {
  const std::u32string characters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ,.?! a\n\u00E4\U0001F600";
  for (const char32_t ch : characters) {
    // The range covers more than two full turns of 31 in each direction.
    for (std::int32_t value = -70; value <= 70; ++value) {
      const char32_t moved = AddToSymbol(ch, value);
      ASSERT_TRUE(InAlphabet(moved));
      // In C++ the remainder keeps the sign of the dividend, hence the second step: for A and -1
      // it is -1, and adding 31 gives 30, the blank.
      ASSERT_EQ(SymbolOf(moved), ((SymbolOf(ch) + value) % 31 + 31) % 31) << value;
      ASSERT_EQ(AddToSymbol(moved, -value), InAlphabet(ch) ? ch : U' ') << value;
    }
  }
  EXPECT_EQ(AddToSymbol(U'A', 1), U'B');
  EXPECT_EQ(AddToSymbol(U'!', 1), U' ');
  EXPECT_EQ(AddToSymbol(U' ', 1), U'A');
  EXPECT_EQ(AddToSymbol(U'A', -1), U' ');
  // Adding 0 still writes an alphabet character, so x does not survive.
  EXPECT_EQ(AddToSymbol(U'x', 0), U' ');
}

TEST(Reduce31, GivesTheLeastNonNegativeResidue) {
  const std::int32_t cases[][2] = {{-1, 30}, {-30, 1}, {-31, 0}, {-32, 30}, {-45, 17},
                                   {45, 14}, {62, 0},  {0, 0},   {30, 30},  {31, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Reduce31(c[0]), c[1]) << c[0];
  for (std::int32_t a = -2000; a <= 2000; ++a) {
    const std::int32_t r = Reduce31(a);
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 30);
    // Together with the range 0 to 30, divisibility of the difference by 31 leaves exactly one
    // possible result.
    ASSERT_EQ((a - r) % 31, 0) << a;
  }
  // The extremes matter because negating INT32_MIN, for instance, would overflow.
  EXPECT_EQ(Reduce31(INT32_MIN), Reduce31(INT32_MIN % 31 + 31));
  EXPECT_EQ(Reduce31(INT32_MAX), INT32_MAX % 31);
}

TEST(Divide31, ExamplesGiveTheirQuotients) {
  // 1 / 2 is 16 because 2 * 16 = 32 leaves 1, and 2 / 3 is 11 because 33 leaves 2. For 0 / 0 every
  // candidate fits and the smallest, 0, is expected.
  const std::int32_t cases[][3] = {{1, 2, 16}, {2, 3, 11}, {1, 30, 30},
                                   {7, 1, 7},  {0, 9, 0},  {0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Divide31(c[0], c[1]), c[2]) << c[0] << " / " << c[1];
}

// The plain search over the candidates in ascending order, bounded as the table is.
std::optional<std::int32_t> SearchQuotient(std::int32_t a, std::int32_t b) {
  // Ascending order makes 0 the answer when a is 0, even if b is a multiple of 31. An a outside 0
  // to 30 matches no residue and ends in nullopt.
  for (std::int32_t c = 0; c <= 30; ++c) {
    if (Reduce31(b * c) == a) return c;
  }
  return std::nullopt;
}

TEST(Divide31, AgreesWithThePlainSearchAndTheFieldLaw) {
  for (std::int32_t a = -3; a <= 33; ++a) {
    for (std::int32_t b = -100; b <= 100; ++b) {
      const std::optional<std::int32_t> c = Divide31(a, b);
      ASSERT_EQ(c, SearchQuotient(a, b)) << a << " / " << b;
      // The dividend must already be reduced, while the divisor may be any integer; a divisor that
      // is a multiple of 31 works just for a = 0.
      const bool has_quotient = a >= 0 && a <= 30 && (a == 0 || b % 31 != 0);
      ASSERT_EQ(c.has_value(), has_quotient) << a << " / " << b;
      if (c) {
        ASSERT_EQ(Reduce31(b * *c), a);
      }
    }
  }
}

TEST(Divide31, HasNoQuotientOutsideItsPrecondition) {
  EXPECT_EQ(Divide31(5, 0), std::nullopt);
  // 62 is a multiple of 31 and so counts as a zero divisor.
  EXPECT_EQ(Divide31(5, 62), std::nullopt);
  EXPECT_EQ(Divide31(31, 1), std::nullopt);
  EXPECT_EQ(Divide31(-1, 1), std::nullopt);
  EXPECT_EQ(Divide31(INT32_MAX, 7), std::nullopt);
  EXPECT_EQ(Divide31(0, 31), 0);
}

TEST(SquareRoot31, FindsTheSmallerRootOrReportsNone) {
  TRSC code;
  struct Case {
    std::int32_t a;
    bool found;
    std::int32_t root;
  };
  // 8 * 8 = 64 leaves 2, and the other root, 23, must not be returned. 31 and 961 are multiples of
  // 31 but yield no root, because the argument is not reduced first.
  const Case cases[] = {{2, true, 8},   {28, true, 11}, {0, true, 0},
                        {1, true, 1},   {3, false, 0},  {30, false, 0},
                        {-1, false, 0}, {31, false, 0}, {961, false, 0}};
  for (const Case& c : cases) {
    const std::int32_t root = code.SquareRoot31(c.a);
    EXPECT_EQ(code.RootFound, c.found) << c.a;
    // After a miss just the flag is checked, so the returned number has no meaning fixed by this
    // test.
    if (c.found) {
      EXPECT_EQ(root, c.root) << c.a;
    }
  }
}

TEST(SquareRoot31, SplitsTheFieldIntoFifteenSquaresAndFifteenNonSquares) {
  TRSC code;
  int squares = 0;
  for (std::int32_t a = 1; a <= 30; ++a) {
    const std::int32_t root = code.SquareRoot31(a);
    if (!code.RootFound) continue;
    ++squares;
    EXPECT_GE(root, 1);
    // r and 31 - r have the same square, so the smaller root of a nonzero square is at most 15,
    // and the 30 nonzero values pair up into 15 squares.
    EXPECT_LE(root, 15);
    EXPECT_EQ(Reduce31(root * root), a);
  }
  EXPECT_EQ(squares, 15);
}

TEST(SquareRoot31, AMissAfterAHitLeavesRootFoundFalse) {
  TRSC code;
  code.SquareRoot31(4);
  ASSERT_TRUE(code.RootFound);
  // 3 has no root modulo 31, so the call must clear the flag that the hit on 4 left set.
  code.SquareRoot31(3);
  EXPECT_FALSE(code.RootFound);
}

}  // namespace
}  // namespace korvalin
