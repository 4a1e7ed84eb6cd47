#pragma once
// The built-in word list of the task generator: German words and short phrases in the
// 31-character alphabet (umlauts written AE, OE, UE, and SS for ß), so that a student encodes and
// repairs words that mean something rather than random letters.

#include <span>
#include <string_view>

namespace korvalin {

// Entries of exactly 4 characters: the data word of the single-error code.
std::span<const std::u32string_view> FourCharacterWords();
// Entries of exactly 8 characters: the data word of the double-error code.
std::span<const std::u32string_view> EightCharacterWords();
// Longer phrases for a text that is spread over several code words.
std::span<const std::u32string_view> Phrases();

}  // namespace korvalin
