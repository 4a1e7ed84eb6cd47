#include "input_rules.h"

namespace korvalin {

namespace {

constexpr char32_t ToCapital(char32_t ch) {
  return ch >= U'a' && ch <= U'z' ? ch - 32 : ch;
}

constexpr bool IsAlphabetCharacter(char32_t ch) {
  return (ch >= U'A' && ch <= U'Z') || ch == U' ' || ch == U'!' || ch == U',' || ch == U'.' ||
         ch == U'?';
}

}  // namespace

std::optional<char32_t> FilterInputCharacter(char32_t typed) {
  const char32_t ch = ToCapital(typed);
  if (IsEditingCommand(ch) || IsAlphabetCharacter(ch)) return ch;
  return std::nullopt;
}

std::optional<char32_t> FilterOvertypeCharacter(char32_t typed) {
  const char32_t ch = ToCapital(typed);
  if (IsAlphabetCharacter(ch)) return ch;
  return std::nullopt;
}

}  // namespace korvalin
