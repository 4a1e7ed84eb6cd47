#pragma once
// What the task tests read back from a generated task: the words its statement gives in German
// quotes, the numbers it names, and its answers by their questions.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "task.h"

namespace korvalin::test {

// The words a statement gives in „…“, in order, with the open box read as the blank it stands
// for. The words themselves are in the 31-character alphabet, so each other byte is a character.
inline std::vector<std::u32string> GivenWords(std::string_view statement) {
  constexpr std::string_view open = "\xE2\x80\x9E";
  constexpr std::string_view close = "\xE2\x80\x9C";
  constexpr std::string_view box = "\xE2\x90\xA3";
  std::vector<std::u32string> words;
  for (std::size_t at = statement.find(open); at != std::string_view::npos;
       at = statement.find(open, at)) {
    at += open.size();
    const std::size_t end = statement.find(close, at);
    if (end == std::string_view::npos) break;
    std::u32string word;
    for (std::size_t i = at; i < end;) {
      if (statement.substr(i, box.size()) == box) {
        word += U' ';
        i += box.size();
      } else {
        word += static_cast<char32_t>(static_cast<unsigned char>(statement[i]));
        ++i;
      }
    }
    words.push_back(word);
    at = end;
  }
  return words;
}

// The numbers that follow `before` in a text, as in "Zeichen 15 bis 20": ReadNumber(text,
// "Zeichen ") gives 15.
inline std::int64_t NumberAfter(std::string_view text, std::string_view before) {
  const std::size_t at = text.find(before);
  if (at == std::string_view::npos) {
    ADD_FAILURE() << "no \"" << before << "\" in: " << text;
    return -1;
  }
  return std::stoll(std::string(text.substr(at + before.size())));
}

// The answer to a question, or no value when the task does not ask it.
inline std::optional<std::string> AnswerTo(const TTask& task, std::string_view question) {
  for (const TTaskAnswer& answer : task.Answers)
    if (answer.Question == question) return answer.Value;
  return std::nullopt;
}

// The answer to a question as a number; a failure when it is not asked or not a number.
inline std::int64_t NumberTo(const TTask& task, std::string_view question) {
  const std::optional<std::string> value = AnswerTo(task, question);
  if (!value) {
    ADD_FAILURE() << "no answer to \"" << question << "\" in: " << task.Statement;
    return -1;
  }
  return std::stoll(*value);
}

inline std::string Ascii(std::u32string_view word) {
  std::string out;
  for (const char32_t ch : word)
    out += static_cast<char>(ch);
  return out;
}

// "S₀", "p₂", ...: a name with a subscript digit, as the tasks ask.
inline std::string Sub(std::string_view name, int digit) {
  std::string out(name);
  out += "\xE2\x82";
  out += static_cast<char>(0x80 + digit);
  return out;
}

// The class set of one kind with one sheet.
inline TTask OneTask(TTaskKind kind, int level, std::uint64_t seed) {
  return MakeClassSet({{kind}, level, seed, 1}).at(0).at(0);
}

}  // namespace korvalin::test
