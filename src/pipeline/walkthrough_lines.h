#pragma once
// What the walk-through's two halves share: numbers and formulas written as lines, the tables of
// a word, and the code of the run. Private to the walk-through.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "field_steps.h"
#include "walkthrough.h"
#include "word_trace.h"

namespace korvalin::detail {

// A number, negative ones with a real minus sign, from five digits on in groups of three
// separated by a no-break space.
std::u32string N(std::int64_t value);
// A line from a small markup: "_0" lowers and "^2" raises the letters and digits that follow,
// "*...*" marks a result. Only the walk-through's own text goes through it, never a character
// of the user's text (see Quoted).
TLine Math(std::u32string_view markup);
// A word of the user's text in German quotes, its blanks and line breaks made visible.
std::u32string Quoted(std::u32string_view word);
TLine Plain(std::u32string text);
TLine operator+(TLine line, const TLine& more);
// "a ≡ r (mod 31)", or just "a" when a is already reduced.
std::u32string Reduced(const TReduction& value);
// "name = dividend : divisor = *quotient*, denn quotient·divisor = ... ≡ dividend (mod 31)": a
// division in GF(31) with its proof.
TLine Division(std::u32string_view name, const TQuotient& quotient);
// The terms of a weighted sum written out: "7 + 0 + ..." for k = 0, "4·7 + ..." for k = 1,
// "4^2·7 + ..." above.
std::u32string WeightedTerms(const TWeightedSum& sum);
// Numbers listed as German prose does: "5", "0 und 11", "2, 3 und 6".
std::u32string Listed(const std::vector<std::int64_t>& values);
// A table of positions, characters (row `label`) and symbols.
TTable WordTable(std::u32string_view word, std::size_t first, std::u32string_view label);

// The steps of encoding the data part of `code_word` with the code `kind`.
void EncodingSteps(TCodeKind kind, std::u32string_view code_word, TWalkthrough& out);
// The steps of decoding word `index` of the run, received as `received`; `sent` is the word the
// code word box holds at the same place, where there is one.
void DecodingSteps(const TCodingPipeline& pipeline, std::size_t index, std::u32string_view received,
                   std::optional<std::u32string_view> sent, TWalkthrough& out);

}  // namespace korvalin::detail
