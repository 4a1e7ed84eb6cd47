#pragma once
// The generators of the five kinds of task. Each draws its numbers from `random` and returns a
// task checked by the real codes, with Kind, Level, Title, CodeName, Statement, Answers, Working
// and the tables it needs filled in; the class set fills in Seed, Sheet and Number. Private to
// the task generator.

#include <cstdint>
#include <string>
#include <string_view>

#include "code_kind.h"
#include "task.h"
#include "task_random.h"

namespace korvalin::detail {

TTask MakePruefzeichenTask(TTaskRandom& random, int level);
TTask MakeEinfehlerTask(TTaskRandom& random, int level);
TTask MakeZweifehlerTask(TTaskRandom& random, int level);
TTask MakeBuendelTask(TTaskRandom& random, int level);
TTask MakeGf31Task(TTaskRandom& random, int level);

// An entry of `list` chosen by `random`.
template <class List>
auto Pick(TTaskRandom& random, const List& list) -> decltype(list[0]) {
  return list[static_cast<std::size_t>(random.Below(list.size()))];
}

// The name of a code as the program writes it, in UTF-8.
std::string CodeNameOf(TCodeKind code);
// A word in German quotes „…“, UTF-8.
std::string InQuotes(std::u32string_view word);
// A given word in German quotes, its blanks shown as open boxes so that none is lost at either
// end; BlankNote says what the box means, when `words` hold a blank.
std::string ShownWord(std::u32string_view word);
std::string BlankNote(std::u32string_view words);
// An answer.
TTaskAnswer NumberAnswer(std::string question, std::int64_t value);
TTaskAnswer WordAnswer(std::string question, std::string value);

}  // namespace korvalin::detail
