// Fuzzes both codes word by word: the input is read as code points (see fuzz_input.h), cut into
// code words of 6 and of 12 characters, decoded one by one, in bulk on the screening path and on
// the word-by-word path (which must agree character for character, counter for counter and
// report for report), and cut into data words
// of 4 and 8 characters that are encoded and decoded back. Then the same words are received by
// a run of the pipeline, and the Rechenweg, the repair marks and the descriptions of every word
// are checked (view_checks.h), also after the code for the next run is switched.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bulk_syndromes.h"
#include "codier.h"
#include "codier1.h"
#include "fuzz_input.h"
#include "pipeline.h"
#include "view_checks.h"
#include "walkthrough.h"
#include "word_report.h"

namespace korvalin::fuzz {
namespace {

// SingleCorrections, DoubleCorrections, Uncorrectable; the single-error code has no second.
using TCounters = std::array<std::int32_t, 3>;

TCounters CountersOf(const TRSC1& code) {
  return {code.SingleCorrections, 0, code.Uncorrectable};
}
TCounters CountersOf(const TRSC& code) {
  return {code.SingleCorrections, code.DoubleCorrections, code.Uncorrectable};
}

std::int32_t Sum(const TCounters& c) {
  return c[0] + c[1] + c[2];
}

// Decode must refuse a word of any other length, and count nothing for it.
template <class Code>
void CheckWrongLengthIsRefused(Code& code, std::u32string_view word) {
  const TCounters before = CountersOf(code);
  bool refused = false;
  try {
    code.Decode(word);
  } catch (const std::invalid_argument&) {
    refused = true;
  }
  CHECK(refused);
  CHECK(CountersOf(code) == before);
}

// The report of one word against the word, what Decode returned, and how the counters moved.
template <class Code>
void CheckReport(const TWordReport& report, std::u32string_view word, std::u32string_view out,
                 const TCounters& moved) {
  constexpr std::size_t n = Code::CodeLength;
  constexpr std::size_t r = Code::CheckLength;
  CHECK(report.SyndromeCount == r);
  for (std::size_t k = 0; k < r; ++k)
    CHECK(report.Syndromes[k] == ParitySum(word, static_cast<int>(k)));
  CHECK(report.Case != TDecoderCase::IncompleteWord);
  CHECK(report.Verdict != TDecodeVerdict::Incomplete);

  switch (report.Verdict) {
    case TDecodeVerdict::Clean:
      CHECK((moved == TCounters{0, 0, 0}));
      // Nothing is seen when the leading parity sums are 0.
      CHECK(report.Syndromes[0] == 0);
      if (r == 4) CHECK(report.Syndromes[1] == 0);
      break;
    case TDecodeVerdict::CorrectedOne:
      CHECK((moved == TCounters{1, 0, 0}));
      CHECK(report.LocatedCount == 1);
      break;
    case TDecodeVerdict::CorrectedTwo:
      CHECK((moved == TCounters{0, 1, 0}));
      CHECK(report.LocatedCount == 2);
      CHECK(report.Located[0].Pos != report.Located[1].Pos);
      break;
    case TDecodeVerdict::NoSquareRoot:
    case TDecodeVerdict::LocationOutsideWord:
    case TDecodeVerdict::EqualLocations:
    case TDecodeVerdict::Incomplete:
      CHECK(report.CountedUncorrectable());
      CHECK((moved == TCounters{0, 0, 1}));
      break;
  }

  // The output is the received data with exactly the reported corrections applied.
  std::u32string corrected(word);
  if (report.Corrected()) {
    for (std::size_t i = 0; i < report.LocatedCount; ++i) {
      const TLocatedError& e = report.Located[i];
      CHECK(e.Pos < n);
      CHECK(e.Mag != 0 && e.Mag < FieldOrder);
      corrected[e.Pos] = AddToSymbol(word[e.Pos], -e.Mag);
    }
    // A correction makes the parity sums that the locator used vanish: all of them for the
    // single-error code and for two errors, S0..S2 for one error in the double-error code.
    const std::size_t vanishing = r == 2 || report.LocatedCount == 2 ? r : 3;
    for (std::size_t k = 0; k < vanishing; ++k)
      CHECK(ParitySum(corrected, static_cast<int>(k)) == 0);
  }
  CHECK(out == std::u32string_view(corrected).substr(r));
}

template <class Code>
void CheckDecoding(std::u32string_view text) {
  constexpr std::size_t n = Code::CodeLength;
  constexpr std::size_t a = Code::DataLength;
  constexpr std::size_t r = Code::CheckLength;
  const std::size_t words = text.size() / n;

  Code single;
  std::u32string joined;
  std::vector<TCounters> moved;
  for (std::size_t w = 0; w < words; ++w) {
    const std::u32string_view word = text.substr(w * n, n);
    const TCounters before = CountersOf(single);
    const std::u32string out = single.Decode(word);
    const TCounters after = CountersOf(single);
    CHECK(out.size() == a);
    const std::int32_t diff = Sum(after) - Sum(before);
    CHECK(diff == 0 || diff == 1);
    TCounters delta{};
    for (std::size_t i = 0; i < delta.size(); ++i) {
      delta[i] = after[i] - before[i];
      CHECK(delta[i] == 0 || delta[i] == 1);
    }
    for (std::size_t i = 0; i < a; ++i)
      CHECK(out[i] == word[r + i] || InAlphabet(out[i]));
    moved.push_back(delta);
    joined += out;
  }
  if (text.size() != n) CheckWrongLengthIsRefused(single, text.substr(0, n + 1));
  if (text.size() % n != 0) CheckWrongLengthIsRefused(single, text.substr(words * n));

  // The bulk path appends the same data and counts the same; its reports explain each word.
  Code bulk;
  const char32_t marker = U'\u00A7';
  std::u32string out(1, marker);
  std::vector<TWordReport> reports;
  bulk.DecodeText(text.substr(0, words * n), out, &reports);
  CHECK(out.size() == 1 + joined.size());
  CHECK(out[0] == marker);
  CHECK(std::u32string_view(out).substr(1) == joined);
  CHECK(CountersOf(bulk) == CountersOf(single));
  CHECK(reports.size() == words);
  for (std::size_t w = 0; w < words; ++w) {
    CheckReport<Code>(reports[w], text.substr(w * n, n),
                      std::u32string_view(joined).substr(w * a, a), moved[w]);
  }

  // The word-by-word reference of the bulk path: the same characters, counters and reports.
  Code reference;
  std::u32string reference_out(1, marker);
  std::vector<TWordReport> reference_reports;
  reference.DecodeTextWordByWord(text.substr(0, words * n), reference_out, &reference_reports);
  CHECK(reference_out == out);
  CHECK(CountersOf(reference) == CountersOf(bulk));
  CHECK(reference_reports.size() == reports.size());
  for (std::size_t w = 0; w < words; ++w)
    CHECK(SameReport(reports[w], reference_reports[w]));

  // Without reports the bulk path still decodes and counts the same.
  Code quiet;
  std::u32string quiet_out;
  quiet.DecodeText(text.substr(0, words * n), quiet_out);
  CHECK(quiet_out == joined);
  CHECK(CountersOf(quiet) == CountersOf(single));

  if (text.size() % n != 0) {
    bool refused = false;
    try {
      quiet.DecodeText(text, quiet_out);
    } catch (const std::invalid_argument&) {
      refused = true;
    }
    CHECK(refused);
  }
}

// The fuzzer's inputs are short, while the screening path works in blocks of many words: the
// words of `text` repeated over more than one block, with a last block of a length that the
// input chooses, decode the same on both paths.
template <class Code>
void CheckScreeningAcrossBlocks(std::u32string_view text) {
  constexpr std::size_t n = Code::CodeLength;
  const std::size_t whole = text.size() / n * n;
  if (whole == 0) return;
  const std::size_t words = detail::BlockWords + 1 + text.size() % detail::BlockWords;
  std::u32string run;
  while (run.size() < words * n)
    run += text.substr(0, whole);
  run.resize(words * n);

  Code screened;
  Code reference;
  std::u32string screened_out;
  std::u32string reference_out;
  std::vector<TWordReport> screened_reports;
  std::vector<TWordReport> reference_reports;
  screened.DecodeText(run, screened_out, &screened_reports);
  reference.DecodeTextWordByWord(run, reference_out, &reference_reports);
  CHECK(screened_out == reference_out);
  CHECK(CountersOf(screened) == CountersOf(reference));
  CHECK(screened_reports.size() == words && reference_reports.size() == words);
  for (std::size_t w = 0; w < words; ++w)
    CHECK(SameReport(screened_reports[w], reference_reports[w]));
}

template <class Code>
void CheckEncoding(std::u32string_view text) {
  constexpr std::size_t n = Code::CodeLength;
  constexpr std::size_t a = Code::DataLength;
  constexpr std::size_t r = Code::CheckLength;
  const std::size_t words = text.size() / a;

  const Code code;
  std::u32string joined;
  for (std::size_t w = 0; w < words; ++w) {
    const std::u32string_view data = text.substr(w * a, a);
    const std::u32string word = code.Encode(data);
    CHECK(word.size() == n);
    CHECK(std::u32string_view(word).substr(r) == data);
    for (std::size_t i = 0; i < r; ++i)
      CHECK(InAlphabet(word[i]));
    for (std::size_t k = 0; k < r; ++k)
      CHECK(ParitySum(word, static_cast<int>(k)) == 0);

    Code decoder;
    CHECK(decoder.Decode(word) == data);
    CHECK(Sum(CountersOf(decoder)) == 0);
    joined += word;
  }

  const char32_t marker = U'\u00A7';
  std::u32string out(1, marker);
  code.EncodeText(text.substr(0, words * a), out);
  CHECK(out.size() == 1 + joined.size());
  CHECK(out[0] == marker);
  CHECK(std::u32string_view(out).substr(1) == joined);

  if (text.size() != a) {
    bool refused = false;
    try {
      code.Encode(text.substr(0, a + 1));
    } catch (const std::invalid_argument&) {
      refused = true;
    }
    CHECK(refused);
  }
}

// A run of the pipeline on `text` whose interleaved text is replaced by the columns of `text`
// itself (its whole words, then the rest as it is), so that the decoder receives the fuzzer's
// words: for a text of whole words, the de-interleaved text is `text`.
template <class Code>
void CheckReceivedByPipeline(std::u32string_view text, std::uint32_t pick) {
  constexpr std::size_t n = Code::CodeLength;
  const bool two = n == TRSC::CodeLength;
  TCodingPipeline p;
  p.Start(two);
  p.SetInputText(std::u32string(text));
  CHECK(p.Step().empty());
  const std::size_t words = (text.size() + n - 1) / n;
  const std::vector<std::size_t> chosen{pick % (words + 2)};
  CheckViews(p, p.InterleavedText(), TWalks::Encoding, chosen);
  CHECK(p.Step().empty());
  const std::size_t whole = text.size() / n * n;
  const std::u32string received =
      Columns(text.substr(0, whole), n) + std::u32string(text.substr(whole));
  CheckViews(p, received, TWalks::None, chosen);
  p.SetInterleavedText(received);
  CHECK(p.Step().empty());
  if (whole == text.size()) CHECK(p.DeinterleavedText() == text);
  CheckViews(p, p.InterleavedText(), TWalks::Decoding, chosen);
  CHECK(p.Step().empty());
  CheckViews(p, p.InterleavedText(), TWalks::Decoding, chosen);

  // The Rechenweg of a whole word reports what the code itself finds in that word.
  const std::u32string& de = p.DeinterleavedText();
  const std::size_t w = pick % words;
  if (w < de.size() / n) {
    const TWalkthrough walk = BuildWalkthrough(p, TWalkKind::Decoding, w);
    CHECK(walk.Report.has_value());
    CHECK(SameReport(*walk.Report, Code{}.TraceDecode(de.substr(w * n, n)).Report));
  }

  // The run's texts stay shown with their own code while the other one is chosen.
  p.SetTwoErrorMode(!two);
  CheckViews(p, p.InterleavedText(), TWalks::Both, chosen);
}

}  // namespace
}  // namespace korvalin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvalin;
  fuzz::TByteReader reader(data, size);
  const std::u32string text = reader.Rest();
  fuzz::CheckDecoding<TRSC1>(text);
  fuzz::CheckDecoding<TRSC>(text);
  fuzz::CheckScreeningAcrossBlocks<TRSC1>(text);
  fuzz::CheckScreeningAcrossBlocks<TRSC>(text);
  fuzz::CheckEncoding<TRSC1>(text);
  fuzz::CheckEncoding<TRSC>(text);
  if (text.empty()) return 0;
  std::uint32_t pick = 2166136261u;  // a word whose views are checked, chosen by the bytes
  for (std::size_t i = 0; i < size; ++i)
    pick = (pick ^ data[i]) * 16777619u;
  fuzz::CheckReceivedByPipeline<TRSC1>(text, pick);
  fuzz::CheckReceivedByPipeline<TRSC>(text, pick);
  return 0;
}
