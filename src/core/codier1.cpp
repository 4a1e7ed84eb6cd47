/*
 * Encodes and decodes 6-character words with arithmetic modulo 31, using two check characters and
 * two syndromes. S0 gives the value of a single error and S1 / S0 its position, so no square root
 * or case split is needed. LocateError counts a word whose position falls outside it, DecodeInto
 * counts a corrected one, and a word thus enters at most one counter. The bulk, single-word and
 * incomplete-piece entry points hand their loops and copying to shared helpers.
 */
#include "codier1.h"

#include <algorithm>

#include "check_rules.h"
#include "weighted_sums.h"
#include "word_loops.h"

namespace korvalin {

namespace {

TSyndromes1 SyndromesOf(std::u32string_view word) {
  return detail::WeightedSums<TRSC1::CodeLength, 2, 0>(word.data());
}

// DataSum(0) and DataSum(1): each data character weighted by 1 and by its code word position.
std::array<std::int32_t, 2> DataSums(std::u32string_view data) {
  return detail::WeightedSums<TRSC1::DataLength, 2, TRSC1::CheckLength>(data.data());
}

}  // namespace

std::int32_t TRSC1::DataSum(std::uint8_t k, std::u32string_view data) const {
  return DataSums(data)[k];
}

// The relations are c0 + c1 + T0 = 0 and c1 + T1 = 0, with T0 and T1 the two data sums. Data
// symbols 1, 0, 0, 0 give T0 = 1 and T1 = 2, so c1 = -2 = 29 and c0 = 1 modulo 31.
std::int32_t TRSC1::CheckSymbol(std::uint8_t k, std::u32string_view data) const {
  return CheckSymbols<SingleErrorCheckRules>(DataSums(data))[k];
}

std::int32_t TRSC1::Syndrome(std::uint8_t k, std::u32string_view word) const {
  // Any nonzero k selects S1, so the index stays in range; DataSum and CheckSymbol index with k
  // directly.
  return SyndromesOf(word)[k == 0 ? 0 : 1];
}

// Requires S1 = 0 as well, while the decoder takes S0 = 0 alone as free of errors. A word with S0
// = 0 and S1 = 2 decodes as Clean but is not a code word.
bool TRSC1::IsCodeWord(std::u32string_view word) const {
  detail::RequireLength("TRSC1::IsCodeWord", CodeLength, word.size());
  return SyndromesOf(word) == TSyndromes1{};
}

TSingleError TRSC1::LocateError(std::u32string_view word) {
  const TSyndromes1 s = SyndromesOf(word);
  return LocateError(s[0], s[1]);
}

// The value 3 at position 4 gives S0 = 3, S1 = 12 and the position 12 / 3 = 4. The value 1 at both
// 2 and 5 gives S0 = 2, S1 = 7 and 7 / 2 = 19 modulo 31, beyond position 5, so the word is counted
// as not correctable. Pos and Mag are filled in even then, because DecodeInto reports them.
TSingleError TRSC1::LocateError(std::int32_t s0, std::int32_t s1) {
  TSingleError error;
  if (s0 == 0) return error;  // seen as free of errors, whatever S1 is
  error.Mag = s0;
  error.Pos = *Divide31(s1, s0);  // s0 is nonzero and s1 reduced: the quotient exists
  error.Found = error.Pos < static_cast<std::int32_t>(CodeLength);
  if (!error.Found) Count(TDecodeVerdict::LocationOutsideWord);
  return error;
}

void TRSC1::Count(TDecodeVerdict verdict) noexcept {
  switch (verdict) {
    case TDecodeVerdict::Clean:
      break;
    case TDecodeVerdict::CorrectedOne:
      ++SingleCorrections;
      break;
    case TDecodeVerdict::CorrectedTwo:  // the single-error code never corrects two
    case TDecodeVerdict::NoSquareRoot:
    case TDecodeVerdict::LocationOutsideWord:
    case TDecodeVerdict::EqualLocations:
    case TDecodeVerdict::Incomplete:
      ++Uncorrectable;
      break;
  }
}

void TRSC1::EncodeInto(std::u32string_view data, char32_t* out) const {
  const std::array<std::int32_t, 2> checks = CheckSymbols<SingleErrorCheckRules>(DataSums(data));
  out[0] = CharOf(static_cast<std::uint8_t>(checks[0]));
  out[1] = CharOf(static_cast<std::uint8_t>(checks[1]));
  std::copy_n(data.data(), DataLength, out + CheckLength);
}

TEncodeTrace TRSC1::TraceEncode(std::u32string_view data) const {
  detail::RequireLength("TRSC1::TraceEncode", DataLength, data.size());
  return detail::TraceCheckSymbols<SingleErrorCheckRules, DataLength, CheckLength>(data,
                                                                                   Encode(data));
}

TDecodeTrace TRSC1::TraceDecode(std::u32string_view word) const {
  TDecodeTrace trace = detail::TraceWord(*this, "TRSC1::TraceDecode", word);
  trace.Syndromes = detail::TraceWeightedSums<CodeLength, 2, 0>(word.data());
  const TWordReport& report = trace.Report;
  // The case is OneError whenever S0 is nonzero, also for a position outside the word, so this
  // quotient exists and the trace shows the rejected position too.
  if (report.Case == TDecoderCase::OneError) {
    trace.Locator.OnePosition = QuotientOf(report.Syndromes[1], report.Syndromes[0]);
  }
  return trace;
}

TWordReport TRSC1::DecodeInto(std::u32string_view word, char32_t* out) {
  return DecodeInto(word, SyndromesOf(word), out);
}

TWordReport TRSC1::DecodeInto(std::u32string_view word, const TSyndromes1& s, char32_t* out) {
  TWordReport report;
  report.Syndromes = {static_cast<TSymbol>(s[0]), static_cast<TSymbol>(s[1]), 0, 0};
  report.SyndromeCount = 2;
  // Done before the locator's result is known, so the received data stands in out on each early
  // return.
  std::copy_n(word.data() + CheckLength, DataLength, out);
  const TSingleError error = LocateError(s[0], s[1]);
  if (s[0] == 0) return report;  // Case NoError, Verdict Clean
  report.Case = TDecoderCase::OneError;
  report.Located[0] = {static_cast<TPosition>(error.Pos), static_cast<TErrorValue>(error.Mag)};
  report.LocatedCount = 1;
  if (!error.Found) {
    report.Verdict = TDecodeVerdict::LocationOutsideWord;  // counted by the locator
    return report;
  }
  report.Verdict = TDecodeVerdict::CorrectedOne;
  // Only the success is counted here; a failed location has returned above with its count already
  // made.
  Count(report.Verdict);
  const auto pos = static_cast<std::size_t>(error.Pos);
  // An error at position 0 or 1 hits a check character and changes nothing in the output, though
  // it counts as corrected. Position 4 corrects out[2], subtracting Mag because it is received
  // minus sent.
  if (pos >= CheckLength) out[pos - CheckLength] = AddToSymbol(word[pos], -error.Mag);
  return report;
}

std::u32string TRSC1::Encode(std::u32string_view data) const {
  return detail::EncodeWord(*this, "TRSC1::Encode", data);
}

std::u32string TRSC1::Decode(std::u32string_view word) {
  return detail::DecodeWord(*this, "TRSC1::Decode", word);
}

TDecodeCounts TRSC1::Counts() const noexcept {
  return {SingleCorrections, 0, Uncorrectable};
}

void TRSC1::ResetCounters() noexcept {
  SingleCorrections = 0;
  Uncorrectable = 0;
}

void TRSC1::EncodeText(std::u32string_view data, std::u32string& out) const {
  detail::EncodeWords(*this, data, out);
}

void TRSC1::DecodeText(std::u32string_view code_text, std::u32string& out,
                       std::vector<TWordReport>* reports) {
  detail::ScreenAndDecodeWords(*this, code_text, out, reports);
}

void TRSC1::DecodeTextWordByWord(std::u32string_view code_text, std::u32string& out,
                                 std::vector<TWordReport>* reports) {
  detail::DecodeWords(*this, code_text, out, reports);
}

TWordReport TRSC1::DecodeIncomplete(std::u32string_view piece, std::u32string& out) {
  const TWordReport report = detail::PassIncomplete<TRSC1>(piece, out);
  // The helper cannot reach the private counters, so its verdict is counted here.
  Count(report.Verdict);
  return report;
}

}  // namespace korvalin
