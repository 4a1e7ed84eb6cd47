// Every number on every help page, recomputed: each page marks the element that shows a number
// with the command that computes it, or as a calculation that must hold (help_page.h,
// page_claims.h). These tests check every mark, that no number of a page goes unmarked, and that
// a wrong digit in any marked element is caught.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "help_page.h"
#include "page_claims.h"

namespace korvalin {
namespace {

std::vector<std::filesystem::path> HelpPages() {
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(KORVALIN_HELP_DIR)) {
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

// What is wrong with one marked element; empty when it holds.
std::string ElementProblem(const TMarkedElement& element) {
  try {
    if (element.Formula) {
      const TChainCheck check = CheckFormula(element.Text, EvaluateNames(element.Names));
      return check.Holds ? "" : check.Problem;
    }
    if (element.Calculation) {
      const TChainCheck check = CheckCalculation(element.Text, EvaluateNames(element.Names));
      if (!check.Holds) return check.Problem;
      std::size_t run = 0;
      for (const char32_t ch : element.Text) {
        run = (ch >= U'0' && ch <= U'9') ? run + 1 : 0;
        if (run == 5) return "a number of five digits or more is not grouped in threes";
      }
      if (!element.Command.empty()) {
        const std::u32string expected = EvaluateClaim(element.Command);
        if (FormatNumber(check.Last) != expected) {
          return "the calculation ends in " + ToUtf8(FormatNumber(check.Last)) + ", but \"" +
                 ToUtf8(element.Command) + "\" gives " + ToUtf8(expected);
        }
      }
      return "";
    }
    const std::u32string expected = EvaluateClaim(element.Command);
    if (element.Text != expected) {
      return "shows \"" + ToUtf8(element.Text) + "\", but \"" + ToUtf8(element.Command) +
             "\" gives \"" + ToUtf8(expected) + "\"";
    }
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

bool IsDigit(char32_t ch) {
  return ch >= U'0' && ch <= U'9';
}
bool IsLetter(char32_t ch) {
  return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || ch == U'\u0394';
}

// The digit runs of a text that are numbers, not part of a name such as S1, x0, F2 or 2W, nor
// of the names of the two codes, of the arithmetic and of the key that resets the zoom, nor the
// zero that a formula or condition compares with ("≡ 0 (mod 31)", "S0 = 0", "D ≠ 0").
std::vector<std::u32string> Numbers(std::u32string text) {
  for (const std::u32string name :
       {U"1-Fehler-Korrektur", U"2-Fehler-Korrektur", U"GF(31)", U"\u2261 0 (mod 31)", U"modulo 31",
        U"Modulo 31", U"(mod 31)", U"Strg+0"}) {
    std::u32string kept;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(name, from)) != std::u32string::npos;) {
      kept += text.substr(from, at - from);
      kept += U' ';
      from = at + name.size();
    }
    text = kept + text.substr(from);
  }
  std::vector<std::u32string> numbers;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsDigit(text[i])) continue;
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end]))
      ++end;
    const bool in_name =
        (i > 0 && IsLetter(text[i - 1])) || (end < text.size() && IsLetter(text[end]));
    // "S0 = 0", "D ≠ 0": the zero of the field that a condition compares with, no result.
    const bool compared_with_zero =
        end == i + 1 && text[i] == U'0' && i >= 2 && text[i - 1] == U' ' &&
        (text[i - 2] == U'=' || text[i - 2] == U'\u2260' || text[i - 2] == U'\u2261') &&
        (end == text.size() || text[end] == U' ' || text[end] == U')' || text[end] == U':' ||
         text[end] == U';' ||
         ((text[end] == U',' || text[end] == U'.') &&
          (end + 1 == text.size() || !IsDigit(text[end + 1]))));
    if (!in_name && !compared_with_zero) numbers.push_back(text.substr(i, end - i));
    i = end;
  }
  return numbers;
}

class HelpPageNumbers : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(HelpPageNumbers, EveryMarkHolds) {
  const THelpPage page = ReadHelpPage(GetParam());
  for (const TMarkedElement& element : page.Marked) {
    EXPECT_EQ(ElementProblem(element), "") << page.Name << ":" << element.Line;
  }
}

// The page of the Rechenweg window states the numbers of its example unmarked; its own test
// (rechenweg_page_test.cpp) recomputes them with the Rechenweg of that word.
constexpr std::string_view CheckedByItsOwnTest = "rechenweg.html";

TEST_P(HelpPageNumbers, NoNumberIsUnmarked) {
  const THelpPage page = ReadHelpPage(GetParam());
  if (page.Name == CheckedByItsOwnTest) GTEST_SKIP() << "checked by rechenweg_page_test.cpp";
  for (const std::u32string& number : Numbers(page.UnmarkedText)) {
    ADD_FAILURE() << page.Name << " shows the number " << ToUtf8(number)
                  << " outside any checked element";
  }
}

