#pragma once
// Which of the two codes a run uses, as a value: one table of their shape and the German words
// that name them, and one dispatch from the value to the class that computes. Every other place
// asks this file instead of choosing between TRSC1 and TRSC itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "codier.h"
#include "codier1.h"

namespace korvalin {

enum class TCodeKind : std::uint8_t {
  SingleError,  // TRSC1: 4 data and 2 check characters, corrects 1 error per word
  DoubleError,  // TRSC: 8 data and 4 check characters, corrects up to 2 errors per word
};

// The shape of a code and the words the program uses for it.
struct TCodeShape {
  std::size_t DataLength;
  std::size_t CheckLength;
  std::size_t CodeLength;
  std::size_t Capacity;  // wrong characters per word that the decoder corrects
  std::u32string_view Name;
  // The make-up of a code word, as the Rechenweg names it after the code's name.
  std::u32string_view WordMakeUp;
  // What the code does, for screen readers.
  std::u32string_view Description;
  // The statistics line after decoding: {1}, {2} and {u} stand for the words corrected with one
  // and with two errors and the words found not correctable.
  std::u32string_view StatusLine;
};

inline constexpr std::array<TCodeShape, 2> CodeShapes = {{
    {TRSC1::DataLength, TRSC1::CheckLength, TRSC1::CodeLength, 1, U"1-Fehler-Korrektur",
     U"Codewort: 2 Pr\u00fcfzeichen und 4 Datenzeichen",
     U"4 Daten- und 2 Pr\u00fcfzeichen je Wort, korrigiert 1 Fehler je Wort",
     U"Es wurde {1}-mal ein Fehler korrigiert. {u}-mal trat mehr als ein Fehler auf."},
    {TRSC::DataLength, TRSC::CheckLength, TRSC::CodeLength, 2, U"2-Fehler-Korrektur",
     U"Codewort: 4 Pr\u00fcfzeichen und 8 Datenzeichen",
     U"8 Daten- und 4 Pr\u00fcfzeichen je Wort, korrigiert bis zu 2 Fehler je Wort",
     U"Es wurde {1}-mal ein Fehler und {2}-mal zwei Fehler korrigiert. Es traten {u}-mal mehr "
     U"als zwei Fehler auf."},
}};

constexpr const TCodeShape& ShapeOf(TCodeKind kind) noexcept {
  return CodeShapes[static_cast<std::size_t>(kind)];
}

// Each row stands at the index of its kind and agrees with its class.
static_assert(ShapeOf(TCodeKind::SingleError).CodeLength == TRSC1::CodeLength &&
              ShapeOf(TCodeKind::SingleError).DataLength == TRSC1::DataLength);
static_assert(ShapeOf(TCodeKind::DoubleError).CodeLength == TRSC::CodeLength &&
              ShapeOf(TCodeKind::DoubleError).DataLength == TRSC::DataLength);

// The code that the window's "2-Fehler-Korrektur" switch selects.
constexpr TCodeKind CodeKindOf(bool two_error_mode) noexcept {
  return two_error_mode ? TCodeKind::DoubleError : TCodeKind::SingleError;
}

// Calls f with a fresh code of `kind` (a TRSC1 or a TRSC value, counters at 0) and returns what
// f returns; f is a generic callable, so the code's own constants and functions stay visible to
// the compiler as they are. The one place that turns a TCodeKind into a class.
template <class F>
decltype(auto) WithCode(TCodeKind kind, F&& f) {
  switch (kind) {
    case TCodeKind::SingleError:
      return std::forward<F>(f)(TRSC1{});
    case TCodeKind::DoubleError:
      return std::forward<F>(f)(TRSC{});
  }
  // Only a value outside the enum reaches this; the table has no row for it either.
  throw std::invalid_argument("WithCode: not a code kind");
}

}  // namespace korvalin
