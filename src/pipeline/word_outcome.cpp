/*
 * Sorts a decoded word into an outcome and supplies the German words for it. OutcomeOf condenses
 * the decoder's verdict to three outcomes, and ClassifyWord refines two of them by comparison with
 * the sent word. The wording functions return views of string literals, which stay valid for the
 * whole program. The switches have no default label, so a compiler can warn about an enumerator
 * without a case; the return after each one catches values outside the enumeration.
 */
#include "word_outcome.h"

namespace korvalin {

namespace {

bool SameSymbols(std::u32string_view a, std::u32string_view b) {
  // Comparing the lengths first also keeps b[i] within range in the loop.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (SymbolOf(a[i]) != SymbolOf(b[i])) return false;
  }
  return true;
}

}  // namespace

TWordOutcome OutcomeOf(const TWordReport& report) noexcept {
  switch (report.Verdict) {
    case TDecodeVerdict::Clean:
      return TWordOutcome::ErrorFree;
    case TDecodeVerdict::CorrectedOne:
    case TDecodeVerdict::CorrectedTwo:
      return TWordOutcome::Corrected;
    case TDecodeVerdict::NoSquareRoot:
    case TDecodeVerdict::LocationOutsideWord:
    case TDecodeVerdict::EqualLocations:
    case TDecodeVerdict::Incomplete:
      return TWordOutcome::NotCorrectable;
  }
  return TWordOutcome::NotCorrectable;
}

// Starts from the decoder's own view and uses the sent word only to confirm or correct it.
TWordOutcome ClassifyWord(TCodeKind kind, const TWordReport& report, std::u32string_view received,
                          std::u32string_view corrected, std::optional<std::u32string_view> sent) {
  const TWordOutcome seen = OutcomeOf(report);
  if (!sent) return seen;
  switch (seen) {
    case TWordOutcome::ErrorFree:
      // For a word without a seen error the received text is what counts. A difference here means
      // that the changes led to a word the decoder accepted.
      return SameSymbols(received, *sent) ? TWordOutcome::ErrorFree : TWordOutcome::Undetected;
    case TWordOutcome::Corrected:
      // This comparison must come before the code-word test: a correctly restored code word would
      // pass that test too and be reported as miscorrected.
      if (SameSymbols(corrected, *sent)) return TWordOutcome::CorrectedRight;
      return WithCode(kind, [corrected](const auto& code) { return code.IsCodeWord(corrected); })
                 ? TWordOutcome::MiscorrectedToCodeWord
                 : TWordOutcome::MiscorrectedToNonCodeWord;
    // OutcomeOf yields only ErrorFree, Corrected or NotCorrectable, so NotCorrectable is the one
    // case that arrives here. It is returned unchanged, whatever was sent.
    case TWordOutcome::NotDecoded:
    case TWordOutcome::Undetected:
    case TWordOutcome::CorrectedRight:
    case TWordOutcome::MiscorrectedToCodeWord:
    case TWordOutcome::MiscorrectedToNonCodeWord:
    case TWordOutcome::NotCorrectable:
      break;
  }
  return seen;
}

std::u32string_view OutcomeWords(TWordOutcome outcome) noexcept {
  switch (outcome) {
    case TWordOutcome::NotDecoded:
      return {};
    case TWordOutcome::ErrorFree:
      return U"fehlerfrei \u00fcbertragen";
    case TWordOutcome::Undetected:
      return U"unerkannt ver\u00e4ndert";
    case TWordOutcome::Corrected:
      return U"korrigiert";
    case TWordOutcome::CorrectedRight:
      return U"richtig korrigiert";
    // Both kinds of miscorrection share one wording; code that has to tell them apart must look at
    // the outcome itself.
    case TWordOutcome::MiscorrectedToCodeWord:
    case TWordOutcome::MiscorrectedToNonCodeWord:
      return U"falsch korrigiert";
    case TWordOutcome::NotCorrectable:
      return U"nicht korrigierbar";
  }
  return {};
}

std::u32string_view CaseWords(TDecoderCase kase) noexcept {
  switch (kase) {
    case TDecoderCase::NoError:
      return U"kein Fehler erkannt";
    case TDecoderCase::OneErrorAtZero:
      return U"ein Fehler an Stelle 0";
    case TDecoderCase::OneError:
      return U"ein Fehler";
    case TDecoderCase::TwoErrorsA:
      return U"zwei Fehler, Fall A";
    case TDecoderCase::TwoErrorsB:
      return U"zwei Fehler, Fall B";
    case TDecoderCase::TwoErrorsC:
      return U"zwei Fehler, Fall C";
    case TDecoderCase::IncompleteWord:
      return U"unvollst\u00e4ndiges Wort";
  }
  return {};
}

std::u32string_view ReasonWords(TDecodeVerdict verdict) noexcept {
  switch (verdict) {
    case TDecodeVerdict::NoSquareRoot:
      return U"keine Wurzel der Diskriminante";
    case TDecodeVerdict::LocationOutsideWord:
      return U"eine berechnete Stelle liegt au\u00dferhalb des Wortes";
    case TDecodeVerdict::EqualLocations:
      return U"beide berechneten Stellen sind gleich";
    case TDecodeVerdict::Incomplete:
      return U"das Wort ist unvollst\u00e4ndig";
    // These verdicts have no reason to give, so a caller can test for an empty view before adding
    // one to its text.
    case TDecodeVerdict::Clean:
    case TDecodeVerdict::CorrectedOne:
    case TDecodeVerdict::CorrectedTwo:
      return {};
  }
  return {};
}

}  // namespace korvalin
