/*
 * Converts code points, lines and numbers into the UTF-8 strings that tasks are made of.
 */
#include "task_text.h"

namespace korvalin {

// The size of the code point picks one to four bytes: ü (U+00FC) becomes C3 BC, and ≡ (U+2261)
// becomes E2 89 A1. Surrogates are not rejected, so the caller must keep them out.
std::string Utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t ch : text) {
    const auto c = static_cast<std::uint32_t>(ch);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<std::string> Lines(std::u32string_view text) {
  std::vector<std::string> lines;
  // Empty lines inside the text are kept: "a\n\nb" gives three lines, while "a\n" gives one.
  while (!text.empty()) {
    const std::size_t end = text.find(U'\n');
    lines.push_back(Utf8(text.substr(0, end)));
    if (end == std::u32string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

std::string Indexed(std::string_view name, int digit) {
  // The subscript digits U+2080..U+2089 share their first two UTF-8 bytes.
  std::string out(name);
  out += "\xE2\x82";
  // The digit is not checked; 3 gives the byte 83 and so ₃, but 10 would give another character.
  out += static_cast<char>(0x80 + digit);
  return out;
}

}  // namespace korvalin
