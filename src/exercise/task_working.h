#pragma once
// The working of a task about one word: the Rechenweg of that word, as the window shows it, run
// through the real pipeline so that every number comes from the codes' traces.

#include <string>
#include <string_view>
#include <vector>

#include "walkthrough.h"

namespace korvalin {

// The Rechenweg of encoding the data word `data` (exactly the code's data length).
TWalkthrough EncodingWalk(TCodeKind code, std::u32string_view data);
// The Rechenweg of decoding `received` (exactly the code's length), the code word of `data`
// damaged, as one run of the pipeline leaves it.
TWalkthrough DecodingWalk(TCodeKind code, std::u32string_view data, std::u32string_view received);

// The Rechenweg's steps as lines of UTF-8 text, without its title and context lines.
std::vector<std::string> WorkingLines(const TWalkthrough& walk);

}  // namespace korvalin
