// Received words to decode: one error for the single-error code; two errors (levels 1 and 2) or
// three (level 3) for the double-error code.

#include <algorithm>
#include <stdexcept>

#include "task_kinds.h"
#include "task_text.h"
#include "task_words.h"
#include "task_working.h"
#include "word_outcome.h"

namespace korvalin::detail {

namespace {

// How often a generator draws before it gives up; far more than any kind needs (a test draws
// every kind and level for many seeds).
constexpr int DrawLimit = 10000;

// `word` with `value` added to the symbol at each of `positions`.
std::u32string Damaged(std::u32string word, const std::vector<std::int32_t>& positions,
                       const std::vector<std::int32_t>& values) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const auto at = static_cast<std::size_t>(positions[i]);
    word[at] = AddToSymbol(word[at], values[i]);
  }
  return word;
}

// `count` different positions in first..last, ascending.
std::vector<std::int32_t> DistinctPositions(TTaskRandom& random, int count, int first, int last) {
  std::vector<std::int32_t> positions;
  while (static_cast<int>(positions.size()) < count) {
    const auto p = static_cast<std::int32_t>(random.Between(first, last));
    if (std::find(positions.begin(), positions.end(), p) == positions.end()) positions.push_back(p);
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

std::vector<std::int32_t> ErrorValues(TTaskRandom& random, int count) {
  std::vector<std::int32_t> values;
  for (int i = 0; i < count; ++i)
    values.push_back(static_cast<std::int32_t>(random.Between(1, 30)));
  return values;
}

void AddSyndromes(const TWordReport& report, TTask& task) {
  for (std::uint8_t k = 0; k < report.SyndromeCount; ++k)
    task.Answers.push_back(NumberAnswer(Indexed("S", k), report.Syndromes[k]));
}

std::string CaseLetter(TDecoderCase kase) {
  switch (kase) {
    case TDecoderCase::TwoErrorsA:
      return "A";
    case TDecoderCase::TwoErrorsB:
      return "B";
    case TDecoderCase::TwoErrorsC:
      return "C";
    default:
      throw std::logic_error("not a two-error case");
  }
}

// The locator's values in the order the Rechenweg computes them, each one the trace holds.
void AddLocatorValues(const TDecodeTrace& trace, TTask& task) {
  const TLocatorTrace& t = trace.Locator;
  if (t.OnePosition) {
    task.Answers.push_back(NumberAnswer("Fehlerstelle p", t.OnePosition->Quotient));
    if (trace.Report.LocatedCount == 1 && trace.Report.Located[0].Pos < 12)
      task.Answers.push_back(NumberAnswer("Fehlerwert e", trace.Report.Located[0].Mag));
    return;
  }
  if (t.D) task.Answers.push_back(NumberAnswer("D", t.D->Value));
  if (t.L) task.Answers.push_back(NumberAnswer("L", t.L->Quotient));
  if (t.M) task.Answers.push_back(NumberAnswer("M", t.M->Quotient));
  if (t.H) task.Answers.push_back(NumberAnswer("H", t.H->Quotient));
  if (t.Disc) task.Answers.push_back(NumberAnswer("\xCE\x94 (Diskriminante)", t.Disc->Value));
  if (t.Disc)
    task.Answers.push_back(WordAnswer("r (kleinere Wurzel oder \xE2\x80\x9Ekeine\xE2\x80\x9C)",
                                      t.Root ? Number(*t.Root) : std::string("keine")));
  if (t.Pos1) task.Answers.push_back(NumberAnswer(Indexed("p", 1), t.Pos1->Value));
  if (t.Pos2) task.Answers.push_back(NumberAnswer(Indexed("p", 2), t.Pos2->Value));
  if (t.Mag1) task.Answers.push_back(NumberAnswer(Indexed("e", 1), t.Mag1->Value));
  if (t.Mag2) task.Answers.push_back(NumberAnswer(Indexed("e", 2), t.Mag2->Quotient));
}

bool ShowsEverything(const TDecodeTrace& trace, std::u32string_view data) {
  return trace.Report.Corrected() && trace.Data == data;
}

}  // namespace

TTask MakeEinfehlerTask(TTaskRandom& random, int level) {
  const TCodeKind code = TCodeKind::SingleError;
  TRSC1 rs;
  for (int draw = 0; draw < DrawLimit; ++draw) {
    const std::u32string_view data = Pick(random, FourCharacterWords());
    const std::u32string sent = rs.Encode(data);
    // Level 1 damages a data character; level 2 any character, a check character included.
    const std::vector<std::int32_t> positions = {
        static_cast<std::int32_t>(random.Between(level <= 1 ? 2 : 0, 5))};
    const std::u32string received = Damaged(sent, positions, ErrorValues(random, 1));
    const TDecodeTrace trace = rs.TraceDecode(received);
    if (!ShowsEverything(trace, data) || trace.Report.Located[0].Pos != positions[0]) continue;

    TTask task;
    task.Kind = TTaskKind::Einfehler;
    task.Title = std::string(TaskKindTitle(TTaskKind::Einfehler));
    task.CodeName = CodeNameOf(code);
    task.Statement = "Ein Codewort der " + task.CodeName + " kam als " + ShownWord(received) +
                     " an" + BlankNote(received) +
                     "; genau ein Zeichen ist falsch. Berechne die Syndrome, die Stelle des "
                     "Fehlers (die Stellen z\xC3\xA4hlen ab 0), den Fehlerwert und das gesendete "
                     "Datenwort.";
    AddSyndromes(trace.Report, task);
    task.Answers.push_back(NumberAnswer("Stelle des Fehlers", trace.Report.Located[0].Pos));
    task.Answers.push_back(NumberAnswer("Fehlerwert", trace.Report.Located[0].Mag));
    task.Answers.push_back(WordAnswer("Datenwort", Utf8(trace.Data)));
    task.Working = WorkingLines(DecodingWalk(code, data, received));
    task.NeedsAlphabet = true;
    return task;
  }
  throw std::logic_error("no single-error task found");
}

namespace {

// Two errors whose syndromes take case `kase`: for B the error values cancel in S0, for C the
// weighted ones cancel in S1.
std::vector<std::int32_t> TwoErrorValues(TTaskRandom& random, TDecoderCase kase,
                                         const std::vector<std::int32_t>& positions) {
  std::vector<std::int32_t> values = ErrorValues(random, 2);
  if (kase == TDecoderCase::TwoErrorsB) values[1] = Reduce31(-values[0]);
  if (kase == TDecoderCase::TwoErrorsC) {
    const std::optional<std::int32_t> e2 =
        Divide31(Reduce31(-positions[0] * values[0]), positions[1]);
    values[1] = e2.value_or(0);
  }
  return values;
}

// What the decoder did with a word of three errors, in one word.
std::string Verdict(const TDecodeTrace& trace) {
  return trace.Report.Corrected() ? "falsch" : "unkorrigierbar";
}

std::string Reason(TDecodeVerdict verdict) {
  switch (verdict) {
    case TDecodeVerdict::NoSquareRoot:
      return "Wurzel";
    case TDecodeVerdict::LocationOutsideWord:
      return "Stelle";
    case TDecodeVerdict::EqualLocations:
      return "gleich";
    default:
      throw std::logic_error("not a reason to reject a word");
  }
}

// The short answers of a three-error task, said once more with the reason behind them.
std::string Summary(const TDecodeTrace& trace) {
  const std::string more =
      "Drei Fehler sind mehr, als der Code korrigiert; der Decoder sieht nur die Syndrome";
  if (trace.Report.Corrected())
    return more + " und findet " +
           (trace.Report.LocatedCount == 1 ? "einen Fehler" : "zwei Fehler") +
           ", die zu ihnen passen. Er \xC3\xA4ndert das Wort, aber nicht in das gesendete: "
           "Ergebnis \xE2\x80\x9E"
           "falsch\xE2\x80\x9C.";
  return more + ", und zu ihnen passen nicht ein oder zwei Fehler im Wort (" +
         Utf8(ReasonWords(trace.Report.Verdict)) +
         "). Er l\xC3\xA4sst das Wort, wie es ist: Ergebnis "
         "\xE2\x80\x9Eunkorrigierbar\xE2\x80\x9C, "
         "Grund \xE2\x80\x9E" +
         Reason(trace.Report.Verdict) + "\xE2\x80\x9C.";
}

}  // namespace

TTask MakeZweifehlerTask(TTaskRandom& random, int level) {
  const TCodeKind code = TCodeKind::DoubleError;
  TRSC rs;
  // Level 3 asks for a word that the decoder changes into a wrong one or one that it rejects,
  // each as often as the other.
  const bool want_miscorrection = level >= 3 && random.Below(2) == 0;
  TDecoderCase want = TDecoderCase::TwoErrorsA;
  if (level == 2) want = random.Below(2) == 0 ? TDecoderCase::TwoErrorsB : TDecoderCase::TwoErrorsC;
  for (int draw = 0; draw < DrawLimit; ++draw) {
    const std::u32string_view data = Pick(random, EightCharacterWords());
    const std::u32string sent = rs.Encode(data);
    const int errors = level >= 3 ? 3 : 2;
    // Case C needs both positions nonzero: an error at position 0 adds nothing to S1.
    const std::vector<std::int32_t> positions =
        DistinctPositions(random, errors, want == TDecoderCase::TwoErrorsC ? 1 : 0, 11);
    const std::vector<std::int32_t> values =
        errors == 2 ? TwoErrorValues(random, want, positions) : ErrorValues(random, 3);
    if (std::find(values.begin(), values.end(), 0) != values.end()) continue;
    const std::u32string received = Damaged(sent, positions, values);
    const TDecodeTrace trace = rs.TraceDecode(received);
    if (level < 3 && (trace.Report.Case != want || !ShowsEverything(trace, data))) continue;
    // Three errors whose syndromes S0 and S1 both vanish pass unseen: the decoder neither changes
    // nor rejects the word, and the task is about what it does with words it acts on.
    if (level >= 3 && (trace.Report.Verdict == TDecodeVerdict::Clean ||
                       trace.Report.Corrected() != want_miscorrection))
      continue;

    TTask task;
    task.Kind = TTaskKind::Zweifehler;
    task.CodeName = CodeNameOf(code);
    task.NeedsAlphabet = true;
    task.NeedsSquares = true;
    AddSyndromes(trace.Report, task);
    if (level < 3) {
      task.Title = std::string(TaskKindTitle(TTaskKind::Zweifehler));
      task.Statement = "Ein Codewort der " + task.CodeName + " kam als " + ShownWord(received) +
                       " an" + BlankNote(received) +
                       "; genau zwei Zeichen sind falsch. Berechne die Syndrome, den Fall der "
                       "Entscheidungstabelle und die Werte des Falls, die Fehlerstellen (ab 0 "
                       "gez\xC3\xA4hlt), die Fehlerwerte und das gesendete Datenwort.";
      task.Answers.push_back(WordAnswer("Fall (A, B oder C)", CaseLetter(trace.Report.Case)));
      AddLocatorValues(trace, task);
      task.Answers.push_back(WordAnswer("Datenwort", Utf8(trace.Data)));
    } else {
      task.Title = "Drei Fehler: was tut der Decoder?";
      task.Statement =
          "Gesendet wurde das Datenwort " + ShownWord(data) + " mit der " + task.CodeName +
          "; sein Codewort kam mit drei falschen Zeichen als " + ShownWord(received) + " an" +
          BlankNote(std::u32string(data) + received) +
          ". Decodiere es Schritt f\xC3\xBCr Schritt wie der Decoder und sage, was passiert und "
          "warum.";
      task.Answers.push_back(
          NumberAnswer("Zeile der Entscheidungstabelle",
                       static_cast<std::int64_t>(DecisionRow(code, trace.Report.Case))));
      AddLocatorValues(trace, task);
      task.Answers.push_back(WordAnswer("Ergebnis (falsch oder unkorrigierbar)", Verdict(trace)));
      if (trace.Report.Corrected()) {
        task.Answers.push_back(NumberAnswer("Wie viele Zeichen \xC3\xA4ndert der Decoder?",
                                            trace.Report.LocatedCount));
        task.Answers.push_back(WordAnswer("Datenwort nach dem Decoder", Utf8(trace.Data)));
      } else {
        task.Answers.push_back(
            WordAnswer("Grund (Wurzel, Stelle oder gleich)", Reason(trace.Report.Verdict)));
      }
    }
    task.Working = WorkingLines(DecodingWalk(code, data, received));
    if (level >= 3) task.Working.push_back(Summary(trace));
    return task;
  }
  throw std::logic_error("no double-error task found");
}

}  // namespace korvalin::detail
