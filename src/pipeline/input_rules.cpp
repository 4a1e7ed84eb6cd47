#include "input_rules.h"

#include "gf31.h"

namespace korvalin {

namespace {

constexpr char32_t ToCapital(char32_t ch) {
  return ch >= U'a' && ch <= U'z' ? ch - (U'a' - U'A') : ch;
}

}  // namespace

std::optional<char32_t> FilterInputCharacter(char32_t typed) {
  const char32_t ch = ToCapital(typed);
  if (IsEditingCommand(ch) || InAlphabet(ch)) return ch;
  return std::nullopt;
}

std::optional<char32_t> FilterOvertypeCharacter(char32_t typed) {
  const char32_t ch = ToCapital(typed);
  if (InAlphabet(ch)) return ch;
  return std::nullopt;
}

std::optional<TOvertype> Overtype(char32_t typed, std::size_t selection_start, std::size_t length) {
  const std::optional<char32_t> ch = FilterOvertypeCharacter(typed);
  if (!ch || selection_start >= length) return std::nullopt;
  return TOvertype{selection_start, *ch};
}

}  // namespace korvalin
