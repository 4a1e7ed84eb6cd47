#pragma once
// The rules for characters typed into the two editable boxes. A typed character is a code point
// as a keyboard produces it, control codes included.

#include <cstddef>
#include <optional>
#include <string_view>

namespace korvalin {

// The control codes that keys type: Ctrl with a letter types the letter's place in the alphabet.
inline constexpr char32_t SelectAllCode = 1;  // Ctrl+A
inline constexpr char32_t CopyCode = 3;       // Ctrl+C
inline constexpr char32_t BackspaceCode = 8;  // Backspace, Ctrl+H
inline constexpr char32_t EnterCode = 13;     // Enter, Ctrl+M
inline constexpr char32_t PasteCode = 22;     // Ctrl+V
inline constexpr char32_t CutCode = 24;       // Ctrl+X
inline constexpr char32_t RedoCode = 25;      // Ctrl+Y
inline constexpr char32_t UndoCode = 26;      // Ctrl+Z
inline constexpr char32_t EscapeCode = 27;    // Escape
inline constexpr char32_t DeleteCode = 127;   // Ctrl+Backspace

// Copy, backspace, paste and cut: typed characters that the box carries out as commands.
constexpr bool IsEditingCommand(char32_t ch) {
  return ch == CopyCode || ch == BackspaceCode || ch == PasteCode || ch == CutCode;
}

// The input box: a lower-case letter a..z becomes its capital; the result is let through when
// it is copy, backspace, paste, cut, or a character of the alphabet, and discarded (no value)
// otherwise.
std::optional<char32_t> FilterInputCharacter(char32_t typed);

// Why the input box refuses a typed character and what to type instead, for the characters a
// German class reaches for most: the umlauts (named by the capital the box shows), ß and the
// digits. No value for every other character, refused or not: the box drops those silently.
std::optional<std::u32string_view> RefusalHint(char32_t typed);

// The interleaved box: a lower-case letter a..z becomes its capital; the result may overtype a
// character when it is a character of the alphabet, and is discarded otherwise.
std::optional<char32_t> FilterOvertypeCharacter(char32_t typed);

// What a typed character does to the interleaved box: it replaces the one character that
// starts at `Position` by `Character`.
struct TOvertype {
  std::size_t Position = 0;
  char32_t Character = 0;
};

// The overtype rule for a box of `length` whose selection starts at `selection_start`, both
// counted from 0 in the same unit (characters, or the box's own positions): a character that the
// filter lets through replaces the character after the selection start (the rest of a selection
// stays); at the end of the text, and for every other character, nothing changes (no value).
std::optional<TOvertype> Overtype(char32_t typed, std::size_t selection_start, std::size_t length);

}  // namespace korvalin
