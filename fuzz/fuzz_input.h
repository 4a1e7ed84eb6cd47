#pragma once
// What both fuzz harnesses share: the CHECK macro, the reading of code points from the fuzzer's
// bytes, and the parity sums of a word computed here on their own, independent of the codes.
//
// Code points are read with a short tag scheme, so that ASCII seeds stay readable and the
// alphabet and the edges of the code point range are frequent:
//   0x00..0x7F  the ASCII code point itself (U+0000, line breaks, lower case included)
//   0x80..0x9E  the alphabet character of symbol 0..30 ("A".."Z", ",", ".", "?", "!", blank)
//   0x9F..0xEF  with the next byte: U+0080..U+517F (Latin-1, Greek, Hebrew, Arabic, CJK, ...)
//   0xF0..0xF7  U+D7FF, U+D800, U+DFFF, U+E000, U+FFFF, U+10FFFF, 0x110000, U+1F600
//   0xF8..0xFF  with the next four bytes, little-endian: any 32-bit value
// Missing bytes at the end of the input read as 0.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gf31.h"

namespace korvalin::fuzz {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: CHECK failed: %s\n", file, line, condition);
  std::abort();
}

#define CHECK(condition)                                                      \
  do {                                                                        \
    if (!(condition)) ::korvalin::fuzz::Fail(#condition, __FILE__, __LINE__); \
  } while (false)

class TByteReader {
 public:
  TByteReader(const std::uint8_t* data, std::size_t size) : Data_(data), Size_(size) {}

  bool Empty() const { return At_ >= Size_; }

  std::uint8_t Byte() { return Empty() ? 0 : Data_[At_++]; }

  std::uint16_t U16() {
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }

  char32_t CodePoint() {
    static constexpr char32_t Specials[] = {0xD7FF, 0xD800,   0xDFFF,   0xE000,
                                            0xFFFF, 0x10FFFF, 0x110000, 0x1F600};
    const std::uint8_t tag = Byte();
    if (tag < 0x80) return tag;
    if (tag < 0x9F) return CharOf(static_cast<std::uint8_t>(tag - 0x80));
    if (tag < 0xF0) return 0x80 + ((static_cast<char32_t>(tag - 0x9F) << 8) | Byte());
    if (tag < 0xF8) return Specials[tag - 0xF0];
    char32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
      value |= static_cast<char32_t>(Byte()) << shift;
    return value;
  }

  // The code points of all remaining bytes.
  std::u32string Rest() {
    std::u32string text;
    while (!Empty())
      text.push_back(CodePoint());
    return text;
  }

 private:
  const std::uint8_t* Data_;
  std::size_t Size_;
  std::size_t At_ = 0;
};

// The parity sum k of a word: the sum over positions j of j^k times the symbol at j, modulo 31,
// with 0^0 = 1. Every code word of both codes has the sums k = 0 .. CheckLength-1 equal to 0.
inline std::int32_t ParitySum(std::u32string_view word, int k) {
  std::int32_t sum = 0;
  for (std::size_t j = 0; j < word.size(); ++j) {
    std::int32_t weight = 1;
    for (int i = 0; i < k; ++i)
      weight = weight * static_cast<std::int32_t>(j) % FieldOrder;
    sum = (sum + weight * SymbolOf(word[j])) % FieldOrder;
  }
  return sum;
}

}  // namespace korvalin::fuzz
