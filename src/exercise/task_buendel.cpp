// A burst in the interleaved text: how many code words the text has, how many wrong characters
// each of them gets, and whether the decoder repairs the burst for sure. Level 1 uses the
// single-error code, levels 2 and 3 the double-error code.

#include <algorithm>
#include <stdexcept>

#include "pipeline.h"
#include "task_kinds.h"
#include "task_text.h"
#include "task_words.h"
#include "walkthrough_lines.h"

namespace korvalin::detail {

namespace {

// The wrong characters per code word after a burst over characters first..last (1-based) of
// the interleaved text, counted by the real pipeline; `repaired` tells whether decoding gave the
// text back.
struct TBurstRun {
  // Index 0 belongs to code word 1.
  std::vector<std::int64_t> ErrorsPerWord;
  bool Repaired = false;
};

// The order of calls matters: two steps lead to the interleaved text, which is damaged and put
// back before the third step takes it apart again; the fourth step decodes. Setting the damaged
// text later would leave the deinterleaved text without the burst.
TBurstRun RunBurst(TCodeKind code, std::u32string_view text, std::size_t first, std::size_t last) {
  TCodingPipeline pipeline;
  pipeline.Start(code == TCodeKind::DoubleError);
  pipeline.SetInputText(std::u32string(text));
  pipeline.Step();
  pipeline.Step();
  std::u32string interleaved = pipeline.InterleavedText();
  // Adding 1 changes each character of the burst, so its length is also the number of wrong
  // characters. The positions count from 1, hence at - 1.
  for (std::size_t at = first; at <= last; ++at)
    interleaved[at - 1] = AddToSymbol(interleaved[at - 1], 1);
  pipeline.SetInterleavedText(interleaved);
  pipeline.Step();
  const std::u32string& sent = pipeline.CodeText();
  const std::u32string& received = pipeline.DeinterleavedText();
  const std::size_t n = pipeline.RunCodeLength();
  TBurstRun run;
  // Both texts are in code word order here, so i / n is the word: with n = 6, index 13 falls in
  // word 2, the third one.
  run.ErrorsPerWord.assign(sent.size() / n, 0);
  for (std::size_t i = 0; i < sent.size(); ++i)
    if (sent[i] != received[i]) ++run.ErrorsPerWord[i / n];
  pipeline.Step();
  run.Repaired = pipeline.OutputText() == text;
  return run;
}

}  // namespace

TTask MakeBuendelTask(TTaskRandom& random, int level) {
  const TCodeKind code = level <= 1 ? TCodeKind::SingleError : TCodeKind::DoubleError;
  const TCodeShape& shape = ShapeOf(code);
  const std::u32string_view text = Pick(random, Phrases());
  // Rounds up, since a partly filled last word is padded: 21 characters at 4 per word give (21 +
  // 3) / 4 = 6 words.
  const std::size_t words = (text.size() + shape.DataLength - 1) / shape.DataLength;
  const std::size_t length = words * shape.CodeLength;
  const auto capacity = static_cast<std::int64_t>(shape.Capacity);
  const auto w = static_cast<std::int64_t>(words);
  // A burst of at most capacity·words characters gives no word more than the code corrects; half
  // of the tasks stay below that bound and half go beyond it by up to one more round.
  const bool sure = random.Below(2) == 0;
  // With capacity 2 and 6 words, a sure burst has 7 to 12 characters and the other kind 13 to 18.
  // With capacity 1 the lower bound would be 1, and the max raises it to 2 so that a burst is more
  // than a single wrong character.
  const std::int64_t burst =
      sure ? random.Between(std::max<std::int64_t>(2, (capacity - 1) * w + 1), capacity * w)
           : random.Between(capacity * w + 1, (capacity + 1) * w);
  // The latest start still leaves room for the whole burst: for length 36 and burst 12 it is 36 -
  // 12 + 1 = 25, which ends at 36.
  const auto first =
      static_cast<std::size_t>(random.Between(1, static_cast<std::int64_t>(length) - burst + 1));
  const std::size_t last = first + static_cast<std::size_t>(burst) - 1;

  const TBurstRun run = RunBurst(code, text, first, last);
  const std::int64_t most = *std::max_element(run.ErrorsPerWord.begin(), run.ErrorsPerWord.end());
  // The fullest word must agree with the drawn kind, and a sure burst must also decode back to the
  // text. A burst beyond the bound may still happen to be repaired; that is no contradiction,
  // since the question is whether repair is certain.
  if ((most <= capacity) != sure || (sure && !run.Repaired))
    throw std::logic_error("a burst did not spread as the interleaving promises");

  TTask task;
  task.Kind = TTaskKind::Buendel;
  task.Title = std::string(TaskKindTitle(TTaskKind::Buendel));
  task.CodeName = CodeNameOf(code);
  task.Statement =
      "Der Text " + InQuotes(text) + " (" + Number(static_cast<std::int64_t>(text.size())) +
      " Zeichen) wird mit der " + task.CodeName +
      " codiert und verschachtelt (Interleaving). Im verschachtelten Text werden die "
      "Zeichen " +
      Number(static_cast<std::int64_t>(first)) + " bis " + Number(static_cast<std::int64_t>(last)) +
      " (ab 1 gez\xC3\xA4hlt) \xC3\xBC"
      "berschrieben, ein B\xC3\xBCndelfehler der L\xC3\xA4nge " +
      Number(burst) +
      ". Wie viele Codew\xC3\xB6rter hat der Text? Wie viele falsche Zeichen bekommt "
      "jedes Codewort nach dem Interleaving retour? Wird der Fehler sicher repariert?";
  task.Answers.push_back(NumberAnswer("Anzahl der Codew\xC3\xB6rter", w));
  for (std::size_t k = 0; k < words; ++k)
    task.Answers.push_back(
        NumberAnswer("Falsche Zeichen in Codewort " + Number(static_cast<std::int64_t>(k + 1)),
                     run.ErrorsPerWord[k]));
  // The answer follows from the bound and not from run.Repaired, which tells about this one run.
  task.Answers.push_back(WordAnswer("Sicher repariert? (ja oder nein)", sure ? "ja" : "nein"));

  // The blanks that fill the last data word: 6 words of 4 characters less 21 give 3.
  const std::size_t pad = words * shape.DataLength - text.size();
  task.Working.push_back(
      "Der Text hat " + Number(static_cast<std::int64_t>(text.size())) + " Zeichen; mit " +
      Number(static_cast<std::int64_t>(pad)) + " F\xC3\xBCllzeichen (Leerzeichen) sind es " +
      Number(w) + " Datenw\xC3\xB6rter zu je " +
      Number(static_cast<std::int64_t>(shape.DataLength)) + " Zeichen, also " + Number(w) +
      " Codew\xC3\xB6rter zu je " + Number(static_cast<std::int64_t>(shape.CodeLength)) +
      " Zeichen (" + Number(static_cast<std::int64_t>(length)) + " Zeichen).");
  task.Working.push_back(
      "Das Interleaving liest die Codew\xC3\xB6rter spaltenweise aus: die Zeichen 1 bis " +
      Number(w) + " des verschachtelten Texts sind die Stelle 0 der Codew\xC3\xB6rter 1 bis " +
      Number(w) +
      ", die n\xC3\xA4"
      "chsten " +
      Number(w) +
      " ihre Stelle 1, und so fort. Zeichen t geh\xC3\xB6rt zu "
      "Codewort ((t \xE2\x88\x92 1) mod " +
      Number(w) + ") + 1.");
  // Not empty when sure is false, because the check above has found a word with more errors than
  // the capacity.
  std::vector<std::int64_t> overloaded;  // the code words that get more than the code corrects
  for (std::size_t k = 0; k < words; ++k) {
    // Stays empty for some words when the burst is shorter than one round: 4 characters over 6
    // words leave two words without an error.
    std::vector<std::int64_t> hits;
    // Lists the positions by the formula given to the student, while the count below comes from
    // the pipeline run. With 6 words, t = 8 gives 7 % 6 = 1, which is code word 2.
    for (std::size_t t = first; t <= last; ++t)
      if ((t - 1) % words == k) hits.push_back(static_cast<std::int64_t>(t));
    const std::int64_t count = run.ErrorsPerWord[k];
    if (count > capacity) overloaded.push_back(static_cast<std::int64_t>(k + 1));
    task.Working.push_back(
        "Codewort " + Number(static_cast<std::int64_t>(k + 1)) + ": " +
        (hits.empty() ? std::string("kein Zeichen des Fehlers") : "Zeichen " + Utf8(Listed(hits))) +
        ", also " + Number(count) + " Fehler.");
  }
  // Each character beyond capacity times words overloads one more word, so 13 characters over 6
  // words with capacity 2 overload a single one and need the singular.
  task.Working.push_back(
      sure
          ? "Jedes Codewort bekommt h\xC3\xB6"
            "chstens " +
                Number(capacity) +
                " Fehler, so viele, wie der Code je Wort korrigiert: Der Fehler wird sicher "
                "repariert, die Antwort ist \xE2\x80\x9Eja\xE2\x80\x9C."
          : (overloaded.size() == 1
                 ? "Codewort " + Utf8(Listed(overloaded)) + " bekommt"
                 : "Die Codew\xC3\xB6rter " + Utf8(Listed(overloaded)) + " bekommen") +
                " mehr Fehler, als der Code je Wort korrigiert (" + Number(capacity) +
                "): Sicher ist die Reparatur nicht, die Antwort ist \xE2\x80\x9Enein\xE2\x80\x9C.");
  return task;
}

}  // namespace korvalin::detail
