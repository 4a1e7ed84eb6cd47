#include "task_kinds.h"
#include "task_text.h"

namespace korvalin::detail {

std::string CodeNameOf(TCodeKind code) {
  return Utf8(ShapeOf(code).Name);
}

std::string InQuotes(std::u32string_view word) {
  return "\xE2\x80\x9E" + Utf8(word) + "\xE2\x80\x9C";
}

TTaskAnswer NumberAnswer(std::string question, std::int64_t value) {
  return {std::move(question), Number(value), true};
}

TTaskAnswer WordAnswer(std::string question, std::string value) {
  return {std::move(question), std::move(value), false};
}

}  // namespace korvalin::detail
