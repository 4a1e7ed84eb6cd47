/*
 * Decides, one typed character at a time, what the input box and the interleaved box accept. Both
 * filters first turn a..z into capitals and then ask InAlphabet; the input filter also passes the
 * editing commands, and Overtype adds a position check to the overtype filter. RefusalHint looks
 * at the character as typed, and no function here keeps state.
 */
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

std::optional<std::u32string_view> RefusalHint(char32_t typed) {
  switch (typed) {
    case U'\u00e4':
    case U'\u00c4':
      return U"\u00c4 gibt es im Alphabet nicht: AE schreiben";
    case U'\u00f6':
    case U'\u00d6':
      return U"\u00d6 gibt es im Alphabet nicht: OE schreiben";
    case U'\u00fc':
    case U'\u00dc':
      return U"\u00dc gibt es im Alphabet nicht: UE schreiben";
    case U'\u00df':
      return U"\u00df gibt es im Alphabet nicht: SS schreiben";
    case U'\u1e9e':  // the capital sharp s
      return U"\u1e9e gibt es im Alphabet nicht: SS schreiben";
    default:
      break;
  }
  if (typed >= U'0' && typed <= U'9') return U"Ziffern gibt es nicht: als Wort schreiben";
  return std::nullopt;
}

std::optional<char32_t> FilterOvertypeCharacter(char32_t typed) {
  const char32_t ch = ToCapital(typed);
  if (InAlphabet(ch)) return ch;
  return std::nullopt;
}

std::optional<TOvertype> Overtype(char32_t typed, std::size_t selection_start, std::size_t length) {
  const std::optional<char32_t> ch = FilterOvertypeCharacter(typed);
  // An empty box has length 0, so even a selection start of 0 is refused; a returned Position is
  // therefore below `length`.
  if (!ch || selection_start >= length) return std::nullopt;
  return TOvertype{selection_start, *ch};
}

}  // namespace korvalin
