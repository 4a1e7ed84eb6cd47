/*
 * Computes the marks over the four texts of a run and the wording that explains a single code
 * word. ComputeRepairMarks compares the interleaved, de-interleaved and output texts with the code
 * words as they were encoded, and takes the Uncorrectable and Corrected marks from the decoder's
 * word reports. The current interleaved text comes from the caller, since edits reach the pipeline
 * only when the window copies them in. DescribeCodeWord reads the same reports and lets
 * VerdictText phrase the result; the pipeline is only read.
 */
#include "repair_marks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "read_columns.h"
#include "word_outcome.h"

namespace korvalin {

namespace {

void AddRange(std::vector<TMarkRange>& out, std::size_t start, std::size_t length, TMarkKind kind) {
  // Neighbouring characters of one kind become one range.
  if (!out.empty() && out.back().Kind == kind && out.back().Start + out.back().Length == start) {
    out.back().Length += length;
  } else {
    out.push_back({start, length, kind});
  }
}

// Every second code word of a text of `length` characters.
void AddWordStripes(std::size_t length, std::size_t code_length, std::vector<TMarkRange>& out) {
  // Starts at the second word and skips every other one. With words of 5 and a text of 18
  // characters, the stripes are {5, 5} and {15, 3}, the last one cut at the end of the text. A
  // code length of 0 would never advance the loop.
  for (std::size_t start = code_length; start < length; start += 2 * code_length) {
    out.push_back({start, std::min(code_length, length - start), TMarkKind::WordStripe});
  }
}

// Copies char by char, which is right only for ASCII, such as the digits that std::to_string
// gives.
std::u32string Widen(const std::string& ascii) {
  return {ascii.begin(), ascii.end()};
}

std::u32string Number(std::size_t value) {
  return Widen(std::to_string(value));
}

// What the decoder did with a word, or why it could not correct it, with the numbers that
// show it.
std::u32string VerdictText(const TWordReport& report, std::size_t code_length) {
  const auto located = [&](std::size_t k) {
    return U"Stelle " + Number(report.Located[k].Pos) + U" um " + Number(report.Located[k].Mag);
  };
  const std::u32string places = U"Stellen 0 bis " + Number(code_length - 1);
  const std::u32string not_correctable =
      U"Nicht korrigierbar: " + std::u32string(ReasonWords(report.Verdict));
  switch (report.Verdict) {
    case TDecodeVerdict::Clean:
      return U"Nichts zu korrigieren.";
    case TDecodeVerdict::CorrectedOne:
      return U"Korrigiert: " + located(0) + U".";
    case TDecodeVerdict::CorrectedTwo:
      return U"Korrigiert: " + located(0) + U" und " + located(1) + U".";
    case TDecodeVerdict::NoSquareRoot:
      return not_correctable + U".";
    case TDecodeVerdict::LocationOutsideWord: {
      // One or two computed places are named, depending on LocatedCount, next to the valid range
      // from 0 to the code length less one.
      std::u32string computed = Number(report.Located[0].Pos);
      if (report.LocatedCount == 2) computed += U" und " + Number(report.Located[1].Pos);
      return not_correctable + U" (berechnet: " + computed + U"; " + places + U").";
    }
    case TDecodeVerdict::EqualLocations:
      return not_correctable + U" (Stelle " + Number(report.Located[0].Pos) + U").";
    case TDecodeVerdict::Incomplete:
      return not_correctable + U" (k\u00fcrzer als " + Number(code_length) + U" Zeichen).";
  }
  return {};
}

}  // namespace

void AppendDifferences(std::u32string_view text, std::u32string_view reference, TMarkKind kind,
                       std::vector<TMarkRange>& out) {
  // Only the common length is compared, so characters beyond the end of the shorter text get no
  // mark. "ABCD" against "AXYD" gives the single range {1, 2}, since AddRange joins neighbours.
  const std::size_t length = std::min(text.size(), reference.size());
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != reference[i]) AddRange(out, i, 1, kind);
  }
}

std::vector<TMarkRange> ComputeInterleavedMarks(const TCodingPipeline& pipeline,
                                                std::u32string_view interleaved_now) {
  std::vector<TMarkRange> marks;
  const std::u32string& code = pipeline.CodeText();
  if (!interleaved_now.empty() && !code.empty()) {
    // Reading the code words out by columns again gives the text as it was sent. The pipeline's
    // own interleaved text cannot serve as the reference, because SetInterleavedText replaces it
    // with the edited one.
    AppendDifferences(interleaved_now, ReadColumns(code, pipeline.RunCodeLength()),
                      TMarkKind::Damaged, marks);
  }
  return marks;
}

