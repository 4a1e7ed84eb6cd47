#pragma once
// What the windows show of a run, checked against the pipeline's texts and reports: the Rechenweg
// of the words (both kinds, indices beyond the last included), the repair marks of every box and
// the description of each code word. Every expectation is computed here from the texts and the
// reports alone; of the code under test only ShownCharacter is used, to write a piece of the
// user's text as the Rechenweg writes it. Shared by both harnesses, which
// call CheckViews at every stage of their runs, also after the code for the next run was
// switched while the last run's texts are still shown.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "pipeline.h"
#include "repair_marks.h"
#include "walkthrough.h"
#include "word_report.h"

namespace korvalin::fuzz {

// The interleaved form of a text of whole words of n characters: position q holds character
// q / W of word q mod W, W being the number of words.
inline std::u32string Columns(std::u32string_view text, std::size_t n) {
  const std::size_t words = text.size() / n;
  std::u32string out(words * n, U'\0');
  for (std::size_t q = 0; q < out.size(); ++q)
    out[q] = text[(q % words) * n + q / words];
  return out;
}

// A piece of the user's text as the Rechenweg writes it.
inline std::u32string Shown(std::u32string_view text) {
  std::u32string out;
  for (const char32_t ch : text)
    out += ShownCharacter(ch);
  return out;
}

// The numbers written with the digits 0..9 in a text, in order.
inline std::vector<std::uint64_t> NumbersIn(std::u32string_view text) {
  std::vector<std::uint64_t> numbers;
  bool in_number = false;
  for (const char32_t ch : text) {
    if (ch >= U'0' && ch <= U'9') {
      if (!in_number) numbers.push_back(0);
      numbers.back() = numbers.back() * 10 + (ch - U'0');
      in_number = true;
    } else {
      in_number = false;
    }
  }
  return numbers;
}

inline bool SameReport(const TWordReport& a, const TWordReport& b) {
  if (a.Syndromes != b.Syndromes || a.SyndromeCount != b.SyndromeCount || a.Case != b.Case ||
      a.Verdict != b.Verdict || a.LocatedCount != b.LocatedCount) {
    return false;
  }
  for (std::size_t i = 0; i < a.LocatedCount && i < a.Located.size(); ++i) {
    if (a.Located[i].Pos != b.Located[i].Pos || a.Located[i].Mag != b.Located[i].Mag) return false;
  }
  return true;
}

// A piece of the Rechenweg that stands on one line: no line break, tab or other control code,
// whatever characters the user's text holds.
inline void CheckOneLine(std::u32string_view text) {
  for (const char32_t ch : text)
    CHECK(ch >= 0x20 && ch != 0x7F);
}

// The plain text has exactly the walk-through's lines, in order: the title, the context, and per
// step an empty line, the heading, the table's rows (cells joined by tabs) and the lines.
// Returns the plain text.
inline std::u32string CheckPlainText(const TWalkthrough& walk) {
  std::size_t line_breaks = 1 + walk.Context.size();
  std::size_t tabs = 0;
  CheckOneLine(walk.Title);
  for (const std::u32string& line : walk.Context)
    CheckOneLine(line);
  for (const TStep& step : walk.Steps) {
    CheckOneLine(step.Heading);
    line_breaks += 2 + step.Table.size() + step.Lines.size();
    for (const auto& row : step.Table) {
      CHECK(!row.empty());
      tabs += row.size() - 1;
      for (const std::u32string& cell : row)
        CheckOneLine(cell);
    }
    for (const TLine& line : step.Lines) {
      for (const TRun& run : line)
        CheckOneLine(run.Text);
    }
  }
  const std::u32string plain = PlainText(walk);
  CHECK(plain.starts_with(walk.Title + U"\n"));
  CHECK(static_cast<std::size_t>(std::count(plain.begin(), plain.end(), U'\n')) == line_breaks);
  CHECK(static_cast<std::size_t>(std::count(plain.begin(), plain.end(), U'\t')) == tabs);
  for (const std::u32string& line : walk.Context)
    CHECK(plain.find(U"\n" + line + U"\n") != std::u32string::npos);
  for (const TStep& step : walk.Steps)
    CHECK(plain.find(U"\n" + step.Heading + U"\n") != std::u32string::npos);
  return plain;
}

// Characters [start, start + a) of the output, as far as the output reaches: the data that word
// `w` of the de-interleaved text decoded to (the filler blanks at the end are cut off).
inline std::u32string_view OutputOfWord(const TCodingPipeline& p, std::size_t w) {
  const std::u32string_view output = p.OutputText();
  const std::size_t a = p.RunDataLength();
  const std::size_t start = w * a;
  return start >= output.size() ? std::u32string_view() : output.substr(start, a);
}

// The walk-through of `kind` for word `index` (any index, also beyond the last word).
inline void CheckWalkthrough(const TCodingPipeline& p, TWalkKind kind, std::size_t index) {
  const std::size_t n = p.RunCodeLength();
  const std::size_t r = n - p.RunDataLength();
  const std::u32string_view text =
      kind == TWalkKind::Encoding ? p.CodeText() : p.DeinterleavedText();
  const std::size_t count = (text.size() + n - 1) / n;
  CHECK(WalkableWords(p, kind) == count);

  const TWalkthrough walk = BuildWalkthrough(p, kind, index);
  CHECK(walk.Kind == kind);
  CHECK(walk.WordCount == count);
  CHECK(!walk.Steps.empty());
  const std::u32string plain = CheckPlainText(walk);
  if (count == 0) {
    CHECK(walk.WordIndex == 0);
    CHECK(!walk.Report);
    return;
  }
  CHECK(walk.WordIndex == std::min(index, count - 1));
  const std::vector<std::uint64_t> title_numbers = NumbersIn(walk.Title);
  CHECK(!title_numbers.empty() && title_numbers[0] == walk.WordIndex + 1);

  const std::u32string_view word = text.substr(walk.WordIndex * n, n);
  CHECK(plain.find(Shown(word)) != std::u32string::npos);
  if (kind == TWalkKind::Encoding) {
    CHECK(word.size() == n);
    CHECK(!walk.Report);
    return;
  }

  // Decoding: the report is the run's own for that word, once the run was decoded.
  const std::vector<TWordReport>& reports = p.WordReports();
  CHECK(walk.Report.has_value() == (walk.WordIndex < reports.size()));
  if (!walk.Report) return;
  const TWordReport& report = *walk.Report;
  CHECK(SameReport(report, reports[walk.WordIndex]));
  const std::u32string_view output = OutputOfWord(p, walk.WordIndex);
  if (word.size() < n) {
    CHECK(report.Verdict == TDecodeVerdict::Incomplete);
    CHECK(report.Case == TDecoderCase::IncompleteWord);
    CHECK(!report.Corrected());
    CHECK(output ==
          (word.size() > r ? word.substr(r) : std::u32string_view()).substr(0, output.size()));
    return;
  }
  CHECK(report.Verdict != TDecodeVerdict::Incomplete);
  CHECK(report.SyndromeCount == r);
  for (std::size_t k = 0; k < r; ++k)
    CHECK(report.Syndromes[k] == ParitySum(word, static_cast<int>(k)));
  if (!report.Corrected()) {
    // Left as received.
    CHECK(output == word.substr(r, output.size()));
    return;
  }
  // Corrected: every located position inside the word, and the Rechenweg shows the word as the
  // report's corrections make it, whose data the decoder gave for this word.
  CHECK(report.LocatedCount == (report.Verdict == TDecodeVerdict::CorrectedOne ? 1 : 2));
  std::u32string corrected(word);
  for (std::size_t i = 0; i < report.LocatedCount; ++i) {
    const TLocatedError& e = report.Located[i];
    CHECK(e.Pos < n);
    corrected[e.Pos] = AddToSymbol(word[e.Pos], -static_cast<std::int32_t>(e.Mag));
  }
  const std::u32string_view data = std::u32string_view(corrected).substr(r);
  CHECK(output == data.substr(0, output.size()));
  CHECK(plain.find(Shown(corrected)) != std::u32string::npos);
}

// The ranges of one box: each inside the box's text and not empty, the kinds in painting order,
// the ranges of one kind ascending and apart. Returns the characters each kind marks.
inline std::vector<std::vector<bool>> CheckRanges(const std::vector<TMarkRange>& ranges,
                                                  std::size_t text_length,
                                                  std::initializer_list<TMarkKind> order) {
  std::vector<std::vector<bool>> marked(5, std::vector<bool>(text_length, false));
  std::size_t rank = 0;
  std::vector<std::size_t> end_of_kind(5, 0);
  for (const TMarkRange& range : ranges) {
    CHECK(range.Length > 0);
    CHECK(range.Start < text_length && range.Length <= text_length - range.Start);
    const auto at = std::find(order.begin(), order.end(), range.Kind);
    CHECK(at != order.end());
    const auto kind_rank = static_cast<std::size_t>(at - order.begin());
    CHECK(kind_rank >= rank);
    rank = kind_rank;
    const auto kind = static_cast<std::size_t>(range.Kind);
    // Ascending, except the corrections: the two of a word come in the locator's order, which
    // may be descending (a word damaged at positions 3 and 5 is corrected at 5, then at 3), so
    // they are compared as a set by the caller.
    if (range.Kind != TMarkKind::Corrected) CHECK(range.Start >= end_of_kind[kind]);
    end_of_kind[kind] = range.Start + range.Length;
    for (std::size_t i = range.Start; i < range.Start + range.Length; ++i) {
      CHECK(!marked[kind][i]);
      marked[kind][i] = true;
    }
  }
  return marked;
}

// The characters of every second word of a text of `length`.
inline std::vector<bool> Stripes(std::size_t length, std::size_t n) {
  std::vector<bool> out(length, false);
  for (std::size_t i = 0; i < length; ++i)
    out[i] = (i / n) % 2 == 1;
  return out;
}

inline std::vector<bool> Differences(std::u32string_view text, std::u32string_view reference) {
  std::vector<bool> out(text.size(), false);
  for (std::size_t i = 0; i < std::min(text.size(), reference.size()); ++i)
    out[i] = text[i] != reference[i];
  return out;
}

// The marks of all four boxes, for the interleaved box as it holds `now`.
inline void CheckRepairMarks(const TCodingPipeline& p, std::u32string_view now) {
  const std::size_t n = p.RunCodeLength();
  const std::size_t a = p.RunDataLength();
  const std::u32string& code = p.CodeText();
  const std::u32string& received = p.DeinterleavedText();
  const std::u32string& output = p.OutputText();
  const std::vector<TWordReport>& reports = p.WordReports();
  const TRepairMarks marks = ComputeRepairMarks(p, now);
  CHECK(marks.Interleaved == ComputeInterleavedMarks(p, now));
  const auto stripe = static_cast<std::size_t>(TMarkKind::WordStripe);
  const auto damaged = static_cast<std::size_t>(TMarkKind::Damaged);
  const auto uncorrectable = static_cast<std::size_t>(TMarkKind::Uncorrectable);
  const auto corrected = static_cast<std::size_t>(TMarkKind::Corrected);
  const auto wrong = static_cast<std::size_t>(TMarkKind::WrongOutput);

  const auto code_marks = CheckRanges(marks.Code, code.size(), {TMarkKind::WordStripe});
  CHECK(code_marks[stripe] == Stripes(code.size(), n));

  const auto interleaved_marks = CheckRanges(marks.Interleaved, now.size(), {TMarkKind::Damaged});
  CHECK(interleaved_marks[damaged] ==
        (code.empty() ? std::vector<bool>(now.size(), false) : Differences(now, Columns(code, n))));

  const auto received_marks = CheckRanges(
      marks.Deinterleaved, received.size(),
      {TMarkKind::WordStripe, TMarkKind::Uncorrectable, TMarkKind::Damaged, TMarkKind::Corrected});
  CHECK(received_marks[stripe] == Stripes(received.size(), n));
  CHECK(received_marks[damaged] == Differences(received, code));
  std::vector<bool> not_correctable(received.size(), false);
  std::vector<bool> repaired(received.size(), false);
  for (std::size_t w = 0; w < reports.size(); ++w) {
    for (std::size_t i = w * n; i < std::min(received.size(), (w + 1) * n); ++i)
      not_correctable[i] = reports[w].CountedUncorrectable();
    if (!reports[w].Corrected()) continue;
    for (std::size_t k = 0; k < reports[w].LocatedCount; ++k) {
      const std::size_t at = w * n + reports[w].Located[k].Pos;
      CHECK(reports[w].Located[k].Pos < n && at < received.size());
      repaired[at] = true;
    }
  }
  CHECK(received_marks[uncorrectable] == not_correctable);
  CHECK(received_marks[corrected] == repaired);

  const auto output_marks = CheckRanges(marks.Output, output.size(), {TMarkKind::WrongOutput});
  std::vector<bool> wrong_output(output.size(), false);
  if (!reports.empty()) {
    for (std::size_t i = 0; i < output.size(); ++i) {
      const std::size_t at = i / a * n + (n - a) + i % a;
      wrong_output[i] = at >= code.size() || output[i] != code[at];
    }
  }
  CHECK(output_marks[wrong] == wrong_output);
}

// The tooltip of code word `index`: its number first, then, once decoded, its syndromes in order
// and the positions corrected.
inline void CheckDescription(const TCodingPipeline& p, std::size_t index) {
  const std::u32string text = DescribeCodeWord(p, index);
  const std::vector<std::uint64_t> numbers = NumbersIn(text);
  CHECK(!numbers.empty() && numbers[0] == index + 1);
  const std::vector<TWordReport>& reports = p.WordReports();
  if (index >= reports.size() || reports[index].Verdict == TDecodeVerdict::Incomplete) return;
  const TWordReport& report = reports[index];
  std::size_t next = 1;
  for (std::size_t k = 0; k < report.SyndromeCount; ++k) {
    while (next < numbers.size() && numbers[next] != report.Syndromes[k])
      ++next;
    CHECK(next < numbers.size());
    ++next;
  }
  if (!report.Corrected()) return;
  for (std::size_t k = 0; k < report.LocatedCount; ++k) {
    CHECK(std::find(numbers.begin() + static_cast<std::ptrdiff_t>(next), numbers.end(),
                    report.Located[k].Pos) != numbers.end());
  }
}

// Which kinds of walk-through a check builds: a Step changes the words of one kind at most.
enum class TWalks : std::uint8_t { None, Encoding, Decoding, Both };

// Everything the windows show of the pipeline's state, the interleaved box holding `now`: the
// marks of every box, the descriptions of the first, the last and the `chosen` words, and the
// walk-throughs of `walks` for the `chosen` words. The chosen indices may lie beyond the last
// word. (Under the sanitizers a walk-through takes a millisecond or more, so the harnesses let the
// fuzzer choose a few words rather than walking all.)
inline void CheckViews(const TCodingPipeline& p, std::u32string_view now, TWalks walks,
                       const std::vector<std::size_t>& chosen) {
  CHECK(PreferredWalkKind(p) ==
        (p.DeinterleavedText().empty() ? TWalkKind::Encoding : TWalkKind::Decoding));
  CheckRepairMarks(p, now);
  const std::size_t n = p.RunCodeLength();
  const std::size_t words =
      (std::max(p.CodeText().size(), p.DeinterleavedText().size()) + n - 1) / n;
  CheckDescription(p, 0);
  if (words > 1) CheckDescription(p, words - 1);
  CheckDescription(p, words);
  for (const std::size_t w : chosen) {
    if (w <= words) CheckDescription(p, w);
    if (walks == TWalks::Encoding || walks == TWalks::Both)
      CheckWalkthrough(p, TWalkKind::Encoding, w);
    if (walks == TWalks::Decoding || walks == TWalks::Both)
      CheckWalkthrough(p, TWalkKind::Decoding, w);
  }
}

}  // namespace korvalin::fuzz
