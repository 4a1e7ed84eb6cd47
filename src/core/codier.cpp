#include "codier.h"

#include <algorithm>
#include <stdexcept>

#include "weighted_sums.h"
#include "word_loops.h"

namespace korvalin {

namespace {

[[noreturn, gnu::cold, gnu::noinline]] void NoQuotient() {
  throw std::logic_error("TRSC: division without a quotient");
}

// A quotient that exists for every argument the code passes: each divisor below is nonzero
// modulo 31 (the exhaustive locator test runs every syndrome combination through them).
inline std::int32_t Quotient(std::int32_t a, std::int32_t b) {
  const std::optional<std::int32_t> c = Divide31(a, b);
  if (!c) [[unlikely]]
    NoQuotient();
  return *c;
}

constexpr std::array<std::int32_t, 4> CheckDivisors = {6, 2, 2, 6};

std::array<std::int32_t, 4> CheckNumerators(const std::array<std::int32_t, 4>& t) {
  return {11 * t[1] + t[3] - 6 * t[0] - 6 * t[2], 5 * t[2] - 6 * t[1] - t[3],
          3 * t[1] + t[3] - 4 * t[2], 3 * t[2] - 2 * t[1] - t[3]};
}

// T0..T3: each data character weighted by its code word position raised to k.
std::array<std::int32_t, 4> DataSums(std::u32string_view data) {
  return detail::WeightedSums<TRSC::DataLength, 4, TRSC::CheckLength>(data.data());
}

}  // namespace

std::int32_t TRSC::SquareRoot31(std::int32_t a) {
  const std::optional<std::int32_t> root = SmallestSquareRoot31(a);
  RootFound = root.has_value();
  return root.value_or(0);
}

std::int32_t TRSC::DataSum(std::uint8_t k, std::u32string_view data) const {
  return DataSums(data)[k];
}

std::int32_t TRSC::CheckSymbol(std::uint8_t k, std::u32string_view data) const {
  const std::array<std::int32_t, 4> numerators = CheckNumerators(DataSums(data));
  return Quotient(Reduce31(numerators[k]), CheckDivisors[k]);
}

std::int32_t TRSC::Syndrome(std::uint8_t k, std::u32string_view word) const {
  return Syndromes(word)[k];
}

TSyndromes TRSC::Syndromes(std::u32string_view word) const {
  return detail::WeightedSums<CodeLength, 4, 0>(word.data());
}

namespace {

// Stores an intermediate value in the trace, only when one is kept.
template <bool Traced>
void Keep(TLocatorTrace* trace, std::optional<std::int32_t> TLocatorTrace::*field,
          std::int32_t value) {
  if constexpr (Traced) trace->*field = value;
}

}  // namespace

template <bool Traced>
TLocatorOutcome TRSC::Locate(const TSyndromes& s, TLocatorTrace* trace) {
  TLocatorOutcome location;
  TErrorPattern& p = location.Pattern;
  const auto [s0, s1, s2, s3] = s;
  if (s0 == 0 && s1 == 0) return location;  // no error seen; S2 and S3 are not looked at
  if (s0 != 0 && s1 == 0 && s2 == 0) {
    location.Case = TDecoderCase::OneErrorAtZero;
    location.Verdict = TDecodeVerdict::CorrectedOne;
    p.Pos1 = 0;
    p.Mag1 = s0;
    p.Kind = 1;
    return location;
  }
  std::int32_t d = 0;
  if (s0 != 0 && s1 != 0) {
    d = Reduce31(s1 * s1 - s0 * s2);
    Keep<Traced>(trace, &TLocatorTrace::D, d);
    if (d == 0) {
      location.Case = TDecoderCase::OneError;
      p.Pos1 = Quotient(s1, s0);
      p.Mag1 = s0;
      if (p.Pos1 < static_cast<std::int32_t>(CodeLength)) {
        p.Kind = 1;
        location.Verdict = TDecodeVerdict::CorrectedOne;
      } else {
        location.Verdict = TDecodeVerdict::LocationOutsideWord;
      }
      return location;
    }
  }
  LocateTwoErrors<Traced>(s, d, location, trace);
  return location;
}

// `d` is D, meaningful in branch A only.
template <bool Traced>
void TRSC::LocateTwoErrors(const TSyndromes& s, std::int32_t d, TLocatorOutcome& location,
                           TLocatorTrace* trace) {
  const auto [s0, s1, s2, s3] = s;
  const auto keep = [trace](std::optional<std::int32_t> TLocatorTrace::*field, std::int32_t value) {
    Keep<Traced>(trace, field, value);
  };
  TErrorPattern& p = location.Pattern;
  std::int32_t root = 0;
  if (s0 != 0 && s1 != 0) {
    location.Case = TDecoderCase::TwoErrorsA;
    const std::int32_t l_dividend = Reduce31(s1 * s2 - s0 * s3);
    const std::int32_t l = Quotient(l_dividend, d);  // the sum of the two positions
    const std::int32_t m_dividend = Reduce31(s3 - s2 * l);
    const std::int32_t m = Quotient(m_dividend, s1);  // minus their product
    const std::int32_t h = Quotient(l, 2);
    keep(&TLocatorTrace::LDividend, l_dividend);
    keep(&TLocatorTrace::L, l);
    keep(&TLocatorTrace::MDividend, m_dividend);
    keep(&TLocatorTrace::M, m);
    keep(&TLocatorTrace::H, h);
    const std::int32_t disc = Reduce31(m + h * h);
    keep(&TLocatorTrace::Disc, disc);
    root = SquareRoot31(disc);
    if (!RootFound) {
      location.Verdict = TDecodeVerdict::NoSquareRoot;
      return;
    }
    p.Pos1 = Reduce31(h + root);
    p.Pos2 = Reduce31(l - p.Pos1);
  } else if (s0 == 0) {
    location.Case = TDecoderCase::TwoErrorsB;
    const std::int32_t dividend = Reduce31(4 * s1 * s3 - 3 * s2 * s2);
    const std::int32_t divisor = Reduce31(4 * s1 * s1);
    const std::int32_t disc = Quotient(dividend, divisor);
    keep(&TLocatorTrace::DiscDividend, dividend);
    keep(&TLocatorTrace::DiscDivisor, divisor);
    keep(&TLocatorTrace::Disc, disc);
    root = SquareRoot31(disc);
    if (!RootFound) {
      location.Verdict = TDecodeVerdict::NoSquareRoot;
      return;
    }
    const std::int32_t centre_divisor = Reduce31(2 * s1);
    const std::int32_t centre = Quotient(s2, centre_divisor);
    const std::int32_t position_sum = Quotient(s2, s1);
    keep(&TLocatorTrace::CentreDivisor, centre_divisor);
    keep(&TLocatorTrace::Centre, centre);
    keep(&TLocatorTrace::PositionSum, position_sum);
    p.Pos1 = Reduce31(centre + root);
    p.Pos2 = Reduce31(position_sum - p.Pos1);
  } else {
    location.Case = TDecoderCase::TwoErrorsC;
    const std::int32_t dividend = Reduce31(s3 * s3);
    const std::int32_t divisor = Reduce31(4 * s2 * s2);
    const std::int32_t quotient = Quotient(dividend, divisor);
    const std::int32_t addend = Quotient(s2, s0);
    keep(&TLocatorTrace::DiscDividend, dividend);
    keep(&TLocatorTrace::DiscDivisor, divisor);
    keep(&TLocatorTrace::DiscQuotient, quotient);
    keep(&TLocatorTrace::DiscAddend, addend);
    const std::int32_t disc = Reduce31(quotient + addend);
    keep(&TLocatorTrace::Disc, disc);
    root = SquareRoot31(disc);
    if (!RootFound) {
      location.Verdict = TDecodeVerdict::NoSquareRoot;
      return;
    }
    const std::int32_t centre_divisor = Reduce31(2 * s2);
    const std::int32_t centre = Quotient(s3, centre_divisor);
    keep(&TLocatorTrace::CentreDivisor, centre_divisor);
    keep(&TLocatorTrace::Centre, centre);
    p.Pos1 = Reduce31(centre + root);
    const std::int32_t product_divisor = Reduce31(s0 * p.Pos1);
    const std::int32_t product_quotient = Quotient(s2, product_divisor);
    keep(&TLocatorTrace::ProductDivisor, product_divisor);
    keep(&TLocatorTrace::ProductQuotient, product_quotient);
    p.Pos2 = Reduce31(0 - product_quotient);
  }
  keep(&TLocatorTrace::Root, root);
  constexpr auto last = static_cast<std::int32_t>(CodeLength) - 1;
  if (p.Pos1 > last || p.Pos2 > last) {
    location.Verdict = TDecodeVerdict::LocationOutsideWord;
    return;
  }
  const std::int32_t mag_dividend = Reduce31(s1 - p.Pos1 * s0);
  const std::int32_t mag_divisor = Reduce31(p.Pos2 - p.Pos1);
  keep(&TLocatorTrace::MagDividend, mag_dividend);
  keep(&TLocatorTrace::MagDivisor, mag_divisor);
  if (p.Pos1 == p.Pos2) {
    // The error values would need a division by zero: no two-error pattern has these syndromes,
    // so the word holds three or more errors and is left as received.
    location.Verdict = TDecodeVerdict::EqualLocations;
    return;
  }
  p.Mag2 = Quotient(mag_dividend, mag_divisor);
  p.Mag1 = Reduce31(s0 - p.Mag2);
  p.Kind = 2;
  location.Verdict = TDecodeVerdict::CorrectedTwo;
}

TLocation TRSC::LocateSyndromes(const TSyndromes& s) {
  TLocation location;
  static_cast<TLocatorOutcome&>(location) = Locate<true>(s, &location.Trace);
  return location;
}

TErrorPattern TRSC::LocateErrors(std::u32string_view word) {
  return LocateErrors(Syndromes(word)).Pattern;
}

TLocatorOutcome TRSC::LocateErrors(const TSyndromes& s) {
  const TLocatorOutcome location = Locate<false>(s, nullptr);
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
    default:
      ++Uncorrectable;
      break;
  }
}

