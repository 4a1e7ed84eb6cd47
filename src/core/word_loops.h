#pragma once
// The loops that both codes share: the length check of a single word and the bulk paths that
// encode or decode a whole text of words without allocating a string per word.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bulk_syndromes.h"
#include "gf31.h"
#include "word_report.h"
#include "word_trace.h"

namespace korvalin::detail {

// Throw std::invalid_argument naming the operation, the expected and the given length.
void RequireLength(const char* operation, std::size_t expected, std::size_t given);
void RequireWholeWords(const char* operation, std::size_t word_length, std::size_t given);
void RequireShorterThan(const char* operation, std::size_t limit, std::size_t given);

// The code word of one data word; throws std::invalid_argument naming `operation` for a word
// of another length.
template <class Code>
std::u32string EncodeWord(const Code& code, const char* operation, std::u32string_view data) {
  RequireLength(operation, Code::DataLength, data.size());
  std::u32string word(Code::CodeLength, U' ');
  code.EncodeInto(data, word.data());
  return word;
}

// The data word of one code word, counted in the code's counters; throws
// std::invalid_argument naming `operation` for a word of another length.
template <class Code>
std::u32string DecodeWord(Code& code, const char* operation, std::u32string_view word) {
  RequireLength(operation, Code::CodeLength, word.size());
  std::u32string data(Code::DataLength, U' ');
  code.DecodeInto(word, data.data());
  return data;
}

// Appends the code words of all data words in `data` (a whole number of them) to `out`.
template <class Code>
void EncodeWords(const Code& code, std::u32string_view data, std::u32string& out) {
  RequireWholeWords("EncodeText", Code::DataLength, data.size());
  const std::size_t words = data.size() / Code::DataLength;
  const std::size_t start = out.size();
  out.resize(start + words * Code::CodeLength);
  char32_t* target = out.data() + start;
  for (std::size_t w = 0; w < words; ++w, target += Code::CodeLength) {
    code.EncodeInto(data.substr(w * Code::DataLength, Code::DataLength), target);
  }
}

// Decodes every code word in `code_text` (a whole number of them), appends the data words to
// `out` and, when `reports` is given, one report per word to it.
template <class Code>
void DecodeWords(Code& code, std::u32string_view code_text, std::u32string& out,
                 std::vector<TWordReport>* reports) {
  RequireWholeWords("DecodeText", Code::CodeLength, code_text.size());
  const std::size_t words = code_text.size() / Code::CodeLength;
  const std::size_t start = out.size();
  out.resize(start + words * Code::DataLength);
  char32_t* target = out.data() + start;
  if (reports != nullptr) reports->reserve(reports->size() + words);
  for (std::size_t w = 0; w < words; ++w, target += Code::DataLength) {
    const TWordReport report =
        code.DecodeInto(code_text.substr(w * Code::CodeLength, Code::CodeLength), target);
    if (reports != nullptr) reports->push_back(report);
  }
}

// Decodes like DecodeWords, with the same output, counts and reports, but screens the words a
// block at a time (bulk_syndromes.h): a word whose syndromes are all 0 is error-free as far as
// the decoder can see, so its data characters are copied and it gets the report of a clean word;
// every other word goes with its syndromes through the code's DecodeInto, which decides, counts
// and reports it exactly as for a word alone. A code with r check characters has r syndromes.
template <class Code>
void ScreenAndDecodeWords(Code& code, std::u32string_view code_text, std::u32string& out,
                          std::vector<TWordReport>* reports) {
  constexpr std::size_t n = Code::CodeLength;
  constexpr std::size_t a = Code::DataLength;
  constexpr std::size_t r = Code::CheckLength;
  RequireWholeWords("DecodeText", n, code_text.size());
  const std::size_t words = code_text.size() / n;
  // The data characters of a block are written to `data` and appended to `out` at once: growing
  // `out` by resize first would fill it with zeros, one more pass over memory that the output
  // of a long text does not fit into any cache.
  out.reserve(out.size() + words * a);
  std::array<char32_t, BlockWords * a> data;
  if (reports != nullptr) reports->reserve(reports->size() + words);

  // All syndromes 0: Case NoError, Verdict Clean, nothing located. A constant in memory, so
  // that each copy is a plain load and store.
  static constexpr TWordReport clean = [] {
    TWordReport report;
    report.SyndromeCount = r;
    return report;
  }();
  TBlockSyndromes<n, r> block;
  const char32_t* word = code_text.data();
  for (std::size_t first = 0; first < words; first += BlockWords) {
    const std::size_t count = std::min(BlockWords, words - first);
    block.Compute(word, count);
    // Every word of the block is reported clean first; the decoder's report replaces that of
    // each word it decodes. One fill per block costs less than a push_back per word.
    TWordReport* report = nullptr;
    if (reports != nullptr) {
      reports->resize(reports->size() + count);
      report = reports->data() + (reports->size() - count);
      std::fill_n(report, count, clean);
    }
    char32_t* target = data.data();
    for (std::size_t w = 0; w < count; ++w, word += n, target += a) {
      if (block.AllZero(w)) {
        // memcpy rather than copy_n: GCC 12 turns copy_n's 32 bytes into a call of memmove,
        // memcpy's into two moves.
        std::memcpy(target, word + r, a * sizeof(char32_t));
      } else {
        const TWordReport decoded =
            code.DecodeInto(std::u32string_view(word, n), block.Of(w), target);
        if (report != nullptr) report[w] = decoded;
      }
    }
    out.append(data.data(), count * a);
  }
}

// Decodes one word on a scratch copy of `code` and fills the parts of a trace that both codes
// share: the decoder's report, its data output and the whole corrected word.
template <class Code>
TDecodeTrace TraceWord(const Code& code, const char* operation, std::u32string_view word) {
  RequireLength(operation, Code::CodeLength, word.size());
  Code scratch = code;
  TDecodeTrace trace;
  trace.Data.assign(Code::DataLength, U' ');
  trace.Report = scratch.DecodeInto(word, trace.Data.data());
  trace.Corrected.assign(word);
  if (trace.Report.Corrected()) {
    for (std::size_t i = 0; i < trace.Report.LocatedCount; ++i) {
      const TLocatedError& error = trace.Report.Located[i];
      const TSymbol received = SymbolOf(word[error.Pos]);
      const TReduction corrected = ReductionOf(received - error.Mag);
      trace.Corrections.push_back({error.Pos, received, error.Mag, corrected});
      trace.Corrected[error.Pos] = CharOf(static_cast<TSymbol>(corrected.Value));
    }
  }
  return trace;
}

// Appends the characters of `piece` (shorter than a code word) beyond the check positions to
// `out`, and reports the piece as an incomplete word. Counts nothing; the code does.
template <class Code>
TWordReport PassIncomplete(std::u32string_view piece, std::u32string& out) {
  RequireShorterThan("DecodeIncomplete", Code::CodeLength, piece.size());
  if (piece.size() > Code::CheckLength) out.append(piece.substr(Code::CheckLength));
  TWordReport report;
  report.Case = TDecoderCase::IncompleteWord;
  report.Verdict = TDecodeVerdict::Incomplete;
  return report;
}

}  // namespace korvalin::detail