TRepairMarks ComputeRepairMarks(const TCodingPipeline& pipeline,
                                std::u32string_view interleaved_now) {
  TRepairMarks marks;
  const std::u32string& code = pipeline.CodeText();
  const std::size_t code_length = pipeline.RunCodeLength();
  const std::size_t data_length = pipeline.RunDataLength();

  AddWordStripes(code.size(), code_length, marks.Code);
  marks.Interleaved = ComputeInterleavedMarks(pipeline, interleaved_now);

  const std::u32string& deinterleaved = pipeline.DeinterleavedText();
  AddWordStripes(deinterleaved.size(), code_length, marks.Deinterleaved);
  // The de-interleaved marks are appended kind by kind: stripes, Uncorrectable, Damaged,
  // Corrected. The list therefore ascends within a kind but not as a whole.
  const std::vector<TWordReport>& reports = pipeline.WordReports();
  for (std::size_t w = 0; w < reports.size(); ++w) {
    const std::size_t start = w * code_length;
    // Checking `start` first keeps the unsigned subtraction below from wrapping; std::min then
    // shortens the mark for a last, incomplete word.
    if (OutcomeOf(reports[w]) == TWordOutcome::NotCorrectable && start < deinterleaved.size()) {
      marks.Deinterleaved.push_back(
          {start, std::min(code_length, deinterleaved.size() - start), TMarkKind::Uncorrectable});
    }
  }
  AppendDifferences(deinterleaved, code, TMarkKind::Damaged, marks.Deinterleaved);
  for (std::size_t w = 0; w < reports.size(); ++w) {
    const TWordReport& report = reports[w];
    if (OutcomeOf(report) != TWordOutcome::Corrected) continue;
    // The locator may name the later position first; the marks ascend.
    std::array<TPosition, 2> positions = {report.Located[0].Pos, report.Located[1].Pos};
    if (report.LocatedCount == 2 && positions[1] < positions[0])
      std::swap(positions[0], positions[1]);
    // Located positions count from 0 within the word, so the word's start is added. Two adjacent
    // corrections stay two marks, as they do not pass through AddRange.
    for (std::size_t k = 0; k < report.LocatedCount; ++k)
      marks.Deinterleaved.push_back({w * code_length + positions[k], 1, TMarkKind::Corrected});
  }

  // Output character i was encoded as data character i mod a of code word i div a, a being the
  // data length.
  const std::u32string& output = pipeline.OutputText();
  const std::size_t check_length = code_length - data_length;
  if (!reports.empty()) {
    for (std::size_t i = 0; i < output.size(); ++i) {
      // The check characters lead each word, so they are skipped. With 3 data characters in words
      // of 5, output character 7 is data character 1 of word 2 and lies at 2 * 5 + 2 + 1 = 13. The
      // division must come before the multiplication to drop the remainder.
      const std::size_t at = i / data_length * code_length + check_length + i % data_length;
      // Output beyond the end of the encoded text has no counterpart and counts as wrong; testing
      // this first also keeps the index in range.
      if (at >= code.size() || output[i] != code[at]) {
        AddRange(marks.Output, i, 1, TMarkKind::WrongOutput);
      }
    }
  }
  return marks;
}

std::u32string DescribeCodeWord(const TCodingPipeline& pipeline, std::size_t index) {
  std::u32string text = U"Codewort " + Number(index + 1);
  const std::vector<TWordReport>& reports = pipeline.WordReports();
  // `index` counts from 0 while the text counts from 1. Until the word has a report, its number is
  // all there is to show.
  if (index >= reports.size()) return text;
  const TWordReport& report = reports[index];
  // A piece shorter than a code word gets only its verdict, without the syndrome and case lines.
  if (report.Verdict == TDecodeVerdict::Incomplete) {
    return text + U"\n" + VerdictText(report, pipeline.RunCodeLength());
  }
  text += U"\nSyndrome:";
  for (std::size_t k = 0; k < report.SyndromeCount; ++k) {
    text += (k == 0 ? U" S" : U", S") + Number(k) + U" = " + Number(report.Syndromes[k]);
  }
  text += U"\nFall: " + std::u32string(CaseWords(report.Case));
  text += U"\n" + VerdictText(report, pipeline.RunCodeLength());
  return text;
}

}  // namespace korvalin
