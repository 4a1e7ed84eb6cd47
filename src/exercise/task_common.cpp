/*
 * Builds the small German UTF-8 pieces, quoted words and answers, that the task generators share.
 */
#include "task_kinds.h"
#include "task_text.h"
#include "walkthrough.h"

namespace korvalin::detail {

std::string CodeNameOf(TCodeKind code) {
  return Utf8(ShapeOf(code).Name);
}

std::string InQuotes(std::u32string_view word) {
  return "\xE2\x80\x9E" + Utf8(word) + "\xE2\x80\x9C";
}

std::string ShownWord(std::u32string_view word) {
  std::u32string shown;
  for (const char32_t ch : word)
    shown += ShownCharacter(ch);
  return InQuotes(shown);
}

// Expects the words as they are, not the result of ShownWord, because it searches for a real
// space; without one the note is empty.
std::string BlankNote(std::u32string_view words) {
  return words.find(U' ') == std::u32string_view::npos
             ? std::string()
             : " (\xE2\x90\xA3 steht f\xC3\xBCr das Leerzeichen)";
}

TTaskAnswer NumberAnswer(std::string question, std::int64_t value) {
  return {std::move(question), Number(value), true};
}

TTaskAnswer WordAnswer(std::string question, std::string value) {
  return {std::move(question), std::move(value), false};
}

}  // namespace korvalin::detail
