#include "walkthrough_lines.h"

#include "gf31.h"

namespace korvalin::detail {

std::u32string N(std::int64_t value) {
  const std::string digits = std::to_string(value);
  std::u32string text(digits.begin(), digits.end());
  if (value < 0) text[0] = U'\u2212';  // a real minus sign
  return text;
}

namespace {

bool IsWordCharacter(char32_t ch) {
  return (ch >= U'0' && ch <= U'9') || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
}

}  // namespace

TLine Math(std::u32string_view markup) {
  TLine line;
  std::u32string plain;
  TRunStyle style = TRunStyle::Plain;
  const auto flush = [&] {
    if (!plain.empty()) line.push_back({plain, style});
    plain.clear();
  };
  for (std::size_t i = 0; i < markup.size(); ++i) {
    const char32_t ch = markup[i];
    if ((ch == U'_' || ch == U'^') && i + 1 < markup.size() && IsWordCharacter(markup[i + 1])) {
      flush();
      std::size_t end = i + 1;
      while (end < markup.size() && IsWordCharacter(markup[end]))
        ++end;
      line.push_back({std::u32string(markup.substr(i + 1, end - i - 1)),
                      ch == U'_' ? TRunStyle::Index : TRunStyle::Power});
      i = end - 1;
    } else if (ch == U'*') {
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

TLine Plain(std::u32string text) {
  return {{std::move(text), TRunStyle::Plain}};
}

std::u32string Reduced(std::int64_t value) {
  const auto r = Reduce31(static_cast<std::int32_t>(value));
  if (value == r) return N(value);
  return N(value) + U" \u2261 " + N(r) + U" (mod 31)";
}

namespace {

// "q, denn q·b = p ≡ a (mod 31)": a division in GF(31) with its proof.
std::u32string Proof(std::int32_t quotient, std::int32_t divisor, std::int32_t dividend) {
  const std::int64_t product = std::int64_t{quotient} * divisor;
  std::u32string text = U", denn " + N(quotient) + U"\u00b7" + N(divisor) + U" = " + N(product);
  if (product != dividend) text += U" \u2261 " + N(dividend) + U" (mod 31)";
  return text;
}

}  // namespace

TLine Division(std::u32string_view name, std::int32_t dividend, std::int32_t divisor,
               std::int32_t quotient) {
  return Math(std::u32string(name) + U" = " + N(dividend) + U" : " + N(divisor) + U" = *" +
              N(quotient) + U"*" + Proof(quotient, divisor, dividend));
}

std::u32string WeightedTerms(const std::vector<TSymbol>& symbols, std::size_t first,
                             std::size_t k) {
  std::u32string text;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0) text += U" + ";
    const std::u32string position = N(static_cast<std::int64_t>(first + i));
    if (k == 1) text += position + U"\u00b7";
    if (k >= 2) text += position + U"^" + N(static_cast<std::int64_t>(k)) + U"\u00b7";
    text += N(symbols[i]);
  }
  return text;
}

std::vector<TSymbol> Symbols(std::u32string_view word) {
  std::vector<TSymbol> symbols;
  symbols.reserve(word.size());
  for (const char32_t ch : word)
    symbols.push_back(SymbolOf(ch));
  return symbols;
}

TTable WordTable(std::u32string_view word, std::size_t first, std::u32string_view label) {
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
