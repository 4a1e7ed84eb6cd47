#pragma once
// How the decoding of one code word ended, decided once and worded once: the code-word tooltip,
// the repair marks and the Rechenweg all classify a word here and name its case, its outcome and
// the reason it could not be corrected with the words of this file.

#include <cstdint>
#include <optional>
#include <string_view>

#include "code_kind.h"
#include "word_report.h"

namespace korvalin {

enum class TWordOutcome : std::uint8_t {
  NotDecoded,                 // "Decodieren" has not run yet
  ErrorFree,                  // no error seen (and none was there, where the sent word is known)
  Undetected,                 // no error seen, but the word differs from the one sent
  Corrected,                  // corrected; without the sent word, right or wrong stays open
  CorrectedRight,             // corrected back to the sent word
  MiscorrectedToCodeWord,     // changed into another code word than the one sent
  MiscorrectedToNonCodeWord,  // changed into a word that is no code word at all
  NotCorrectable,             // found not correctable and left as received; the verdict says why
};

// What the decoder's report alone tells: ErrorFree, Corrected or NotCorrectable.
TWordOutcome OutcomeOf(const TWordReport& report) noexcept;

// The outcome of a word of code `kind` that arrived as `received` and that the decoder turned
// into `corrected` (the whole word, check characters included), judged against the word that
// was `sent` where it is known. Characters compare by their symbols, as the decoder sees them.
TWordOutcome ClassifyWord(TCodeKind kind, const TWordReport& report, std::u32string_view received,
                          std::u32string_view corrected, std::optional<std::u32string_view> sent);

// "richtig korrigiert": an outcome in a few words, as the Rechenweg's verdict and the block
// view's rows begin; empty for NotDecoded.
std::u32string_view OutcomeWords(TWordOutcome outcome) noexcept;
// "zwei Fehler, Fall A": the row of the decision table a word took.
std::u32string_view CaseWords(TDecoderCase kase) noexcept;
// "keine Wurzel der Diskriminante": why a word is not correctable; empty for a word that is.
std::u32string_view ReasonWords(TDecodeVerdict verdict) noexcept;

}  // namespace korvalin
