#include "read_columns.h"

#include <vector>

namespace korvalin {

std::u32string ReadColumns(std::u32string_view text, std::size_t k) {
  std::u32string result;
  AppendColumns(text, k, result);
  return result;
}

void AppendColumns(std::u32string_view text, std::size_t k, std::u32string& out) {
  const std::size_t length = text.size();
  if (k == 0 || length == 0) return;
  const std::size_t rows = (length + k - 1) / k;
  const std::size_t full_columns = length - (rows - 1) * k;  // columns that reach the last row
  const std::size_t start_size = out.size();
  out.resize(start_size + length);
  char32_t* const result = out.data() + start_size;

  if (k <= rows) {
    // Few, long columns (interleaving): read the text once in order and write each character
    // through its column's cursor, so memory is touched in k sequential streams.
    std::vector<char32_t*> cursor(k);
    char32_t* start = result;
    for (std::size_t column = 0; column < k; ++column) {
      cursor[column] = start;
      start += column < full_columns ? rows : rows - 1;
    }
    std::size_t column = 0;
    for (const char32_t ch : text) {
      *cursor[column]++ = ch;
      if (++column == k) column = 0;
    }
  } else {
    // Many, short columns (de-interleaving): write the result once in order, reading from the
    // rows as sequential streams.
    char32_t* next = result;
    for (std::size_t column = 0; column < k; ++column) {
      for (std::size_t at = column; at < length; at += k)
        *next++ = text[at];
    }
  }
}

}  // namespace korvalin
