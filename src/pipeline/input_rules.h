#pragma once
// The rules for characters typed into the two editable boxes. A typed character is a code point
// as a keyboard produces it, control codes included: 3 copy, 8 backspace, 22 paste, 24 cut.

#include <optional>

namespace korvalin {

inline constexpr char32_t CopyCode = 3;
inline constexpr char32_t BackspaceCode = 8;
inline constexpr char32_t PasteCode = 22;
inline constexpr char32_t CutCode = 24;

// Copy, backspace, paste and cut: typed characters that the box carries out as commands.
constexpr bool IsEditingCommand(char32_t ch) {
  return ch == CopyCode || ch == BackspaceCode || ch == PasteCode || ch == CutCode;
}

// The input box: a lower-case letter a..z becomes its capital; the result is let through when
// it is copy, backspace, paste, cut, the blank, "!", ",", ".", "?" or A..Z, and discarded
// (no value) otherwise.
std::optional<char32_t> FilterInputCharacter(char32_t typed);

// The interleaved box: a lower-case letter a..z becomes its capital; the result may overtype a
// character when it is the blank, "!", ",", ".", "?" or A..Z, and is discarded otherwise.
std::optional<char32_t> FilterOvertypeCharacter(char32_t typed);

}  // namespace korvalin
