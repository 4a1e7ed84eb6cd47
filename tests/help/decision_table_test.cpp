// The decision tables that zwei_fehler.html shows are the decoder's own: the Rechenweg marks a
// row of DecisionTable and names it by its number, so the page must show the same rows in the
// same order with the same words.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "help_page.h"
#include "walkthrough.h"

namespace korvalin {
namespace {

std::u32string PageText(const std::string& name) {
  std::ifstream file(std::string(KORVALIN_HELP_DIR) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return FromUtf8(bytes.str());
}

// The cells of the table with the given id, each as the reader sees it.
TTable TableOnPage(const std::u32string& html, std::u32string_view id) {
  const std::size_t start = html.find(U"<table id=\"" + std::u32string(id) + U"\">");
  const std::size_t end = html.find(U"</table>", start);
  if (start == std::u32string::npos || end == std::u32string::npos) return {};
  const std::u32string table = html.substr(start, end - start);
  TTable rows;
  for (std::size_t row = table.find(U"<tr>"); row != std::u32string::npos;
       row = table.find(U"<tr>", row + 1)) {
    const std::size_t row_end = table.find(U"</tr>", row);
    const std::u32string cells = table.substr(row, row_end - row);
    rows.emplace_back();
    for (std::size_t cell = cells.find(U"<t", 1); cell != std::u32string::npos;
         cell = cells.find(U"<t", cell + 1)) {
      const std::size_t open_end = cells.find(U'>', cell);
      const std::size_t close = cells.find(U"</t", open_end);
      rows.back().push_back(VisibleText(cells.substr(open_end + 1, close - open_end - 1)));
    }
  }
  return rows;
}

// Subscript digits as the page's <sub> elements read: "S₂" is "S2".
std::u32string Flat(std::u32string text) {
  for (char32_t& ch : text) {
    if (ch >= U'\u2080' && ch <= U'\u2089') ch = U'0' + (ch - U'\u2080');
  }
  return text;
}

TEST(HelpDecisionTable, ThePageShowsTheDecodersTables) {
  const std::u32string html = PageText("zwei_fehler.html");
  ASSERT_FALSE(html.empty());
  for (const auto& [kind, id] : {std::pair{TCodeKind::DoubleError, U"entscheidung2"},
                                 std::pair{TCodeKind::SingleError, U"entscheidung1"}}) {
    const TTable page = TableOnPage(html, id);
    const TTable decoder = DecisionTable(kind);
    ASSERT_EQ(page.size(), decoder.size()) << ToUtf8(id);
    for (std::size_t r = 0; r < decoder.size(); ++r) {
      ASSERT_EQ(page[r].size(), decoder[r].size()) << ToUtf8(id) << " row " << r;
      for (std::size_t c = 0; c < decoder[r].size(); ++c)
        EXPECT_EQ(ToUtf8(page[r][c]), ToUtf8(Flat(decoder[r][c]))) << ToUtf8(id) << " " << r;
    }
  }
}

// Every case of a whole word has a row, and each row names its case by the words of every view.
TEST(HelpDecisionTable, EveryCaseHasTheRowThatNamesIt) {
  for (const TCodeKind kind : {TCodeKind::SingleError, TCodeKind::DoubleError}) {
    const TTable table = DecisionTable(kind);
    for (const TDecoderCase kase :
         {TDecoderCase::NoError, TDecoderCase::OneErrorAtZero, TDecoderCase::OneError,
          TDecoderCase::TwoErrorsA, TDecoderCase::TwoErrorsB, TDecoderCase::TwoErrorsC}) {
      const std::size_t row = DecisionRow(kind, kase);
      const bool single_case = kase == TDecoderCase::NoError || kase == TDecoderCase::OneError;
      if (kind == TCodeKind::SingleError && !single_case) {
        EXPECT_EQ(row, 0u);
        continue;
      }
      ASSERT_GT(row, 0u);
      ASSERT_LT(row, table.size());
      EXPECT_EQ(table[row].front(), std::u32string(1, U'0' + static_cast<char32_t>(row)));
      EXPECT_EQ(table[row].back(), CaseWords(kase));
    }
    EXPECT_EQ(DecisionRow(kind, TDecoderCase::IncompleteWord), 0u);
  }
}

}  // namespace
}  // namespace korvalin
