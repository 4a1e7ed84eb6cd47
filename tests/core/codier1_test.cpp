/*
 * Checks the code that puts two check characters before four data characters and repairs one wrong
 * character per word. Encoding is tested against a table and against the two parity sums modulo 31
 * that define a code word. Decoding is tested on chosen examples, then on every change of one
 * character and every change of two in a few sample words. A decode leaves its outcome in the
 * object's counters, which add up until they are reset, so most tests take a fresh object for each
 * word.
 */
#include "codier1.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "test_words.h"

namespace korvalin {
namespace {

using testing::Printable;
using testing::WithError;

TEST(TRSC1Encode, PutsTwoCheckCharactersInFrontOfTheData) {
  struct Case {
    std::u32string data;
    std::u32string code;
  };
  // The last two rows share the check characters VO: lower-case letters enter the sums with the
  // same symbol as a blank, yet stand unchanged in the code word.
  const Case cases[] = {{U"HALL", U"WLHALL"}, {U"TEST", U"CATEST"}, {U"ABCD", U"UFABCD"},
                        {U"AAAA", U"AAAAAA"}, {U"ZZZZ", U"CWZZZZ"}, {U"!?.,", U"WX!?.,"},
                        {U"    ", U"VO    "}, {U"abcd", U"VOabcd"}};
  const TRSC1 code;
  for (const Case& c : cases)
    EXPECT_EQ(code.Encode(c.data), c.code) << Printable(c.data);
}

TEST(TRSC1Encode, EveryCodeWordPassesBothParityChecks) {
  const TRSC1 code;
  // Five characters, of which substr takes the four that Encode demands. The umlaut and the line
  // break lie outside the alphabet, and the parity checks must hold for them too.
  const std::u32string data = U"K\u00F6\nRS";
  for (const std::u32string& word : {code.Encode(U"HALL"), code.Encode(data.substr(0, 4))}) {
    EXPECT_EQ(code.Syndrome(0, word), 0);
    EXPECT_EQ(code.Syndrome(1, word), 0);
  }
  EXPECT_EQ(code.Encode(data.substr(0, 4)).substr(2), data.substr(0, 4));
}

// The check symbols on their own, each against the check character of the code word table.
TEST(TRSC1CheckSymbol, GivesTheSymbolsOfTheCheckCharacters) {
  struct Case {
    std::u32string data;
    std::int32_t c0;
    std::int32_t c1;
  };
  const Case cases[] = {{U"HALL", 22, 11}, {U"TEST", 2, 0},   {U"ABCD", 20, 5},  {U"AAAA", 0, 0},
                        {U"ZZZZ", 2, 22},  {U"!?.,", 22, 23}, {U"    ", 21, 14}, {U"abcd", 21, 14}};
  const TRSC1 code;
  for (const Case& c : cases) {
    EXPECT_EQ(code.CheckSymbol(0, c.data), c.c0) << Printable(c.data);
    EXPECT_EQ(code.CheckSymbol(1, c.data), c.c1) << Printable(c.data);
  }
}

// Over every data word of four symbols drawn from a spread of the alphabet, the two check
// symbols are the ones that make both parity sums, written out here, vanish.
TEST(TRSC1CheckSymbol, MakesBothParitySumsZero) {
  const TRSC1 code;
  // Eight letters in four places give 4096 data words.
  const std::u32string letters = U"AFKPUZ,!";
  std::u32string data(4, U'A');
  for (const char32_t d1 : letters) {
    for (const char32_t d2 : letters) {
      for (const char32_t d3 : letters) {
        for (const char32_t d4 : letters) {
          data = {d1, d2, d3, d4};
          const std::int32_t c0 = code.CheckSymbol(0, data);
          const std::int32_t c1 = code.CheckSymbol(1, data);
          ASSERT_GE(c0, 0);
          ASSERT_LE(c0, 30);
          std::int32_t sum = c0 + c1;
          // Each symbol is weighted with its position in the code word. The first check symbol has
          // position 0 and drops out, the second has 1, and the data have 2 to 5. For HALL with
          // checks 22 and 11 the plain sum is 22 + 11 + 7 + 0 + 11 + 11 = 62 and the weighted one
          // 11 + 14 + 0 + 44 + 55 = 124, both multiples of 31.
          std::int32_t weighted = c1;
          for (std::int32_t i = 0; i < 4; ++i) {
            sum += SymbolOf(data[i]);
            weighted += (i + 2) * SymbolOf(data[i]);
          }
          ASSERT_EQ(sum % 31, 0) << Printable(data);
          ASSERT_EQ(weighted % 31, 0) << Printable(data);
        }
      }
    }
  }
}

TEST(TRSC1Encode, ChangesNoCounter) {
  TRSC1 code;
  // Two different nonzero values, so that a reset, an increase or a mix-up of the counters would
  // show.
  code.SingleCorrections = 3;
  code.Uncorrectable = 4;
  code.Encode(U"HALL");
  EXPECT_EQ(code.SingleCorrections, 3);
  EXPECT_EQ(code.Uncorrectable, 4);
}

struct DecodeCase {
  const char* name;
  std::u32string received;
  std::u32string data;
  std::int32_t single;
  std::int32_t uncorrectable;
  // GoogleTest finds this by argument lookup and prints a failing row by its name, not as raw
  // bytes.
  friend void PrintTo(const DecodeCase& row, std::ostream* out) { *out << row.name; }
};

class TRSC1Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(TRSC1Decode, ReturnsTheDataAndCountsAsDescribed) {
  const DecodeCase& c = GetParam();
  TRSC1 code;
  const std::u32string received = c.received;
  EXPECT_EQ(code.Decode(received), c.data);
  EXPECT_EQ(received, c.received) << "the caller's word is not changed";
  EXPECT_EQ(code.SingleCorrections, c.single);
  EXPECT_EQ(code.Uncorrectable, c.uncorrectable);
}

// The sum of the changes gives the error value, and the weighted sum divided by it the position,
// modulo 31. WLDELL changes H by -4 and A by +4: the sum is 0, so nothing is noticed. WLAOLL
// changes them by -7 and +14: the sum is 7, the weighted sum -14 + 42 = 28, the position 4, where
// L loses 7 and becomes E. WLBILL has -6 and +8: 12 / 2 = 6 lies past the last position 5, so the
// word is counted as uncorrectable and its data are passed on.
INSTANTIATE_TEST_SUITE_P(
    Examples, TRSC1Decode,
    ::testing::Values(DecodeCase{"Unchanged", U"WLHALL", U"HALL", 0, 0},
                      DecodeCase{"DataCharacter", U"WLHBLL", U"HALL", 1, 0},
                      DecodeCase{"CheckCharacter", U"XLHALL", U"HALL", 1, 0},
                      DecodeCase{"LastPosition", U"WLHALK", U"HALL", 1, 0},
                      DecodeCase{"LowerCaseInserted", U"WLxALL", U"HALL", 1, 0},
                      DecodeCase{"TwoChangesSumZero", U"WLDELL", U"DELL", 0, 0},
                      DecodeCase{"TwoChangesSumZeroAgain", U"WLHBLK", U"HBLK", 0, 0},
                      DecodeCase{"MiscorrectsPosition0", U"WLBELL", U"BELL", 1, 0},
                      DecodeCase{"MiscorrectsPosition4", U"WLAOLL", U"AOEL", 1, 0},
                      DecodeCase{"MiscorrectsPosition5", U"WLBJLL", U"BJLI", 1, 0},
                      DecodeCase{"LocatesPosition6", U"WLBILL", U"BILL", 0, 1},
                      DecodeCase{"LocatesPosition7", U"WLABLL", U"ABLL", 0, 1},
                      DecodeCase{"LocatesPosition14", U"WLACLL", U"ACLL", 0, 1},
                      DecodeCase{"AllA", U"AAAAAA", U"AAAA", 0, 0},
                      DecodeCase{"BlankReplacedByLowerCase", U"VO  x ", U"  x ", 0, 0},
                      DecodeCase{"LowerCaseData", U"VOabcd", U"abcd", 0, 0}),
    testing::NameOfRow{});

TEST(TRSC1LocateError, ReportsPositionAndValueOfOneError) {
  TRSC1 code;
  const TSingleError error = code.LocateError(U"WLHALK");
  EXPECT_TRUE(error.Found);
  EXPECT_EQ(error.Pos, 5);
  EXPECT_EQ(error.Mag, 30);  // K is L minus 1
  const TSingleError outside = code.LocateError(U"WLBILL");
  EXPECT_FALSE(outside.Found);
  // The locator itself counts the failure, without a decode; the first call, which found its
  // error, added nothing here.
  EXPECT_EQ(code.Uncorrectable, 1);
}

TEST(TRSC1, ResetCountersSetsBothToZero) {
  TRSC1 code;
  // This word raises SingleCorrections and the next one Uncorrectable, so the reset has both to
  // clear.
  code.Decode(U"WLHBLL");
  code.Decode(U"WLBILL");
  code.ResetCounters();
  EXPECT_EQ(code.SingleCorrections, 0);
  EXPECT_EQ(code.Uncorrectable, 0);
}

// Code words with blanks and characters outside the alphabet in data positions.
std::vector<std::u32string> SampleCodeWords() {
  const TRSC1 code;
  std::vector<std::u32string> words;
  // Each entry must be four elements long or Encode throws; the emoji is a single char32_t.
  for (const std::u32string data : {U"HALL", U"O   ", U"a\u00DF\n!", U"ZZZZ", U"\U0001F600x,."}) {
    words.push_back(code.Encode(data));
  }
  return words;
}

TEST(TRSC1Decode, CorrectsEveryChangeOfOneCharacter) {
  for (const std::u32string& sent : SampleCodeWords()) {
    const std::u32string data = sent.substr(TRSC1::CheckLength);
    for (std::size_t pos = 0; pos < TRSC1::CodeLength; ++pos) {
      for (std::int32_t error = 1; error <= 30; ++error) {
        TRSC1 code;
        const std::u32string received = WithError(sent, pos, error);
        std::u32string expected = data;
        // A wrong check character leaves the data as sent. A repaired data position is computed
        // from its symbol, so a character from outside the alphabet comes back as the alphabet
        // character of that symbol.
        if (pos >= TRSC1::CheckLength) {
          expected[pos - 2] = testing::Repaired(data[pos - 2]);
        }
        ASSERT_EQ(code.Decode(received), expected) << Printable(received);
        ASSERT_EQ(code.SingleCorrections, 1);
        ASSERT_EQ(code.Uncorrectable, 0);
      }
    }
  }
}

// Two changed characters: the outcome depends only on the positions and error values, never on
// the word, and falls into three classes of fixed size.
TEST(TRSC1Decode, TwoChangedCharactersSplitIntoThreeClasses) {
  for (const std::u32string& sent : SampleCodeWords()) {
    int unseen = 0;
    int miscorrected = 0;
    int uncorrectable = 0;
    for (std::size_t p = 0; p < TRSC1::CodeLength; ++p) {
      for (std::size_t q = p + 1; q < TRSC1::CodeLength; ++q) {
        for (std::int32_t e = 1; e <= 30; ++e) {
          for (std::int32_t f = 1; f <= 30; ++f) {
            const std::u32string received = WithError(WithError(sent, p, e), q, f);
            TRSC1 code;
            // Locating works on a copy of the code, because it counts failures: on `code` itself
            // an uncorrectable word would be counted twice.
            const TSingleError located = TRSC1(code).LocateError(received);
            const std::u32string data = code.Decode(received);
            const std::u32string received_data = received.substr(TRSC1::CheckLength);
            // Error values that cancel modulo 31, such as 4 and 27, leave the plain sum at zero,
            // and the decoder takes the word as correct.
            if (Reduce31(e + f) == 0) {
              ++unseen;
              ASSERT_EQ(data, received_data);
              ASSERT_EQ(code.SingleCorrections + code.Uncorrectable, 0);
            } else if (located.Found) {
              ++miscorrected;
              const auto third = static_cast<std::size_t>(located.Pos);
              // The located position is (p * e + q * f) / (e + f) modulo 31. It could equal p only
              // if (q - p) * f were 0, which is impossible for two distinct positions and a
              // nonzero f; the same holds for q.
              ASSERT_NE(third, p);
              ASSERT_NE(third, q);
              ASSERT_EQ(code.SingleCorrections, 1);
              // Both wrong characters stay; a third, right one is changed.
              std::u32string expected = received;
              expected[third] = AddToSymbol(received[third], -located.Mag);
              // If the third position is 0 or 1, the change hits a check character and is cut off
              // here, so the data stay as received.
              ASSERT_EQ(data, expected.substr(TRSC1::CheckLength));
            } else {
              ++uncorrectable;
              ASSERT_GE(located.Pos, 6);
              ASSERT_EQ(data, received_data);
              ASSERT_EQ(code.Uncorrectable, 1);
              ASSERT_EQ(code.SingleCorrections, 0);
            }
          }
        }
      }
    }
    // There are 15 pairs of positions, and for each of the 30 values of e just one f cancels it:
    // 15 * 30 = 450.
    EXPECT_EQ(unseen, 450) << Printable(sent);
    // For each pair, 4 other positions can be hit, and for each of them every e has one matching
    // f: 15 * 4 * 30 = 1800.
    EXPECT_EQ(miscorrected, 1800) << Printable(sent);
    // The rest of the 15 * 30 * 30 = 13500 cases: 13500 - 450 - 1800 = 11250.
    EXPECT_EQ(uncorrectable, 11250) << Printable(sent);
  }
}

TEST(TRSC1, RejectsWordsOfOtherLengths) {
  TRSC1 code;
  for (const std::u32string word : {U"", U"HAL", U"HALLO"}) {
    EXPECT_THROW(code.Encode(word), std::invalid_argument) << Printable(word);
  }
  // The last entry is two complete words: Decode takes exactly one, not a multiple.
  for (const std::u32string word : {U"", U"WLHAL", U"WLHALLO", U"WLHALLWLHALL"}) {
    EXPECT_THROW(code.Decode(word), std::invalid_argument) << Printable(word);
  }
  // A refused call leaves both counters alone.
  EXPECT_EQ(code.SingleCorrections + code.Uncorrectable, 0);
  // EXPECT_THROW checks only the type, so the message is caught and compared by hand.
  try {
    code.Decode(U"WLHAL");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "TRSC1::Decode expects 6 characters, got 5");
  }
}

}  // namespace
}  // namespace korvalin
