#pragma once
// TRSC1: a Reed-Solomon code over GF(31) of length 6 with 4 data characters that corrects one
// wrong character per code word. A code word is c0 c1 d1 d2 d3 d4: two check characters in front
// of the data characters, which are copied unchanged (also those outside the alphabet).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gf31.h"
#include "word_report.h"
#include "word_trace.h"

namespace korvalin {

// The two syndromes S0 and S1 of a word, each 0..30.
using TSyndromes1 = std::array<std::int32_t, 2>;

// Result of LocateError. Pos and Mag mean something only when Found is true.
struct TSingleError {
  std::int32_t Pos = 0;  // 0-based position of the wrong character
  std::int32_t Mag = 0;  // received symbol minus sent symbol, modulo 31
  bool Found = false;
};

class TRSC1 {
 public:
  static constexpr std::size_t DataLength = 4;
  static constexpr std::size_t CodeLength = 6;
  static constexpr std::size_t CheckLength = CodeLength - DataLength;

  // Words since the last ResetCounters in which Decode replaced one character, and words that
  // the locator judged to hold more than one error. The caller reads them directly.
  std::int32_t SingleCorrections = 0;
  std::int32_t Uncorrectable = 0;

  // The code word of a data word of exactly 4 characters. Changes no counter.
  // Throws std::invalid_argument for any other length.
  std::u32string Encode(std::u32string_view data) const;

  // The 4 data characters of a code word of exactly 6 characters after correcting at most one
  // wrong character; adds 1 to at most one counter. The caller's word is not changed.
  // Throws std::invalid_argument for any other length.
  std::u32string Decode(std::u32string_view word);

  void ResetCounters() noexcept;
  // The counters together; DoubleCorrections is always 0.
  TDecodeCounts Counts() const noexcept;

  // Bulk paths with exactly the results of Encode and Decode word by word, without a string per
  // word. They take a whole number of words, append to `out`, and throw std::invalid_argument
  // for a text that is not a whole number of words. DecodeText screens the words a block at a
  // time and sends only those with a nonzero syndrome through the decoder (bulk_syndromes.h);
  // DecodeTextWordByWord decodes every word alone and is the reference it is compared with.
  void EncodeText(std::u32string_view data, std::u32string& out) const;
  void DecodeText(std::u32string_view code_text, std::u32string& out,
                  std::vector<TWordReport>* reports = nullptr);
  void DecodeTextWordByWord(std::u32string_view code_text, std::u32string& out,
                            std::vector<TWordReport>* reports = nullptr);
  // A piece shorter than a code word, as a cut text leaves it at its end, cannot be decoded:
  // appends its characters beyond the check positions unchanged to `out` and counts it in
  // Uncorrectable.
  TWordReport DecodeIncomplete(std::u32string_view piece, std::u32string& out);

  // The steps of the code, for tests and for teaching. Their word arguments must hold exactly
  // 4 (data) or 6 (code) characters; k is 0 or 1.
  std::int32_t DataSum(std::uint8_t k, std::u32string_view data) const;
  std::int32_t CheckSymbol(std::uint8_t k, std::u32string_view data) const;
  std::int32_t Syndrome(std::uint8_t k, std::u32string_view word) const;
  // Whether a word of exactly 6 characters satisfies both parity relations. Throws
  // std::invalid_argument for any other length.
  bool IsCodeWord(std::u32string_view word) const;
  // Locates one error from the two syndromes; adds 1 to Uncorrectable when the located position
  // lies beyond the word.
  TSingleError LocateError(std::u32string_view word);

  // Every number of the encoding of one data word (exactly 4 characters), computed by the
  // functions that Encode uses. Throws std::invalid_argument for any other length.
  TEncodeTrace TraceEncode(std::u32string_view data) const;
  // Every number of the decoding of one code word (exactly 6 characters): the bulk decoder's
  // report and output for it. Changes no counter (it decodes on a scratch copy). Throws
  // std::invalid_argument for any other length.
  TDecodeTrace TraceDecode(std::u32string_view word) const;

  // The word-by-word steps of the bulk paths, with no check of the lengths.
  // Writes the 6 characters of the code word of `data` (4 characters) to `out`.
  void EncodeInto(std::u32string_view data, char32_t* out) const;
  // Writes the 4 decoded data characters of `word` (6 characters) to `out`, counts, and reports.
  TWordReport DecodeInto(std::u32string_view word, char32_t* out);
  // The same with the word's syndromes already computed (each 0..30), as the screening has them.
  TWordReport DecodeInto(std::u32string_view word, const TSyndromes1& s, char32_t* out);

 private:
  // LocateError on the syndromes of a word.
  TSingleError LocateError(std::int32_t s0, std::int32_t s1);
  // Adds a decoded word to the counter of its verdict: the one place where the counters change.
  void Count(TDecodeVerdict verdict) noexcept;
};

}  // namespace korvalin
