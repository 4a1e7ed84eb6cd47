#pragma once
// The 31-character alphabet and arithmetic in GF(31), the integers modulo 31.
//
// A character is one Unicode code point. The alphabet maps "A".."Z", ",", ".", "?", "!" and the
// blank onto the field's 31 symbols; every other code point counts as the blank's symbol 30.
// Division and square root are table look-ups, and each table is filled at compile time by the
// plain search over the candidates 0, 1, 2, ... so the results are exactly those of the search.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace korvalin {

// A field element 0..30. It travels as a byte; arithmetic on symbols is done in int32_t.
using TSymbol = std::uint8_t;

inline constexpr std::int32_t FieldOrder = 31;
inline constexpr TSymbol BlankSymbol = 30;

namespace detail {

constexpr std::array<TSymbol, 128> MakeAsciiSymbols() {
  std::array<TSymbol, 128> table{};
  for (auto& symbol : table)
    symbol = BlankSymbol;
  for (char32_t ch = U'A'; ch <= U'Z'; ++ch)
    table[ch] = static_cast<TSymbol>(ch - U'A');
  table[U','] = 26;
  table[U'.'] = 27;
  table[U'?'] = 28;
  table[U'!'] = 29;
  return table;
}

inline constexpr std::array<TSymbol, 128> AsciiSymbols = MakeAsciiSymbols();
// The character of every byte value: the alphabet for 0..30 and the blank beyond, so that no
// symbol can index past the table (the bound is the type's, checked when the table is built).
constexpr std::array<char32_t, 256> MakeSymbolChars() {
  constexpr std::u32string_view alphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ,.?! ";
  static_assert(alphabet.size() == FieldOrder);
  std::array<char32_t, 256> table{};
  for (std::size_t symbol = 0; symbol < table.size(); ++symbol)
    table[symbol] = symbol < alphabet.size() ? alphabet[symbol] : U' ';
  return table;
}

inline constexpr std::array<char32_t, 256> SymbolChars = MakeSymbolChars();

}  // namespace detail

// The symbol of a character: 0..25 for "A".."Z", 26..29 for ",", ".", "?", "!", and 30 for the
// blank and every other code point (lower-case letters are not folded). Never fails.
constexpr TSymbol SymbolOf(char32_t ch) noexcept {
  // DEL (127) is outside the alphabet too, so clamping every larger code point onto it gives 30
  // without a branch.
  static_assert(detail::AsciiSymbols[127] == BlankSymbol);
  return detail::AsciiSymbols[ch < 127 ? ch : 127];
}

// The character of a symbol: "A".."Z", ",", ".", "?", "!" for 0..29, the blank for every value
// 30..255. A table look-up that cannot leave its table: it has a row for every byte.
constexpr char32_t CharOf(std::uint8_t symbol) noexcept {
  static_assert(detail::SymbolChars.size() > std::numeric_limits<std::uint8_t>::max());
  return detail::SymbolChars[symbol];
}

// Whether a character is one of the 31 of the alphabet: "A".."Z", ",", ".", "?", "!" or the blank.
constexpr bool InAlphabet(char32_t ch) noexcept {
  return SymbolOf(ch) != BlankSymbol || ch == U' ';
}

// The least non-negative residue of a modulo 31, also for negative a.
constexpr std::int32_t Reduce31(std::int32_t a) noexcept {
  const std::int32_t r = a % FieldOrder;
  return r < 0 ? r + FieldOrder : r;
}

// The character whose symbol is the symbol of `ch` plus `value`, modulo 31: a received character
// from a sent one and its error value, or with a negative value the sent one back from the
// received one. A character outside the alphabet counts as the blank's symbol.
constexpr char32_t AddToSymbol(char32_t ch, std::int32_t value) noexcept {
  return CharOf(static_cast<std::uint8_t>(Reduce31(SymbolOf(ch) + value)));
}

namespace detail {

inline constexpr std::int8_t NoResult = -1;

// QuotientTable[a][b]: the first c in 0..30 with Reduce31(b * c) == a, or NoResult.
constexpr std::array<std::array<std::int8_t, 31>, 31> MakeQuotientTable() {
  std::array<std::array<std::int8_t, 31>, 31> table{};
  for (std::int32_t a = 0; a < FieldOrder; ++a) {
    for (std::int32_t b = 0; b < FieldOrder; ++b) {
      table[a][b] = NoResult;
      for (std::int32_t c = 0; c < FieldOrder; ++c) {
        if (Reduce31(b * c) == a) {
          table[a][b] = static_cast<std::int8_t>(c);
          break;
        }
      }
    }
  }
  return table;
}

// RootTable[a]: the first i in 0..30 with Reduce31(i * i) == a, or NoResult.
constexpr std::array<std::int8_t, 31> MakeRootTable() {
  std::array<std::int8_t, 31> table{};
  for (std::int32_t a = 0; a < FieldOrder; ++a) {
    table[a] = NoResult;
    for (std::int32_t i = 0; i < FieldOrder; ++i) {
      if (Reduce31(i * i) == a) {
        table[a] = static_cast<std::int8_t>(i);
        break;
      }
    }
  }
  return table;
}

inline constexpr auto QuotientTable = MakeQuotientTable();
inline constexpr auto RootTable = MakeRootTable();

}  // namespace detail

// The c in 0..30 with b * c == a (mod 31), the first in ascending order; a == 0 gives 0 for every
// b. Takes a dividend a in 0..30 and any divisor b. Returns no value where there is no quotient:
// a outside 0..30, or a divisor that is a multiple of 31 with a nonzero dividend.
constexpr std::optional<std::int32_t> Divide31(std::int32_t a, std::int32_t b) noexcept {
  if (a < 0 || a >= FieldOrder) return std::nullopt;
  const std::int8_t c = detail::QuotientTable[a][Reduce31(b)];
  if (c == detail::NoResult) return std::nullopt;
  return c;
}

// The smallest i in 0..30 with i * i == a (mod 31), which lies in 0..15; no value for the 15
// non-squares and for every a outside 0..30.
constexpr std::optional<std::int32_t> SmallestSquareRoot31(std::int32_t a) noexcept {
  if (a < 0 || a >= FieldOrder) return std::nullopt;
  const std::int8_t root = detail::RootTable[a];
  if (root == detail::NoResult) return std::nullopt;
  return root;
}

}  // namespace korvalin
