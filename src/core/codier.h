#pragma once
// TRSC: a Reed-Solomon code over GF(31) of length 12 with 8 data characters that corrects up to
// two wrong characters per code word. A code word is c0 c1 c2 c3 d1 .. d8: four check characters
// in front of the data characters, which are copied unchanged. Position j stands for the field
// element j in four parity relations, sum over j of j^k * x_j = 0 for k = 0..3 (0^0 = 1).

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

// Result of LocateErrors. Kind 0: nothing to correct (no error seen, or not correctable);
// 1: one error at Pos1 with value Mag1; 2: two errors. Fields that Kind does not name mean nothing.
struct TErrorPattern {
  std::int32_t Pos1 = 0;
  std::int32_t Mag1 = 0;
  std::int32_t Pos2 = 0;
  std::int32_t Mag2 = 0;
  std::uint8_t Kind = 0;
};

// What the locator decides from four syndromes. Pattern.Pos1 and Pos2 hold the located
// positions also when they lie outside the word; Pattern.Kind says what is to be corrected.
struct TLocatorOutcome {
  TErrorPattern Pattern;
  TDecoderCase Case = TDecoderCase::NoError;
  TDecodeVerdict Verdict = TDecodeVerdict::Clean;
};

// The outcome together with every intermediate value on the way to it.
struct TLocation : TLocatorOutcome {
  TLocatorTrace Trace;
};

using TSyndromes = std::array<std::int32_t, 4>;

class TRSC {
 public:
  static constexpr std::size_t DataLength = 8;
  static constexpr std::size_t CodeLength = 12;
  static constexpr std::size_t CheckLength = CodeLength - DataLength;

  // Words in which Decode corrected one error, two errors, or found more errors than it corrects,
  // since the last ResetCounters. The caller reads them directly.
  std::int32_t SingleCorrections = 0;
  std::int32_t DoubleCorrections = 0;
  std::int32_t Uncorrectable = 0;
  // The outcome of the latest SquareRoot31 call.
  bool RootFound = false;

  // The code word of a data word of exactly 8 characters. Changes no field.
  // Throws std::invalid_argument for any other length.
  std::u32string Encode(std::u32string_view data) const;

  // The 8 data characters of a code word of exactly 12 characters after correcting up to two
  // wrong characters; adds 1 to at most one counter. The caller's word is not changed.
  // Throws std::invalid_argument for any other length.
  std::u32string Decode(std::u32string_view word);

  // Sets the three counters to 0; RootFound stays.
  void ResetCounters() noexcept;
  // The three counters together.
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

  // The smallest r in 0..15 with r * r == a (mod 31). Sets RootFound; the result means something
  // only when RootFound is true afterwards.
  std::int32_t SquareRoot31(std::int32_t a);

  // The steps of the code, for tests and for teaching. Their word arguments must hold exactly
  // 8 (data) or 12 (code) characters; k is 0..3.
  std::int32_t DataSum(std::uint8_t k, std::u32string_view data) const;
  std::int32_t CheckSymbol(std::uint8_t k, std::u32string_view data) const;
  std::int32_t Syndrome(std::uint8_t k, std::u32string_view word) const;
  TSyndromes Syndromes(std::u32string_view word) const;
  // Whether a word of exactly 12 characters satisfies all four parity relations. Throws
  // std::invalid_argument for any other length.
  bool IsCodeWord(std::u32string_view word) const;
  // The locator on four reduced syndromes (each 0..30), with its intermediate values. Counts
  // nothing; sets RootFound in the two-error branches.
  TLocation LocateSyndromes(const TSyndromes& s);
  // The locator on a word; adds 1 to Uncorrectable when it finds the word not correctable.
  TErrorPattern LocateErrors(std::u32string_view word);

  // Every number of the encoding of one data word (exactly 8 characters), computed by the
  // functions that Encode uses. Throws std::invalid_argument for any other length.
  TEncodeTrace TraceEncode(std::u32string_view data) const;
  // Every number of the decoding of one code word (exactly 12 characters): the bulk decoder's
  // report and output for it and the locator's intermediate values. Changes no field of this
  // code (it decodes on a scratch copy). Throws std::invalid_argument for any other length.
  TDecodeTrace TraceDecode(std::u32string_view word) const;

  // The word-by-word steps of the bulk paths, with no check of the lengths.
  // Writes the 12 characters of the code word of `data` (8 characters) to `out`.
  void EncodeInto(std::u32string_view data, char32_t* out) const;
  // Writes the 8 decoded data characters of `word` (12 characters) to `out`, counts, and reports.
  TWordReport DecodeInto(std::u32string_view word, char32_t* out);
  // The same with the word's syndromes already computed (each 0..30), as the screening has them.
  TWordReport DecodeInto(std::u32string_view word, const TSyndromes& s, char32_t* out);

 private:
  // The locator. With Traced it keeps every intermediate value in *trace; without, the bulk
  // decoder pays nothing for the trace.
  template <bool Traced>
  TLocatorOutcome Locate(const TSyndromes& s, TLocatorTrace* trace);
  template <bool Traced>
  void LocateTwoErrors(const TSyndromes& s, std::int32_t d, TLocatorOutcome& outcome,
                       TLocatorTrace* trace);
  // LocateErrors on the syndromes of a word, with all that the locator decided; counts a word
  // that is not correctable.
  TLocatorOutcome LocateErrors(const TSyndromes& s);
  // Adds a decoded word to the counter of its verdict: the one place where the counters change.
  void Count(TDecodeVerdict verdict) noexcept;
};

}  // namespace korvalin