void TRSC::EncodeInto(std::u32string_view data, char32_t* out) const {
  const std::array<std::int32_t, 4> numerators = CheckNumerators(DataSums(data));
  for (std::size_t k = 0; k < 4; ++k) {
    out[k] = CharOf(static_cast<std::uint8_t>(Quotient(Reduce31(numerators[k]), CheckDivisors[k])));
  }
  std::copy_n(data.data(), DataLength, out + CheckLength);
}

TEncodeTrace TRSC::TraceEncode(std::u32string_view data) const {
  detail::RequireLength("TRSC::TraceEncode", DataLength, data.size());
  TEncodeTrace trace;
  trace.SumCount = 4;
  trace.WeightedSums = detail::UnreducedWeightedSums<DataLength, 4, CheckLength>(data.data());
  trace.DataSums = DataSums(data);
  trace.Numerators = CheckNumerators(trace.DataSums);
  trace.Divisors = CheckDivisors;
  for (std::size_t k = 0; k < 4; ++k) {
    trace.ReducedNumerators[k] = Reduce31(trace.Numerators[k]);
    trace.CheckSymbols[k] =
        static_cast<TSymbol>(Quotient(trace.ReducedNumerators[k], trace.Divisors[k]));
  }
  trace.CodeWord = Encode(data);
  return trace;
}

TDecodeTrace TRSC::TraceDecode(std::u32string_view word) const {
  TDecodeTrace trace = detail::TraceWord(*this, "TRSC::TraceDecode", word);
  trace.WeightedSums = detail::UnreducedWeightedSums<CodeLength, 4, 0>(word.data());
  TRSC scratch = *this;
  trace.Locator = scratch.LocateSyndromes(Syndromes(word)).Trace;
  return trace;
}

TWordReport TRSC::DecodeInto(std::u32string_view word, char32_t* out) {
  const TSyndromes s = Syndromes(word);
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
  if (p.Kind == 0) return report;

  const auto correct = [&](std::int32_t pos, std::int32_t mag) {
    const auto at = static_cast<std::size_t>(pos);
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
  detail::DecodeWords(*this, code_text, out, reports);
}

TWordReport TRSC::DecodeIncomplete(std::u32string_view piece, std::u32string& out) {
  const TWordReport report = detail::PassIncomplete<TRSC>(piece, out);
  Count(report.Verdict);
  return report;
}

}  // namespace korvalin