// A wrong digit anywhere in a marked element, one at a time, must be caught.
TEST_P(HelpPageNumbers, AWrongDigitIsCaught) {
  const THelpPage page = ReadHelpPage(GetParam());
  for (const TMarkedElement& element : page.Marked) {
    for (std::size_t i = 0; i < element.Text.size(); ++i) {
      if (!IsDigit(element.Text[i]) || (i > 0 && IsLetter(element.Text[i - 1])) ||
          (i + 1 < element.Text.size() && IsLetter(element.Text[i + 1])))
        continue;
      const std::size_t modulus = element.Text.find(U"(mod 31)");
      if (element.Calculation && modulus != std::u32string::npos &&
          (i == modulus + 5 || i == modulus + 6))
        continue;  // the modulus of "(mod 31)" is a name, not a result
      TMarkedElement wrong = element;
      wrong.Text[i] = U'0' + (element.Text[i] - U'0' + 1) % 10;
      EXPECT_NE(ElementProblem(wrong), "")
          << page.Name << ":" << element.Line << " still holds as \"" << ToUtf8(wrong.Text) << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpPageNumbers, ::testing::ValuesIn(HelpPages()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& page) {
                           return page.param.stem().string();
                         });

struct TCalculation {
  const char32_t* text;
  bool holds;
  std::int64_t last;
};

class Calculation : public ::testing::TestWithParam<TCalculation> {};

TEST_P(Calculation, HoldsExactlyWhenItsArithmeticDoes) {
  const TChainCheck check = CheckCalculation(GetParam().text);
  EXPECT_EQ(check.Holds, GetParam().holds) << check.Problem;
  if (GetParam().holds) {
    EXPECT_EQ(check.Last, GetParam().last);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, Calculation,
    ::testing::Values(
        TCalculation{U"5 \u00b7 25 = 125 = 4 \u00b7 31 + 1", true, 125},
        TCalculation{U"5 \u00b7 25 = 125 = 4 \u00b7 31 + 2", false, 0},
        TCalculation{U"125 \u2261 1 (mod 31)", true, 1},
        TCalculation{U"125 \u2261 2 (mod 31)", false, 0}, TCalculation{U"125 = 1", false, 0},
        TCalculation{U"11 067 = 357 \u00b7 31", true, 0 + 11067},
        TCalculation{U"\u22124 \u00b7 31 = \u2212124 \u2261 0", true, 0},
        TCalculation{U"5\u00b2 \u00b7 25 = 625 = (20 \u00b7 31) + 5", true, 625},
        TCalculation{U"2\u00b3 = 8 \u2261 39", true, 39},
        TCalculation{U"D = S1 \u00b7 S1 \u2212 S0 \u00b7 S2 = 1 \u00b7 1 \u2212 8 \u00b7 11 = "
                     U"\u221287 \u2261 6",
                     true, 6},
        TCalculation{U"D = S1 \u00b7 S1 \u2212 S0 \u00b7 S2 = 1 \u00b7 1 \u2212 8 \u00b7 11 = "
                     U"\u221287 \u2261 7",
                     false, 0},
        TCalculation{U"S0 = 12", true, 12}, TCalculation{U"5 + 5", false, 0},
        TCalculation{U"5 + = 5", false, 0}));

TEST(PageClaims, ComputeWithTheRealCodes) {
  EXPECT_EQ(EvaluateClaim(U"code2 HALLO\u00b7\u00b7\u00b7"), U"JGBGHALLO\u00b7\u00b7\u00b7");
  EXPECT_EQ(EvaluateClaim(U"syndrome2 JGBGHZLLO\u00b7\u00b7\u00b7"), U"25, 1, 5, 25");
  EXPECT_EQ(EvaluateClaim(U"ort2 8,1,11,28 Delta"), U"7");
  EXPECT_EQ(EvaluateClaim(U"lauf 1 HALLO - interleaving"), U"WFLPHOA\u00b7L\u00b7L\u00b7");
  EXPECT_EQ(EvaluateClaim(U"lauf 1 HALLO 7=Z statistik"),
            U"Es wurde 1-mal ein Fehler korrigiert. 0-mal trat mehr als ein Fehler auf.");
  EXPECT_EQ(EvaluateClaim(U"lauf 1 HALLO\u00b7WELT 7-9 treffer"), U"1, 1, 1");
  EXPECT_EQ(EvaluateClaim(U"lauf 1 HALLO - lage2"), U"7");
  EXPECT_EQ(EvaluateClaim(U"d1"), U"3");
  EXPECT_EQ(EvaluateClaim(U"d2"), U"5");
  EXPECT_EQ(EvaluateClaim(U"wurzel 3"), U"keine");
  EXPECT_EQ(FormatNumber(105741), U"105 741");
  EXPECT_EQ(FormatNumber(-1209), U"\u22121209");
  EXPECT_THROW(EvaluateClaim(U"lauf 1 HALLO 7=A statistik"), std::invalid_argument);
  EXPECT_THROW(EvaluateClaim(U"code2 HALLO"), std::invalid_argument);
  EXPECT_THROW(EvaluateClaim(U"unbekannt 3"), std::invalid_argument);
}

TEST(HelpPageReader, SeparatesMarkedFromUnmarkedText) {
  const THelpPage page = ParseHelpPage(
      "probe.html",
      U"<html><head><title>3</title></head><body><p>Stelle <b data-pruefe=\"rest 36\">5</b> und "
      U"<span class=\"text rechnung\">1 + <i>1</i> = 2</span>, 11&nbsp;067 <span>Q</span>"
      U"</p></body></html>");
  ASSERT_EQ(page.Marked.size(), 2u);
  EXPECT_EQ(page.Marked[0].Command, U"rest 36");
  EXPECT_EQ(page.Marked[0].Text, U"5");
  EXPECT_TRUE(page.Marked[1].Calculation);
  EXPECT_EQ(page.Marked[1].Text, U"1 + 1 = 2");
  EXPECT_EQ(page.UnmarkedText, U"Stelle und , 11 067 Q");
  EXPECT_EQ(ElementProblem(page.Marked[0]), "");
  EXPECT_EQ(ElementProblem(page.Marked[1]), "");
  EXPECT_EQ(Numbers(page.UnmarkedText), (std::vector<std::u32string>{U"11", U"067"}));
}

}  // namespace
}  // namespace korvalin
