#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvalin {

// The one permutation behind interleaving and de-interleaving: the text is written row by row
// into rows of k characters (the last row may be shorter) and read out column by column. Returns
// for column i = 1..k the characters at positions i, i + k, i + 2k, ... joined in that order.
// Every character occurs exactly once in the result; k = 0 gives an empty result.
std::u32string ReadColumns(std::u32string_view text, std::size_t k);

// The same, appended to `out`; reuses the capacity `out` already has.
void AppendColumns(std::u32string_view text, std::size_t k, std::u32string& out);

}  // namespace korvalin
