#pragma once
// What a decoder saw in one code word and what it did about it. The counters of a code only say
// how many words fell into each class; a report per word lets a caller show the repair itself.

#include <array>
#include <cstdint>

#include "gf31.h"

namespace korvalin {

// The row of the locator that a word took.
enum class TDecoderCase : std::uint8_t {
  NoError,         // the leading syndromes are 0: nothing is seen
  OneErrorAtZero,  // double-error code: S1 = 0 and S2 = 0, one error at position 0
  OneError,        // one error, located at S1 / S0
  TwoErrorsA,      // double-error code, S0 and S1 nonzero
  TwoErrorsB,      // double-error code, S0 = 0: two opposite error values
  TwoErrorsC,      // double-error code, S1 = 0 and S2 nonzero
  IncompleteWord,  // a piece shorter than a code word; it was not decoded at all
};

// How the word ended, and which counter it went into.
enum class TDecodeVerdict : std::uint8_t {
  Clean,                // no error seen; no counter
  CorrectedOne,         // one character changed; SingleCorrections
  CorrectedTwo,         // two characters changed; DoubleCorrections
  NoSquareRoot,         // a two-error branch found no root; Uncorrectable
  LocationOutsideWord,  // a located position lies beyond the word; Uncorrectable
  EqualLocations,       // a two-error branch located one position twice; Uncorrectable
  Incomplete,           // a piece shorter than a code word; Uncorrectable
};

// A position in a code word, counted from 0. The locator may compute one beyond the word, up to 30.
using TPosition = std::uint8_t;
// An error value 0..30: the received symbol minus the sent symbol, modulo 31.
using TErrorValue = std::uint8_t;

// A located position and its error value.
struct TLocatedError {
  TPosition Pos = 0;
  TErrorValue Mag = 0;
};

struct TWordReport {
  std::array<TSymbol, 4> Syndromes{};  // S0..S3; the single-error code has two
  std::uint8_t SyndromeCount = 0;
  TDecoderCase Case = TDecoderCase::NoError;
  TDecodeVerdict Verdict = TDecodeVerdict::Clean;
  // The positions the locator found (also those outside the word), with their error values.
  // For CorrectedOne and CorrectedTwo these are exactly the corrections made.
  std::array<TLocatedError, 2> Located{};
  std::uint8_t LocatedCount = 0;

  bool Corrected() const noexcept {
    return Verdict == TDecodeVerdict::CorrectedOne || Verdict == TDecodeVerdict::CorrectedTwo;
  }
  bool CountedUncorrectable() const noexcept {
    return Verdict != TDecodeVerdict::Clean && !Corrected();
  }
};

// How many words a code's decoder corrected and found not correctable since its counters were
// last reset. The single-error code corrects no word twice, so its DoubleCorrections stays 0.
struct TDecodeCounts {
  std::int32_t SingleCorrections = 0;
  std::int32_t DoubleCorrections = 0;
  std::int32_t Uncorrectable = 0;
  bool operator==(const TDecodeCounts&) const = default;
};

}  // namespace korvalin
