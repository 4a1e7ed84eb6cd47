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

TLocation TRSC::LocateSyndromes(const TSyndromes& s) {
  TLocation location;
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
  if (s0 != 0 && s1 != 0) {
    location.Trace.D = Reduce31(s1 * s1 - s0 * s2);
    if (location.Trace.D == 0) {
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
  LocateTwoErrors(s, location);
  return location;
}

void TRSC::LocateTwoErrors(const TSyndromes& s, TLocation& location) {
  const auto [s0, s1, s2, s3] = s;
  TLocatorTrace& t = location.Trace;
  TErrorPattern& p = location.Pattern;
  if (s0 != 0 && s1 != 0) {
    location.Case = TDecoderCase::TwoErrorsA;
    t.L = Quotient(Reduce31(s1 * s2 - s0 * s3), t.D);  // the sum of the two positions
    t.M = Quotient(Reduce31(s3 - s2 * t.L), s1);       // minus their product
    t.H = Quotient(t.L, 2);
    t.Disc = Reduce31(t.M + t.H * t.H);
    t.Root = SquareRoot31(t.Disc);
    if (!RootFound) {
      t.Root = -1;
      location.Verdict = TDecodeVerdict::NoSquareRoot;
      return;
    }
    p.Pos1 = Reduce31(t.H + t.Root);
    p.Pos2 = Reduce31(t.L - p.Pos1);
  } else if (s0 == 0) {
    location.Case = TDecoderCase::TwoErrorsB;
    t.Disc = Quotient(Reduce31(4 * s1 * s3 - 3 * s2 * s2), Reduce31(4 * s1 * s1));
    t.Root = SquareRoot31(t.Disc);
    if (!RootFound) {
      t.Root = -1;
      location.Verdict = TDecodeVerdict::NoSquareRoot;
      return;
    }
    p.Pos1 = Reduce31(Quotient(s2, Reduce31(2 * s1)) + t.Root);
    p.Pos2 = Reduce31(Quotient(s2, s1) - p.Pos1);
  } else {
    location.Case = TDecoderCase::TwoErrorsC;
    t.Disc = Reduce31(Quotient(Reduce31(s3 * s3), Reduce31(4 * s2 * s2)) + Quotient(s2, s0));
    t.Root = SquareRoot31(t.Disc);
    if (!RootFound) {
      t.Root = -1;
      location.Verdict = TDecodeVerdict::NoSquareRoot;
      return;
    }
    p.Pos1 = Reduce31(Quotient(s3, Reduce31(2 * s2)) + t.Root);
    p.Pos2 = Reduce31(0 - Quotient(s2, Reduce31(s0 * p.Pos1)));
  }
  constexpr auto last = static_cast<std::int32_t>(CodeLength) - 1;
  if (p.Pos1 > last || p.Pos2 > last) {
    location.Verdict = TDecodeVerdict::LocationOutsideWord;
    return;
  }
  if (p.Pos1 == p.Pos2) {
    // The error values would need a division by zero: no two-error pattern has these syndromes,
    // so the word holds three or more errors and is left as received.
    location.Verdict = TDecodeVerdict::EqualLocations;
    return;
  }
  p.Mag2 = Quotient(Reduce31(s1 - p.Pos1 * s0), Reduce31(p.Pos2 - p.Pos1));
  p.Mag1 = Reduce31(s0 - p.Mag2);
  p.Kind = 2;
  location.Verdict = TDecodeVerdict::CorrectedTwo;
}

TErrorPattern TRSC::LocateErrors(std::u32string_view word) {
  return LocateErrors(Syndromes(word)).Pattern;
}

TLocation TRSC::LocateErrors(const TSyndromes& s) {
  TLocation location = LocateSyndromes(s);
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

TWordReport TRSC::DecodeInto(std::u32string_view word, char32_t* out) {
  const TSyndromes s = Syndromes(word);
  std::copy_n(word.data() + CheckLength, DataLength, out);
  TWordReport report;
  for (std::size_t k = 0; k < 4; ++k)
    report.Syndromes[k] = static_cast<TSymbol>(s[k]);
  report.SyndromeCount = 4;
  if (s[0] == 0 && s[1] == 0) return report;  // the common error-free word: nothing more to do

  const TLocation location = LocateErrors(s);  // counts a word that is not correctable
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
