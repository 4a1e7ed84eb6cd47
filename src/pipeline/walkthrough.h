#pragma once
// The "Rechenweg": the calculation of one code word of a run, step by step and with its actual
// numbers, for the student to follow. Every number comes from the codes' own traces
// (TRSC::TraceEncode, TraceDecode and their single-error twins), equations included with their
// unreduced values and the products that prove each division; this file only puts them into
// words and computes nothing in GF(31) itself. The result is structured text without any toolkit:
// the window lays it out, and PlainText gives it for the clipboard.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline.h"
#include "word_outcome.h"

namespace korvalin {

enum class TWalkKind : std::uint8_t {
  Encoding,  // a word of the code word box: how its check characters were computed
  Decoding,  // a word of the de-interleaved box: how the decoder judged and repaired it
};

enum class TRunStyle : std::uint8_t {
  Plain,
  Index,   // written lowered: the 0 of S0
  Power,   // written raised: the 2 of S1 squared
  Strong,  // a result or verdict that the eye should find
};

struct TRun {
  std::u32string Text;
  TRunStyle Style = TRunStyle::Plain;
  bool operator==(const TRun&) const = default;
};

using TLine = std::vector<TRun>;

// A table of cells, the first row its head.
using TTable = std::vector<std::vector<std::u32string>>;

struct TStep {
  std::u32string Heading;
  TTable Table;  // shown before the lines; may be empty
  std::vector<TLine> Lines;
};

struct TWalkthrough {
  TWalkKind Kind = TWalkKind::Encoding;
  std::size_t WordIndex = 0;  // 0-based
  std::size_t WordCount = 0;  // 0: there is no word to show
  std::u32string Title;
  // The run's context, one line each: the code, the word's number, the word itself.
  std::vector<std::u32string> Context;
  std::vector<TStep> Steps;
  // Decoding only: the decoder's report for the word (as the run made it) and the outcome.
  std::optional<TWordReport> Report;
  TWordOutcome Outcome = TWordOutcome::NotDecoded;
};

// How many words of `kind` the pipeline's current texts hold: the code words of the code word
// box for Encoding, those of the de-interleaved box (a shorter last piece included) for
// Decoding; 0 while the box is empty.
std::size_t WalkableWords(const TCodingPipeline& pipeline, TWalkKind kind);

// The kind to show when none is asked for: the decoding once the de-interleaved box holds text,
// else the encoding.
TWalkKind PreferredWalkKind(const TCodingPipeline& pipeline);

// The walk-through of word `index` (0-based) of `kind`. Computes only that word, so it takes the
// same time on a text of any length. An index beyond the last word gives the last word; when
// there is no word, the result holds one step that says so and WordCount 0.
TWalkthrough BuildWalkthrough(const TCodingPipeline& pipeline, TWalkKind kind, std::size_t index);

// The walk-through as plain text: title, context, then each step with its table (cells
// separated by tabs) and lines; indices and powers as Unicode sub- and superscript digits.
std::u32string PlainText(const TWalkthrough& walkthrough);

// A table as plain text, as PlainText gives it: a line per row, the cells apart by tabs.
std::u32string TableText(const TTable& table);

// The decoder's decision table of code `kind`, as the Rechenweg shows it and the help explains
// it: a head, then one row per case with its number, the conditions on the syndromes and the
// case's words (CaseWords). Row k (from 1) is the table's row k after the head.
TTable DecisionTable(TCodeKind kind);
// The number (from 1) of the row of DecisionTable(kind) that a word of case `kase` takes; 0 for
// a case that has no row (an incomplete word).
std::size_t DecisionRow(TCodeKind kind, TDecoderCase kase);

// A character as the walk-through shows it: the blank as an open box, a line break as an arrow,
// any other character itself.
std::u32string ShownCharacter(char32_t ch);

}  // namespace korvalin
