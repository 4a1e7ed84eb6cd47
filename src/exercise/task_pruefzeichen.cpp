// Check characters of a data word: level 1 with the single-error code, levels 2 and 3 with the
// double-error code.

#include "task_kinds.h"
#include "task_text.h"
#include "task_words.h"
#include "task_working.h"

namespace korvalin::detail {

TTask MakePruefzeichenTask(TTaskRandom& random, int level) {
  const TCodeKind code = level <= 1 ? TCodeKind::SingleError : TCodeKind::DoubleError;
  const std::u32string_view data = code == TCodeKind::SingleError
                                       ? Pick(random, FourCharacterWords())
                                       : Pick(random, EightCharacterWords());
  const TEncodeTrace trace = WithCode(code, [&](const auto& rs) { return rs.TraceEncode(data); });
  // The code must give back what it was given: the data characters stand unchanged behind the
  // check characters, and the word passes every parity check.
  const bool valid = WithCode(code, [&](const auto& rs) {
    return rs.IsCodeWord(trace.CodeWord) &&
           trace.CodeWord.substr(rs.CheckLength) == std::u32string(data);
  });
  if (!valid) throw std::logic_error("the encoder gave a word that is no code word");

  TTask task;
  task.Kind = TTaskKind::Pruefzeichen;
  task.Title = std::string(TaskKindTitle(TTaskKind::Pruefzeichen));
  task.CodeName = CodeNameOf(code);
  const std::size_t checks = trace.Checks.size();
  task.Statement = "Berechne mit der " + task.CodeName + " die " +
                   Number(static_cast<int>(checks)) +
                   " Pr\xC3\xBC"
                   "fzeichen des Datenworts " +
                   ShownWord(data) + BlankNote(data) +
                   ": zuerst die Datensummen, dann die Pr\xC3\xBC"
                   "fzeichen als Zahlen.";
  for (std::size_t k = 0; k < trace.DataSums.size(); ++k)
    task.Answers.push_back(
        NumberAnswer(Indexed("T", static_cast<int>(k)) + " mod 31", trace.DataSums[k].Sum.Value));
  for (std::size_t k = 0; k < checks; ++k)
    task.Answers.push_back(
        NumberAnswer(Indexed("c", static_cast<int>(k)), trace.Checks[k].Symbol.Quotient));
  task.Working = WorkingLines(EncodingWalk(code, data));
  task.NeedsAlphabet = true;
  return task;
}

}  // namespace korvalin::detail
