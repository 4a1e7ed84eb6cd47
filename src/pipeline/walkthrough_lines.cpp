/*
 * Turns numbers, formulas and words into the styled runs and tables that the walk-through shows.
 * Formulas are first put together as marked-up strings from N, Reduced and WeightedTerms, and Math
 * then splits them into runs. Text with the user's characters goes through Quoted and Plain
 * instead, and operator+ joins both sorts into one line. No function keeps state between calls.
 */
#include "walkthrough_lines.h"

#include "gf31.h"

namespace korvalin::detail {

std::u32string N(std::int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::u32string text = value < 0 ? U"\u2212" : U"";  // a real minus sign
  // In 11003 the gap comes before index 2, where three digits remain; 1234 stays unbroken because
  // it has only four.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // From five digits on in groups of three, as the help writes them: 11 003, 105 565.
    if (digits.size() >= 5 && i > 0 && (digits.size() - i) % 3 == 0) text += U'\u00a0';
    text += static_cast<char32_t>(digits[i]);
  }
  return text;
}

namespace {

// ASCII only, so a space, a middle dot or a minus sign ends an index or exponent: in "j^k·x" only
// the k is raised.
bool IsWordCharacter(char32_t ch) {
  return (ch >= U'0' && ch <= U'9') || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
}

}  // namespace

// "c_0 = *7*" becomes four runs: "c" plain, "0" as index, " = " plain and "7" strong.
TLine Math(std::u32string_view markup) {
  TLine line;
  std::u32string plain;
  TRunStyle style = TRunStyle::Plain;
  // Skipping empty text avoids empty runs where two marks meet or a line begins with one.
  const auto flush = [&] {
    if (!plain.empty()) line.push_back({plain, style});
    plain.clear();
  };
  for (std::size_t i = 0; i < markup.size(); ++i) {
    const char32_t ch = markup[i];
    // A mark at the end of the text, or before anything but a letter or digit, stays an ordinary
    // character.
    if ((ch == U'_' || ch == U'^') && i + 1 < markup.size() && IsWordCharacter(markup[i + 1])) {
      flush();
      std::size_t end = i + 1;
      while (end < markup.size() && IsWordCharacter(markup[end]))
        ++end;
      line.push_back({std::u32string(markup.substr(i + 1, end - i - 1)),
                      ch == U'_' ? TRunStyle::Index : TRunStyle::Power});
      i = end - 1;
    } else if (ch == U'*') {
      // The text collected so far must be flushed before the style changes, or it would take on
      // the new style.
      flush();
      style = style == TRunStyle::Strong ? TRunStyle::Plain : TRunStyle::Strong;
    } else {
      plain += ch;
    }
  }
  flush();
  return line;
}

std::u32string Quoted(std::u32string_view word) {
  std::u32string text = U"\u201e";
  for (const char32_t ch : word)
    text += ShownCharacter(ch);
  return text + U"\u201c";
}

TLine operator+(TLine line, const TLine& more) {
  line.insert(line.end(), more.begin(), more.end());
  return line;
}

// One run without any parsing, so "*", "_" and "^" appear as written.
TLine Plain(std::u32string text) {
  return {{std::move(text), TRunStyle::Plain}};
}

// 38 gives "38 ≡ 7 (mod 31)", 7 just "7".
std::u32string Reduced(const TReduction& value) {
  if (value.Unreduced == value.Value) return N(value.Value);
  return N(value.Unreduced) + U" \u2261 " + N(value.Value) + U" (mod 31)";
}

TLine Division(std::u32string_view name, const TQuotient& q) {
  // For 3 : 5 the quotient is 13, because 13·5 = 65 ≡ 3 (mod 31). The congruence is left out when
  // the product already equals the dividend, as in 6 : 2 = 3.
  std::u32string proof =
      U", denn " + N(q.Quotient) + U"\u00b7" + N(q.Divisor) + U" = " + N(q.Product);
  if (q.Product != q.Dividend) proof += U" \u2261 " + N(q.Dividend) + U" (mod 31)";
  return Math(std::u32string(name) + U" = " + N(q.Dividend) + U" : " + N(q.Divisor) + U" = *" +
              N(q.Quotient) + U"*" + proof);
}

std::u32string WeightedTerms(const TWeightedSum& sum) {
  std::u32string text;
  for (std::size_t i = 0; i < sum.Symbols.size(); ++i) {
    if (i > 0) text += U" + ";
    // Positions count from the sum's own start, so data sums show places in the whole code word.
    // For k = 0 each weight is 1 and is not written.
    const std::u32string position = N(static_cast<std::int64_t>(sum.FirstPosition + i));
    if (sum.Power == 1) text += position + U"\u00b7";
    if (sum.Power >= 2) text += position + U"^" + N(sum.Power) + U"\u00b7";
    text += N(sum.Symbols[i]);
  }
  return text;
}

std::u32string Listed(const std::vector<std::int64_t>& values) {
  std::u32string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += i + 1 == values.size() ? U" und " : U", ";
    text += N(values[i]);
  }
  return text;
}

TTable WordTable(std::u32string_view word, std::size_t first, std::u32string_view label) {
  // Three rows of equal length: a label cell, then one cell per character.
  TTable table(3);
  table[0].push_back(U"Stelle");
  table[1].push_back(std::u32string(label));
  table[2].push_back(U"Symbol");
  for (std::size_t i = 0; i < word.size(); ++i) {
    table[0].push_back(N(static_cast<std::int64_t>(first + i)));
    table[1].push_back(ShownCharacter(word[i]));
    table[2].push_back(N(SymbolOf(word[i])));
  }
  return table;
}

}  // namespace korvalin::detail
