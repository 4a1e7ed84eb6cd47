/*
 * Encodes and decodes 12-character words with arithmetic modulo 31. Encoding turns weighted sums
 * of the data into four check characters; decoding forms four syndromes, solves them for one or
 * two error positions and values, and subtracts those values from the received characters. Locate
 * makes that decision without counting: LocateErrors counts a word it gives up on and DecodeInto a
 * corrected one, so a word enters at most one counter. One locator template serves both the traced
 * and the untraced run.
 */
#include "codier.h"

#include <algorithm>
#include <stdexcept>

#include "check_rules.h"
#include "weighted_sums.h"
#include "word_loops.h"

namespace korvalin {

namespace {

// Out of line and cold, so that Quotient, inlined into the locator, carries only a test and a
// call.
[[noreturn, gnu::cold, gnu::noinline]] void NoQuotient() {
  throw std::logic_error("TRSC: division without a quotient");
}

// A quotient that exists for every argument the code passes: each divisor below is nonzero
// modulo 31 (the exhaustive locator test runs every syndrome combination through them).
inline TQuotient Quotient(std::int32_t a, std::int32_t b) {
  const std::optional<TQuotient> c = QuotientOf(a, b);
  if (!c) [[unlikely]]
    NoQuotient();
  return *c;
}

// T0..T3: each data character weighted by its code word position raised to k.
std::array<std::int32_t, 4> DataSums(std::u32string_view data) {
  // WeightedSums gets a bare pointer and a fixed count, so the data must hold 8 characters. The
  // offset CheckLength gives d1 the weight 4^k and d8 the weight 11^k.
  return detail::WeightedSums<TRSC::DataLength, 4, TRSC::CheckLength>(data.data());
}

}  // namespace

// Returns 0 both for a = 0, whose root is 0, and for a value without a root, such as 3; only
// RootFound tells them apart, until the next call overwrites it.
std::int32_t TRSC::SquareRoot31(std::int32_t a) {
  const std::optional<std::int32_t> root = SmallestSquareRoot31(a);
  RootFound = root.has_value();
  return root.value_or(0);
}

std::int32_t TRSC::DataSum(std::uint8_t k, std::u32string_view data) const {
  return DataSums(data)[k];
}

// Solves for all four symbols and picks one, because the parity relations fix them only together.
// Data symbols 1, 0, 0, 0, 0, 0, 0, 0 give the checks 1, 27, 6, 27: with the 1 at position 4 the
// plain sum is 62 and the sum weighted by position 124, both 0 modulo 31.
std::int32_t TRSC::CheckSymbol(std::uint8_t k, std::u32string_view data) const {
  return CheckSymbols<DoubleErrorCheckRules>(DataSums(data))[k];
}

std::int32_t TRSC::Syndrome(std::uint8_t k, std::u32string_view word) const {
  return Syndromes(word)[k];
}

TSyndromes TRSC::Syndromes(std::u32string_view word) const {
  return detail::WeightedSums<CodeLength, 4, 0>(word.data());
}

// Tests all four syndromes, while the locator takes S0 = S1 = 0 as free of errors. A word can
// therefore decode as Clean and still not be a code word.
bool TRSC::IsCodeWord(std::u32string_view word) const {
  detail::RequireLength("TRSC::IsCodeWord", CodeLength, word.size());
  return Syndromes(word) == TSyndromes{};
}

namespace {

// Stores an intermediate value in the trace, only when one is kept.
template <bool Traced, class T>
void Keep(TLocatorTrace* trace, std::optional<T> TLocatorTrace::*field, const T& value) {
  // Without Traced the store is not compiled, so trace may be null.
  if constexpr (Traced) trace->*field = value;
}

}  // namespace

template <bool Traced>
TLocatorOutcome TRSC::Locate(const TSyndromes& s, TLocatorTrace* trace) {
  TLocatorOutcome location;
  TErrorPattern& p = location.Pattern;
  const auto [s0, s1, s2, s3] = s;
  // Two wrong characters cannot make both sums 0, since their positions differ. It takes at least
  // three, such as the values 1, 29, 1 at positions 0, 1, 2, which leave S2 = 2.
  if (s0 == 0 && s1 == 0) return location;  // no error seen; S2 and S3 are not looked at
  // At position 0 the powers j^k with k > 0 are 0, so an error there shows in S0 alone. It needs
  // its own case because the test of D below requires a nonzero S1.
  if (s0 != 0 && s1 == 0 && s2 == 0) {
    location.Case = TDecoderCase::OneErrorAtZero;
    location.Verdict = TDecodeVerdict::CorrectedOne;
    p.Pos1 = 0;
    p.Mag1 = s0;
    p.Kind = 1;
    return location;
  }
  TReduction d;
  if (s0 != 0 && s1 != 0) {
    // D is 0 for one error and -Mag1 * Mag2 * (Pos1 - Pos2)^2, never 0 modulo 31, for two. The
    // value 3 at position 5 gives S0 = 3, S1 = 15, S2 = 13, so D = 225 - 39 = 6 * 31, and S1 / S0
    // = 5.
    d = ReductionOf(s1 * s1 - s0 * s2);
    Keep<Traced>(trace, &TLocatorTrace::D, d);
    if (d.Value == 0) {
      location.Case = TDecoderCase::OneError;
      const TQuotient position = Quotient(s1, s0);
      Keep<Traced>(trace, &TLocatorTrace::OnePosition, position);
      p.Pos1 = position.Quotient;
      p.Mag1 = s0;
      // The quotient can be up to 30 but the word ends at position 11. Outside it Pos1 stays set
      // for the report, while Kind 0 prevents a correction.
      if (p.Pos1 < static_cast<std::int32_t>(CodeLength)) {
        p.Kind = 1;
        location.Verdict = TDecodeVerdict::CorrectedOne;
      } else {
        location.Verdict = TDecodeVerdict::LocationOutsideWord;
      }
      return location;
    }
  }
  LocateTwoErrors<Traced>(s, d.Value, location, trace);
  return location;
}

// `d` is D, meaningful in branch A only.
template <bool Traced>
void TRSC::LocateTwoErrors(const TSyndromes& s, std::int32_t d, TLocatorOutcome& location,
                           TLocatorTrace* trace) {
  // The two positions solve a quadratic: half their sum, plus or minus a square root. The branches
  // differ in which syndromes they may divide by: A has S0, S1 and D nonzero, B has S0 = 0 and S1
  // nonzero, C has S1 = 0 and both S0 and S2 nonzero.
  const auto [s0, s1, s2, s3] = s;
  const auto keep = [trace](auto TLocatorTrace::*field, const auto& value) {
    Keep<Traced>(trace, field, value);
  };
  // The square root of the discriminant; false when there is none.
  const auto find_root = [&](const TReduction& disc, std::int32_t& root) {
    keep(&TLocatorTrace::Disc, disc);
    if constexpr (Traced) trace->RootSearch = SquareRootSearch(disc.Value);
    root = SquareRoot31(disc.Value);
    // Without a root the quadratic has no solution modulo 31, so no pair of positions explains the
    // syndromes.
    if (!RootFound) {
      location.Verdict = TDecodeVerdict::NoSquareRoot;
      return false;
    }
    keep(&TLocatorTrace::Root, root);
    return true;
  };
  std::int32_t root = 0;
  TReduction pos1;
  TReduction pos2;
  if (s0 != 0 && s1 != 0) {
    location.Case = TDecoderCase::TwoErrorsA;
    // The value 1 at positions 2 and 5 gives the syndromes 2, 7, 29, 9 and d = 22. Modulo 31, l =
    // 30 / 22 = 7, m = 23 / 7 = 21 (that is, -10), h = 7 / 2 = 19, the discriminant is 10 and its
    // root 14, so the positions are 19 + 14 = 2 and 7 - 2 = 5. The other root, 17, would only swap
    // them.
    const TReduction l_dividend = ReductionOf(s1 * s2 - s0 * s3);
    const TQuotient l = Quotient(l_dividend.Value, d);  // the sum of the two positions
    const TReduction m_dividend = ReductionOf(s3 - s2 * l.Quotient);
    const TQuotient m = Quotient(m_dividend.Value, s1);  // minus their product
    const TQuotient h = Quotient(l.Quotient, 2);
    keep(&TLocatorTrace::LDividend, l_dividend);
    keep(&TLocatorTrace::L, l);
    keep(&TLocatorTrace::MDividend, m_dividend);
    keep(&TLocatorTrace::M, m);
    keep(&TLocatorTrace::H, h);
    if (!find_root(ReductionOf(m.Quotient + h.Quotient * h.Quotient), root)) return;
    pos1 = ReductionOf(h.Quotient + root);
    pos2 = ReductionOf(l.Quotient - pos1.Value);
  } else if (s0 == 0) {
    location.Case = TDecoderCase::TwoErrorsB;
    // Here the two error values cancel. The values 1 at position 3 and 30 at position 1 give the
    // syndromes 0, 2, 8, 26: the discriminant is 16 / 16 = 1, the centre 8 / 4 = 2, and the
    // positions are 2 + 1 = 3 and 4 - 3 = 1.
    const TReduction dividend = ReductionOf(4 * s1 * s3 - 3 * s2 * s2);
    const TReduction divisor = ReductionOf(4 * s1 * s1);
    const TQuotient disc = Quotient(dividend.Value, divisor.Value);
    keep(&TLocatorTrace::DiscDividend, dividend);
    keep(&TLocatorTrace::DiscDivisor, divisor);
    keep(&TLocatorTrace::DiscQuotient, disc);
    if (!find_root(ReductionOf(disc.Quotient), root)) return;
    const TReduction centre_divisor = ReductionOf(2 * s1);
    const TQuotient centre = Quotient(s2, centre_divisor.Value);
    const TQuotient position_sum = Quotient(s2, s1);
    keep(&TLocatorTrace::CentreDivisor, centre_divisor);
    keep(&TLocatorTrace::Centre, centre);
    keep(&TLocatorTrace::PositionSum, position_sum);
    pos1 = ReductionOf(centre.Quotient + root);
    pos2 = ReductionOf(position_sum.Quotient - pos1.Value);
  } else {
    location.Case = TDecoderCase::TwoErrorsC;
    // With S1 = 0 the sum of the positions is S3 / S2 and their product -S2 / S0, so the
    // discriminant is the squared centre minus that product.
    const TReduction dividend = ReductionOf(s3 * s3);
    const TReduction divisor = ReductionOf(4 * s2 * s2);
    const TQuotient quotient = Quotient(dividend.Value, divisor.Value);
    const TQuotient addend = Quotient(s2, s0);
    keep(&TLocatorTrace::DiscDividend, dividend);
    keep(&TLocatorTrace::DiscDivisor, divisor);
    keep(&TLocatorTrace::DiscQuotient, quotient);
    keep(&TLocatorTrace::DiscAddend, addend);
    if (!find_root(ReductionOf(quotient.Quotient + addend.Quotient), root)) return;
    const TReduction centre_divisor = ReductionOf(2 * s2);
    const TQuotient centre = Quotient(s3, centre_divisor.Value);
    keep(&TLocatorTrace::CentreDivisor, centre_divisor);
    keep(&TLocatorTrace::Centre, centre);
    pos1 = ReductionOf(centre.Quotient + root);
    // pos1 cannot be 0 here: the product of the positions is nonzero because S2 is, so the
    // division exists.
    const TReduction product_divisor = ReductionOf(s0 * pos1.Value);
    const TQuotient product_quotient = Quotient(s2, product_divisor.Value);
    keep(&TLocatorTrace::ProductDivisor, product_divisor);
    keep(&TLocatorTrace::ProductQuotient, product_quotient);
    pos2 = ReductionOf(0 - product_quotient.Quotient);
  }
  keep(&TLocatorTrace::Pos1, pos1);
  keep(&TLocatorTrace::Pos2, pos2);
  TErrorPattern& p = location.Pattern;
  p.Pos1 = pos1.Value;
  p.Pos2 = pos2.Value;
  constexpr auto last = static_cast<std::int32_t>(CodeLength) - 1;
  if (p.Pos1 > last || p.Pos2 > last) {
    location.Verdict = TDecodeVerdict::LocationOutsideWord;
    return;
  }
  // Subtracting Pos1 * S0 from S1 removes the first error and leaves Mag2 * (Pos2 - Pos1). For
  // positions 2 and 5 above: 7 - 2 * 2 = 3, divided by 3, gives Mag2 = 1, and Mag1 = 2 - 1 = 1.
  const TReduction mag_dividend = ReductionOf(s1 - p.Pos1 * s0);
  const TReduction mag_divisor = ReductionOf(p.Pos2 - p.Pos1);
  keep(&TLocatorTrace::MagDividend, mag_dividend);
  keep(&TLocatorTrace::MagDivisor, mag_divisor);
  if (p.Pos1 == p.Pos2) {
    // The error values would need a division by zero: no two-error pattern has these syndromes,
    // so the word holds three or more errors and is left as received.
    location.Verdict = TDecodeVerdict::EqualLocations;
    return;
  }
  const TQuotient mag2 = Quotient(mag_dividend.Value, mag_divisor.Value);
  const TReduction mag1 = ReductionOf(s0 - mag2.Quotient);
  keep(&TLocatorTrace::Mag2, mag2);
  keep(&TLocatorTrace::Mag1, mag1);
  p.Mag2 = mag2.Quotient;
  p.Mag1 = mag1.Value;
  p.Kind = 2;
  location.Verdict = TDecodeVerdict::CorrectedTwo;
}

TLocation TRSC::LocateSyndromes(const TSyndromes& s) {
  TLocation location;
  // Assigns only the base part, so the trace that Locate has just filled in the same object
  // survives.
  static_cast<TLocatorOutcome&>(location) = Locate<true>(s, &location.Trace);
  return location;
}

TErrorPattern TRSC::LocateErrors(std::u32string_view word) {
  return LocateErrors(Syndromes(word)).Pattern;
}

TLocatorOutcome TRSC::LocateErrors(const TSyndromes& s) {
  const TLocatorOutcome location = Locate<false>(s, nullptr);
  // Corrections are left to DecodeInto, so a caller that only locates does not raise their
  // counters.
  if (location.Pattern.Kind == 0 && location.Verdict != TDecodeVerdict::Clean)
    Count(location.Verdict);
  return location;
}

void TRSC::Count(TDecodeVerdict verdict) noexcept {
  switch (verdict) {
    case TDecodeVerdict::Clean:
      break;
    case TDecodeVerdict::CorrectedOne:
      ++SingleCorrections;
      break;
    case TDecodeVerdict::CorrectedTwo:
      ++DoubleCorrections;
      break;
    case TDecodeVerdict::NoSquareRoot:
    case TDecodeVerdict::LocationOutsideWord:
    case TDecodeVerdict::EqualLocations:
    case TDecodeVerdict::Incomplete:
      ++Uncorrectable;
      break;
  }
}

void TRSC::EncodeInto(std::u32string_view data, char32_t* out) const {
  const std::array<std::int32_t, 4> checks = CheckSymbols<DoubleErrorCheckRules>(DataSums(data));
  for (std::size_t k = 0; k < CheckLength; ++k)
    out[k] = CharOf(static_cast<std::uint8_t>(checks[k]));
  std::copy_n(data.data(), DataLength, out + CheckLength);
}

TEncodeTrace TRSC::TraceEncode(std::u32string_view data) const {
  detail::RequireLength("TRSC::TraceEncode", DataLength, data.size());
  return detail::TraceCheckSymbols<DoubleErrorCheckRules, DataLength, CheckLength>(data,
                                                                                   Encode(data));
}

TDecodeTrace TRSC::TraceDecode(std::u32string_view word) const {
  TDecodeTrace trace = detail::TraceWord(*this, "TRSC::TraceDecode", word);
  trace.Syndromes = detail::TraceWeightedSums<CodeLength, 4, 0>(word.data());
  // The locator sets RootFound, which this const method must leave alone.
  TRSC scratch = *this;
  trace.Locator = scratch.LocateSyndromes(Syndromes(word)).Trace;
  return trace;
}

TWordReport TRSC::DecodeInto(std::u32string_view word, char32_t* out) {
  return DecodeInto(word, Syndromes(word), out);
}

TWordReport TRSC::DecodeInto(std::u32string_view word, const TSyndromes& s, char32_t* out) {
  // Copied first, so that each early return below leaves the received data in out.
  std::copy_n(word.data() + CheckLength, DataLength, out);
  TWordReport report;
  for (std::size_t k = 0; k < 4; ++k)
    report.Syndromes[k] = static_cast<TSymbol>(s[k]);
  report.SyndromeCount = 4;
  if (s[0] == 0 && s[1] == 0) return report;  // the common error-free word: nothing more to do

  const TLocatorOutcome location = LocateErrors(s);  // counts a word that is not correctable
  const TErrorPattern& p = location.Pattern;
  report.Case = location.Case;
  report.Verdict = location.Verdict;
  const bool located = location.Verdict != TDecodeVerdict::NoSquareRoot;
  const bool two =
      location.Case != TDecoderCase::OneError && location.Case != TDecoderCase::OneErrorAtZero;
  report.LocatedCount = located ? (two ? 2 : 1) : 0;
  report.Located[0] = {static_cast<TPosition>(p.Pos1), static_cast<TErrorValue>(p.Mag1)};
  report.Located[1] = {static_cast<TPosition>(p.Pos2), static_cast<TErrorValue>(p.Mag2)};
  // LocateErrors has already counted this word; going on to Count would count it twice.
  if (p.Kind == 0) return report;

  const auto correct = [&](std::int32_t pos, std::int32_t mag) {
    const auto at = static_cast<std::size_t>(pos);
    // Mag is received minus sent, hence the minus sign. Position 5 corrects out[1]; positions 0..3
    // are check characters, absent from the output, yet the word still counts as corrected.
    if (at >= CheckLength) out[at - CheckLength] = AddToSymbol(word[at], -mag);
  };
  correct(p.Pos1, p.Mag1);
  if (p.Kind == 2) correct(p.Pos2, p.Mag2);
  Count(report.Verdict);
  return report;
}

std::u32string TRSC::Encode(std::u32string_view data) const {
  return detail::EncodeWord(*this, "TRSC::Encode", data);
}

std::u32string TRSC::Decode(std::u32string_view word) {
  return detail::DecodeWord(*this, "TRSC::Decode", word);
}

TDecodeCounts TRSC::Counts() const noexcept {
  return {SingleCorrections, DoubleCorrections, Uncorrectable};
}

void TRSC::ResetCounters() noexcept {
  SingleCorrections = 0;
  DoubleCorrections = 0;
  Uncorrectable = 0;
}

void TRSC::EncodeText(std::u32string_view data, std::u32string& out) const {
  detail::EncodeWords(*this, data, out);
}

void TRSC::DecodeText(std::u32string_view code_text, std::u32string& out,
                      std::vector<TWordReport>* reports) {
  detail::ScreenAndDecodeWords(*this, code_text, out, reports);
}

void TRSC::DecodeTextWordByWord(std::u32string_view code_text, std::u32string& out,
                                std::vector<TWordReport>* reports) {
  detail::DecodeWords(*this, code_text, out, reports);
}

TWordReport TRSC::DecodeIncomplete(std::u32string_view piece, std::u32string& out) {
  const TWordReport report = detail::PassIncomplete<TRSC>(piece, out);
  // Count is private, so the verdict of the free helper has to be counted here.
  Count(report.Verdict);
  return report;
}

}  // namespace korvalin
