#pragma once
// Helpers for the code tests: printable words and changes of single characters.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "gf31.h"

namespace korvalin::testing {

// A readable form of a word for failure messages: code points outside ASCII as U+XXXX.
inline std::string Printable(std::u32string_view word) {
  std::string out;
  for (const char32_t ch : word) {
    if (ch >= 0x20 && ch < 0x7F) {
      out += static_cast<char>(ch);
    } else {
      out += "<U+" + std::to_string(static_cast<std::uint32_t>(ch)) + ">";
    }
  }
  return out;
}

// The word with the symbol at `pos` raised by `error` (1..30), written as an alphabet character.
inline std::u32string WithError(std::u32string word, std::size_t pos, std::int32_t error) {
  word[pos] = AddToSymbol(word[pos], error);
  return word;
}

// What the decoder is expected to return for a sent data character that was damaged and then
// repaired: the character itself, or the blank when it lay outside the alphabet.
inline char32_t Repaired(char32_t sent) {
  return CharOf(SymbolOf(sent));
}

// Names the rows of a parameterised test after their `name` field.
struct NameOfRow {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& row) const {
    return row.param.name;
  }
};

}  // namespace korvalin::testing
